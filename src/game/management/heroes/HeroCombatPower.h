#pragma once

#include <cstdint>

namespace game::heroes {
class HeroData;
}

namespace game::management {

/// The battle stats a hero's combat power is made of, as the stat calculator gives them.
struct HeroCombatStats {
  float damage = 0;    ///< per hit
  float atkRate = 0;   ///< attacks per second
  float critRate = 0;  ///< critical chance, percent
  float crit = 0;      ///< critical damage, percent
  float armor = 0;
  float blood = 0;  ///< hit points
};

/// The hero combat power of these stats: damage × attack rate × ((critical chance / 100 × critical
/// damage) / 100 + 1) × max((armour × 0.05 + 1) × hit points, 1), in single precision in that order,
/// cut toward zero. The hit-point term never drops below 1, so a hero without hit points still has a
/// power. A result that is not a number reads 0; one past the 64-bit range reads as its nearest end.
int64_t HeroCombatPower(const HeroCombatStats& stats);

/// The combat power of the hero bound to `heroData`, from its current stats (the hero panel and the
/// castle screens show the same number). An unbound calculator gives 0.
int64_t HeroCombatPower(heroes::HeroData& heroData);

}  // namespace game::management
