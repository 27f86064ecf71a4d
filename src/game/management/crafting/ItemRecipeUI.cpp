#include "game/management/crafting/ItemRecipeUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/crafting/CraftScreenViews.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/management/items/SellItemUI.h"
#include "game/shell/app/MainController.h"

namespace game::management {
namespace {

using data::CharacterType;
using data::ItemType;

// Weapon and armour icons are listed archer (also every class), knight, mage.
std::optional<size_t> ClassIconIndex(CharacterType heroClass) {
  switch (heroClass) {
    case CharacterType::Archer:
    case CharacterType::All:
      return 0;
    case CharacterType::Knight:
      return 1;
    case CharacterType::Magic:
      return 2;
    default:
      return std::nullopt;
  }
}

const engine::Sprite* ByClass(const std::vector<engine::Sprite>& icons, CharacterType heroClass) {
  const std::optional<size_t> index = ClassIconIndex(heroClass);
  return index && *index < icons.size() ? &icons[*index] : nullptr;
}

}  // namespace

void ItemRecipeUI::Awake() {
  // The cell answers its own button, so a cell copied from another (which starts with no listeners)
  // answers too.
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener(engine::Bind(this, &ItemRecipeUI::SelectRecipe));
}

const engine::Sprite* ItemRecipeUI::KindIcon(const data::ItemModel& item) const {
  switch (item.itemType) {
    case ItemType::Weapon:
      return ByClass(sprWeapon, item.characterType);
    case ItemType::Armor:
      return ByClass(sprArmor, item.characterType);
    case ItemType::Artifact:
      return &sprArtifact;
    case ItemType::Material:
      return &sprMaterial;
    default:
      return nullptr;
  }
}

void ItemRecipeUI::SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) {
  if (!recipe) return;
  if (recipe != curRecipe) {
    curRecipe = recipe;
    if (imgNews) {
      const std::vector<int32_t>& fresh = data::GameDataManager::GetInstance()->listNewRecipeID;
      imgNews->SetActive(std::find(fresh.begin(), fresh.end(), recipe->craftId) != fresh.end());
    }
    // A recipe whose result item the content lacks shows no picture, keeps its kind icon and is not
    // priced: the cell stays up and harmless rather than stopping the list.
    const std::shared_ptr<data::ItemModel> item =
        data::GameDataManager::GetInstance()->GetItemWithId(recipe->itemID);
    if (imgRecipe) imgRecipe->sprite = item ? ItemArt::RecipePicture(*item) : std::nullopt;
    if (imgCenter) imgCenter->sprite = ItemArt::RarityBackdrop(recipe->gameItemType);
    if (imgBoder) imgBoder->sprite = ItemArt::RarityFrame(recipe->gameItemType);
    if (imgRecipeType) {
      if (_sellItemUI) {
        // Without an item the sell part is emptied, so it can never sell the recipe it showed before.
        _sellItemUI->SetItemData(item, item ? recipe->numbCraft : 0,
                                 item ? recipe : std::shared_ptr<data::CraftModel>());
      }
      if (item) {
        if (const engine::Sprite* icon = KindIcon(*item)) imgRecipeType->sprite = *icon;
      }
    }
  }
  if (lblNumb) lblNumb->text = "X" + std::to_string(recipe->numbCraft);
  if (lblName) lblName->text = recipe->name;
  if (canCraftObj) canCraftObj->SetActive(recipe->canCraft);
}

void ItemRecipeUI::SelectRecipe() {
  if (_sellItemUI) {
    _sellItemUI->SelectItem();
    return;
  }
  if (!curRecipe) return;
  if (imgNews && imgNews->activeSelf()) {
    imgNews->SetActive(false);
    std::erase(data::GameDataManager::GetInstance()->listNewRecipeID, curRecipe->craftId);
  }
  if (CraftPanelView* panel = FindSceneView<CraftPanelView>()) {
    panel->SetRecipeData(curRecipe);
  } else if (shell::MainController* app = shell::MainController::GetInstance()) {
    app->ShowPopupRecipe(curRecipe);
  }
}

void ItemRecipeUI::CheckRecipeData(bool show) {
  gameObject()->SetActive(show && curRecipe && curRecipe->numbCraft > 0);
}

}  // namespace game::management
