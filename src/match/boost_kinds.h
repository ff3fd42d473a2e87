#pragma once
// The boost kinds a pickup's `nameBoost` names, declared once here for the modules above, which
// give each kind its model, sound and burst (content's boost table).
namespace match {

inline constexpr const char* kSpeedUpBoost = "speedUp";  // 10 s of extra speed
inline constexpr const char* kShieldBoost = "shield";    // 10 s of protection
inline constexpr const char* kCrowdBoost = "crowd";      // a burst of awards

}  // namespace match
