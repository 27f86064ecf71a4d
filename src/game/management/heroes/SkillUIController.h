#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::management {

/// One skill icon of a hero screen: the skill's picture, its level (main heroes only) and the learned
/// or locked look; a tap opens the skill detail popup on it.
class SkillUIController : public engine::ComponentOf<SkillUIController> {
 public:
  /// Shows `skill` of `hero`; without a skill it only stores the pair and keeps its look.
  void SetSkillData(const std::shared_ptr<data::SkillModel>& skill,
                    const std::shared_ptr<data::CharacterModel>& hero);
  /// Fills the icon again from the stored skill and hero.
  void ReloadSkill() { SetSkillData(curSkill, curHero); }
  /// The tap: opens the detail popup on this icon's skill (nothing without a skill or a popup).
  void SelectSkill();

  engine::ObjectRef<engine::ui::Image> imgSkill;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// The lock cover (optional).
  engine::ObjectRef<engine::GameObject> lockObj;
  /// The detail popup: a scene object carrying `SkillDetailUI`.
  engine::ObjectRef<engine::GameObject> popupSkillDetail;
  /// The icon's position 1 to 3 in its row, where the popup's arrow points.
  int skillID = 0;
  std::shared_ptr<data::SkillModel> curSkill;
  std::shared_ptr<data::CharacterModel> curHero;
};

}  // namespace game::management
