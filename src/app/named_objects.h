#pragma once
// Scene objects the command line's own tools make and find again, declared once here.
namespace app {

inline constexpr const char* kHeldRingObject = "HeldRing";  // keeps the input script's crowds in their ring

}  // namespace app
