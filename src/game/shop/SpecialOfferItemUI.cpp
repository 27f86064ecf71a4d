/*
 * Shows one offer in a shop cell, with its picture, rarity frame and list and sale prices, and
 * sells it for gems or coins. A click on buy goes through a dispatch by kind of reward to a
 * handler that works out the price and packs the handing over of goods into a callback. Those
 * callbacks meet in one purchase step, which checks the wallet, asks the player, checks again,
 * then charges, grants and saves within one database transaction. The price shown and the price
 * charged come from the same helpers, so a change to the sums has to stay in them.
 */
#include "game/shop/SpecialOfferItemUI.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/RewardPictures.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using data::BonusItems;
using data::GameItemsType;
using Kind = data::BonusItems::BonusItemType;
using services::MPHelper;

// A reward with this id is raid tickets, whatever its kind says.
constexpr int32_t kRaidTicketItemId = -1;
constexpr float kPercent = 100.0f;
constexpr float kOpenBoxVolume = 1.0f;

// Used for the log text of a missing sprite; a value outside the enum falls past the switch to
// "Unknown".
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::ItemWeapon:
      return "ItemWeapon";
    case Kind::ItemArmor:
      return "ItemArmor";
    case Kind::ItemArtifact:
      return "ItemArtifact";
    case Kind::Material:
      return "Material";
    case Kind::AllyHero:
      return "AllyHero";
    case Kind::MainHero:
      return "MainHero";
    case Kind::RaidTicket:
      return "RaidTicket";
    case Kind::LootBox:
      return "LootBox";
    case Kind::IAPPack:
      return "IAPPack";
    case Kind::BlackMarketItem:
      return "BlackMarketItem";
    case Kind::Recipe:
      return "Recipe";
    case Kind::Coins:
      return "Coins";
    case Kind::Gem:
      return "Gem";
  }
  return "Unknown";
}

// These kinds carry their own price and are granted as they are. Loot boxes and black-market
// entries are sold too, but are left out here because their price comes from another record;
// IsSold adds them.
bool SoldPlain(Kind kind) {
  switch (kind) {
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material:
    case Kind::AllyHero:
    case Kind::MainHero:
    case Kind::Recipe:
      return true;
    default:
      return false;
  }
}

// The price of a reward priced by its own `gemBuy` and `coinBuy`.
SpecialOfferPrice PlainPrice(int32_t gemBuy, int32_t coinBuy, float sale) {
  // Gems win when both prices are set, and with neither set the result is 0 coins. For example,
  // gemBuy 0, coinBuy 500 and sale 20 give a list price of 500 coins and a sale price of 400.
  const bool gems = gemBuy > 0;
  const int32_t list = gems ? gemBuy : coinBuy;
  return {gems, list, SpecialOfferItemUI::SalePrice(list, sale)};
}

// A reward priced as the black-market entry it names, `count` of them.
BonusItems PricedAsEntry(const BonusItems& reward, const data::BlackMarketItemModel& entry) {
  // The entry's own reduction comes off first and the offer's sale later, in PlainPrice. An entry
  // at 50 gems with gemSale 10, times 3, is listed at 120; an offer sale of 25 then makes it 90.
  // The kind and the id stay those of the offer.
  BonusItems priced = reward;
  priced.gemBuy = (entry.gem - entry.gemSale) * reward.numbItems;
  priced.coinBuy = (entry.coins - entry.coinSale) * reward.numbItems;
  return priced;
}

// Picks the frame for a box; a type without a case here gets the Common one.
GameItemsType RarityOfBox(const TreaSureModel& box) {
  switch (box.treasureType) {
    case TreaSureModel::TreasureType::Silver:
      return GameItemsType::Rare;
    case TreaSureModel::TreasureType::Gold:
    case TreaSureModel::TreasureType::Platium:
      return GameItemsType::Epic;
    case TreaSureModel::TreasureType::Diamond:
      return GameItemsType::Legendary;
    default:
      return GameItemsType::Common;
  }
}

