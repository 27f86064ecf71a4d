#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "game/data/records/CastleModel.h"
#include "game/heroes/HeroData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::enemies {
class ThornBullet;
}

namespace game::heroes {
class AlliesHeroIngame;
class HeroDataModel;
class MainHeroIngame;
}  // namespace game::heroes

namespace game::battle {

/// The player's castle in a battle (one per battle scene). It adds up its hit points, armour and
/// regeneration from the main hero, its upgrade level and the allies; puts the heroes on their places
/// one after another and then lets the enemy side start; takes the enemies' hits, regenerates once a
/// second, raises a one-time shield when low, runs the lava trap of high levels, passes stuns and
/// buffs on to the heroes and declares the battle lost when its hit points fall below zero. Main
/// thread only; every timing is scaled game time.
class CastleIngameController : public engine::ComponentOf<CastleIngameController> {
 public:
  /// Share of the maximum at or below which the shield rises.
  static constexpr float kShieldThreshold = 0.4f;
  /// Lowest castle level with a shield, and with a lava trap.
  static constexpr int32_t kShieldLevel = 4;
  static constexpr int32_t kLavaLevel = 8;
  /// Caps of the regeneration parts, per second.
  static constexpr float kMaxRegainBuff = 100.0f;
  static constexpr float kMaxSkillOrAllyRegain = 50.0f;
  /// The tutorial castle never falls below this.
  static constexpr float kTutorialMinBlood = 100.0f;
  /// The lava trap's box, world units.
  static constexpr float kLavaWidth = 12.0f;
  static constexpr float kLavaHeight = 2.0f;
  /// The camera shake played on a hit.
  static constexpr const char* kHitShakePreset = "CastleTakeHitPreset";

  /// The battle's castle; null outside a battle.
  static CastleIngameController* GetInstance();

  /// Registers this castle, or destroys its own object when one is already registered.
  void Awake() override;
  /// Loads the castle and the line-up (the tutorial's boosted ones in the tutorial) and starts
  /// loading the heroes.
  void Start() override;
  /// Regeneration once a second, and the shield.
  void Update() override;
  /// Restores what the tutorial boosted; forgets the instance.
  void OnDestroy() override;

  /// A melee or skill hit on the castle, with an optional stun of every hero.
  void EnemyAttack(float damage, float stun);
  /// A projectile hit, with optional stun and damage over time.
  void EnemyAttack(const enemies::ThornBullet& enemyBullet);
  /// Stuns the main hero and every occupied ally place for `time` seconds.
  void StunAllHero(float time);
  /// Ties up the main hero for `time` seconds.
  void TiedUpHero(float time);
  /// Hands a main-hero skill buff to every occupied ally place, slots 1 to 4.
  void SetBuffForAllies(const std::shared_ptr<data::SkillModel>& skill);
  /// Hands an ally's passive team buff to the main hero; nothing in the tutorial.
  void BulfFromAlly(const std::shared_ptr<data::SkillModel>& skill);
  /// Hands an ally's active buff skill to the main hero; nothing in the tutorial.
  void SkillBulfActiveFromAllies(const std::shared_ptr<data::SkillModel>& skill);
  /// A main hero's support skill: armour and regeneration for the skill's duration.
  void UsedSkillSupport(const data::SkillModel& skill, const heroes::HeroDataModel& model);
  /// Extra regeneration an ally grants while the castle is damaged (it replaces, capped at 50).
  void IncreaseAdditionRegenHP(float value);
  void RemoveAdditionRegenHP() { _additionRegenHP = 0.0f; }
  /// Restores `bloodPecent` % of the maximum, capped at the maximum.
  void HealFromHero(float bloodPecent);
  /// True when the castle is below its maximum.
  bool IsCastleHPDown() const { return curBlood < maxCastleBlood; }
  /// Current hit points as a percent of the maximum (0 before the maximum is known).
  float GetBloodPecent() const;
  /// Hides the damage overlay and puts it back to its default colour at once.
  void ResetWarningImage();

