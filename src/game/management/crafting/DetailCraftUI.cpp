/*
 * Fills the crafting panel for a chosen recipe and carries out a craft when its button is pressed.
 * SetRecipeData sets the state that the other methods read: curRecipe for the craft, curtem for
 * the detail view. CraftItemAction first runs its checks in order, then spends and grants inside
 * one save batch, and last reloads the recipe list and starts the delayed reward routine. The
 * ingredient ring takes the ingredients and runs the animation; its isCrafting flag blocks a
 * second press until the ring has finished and cleared the panel through SetRecipeData(nullptr).
 */
#include "game/management/crafting/DetailCraftUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/crafting/ListMaterialCraftUI.h"
#include "game/management/crafting/MaterialRecipeItemUI.h"
#include "game/management/items/GameItemTypeUI.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

// A weapon's picture lies across the frame, larger.
constexpr float kWeaponTurn = 45.0f;
constexpr float kWeaponScale = 1.5f;

// Where a refused craft stopped, as the "craft_fail" event reports it.
constexpr const char* kFailCoins = "1";
// Shared by two refusals, a missing recipe copy and a short ingredient, so the event alone does
// not tell them apart.
constexpr const char* kFailRecipeOrIngredient = "2";
constexpr const char* kFailNoResult = "3";

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Switches the button's whole object on or off, unlike interactable, which leaves it visible.
void ShowButton(const engine::ObjectRef<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

// A refresh hook may be unset, for instance when no screen has registered one, and is then
// skipped.
void Refresh(const services::ResetOnNewRun<std::function<void()>>& call) {
  if (call) call();
}

// The picture the item's own path names, else its icon from the picture registry.
std::optional<engine::Sprite> ResultPicture(const data::ItemModel& item) {
  // Where the path yields several sprites, the first one stands for the item.
  const std::vector<engine::Sprite> own = services::SpriteSheets::LoadAll(
      services::StringExtensions::RemoveRedundantResourceLink(item.spritePath));
  if (!own.empty()) return own.front();
  return ItemArt::ItemPicture(item);
}

// The rarity comes in as text because the caller takes it from the item or, when the item is
// missing, from the recipe. The region is one of the kFail codes.
void LogFail(const data::CraftModel& recipe, const std::string& rarity, const char* region) {
  platform::Analytics::Get().LogEvent(
      "craft_fail", {{"craftID", std::to_string(recipe.craftId)}, {"item_rare", rarity}, {"region", region}});
}

// Adds the crafted item to the player's items and returns the owned copy: one more in a material's
// stack, or a new level-1 copy of anything else (also of a material not held yet).
std::shared_ptr<data::ItemModel> Grant(data::PlayerModel& player, const data::ItemModel& item) {
  const std::shared_ptr<data::ItemsDBModel> row = player.GetItemModelWithID(item.itemID);
  if (row && item.itemType == data::ItemType::Material) {
    // The saved row and its item model each hold a count, so both are moved: a stack of 4 becomes
    // 5 in the row, is saved, and is then copied to the model. A row without a model returns null,
    // and the caller falls back to the item definition.
    row->numb += 1;
    data::PlayerManager::GetInstance()->SaveItems(row);
    if (row->_itemModel) row->_itemModel->numb = row->numb;
    return row->_itemModel;
  }
  return player.AddNewItems(item, 1, 1)->_itemModel;
}

}  // namespace

// Has to run before the first SetRecipeData, which overwrites the sprite; afterwards the original
// picture could no longer be read from the image.
void DetailCraftUI::Awake() {
  if (imgItem) defaultSpriteItem = imgItem->sprite;
}

void DetailCraftUI::OnEnable() { LoadLanguage(); }

void DetailCraftUI::LoadLanguage() {
  services::Lang* lang = services::Lang::getInstance();
  SetText(lblCraft, lang->getString("craft"));
  SetText(lblFillMaterial, lang->getString("fill_material"));
}

