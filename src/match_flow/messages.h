#pragma once
// The named messages the match's presentation sends, declared once here for the modules above.
#include "platform/message_name.h"

namespace match_flow {

// To the coin counter a flying coin reaches.
inline constexpr eng::Message kCoinLanded{"CoinLanded"};

}  // namespace match_flow
