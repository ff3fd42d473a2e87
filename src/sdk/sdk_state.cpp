/*
 * Finds or creates the world's state component, so callers share one set-up, bridge and set of
 * events.
 */
#include "sdk/sdk_state.h"

#include "platform/world.h"
#include "sdk/android/pell_receive.h"

namespace sdk {

SdkState& SdkState::of(eng::World& world) {
  if (eng::GameObject* o = world.find(OBJECT_NAME).get())
    if (SdkState* state = o->get<SdkState>()) return *state;
  eng::Ref object = world.create(OBJECT_NAME);
  object->dontDestroyOnLoad = true;
  return *object->add<SdkState>();
}

// Defined here because unique_ptr needs the complete PellReceive, which the header only declares.
SdkState::SdkState() = default;
SdkState::SdkState(const SdkState& o) : eng::Component(o), setup(o.setup) {}
SdkState::~SdkState() = default;

}  // namespace sdk
