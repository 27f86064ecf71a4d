/*
 * Copies a recipe into the popup panel's labels and images in a single pass. Name, description and
 * rarity come from the recipe itself, while the picture and the kind come from the item it makes.
 * Each widget is tested before use, so a panel built without some of them still works.
 */
#include "game/management/crafting/RecipeDetailUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/services/Lang.h"

namespace game::management {
namespace {

std::string Capitals(std::string text) {
  // Taking unsigned char matters: std::toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void RecipeDetailUI::SetRecipeDetail(const std::shared_ptr<data::CraftModel>& recipe) {
  // A null recipe leaves the panel showing whatever it showed before.
  if (!recipe) return;
  // A recipe whose result item the content lacks shows no picture and no kind, but still its own texts.
  const std::shared_ptr<data::ItemModel> item =
      data::GameDataManager::GetInstance()->GetItemWithId(recipe->itemID);
  // Assigned even when there is no item, which clears the picture left by the previous recipe.
  if (imgItems) imgItems->sprite = item ? ItemArt::RecipePicture(*item) : std::nullopt;
  if (lblItemName) lblItemName->text = recipe->name;
  if (lblItemDes) lblItemDes->text = recipe->description;
  if (lblHeroType) lblHeroType->text = item ? ItemArt::KindName(item->itemType) : "";

  const engine::Color rarity = ItemArt::RarityColor(recipe->gameItemType);
  if (imgCenter) {
    imgCenter->sprite = ItemArt::RarityBackdrop(recipe->gameItemType);
    imgCenter->color = engine::Color::White();
  }
  if (imgBoder) {
    imgBoder->sprite = ItemArt::RarityFrame(recipe->gameItemType);
    imgBoder->color = engine::Color::White();
  }
  if (_txtRarity) {
    _txtRarity->text = Capitals(ItemArt::RarityName(recipe->gameItemType)) + " ITEM";
    _txtRarity->color = rarity;
  }
  if (lblClose) lblClose->text = services::Lang::getInstance()->getString("close");
}

}  // namespace game::management
