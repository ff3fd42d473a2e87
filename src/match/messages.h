#pragma once
// The named messages the match sends or handles, declared once here for the modules above.
#include "platform/message_name.h"

namespace match {

// To "_MainSystem": the match is over; a particle burst at a position.
inline constexpr eng::Message kGameFinished{"GameFinished"};
inline constexpr eng::Message kSetPos{"SetPos"};
inline constexpr eng::Message kClonePart{"ClonePart"};
// To a fresh copy of "textCountPet": the floating text to show.
inline constexpr eng::Message kStartText{"startText"};
// To the arrows of a bot, and from them back to the bot's leader.
inline constexpr eng::Message kSetBot{"SetBot"};
inline constexpr eng::Message kSetColorPets{"SetColorPets"};

}  // namespace match