void DetailCraftUI::SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) {
  // The rarity frame is looked up on the picture's parent object; without a parent or that
  // component the frame steps below are skipped.
  GameItemTypeUI* frame = nullptr;
  if (imgItem && imgItem->transform()->parent())
    frame = imgItem->transform()->parent()->gameObject()->GetComponent<GameItemTypeUI>();
  // Sets sprite, tint, turn and scale together, so nothing is left over from the recipe before.
  // After a weapon at 45 degrees and 1.5 times the size, armour goes back to 0 and 1.
  auto showPicture = [this](std::optional<engine::Sprite> picture, engine::Color tint, float turn,
                            float scale) {
    if (!imgItem) return;
    imgItem->sprite = std::move(picture);
    imgItem->color = tint;
    imgItem->transform()->SetLocalRotation(turn);
    imgItem->transform()->SetLocalScale({scale, scale});
  };

  if (!recipe) {
    // Clearing curRecipe makes CraftItemAction return early, and clearing curtem does the same for
    // ShowDetailItem.
    curRecipe = nullptr;
    itemCreate = nullptr;
    curtem = nullptr;
    ShowButton(btnCraft, false);
    ShowButton(btnFillMaterial, false);
    if (btnDetail) btnDetail->interactable = false;
    SetText(lblName, "");
    SetText(lblType, "");
    showPicture(defaultSpriteItem, engine::Color::Black(), 0.0f, 1.0f);
    if (materialCraftUI) materialCraftUI->ResetMaterial();
    if (frame) frame->SetItemType(data::GameItemsType::Common);
    return;
  }

  curRecipe = recipe;
  // The recipe's own name goes in first and stays if the item is unknown; a known item's name
  // replaces it below.
  SetText(lblName, recipe->name);
  itemCreate = data::GameDataManager::GetInstance()->GetItemWithId(recipe->itemID);
  ShowButton(btnCraft, true);
  if (itemCreate) {
    SetText(lblName, itemCreate->name);
    const bool weapon = itemCreate->itemType == data::ItemType::Weapon;
    showPicture(ResultPicture(*itemCreate), engine::Color::White(), weapon ? kWeaponTurn : 0.0f,
                weapon ? kWeaponScale : 1.0f);
    if (frame) frame->SetItemType(itemCreate->gameItemType);
    // This second picture takes the registry icon directly, without trying the item's own path as
    // ResultPicture does.
    if (imgItemDetailCraft) imgItemDetailCraft->sprite = ItemArt::ItemPicture(*itemCreate);
    SetText(lblType, ItemArt::KindName(itemCreate->itemType));
    ShowItemDetail(itemCreate);
  } else {
    // Nothing to show of an item the content does not have; the craft button explains why it refuses.
    showPicture(defaultSpriteItem, engine::Color::Black(), 0.0f, 1.0f);
    // With no item to ask, the frame takes the rarity stored on the recipe.
    if (frame) frame->SetItemType(recipe->gameItemType);
    SetText(lblType, "");
    curtem = nullptr;
    if (btnDetail) btnDetail->interactable = false;
  }
  // The ring gets the same recipe as curRecipe, which matters because a craft consumes the
  // ingredients of the ring's recipe, not of one passed in at the press.
  if (materialCraftUI) materialCraftUI->SetRecipeData(recipe, itemCreate);
  SetText(lblPrice, services::MPHelper::FormatGameMoney(recipe->coinCraft));
}

// Fills the view without opening it; ShowDetailItem does the opening. A null item disables the
// detail button.
void DetailCraftUI::ShowItemDetail(const std::shared_ptr<data::ItemModel>& item) {
  curtem = item;
  if (btnDetail) btnDetail->interactable = item != nullptr;
  if (popupDetailItem) popupDetailItem->SetItemDetail(item, nullptr);
}

void DetailCraftUI::ShowDetailItem() {
  if (!curtem) return;
  if (popupDetailObj) {
    popupDetailObj->SetActive(true);
  } else if (popupDetailItem) {
    popupDetailItem->gameObject()->SetActive(true);
  }
  // Filled from curtem at each opening, so it does not depend on what the view showed last.
  if (popupDetailItem) popupDetailItem->SetItemDetail(curtem, nullptr);
}

