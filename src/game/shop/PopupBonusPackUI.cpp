/*
 * Shows one catalogue pack at a time on an offer panel, starts its store purchase and, once that
 * is paid, presents what was bought. The entry points pick a single pack or a list to page
 * through, and lead to SetBonusPackData, which fills labels, prices and reward cells. BuyPackBonus
 * keeps the product id in `buyProduct` and hands it to the purchase layer, whose success event
 * comes back to OnIapSuccess; that closes the popup or leads to the claim panel. The subscription
 * to the event is held while the panel is enabled.
 */
#include "game/shop/PopupBonusPackUI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/InAppModel.h"
#include "game/management/CraftManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BonusPackKinds.h"
#include "game/shop/DetailSubscribeControl.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/StartPackUI.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

// The main hero whose own pack leaves the bonus list once the player owns the hero.
constexpr int kHero4 = 4;
// Buy events by pack id range.
constexpr int kFirstStarterPack = 20;
constexpr int kFirstBonusPack = 30;
constexpr int kFirstSpecialPack = 40;
constexpr int kLastSpecialPack = 99;
constexpr int kGoldenSpinPack = 250;
constexpr int kLastLoggedSaleOffPack = 349;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// A panel need not have every label: an unset reference is skipped, so callers set texts without
// checking first.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Takes references to components and switches the whole object they sit on. References to a
// GameObject itself pick the plain overload above.
template <class T>
void SetActive(const engine::ObjectRef<T>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// Whether the content holds the record a reward names (items, allies, main heroes, recipes); the kinds
// without a record always are.
bool KnownToContent(const data::BonusItems& entry) {
  using Kind = data::BonusItems::BonusItemType;
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  switch (entry.bonusItemTypes) {
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material:
      // With no data manager loaded, a reward that needs its record counts as unknown.
      return hub && hub->GetItemWithId(entry.itemID) != nullptr;
    case Kind::AllyHero:
      return hub && hub->GetAlliesHeroWithID(entry.itemID) != nullptr;
    case Kind::MainHero:
      return hub && hub->GetMainHeroWithId(entry.itemID) != nullptr;
    case Kind::Recipe:
      return management::CraftManager::GetInstance()->GetCraftModelByID(entry.itemID) != nullptr;
    default:
      return true;
  }
}

// Fills `cells` with `items`: the cells there are, then copies of the first under the same parent at
// scale 1 (wired again: copies come without their listeners); cells past the items are hidden. An item
// the content does not know is logged and left out, so the pack still shows what it can.
void FillCells(std::vector<engine::ObjectRef<ItemBonusPackUI>>& cells,
               const std::vector<data::BonusItems>& items, const std::string& owner) {
  // `shown` counts the cells filled so far and moves only when a reward is really shown, so a
  // skipped one leaves no gap. With three items of which the second is unknown, cells 0 and 1 hold
  // the first and third.
  size_t shown = 0;
  for (const data::BonusItems& item : items) {
    if (!KnownToContent(item)) {
      engine::Log::Error("the pack panel \"" + owner + "\" leaves out reward " + std::to_string(item.itemID) +
                         ": the content has no such record");
      continue;
    }
    // A slot inside the list whose cell is gone is refilled in place; past the end the list grows.
    if (shown >= cells.size() || !cells[shown]) {
      ItemBonusPackUI* first = cells.empty() ? nullptr : cells.front().Get();
      if (!first) throw std::logic_error("the pack panel \"" + owner + "\" has no first reward cell to copy");
      ItemBonusPackUI* copy = engine::Instantiate(first, first->transform()->parent());
      copy->transform()->SetLocalScale({1.0f, 1.0f});
      PopupClaimIAPUI::WireCell(*copy);
      if (shown < cells.size()) {
        cells[shown] = copy;
      } else {
        cells.emplace_back(copy);
      }
    }
    ItemBonusPackUI& cell = *cells[shown];
    try {
      cell.SetItemBonus(item, item.levelBonus);
    } catch (const std::out_of_range& missing) {
      engine::Log::Error("the pack panel \"" + owner +
                         "\" leaves out a reward it cannot show: " + missing.what());
      // `shown` stays put, so this cell is taken by the next reward or hidden by the loop below.
      continue;
    }
    cell.gameObject()->SetActive(true);
    ++shown;
  }
  for (size_t i = shown; i < cells.size(); ++i)
    if (ItemBonusPackUI* cell = cells[i].Get()) cell->gameObject()->SetActive(false);
}

// Null until the main controller exists. Callers therefore ask again later instead of treating the
// first null as final.
IAPMoneyController* Layer() {
  return shell::MainController::Exists() ? IAPMoneyController::Instance() : nullptr;
}

}  // namespace

