#pragma once
// A weak handle to a scene object. A destroyed object reads as absent; no pointer can dangle.
#include <cstdint>
#include <functional>

namespace eng {

class GameObject;

class Ref {
 public:
  Ref() = default;
  Ref(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}
  // Copying a handle while a template is being copied remaps handles into the copy.
  Ref(const Ref& other);
  Ref& operator=(const Ref& other);

  GameObject* get() const;         // nullptr when absent
  GameObject* operator->() const;  // asserts the object exists
  GameObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return index_ == o.index_ && serial_ == o.serial_; }
  bool isNull() const { return serial_ == 0; }

  uint32_t index() const { return index_; }
  uint32_t serial() const { return serial_; }

 private:
  uint32_t index_ = 0;
  uint32_t serial_ = 0;  // unique per object ever made; 0 means no object
};

}  // namespace eng

template <>
struct std::hash<eng::Ref> {
  size_t operator()(const eng::Ref& r) const noexcept {
    return std::hash<uint64_t>()(uint64_t(r.index()) << 32 | r.serial());
  }
};
