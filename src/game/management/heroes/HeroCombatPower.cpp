#include "game/management/heroes/HeroCombatPower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/heroes/HeroData.h"

namespace game::management {

int64_t HeroCombatPower(const HeroCombatStats& stats) {
  // Each step is its own float statement so the order of the rounding is the one written here.
  const float strike = stats.damage * stats.atkRate;
  const float critical = ((stats.critRate / 100.0f) * stats.crit) / 100.0f + 1.0f;
  const float toughness = std::max((stats.armor * 0.05f + 1.0f) * stats.blood, 1.0f);
  float power = strike * critical;
  power = power * toughness;
  if (std::isnan(power)) return 0;
  // 2^63 is exactly representable as a float; anything at or past it would not fit.
  constexpr float kLimit = 9223372036854775808.0f;
  if (power >= kLimit) return std::numeric_limits<int64_t>::max();
  if (power <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(power);
}

int64_t HeroCombatPower(heroes::HeroData& heroData) {
  if (!heroData.curHero) return 0;
  HeroCombatStats stats;
  stats.damage = heroData.GetHeroDamage();
  stats.atkRate = heroData.GetHeroAtkRate();
  stats.critRate = heroData.GetHeroCritRate();
  stats.crit = heroData.GetHeroCrit();
  stats.armor = heroData.GetHeroArmor();
  stats.blood = heroData.GetHeroBlood();
  return HeroCombatPower(stats);
}

}  // namespace game::management