// The tests run in ascending order and each relies on the ones before it: 36 fails the first two
// and gives "bonus_pack_buy". An id in a gap, such as 120, gets an empty name, and so does 350,
// although it still counts as a sale-off pack for paging.
std::string PopupBonusPackUI::BuyEventOf(int packID) {
  if (packID < kFirstStarterPack) return "normal_pack_buy";
  if (packID < kFirstBonusPack) return "starter_pack_buy";
  if (packID < kFirstSpecialPack) return "bonus_pack_buy";
  if (packID <= kLastSpecialPack) return "special_pack_buy";
  if (packID == DetailSubscribeControl::kVipPackID) return "vip_pack_buy";
  if (packID == kGoldenSpinPack) return "golden_spin_buy";
  if (packID >= kFirstSaleOffPackID && packID <= kLastLoggedSaleOffPack) return "saleoff_pack_buy";
  return {};
}

std::string PopupBonusPackUI::DollarText(double price) {
  return "$" + services::MPHelper::FormatTwoDecimals(price);
}

std::string PopupBonusPackUI::SaleText(float salePecent) {
  return "-" + services::MPHelper::FormatFloat(salePecent) + "%";
}

void PopupBonusPackUI::Start() {
  if (isPackSubscribe) {
    // The subscription variant looks up its own pack, so nobody has to set one from outside.
    ShowSinglePack(
        ListIAPManager::GetInstance()->GetInAppModelWithPackID(DetailSubscribeControl::kVipPackID));
  }
  if (engine::GameObject* icon = iconVip.Get()) {
    engine::Transform* at = icon->transform();
    // The target is relative to where the icon stands now, and -1 with Yoyo swings it up and back
    // without end.
    engine::Tween::DOLocalMoveY(at, at->localPosition().y + DetailSubscribeControl::kIconRise,
                                DetailSubscribeControl::kIconSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
  }
}

void PopupBonusPackUI::OnEnable() {
  Listen();
  // A claim panel left open when the screen was put away is not shown again.
  SetActive(popupClaim, false);
  // The captions are read again at each enable, so they follow the language in use at that time.
  SetText(langBuy, services::UpperCase(Localized("buy")));
  SetText(langBuyNow, services::UpperCase(Localized("buy_now")));
}

void PopupBonusPackUI::OnDisable() { StopListening(); }

void PopupBonusPackUI::OnDestroy() { StopListening(); }

// Finds the layer if none is set, then drops any earlier subscription before adding the new one.
// Without that drop a second call would leave two handlers, of which `success_` could remove only
// the last.
void PopupBonusPackUI::Listen() {
  if (!purchaseService) purchaseService = Layer();
  // Exactly once, however often the screen is shown.
  StopListening();
  if (IAPMoneyController* layer = purchaseService.Get()) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &PopupBonusPackUI::OnIapSuccess);
    listening_ = layer;
  }
}

void PopupBonusPackUI::StopListening() {
  // The token belongs to the layer it came from, which is why that layer is kept in `listening_`
  // apart from `purchaseService`. Once it is cleared, a second call, such as OnDestroy after
  // OnDisable, does nothing.
  if (IAPMoneyController* layer = listening_.Get()) layer->OnIapSuccess -= success_;
  listening_ = nullptr;
}

