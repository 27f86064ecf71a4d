/*
 * Fills a skill cell from a record, building the text keys from the skill's id and loading the
 * picture by its path.
 */
#include "game/live/BossSkillCellUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/SkillModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"

namespace game::live {

void BossSkillCellUI::SetSkillData(const data::SkillModel& skill) {
  const services::Lang& lang = *services::Lang::getInstance();
  const std::string id = std::to_string(skill.skillID);
  if (lblName) lblName->text = lang.getString("boss_skill_" + id);
  if (lblDes) lblDes->text = lang.getString("boss_skill_des_" + id);
  // With an empty path the image keeps the sprite it already has.
  if (imgSkill && !skill.spritePath.empty())
    imgSkill->sprite = services::MPHelper::LoadSkillImage(skill.spritePath);
}

}  // namespace game::live
