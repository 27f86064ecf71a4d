#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"

namespace game::heroes::testing {

/// Damage of the test heroes' first evolution tier: the base of their skills' damage.
inline constexpr float kHeroDamage = 100.0f;

/// A main hero `charID` of damage `kHeroDamage` with three skills: the first active, the second
/// passive, the third an area of `areaRange` dealing 150 % of the hero's damage.
inline std::shared_ptr<data::CharacterModel> AreaHero(int charID, float areaRange) {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = charID;
  hero->level = 1;
  hero->evolutionLevel = 1;
  auto tier = std::make_shared<data::EvolutionLevel>();
  tier->evolutionID = 1;
  tier->damage = kHeroDamage;
  hero->evolutionList->push_back(tier);
  for (int n = 1; n <= 3; ++n) {
    auto skill = std::make_shared<data::SkillModel>();
    skill->skillID = n;
    skill->level = 1;
    hero->skillList->push_back(skill);
  }
  (*hero->skillList)[1]->Kind = data::SkillKind::Passive;
  data::SkillModel& area = *(*hero->skillList)[2];
  area.damagePercentIncrease = 150.0f;
  area.atkRange = areaRange;
  area.coolDown = 10.0f;
  return hero;
}

/// A skill button on a canvas of its own, ready to run a cool-down of `coolDown` seconds.
inline SkillHeroInGameUI* CooldownButton(float coolDown = 10.0f) {
  using engine::ui::UIFactory;
  engine::Transform* canvas = UIFactory::CreateCanvas("SkillTestCanvas")->transform();
  engine::ui::Image* image = UIFactory::CreateImage("ButtonSkill3", canvas, {}, {130, 130}, {});
  auto* button = image->gameObject()->AddComponent<SkillHeroInGameUI>();
  button->skillID = 3;
  button->readyToUsed = true;
  button->imgBgFill = UIFactory::CreateImage("imgBgFill", image->transform(), {}, {116, 116}, {});
  auto skill = std::make_shared<data::SkillModel>();
  skill->coolDown = coolDown;
  skill->level = 1;
  button->curSkill = skill;
  return button;
}

}  // namespace game::heroes::testing
