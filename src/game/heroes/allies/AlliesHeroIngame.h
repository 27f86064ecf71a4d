#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

class SupportHeroInGameController;

/// One of the castle's four ally places. The castle hands it the ally standing there at battle start;
/// it creates the ally's battle object and is from then on the castle's handle on the ally.
class AlliesHeroIngame : public engine::ComponentOf<AlliesHeroIngame> {
 public:
  /// Creates the ally's battle object from its template (`PrefabsInGame::GetPrefabsSupport`) as a
  /// child at this place and sets it up for battle. A template without an ally controller stands but
  /// does not fight and gives the castle nothing. Throws `std::invalid_argument` for no hero,
  /// `std::out_of_range` for an ally id past the template list and `std::runtime_error` naming the
  /// template and the ally for a template not registered.
  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero);
  /// The ally's live stat bundle; an empty one while the place has no ally controller.
  HeroDataModel& GetHeroDataModel();
  /// The automatic attack's call: the ally attacks `enemy`; nothing without an ally controller.
  void Attack(enemies::Enemy* enemy);
  /// Stuns the ally; nothing without an ally controller.
  void StunHero(float time);
  /// Passes a main-hero skill buff on; nothing without an ally controller.
  void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill);
  /// Passes an own timed buff on; nothing without an ally controller.
  void UsedSkillBulf(const HeroDataModel& skillBulfData);
  /// Does nothing.
  void TakePassiveBuff(const std::shared_ptr<data::SkillModel>&) {}

  /// Slot number of this place (1 left front, 2 right front, 3 left back, 4 right back).
  int slotID = 0;
  /// The ally standing on this place; shared with the player model.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The ally's controller on `alliesHero`; empty for a stand-in figure or an empty place.
  engine::ObjectRef<SupportHeroInGameController> heroController;
  /// The ally's battle object, a child of this place.
  engine::ObjectRef<engine::GameObject> alliesHero;

 private:
  /// What an empty place reports.
  HeroDataModel _emptyBundle;
};

}  // namespace game::heroes
