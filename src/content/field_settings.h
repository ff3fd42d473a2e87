#pragma once
// Scene values of the match field, one place for all of them. Each value says why it is what it is.
#include "platform/math.h"

namespace content::field {

// Crowds.
inline constexpr int kMaxMinions = 301;   // pool of 300 pets per leader: crowds of several hundred fit
inline constexpr float kBotSpeed = 4.0f;  // units/s; crosses the field in ~30 s, readable on a phone
// A step ahead of the bots, so a player who steers can get away: 4.3 (was 4.0, as the bots) took
// 300 autopilot matches of a never-upgraded player from wins 6.3 %, top three 15.7 %, knocked
// out 14.0 % to 10.3 %, 30.0 %, 10.3 %.
inline constexpr float kPlayerSpeed = 4.3f;
inline constexpr int kPlayerChanceDouble = 10;  // player's chance (of 101) that a gained pet brings a second
inline constexpr eng::Color kPlayerColor{0.2f, 0.55f, 1.0f, 1.0f};  // player's leaderboard colour (blue)
inline constexpr int kBotCount = 9;                                 // bot leaders "1Bot" .. "9Bot"
inline constexpr int kSkinCount = 45;         // the weekly gifts draw skins up to index 44
inline constexpr float kLeaderRadius = 0.6f;  // leader's sphere collider: touches read as a clear bump
inline constexpr float kLeaderMass = 1.0f;    // equal masses: two leaders bumping push each other back alike
inline constexpr float kPetRadius = 0.3f;  // pet's sphere: pets stand shoulder to shoulder at their 0.8 size
inline constexpr float kPetMass = 0.1f;    // pet body mass (the set-up sets it again on each template)

// Physics layers.
inline constexpr int kBotPetLayer = 8;     // bots' pets: like the player's, pushed apart, not simulated
inline constexpr int kPlayerPetLayer = 9;  // the player's pets, put there by the leader's set-up
inline constexpr int kGroundLayer = 10;    // pets never touch it: 300 resting contacts per crowd saved
inline constexpr int kFarmerLayer = 11;    // farmers walk by code and never touch the ground either

// Field.
inline constexpr float kFieldHalfSize = 60;  // 120 x 120 units: room for bots beyond the 26-unit far range
inline constexpr float kFenceHeight = 1.2f;  // fence around the field: keeps crowds on the grass
// The fence's 2-unit pieces are drawn in rows of this many: few renderers for every frame's
// visibility pass, and few pieces drawn past the edges of the view (a whole side as one mesh
// was drawn whole wherever a piece of it showed: 0.9 ms more a windowed frame).
inline constexpr int kFenceRowPieces = 5;
static_assert(int(kFieldHalfSize) % kFenceRowPieces == 0, "a side's length holds whole rows");
// Leaders and pets stop a leader's width inside the fence (its inner face is at kFieldHalfSize),
// so no crowd walks through it into the void.
inline constexpr float kFieldLimit = kFieldHalfSize - 2 * kLeaderRadius;
// The camera's followed point stays this far inside the fence: its view at the leader's depth
// (about 7.7 units each side) and its bottom edge (12 units behind the leader) stay on the field.
inline constexpr float kCameraSideMargin = 8;
inline constexpr float kCameraBackMargin = 12.5f;
inline constexpr float kMeadowMargin = 60;     // grass drawn beyond the fence fills the top of the view
inline constexpr float kSpawnRingRadius = 30;  // spawn points on a ring: leaders start well apart
inline constexpr int kSpawnPoints = 12;        // more than the ten leaders, so the draw has a choice

// Match.
inline constexpr float kMatchSeconds =
    120;  // two one-minute halves: a whole match fits a short phone session
// Boost pickups come every 3-5 s anywhere on the field and go when far from the player, as other
// far pieces do; a spawn within kBoostReach of the player waits while that many untaken ones
// lie there. Five in reach never litters the view; 24 is where bots come into play. The
// autopilot took 0.29 boosts a match under the old field-wide cap, 0.74 now (1000 matches).
inline constexpr int kMaxBoosts = 5;
inline constexpr float kBoostReach = 24;

// Camera: above and behind the player's leader, looking down at the crowd.
inline constexpr eng::Vec3 kCameraOffset{0, 18, -15.5f};  // matches the follow offset of the camera
inline constexpr float kCameraPitch = 49;        // degrees down: atan(18 / 15.5), the leader stays centred
inline constexpr float kCameraFieldOfView = 60;  // vertical degrees: about 15 units across a portrait screen

// Joystick, in screen pixels of a 540 x 960 portrait view.
inline constexpr float kJoystickReach = 90;                // full deflection: a thumb's short drag
inline constexpr eng::Vec2 kJoystickRest{0.5f, 1.0f / 6};  // bottom centre, under the thumb (screen shares)

// Field fixtures: beds, pickups, farmers, obstacles, scenery and decoration.
inline constexpr int kBedColumns = 6;      // 6 x 4 = the 24 beds "gradkaEmpty (0)" .. "(23)" the bots roam to
inline constexpr int kBedRows = 4;         // rows across the field's depth
inline constexpr float kBedSpacingX = 18;  // beds spread over the field, so roaming bots cross it
inline constexpr float kBedSpacingZ = 24;  // rows stay clear of the spawn ring's crossings
inline constexpr float kFoodTriggerRadius = 0.35f;   // a produce piece is eaten when a pet brushes it
inline constexpr float kPickupTriggerRadius = 0.9f;  // boosts are easy to grab: a crowd's edge takes them
inline constexpr float kPickupHover = 1;             // pickups float at pet height, above the grass
inline constexpr float kPickupSpin = 90;             // degrees a second about y: pickups catch the eye
inline constexpr float kFarmerRadius = 0.45f;        // farmer's capsule: a touch means a clear bump
inline constexpr float kFarmerHomeInset = 48;        // farmers wait near the corners and the side middles
// Rocks and crates inside the spawn ring ... at 22 (was 18) no obstacle stands within 2.6 units
// of a leader walking straight ahead from a spawn point: 37 of 70 idle players knocked out in
// their first 10 s had walked into one (or into the windmill) and stood there.
inline constexpr float kObstacleInnerRing = 22;
inline constexpr float kObstacleOuterRing = 42;  // ... and outside it, so starts are never blocked
inline constexpr int kObstaclesPerRing = 8;      // enough for bots to steer round now and then
inline constexpr int kGenerators = 16;           // scenery spots along the fence
inline constexpr float kGeneratorRing = 53;      // between the outer obstacles and the fence
inline constexpr float kSceneryMass = 20;        // generated pieces drop in and crowds can't shove them
inline constexpr int kDecorationColumns = 8;  // 8 x 8 grass tufts and flowers: dressing without much to draw
inline constexpr float kDecorationSpacing = 14;      // the grid covers the field inside the fence
inline constexpr float kBladeSpin = 60;              // windmill blades: degrees a second about their hub
inline constexpr eng::Vec3 kWindmillAt{7.5f, 0, 0};  // was the middle, on a lane: see kObstacleInnerRing

}  // namespace content::field
