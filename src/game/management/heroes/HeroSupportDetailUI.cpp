#include "game/management/heroes/HeroSupportDetailUI.h"

#include "game/data/records/CharacterModel.h"

namespace game::management {

void HeroSupportDetailUI::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, int) { curHero = hero; }

}  // namespace game::management
