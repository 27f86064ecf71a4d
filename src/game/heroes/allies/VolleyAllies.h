#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {

/// The allies whose skill is a fan of bullets fired straight up the field in four quick volleys: the
/// elf archer, the monk and the ice mage (whose bullet template carries an `IceMageBullet`). They
/// attack with the base normal attack; only their templates and records differ.
class VolleyAllyHero : public engine::ComponentOf<VolleyAllyHero, SupportHeroInGameController> {
 public:
  /// Volleys per use, and seconds between two.
  static constexpr int kVolleys = 4;
  static constexpr float kVolleyGap = 0.2f;

  /// The volley: 4 × 5 bullets from one skill bundle.
  engine::Routine DoSkill();

  /// The fan's five directions, straight up first.
  std::array<engine::Vector3, 5> _passiveDirect = {
      engine::Vector3{0.0f, 1.0f, 0.0f}, engine::Vector3{0.25f, 1.0f, 0.0f},
      engine::Vector3{0.5f, 1.0f, 0.0f}, engine::Vector3{-0.25f, 1.0f, 0.0f},
      engine::Vector3{-0.5f, 1.0f, 0.0f}};

 protected:
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;

 private:
  /// The bundle every bullet of the running volley deals damage from; kept until the next volley.
  HeroDataModel _volleyBundle;
};

class ElftArcherHero : public engine::ComponentOf<ElftArcherHero, VolleyAllyHero> {};
class MonkHero : public engine::ComponentOf<MonkHero, VolleyAllyHero> {};
class IceMageHero : public engine::ComponentOf<IceMageHero, VolleyAllyHero> {};

}  // namespace game::heroes
