/*
 * Scales the turn by the frame's game time, so the speed does not depend on the frame rate.
 */
#include "match/rotate.h"

#include "platform/world.h"

namespace match {

void Rotate::onFrame() { gameObject().rotate(RotVector3 * world().time.deltaTime); }

}  // namespace match
