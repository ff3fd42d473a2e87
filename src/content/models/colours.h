/*
 * Names the fixed colours that the mesh and icon code shares, so parts meant to match, such as the
 * farmer's legs and bib, stay the same. The values are inline constexpr, so the header can be
 * included in many sources and the colours can sit in compile-time tables, as the flower petals
 * do. Changing one recolours each model or icon built from it.
 */
#pragma once
// The farm palette: saturated, a little warm, so shapes read on a small screen.
#include "platform/math.h"

namespace content::models::colours {

using eng::Color;

inline constexpr Color kWhite{1, 1, 1, 1};
// Equal channels keep the material's hue: a material channel of 0.5 comes out as 0.4. The lip of
// button() depends on this.
inline constexpr Color kShade{0.8f, 0.8f, 0.8f,
                              1};  // white parts a step darker, still tinted by the material
// Kept just above zero, since a channel of exactly zero would stay zero whatever material colour
// multiplied it.
inline constexpr Color kBlack{0.08f, 0.07f, 0.07f, 1};
inline constexpr Color kGrass{0.45f, 0.78f, 0.3f, 1};
inline constexpr Color kGrassDark{0.32f, 0.62f, 0.22f, 1};
inline constexpr Color kLeaf{0.3f, 0.7f, 0.25f, 1};
inline constexpr Color kLeafDark{0.16f, 0.48f, 0.22f, 1};
inline constexpr Color kLeafLight{0.55f, 0.85f, 0.3f, 1};
inline constexpr Color kBark{0.48f, 0.3f, 0.17f, 1};
inline constexpr Color kWood{0.78f, 0.55f, 0.3f, 1};
inline constexpr Color kWoodDark{0.55f, 0.36f, 0.2f, 1};
inline constexpr Color kSoil{0.42f, 0.27f, 0.16f, 1};
inline constexpr Color kSoilDark{0.32f, 0.2f, 0.12f, 1};
inline constexpr Color kStone{0.6f, 0.62f, 0.64f, 1};
inline constexpr Color kStoneDark{0.45f, 0.47f, 0.5f, 1};
inline constexpr Color kHay{0.93f, 0.8f, 0.4f, 1};
inline constexpr Color kHayDark{0.8f, 0.64f, 0.27f, 1};
inline constexpr Color kRed{0.9f, 0.2f, 0.18f, 1};
inline constexpr Color kOrange{1, 0.55f, 0.12f, 1};
inline constexpr Color kYellow{1, 0.86f, 0.2f, 1};
inline constexpr Color kGold{1, 0.78f, 0.15f, 1};
inline constexpr Color kGoldLight{1, 0.9f, 0.45f, 1};
inline constexpr Color kBlue{0.22f, 0.5f, 0.95f, 1};
inline constexpr Color kSky{0.55f, 0.8f, 1, 1};
inline constexpr Color kPurple{0.5f, 0.25f, 0.65f, 1};
inline constexpr Color kPink{1, 0.62f, 0.72f, 1};
inline constexpr Color kSkin{0.98f, 0.76f, 0.6f, 1};
inline constexpr Color kDenim{0.25f, 0.4f, 0.75f, 1};
inline constexpr Color kMetal{0.72f, 0.74f, 0.78f, 1};

}  // namespace content::models::colours
