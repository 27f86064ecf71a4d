/*
 * Fills one black market cell and runs the purchases made from it. SetBlackMarketItem and
 * SetAddSlot switch between the two faces and store what the button handlers read later: the
 * current offer, or the slot table and row. Both purchases work out a price, check the balance,
 * ask the player and pay inside the answer's callback, using the price from the question. After an
 * offer is bought, the screen supplies a replacement, which comes back through SetBlackMarketItem.
 */
#include "game/shop/ItemBlackMarketUI.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/management/CraftManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BlackMarket.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/BlackMarketPurchase.h"
#include "game/shop/DetailBlackMarketItem.h"
#include "game/shop/RewardPictures.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using data::GameItemsType;
using Kind = data::BonusItems::BonusItemType;

// FrameRarity tests this id first, so raid tickets never reach the recipe lookup.
constexpr int kRaidTicketID = -1;

// An unset or vanished object is skipped, so a cell may lack some of its parts.
void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (engine::GameObject* shown = object.Get()) shown->SetActive(show);
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

std::string Money(int32_t amount) { return services::MPHelper::FormatGameMoney(static_cast<double>(amount)); }

/// The shortest general form of a percent: "20", "12.5".
std::string Percent(float sale) {
  // Default stream formatting drops trailing zeros, where std::to_string would turn 20 into
  // "20.000000".
  std::ostringstream text;
  text << sale;
  return text.str();
}

const char* RarityName(GameItemsType rarity) {
  switch (rarity) {
    case GameItemsType::Rare:
      return "Rare";
    case GameItemsType::Epic:
      return "Epic";
    case GameItemsType::Legendary:
      return "Legendary";
    default:
      return "Common";
  }
}

std::vector<platform::AnalyticsParameter> Parameters(const data::BlackMarketItemModel& entry) {
  // Type "1" marks a coin offer and "2" a gem offer.
  return {{"id", std::to_string(entry.itemID)},
          {"type", entry.coinsOnly ? "1" : "2"},
          {" item_rare", RarityName(entry.gameItemRate)}};
}

/// The rarity whose pictures frame a reward: raid tickets are shown as epic; a recipe the content
/// lacks is logged and shown as common.
GameItemsType FrameRarity(const data::BonusItems& reward) {
  if (reward.itemID == kRaidTicketID) return GameItemsType::Epic;
  if (reward.bonusItemTypes == Kind::Recipe &&
      !management::CraftManager::GetInstance()->GetCraftModelByID(reward.itemID))
    engine::Log::Error("==> " + std::to_string(reward.itemID));
  return reward::RarityOfReward(reward);
}

}  // namespace

float ItemBlackMarketUI::VipRate(const data::PlayerDataModel* player) {
  return player && player->vipLevel >= kVipLevel ? kVipRate : 0.0f;
}

int32_t ItemBlackMarketUI::OfferPrice(const data::BlackMarketItemModel& entry, float vipRate) {
  const int32_t base = entry.coinsOnly ? entry.coins : entry.gem;
  const int32_t reduction = entry.coinsOnly ? entry.coinSale : entry.gemSale;
  const float vipOff = vipRate * static_cast<float>(base);
  // The VIP part is taken from the full base price, not from the reduced one. With base 999,
  // reduction 100 and rate 0.2, the VIP part is 199.8, cut to 199, and the price is 999 - 100 -
  // 199 = 700.
  return base - reduction - static_cast<int32_t>(std::trunc(vipOff));
}

int32_t ItemBlackMarketUI::OfferPrice(const data::BlackMarketItemModel& entry) {
  return OfferPrice(entry, VipRate(data::PlayerManager::GetInstance()->_playerdata.get()));
}

