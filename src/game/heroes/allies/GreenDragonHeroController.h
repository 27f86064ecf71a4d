#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {

/// The ally whose skill is a fury: for the skill's duration the dragon grows, its own stats rise by
/// the skill's numbers, and its normal bullets are drawn twice as large.
class GreenDragonHeroController
    : public engine::ComponentOf<GreenDragonHeroController, SupportHeroInGameController> {
 public:
  /// Seconds the body takes to grow or shrink.
  static constexpr float kGrowSeconds = 0.25f;

  /// The fury.
  engine::Routine DoSkill();

  bool isFury = false;

 protected:
  void FireStep(enemies::Enemy* enemy) override;
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

}  // namespace game::heroes
