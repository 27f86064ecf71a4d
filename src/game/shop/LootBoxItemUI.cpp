/*
 * Draws one loot-box cell and turns its button presses into requests to the loot-box popup.
 * ReloadData redraws from the box held in treasureModel, and for coin and gem cells also from the
 * player row, which can start a one-second countdown. A paid opening passes through two steps:
 * OpenLootBox(int) checks box, count, player and funds and may ask for confirmation, then the
 * overload without arguments reads the stored box and count and passes them on. The code here
 * reads the player row but never writes it, so a price is compared with the balance and not taken.
 */
#include "game/shop/LootBoxItemUI.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/LootBoxFreeClock.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

// The region the failed-purchase report names: 1 for coins, 2 for gems.
constexpr const char* kCoinsRegion = "1";
constexpr const char* kGemsRegion = "2";

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// The kind's numeric value is the list position, so the picture lists must follow the order of
// TreasureType. A negative value turns into a huge size_t and fails the same bounds check as one
// past the end. The result points into the list itself and holds only while that list is
// unchanged.
const engine::Sprite* ByKind(const std::vector<engine::Sprite>& list, TreaSureModel::TreasureType kind) {
  const auto index = static_cast<size_t>(kind);
  return index < list.size() ? &list[index] : nullptr;
}

// Cells are built with differing sets of labels (a cell without free boxes has no lblTime or
// txtFree), so an unset label is skipped.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

/// The player row; null before the player's data is loaded.
data::PlayerDataModel* Player() {
  // A missing manager and a missing player row both come out as null; ReloadData then leaves out
  // the free-box state, and OpenLootBox(int) refuses the purchase.
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

/// The scene host's loot-box popup component, when the host has one made.
PopupLootBoxInfo* HostedPopup() {
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  engine::GameObject* popup = host ? host->popupLootBoxInfo.Get() : nullptr;
  return popup ? popup->GetComponentInChildren<PopupLootBoxInfo>(true) : nullptr;
}

/// The popup the tutorial's opening shows in: the cell's own, else the popup host's.
PopupLootBoxInfo* TutorialPopup(const engine::ObjectRef<PopupLootBoxInfo>& own) {
  return own ? own.Get() : HostedPopup();
}

}  // namespace

// The two counts choose their currency separately. A box with x1Gem 0, x1Coin 500 and x10Gem 45
// costs 500 coins for one opening and 45 gems for ten. The multiple price is a flat total and is
// not multiplied by numb.
LootBoxItemUI::Price LootBoxItemUI::PriceOf(const TreaSureModel& box, int numb) {
  if (numb == 1) return box.x1Gem > 0 ? Price{true, box.x1Gem} : Price{false, box.x1Coin};
  return box.x10Gem > 0 ? Price{true, box.x10Gem} : Price{false, box.x10Coin};
}

bool LootBoxItemUI::CanPay(const data::PlayerDataModel& player, const Price& price) {
  // A balance equal to the price is enough: 45 gems pay a price of 45.
  return (price.gems ? player.diamond : player.money) >= price.amount;
}

void LootBoxItemUI::ShowNotEnough(const Price& price) {
  shell::MainController* app = shell::MainController::GetInstance();
  // Without the main controller just the alert is dropped; the caller still reports the failure
  // and stops the purchase.
  if (!app) return;
  if (price.gems) {
    app->ShowAlertNoGem("", "");
  } else {
    app->ShowAlertNoCoins("", "");
  }
}

const engine::Sprite* LootBoxItemUI::ClosedPicture(const TreaSureModel& box) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  return art ? ByKind(art->GetlistImgLootBoxes(), box.treasureType) : nullptr;
}

const engine::Sprite* LootBoxItemUI::OpenedPicture(const TreaSureModel& box) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  return art ? ByKind(art->GetlistImgLootBoxesOpen(), box.treasureType) : nullptr;
}

// Besides the labels, the redraw here brings back the countdown, which ReloadFreeBox starts only
// while the cell is active in the hierarchy.
void LootBoxItemUI::OnEnable() {
  SetText(txtFree, Localized("FREE"));
  SetText(lblOpenBoxesX1, Localized("open_x1_box"));
  SetText(lblOpenBoxesX10, Localized("open_x10_box"));
  ReloadData();
}

// May be called on a hidden cell: texts and picture are filled at once, and a countdown waits for
// the redraw in OnEnable.
void LootBoxItemUI::SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox) {
  treasureModel = lootBox;
  ReloadData();
}

bool LootBoxItemUI::OffersFreeBoxes() const {
  return curLootboxType == LootBoxType::Coins || curLootboxType == LootBoxType::Gem;
}

int LootBoxItemUI::FreeCoolDown() const {
  switch (curLootboxType) {
    case LootBoxType::Coins:
      return kCoinsCoolDown;
    case LootBoxType::Gem:
      return kGemCoolDown;
    default:
      return 0;
  }
}

