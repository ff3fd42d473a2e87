#pragma once
// A table from non-zero 64-bit keys to values that is emptied and refilled often: open
// addressing in a table kept at least twice as large as what it holds, so emptying frees
// nothing and adding allocates only while the table still grows.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

template <class Value>
class KeyMap {
 public:
  void clear() {
    for (Slot& s : slots_) s.key = 0;
    size_ = 0;
  }

  // The key's value (the key never 0), made as Value{} when the key was not there; second
  // tells whether it was added.
  std::pair<Value&, bool> insert(uint64_t key) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[indexOf(key)];
    if (slot.key == key) return {slot.value, false};
    slot = {key, Value{}};
    ++size_;
    return {slot.value, true};
  }

  // The key's value, or null when the key is not there.
  const Value* find(uint64_t key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[indexOf(key)];
    return slot.key == key ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    uint64_t key = 0;
    [[no_unique_address]] Value value{};
  };

  // The key's slot, or the empty one where it would go.
  size_t indexOf(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }

  void grow() {
    std::vector<Slot> old(std::max<size_t>(16, 2 * slots_.size()));
    old.swap(slots_);
    for (Slot& s : old)
      if (s.key != 0) slots_[indexOf(s.key)] = std::move(s);
  }

  std::vector<Slot> slots_;
  size_t size_ = 0;
};

// Keys alone.
struct NoValue {};
using KeySet = KeyMap<NoValue>;

}  // namespace eng
