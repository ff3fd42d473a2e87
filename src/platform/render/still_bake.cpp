#include "platform/render/still_bake.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace render {

static_assert(sizeof(BakeKey) == sizeof(void*) + 8 + sizeof(MeshInstance), "keys compare as bytes");

// As bytes: a value that compares equal in another spelling (-0 and 0) only counts as a move.
bool BakeKey::operator==(const BakeKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }

namespace {
uint64_t hashOf(const BakeKey& k) {
  const uint64_t h = std::hash<std::string_view>()({reinterpret_cast<const char*>(&k), sizeof k});
  return h != 0 ? h : 1;  // 0 marks an empty slot
}
}  // namespace

int StillBake::Ages::of(const BakeKey& key, uint64_t hash) const {
  const uint32_t* latest = latest_.find(hash);
  for (uint32_t i = latest ? *latest : 0; i != 0; i = entries_[i - 1].before)
    if (entries_[i - 1].key == key) return entries_[i - 1].age;
  return -1;
}

void StillBake::Ages::add(const BakeKey& key, uint64_t hash, int age) {
  uint32_t& latest = latest_.insert(hash).first;
  entries_.push_back({key, age, latest});
  latest = uint32_t(entries_.size());
}

void StillBake::Ages::clear() {
  latest_.clear();
  entries_.clear();
}

bool StillBake::still(const BakeKey& key) {
  const uint64_t hash = hashOf(key);
  const int before = ages_.of(key, hash);
  const int age = before < 0 ? 0 : std::min(before + 1, kStillFrames);
  next_.add(key, hash, age);  // an instance listed twice gets one age both times
  return age == kStillFrames;
}

bool StillBake::changed() {
  std::swap(ages_, next_);
  next_.clear();
  const bool differs = frame_ != baked_;
  if (differs) {
    std::swap(baked_, frame_);
    ++version;
  }
  frame_.clear();
  return differs;
}

}  // namespace render