void PopupBonusPackUI::SetBonusPackData(const std::shared_ptr<data::InAppModel>& pack) {
  if (!pack) return;
  bonusModel = pack;
  SetText(lblName, pack->packName);
  SetText(lblDes, pack->description);
  SetText(lblSale, SaleText(pack->salePecent));
  SetText(lblSale2, SaleText(pack->salePecent));
  // The layer may not have existed when the panel was enabled, so the missed subscription is made
  // up here. An inactive panel waits for its OnEnable.
  if (!purchaseService) {
    purchaseService = Layer();
    if (isActiveAndEnabled()) Listen();
  }

  if (IAPMoneyController* layer = purchaseService.Get()) {
    for (const std::shared_ptr<Tariff>& tariff : layer->AllPackageIAP) {
      // A tariff belongs to the pack when its product id equals the pack's `storePackName`; the
      // pack id plays no part.
      if (!tariff || tariff->getProducId() != pack->storePackName) continue;
      // The tariff's ready-made price text wins; only when it is empty is the amount formatted
      // here, 4.5 becoming "$4.5".
      const std::string price =
          tariff->realPrice.empty() ? DollarText(tariff->getMoney()) : tariff->realPrice;
      if (isPackSubscribe) {
        const std::string monthly = price + "/" + Localized("month");
        SetText(lblPrice, monthly);
        SetText(langPrice, monthly);
        SetText(lblDetail, Localized("sub_note_price") + monthly);
      } else {
        SetText(lblPrice, price);
      }
      // A pack at 100 percent off has no price before the sale to show.
      if (pack->salePecent < 100.0f) {
        // Undoes the discount: 4.99 at 50 percent off gives 4.99 * 100 / 50 = 9.98. The check
        // above keeps the divisor above zero.
        const float before = static_cast<float>(tariff->getMoney()) * 100.0f / (100.0f - pack->salePecent);
        SetText(lblRealPrice, DollarText(before));
      } else {
        SetText(lblRealPrice, "");
      }
    }
  }

  // A pack of 500 coins without items uses the single large cell, and the item area is hidden with
  // everything inside it.
  const bool coinsAlone = pack->listBonusItems.empty() && pack->coins >= 1;
  SetActive(itemCoinsAlone, coinsAlone);
  if (coinsAlone && itemCoinsAlone) itemCoinsAlone->SetBonusCoins(pack->coins);
  SetActive(listItem, !coinsAlone);
  SetActive(itemBonusCoins, pack->coins > 0);
  if (pack->coins > 0 && itemBonusCoins) itemBonusCoins->SetBonusCoins(pack->coins);
  SetActive(itemBonusGem, pack->gem > 0);
  if (pack->gem > 0 && itemBonusGem) itemBonusGem->SetBonusGem(pack->gem);
  // Runs for an empty list too, since that is what hides the reward cells of the pack shown
  // before.
  FillCells(listItemBonus, pack->listBonusItems, gameObject()->name);
}

void PopupBonusPackUI::ShowSinglePack(const std::shared_ptr<data::InAppModel>& pack) {
  SetBonusPackData(pack);
  SetActive(btnNext, false);
  SetActive(btnPrev, false);
}

void PopupBonusPackUI::SetBonusIAPPack(int bonusPack) {
  ListIAPManager* catalogue = ListIAPManager::GetInstance();
  if (bonusPack >= kFirstSaleOffPackID) {
    // A copy: paging never changes the catalogue's own list.
    listBonusPack = catalogue->GetListSaleOffPack();
    const auto found =
        std::find_if(listBonusPack.begin(), listBonusPack.end(),
                     [bonusPack](const auto& pack) { return pack && pack->packID == bonusPack; });
    if (found == listBonusPack.end()) {
      engine::Log::Error("PopupBonusPackUI: the catalogue has no sale-off pack " + std::to_string(bonusPack));
      SetActive(btnNext, false);
      SetActive(btnPrev, false);
      return;
    }
    // The distance from the start is the paging index: a pack found third gives 2, and paging goes
    // on from there.
    curBonusPack = static_cast<int>(found - listBonusPack.begin());
    ShowBonusPack();
    return;
  }
  // Remembered until a purchase made on this screen succeeds; OnIapSuccess then sets it back to 0.
  // The sale-off branch above leaves it alone.
  bonusIAPPack = bonusPack;
  NoteOfferedPack(bonusPack);
  if (std::shared_ptr<data::InAppModel> pack = catalogue->GetInAppModelWithPackID(bonusPack)) {
    SetBonusPackData(pack);
  } else {
    engine::Log::Error("PopupBonusPackUI: the catalogue has no pack " + std::to_string(bonusPack));
  }
  SetActive(btnNext, false);
  SetActive(btnPrev, false);
}

void PopupBonusPackUI::SetBonusPack(int numbBonusPackOpen) {
  listBonusPack = ListIAPManager::GetInstance()->GetlistBonusPack();
  // The hero's pack is removed from the copy before the index is worked out, so the modulo below
  // counts just the packs that can be paged.
  if (data::PlayerManager::GetInstance()->GetMainHeroWithID(kHero4)) {
    const auto hero4 = std::find_if(listBonusPack.begin(), listBonusPack.end(),
                                    [](const auto& pack) { return pack && pack->packID == kHero4PackID; });
    if (hero4 != listBonusPack.end()) listBonusPack.erase(hero4);
  }
  // With 5 packs and a count of 7 the start index is 7 % 5 = 2; a negative count starts at 0. An
  // index chosen earlier is kept, so reopening stays on the same pack. The empty check prevents a
  // modulo by zero.
  if (curBonusPack < 0 && !listBonusPack.empty())
    curBonusPack = std::max(numbBonusPackOpen, 0) % static_cast<int>(listBonusPack.size());
  ShowBonusPack();
}

