/*
 * Remembers the parent at creation, since the box later leaves it, and goes when that object is
 * gone.
 */
#include "match_flow/count_pets_box.h"

#include "platform/world.h"

namespace match_flow {

void CountPetsBox::onCreate() { Main = gameObject().parent(); }

void CountPetsBox::onFrame() {
  if (!Main) world().destroy(ref());
}

}  // namespace match_flow