void LootBoxItemUI::ReloadData() {
  SetText(lblName, treasureModel ? treasureModel->name : "");
  if (imgLootBox) {
    const engine::Sprite* picture = treasureModel ? ClosedPicture(*treasureModel) : nullptr;
    // With no picture the sprite is emptied, so a reused cell does not keep the previous box's
    // picture.
    imgLootBox->sprite = picture ? std::optional<engine::Sprite>(*picture) : std::nullopt;
  }
  // ShowPrices dereferences treasureModel unchecked, so this return has to stay ahead of it.
  if (!treasureModel) return;
  if (OffersFreeBoxes()) {
    // The prices depend on the box alone and are drawn even when no player is loaded.
    if (const data::PlayerDataModel* player = Player()) ReloadFreeBox(*player);
  }
  ShowPrices();
}

void LootBoxItemUI::ShowFreeButton(bool show) {
  if (btnFree) btnFree->gameObject()->SetActive(show);
}

// Three outcomes: no free box left today, one ready now, or one cooling down. Each sets canOpen,
// the time label and the button together, so what is shown agrees with what OpenFreeLootBox
// accepts.
void LootBoxItemUI::ReloadFreeBox(const data::PlayerDataModel& player) {
  const bool gemKind = curLootboxType == LootBoxType::Gem;
  // Stopped before anything else, because two running countdowns would both subtract from
  // _timeCounterReset and the shown time would drop two seconds at a time.
  StopRoutine(_counterTimer);
  // The daily allowance is tested before the cool-down; otherwise a used-up cell could start a
  // countdown that ends by unlocking a box.
  if (LootBoxFreeClock::Left(player, gemKind) <= 0) {
    SetText(lblTime, kMaximumFreeToday);
    canOpen = false;
    ShowFreeButton(false);
    return;
  }
  const int left = LootBoxFreeClock::SecondsLeft(player, gemKind, FreeCoolDown(), engine::Clock::Now());
  if (left <= 0) {
    canOpen = true;
    SetText(lblTime, gemKind ? kFreeReady : "");
    ShowFreeButton(true);
    return;
  }
  _timeCounterReset = static_cast<float>(left);
  canOpen = false;
  ShowFreeButton(false);
  SetText(lblTime, kFreeIn + services::MPHelper::ForMatTimeCounter(left));
  // A countdown dies with the cell's object; the next showing starts it again from the stored time.
  if (gameObject()->activeInHierarchy()) _counterTimer = StartRoutine(CountDown());
}

// Started with 3, it shows 2 and then 1 after each wait, and on reaching 0 leaves the loop and
// unlocks the box. It counts its own waits without reading the clock, so any drift lasts until the
// next ReloadFreeBox works out the seconds afresh.
engine::Routine LootBoxItemUI::CountDown() {
  while (_timeCounterReset > 0) {
    co_await engine::WaitRealtime(1.0f);
    _timeCounterReset -= 1;
    if (_timeCounterReset > 0)
      SetText(lblTime, kFreeIn + services::MPHelper::ForMatTimeCounter(static_cast<int>(_timeCounterReset)));
  }
  canOpen = true;
  SetText(lblTime, "");
  ShowFreeButton(true);
}

// The one-opening and ten-opening buttons are handled separately, since their currencies may
// differ. Each shows one currency group and hides the other, and only the visible group's amount
// is written.
void LootBoxItemUI::ShowPrices() {
  const std::string one = services::MPHelper::FormatGameMoney(PriceOf(*treasureModel, 1).amount);
  const Price multiple = PriceOf(*treasureModel, 10);
  const std::string ten = services::MPHelper::FormatGameMoney(multiple.amount);
  const bool gems = PriceOf(*treasureModel, 1).gems;
  ShowIf(gemObj, gems);
  ShowIf(CoinsObj, !gems);
  ShowIf(gemX10Obj, multiple.gems);
  ShowIf(coinX10Obj, !multiple.gems);
  SetText(gems ? _txtGemCost : _txtCoinCost, one);
  SetText(multiple.gems ? _txtGemCostx10 : _txtCoinCostx10, ten);
}

void LootBoxItemUI::LootBoxInfo() {
  if (!treasureModel) return;
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (!host) {
    engine::Log::Error("LootBoxItemUI: no popup host in this scene; the box is not shown");
    return;
  }
  host->ShowPopupLootBoxInfo(treasureModel, 0, false);
}

void LootBoxItemUI::BuyLootBoxes() { LootBoxInfo(); }

void LootBoxItemUI::OpenFreeLootBox() {
  // canOpen alone is not enough: it starts as true, and cells of the other kinds never reach
  // ReloadFreeBox, which would change it.
  if (!canOpen || !treasureModel || !OffersFreeBoxes()) return;
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (!host) {
    engine::Log::Error("LootBoxItemUI: no popup host in this scene; the free box is not opened");
    return;
  }
  host->ShowPopupLootBoxFreeInfo(treasureModel, gameObject());
  platform::Analytics::Get().LogEvent("open_treasure_" + std::to_string(treasureModel->id),
                                      {{"free", "1"}, {"numb", "1"}});
}

