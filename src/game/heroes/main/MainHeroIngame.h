#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class SpawnPool;
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

class MainHeroIngameController;
class SkillHeroInGameUI;
class SkillIngameController;

/// The castle's main-hero place: the castle puts the player's main hero here at battle start, and it
/// is from then on the single door to the hero: it relays the skill dispatcher's events to the hero,
/// chooses between an automatic skill and a normal attack when the automatic attack asks, passes on
/// stuns, tie-ups and the allies' buffs, and keeps the player's choice of automatic skills. Calls
/// that come before the hero stands are skipped.
class MainHeroIngame : public engine::ComponentOf<MainHeroIngame> {
 public:
  /// Seconds after the battle starts before automatic skills may act.
  static constexpr float kFirstAutoSkillWait = 10.0f;
  /// Seconds after an automatic skill before the next.
  static constexpr float kAutoSkillGap = 5.0f;

  /// Subscribes to the skill dispatcher's events.
  void Start() override;
  /// Unsubscribes.
  void OnDestroy() override;
  /// Runs the automatic-skill clock.
  void Update() override;

  /// Creates the hero's battle object from its template (`PrefabsInGame::GetMainHero`) as a child
  /// at this place and sets it up. A template without a hero controller stands but does not fight.
  /// Throws `std::invalid_argument` for no hero, `std::out_of_range` for a hero id past the template
  /// list and `std::runtime_error` naming the template and the hero for a template not registered.
  void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero);
  /// Hands the hero an ally's passive team buff; nothing without a hero controller.
  void BulfFromAlly(const std::shared_ptr<data::SkillModel>& skill);
  /// Hands the hero an ally's active buff skill; nothing without a hero controller.
  void SkillBulfActiveFromAllies(const std::shared_ptr<data::SkillModel>& skill);
  /// Ties the hero up for `seconds`; nothing without a hero controller.
  void TiedUpHero(float seconds);
  /// Stuns the hero for `seconds`; nothing without a hero controller.
  void StunHero(float seconds);
  /// The automatic attack's call: an automatic skill when allowed and one fires, else a normal attack
  /// at `enemy`; nothing while the battle area is held or a skill animation plays.
  void Attack(engine::Vector2 direction, engine::GameObject* enemy);
  /// Bound to the auto-skill toggle: flips the switch and stores it.
  void OnChangeAuto();
  /// The dispatcher's skill events, passed to the hero's own skills.
  void OneUsedSkill1(engine::Vector2 direction);
  void OneUsedSkill2();
  void OneUsedSkill3(engine::Vector2 direction);

  bool _autoSkill = true;
  engine::ObjectRef<SkillIngameController> _skillIngamecontroller;
  engine::ObjectRef<SkillHeroInGameUI> _skill1UI;
  engine::ObjectRef<SkillHeroInGameUI> _skill2UI;
  engine::ObjectRef<SkillHeroInGameUI> _skill3UI;
  /// The bullet pool handed to the hero.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Seconds left before automatic skills may act again (keeps falling below 0).
  float counterTimeNextSkill = kFirstAutoSkillWait;

  /// The hero's battle object, once placed.
  engine::ObjectRef<engine::GameObject> mainHero;
  /// The hero's controller on `mainHero`; empty for a stand-in figure.
  engine::ObjectRef<MainHeroIngameController> _mainHeroController;

 private:
  /// The controller, fetched from `mainHero` when not yet known; null when it has none.
  MainHeroIngameController* Controller();

  bool subscribed_ = false;
};

}  // namespace game::heroes
