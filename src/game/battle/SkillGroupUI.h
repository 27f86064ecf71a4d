#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class RectTransform;
}

namespace game::heroes {
class SkillHeroInGameUI;
}

namespace game::battle {

/// The group of the main hero's three skill buttons, on the right or the left edge of the battle
/// screen as the settings say ("SKILL_AREA": 0 right, else left).
class SkillGroupUI : public engine::ComponentOf<SkillGroupUI> {
 public:
  /// Anchored positions at the right and the left edge, canvas units.
  static constexpr float kEdgeX = 72.0f;
  static constexpr float kEdgeY = -625.0f;

  /// Takes its own rectangle.
  void Awake() override;
  /// Places the group on the side the settings chose.
  void Start() override;
  /// Puts the group on the right (0) or the left edge from "SKILL_AREA".
  void UpdateSideArea();
  /// Starts the cool-down of skill button 1, 2 or 3; any other number does nothing.
  void ResetSkill(int skillID);

  engine::ObjectRef<engine::ui::RectTransform> _rectTransform;
  engine::ObjectRef<heroes::SkillHeroInGameUI> heroSkill1;
  engine::ObjectRef<heroes::SkillHeroInGameUI> heroSkill2;
  engine::ObjectRef<heroes::SkillHeroInGameUI> heroSkill3;
};

}  // namespace game::battle
