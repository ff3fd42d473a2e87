/*
 * Ties each boost name of the match to its model and sound functions and a burst colour; the
 * functions are stored, not called, so the table itself makes no asset.
 */
#include "content/boost_kinds.h"

#include "content/models/models.h"
#include "content/sounds/sounds.h"
#include "match/boost_kinds.h"

namespace content {

const std::array<BoostKind, 3> kBoostKinds{{
    {match::kSpeedUpBoost, models::speedBoost, sounds::pickupSpeed, {1, 0.85f, 0.2f, 1}},
    {match::kShieldBoost, models::shieldBoost, sounds::pickupShield, {0.3f, 0.6f, 1, 1}},
    {match::kCrowdBoost, models::crowdBoost, sounds::pickupCrowd, {1, 0.5f, 0.8f, 1}},
}};

}  // namespace content
