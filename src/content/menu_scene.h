#pragma once
// The scene "menu": seven pages side by side along x, the camera in front of one of them, and
// the controller "GUI" with `MainMenu`.
#include "platform/world.h"

namespace content {

void buildMenuScene(eng::World& w);

// Page builders (menu_pages.cpp); each page is a root object at its page x.
void buildPlayPage(eng::World& w);
void buildShopPage(eng::World& w);
void buildUpgradesPage(eng::World& w);
void buildSkinsPage(eng::World& w);
void buildWeeklyPage(eng::World& w);
void buildAchievementsPage(eng::World& w);
void buildInfoPage(eng::World& w);

// Shared colours of the menu.
namespace menu_colours {
inline constexpr eng::Color kSky{0.56f, 0.80f, 0.93f, 1};
inline constexpr eng::Color kPage{0.98f, 0.93f, 0.78f, 1};
// Button colours dark enough that white captions read at 4.5 : 1 or better.
inline constexpr eng::Color kGreen{0.13f, 0.40f, 0.15f, 1};
inline constexpr eng::Color kOrange{0.66f, 0.29f, 0.02f, 1};
inline constexpr eng::Color kBlue{0.14f, 0.34f, 0.68f, 1};
inline constexpr eng::Color kPurple{0.42f, 0.23f, 0.62f, 1};
inline constexpr eng::Color kGrey{0.36f, 0.36f, 0.39f, 1};
inline constexpr eng::Color kDark{0.20f, 0.17f, 0.15f, 1};
inline constexpr eng::Color kOrangeText{0.62f, 0.27f, 0.02f,
                                        1};  // orange that reads on the page and white tiles
inline constexpr eng::Color kBadge{0.95f, 0.15f, 0.15f, 1};
}  // namespace menu_colours

}  // namespace content
