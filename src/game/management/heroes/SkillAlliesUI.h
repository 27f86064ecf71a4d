#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
struct SkillModel;
}

namespace game::management {

/// The skill panel of the ally detail panel: the ally's first skill with its name and text, locked
/// until the ally reaches the skill's evolution step, and the skill's upgrade. The skill record is
/// shared by every copy of the ally kind, so one upgrade raises the skill of all of them.
class SkillAlliesUI : public engine::ComponentOf<SkillAlliesUI>, public AllySkillView {
 public:
  /// Shows the first skill of `ally`; an ally without skills shows nothing new.
  void SetSkillDetail(const std::shared_ptr<data::CharacterModel>& ally) override;
  /// The upgrade control: one level of the shown skill for its coins and gems, written to every owned
  /// row of the ally kind. Nothing happens without a skill, for a locked skill, at the skill's cap or
  /// for an ally kind the player does not own; a shortage opens its alert and changes nothing.
  void UpgradeSkill();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblDes;
  engine::ObjectRef<engine::ui::Image> imgSkill;
  engine::ObjectRef<engine::GameObject> lockObj;
  engine::ObjectRef<engine::ui::Text> lblRequest;
  /// "lv " and the skill's level (optional).
  engine::ObjectRef<engine::ui::Text> lblLevel;
  std::shared_ptr<data::SkillModel> curSkill;
  std::shared_ptr<data::CharacterModel> curHero;
};

}  // namespace game::management
