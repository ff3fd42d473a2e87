#pragma once
// Scene objects the match finds by name, declared once here for the modules above, which
// create them.
namespace match {

inline constexpr const char* kHeroObject = "Hero";                  // the player's leader
inline constexpr const char* kTextCountPetObject = "textCountPet";  // the floating-text template
inline constexpr const char* kKillEffectObject = "killEffect";      // shared effects
inline constexpr const char* kNewPetEffectObject = "newPetEffect";
inline constexpr const char* kEndLevelObject = "EndLevel";            // the end panel template
inline constexpr const char* kSkinCollectorObject = "SkinCollector";  // the skin list

}  // namespace match
