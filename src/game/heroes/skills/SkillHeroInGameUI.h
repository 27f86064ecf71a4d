#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvents.h"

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

namespace game::battle {
class EnemyWaveManager;
}

namespace game::management {
class SkillDetailUI;
}

namespace game::heroes {

class SkillIngameController;

/// One of the main hero's three skill buttons on the battle HUD: the skill's picture and level, its
/// learned, active or passive look, and its cool-down shown as a radial cover that empties as the
/// skill becomes usable again. It fires its skill through the skill dispatcher when tapped or when
/// the automatic skills ask, shows the kill bonus of skills that grow with kills, and opens the skill
/// detail panel. Cool-downs run in game time, so slow motion stretches them.
class SkillHeroInGameUI : public engine::ComponentOf<SkillHeroInGameUI>,
                          public engine::ui::IPointerDownHandler {
 public:
  /// Seconds between two steps of a cool-down.
  static constexpr float kCooldownStep = 0.1f;
  /// A cool-down that comes out negative lasts this long instead.
  static constexpr float kNegativeCooldown = 0.2f;
  /// The cool-down every active skill starts the battle with.
  static constexpr float kFirstCooldown = 5.0f;
  /// Time scale while the player aims a skill.
  static constexpr float kAimTimeScale = 0.2f;
  /// Seconds between two looks for the stage wave driver.
  static constexpr float kKillEventRetry = 1.0f;
  /// Tint of the picture and the active frame of a skill not yet learned.
  static constexpr engine::Color kNotLearnTint{0.45f, 0.45f, 0.45f, 1.0f};

  /// The kill-bonus label's text for `value`: a whole number, rounded half away from zero ("35" for
  /// 35.0, "3" for 2.5); 0 for a value that is not a number, and the nearest end of the 64-bit range
  /// past it.
  static std::string BonusText(float value);

  /// Unsubscribes what the button subscribed.
  void OnDestroy() override;

  /// Sets the button up for `skill` of the main hero `hero`: picture, level, learned, active or
  /// passive look, the kill bonus, and the battle-start cool-down of a learned active skill.
  void SetSkillData(const std::shared_ptr<data::SkillModel>& skill,
                    const std::shared_ptr<data::CharacterModel>& hero);
  /// The tap on the button (and the tutorial's skill step): fires skill `skillID` when usable.
  void UsedSkill(int skillID);
  /// The press on the button fires its skill: an aimed skill is armed on the press, so the finger
  /// that pressed it aims it and fires it where it is lifted.
  void OnPointerDown(engine::ui::PointerEventData&) override { UsedSkill(skillID); }
  /// The automatic skills: fires at `enemy` when usable and starts the cool-down; true when fired.
  bool AutoUsedSkill(engine::GameObject* enemy);
  /// Marks the skill used and restarts its cool-down from full, stopping a running one.
  void CoundownSkill();
  /// Ends any cool-down at once: the cover empties and the skill is usable again.
  void ResetCooldown();
  /// Skill 1's line fired: starts the cool-down.
  void OneUsedSkill1(engine::Vector2 direction);
  /// The stage wave driver counted a kill: refreshes the kill bonus.
  void OnEnemyKill();
  /// The info tap: opens the skill detail panel.
  void SkillInfoAction();
  /// True when the skill can be fired: learned, active, not cooling down.
  bool IsUsable() const { return readyToUsed && !isUsedSkill && !_isPassive; }
  /// The cool-down of the current skill at its level: coolDown − lvUpCoolDown × (level − 1), and
  /// 0.2 s when that is negative; 0 without a skill.
  float CooldownSeconds() const;

  engine::ObjectRef<engine::ui::Image> imgSkill;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// The cool-down cover: fill 1 just used, 0 ready.
  engine::ObjectRef<engine::ui::Image> imgBgFill;
  engine::ObjectRef<engine::ui::Image> _imgActiveBorder;
  engine::ObjectRef<engine::ui::Image> _imgPassiveBorder;
  /// Whether a not-learned skill shows grey (the stand-in for the grey material).
  bool _matNotLearn = true;
  engine::ObjectRef<engine::GameObject> _autoCaseEffect;
  engine::ObjectRef<SkillIngameController> _skillInGameController;
  engine::ObjectRef<management::SkillDetailUI> _skillInfoUI;
  /// The kill-bonus counter and its value.
  engine::ObjectRef<engine::GameObject> bonusDamage;
  engine::ObjectRef<engine::ui::Text> lblBonusDamage;
  engine::RoutineHandle counterTimeReset;
  bool readyToUsed = false;
  bool isUsedSkill = false;
  std::shared_ptr<data::SkillModel> curSkill;
  std::shared_ptr<data::CharacterModel> curHero;
  /// 1, 2 or 3: which of the hero's skills this button fires.
  int skillID = 0;
  bool _isPassive = false;

 protected:
  /// Looks for the stage wave driver now and then every second, and subscribes to its kills.
  engine::Routine RegisterEnemyDieEvent();
  /// The battle-start cool-down: `kFirstCooldown`, shown on the cover like any other.
  engine::Routine CounterMandSkillStart();
  /// Counts `seconds` down in steps of 0.1 s, showing the rest on the cover, then makes the skill
  /// usable again.
  engine::Routine CounterMandSkill(float seconds);

 private:
  /// True when `hero` has not reached the level or evolution `skill` needs.
  static bool NotLearned(const data::SkillModel& skill, const data::CharacterModel& hero);
  /// The main hero's id, 0 before set-up.
  int HeroId() const;
  /// Shows the frame, marker and tints of the skill's state.
  void ShowLook(bool learned);
  /// Sets the game's time scale for aiming, when a battle runs.
  static void SlowForAim();

  /// The dispatcher `OneUsedSkill1` is subscribed to, and the wave driver `OnEnemyKill` is.
  engine::ObjectRef<SkillIngameController> subscribedSkill1_;
  engine::ObjectRef<battle::EnemyWaveManager> subscribedKills_;
  /// The running search for the wave driver.
  engine::RoutineHandle killEventSearch_;
};

}  // namespace game::heroes
