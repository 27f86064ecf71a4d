#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

class MainHeroIngameController;

/// The castle's main-hero place: the castle puts the player's main hero here at battle start, and it
/// is from then on the single door to the hero for stuns, tie-ups and the allies' buffs.
class MainHeroIngame : public engine::ComponentOf<MainHeroIngame> {
 public:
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

  /// The hero's battle object, once placed.
  engine::ObjectRef<engine::GameObject> mainHero;
  /// The hero's controller on `mainHero`; empty for a stand-in figure.
  engine::ObjectRef<MainHeroIngameController> _mainHeroController;

 private:
  /// The controller, fetched from `mainHero` when not yet known; null when it has none.
  MainHeroIngameController* Controller();
};

}  // namespace game::heroes
