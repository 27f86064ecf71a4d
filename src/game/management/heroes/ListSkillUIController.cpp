/*
 * Fills a fixed set of skill cells from a hero's skill list and, for a support hero, the separate
 * passive icon.
 */
#include "game/management/heroes/ListSkillUIController.h"

#include "engine/core/GameObject.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/SkillUIController.h"

namespace game::management {

void ListSkillUIController::SetListSkillData(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) return;
  // A hero passed in must have a `skillList`, since it is read directly.
  const data::SkillList& skills = *hero->skillList;
  for (size_t i = 0; i < listSkill.size(); ++i) {
    SkillUIController* cell = listSkill[i].Get();
    if (!cell) continue;
    // Cells pair with skills by index and spare ones are hidden: with five cells and three skills,
    // cells 0 to 2 show and 3 and 4 go off.
    if (i < skills.size()) {
      cell->SetSkillData(skills[i], hero);
      cell->gameObject()->SetActive(true);
    } else {
      cell->gameObject()->SetActive(false);
    }
  }

  if (!hero->isSupport || !passiveSkill) return;
  // The passive has no skill record of its own: the icon gets one made for it, always learned.
  auto passive = std::make_shared<data::SkillModel>();
  passive->skillTypes = data::SkillType::Passive;
  passive->spritePath = hero->Passive ? hero->Passive->spritePath : "";
  passive->description = hero->description;
  passiveSkill->gameObject()->SetActive(true);
  passiveSkill->SetSkillData(passive, hero);
}

}  // namespace game::management
