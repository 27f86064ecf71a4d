/*
 * Shows one dropped recipe or material in a reward cell and, through the claim methods, first adds
 * it to the player's holdings. Claiming ends in the matching show method, so a claimed entry and a
 * mere preview are drawn the same way. The show methods record the entry in curitem or itemCraft
 * and clear the other, and ShowItemsDetail uses that pair to choose the popup.
 */
#include "game/management/ItemEndGameRewardUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"
#include "game/shell/app/MainController.h"

namespace game::management {
namespace {

/// "X" and the count, as every count label of the game reads.
std::string CountText(int32_t count) { return "X" + std::to_string(count); }

void SetText(engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A null sprite clears the image, so a reused cell does not keep the previous entry's picture.
void SetPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* sprite) {
  if (!image) return;
  if (sprite) {
    image->sprite = *sprite;
  } else {
    image->sprite.reset();
  }
}

/// The picture of `rarity` from a rarity list, or null when the list does not reach it.
const engine::Sprite* ByRarity(const std::vector<engine::Sprite>& list, data::GameItemsType rarity) {
  // A negative rarity becomes a huge unsigned value here, so the single bound check rejects it
  // too.
  const auto index = static_cast<size_t>(rarity);
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void ItemEndGameRewardUI::ClaimRecipe(const data::BonusRecipe& recipe) {
  std::shared_ptr<data::CraftModel> craft = CraftManager::GetInstance()->GetCraftModelByID(recipe.recipeID);
  if (!craft) {
    // A drop list naming a recipe that does not exist grants nothing rather than a row of nothing.
    engine::Log::Error("ItemEndGameRewardUI: no recipe " + std::to_string(recipe.recipeID) + " to claim");
    return;
  }
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  data::PlayerModel& model = *hub->playerData;
  std::shared_ptr<data::CraftDBModel> row = model.GetCraftDBModel(craft->craftId);
  if (!row) {
    row = std::make_shared<data::CraftDBModel>();
    row->craftID = craft->craftId;
    row->id = craft->craftId;
    row->craftNumb = 0;
    model.listCraftModel.push_back(row);
    // Reached only when the player had no row for the recipe; the search keeps an id that is
    // already listed from being added twice.
    auto& fresh = hub->listNewRecipeID;
    if (std::find(fresh.begin(), fresh.end(), craft->craftId) == fresh.end()) fresh.push_back(craft->craftId);
  }
  // The row holds the running total and the shared recipe record mirrors it, so both must change
  // together. A row at 2 with a drop of 3 becomes 5 and is passed on for saving as 5, while the
  // cell's label reads X3, the size of this drop.
  row->craftNumb += recipe.numbRecipe;
  craft->numbCraft = row->craftNumb;
  craft->isHave = true;
  data::PlayerManager::GetInstance()->SaveCraft(row);
  ShowRecipeDetail(recipe);
}

void ItemEndGameRewardUI::ClaimItem(const data::BonusMaterial& material) {
  data::GameItemManager::GetInstance()->ClaimItem(material);
  ShowItemBonusDetail(material);
}

void ItemEndGameRewardUI::ShowRecipeDetail(const data::BonusRecipe& recipe) {
  std::shared_ptr<data::CraftModel> craft = CraftManager::GetInstance()->GetCraftModelByID(recipe.recipeID);
  if (!craft) return;
  // Clearing the other pointer keeps a press from opening an earlier material, since
  // ShowItemsDetail tests curitem first.
  curitem = nullptr;
  itemCraft = craft;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  if (art) {
    std::shared_ptr<data::ItemModel> result =
        data::GameDataManager::GetInstance()->GetItemWithId(craft->itemID);
    SetPicture(imgItem, art->GetItemRecipeSprite(result.get()));
  }
  SetText(lblNumb, CountText(recipe.numbRecipe));
  SetText(lblNumbTMP, CountText(recipe.numbRecipe));
  SetText(lblName, craft->name);
  // Without a picture registry the texts above are still filled; only the card face and frame need
  // it from here on.
  if (!art) return;
  if (imgCenter) {
    SetPicture(imgCenter, ByRarity(art->GetListImgRareBg(), craft->gameItemType));
    imgCenter->color = engine::Color::White();
  }
  if (imgBoder) {
    SetPicture(imgBoder, ByRarity(art->GetListImgRareBoder(), craft->gameItemType));
    imgBoder->color = engine::Color::White();
  }
}

void ItemEndGameRewardUI::ShowItemBonusDetail(const data::BonusMaterial& material) {
  curitem = data::GameDataManager::GetInstance()->GetItemWithId(material.materialId);
  itemCraft = nullptr;
  if (!curitem) return;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance())
    SetPicture(imgItem, art->GetItemSprite(curitem.get()));
  SetText(lblNumb, CountText(material.numbMaterial));
  SetText(lblNumbTMP, CountText(material.numbMaterial));
  SetText(lblName, curitem->name);
}

void ItemEndGameRewardUI::ShowItemsDetail() {
  // With neither pointer set, as before the first entry is shown, a press does nothing.
  if (curitem) {
    shell::MainController::GetInstance()->ShowItemDetail(curitem);
  } else if (itemCraft) {
    shell::MainController::GetInstance()->ShowPopupRecipe(itemCraft);
  }
}

void ItemEndGameRewardUI::ShowBottomInfo(bool show) {
  if (_bottomInfo) _bottomInfo->SetActive(show);
}

}  // namespace game::management
