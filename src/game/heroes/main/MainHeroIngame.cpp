/*
 * Places the main hero and routes calls from the rest of the battle to its controller. Start hooks
 * the skill dispatcher's events and OnDestroy unhooks them; SetMainHero creates the hero and fills
 * the skill buttons. Relayed calls fetch the controller through one lookup and do nothing while
 * there is none. Attack combines the auto-skill switch, the clock that Update runs down and the
 * buttons to choose between a skill and a shot.
 */
#include "game/heroes/main/MainHeroIngame.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/GamePlayController.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroPlacement.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::heroes {

void MainHeroIngame::Start() {
  if (!_skillIngamecontroller) return;
  _skillIngamecontroller->UsedSkill1 += engine::Bind(this, &MainHeroIngame::OneUsedSkill1);
  _skillIngamecontroller->UsedSkill2 += engine::Bind(this, &MainHeroIngame::OneUsedSkill2);
  _skillIngamecontroller->UsedSkill3 += engine::Bind(this, &MainHeroIngame::OneUsedSkill3);
  // Set only after all three hooks are in place; without a dispatcher it stays false and OnDestroy
  // has nothing to undo.
  subscribed_ = true;
}

void MainHeroIngame::OnDestroy() {
  if (!subscribed_ || !_skillIngamecontroller) return;
  _skillIngamecontroller->UsedSkill1 -= engine::Bind(this, &MainHeroIngame::OneUsedSkill1);
  _skillIngamecontroller->UsedSkill2 -= engine::Bind(this, &MainHeroIngame::OneUsedSkill2);
  _skillIngamecontroller->UsedSkill3 -= engine::Bind(this, &MainHeroIngame::OneUsedSkill3);
  subscribed_ = false;
}

void MainHeroIngame::Update() { counterTimeNextSkill -= engine::Time::deltaTime(); }

void MainHeroIngame::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {
  // Thrown before anything is created, so a failed call leaves the place as it was.
  if (!hero) throw std::invalid_argument("MainHeroIngame::SetMainHero: no hero to place");
  engine::GameObject* object = PlaceHeroTemplate(
      data::PrefabsInGame::GetInstance()->GetMainHero(hero->charID), "main hero", hero->charID, transform());
  mainHero = object;

  _mainHeroController = object->GetComponent<MainHeroIngameController>();
  if (_mainHeroController) {
    _mainHeroController->SetMainHero(hero);
    // The pool is handed over after the set-up, so a controller's SetMainHero must not count on
    // receiving it from here first.
    _mainHeroController->_spawnPoolBullet = _spawnPoolBullet;
  }

  SkillHeroInGameUI* buttons[3] = {_skill1UI.Get(), _skill2UI.Get(), _skill3UI.Get()};
  const data::SkillList& skills = *hero->skillList;
  for (size_t k = 0; k < 3; ++k) {
    // A hero record with fewer than three skills leaves the other buttons as they are.
    if (buttons[k] != nullptr && k < skills.size() && skills[k]) buttons[k]->SetSkillData(skills[k], hero);
  }
}

MainHeroIngameController* MainHeroIngame::Controller() {
  // The result is kept once found; a hero object without a controller is searched again on each
  // call and yields null, which callers must test for.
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

void MainHeroIngame::Attack(engine::Vector2 direction, engine::GameObject* enemy) {
  MainHeroIngameController* controller = Controller();
  if (controller == nullptr) return;
  battle::InGameAreaClick* area = battle::InGameAreaClick::GetInstance();
  if ((area != nullptr && area->isHoldDown) || controller->GetUsingSkilState()) return;
  // With the switch off or the clock still above 0, the buttons are not asked at all and the hero
  // just shoots.
  if (!_autoSkill || counterTimeNextSkill > 0.0f) {
    controller->Attack(direction, enemy);
    return;
  }
  // Buttons are asked in the order 1, 2, 3 and the first that fires ends the call, so one call
  // uses at most one skill. If skill 1 declines and skill 2 fires, skill 3 is not asked.
  for (SkillHeroInGameUI* button : {_skill1UI.Get(), _skill2UI.Get(), _skill3UI.Get()}) {
    if (button != nullptr && button->AutoUsedSkill(enemy)) {
      // Assigned, not added: a clock that had sunk to -7 restarts at the full 5 s.
      counterTimeNextSkill = kAutoSkillGap;
      return;
    }
  }
  // No skill fired, so the clock stays at or below 0 and the next call that gets this far asks the
  // buttons again.
  controller->Attack(direction, enemy);
}

void MainHeroIngame::OnChangeAuto() {
  // The clock is left alone, so switching automatic skills back on does not restart the wait.
  _autoSkill = !_autoSkill;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoSkill, _autoSkill ? 1 : 0);
  engine::PlayerPrefs::Save();
}

// These three handlers must keep the dispatcher's event signatures, in which skill 2 carries no
// direction; an event raised before the hero is placed is dropped, not queued.
void MainHeroIngame::OneUsedSkill1(engine::Vector2 direction) {
  if (MainHeroIngameController* controller = Controller()) controller->UsedSkill1(direction);
}

void MainHeroIngame::OneUsedSkill2() {
  if (MainHeroIngameController* controller = Controller()) controller->UsedSkill2();
}

void MainHeroIngame::OneUsedSkill3(engine::Vector2 direction) {
  if (MainHeroIngameController* controller = Controller()) controller->UsedSkill3(direction);
}

}  // namespace game::heroes
