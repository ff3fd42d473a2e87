#include "platform/ref.h"

#include <cassert>
#include <unordered_map>

#include "platform/world.h"

namespace eng {

// Set while a template is being copied: serials of the original hierarchy to their copies.
thread_local const std::unordered_map<uint32_t, Ref>* g_refRemap = nullptr;

namespace {
void remapped(uint32_t& index, uint32_t& serial) {
  if (!g_refRemap || serial == 0) return;
  auto it = g_refRemap->find(serial);
  if (it == g_refRemap->end()) return;
  index = it->second.index();
  serial = it->second.serial();
}
}  // namespace

Ref::Ref(const Ref& other) : index_(other.index_), serial_(other.serial_) { remapped(index_, serial_); }

Ref& Ref::operator=(const Ref& other) {
  index_ = other.index_;
  serial_ = other.serial_;
  remapped(index_, serial_);
  return *this;
}

GameObject* Ref::get() const {
  if (serial_ == 0) return nullptr;
  World* w = World::current();
  return w ? w->resolve(*this) : nullptr;
}

GameObject* Ref::operator->() const {
  GameObject* o = get();
  assert(o && "dereferenced a handle to an object that does not exist");
  return o;
}

}  // namespace eng