std::string Money(int32_t amount) { return MPHelper::FormatGameMoney(static_cast<double>(amount)); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

// Null when there is no player manager or no player data. The pointer is borrowed, so callers
// fetch it anew rather than keep it while a popup is open.
data::PlayerDataModel* Wallet() {
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

// Compares with the discounted total, which is what gets charged; having exactly that amount is
// enough.
bool CanPay(const data::PlayerDataModel& wallet, const SpecialOfferPrice& price) {
  return (price.gems ? wallet.diamond : wallet.money) >= price.sale;
}

void ShowShortfall(const SpecialOfferPrice& price) {
  shell::MainController* app = shell::MainController::GetInstance();
  if (price.gems) {
    app->ShowAlertNoGem("", "");
  } else {
    app->ShowAlertNoCoins("", "");
  }
}

// Does nothing when the question is already closed, so both the yes and the no answer can call it.
void CloseConfirm() {
  engine::GameObject* confirm = shell::MainController::GetInstance()->popupConfirm.Get();
  if (!confirm || !confirm->activeSelf()) return;
  if (auto* popup = confirm->GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    confirm->SetActive(false);
  }
}

}  // namespace

int32_t SpecialOfferItemUI::SalePrice(int32_t price, float sale) {
  // `sale` is a percentage: 250 at 15 is 250 - 37.5 = 212.5, which rounds to the even 212.
  const float p = static_cast<float>(price);
  const float discounted = p - sale * p / kPercent;
  // Nearest, halves to the even neighbour (the default rounding mode).
  return static_cast<int32_t>(std::nearbyint(discounted));
}

// Both the draw and BuyItem ask this, so what can be drawn and what can be bought stay the same
// set. The id test comes first because it overrules the kind.
bool SpecialOfferItemUI::IsSold(const data::SpecialOfferModel& offer) {
  const Kind kind = offer.items.bonusItemTypes;
  if (offer.items.itemID == kRaidTicketItemId) return false;
  return kind == Kind::LootBox || kind == Kind::BlackMarketItem || SoldPlain(kind);
}

std::optional<SpecialOfferPrice> SpecialOfferItemUI::PriceOf(const data::SpecialOfferModel& offer) {
  const BonusItems& reward = offer.items;
  const int32_t count = reward.numbItems;
  switch (reward.bonusItemTypes) {
    case Kind::LootBox: {
      const std::shared_ptr<TreaSureModel> box =
          LootBoxManager::GetInstance()->GetTreaSureModelWithID(reward.itemID);
      if (!box) return std::nullopt;
      // The discount is rounded per box and then multiplied: a box at 15 gems with sale 10 is
      // 13.5, rounded to 14, so three cost 42. Rounding the total of 40.5 instead would give 40.
      const int32_t gemEach = SalePrice(box->x1Gem, reward.sale);
      // The discounted price picks the currency: a box whose gem price is 0, or rounds to 0, is
      // priced in coins.
      if (gemEach > 0) return SpecialOfferPrice{true, box->x1Gem * count, gemEach * count};
      return SpecialOfferPrice{false, box->x1Coin * count, SalePrice(box->x1Coin, reward.sale) * count};
    }
    case Kind::BlackMarketItem: {
      const std::shared_ptr<data::BlackMarketItemModel> entry =
          BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(reward.itemID);
      if (!entry) return std::nullopt;
      // Unlike loot boxes, the count is multiplied in before the sale, so rounding happens once,
      // on the total. BuyBlackMarketItem goes through the same helper and so charges what is shown
      // here.
      const BonusItems priced = PricedAsEntry(reward, *entry);
      return PlainPrice(priced.gemBuy, priced.coinBuy, reward.sale);
    }
    default:
      return PlainPrice(reward.gemBuy, reward.coinBuy, reward.sale);
  }
}

void SpecialOfferItemUI::WireButtons(SpecialOfferItemUI& cell) {
  // The listeners hold a reference that can be tested, not a raw pointer, so a click that comes
  // after the cell is gone does nothing.
  const engine::ObjectRef<SpecialOfferItemUI> self(&cell);
  if (cell.btnInfo) {
    cell.btnInfo->onClick.RemoveAllListeners();
    cell.btnInfo->onClick.AddListener([self] {
      if (self) self->ShowItemInfo();
    });
  }
  if (cell.btnBuy) {
    // Clearing first makes a second call harmless; otherwise one click would run the purchase
    // twice.
    cell.btnBuy->onClick.RemoveAllListeners();
    cell.btnBuy->onClick.AddListener([self] {
      if (self) self->BuyItem();
    });
  }
}

void SpecialOfferItemUI::SetSpecialOfferData(const std::shared_ptr<data::SpecialOfferModel>& item) {
  // Compares pointers, not contents: a cell handed the entry it already holds is not redrawn.
  if (!item || item == curItem) return;
  curItem = item;
  const BonusItems& reward = item->items;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  SetText(lblNumb, "X" + std::to_string(reward.numbItems));
  // A first picture from the reward itself; the loot-box and black-market cases below replace it
  // when they find a better one.
  if (art) reward::SetPicture(imgItem, art->GetBonusItemSprite(reward));
  SetText(lblName, reward.itemName);
  ShowIf(saleObj, reward.sale > 0);
  SetText(lblSale, MPHelper::FormatFloat(reward.sale) + "%");

  GameItemsType rarity = GameItemsType::Common;
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (reward.itemID == kRaidTicketItemId) {
    rarity = GameItemsType::Epic;
  } else {
    switch (reward.bonusItemTypes) {
      case Kind::AllyHero: {
        const std::shared_ptr<data::CharacterModel> ally = hub->GetAlliesHeroWithID(reward.itemID);
        rarity = reward::RarityOfRecord(ally);
        const data::PlayerManager* players = data::PlayerManager::_instance.get();
        // The ally rows are keyed by owned index; a row under the ally's own id hides the offer.
        if (ally && players && players->listAlliesHeroes.contains(ally->charID)) {
          // Returns before prices and frame are set, which is fine for a hidden cell; curItem
          // already names the new offer.
          gameObject()->SetActive(false);
          return;
        }
        break;
      }
      case Kind::LootBox:
        // An unknown box keeps the first picture and the Common frame, and PriceOf then finds no
        // price for it either.
        if (const std::shared_ptr<TreaSureModel> box =
                LootBoxManager::GetInstance()->GetTreaSureModelWithID(reward.itemID)) {
          reward::SetPicture(imgItem, LootBoxItemUI::ClosedPicture(*box));
          rarity = RarityOfBox(*box);
        }
        break;
      case Kind::BlackMarketItem:
        rarity = reward::RarityOfRecord(hub->GetItemWithId(reward.itemID));
        if (const std::shared_ptr<data::BlackMarketItemModel> entry =
                BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(reward.itemID)) {
          // The picture comes from what the entry gives, as the offer itself only names the entry.
          // Without a sprite the first picture stays and the log tells which reward lacks one.
          const engine::Sprite* sprite = art ? art->GetBonusItemSprite(entry->items) : nullptr;
          if (sprite) {
            reward::SetPicture(imgItem, sprite);
          } else {
            engine::Log::Error("get sprite error: " + std::to_string(entry->items.itemID) + "  :  " +
                               KindName(entry->items.bonusItemTypes));
          }
        }
        break;
      default:
        rarity = reward::RarityOfReward(reward);
        break;
    }
  }

  // Without a price both currency groups are hidden, so no figures from the cell's previous offer
  // stay in view.
  if (const std::optional<SpecialOfferPrice> price = PriceOf(*item)) {
    ShowIf(gemObj, price->gems);
    ShowIf(coinObj, !price->gems);
    SetText(price->gems ? lblGems : lblCoins, Money(price->list));
    // `lblSafeGems` takes the discounted gem price, the counterpart of `lblSaleCoins`.
    SetText(price->gems ? lblSafeGems : lblSaleCoins, Money(price->sale));
  } else {
    ShowIf(gemObj, false);
    ShowIf(coinObj, false);
  }
  if (art) {
    reward::SetPicture(imgCenter, reward::ByRarity(art->GetListImgRareBg(), rarity));
    reward::SetPicture(imgBoder, reward::ByRarity(art->GetListImgRareBoder(), rarity));
  }
}

void SpecialOfferItemUI::ShowItemInfo() {
  if (curItem) shell::MainController::GetInstance()->ShowPopupItemDetail(curItem->items);
}

void SpecialOfferItemUI::BuyItem() {
  // Raid tickets and the kinds not sold here: nothing, and the draws never show one.
  if (!curItem || !IsSold(*curItem)) return;
  const BonusItems& reward = curItem->items;
  if (reward.bonusItemTypes == Kind::LootBox) {
    BuyLootBox(reward);
  } else if (reward.bonusItemTypes == Kind::BlackMarketItem) {
    BuyBlackMarketItem(reward);
  } else if (SoldPlain(reward.bonusItemTypes)) {
    BuyItem(reward);
  }
}

void SpecialOfferItemUI::BuyItem(const BonusItems& item) {
  // The reward is captured by value because the grant runs after the player answers, and the cell
  // may hold another offer by then.
  BuyPlain(item, [item] {
    // Captures are const inside this lambda, so the claim is given a local copy it may change.
    BonusItems granted = item;
    data::GameItemManager::GetInstance()->ClaimBonusItem(granted, true);
  });
}

void SpecialOfferItemUI::BuyLootBox(const BonusItems& reward) {
  const std::shared_ptr<TreaSureModel> box =
      LootBoxManager::GetInstance()->GetTreaSureModelWithID(reward.itemID);
  // The price is read from curItem and the box from `reward`; they match because BuyItem passes
  // curItem's own reward.
  const std::optional<SpecialOfferPrice> price = curItem ? PriceOf(*curItem) : std::nullopt;
  if (!box || !price) {
    engine::Log::Error("SpecialOfferItemUI: there is no loot box " + std::to_string(reward.itemID));
    return;
  }
  const int32_t count = reward.numbItems;
  const std::string question = "Do you want open  " + box->name + " with price " +
                               std::to_string(price->sale) + (price->gems ? " gem?" : " coins?");
  // The price decides the route as well as the currency. Neither route passes a follow-up, so the
  // sound and the hiding of BuyPlain don't happen for boxes.
  if (price->gems) {
    // The boxes open in the item-detail popup, which rolls and grants them inside this transaction.
    Purchase(*price, question, "Open",
             [box, count] { shell::MainController::GetInstance()->OpenLootBox(box, count); }, {});
  } else {
    // Bought for coins, every box's result is granted at once, without the box popup.
    Purchase(*price, question, "Open",
             [box, count] {
               data::GameItemManager* items = data::GameItemManager::GetInstance();
               // GetItemLootBox is called once per box, so an offer of 3 boxes claims three
               // separate results.
               for (int32_t k = 0; k < count; ++k) items->ClaimTreasureItem(box->GetItemLootBox());
             },
             {});
  }
}

void SpecialOfferItemUI::BuyBlackMarketItem(const BonusItems& reward) {
  const std::shared_ptr<data::BlackMarketItemModel> entry =
      BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(reward.itemID);
  if (!entry) {
    engine::Log::Error("SpecialOfferItemUI: there is no black-market entry " + std::to_string(reward.itemID));
    return;
  }
  const int32_t count = reward.numbItems;
  // The offer is `count` of the entry, and each gives the entry's own reward.
  BuyPlain(PricedAsEntry(reward, *entry), [entry, count] {
    data::GameItemManager* items = data::GameItemManager::GetInstance();
    for (int32_t k = 0; k < count; ++k) {
      // A fresh copy for each claim, so a change made to one does not carry over into the next or
      // into the shared entry.
      data::BlackMarketItemModel granted = *entry;
      items->ClaimBlackMarketItem(granted);
    }
  });
}

void SpecialOfferItemUI::BuyPlain(const BonusItems& item, std::function<void()> grant) {
  // For a black-market offer `item` already holds the entry's price times the count, so the count
  // must not be multiplied in again here.
  const SpecialOfferPrice price = PlainPrice(item.gemBuy, item.coinBuy, item.sale);
  const std::string question =
      "Buy items with price " + std::to_string(price.sale) + (price.gems ? " gem?" : " coins?");
  // Worked out now and captured as a plain flag. A black-market offer keeps its own kind, so its
  // cell stays visible even when the entry gives a hero.
  const bool hides = item.bonusItemTypes == Kind::AllyHero || item.bonusItemTypes == Kind::MainHero;
  const engine::ObjectRef<SpecialOfferItemUI> self(this);
  Purchase(price, question, "Buy", std::move(grant), [self, hides] {
    if (hides && self) self->HideAfterPurchase();
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, kOpenBoxVolume);
  });
}

