#pragma once
// Skin looks: a skin is three materials for the leader's "Cube" mesh (body, backpack, details),
// and the same three dress its pets (petBody slots take 0 and 2, petBackpack takes 1).
#include <array>

#include "platform/mesh.h"

namespace content::models {

inline constexpr int kSkinCount = 48;

// The three shared materials of skin i (wrapped into 0 .. kSkinCount - 1): body, backpack, details.
std::array<eng::MaterialRef, 3> skinMaterials(int i);

}  // namespace content::models