  engine::ObjectRef<engine::ui::Image> _imgCastleTakeDmg;
  float _timeCastleToHitColor = 0.5f;
  float _timeCastleToDefaultColor = 0.5f;
  engine::Ease _easeCastleToHit = engine::Ease::OutCubic;
  engine::Ease _easeCastleToDefault = engine::Ease::Linear;
  engine::ObjectRef<engine::ui::Image> imgHeath;
  engine::ObjectRef<engine::ui::Text> lblBlood;
  engine::ObjectRef<heroes::MainHeroIngame> mainHero;
  engine::ObjectRef<heroes::AlliesHeroIngame> leftHero1;
  engine::ObjectRef<heroes::AlliesHeroIngame> leftHero2;
  engine::ObjectRef<heroes::AlliesHeroIngame> rightHero1;
  engine::ObjectRef<heroes::AlliesHeroIngame> rightHero2;
  /// Template of the effect shown where a hero is placed.
  std::string showHeroParticle;
  bool isGameOver = false;
  /// The main hero's stats: the player model's calculator.
  heroes::HeroData* _mainHeroData = nullptr;
  float blood = 0.0f;
  float curBlood = 0.0f;
  float castleArmor = 0.0f;
  /// A copy of the player's castle record; its lists are the content's.
  data::CastleModel curCastleModel;
  /// Allies by slot key (1 left front, 2 right front, 3 left back, 4 right back).
  std::map<int, std::shared_ptr<data::CharacterModel>> listSupportHero;
  int32_t supportBlood = 0;
  float counterTime = 0.0f;
  float maxCastleBlood = 0.0f;
  float regainBuffSkill = 0.0f;
  float regainBuff = 0.0f;
  float armorBulf = 0.0f;
  /// The castle's current level step; an element of the content's list.
  data::CastleLevelupModel* _castleLevel = nullptr;
  engine::RoutineHandle skillBulfEnumerator;
  bool _isCastleBlinking = false;
  float _additionRegenHP = 0.0f;
  bool isTutorial = false;
  bool _imortalMode = false;
  engine::ObjectRef<engine::GameObject> castleShield;
  engine::ObjectRef<engine::GameObject> castleLarva;
  /// The wall's picture; it shows the look of the castle's level step.
  engine::ObjectRef<engine::SpriteRenderer> castleWall;
  /// The enemy side's object, inactive until the heroes stand.
  engine::ObjectRef<engine::GameObject> enemyWaveManager;
  bool isUsedShield = false;
  bool shieldEffect = false;
  engine::RoutineHandle larvaTrapIenumator;
  bool isFinishLoad = false;
  bool isCastleTakeHit = false;

 private:
  /// What the tutorial boosted in shared records, to put back when the tutorial battle ends.
  struct TutorialBoost {
    data::CastleLevelupModel* step = nullptr;
    float stepArmor = 0.0f;
    struct Ally {
      std::shared_ptr<data::CharacterModel> hero;
      int32_t level = 0;
      int32_t evolutionLevel = 0;
    };
    std::vector<Ally> allies;
  };

  engine::Routine LoadHero();
  /// The appearance effect at a hero's place, for a few seconds.
  void ShowHeroEffect(engine::GameObject* slot);
  /// The overlay's colours, from the battle's colour settings.
  engine::Color _colorDefault() const;
  engine::Color _colorHit() const;
  engine::Routine ShieldUp(float seconds);
  engine::Routine LarvaTrap();
  engine::Routine DamageOverTime(float dpsDamage, float dpsTime);
  engine::Routine ShakeAtEndOfFrame();
  engine::Routine SupportSkillTimer(float seconds);
  /// Takes hit points for a hit of `damage` and plays the castle-hit sound.
  void TakeDamage(float damage);
  /// The battle is lost: status GameOver, the loss popup, the enemy side frozen.
  void DeclareLoss(bool resetOverlay);
  void Blink();
  void RefreshBlood();
  /// The places in slot order 1 to 4.
  std::vector<heroes::AlliesHeroIngame*> AllySlots() const;
  void RestoreTutorialBoost();

  TutorialBoost _tutorialBoost;
  /// A shake routine waits for the end of this frame.
  bool _shakePending = false;
};

}  // namespace game::battle