void LootBoxItemUI::OpenLootBox(int numb) {
  if (!treasureModel) return;
  // Refused before pricing, because PriceOf treats every count other than 1 as the multiple
  // opening and would quote a price for 0 boxes.
  if (numb <= 0) {
    engine::Log::Error("LootBoxItemUI: cannot buy " + std::to_string(numb) + " boxes");
    return;
  }
  const data::PlayerDataModel* player = Player();
  if (!player) {
    engine::Log::Error("LootBoxItemUI: no player is loaded; nothing is bought");
    return;
  }
  // The overload without arguments takes its count from this field, so it is set before the coin
  // path calls it.
  numbLootBoxOpen = numb;
  const Price price = PriceOf(*treasureModel, numb);
  if (!CanPay(*player, price)) {
    ShowNotEnough(price);
    platform::Analytics::Get().LogEvent(
        "open_treasure_" + std::to_string(treasureModel->id) + "_fail",
        {{"free", "0"}, {"numb", std::to_string(numb)}, {"region", price.gems ? kGemsRegion : kCoinsRegion}});
    return;
  }
  // A coin price opens at once; only a gem price goes on to the question below.
  if (!price.gems) {
    OpenLootBox();
    return;
  }
  // The message receives the count, the box name and the amount in that order, and translations
  // have to fit it.
  const std::string question = services::MPHelper::FormatArgs(
      Localized("open_lootbox_msg"),
      {std::to_string(numb), treasureModel->name, std::to_string(price.amount)});
  // The box and the count are the ones the question names, whatever the cell shows by the answer.
  const engine::ObjectRef<LootBoxItemUI> self(this);
  shell::MainController* app = shell::MainController::GetInstance();
  // The answer may come after the cell is gone, so the callback holds a checked reference to the
  // cell and its own share of the box.
  app->ShowPopupConfirm(
      "", question, Localized("open"),
      [self, box = treasureModel, numb] {
        // Closed before the check on the cell, so the confirm popup goes away even when the cell
        // no longer exists.
        PopupLootBoxInfo::CloseConfirm();
        if (!self) return;
        self->treasureModel = box;
        self->numbLootBoxOpen = numb;
        self->OpenLootBox();
      },
      [] { PopupLootBoxInfo::CloseConfirm(); });
  if (engine::GameObject* confirm = app->popupConfirm.Get()) confirm->transform()->SetAsLastSibling();
}

void LootBoxItemUI::OpenLootBox() {
  // numbLootBoxOpen starts at 0, so a call made before any purchase does nothing.
  if (!treasureModel || numbLootBoxOpen <= 0) return;
  platform::Analytics::Get().LogEvent("open_treasure_" + std::to_string(treasureModel->id) + "_success",
                                      {{"free", "0"}, {"numb", std::to_string(numbLootBoxOpen)}});
  // The flag is copied and cleared before the paths split, so it marks one opening only, whichever
  // way this method returns.
  const bool tutorial = lootBoxTutorial;
  lootBoxTutorial = false;
  // The popup's own cell opens in that popup, which is already shown; the shop's cells ask the host.
  if (popupLootBoxInfo && popupLootBoxInfo->gameObject()->activeInHierarchy()) {
    popupLootBoxInfo->SetLootBoxData(treasureModel, numbLootBoxOpen, tutorial);
    return;
  }
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (!host) {
    PopupLootBoxInfo::CloseConfirm();
    engine::Log::Error("LootBoxItemUI: no popup host in this scene; nothing is opened");
    return;
  }
  host->ShowPopupLootBoxInfo(treasureModel, numbLootBoxOpen, tutorial);
}

void LootBoxItemUI::OpenLootBoxTutorial() {
  if (!treasureModel) {
    engine::Log::Error("LootBoxItemUI: the tutorial's opening has no box; nothing opened");
    return;
  }
  PopupLootBoxInfo* popup = TutorialPopup(popupLootBoxInfo);
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  engine::GameObject* hosted = host ? host->popupLootBoxInfo.Get() : nullptr;
  // The cell's popup may sit inside the host's popup object. Activating just the inner part would
  // show nothing while that outer object is inactive, so the host is asked to show the whole.
  if (popup && hosted && popup->transform()->IsChildOf(hosted->transform())) {
    // The host shows its popup and hands it the box.
    host->ShowPopupLootBoxInfo(treasureModel, 1, true);
  } else if (popup) {
    // A popup outside the host's object is activated here and then given the box, with count 1 and
    // the tutorial flag.
    popup->gameObject()->SetActive(true);
    popup->SetLootBoxData(treasureModel, 1, true);
  } else if (host) {
    // The host makes its popup on first use.
    host->ShowPopupLootBoxInfo(treasureModel, 1, true);
  } else {
    engine::Log::Error("LootBoxItemUI: no loot-box popup for the tutorial's opening; nothing opened");
    return;
  }
  const std::string id = std::to_string(treasureModel->id);
  platform::Analytics::Get().LogEvent("open_treasure_" + id + "_success", {});
  // Reached only once a popup was given the box, as the failing branch has returned. The count is
  // kept per box id, so a box stored at 2 goes to 3 and the others stay as they are.
  const std::string counted = std::string(services::PlayerPreferDefined::open_lootBox_) + id;
  engine::PlayerPrefs::SetInt(counted, engine::PlayerPrefs::GetInt(counted) + 1);
}

}  // namespace game::shop
