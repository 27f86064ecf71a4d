/*
 * Binds one inventory cell to an item and routes taps on it. SetItemData writes the model's
 * picture, texts and rarity art into whichever widgets the cell has, and remembers the item for
 * the tap. SelectItem then hands it to the sell part if there is one, otherwise to the first
 * screen found that can show it. The new-item badge follows a list shared through GameDataManager.
 */
#include "game/management/items/ItemUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/management/items/SellItemUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::management {
namespace {

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetPicture(const engine::ObjectRef<engine::ui::Image>& image, std::optional<engine::Sprite> picture) {
  if (image) image->sprite = std::move(picture);
}

}  // namespace

void ItemUI::SetItemData(const std::shared_ptr<data::ItemModel>& item) {
  curItems = item;
  // The badge goes off before the null check, so a cell filled again does not keep the mark of its
  // previous item.
  if (imgNews) imgNews->SetActive(false);
  if (!item) return;
  const std::vector<int32_t>& newItems = data::GameDataManager::GetInstance()->listNewItemID;
  if (imgNews && std::find(newItems.begin(), newItems.end(), item->counterID) != newItems.end())
    imgNews->SetActive(true);
  SetPicture(imgItem, ItemArt::ItemPicture(*item));
  // Both branches write all three labels, so a cell that changes from equipment to material keeps
  // no old level or power. A material with numb 12 reads "X12".
  if (item->itemType == data::ItemType::Material) {
    SetText(lblNumb, "X" + std::to_string(item->numb));
    SetText(lblLevel, "");
    SetText(lblCP, "");
  } else {
    SetText(lblNumb, item->name);
    SetText(lblLevel, "lv " + std::to_string(item->level));
    if (lblCP) lblCP->text = "CP " + services::MPHelper::FormatNumber(static_cast<double>(item->GetItemCP()));
  }
  SetPicture(_imgBg, ItemArt::RarityBackdrop(item->gameItemType));
  SetPicture(imgBoder, ItemArt::RarityFrame(item->gameItemType));
  if (_sellItemUI) _sellItemUI->SetItemData(item, 0, nullptr);
}

void ItemUI::SelectItem() {
  // A cell with a sell part stops here, so choosing an item for sale leaves its entry in the
  // new-item list.
  if (_sellItemUI) {
    _sellItemUI->SelectItem();
    return;
  }
  if (!curItems) return;
  if (imgNews) {
    imgNews->SetActive(false);
    // Taken by reference so the erase changes the shared list; a later SetItemData for this
    // counterID then leaves the badge hidden.
    std::vector<int32_t>& newItems = data::GameDataManager::GetInstance()->listNewItemID;
    std::erase(newItems, curItems->counterID);
  }
  if (auto* heroes = FindSceneView<HeroEquipView>()) {
    heroes->SelectItem(curItems);
  } else if (auto* allies = FindSceneView<AllyEquipView>()) {
    allies->SelectItem(curItems);
  } else if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) {
    host->SelectItem(curItems, nullptr);
  }
}

void ItemUI::SellItem() {
  if (_sellItemUI) _sellItemUI->SellItem();
}

}  // namespace game::management
