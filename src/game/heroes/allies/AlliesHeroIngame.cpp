/*
 * Places an ally's battle object and forwards the castle's calls to the controller found on it.
 * SetAlliesHero has to come first: until it has found a controller, stuns, buffs and attacks are
 * dropped and the stat bundle handed out is a zeroed one.
 */
#include "game/heroes/allies/AlliesHeroIngame.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroPlacement.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {

void AlliesHeroIngame::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) throw std::invalid_argument("AlliesHeroIngame::SetAlliesHero: no ally to place");
  curHero = hero;
  engine::GameObject* object = PlaceHeroTemplate(
      data::PrefabsInGame::GetInstance()->GetPrefabsSupport(hero->charID), "ally", hero->charID, transform());
  alliesHero = object;

  // PlaceHeroTemplate returns the object already switched on, so the controller receives its hero
  // only after activation.
  heroController = object->GetComponent<SupportHeroInGameController>();
  if (heroController) heroController->SetAlliesHero(hero, true);
}

HeroDataModel& AlliesHeroIngame::GetHeroDataModel() {
  if (heroController) return heroController->GetHeroDataModel();
  // Whatever a reader wrote into it last time, a place without a fighting ally gives the castle nothing.
  _emptyBundle = HeroDataModel{};
  // The reference is to one shared member, so the next call here also zeroes a bundle some caller
  // still holds.
  return _emptyBundle;
}

void AlliesHeroIngame::StunHero(float time) {
  if (heroController) heroController->StunHero(time);
}

void AlliesHeroIngame::BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill) {
  if (heroController) heroController->BulfFromMainHeroSkill(skill);
}

void AlliesHeroIngame::UsedSkillBulf(const HeroDataModel& skillBulfData) {
  if (heroController) heroController->UsedSkillBulf(skillBulfData);
}

void AlliesHeroIngame::Attack(enemies::Enemy* enemy) {
  if (heroController) heroController->AttachNormal(enemy);
}

}  // namespace game::heroes
