/*
 * Fills one item's panel and runs its buttons. `SetItemDetail` stores the item in `curItem` and
 * then calls the steps that write stats, price and buttons; these read `curItem` unchecked, so it
 * must be set first. `ShowSellPrice` leaves the unit prices in `sellCoins` and `sellGems`, which
 * `SellItemAction` later hands to the sell popup. Equipping goes through the `HeroEquipView` found
 * in the scene, and upgrading through the item popup, which gets this panel along with the item.
 * `ReloadItem` refreshes just the stats of the held item.
 */
#include "game/management/items/ItemDetailUIController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/campaign/map/MapCollectController.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/GameItemDetail.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/management/items/PopupItemsController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonClass.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management {
namespace {

using data::CharacterType;
using data::ItemModel;
using data::ItemType;

constexpr float kSoundVolume = 1.0f;
constexpr int kCoinPicture = 0;
constexpr int kGemPicture = 1;
const engine::Color kCanEquipColor = engine::Color::FromBytes(90, 220, 110);
const engine::Color kCannotEquipColor = engine::Color::FromBytes(235, 80, 80);

std::string Localized(const std::string& key) { return services::Lang::getInstance()->getString(key); }

std::string Money(double amount) { return services::MPHelper::FormatGameMoney(amount); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void ShowPicture(const engine::ObjectRef<engine::ui::Image>& image,
                 const std::optional<engine::Sprite>& picture) {
  if (!image) return;
  image->sprite = picture;
  // Clear hides an image that has no picture, and white restores one that an earlier item had
  // cleared.
  image->color = picture ? engine::Color::White() : engine::Color::Clear();
}

void ShowPicture(const engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* picture) {
  ShowPicture(image, picture ? std::optional<engine::Sprite>(*picture) : std::nullopt);
}

bool IsMaterial(const ItemModel& item) { return item.itemType == ItemType::Material; }

/// Whether a hero of `heroClass` (none: no hero) may wear an item of `itemClass`.
bool Wearable(CharacterType itemClass, const data::CharacterModel* hero, bool anyWithoutHero) {
  // The order matters: an item for all classes is wearable even with no hero. Without a hero the
  // caller's choice decides; otherwise the classes must be equal.
  if (itemClass == CharacterType::All) return true;
  if (!hero) return anyWithoutHero;
  return hero->characterTypes == itemClass;
}

bool HomeShowsHeroesTab() {
  const shell::HomeController* home = shell::HomeController::GetInstance();
  return home && home->curHomeTab == shell::HomeController::HomeTab::Heroes;
}

}  // namespace

void ItemDetailUIController::SetItemDetail(const std::shared_ptr<ItemModel>& item,
                                           const std::shared_ptr<ItemModel>& compared) {
  if (!item) {
    engine::Log::Error("ItemDetailUIController: no item given; the panel stays as it was");
    return;
  }
  LoadLanguage();
  curItem = item;
  const bool material = IsMaterial(*item);

  if (imgItems) {
    // This changes the shared record itself, not a copy, so other holders of the item see level 1
    // too. It comes before `ShowStats`, which works the stats out from the level.
    if (item->level < 1) item->level = 1;
    ShowPicture(imgItems, ItemArt::ItemPicture(*item));
    SetShown(detailObj, !material);
    SetShown(btnObj, !item->isTest);
    if (mapCollectOBj) {
      mapCollectOBj->SetActive(material);
      if (auto* drops = mapCollectOBj->GetComponent<campaign::MapCollectController>(); drops && material)
        drops->SetItemId(item);
    }
    // Without a registry both lookups give none and `ShowPicture` would clear the images, so the
    // scene's own pictures are left in place.
    if (data::GamePrefabsManager::GetInstance()) {
      ShowPicture(imgCenter, ItemArt::RarityBackdrop(item->gameItemType));
      ShowPicture(imgBoder, ItemArt::RarityFrame(item->gameItemType));
    }
    const engine::Color rarity = ItemArt::RarityColor(item->gameItemType);
    if (lblRare) {
      lblRare->text = Localized(ItemArt::RarityName(item->gameItemType));
      lblRare->color = rarity;
    }
    if (lblItemDes) lblItemDes->color = rarity;
  }

  SetText(lblItemName, item->name);
  SetText(lblItemDes, Localized(item->name));
  ShowStats();
  const std::string className = ItemArt::ClassName(item->characterType);
  SetText(lblHeroType, className.empty() ? "" : Localized(className));
  if (imgClassInfo) {
    const engine::Sprite* picture = className.empty() ? nullptr : _classSprites.GetSprite(className);
    imgClassInfo->gameObject()->SetActive(picture != nullptr);
    if (picture) {
      imgClassInfo->sprite = *picture;
      imgClassInfo->color = engine::Color::White();
    }
  }

  engine::ui::Text* equipCaption =
      btnEquip ? btnEquip->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
  if (item->equip == 1) {
    if (equipCaption) equipCaption->text = Localized("un_equip");
    SetText(lblEquip, "");
  } else if (equipCaption) {
    equipCaption->text = Localized("equip");
  }

  // `ShowSellPrice` writes to `lblSellMoney` unchecked, so this test must stay in front of it.
  if (lblSellMoney) ShowSellPrice();
  ShowButtons();
  if (!material && gameItemDetail) gameItemDetail->SetItemDetail(item, compared);
  if (_itemUpgrade) _itemUpgrade->SetItemDetail(curItem, this);
}

void ItemDetailUIController::ReloadItem() {
  if (!curItem) return;
  ShowStats();
  if (!IsMaterial(*curItem) && gameItemDetail) gameItemDetail->SetItemDetail(curItem, nullptr);
}

void ItemDetailUIController::ShowStats() {
  const ItemModel& item = *curItem;
  const int32_t level = item.level;
  // The rows are switched only on a full panel and for items other than materials; the texts below
  // are written either way.
  if (imgItems && !IsMaterial(item)) {
    SetShown(bloodObj, item.GetItemBloodBulf(level) > 0);
    SetShown(damageObj, item.GetItemDamage(level) > 0);
    SetShown(armorObj, item.GetItemArmorBulf(level) > 0);
    SetShown(atkSpeedObj, item.GetItemAtkRate(level) > 0);
    SetShown(critObj, item.GetItemCrit(level) > 0);
  }
  SetText(lblDamage, Money(item.GetItemDamage(level)));
  SetText(lblAttachSpeed, Money(item.GetItemAtkRate(level)));
  SetText(lblCrit, Money(item.GetItemCrit(level)));
  SetText(lblAmor, Money(item.GetItemArmorBulf(level)));
  SetText(lblBlood, Money(item.GetItemBloodBulf(level)));
  SetText(lvlLevel, "Lv " + Money(level));
}

void ItemDetailUIController::ShowSellPrice() {
  sellCoins = 0;
  sellGems = 0;
  // A black-market offer takes the place of the rarity price and can pay coins, gems or both: 1000
  // coins less 200 pay 80, and 50 gems with no reduction pay 5.
  if (std::shared_ptr<data::BlackMarketItemModel> offer =
          shop::BlackMarketManager::GetInstance()->GetBlackMarketItemWithItem(*curItem)) {
    sellCoins = ItemArt::BlackMarketSellShare(offer->coins, offer->coinSale);
    sellGems = ItemArt::BlackMarketSellShare(offer->gem, offer->gemSale);
  } else {
    sellCoins = ItemArt::RaritySellPrice(curItem->gameItemType);
  }
  sellCoins = std::max(sellCoins, 0);
  // An offer can be cut down to nothing: 9 coins and 0 gems give 0 and 0, and the item then sells
  // for 100 coins.
  if (sellCoins == 0 && sellGems == 0) sellCoins = ItemArt::kLeastSellCoins;

  // Coins win when both prices are set: 80 coins and 5 gems show just the 80, while both amounts
  // still go to the sell popup.
  const bool inCoins = sellCoins > 0;
  lblSellMoney->text = Money(inCoins ? sellCoins : sellGems);
  ShowPicture(imgCoinsGem, CurrencyPicture(inCoins ? kCoinPicture : kGemPicture));
  if (lblSellMaterialMoney) {
    const bool materialInCoins = sellCoins >= 1;
    lblSellMaterialMoney->text = Money(materialInCoins ? sellCoins : sellGems);
    ShowPicture(imgMaterialCoinsGem, CurrencyPicture(materialInCoins ? kCoinPicture : kGemPicture));
  }
}

const engine::Sprite* ItemDetailUIController::CurrencyPicture(int index) const {
  // The panel's own pictures come first, and the registry stands in for an index past the list.
  // The pointer refers to storage owned by the list or the registry, so the sprite must be copied,
  // as `ShowPicture` does, before either changes.
  if (index >= 0 && static_cast<size_t>(index) < sprCoinsGems.size())
    return &sprCoinsGems[static_cast<size_t>(index)];
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  if (!art) return nullptr;
  return index == kCoinPicture ? &art->imgCoins : &art->imgGem;
}

void ItemDetailUIController::ShowButtons() {
  const ItemModel& item = *curItem;
  const bool material = item.characterType == CharacterType::Material;
  // Stays empty when the scene has no hero screen or the item's class is Material; the equip note
  // and the button's `interactable` are then left as they were.
  std::optional<bool> wearable;
  auto heroButtons = [&](const data::CharacterModel* hero, bool anyWithoutHero) {
    // The home screen's rule at the end of the method can override this for the equip button, so
    // it has to run later.
    SetShown(btnEquip.Get(), !material);
    SetShown(btnUpgrade.Get(), !material);
    if (!material) wearable = Wearable(item.characterType, hero, anyWithoutHero);
  };
  // The heroes tab is asked before the ally tab. With no hero chosen, the heroes tab accepts any
  // class, the ally tab only items for `All`.
  if (const HeroEquipView* heroesTab = FindSceneView<HeroEquipView>()) {
    heroButtons(heroesTab->GetCurrentHero().get(), true);
  } else if (const AllyEquipView* allyTab = FindSceneView<AllyEquipView>()) {
    heroButtons(allyTab->GetDetailHero().get(), false);
  }
  if (wearable) {
    if (btnEquip) btnEquip->interactable = *wearable;
    if (lblEquip) {
      lblEquip->text = *wearable ? kCanEquipText : kCannotEquipText;
      lblEquip->color = *wearable ? kCanEquipColor : kCannotEquipColor;
      // A worn item that the hero can wear needs no note, so the text just written is cleared; one
      // of the wrong class keeps its warning.
      if (*wearable && item.equip == 1) lblEquip->text = "";
    }
  }
  // On the home screen items are put on from its heroes tab only.
  if (shell::HomeController::GetInstance() && btnEquip)
    btnEquip->gameObject()->SetActive(!IsMaterial(item) && HomeShowsHeroesTab());
}

void ItemDetailUIController::EquipAction() {
  if (!curItem) return;
  // Items go on and off through the heroes tab; a scene without one has nothing for the button to do.
  HeroEquipView* heroesTab = FindSceneView<HeroEquipView>();
  if (!heroesTab) return;
  services::SoundManager* sound = services::SoundManager::GetInstance();
  if (curItem->equip == 1) {
    heroesTab->UnEquipItem(curItem);
    sound->PlaySound("Failed_Equip_sfx", kSoundVolume);
    // Filling the panel again brings the button caption and the note in line with the item's
    // `equip` value after the call above.
    SetItemDetail(curItem, nullptr);
    return;
  }
  heroesTab->EquipItem(curItem);
  sound->PlaySound("Equip_sfx", kSoundVolume);
}

void ItemDetailUIController::UpgradeAction() {
  if (!curItem) return;
  if (PopupItemsController* popup = services::SingletonClass<PopupItemsController>::Instance())
    popup->UpgradeItem(curItem, this);
}

void ItemDetailUIController::SellItemAction() {
  if (!curItem || curItem->equip != 0) return;
  // Gems go before coins here, the reverse of the order the fields are declared in; both are the
  // unit prices of the last fill.
  shell::MainController::GetInstance()->ShowPopupSellItems(curItem, sellGems, sellCoins);
}

// Runs on each fill, so a changed language shows the next time an item is set; the two sell
// captions share one key.
void ItemDetailUIController::LoadLanguage() {
  SetText(langUpgrade, Localized("upgrade"));
  SetText(langUpgradeMax, Localized("upgrade_max"));
  SetText(langSell, Localized("sell"));
  SetText(langMapCollect, Localized("map_collect"));
  SetText(langSell2, Localized("sell"));
}

}  // namespace game::management
