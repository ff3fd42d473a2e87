#pragma once
// Pieces of the match interface, shared by its builder files.
#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/world.h"

namespace content::match_ui {

// The interface hangs this far in front of the camera; at 60 degrees of view a 9:16 screen
// shows about 6.4 x 11.5 units there.
inline constexpr float kDepth = 10;
inline constexpr int kBoardOrder = 440;  // the leaderboard draws under every panel
// Texts over the field: a dark rim keeps them readable on grass, earth and crowds alike.
inline constexpr eng::Color kFieldTextOutline{0.08f, 0.1f, 0.05f, 0.9f};
inline constexpr int kFloatingTextOrder = 20;   // "+1" and friends over the counter badges
inline constexpr float kHintSize = 0.5f;        // line height of the hints over the field
inline constexpr int kPanelOrder = 500;         // drawing order of panel backings
inline constexpr int kButtonOrder = 520;        // buttons draw over their panel
inline constexpr eng::Vec2 kShadeSize{30, 40};  // a shade over the whole view, on any screen

eng::MaterialRef flatMaterial(const std::string& name, eng::Color color);
// A text label lifted above the sprites; order 0 puts it over every panel.
eng::Ref label(eng::World& world, const std::string& name, eng::Ref parent, eng::Vec3 at,
               const std::string& text, float size, eng::Color color = eng::Color(1), int order = 0);
// A hint over the field: outlined, at full size from its first frame, pulsing gently on real
// time so it also moves while the game is paused.
void hint(eng::GameObject& label);
// A rounded panel backing.
eng::Ref backing(eng::World& world, eng::Ref parent, eng::Vec3 at, eng::Vec2 size, eng::Color color);
// A pressable button: tagged "Button", a box collider, a face and its caption.
eng::Ref button(eng::World& world, const std::string& name, eng::Ref parent, eng::Vec3 at,
                const std::string& caption, eng::Color color);

struct Panels {
  eng::Ref halfTimeGo, tapToContinue, rewardCrowdGame, ExtraTime, EndLevel;
};
Panels buildPanels(eng::World& world);

// The leaderboard under the interface root (slot 0 the player's leader) and the crown.
void buildLeaderboard(eng::World& world, eng::Ref gui, const std::vector<eng::Ref>& leaders);
// The bots' on-screen arrow template, given to each bot's Bot before its first frame.
void giveBotsArrows(eng::World& world, const std::vector<eng::Ref>& bots);

}  // namespace content::match_ui
