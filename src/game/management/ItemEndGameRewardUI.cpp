#include "game/management/ItemEndGameRewardUI.h"

#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/LevelModel.h"

namespace game::management {

void ItemEndGameRewardUI::ClaimRecipe(const data::BonusRecipe&) {}
void ItemEndGameRewardUI::ClaimItem(const data::BonusMaterial&) {}
void ItemEndGameRewardUI::ShowRecipeDetail(const data::BonusRecipe&) {}
void ItemEndGameRewardUI::ShowItemBonusDetail(const data::BonusMaterial&) {}
void ItemEndGameRewardUI::ShowItemsDetail() {}
void ItemEndGameRewardUI::ShowBottomInfo(bool) {}

}  // namespace game::management
