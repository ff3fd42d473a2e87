#pragma once
// The catalogue of generated sounds. Every function returns the same shared clip on every call,
// and the samples are the same on every run.
#include "platform/audio.h"

namespace content::sounds {

inline constexpr int kVoiceCount = 11;

// Voices.
eng::ClipRef voice(int k);   // bot taunt k, 1 .. 11 (other numbers wrap into that range)
eng::ClipRef wohoo();        // the player's cheer
eng::ClipRef ouch();         // the player's leader knocked out
eng::ClipRef farmerShout();  // a farmer waking up

// Effects.
eng::ClipRef click();  // button press
eng::ClipRef pop();
eng::ClipRef blip();
eng::ClipRef chime();
eng::ClipRef whoosh();
eng::ClipRef eat();           // crunch of eaten food
eng::ClipRef coin();          // one coin
eng::ClipRef coins();         // a shower of coins for a payout
eng::ClipRef win();           // a leader's crowd knocking another out
eng::ClipRef defeat();        // falling jingle at the end of a lost match
eng::ClipRef pickupSpeed();   // a speed boost taken
eng::ClipRef pickupShield();  // a shield taken
eng::ClipRef pickupCrowd();   // a crowd boost taken

// Music: loops seamlessly, the last sample runs on into the first.
eng::ClipRef music();

}  // namespace content::sounds
