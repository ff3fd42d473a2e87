#include "platform/render/still_bake.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace render {

static_assert(sizeof(BakeKey) == sizeof(void*) + 8 + sizeof(MeshInstance), "keys compare as bytes");

// As bytes: a value that compares equal in another spelling (-0 and 0) only counts as a move.
bool BakeKey::operator==(const BakeKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }

size_t StillBake::KeyHash::operator()(const BakeKey& k) const {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&k), sizeof k});
}

bool StillBake::still(const BakeKey& key) {
  const auto it = ages_.find(key);
  const int age = it == ages_.end() ? 0 : std::min(it->second + 1, kStillFrames);
  next_.emplace(key, age);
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
