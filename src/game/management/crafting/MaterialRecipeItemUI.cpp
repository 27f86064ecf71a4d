/*
 * Fills one cell of the ring with either an ingredient or a recipe, and changes the player's item
 * rows when that ingredient is used up or topped up. SetMaterialData copies the ingredient into
 * curMaterial and works out its gem price; CraftItem and FillAllMaterial then act on that copy, so
 * they do nothing on a cell that was emptied. CountHeld and ConsumeIngredient read the same rows
 * from the player, which keeps the displayed count in line with what a craft takes. Row changes
 * made here go through SaveCount.
 */
#include "game/management/crafting/MaterialRecipeItemUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/shell/app/MainController.h"

namespace game::management {
namespace {

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// "held/needed" in green when the player holds enough, red when short.
void SetCount(const engine::ObjectRef<engine::ui::Text>& label, int held, int needed, bool enough) {
  if (!label) return;
  label->text = std::to_string(held) + "/" + std::to_string(needed);
  label->color = enough ? MaterialRecipeItemUI::kEnoughColor : MaterialRecipeItemUI::kShortColor;
}

// Borrowed from the data manager and null when it holds no player, so callers test it before use.
data::PlayerModel* Player() { return data::GameDataManager::GetInstance()->playerData.get(); }

// An id with no item behind it counts as not a material, and so gets no gem price.
bool IsMaterial(int itemId) {
  const std::shared_ptr<data::ItemModel> item = data::GameDataManager::GetInstance()->GetItemWithId(itemId);
  return item && item->itemType == data::ItemType::Material;
}

// Writes a row's new count back and keeps its item copy in step.
void SaveCount(const std::shared_ptr<data::ItemsDBModel>& row) {
  data::PlayerManager::GetInstance()->SaveItems(row);
  if (row->_itemModel) row->_itemModel->numb = row->numb;
}

}  // namespace

MaterialRecipeItemUI::Held MaterialRecipeItemUI::CountHeld(int itemId) {
  const data::PlayerModel* player = Player();
  if (!player) return {};
  const std::vector<std::shared_ptr<data::ItemsDBModel>> rows = player->GetItemCraftWithID(itemId);
  if (rows.empty()) return {};
  // Materials stack in one row; equipment has one row per copy.
  return {true, rows.size() == 1 ? rows.front()->numb : static_cast<int>(rows.size())};
}

void MaterialRecipeItemUI::ConsumeIngredient(const data::CraftItem& material) {
  const data::PlayerModel* player = Player();
  if (!player) return;
  const std::vector<std::shared_ptr<data::ItemsDBModel>> rows = player->GetItemCraftWithID(material.itemId);
  // Mirrors CountHeld: a lone row is a stack and gives up the whole amount at once, so 8 held with
  // 5 needed leaves 3.
  if (rows.size() == 1) {
    rows.front()->numb -= material.numbItem;
    SaveCount(rows.front());
    return;
  }
  // Copies of equipment: the lowest levels go first; spent rows stay with a count of 0.
  const size_t used = std::min(rows.size(), static_cast<size_t>(std::max(material.numbItem, 0)));
  // With three copies and numbItem 2, the first two rows drop by one and the third is untouched.
  // The clamp to 0 comes before the cast because a negative int would turn into a huge size_t, and
  // the min keeps the index inside the list.
  for (size_t i = 0; i < used; ++i) {
    rows[i]->numb -= 1;
    SaveCount(rows[i]);
  }
}

void MaterialRecipeItemUI::Awake() {
  // Has to be read before the first fill replaces the sprite, since emptied cells and items
  // without a picture fall back to it.
  if (imgMaterial) defaultMaterialImg = imgMaterial->sprite;
}

void MaterialRecipeItemUI::SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) {
  curRecipe = recipe;
  if (btnItem) btnItem->interactable = recipe != nullptr;
  if (!recipe) {
    SetText(lblName, "");
    SetText(lblNumb, "");
    if (imgMaterial) imgMaterial->sprite = defaultMaterialImg;
    return;
  }
  // The fresh count is written into the shared recipe object, so other holders of it see the
  // change too. Without a player or a row, the count already in the recipe is shown.
  if (const data::PlayerModel* player = Player()) {
    if (std::shared_ptr<data::CraftDBModel> row = player->GetCraftDBModel(recipe->craftId))
      recipe->numbCraft = row->craftNumb;
  }
  SetText(lblName, recipe->name);
  // One craft uses one copy.
  SetCount(lblNumb, recipe->numbCraft, 1, recipe->numbCraft > 0);
  if (imgMaterial) {
    const std::shared_ptr<data::ItemModel> result =
        data::GameDataManager::GetInstance()->GetItemWithId(recipe->itemID);
    std::optional<engine::Sprite> picture = result ? ItemArt::RecipePicture(*result) : std::nullopt;
    imgMaterial->sprite = picture ? picture : defaultMaterialImg;
  }
}