void DetailCraftUI::CraftItemAction() {
  // Logged ahead of the guards, so refused and ignored presses count too.
  platform::Analytics::Get().LogEvent("press_craft_button", {});
  // The overlay holds input during the animation; a press that reaches the button anyway waits too.
  if (!curRecipe || (materialCraftUI && materialCraftUI->isCrafting)) return;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  data::PlayerModel& player = *hub->playerData;
  // The row holds the saved number of recipe copies. Without one the press ends here, with no
  // alert and no failure event.
  const std::shared_ptr<data::CraftDBModel> row = player.GetCraftDBModel(curRecipe->craftId);
  if (!row) return;

  shell::MainController* alerts = shell::MainController::GetInstance();
  const std::shared_ptr<data::ItemModel> item = hub->GetItemWithId(curRecipe->itemID);
  // Checked before anything else: a craft that could grant nothing must take nothing.
  if (!item) {
    alerts->ShowAlert("", kNoResultText);
    LogFail(*curRecipe, ItemArt::RarityName(curRecipe->gameItemType), kFailNoResult);
    return;
  }
  const std::string rarity = ItemArt::RarityName(item->gameItemType);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel& wallet = *players->_playerdata;
  // Having exactly the price is enough: 500 coins pay for a craft that costs 500.
  if (wallet.money < curRecipe->coinCraft) {
    alerts->ShowAlertNoCoins("", "");
    LogFail(*curRecipe, rarity, kFailCoins);
    return;
  }
  if (row->craftNumb < 1) {
    alerts->ShowAlert("", kNeedRecipeText);
    LogFail(*curRecipe, rarity, kFailRecipeOrIngredient);
    return;
  }
  for (const data::CraftItem& ingredient : curRecipe->listCraftItems) {
    // Needing 5 and holding 3 reports "Need 2" of the ingredient; holding none at all gives the
    // "Not enough" text, with no number.
    const MaterialRecipeItemUI::Held held = MaterialRecipeItemUI::CountHeld(ingredient.itemId);
    if (held.any && held.amount >= ingredient.numbItem) continue;
    alerts->ShowAlert("", held.any ? "Need " + std::to_string(ingredient.numbItem - held.amount) + " " +
                                         ingredient.itemName + " to craft item"
                                   : "Not enough " + ingredient.itemName + " to craft item");
    LogFail(*curRecipe, rarity, kFailRecipeOrIngredient);
    return;
  }

  std::shared_ptr<data::ItemModel> granted;
  {
    // What the craft takes and what it gives reach the database in one commit, in this order: the
    // ingredients, the coins, the item made, the player row, the recipe's copies.
    data::PlayerManager::SaveBatch batch(*players);
    // The ring pays for the ingredients and also sets isCrafting and starts the animation. Without
    // a ring they are paid for here, and no animation or input lock follows.
    if (materialCraftUI) {
      materialCraftUI->CraftItem();
    } else {
      for (const data::CraftItem& ingredient : curRecipe->listCraftItems)
        MaterialRecipeItemUI::ConsumeIngredient(ingredient);
    }
    wallet.DecreaseMoney(curRecipe->coinCraft, data::CurrencyDestination::UpgradingItem);
    // The copies are counted twice, in the recipe held in memory and in the saved row, and both
    // drop by one. The recipe list filters and sorts by numbCraft, so this must come before the
    // ReloadItem call below.
    curRecipe->numbCraft -= 1;
    granted = Grant(player, *item);
    Refresh(data::ScreenRefresh::updatePlayerData);
    Refresh(data::ScreenRefresh::reloadItemList);
    players->SavePlayerData();
    row->craftNumb -= 1;
    players->SaveCraft(row);
  }

  if (itemCraftObj) {
    itemCraftObj->SetActive(true);
    if (auto* popup = itemCraftObj->GetComponent<shell::PopupController>()) popup->ShowPopup();
    if (itemCraftDetail) itemCraftDetail->SetItemDetail(curtem, nullptr);
  }
  // Redraws with the lowered count, so a recipe whose last copy was just used normally leaves the
  // list at once.
  if (auto* recipes = FindSceneView<RecipeListView>()) recipes->ReloadItem();
  // Shows the owned copy when Grant returned one, otherwise the item's definition.
  _reward = StartRoutine(ShowRewardLater(granted ? granted : item));
  platform::Analytics::Get().LogEvent(
      "craft_success", {{"craftID", std::to_string(curRecipe->craftId)}, {"item_rare", rarity}});
}

// The item is taken by value, so the routine keeps it alive through the wait, even if the panel
// drops its own pointers meanwhile.
engine::Routine DetailCraftUI::ShowRewardLater(std::shared_ptr<data::ItemModel> item) {
  co_await engine::Wait(kRewardDelay);
  // The panel's own popup comes first, then the scene's host; with neither, no reward is shown,
  // though the item has already been granted.
  if (_craftRewardPopup) {
    _craftRewardPopup->UpdateData(item, true);
  } else if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) {
    host->ShowPopupCraftReward(item);
  }
}

}  // namespace game::management
