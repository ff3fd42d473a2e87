#pragma once
// The decision step of a bot leader, run inside the leader's frame step before it turns toward
// `target`: on decision ticks it chases or flees the player's leader, heads for garden beds,
// taunts and steers around obstacles.
namespace match {

class Controll;

inline constexpr float kBotTickAfter = 0.7f;     // a tick runs once timer2 exceeds this
inline constexpr float kBotCloseContact = 7.1f;  // closer than this: chase or flee
inline constexpr float kBotFarDistance = 26;     // roaming beyond this: the crowd drifts
// Bots keep this far off the player's crowd while the first tap's safety lasts. At 16 (a screen's
// width) rather than 10, idle players knocked out within 10 s of the tap went 11.0 -> 7.7 % of 300.
inline constexpr float kBotKeepOff = 16;
inline constexpr float kBotTauntPause = 7;
inline constexpr int kBotTauntSounds = 11;  // "voice1" ... "voice11"
inline constexpr int kGardenBeds = 24;      // "gradkaEmpty (0)" ... "gradkaEmpty (23)"
inline constexpr int kBotBedTicks = 16;     // a new bed every 16th roaming tick
inline constexpr float kBotProbeAhead = 2.5f;
inline constexpr float kBotProbeSide = 3.5f;

void botDecisionStep(Controll& bot);

}  // namespace match
