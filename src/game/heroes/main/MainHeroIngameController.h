#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

/// What the main hero's battle object does for its place on the castle: set-up from the hero's
/// record, stun and tie-up, and the buffs the allies hand it. The hero kinds implement it.
class MainHeroIngameController : public engine::Component {
 public:
  /// Sets the hero up from its record.
  virtual void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) = 0;
  /// Stuns the hero for `seconds`.
  virtual void StunHero(float seconds) = 0;
  /// Ties the hero up for `seconds` (it cannot act).
  virtual void TiedUpHero(float seconds) = 0;
  /// Applies an ally's passive team buff.
  virtual void UsedPassiveSkill(const std::shared_ptr<data::SkillModel>& skill) = 0;
  /// Applies an ally's active buff skill.
  virtual void UsedSkillBulfActive(const std::shared_ptr<data::SkillModel>& skill) = 0;
};

}  // namespace game::heroes