void PopupBonusPackUI::SetSpecialPack() {
  listBonusPack = ListIAPManager::GetInstance()->GetListSpecialPack();
  if (curBonusPack < 0) curBonusPack = 0;
  ShowBonusPack();
}

void PopupBonusPackUI::ShowBonusPack() {
  // An index outside the list, as with an empty one, leaves the pack on show unchanged.
  if (curBonusPack >= 0 && curBonusPack < static_cast<int>(listBonusPack.size()))
    SetBonusPackData(listBonusPack[static_cast<size_t>(curBonusPack)]);
  SetActive(btnNext, true);
  SetActive(btnPrev, true);
}

void PopupBonusPackUI::NextPackAction() {
  if (listBonusPack.empty()) return;
  // With 5 packs, index 4 wraps to 0. An unset index of -1 also lands on 0.
  curBonusPack = curBonusPack + 1 >= static_cast<int>(listBonusPack.size()) ? 0 : curBonusPack + 1;
  ShowBonusPack();
}

void PopupBonusPackUI::PrevPackAction() {
  if (listBonusPack.empty()) return;
  // With 5 packs, index 0 wraps to 4, and so does an unset -1.
  curBonusPack = curBonusPack - 1 < 0 ? static_cast<int>(listBonusPack.size()) - 1 : curBonusPack - 1;
  ShowBonusPack();
}

void PopupBonusPackUI::BuyPackBonus() {
  if (!bonusModel) return;
  if (!purchaseService) purchaseService = Layer();
  IAPMoneyController* layer = purchaseService.Get();
  if (!layer) {
    shell::NotAvailableYet("PopupBonusPackUI: the purchase layer");
    return;
  }
  // Set before the store is asked, so a success raised during the call already finds its product
  // here.
  buyProduct = bonusModel->storePackName;
  layer->BuyConsumable(buyProduct);
  // Logged when the purchase is requested, not when it is paid; an id without an event name logs
  // nothing.
  const std::string event = BuyEventOf(bonusModel->packID);
  if (!event.empty())
    platform::Analytics::Get().LogEvent(event, {{"pack_id", std::to_string(bonusModel->packID)}});
}

void PopupBonusPackUI::TermOfUseAction() { DetailSubscribeControl::OpenTermOfUse(); }

void PopupBonusPackUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // Every open pack screen hears every purchase; only the one that asked for this product shows it
  // (the router has paid it once already).
  if (!tariff || !bonusModel || tariff->getProducId() != bonusModel->storePackName) return;
  // Another screen may show the same pack, so matching the pack is not enough: this one must have
  // asked for it. Clearing the product next makes a repeated event for it stop here.
  if (buyProduct != tariff->getProducId()) return;
  buyProduct.clear();
  // The grant booked the offered pack; a later purchase here books nothing more.
  bonusIAPPack = 0;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // A bonus pack bought here: the bonus offers' timer moves on to the next pack.
  ShortenBonusPackTimer(payout.packID);
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
  // Without items there is nothing for the claim panel to list, so the popup closes at once.
  if (bonusModel->listBonusItems.empty()) {
    if (auto* popup = GetComponentInParent<shell::PopupController>()) popup->ClosePopup();
    return;
  }
  StartRoutine(ClaimLater());
}

engine::Routine PopupBonusPackUI::ClaimLater() {
  co_await engine::Wait(kClaimDelay);
  ShowPopupClaim();
}

// Grants nothing: it copies the pack's items into the claim panel's own cells. The event comes
// last, so handlers find the panel filled and visible.
void PopupBonusPackUI::ShowPopupClaim() {
  if (!bonusModel) return;
  FillCells(listItemBonusClaim, bonusModel->listBonusItems, gameObject()->name);
  SetActive(popupClaim, true);
  OnBuyBonusPakSuccess.Raise();
}

// The goods were paid before the panel appeared, so this only puts things away. A panel with no
// popup controller above it stays open and just loses its claim panel.
void PopupBonusPackUI::ClaimAction() {
  SetActive(popupClaim, false);
  if (auto* popup = GetComponentInParent<shell::PopupController>()) popup->ClosePopup();
}

// The caller must keep the returned token, as it is what the unsubscribe call below needs.
engine::EventToken PopupBonusPackUI::SubscribeOnBuyBonusPakSuccess(engine::Delegate<> handler) {
  return OnBuyBonusPakSuccess += std::move(handler);
}

void PopupBonusPackUI::UnsubscribeOnBuyBonusPakSuccess(engine::EventToken token) {
  OnBuyBonusPakSuccess -= token;
}

}  // namespace game::shop
