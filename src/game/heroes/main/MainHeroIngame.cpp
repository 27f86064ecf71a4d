#include "game/heroes/main/MainHeroIngame.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroPlacement.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace game::heroes {

void MainHeroIngame::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) throw std::invalid_argument("MainHeroIngame::SetMainHero: no hero to place");
  engine::GameObject* object = PlaceHeroTemplate(
      data::PrefabsInGame::GetInstance()->GetMainHero(hero->charID), "main hero", hero->charID, transform());
  mainHero = object;

  _mainHeroController = object->GetComponent<MainHeroIngameController>();
  if (_mainHeroController) _mainHeroController->SetMainHero(hero);
}

MainHeroIngameController* MainHeroIngame::Controller() {
  if (!_mainHeroController && mainHero)
    _mainHeroController = mainHero->GetComponent<MainHeroIngameController>();
  return _mainHeroController.Get();
}

void MainHeroIngame::BulfFromAlly(const std::shared_ptr<data::SkillModel>& skill) {
  if (MainHeroIngameController* controller = Controller()) controller->UsedPassiveSkill(skill);
}

void MainHeroIngame::SkillBulfActiveFromAllies(const std::shared_ptr<data::SkillModel>& skill) {
  if (MainHeroIngameController* controller = Controller()) controller->UsedSkillBulfActive(skill);
}

void MainHeroIngame::TiedUpHero(float seconds) {
  if (MainHeroIngameController* controller = Controller()) controller->TiedUpHero(seconds);
}

void MainHeroIngame::StunHero(float seconds) {
  if (MainHeroIngameController* controller = Controller()) controller->StunHero(seconds);
}

}  // namespace game::heroes
