#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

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

namespace game::heroes {

/// One of the main hero's three skill buttons on the battle HUD: the skill's picture and level, and
/// its cool-down shown as a radial cover that empties as the skill becomes usable again. Cool-downs
/// run in game time, so slow motion stretches them.
class SkillHeroInGameUI : public engine::ComponentOf<SkillHeroInGameUI> {
 public:
  /// Seconds between two steps of a cool-down.
  static constexpr float kCooldownStep = 0.1f;
  /// A cool-down that comes out negative lasts this long instead.
  static constexpr float kNegativeCooldown = 0.2f;
  /// The cool-down every active skill starts the battle with.
  static constexpr float kFirstCooldown = 5.0f;

  /// Marks the skill used and restarts its cool-down from full, stopping a running one.
  void CoundownSkill();
  /// Ends any cool-down at once: the cover empties and the skill is usable again.
  void ResetCooldown();
  /// True when the skill can be fired: learned, active, not cooling down.
  bool IsUsable() const { return readyToUsed && !isUsedSkill && !_isPassive; }
  /// The cool-down of the current skill at its level: coolDown − lvUpCoolDown × (level − 1), and
  /// 0.2 s when that is negative; 0 without a skill.
  float CooldownSeconds() const;

  engine::ObjectRef<engine::ui::Image> imgSkill;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// The cool-down cover: fill 1 just used, 0 ready.
  engine::ObjectRef<engine::ui::Image> imgBgFill;
  engine::RoutineHandle counterTimeReset;
  bool readyToUsed = false;
  bool isUsedSkill = false;
  std::shared_ptr<data::SkillModel> curSkill;
  std::shared_ptr<data::CharacterModel> curHero;
  /// 1, 2 or 3: which of the hero's skills this button fires.
  int skillID = 0;
  bool _isPassive = false;

 protected:
  /// The battle-start cool-down: `kFirstCooldown`, shown on the cover like any other.
  engine::Routine CounterMandSkillStart();
  /// Counts `seconds` down in steps of 0.1 s, showing the rest on the cover, then makes the skill
  /// usable again.
  engine::Routine CounterMandSkill(float seconds);
};

}  // namespace game::heroes
