#pragma once
// A set of non-zero 64-bit keys that is emptied and refilled often: open addressing in a table
// kept at least twice as large as what it holds, so emptying frees nothing and adding allocates
// only while the table still grows.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

class KeySet {
 public:
  void clear() {
    std::fill(slots_.begin(), slots_.end(), 0);
    size_ = 0;
  }

  // Adds the key (never 0); false when it was there already.
  bool insert(uint64_t key) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    uint64_t& slot = find(key);
    if (slot == key) return false;
    slot = key;
    ++size_;
    return true;
  }

 private:
  // The key's slot, or the empty one where it would go.
  uint64_t& find(uint64_t key) {
    const size_t mask = slots_.size() - 1;
    size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[i] != 0 && slots_[i] != key) i = (i + 1) & mask;
    return slots_[i];
  }

  void grow() {
    std::vector<uint64_t> old(std::max<size_t>(16, 2 * slots_.size()), 0);
    old.swap(slots_);
    for (uint64_t key : old)
      if (key != 0) find(key) = key;
  }

  std::vector<uint64_t> slots_;
  size_t size_ = 0;
};

}  // namespace eng
