#include "game/management/heroes/SkillDetailUI.h"

#include <stdexcept>

namespace game::management {

void SkillDetailUI::SetSkillDetail(const std::shared_ptr<data::SkillModel>& skill,
                                   const std::shared_ptr<data::CharacterModel>& hero, int skillID,
                                   const std::optional<engine::Sprite>& picture) {}

}  // namespace game::management
