#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/management/heroes/HeroScreenViews.h"

namespace game::management {

class SkillUIController;

/// The row of skill icons of a hero screen: one icon per skill of the hero, in order, and for an ally
/// an extra icon for its passive.
class ListSkillUIController : public engine::ComponentOf<ListSkillUIController>, public SkillListWidget {
 public:
  /// Fills icon i with skill i of `hero` and shows it, hides the icons past the hero's skills, and for
  /// an ally fills the passive icon with a record of its passive.
  void SetListSkillData(const std::shared_ptr<data::CharacterModel>& hero) override;

  /// The icons, in order.
  std::vector<engine::ObjectRef<SkillUIController>> listSkill;
  /// The ally's passive icon (optional).
  engine::ObjectRef<SkillUIController> passiveSkill;
};

}  // namespace game::management