void ItemBlackMarketUI::Awake() {
  if (btnBuy) btnBuy->onClick.AddListener(engine::Bind(this, &ItemBlackMarketUI::BuyItem));
  if (btnInfo) btnInfo->onClick.AddListener(engine::Bind(this, &ItemBlackMarketUI::ShowItemInfo));
  if (btnUnlock) btnUnlock->onClick.AddListener(engine::Bind(this, &ItemBlackMarketUI::UnlockSlot));
}

void ItemBlackMarketUI::SetBlackMarketItem(const std::shared_ptr<data::BlackMarketItemModel>& entry) {
  // A null entry leaves the cell showing what it had.
  if (!entry) return;
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  // The badge appears above level 1, which matches the discount starting at kVipLevel, 2. The two
  // have to change together.
  ShowIf(vipSale, player && player->vipLevel > 1);
  ShowIf(infoObj, true);
  ShowIf(exPandObj, false);
  curItem = entry;

  const data::BonusItems& reward = entry->items;
  SetText(lblNumb, "X" + std::to_string(reward.numbItems));
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  reward::SetPicture(imgItem, art ? art->GetBonusItemSprite(reward) : nullptr);
  SetText(lblName, reward.itemName);

  ShowIf(coinObj, entry->coinsOnly);
  ShowIf(gemObj, !entry->coinsOnly);
  // Only the label of the currency in use is written; the other keeps its old text inside the
  // group hidden above.
  SetText(entry->coinsOnly ? lblCoins : lblGems, Money(OfferPrice(*entry)));

  // The percent is for the badge alone. OfferPrice subtracts coinSale or gemSale and does not read
  // it.
  ShowIf(saleObj, entry->sale > 0);
  SetText(lblSale, "-" + Percent(entry->sale) + "%");

  const GameItemsType rarity = FrameRarity(reward);
  const engine::Sprite* back = art ? reward::ByRarity(art->GetListImgRareBg(), rarity) : nullptr;
  reward::SetPicture(imgCenter, back);
  reward::SetPicture(_imgBG, back);
  reward::SetPicture(imgBoder, art ? reward::ByRarity(art->GetListImgRareBoder(), rarity) : nullptr);
}

void ItemBlackMarketUI::SetAddSlot(const std::shared_ptr<data::BlackMarketModel>& table,
                                   const std::shared_ptr<data::BlackMarketDBModel>& row) {
  // Stored before the null check below, so after a call with a missing table or row UnlockSlot
  // finds the null and does nothing. Clearing the offer likewise stops BuyItem and ShowItemInfo on
  // this face.
  blackMarketModel = table;
  blackmarketDBModel = row;
  curItem = nullptr;
  ShowIf(infoObj, false);
  ShowIf(exPandObj, true);
  if (!table || !row) return;
  const blackmarket::Price price = blackmarket::SlotPrice(*table, row->slotExpand);
  ShowIf(coinExpand, price.coins);
  ShowIf(gemExpand, !price.coins);
  SetText(price.coins ? lblCoinsExpand : lblGemsExpand, Money(price.amount));
}

void ItemBlackMarketUI::UnlockSlot() {
  if (!blackMarketModel || !blackmarketDBModel) return;
  const blackmarket::Price price = blackmarket::SlotPrice(*blackMarketModel, blackmarketDBModel->slotExpand);
  // A negative amount means no further slot is for sale. It is tested before the balance, which
  // such a price would not limit sensibly.
  if (price.amount < 0) {
    engine::Log::Error("ItemBlackMarketUI: every extra slot is bought already");
    return;
  }
  if (!blackmarket::CanPay(price)) return;
  const std::string question = services::MPHelper::FormatArgs(
      services::Lang::getInstance()->getString(price.coins ? "buy_slot_black_market_coins"
                                                           : "buy_slot_black_market_gem"),
      {std::to_string(price.amount)});
  // The answer comes through a callback, by which time the cell may be gone, so it is held by a
  // reference that can be tested instead of a bare pointer.
  const engine::ObjectRef<ItemBlackMarketUI> self(this);
  blackmarket::Ask(question, [self, price] {
    ItemBlackMarketUI* cell = self.Get();
    if (!cell) return blackmarket::CloseConfirm();
    // The row and the screen are copied out of the cell, so the payment's callback does not depend
    // on the cell still existing.
    const std::shared_ptr<data::BlackMarketDBModel> row = cell->blackmarketDBModel;
    const engine::ObjectRef<BlackMarket> market = cell->blackMarket;
    blackmarket::Pay(price, {}, [row, market] {
      // Raised before either branch, so the screen or the direct save works with the new count.
      // Without the screen, the row is saved here so that the paid slot is kept.
      ++row->slotExpand;
      if (BlackMarket* screen = market.Get()) {
        screen->UnlockNewSlot();
      } else {
        BlackMarketManager::GetInstance()->SaveBlackMarketDBModel(*row);
      }
    });
  });
}

