#pragma once
// The one way coins are added to store "gold": wide sum, held to 0 .. 2^31 − 1, so a large
// payout can't wrap the 32-bit count negative and a refund can't take it below zero.
#include <cstdint>

#include "platform/settings_store.h"

namespace progress {

// Adds amount (negative to spend) and returns the new count.
int32_t addGold(eng::SettingsStore& store, int64_t amount);

}  // namespace progress
