/*
 * Draws one equipment slot and keeps the worn flags of the items that pass through it. `itemEquip`
 * is the state everything turns on: when set, the slot shows that item's picture, level and rarity
 * card, and when null it shows the empty look. `EquipItem` is the full path, which clears and
 * saves the old item's flag, leaves the drawing to `EquipItem2` and then saves the new flag.
 */
#include "game/management/heroes/ItemEquipController.h"

#include <string>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/SpriteData.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"

namespace game::management {
namespace {

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowCard(const engine::ObjectRef<engine::ui::Image>& backdrop,
              const engine::ObjectRef<engine::ui::Image>& frame, data::GameItemsType rarity) {
  if (backdrop) backdrop->sprite = ItemArt::RarityBackdrop(rarity);
  if (frame) {
    frame->sprite = ItemArt::RarityFrame(rarity);
    frame->color = engine::Color::White();
  }
}

/// Writes the worn flag into the owned row of `item` and saves it; a preview item has no row.
void SaveWornFlag(const data::ItemModel& item, int32_t worn) {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (!hub->playerData) return;
  const auto& rows = hub->playerData->listAllItemsDB;
  const auto found = rows.find(item.counterID);
  if (found == rows.end() || !found->second) return;
  // The flag goes into the row and into the row's own item record, when it has one, so both agree
  // by the time the row is saved.
  found->second->equip = worn;
  if (found->second->_itemModel) found->second->_itemModel->equip = worn;
  data::PlayerManager::GetInstance()->SaveItems(found->second);
}

}  // namespace

void ItemEquipController::ResetItem(const std::shared_ptr<data::CharacterModel>& hero) {
  if (itemEquip) return;
  ShowPlaceholder(hero);
}

void ItemEquipController::EquipItem2(const std::shared_ptr<data::ItemModel>& item,
                                     const std::shared_ptr<data::CharacterModel>& hero) {
  if (!item) {
    ShowPlaceholder(hero);
    return;
  }
  itemEquip = item;
  if (imgItem) {
    imgItem->sprite = ItemArt::ItemPicture(*item);
    imgItem->enabled = true;
    // `ShowPlaceholder` greys this same image, so the tint has to go back to white for a real
    // item.
    imgItem->color = engine::Color::White();
  }
  item->equip = 1;
  if (btnSelect) btnSelect->interactable = true;
  SetText(lblLevel, "lv " + std::to_string(item->level));
  ShowCard(_imgBg, imgBoder, item->gameItemType);
}

void ItemEquipController::ReloadItemData() {
  if (itemEquip) {
    SetText(lblLevel, "lv " + std::to_string(itemEquip->level));
    return;
  }
  // No hero is passed in here to look up a class picture, so the image is switched off instead of
  // keeping the last one drawn.
  if (imgItem) imgItem->enabled = false;
  if (btnSelect) btnSelect->interactable = false;
  SetText(lblLevel, "");
  ShowCommonCard();
}

void ItemEquipController::EquipItem(const std::shared_ptr<data::ItemModel>& item,
                                    const std::shared_ptr<data::CharacterModel>& hero) {
  // The old item has to go off before `EquipItem2` overwrites `itemEquip`. The order also covers
  // putting on the item already shown: its flag goes 1, 0, 1 and ends as worn.
  if (itemEquip) {
    itemEquip->equip = 0;
    SaveWornFlag(*itemEquip, 0);
  }
  EquipItem2(item, hero);
  if (item) SaveWornFlag(*item, 1);
}

void ItemEquipController::SelectItem() {
  if (!itemEquip) return;
  if (HeroEquipView* heroes = FindSceneView<HeroEquipView>()) {
    heroes->SelectItem(itemEquip);
  } else if (AllyEquipView* allies = FindSceneView<AllyEquipView>()) {
    allies->SelectItem(itemEquip);
  }
}

void ItemEquipController::ShowPlaceholder(const std::shared_ptr<data::CharacterModel>& hero) {
  itemEquip = nullptr;
  if (btnSelect) btnSelect->interactable = false;
  const engine::Sprite* picture = nullptr;
  if (hero && heroSpriteData) {
    // The table keys its pictures by class and by a number, here the slot's kind.
    picture = heroSpriteData->GetSpirte(
        hero->characterTypes, static_cast<data::GameItemsType>(static_cast<int32_t>(gameItemsType)));
  }
  if (imgItem) {
    // With no hero, no picture table or no matching entry, the image is hidden.
    imgItem->enabled = picture != nullptr;
    if (picture) {
      imgItem->sprite = *picture;
      imgItem->color = engine::Color::Gray();
    }
  }
  SetText(lblLevel, "");
  ShowCommonCard();
}

void ItemEquipController::ShowCommonCard() { ShowCard(_imgBg, imgBoder, data::GameItemsType::Common); }

}  // namespace game::management
