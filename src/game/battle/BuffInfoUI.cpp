#include "game/battle/BuffInfoUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/records/SkillModel.h"
#include "game/services/MPHelper.h"

namespace game::battle {

void BuffInfoUI::Init(const data::SkillModel& skill) {
  // A skill drawn without a picture of its own shows whatever the icon last showed.
  if (skill.spritePath.empty()) return;
  if (!_skillIcon)
    throw std::logic_error("BuffInfoUI on '" + gameObject()->name + "' has no skill icon image to show '" +
                           skill.spritePath + "' on");
  _skillIcon->sprite = services::MPHelper::LoadSkillImage(skill.spritePath);
}

}  // namespace game::battle