void ItemBlackMarketUI::BuyItem() {
  if (!curItem) return;
  // This copy keeps the offer alive and fixed while the question is open. If the cell is given
  // another entry meanwhile, the player still gets the one asked about.
  const std::shared_ptr<data::BlackMarketItemModel> entry = curItem;
  platform::Analytics::Get().LogEvent("buy_black_market", Parameters(*entry));
  const blackmarket::Price price = blackmarket::OfferPrice(*entry);
  // An unaffordable offer logs the attempt and then a failure, without a question. Declining the
  // question logs only the attempt, since the result is logged inside the callback.
  if (!blackmarket::CanPay(price)) {
    platform::Analytics::Get().LogEvent("buy_black_market_fail", Parameters(*entry));
    return;
  }
  const engine::ObjectRef<ItemBlackMarketUI> self(this);
  blackmarket::Ask(blackmarket::OfferQuestion(price), [self, entry, price] {
    // The grant holds the offer itself and works without the cell; only the refill needs the cell
    // and is skipped when it is gone.
    const bool paid = blackmarket::Pay(
        price, [entry] { data::GameItemManager::GetInstance()->ClaimBlackMarketItem(*entry); },
        [self] {
          if (ItemBlackMarketUI* cell = self.Get()) cell->ResetItemAfterBuy();
        });
    platform::Analytics::Get().LogEvent(paid ? "buy_black_market_success" : "buy_black_market_fail",
                                        Parameters(*entry));
  });
}

void ItemBlackMarketUI::ShowItemInfo() {
  if (!curItem) return;
  engine::GameObject* popup = popupItemDetail.Get();
  auto* detail = popup ? popup->GetComponent<DetailBlackMarketItem>() : nullptr;
  // Without a popup of its own, or with one lacking the detail component, the cell falls back to
  // the app-wide detail, which receives only the reward and not the offer's price.
  if (!detail) return shell::MainController::GetInstance()->ShowPopupItemDetail(curItem->items);
  popup->transform()->SetAsLastSibling();
  // The controller is optional; a popup without one is simply switched on.
  if (auto* controller = popup->GetComponent<shell::PopupController>()) {
    controller->ShowPopup();
  } else {
    popup->SetActive(true);
  }
  detail->ShowGameItemDetail(curItem, this);
}

void ItemBlackMarketUI::ResetItemAfterBuy() {
  BlackMarket* screen = blackMarket.Get();
  if (!screen) return;
  // The screen is handed the entry just bought, so curItem must not be cleared before this call.
  std::shared_ptr<data::BlackMarketItemModel> next = screen->ResetItemAfterBuy(curItem);
  if (next) {
    SetBlackMarketItem(next);
  } else {
    // Nothing priced is left to offer: the slot stays empty until the next selection.
    curItem = nullptr;
    // Hides the whole cell. SetBlackMarketItem switches only the faces inside it, so whoever
    // reuses the cell has to activate this object again.
    gameObject()->SetActive(false);
  }
}

}  // namespace game::shop