void MaterialRecipeItemUI::SetMaterialData(const data::CraftItem* material) {
  // Cleared first so that an emptied or sufficiently stocked cell does not keep the price of the
  // ingredient shown before.
  numbGemsFill = 0;
  if (material) {
    // Copied, so later calls do not depend on the caller's pointer staying valid.
    curMaterial = *material;
  } else {
    curMaterial.reset();
  }
  if (btnItem) btnItem->interactable = material != nullptr;
  if (!material) {
    SetText(lblName, "");
    SetText(lblNumb, "");
    if (imgMaterial) imgMaterial->sprite = defaultMaterialImg;
    return;
  }
  SetText(lblName, material->itemName);
  if (imgMaterial) {
    const std::shared_ptr<data::ItemModel> item =
        data::GameDataManager::GetInstance()->GetItemWithId(material->itemId);
    std::optional<engine::Sprite> picture = item ? ItemArt::ItemPicture(*item) : std::nullopt;
    imgMaterial->sprite = picture ? picture : defaultMaterialImg;
  }
  const Held held = CountHeld(material->itemId);
  // Testing `any` matters when numbItem is 0: with no rows, 0 >= 0 alone would count as enough.
  const bool enough = held.any && held.amount >= material->numbItem;
  // Holding 3 of a material that needs 5 shows "3/5" in red and sets the price to 5 * 2 = 10 gems.
  SetCount(lblNumb, held.amount, material->numbItem, enough);
  // Only materials can be bought with gems; equipment must be found or crafted.
  if (!enough && IsMaterial(material->itemId))
    numbGemsFill = kGemsPerMaterial * (material->numbItem - held.amount);
}

void MaterialRecipeItemUI::CraftItem() {
  if (curMaterial) ConsumeIngredient(*curMaterial);
}

void MaterialRecipeItemUI::FillAllMaterial() {
  // The price found by the last SetMaterialData decides whether there is anything to fill; it is
  // tested here, not charged.
  if (!curMaterial || numbGemsFill <= 0 || !IsMaterial(curMaterial->itemId)) return;
  data::PlayerModel* player = Player();
  if (!player) return;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  std::shared_ptr<data::ItemsDBModel> row = player->GetItemModelWithID(curMaterial->itemId);
  if (row) {
    // Marks the topped-up row as new, once: an id already in the list is not added again.
    std::vector<int32_t>& newItems = hub->listNewItemID;
    if (std::find(newItems.begin(), newItems.end(), row->counterID) == newItems.end())
      newItems.push_back(row->counterID);
    // Filled up to what one craft needs: a stack that holds more (bought since the cell was drawn)
    // keeps what it holds.
    row->numb = std::max(row->numb, curMaterial->numbItem);
    // Saved after the count is raised: 3 held with 5 needed is stored as 5, while 7 held stays 7.
    SaveCount(row);
  } else if (const std::shared_ptr<data::ItemModel> item = hub->GetItemWithId(curMaterial->itemId)) {
    row = player->AddNewItems(*item, curMaterial->numbItem, 1);
  }
  if (row) SetCount(lblNumb, row->numb, curMaterial->numbItem, true);
}

void MaterialRecipeItemUI::ShowItemDetail() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // An ingredient takes precedence over a recipe, and the return holds even when its item is not
  // found, so the recipe popup never opens in its place.
  if (curMaterial) {
    if (std::shared_ptr<data::ItemModel> item = hub->GetItemWithId(curMaterial->itemId))
      shell::MainController::GetInstance()->ShowItemDetail(item);
    return;
  }
  if (curRecipe) shell::MainController::GetInstance()->ShowPopupRecipe(curRecipe);
}

}  // namespace game::management
