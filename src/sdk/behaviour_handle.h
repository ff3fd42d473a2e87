#pragma once
// A weak handle to one behaviour: absent once its object is destroyed or the behaviour removed.
#include "platform/game_object.h"

namespace sdk {

template <class T>
class BehaviourHandle {
 public:
  BehaviourHandle() = default;
  BehaviourHandle(T* b) : object_(b ? b->gameObject().ref() : eng::Ref{}), behaviour_(b) {}

  T* get() const {
    eng::GameObject* o = object_.get();
    if (!o || !behaviour_) return nullptr;
    for (T* c : o->getAll<T>())
      if (c == behaviour_) return behaviour_;
    return nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  eng::Ref object_;
  T* behaviour_ = nullptr;
};

}  // namespace sdk
