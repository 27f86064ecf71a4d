#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class ListSkillUIController;
class SkillAlliesUI;
class SkillDetailUI;
class SkillUIController;

/// The skill screens' templates in the menus' placeholder look: the skill detail popup, a row of
/// skill icons that open it, and the ally skill panel of the ally detail panel.
class SkillScreens {
 public:
  /// The skill detail popup (`SkillDetailUI`) in `engine::ui::PopupRegistry`.
  static constexpr const char* kPopupSkillDetail = "PopupSkillDetail";
  /// A skill icon's size and the gap between icons.
  static constexpr engine::Vector2 kIconSize{170, 170};
  static constexpr float kIconSpacing = 40.0f;
  /// Skill icons of a row: a hero has at most three skills.
  static constexpr int kRowIcons = 3;

  /// Registers the skill detail popup (registering again replaces it).
  static void Register();

  /// One skill icon named `name` at `position` under `parent`, at row position `skillID` (1 to 3),
  /// opening `popup` (a skill detail popup, may be null) when tapped.
  static SkillUIController* BuildSkillIcon(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 position, int skillID, engine::GameObject* popup);
  /// A row named `name` at `position` under `parent`: three skill icons "Skill1" to "Skill3" and the
  /// passive icon "Passive" after them, each opening `popup`.
  static ListSkillUIController* BuildSkillRow(const std::string& name, engine::Transform* parent,
                                              engine::Vector2 position, engine::GameObject* popup);
  /// The ally skill panel "SkillAllies" at `position` under `parent`: picture, lock cover, name,
  /// text, level, request and the upgrade button "btnUpgradeSkill".
  static SkillAlliesUI* BuildAllySkillPanel(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace game::management
