#pragma once
// Scene objects and tags the match finds by name, declared once here for the modules above, which
// create most of them; the names built from a number or a leader have their helper here.
#include <string>

namespace match {

inline constexpr const char* kHeroObject = "Hero";                  // the player's leader
inline constexpr const char* kTextCountPetObject = "textCountPet";  // the floating-text template
inline constexpr const char* kKillEffectObject = "killEffect";      // shared effects
inline constexpr const char* kNewPetEffectObject = "newPetEffect";
inline constexpr const char* kEndLevelObject = "EndLevel";            // the end panel template
inline constexpr const char* kSkinCollectorObject = "SkinCollector";  // the skin list

// A leader's children.
inline constexpr const char* kBoostIconObject = "boostIco";
inline constexpr const char* kShieldEffectObject = "shieldEffect";
inline constexpr const char* kSkinMeshObject = "Cube";  // the mesh under a skin, its materials the pets'

// Sounds, each an object with its audio source.
inline constexpr const char* kCheerSound = "wohoo";
inline constexpr const char* kOuchSound = "ouch";
inline constexpr const char* kDefeatSound = "DefeatSound";
inline constexpr const char* kMusicSound = "Music";

// Tags. Every object starts "Untagged", the engine's default.
inline constexpr const char* kUntaggedTag = "Untagged";
inline constexpr const char* kMinionTag = "Minion";          // a pet in a crowd
inline constexpr const char* kMainMinionTag = "MainMinion";  // a leader in play
inline constexpr const char* kFoodTag = "Food";
inline constexpr const char* kRespawnTag = "Respawn";  // where leaders start

// A bot leader, 1 up; its name begins with its digit.
inline std::string botObject(int i) { return std::to_string(i) + "Bot"; }
// The pool that holds a leader's pets.
inline std::string crowdObject(const std::string& leader) { return leader + "Main"; }
// A pet of that leader.
inline std::string petObject(const std::string& leader) { return leader + "Minion"; }
// A bot's taunt, 1 up.
inline std::string voiceObject(int k) { return "voice" + std::to_string(k); }
// A garden bed the bots roam to, 0 up.
inline std::string emptyBedObject(int k) { return "gradkaEmpty (" + std::to_string(k) + ")"; }

}  // namespace match
