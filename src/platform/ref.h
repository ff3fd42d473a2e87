#pragma once
// A weak handle to a scene object. A destroyed object, or one of a world that is gone, reads as
// absent; no pointer can dangle. The handle names the world that made it and resolves there, so
// handles of several worlds (tests, hosts running worlds in turn) never mix.
#include <atomic>
#include <cstdint>
#include <functional>

namespace eng {

class GameObject;
class World;

class Ref {
 public:
  Ref() = default;
  Ref(uint32_t world, uint32_t index, uint32_t serial) : world_(world), index_(index), serial_(serial) {}
  // Copying a handle while its world copies a template remaps handles into the copy (see
  // World::instantiate): components are copied as values, so this is where their handles pass.
  // Inline, as handles are copied everywhere and a copy is almost never under way.
  Ref(const Ref& other) : world_(other.world_), index_(other.index_), serial_(other.serial_) {
    if (copiesUnderWay_.load(std::memory_order_relaxed)) remap();
  }
  Ref& operator=(const Ref& other) {
    world_ = other.world_;
    index_ = other.index_;
    serial_ = other.serial_;
    if (copiesUnderWay_.load(std::memory_order_relaxed)) remap();
    return *this;
  }

  GameObject* get() const;         // nullptr when absent
  GameObject* operator->() const;  // asserts the object exists
  GameObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return index_ == o.index_ && serial_ == o.serial_; }
  bool isNull() const { return serial_ == 0; }

  uint32_t world() const { return world_; }  // the number of the world that made it
  uint32_t index() const { return index_; }
  uint32_t serial() const { return serial_; }

 private:
  friend class World;
  void remap();
  // Worlds copying a template now, in any thread.
  static inline std::atomic<int> copiesUnderWay_{0};

  uint32_t world_ = 0;
  uint32_t index_ = 0;
  uint32_t serial_ = 0;  // unique per object ever made, across worlds; 0 means no object
};

}  // namespace eng

template <>
struct std::hash<eng::Ref> {
  size_t operator()(const eng::Ref& r) const noexcept {
    return std::hash<uint64_t>()(uint64_t(r.index()) << 32 | r.serial());
  }
};