void SpecialOfferItemUI::Purchase(const SpecialOfferPrice& price, const std::string& question,
                                  const std::string& yesLabel, std::function<void()> grant,
                                  std::function<void()> after) {
  // Checked before asking, so a player who can't pay sees the shortfall alert instead of the
  // question.
  const data::PlayerDataModel* wallet = Wallet();
  if (!wallet) {
    engine::Log::Error("SpecialOfferItemUI: no player is loaded; nothing is bought");
    return;
  }
  if (!CanPay(*wallet, price)) {
    ShowShortfall(price);
    return;
  }
  // The callbacks own copies of the price and the grant: the player pays the amount named in the
  // question, even if the cell has changed its offer since.
  shell::MainController::GetInstance()->ShowPopupConfirm(
      "", question, yesLabel,
      [price, grant = std::move(grant), after = std::move(after)] {
        // The question closes before the shortfall alert or the box popup can come up.
        CloseConfirm();
        // Fetched again because the player data may have changed while the question was open. A
        // wallet that is not null also means the player manager exists, which the lines below rely
        // on.
        data::PlayerDataModel* payer = Wallet();
        if (!payer) return;
        // Spent elsewhere while the question was up: the price can't be paid now.
        if (!CanPay(*payer, price)) {
          ShowShortfall(price);
          return;
        }
        data::PlayerManager* players = data::PlayerManager::GetInstance();
        // The charge and the goods reach the file in one transaction: both or neither.
        data::SQLiteTransaction transaction = players->ds->BeginTransaction();
        {
          // The inner braces end this batch before the queue runs, so its destructor does its work
          // while the transaction is still open.
          data::PlayerManager::SaveBatch batch(*players);
          if (price.gems) {
            payer->DecreaseDiamond(price.sale, data::CurrencyDestination::Shop);
          } else {
            payer->DecreaseMoney(price.sale, data::CurrencyDestination::Shop);
          }
          // Sits between the charge and the save, so the player data saved next already has both.
          grant();
          players->SavePlayerData();
        }
        // Queued saves run at the next frame; the purchase's run here instead, inside its transaction.
        services::MainThreadDispatcher::RunQueued();
        transaction.Commit();
        // Screens refresh after the commit, so they show the balance as stored; the hook may be
        // unset.
        if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
        // Empty for loot boxes; for other offers it hides a hero's cell and plays the sound.
        if (after) after();
      },
      [] { CloseConfirm(); });
}

void SpecialOfferItemUI::HideAfterPurchase() {
  // Hides the cell only; the saved draw keeps the offer's id.
  gameObject()->SetActive(false);
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // The parent's fitter and layout are switched on so that the row closes the gap the hidden cell
  // leaves; a parent without them is left as it is.
  if (auto* fitter = parent->gameObject()->GetComponent<engine::ui::ContentSizeFitter>())
    fitter->enabled = true;
  if (auto* layout = parent->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>())
    layout->enabled = true;
}

}  // namespace game::shop
