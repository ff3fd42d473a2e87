#pragma once
// Keeps the ALSA library's own error lines off standard error: with no sound card it prints a
// page of them while the sound device is looked for, before the game's one line says so.

namespace desktop {

// Before the audio subsystem starts. Does nothing where the library isn't installed.
void quietAlsa();

}  // namespace desktop
