#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/records/ContentEnums.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::data {
class CharacterModel;
}

namespace game::heroes {

class AoeSkillControll;
class SkillHeroInGameUI;

/// The battle's one skill dispatcher for the main hero. The skill buttons ask it to fire a skill, at
/// once or after aiming; it raises `UsedSkill1`, `UsedSkill2` or `UsedSkill3`, which the main hero's
/// place turns into the hero's skills. Three ways of aiming run while the game is slowed: a line
/// turned toward the touch, an area marker under the touch, and a whole-scene strike; and their
/// automatic counterparts.
class SkillIngameController : public engine::ComponentOf<SkillIngameController> {
 public:
  /// Strikes of the whole-scene skill, their spacing, radius and damage.
  static constexpr int kSceneStrikes = 10;
  static constexpr float kSceneStrikeInterval = 0.2f;
  static constexpr float kSceneStrikeRadius = 1.0f;
  static constexpr float kSceneStrikeDamage = 200.0f;
  static constexpr float kSceneStrikeCritChance = 0.2f;
  static constexpr float kSceneStrikeCritDamage = 2.0f;
  /// Seconds a strike's look lives.
  static constexpr float kSceneStrikeLookSeconds = 2.0f;
  /// Seconds from an automatic area placement to its firing.
  static constexpr float kAutoAreaDelay = 0.5f;

  /// Follows the held touch while a skill is armed, and fires (or cancels) on its release.
  void Update() override;

  /// Arms the line skill.
  void UsedLineSkill();
  /// Arms the area skill of `_hero`'s third skill for the button `_skillIngame`.
  void UsedSkillAoe(const std::shared_ptr<data::CharacterModel>& _hero, SkillHeroInGameUI* _skillIngame);
  /// Arms the whole-scene strike.
  void UsedSkillAoeAllScene();
  /// Fires skill 1, 2 or 3 at once without aim.
  void UseSkill1Action();
  void UseSkill2Action();
  void UseSkill3Action();
  /// Automatic line toward `enemy`; nothing fires when the enemy stands below the line's origin.
  void AutoUsedSkill1(engine::GameObject* enemy);
  /// Automatic skill 1 at `enemy`'s position.
  void AutoUsedSkill1Hero3(engine::GameObject* enemy);
  /// Automatic skill 2.
  void AutoUsedSkill2(engine::GameObject* enemy);
  /// Automatic skill 3; for the main hero 1 also the area marker placed on `enemy`, fired half a
  /// second later.
  void AutoUsedSkill3(engine::GameObject* enemy, const std::shared_ptr<data::CharacterModel>& _hero,
                      SkillHeroInGameUI* _skillIngame);
  /// The kind of skill `index` of the aimed area skill's hero.
  data::SkillKind GetSkillKind(int index) const;
  /// Ten strikes on random strike points, 0.2 s apart; none without strike points.
  engine::Routine SkillAoeAllSceneAction();

  engine::ObjectRef<engine::GameObject> lineSkill;
  engine::ObjectRef<engine::GameObject> aoeSkill;
  /// Template of one whole-scene strike's look.
  std::string skillAoe1;
  engine::ObjectRef<engine::GameObject> skillAoeAllScene;
  engine::ObjectRef<AoeSkillControll> aoeSkillControll;
  bool isUsedSkill = false;
  bool isUsedSkillLine = false;
  bool isUsedSkillAoe = false;
  bool isUsedSkillAoeAllScene = false;
  /// The object whose children are the whole-scene strike's points.
  engine::ObjectRef<engine::GameObject> aoeAllPos;
  /// Fire skill 1 (zero, an aim direction or a point on the field).
  engine::Event<engine::Vector2> UsedSkill1;
  /// Fire skill 2.
  engine::Event<> UsedSkill2;
  /// Fire skill 3 (zero or a point on the field).
  engine::Event<engine::Vector2> UsedSkill3;
  HeroDataModel _skillDataModel;

 private:
  /// The touch's world point through the main camera.
  static engine::Vector2 TouchWorldPoint();
  /// Shows and hides the aiming objects and sets the kind flags for one armed kind.
  void Arm(bool line, bool area, bool wholeScene);
};

}  // namespace game::heroes
