/*
 * Schedules the removal once at creation, so no work per frame is needed.
 */
#include "match_flow/effect_lifetime.h"

#include "platform/world.h"

namespace match_flow {

void EffectLifetime::onCreate() { world().destroy(ref(), seconds); }

}  // namespace match_flow
