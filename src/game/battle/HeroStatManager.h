#pragma once

#include <cstdint>

namespace game::battle {

/// The run's running total of hero damage dealt to enemies (each projectile hit's damage before
/// armour, in whole points). One for the process, made on first use.
class HeroStatManager {
 public:
  /// The total, made on first use and kept for the run.
  static HeroStatManager* GetInstance();

  int64_t totolDamage = 0;
};

}  // namespace game::battle
