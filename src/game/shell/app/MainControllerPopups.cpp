// The app-wide popups of MainController: the fixed ones under its canvas and those of the popup table,
// made on first use. A popup whose screen is not built yet is looked up by name and, when absent, one
// line on stderr says so and the player reads "not available yet" in the alert (see NotAvailableYet).
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/management/heroes/PopupAlliesDetailControl.h"
#include "game/management/items/PopupSellItem.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/PreferenceCounter.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/AlertAdsController.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shell/popups/PopupConfirmController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "platform/Analytics.h"

namespace game::shell {

const std::array<std::string, 19> MainController::kPopupTemplates = {"PopupSellItem",
                                                                     "PopupBonusPack",
                                                                     "PopupBonusStartPack",
                                                                     "PopupBonusSpecialPack",
                                                                     "PopupLuckySpin",
                                                                     "PopupLuckySpinGold",
                                                                     "PopupRate",
                                                                     "Popup7DayGift",
                                                                     "PopupBonusIAPPack",
                                                                     "PopupNotificationMoney",
                                                                     "PopupIAPSubscribe",
                                                                     "PopupDetailSubscribe",
                                                                     "PopupPackAllies",
                                                                     "PopupRaidLevel",
                                                                     MainControllerTemplate::kPopupLoading,
                                                                     "PopupAlliesDetail",
                                                                     "PopupTopUser",
                                                                     "PopupProfile",
                                                                     "PopupEvent"};

namespace {

// Table ids with a meaning of their own here.
constexpr int kSellItemId = 1;
constexpr int kLuckySpinId = 5;
constexpr int kLuckySpinGoldId = 6;
constexpr int kRaidLevelId = 14;
constexpr int kLoadingId = 15;
constexpr int kAlliesDetailId = 16;
// Entries up to this id are placed at the middle of the canvas when made.
constexpr int kLastCentredId = 16;

// Drawing positions among the app-wide popups (0 is drawn beneath all others).
constexpr int kItemDetailPosition = 2;
constexpr int kBonusPackPosition = 1;
constexpr int kSubscribePosition = 1;
constexpr int kRaidLevelPosition = 3;
constexpr int kAlliesDetailPosition = 4;

// The popup when this controller has it; else null, with "not available yet" logged and shown.
engine::GameObject* Available(const engine::ObjectRef<engine::GameObject>& popup, const std::string& name) {
  engine::GameObject* object = popup.Get();
  if (!object) NotAvailableYet(name + ":");
  return object;
}

// A component every popup of its kind carries; a popup built without it is a fault of its template.
template <class T>
T& Required(engine::GameObject& popup, const char* componentName) {
  T* component = popup.GetComponent<T>();
  if (!component)
    throw std::logic_error("the popup \"" + popup.name + "\" has no " + componentName + " on its object");
  return *component;
}

// The pack panel of the pack popups.
shop::PopupBonusPackUI& PackPanel(engine::GameObject& popup) {
  auto* panel = popup.GetComponentInChildren<shop::PopupBonusPackUI>(true);
  if (!panel) throw std::logic_error("the popup \"" + popup.name + "\" has no PopupBonusPackUI");
  return *panel;
}

void Show(engine::GameObject& popup) { Required<PopupController>(popup, "PopupController").ShowPopup(); }

void First(engine::GameObject& popup) { popup.transform()->SetAsFirstSibling(); }
void Last(engine::GameObject& popup) { popup.transform()->SetAsLastSibling(); }
void At(engine::GameObject& popup, int position) { popup.transform()->SetSiblingIndex(position); }

// Most table entries open beneath the other app-wide popups: made on first use, moved first, shown.
// Null when the entry is not available.
engine::GameObject* ShowFirst(MainController& controller, int id) {
  engine::GameObject* popup = controller.PopupEntry(id);
  if (!popup) return nullptr;
  First(*popup);
  Show(*popup);
  return popup;
}

}  // namespace

engine::GameObject* MainController::PopupEntry(int id) {
  if (id < 1 || id > static_cast<int>(kPopupTemplates.size()))
    throw std::out_of_range("MainController::PopupEntry: no popup with id " + std::to_string(id));
  const std::string& name = kPopupTemplates[static_cast<size_t>(id - 1)];
  // The loading overlay is the one entry that lives outside the canvas, on its own across scenes.
  if (id == kLoadingId) {
    if (!loadingPopup) {
      if (!engine::ui::PopupRegistry::Has(name)) {
        // Nobody presses for the loading overlay: a missing one is only logged.
        OfferedByTheGame unasked;
        NotAvailableYet(name + ":");
        return nullptr;
      }
      engine::GameObject* overlay = engine::ui::PopupRegistry::Open(name, nullptr);
      overlay->SetActive(false);
      engine::DontDestroyOnLoad(overlay);
      loadingPopup = overlay;
    }
    return loadingPopup.Get();
  }
  engine::ObjectRef<engine::GameObject>& slot = popupByIDs[static_cast<size_t>(id - 1)];
  if (engine::GameObject* made = slot.Get()) return made;
  if (!engine::ui::PopupRegistry::Has(name)) {
    NotAvailableYet(name + ":");
    return nullptr;
  }
  engine::ui::Canvas* canvas = _canvas.Get();
  if (!canvas) {
    engine::Log::Error(name + ": not available yet (this app-wide controller has no canvas)");
    return nullptr;
  }
  engine::GameObject* popup = engine::ui::PopupRegistry::Open(name, canvas->transform());
  // Made hidden, so the Show that follows opens it with its animation and sound.
  popup->SetActive(false);
  popup->transform()->SetLocalScale({1.0f, 1.0f});
  if (id <= kLastCentredId) {
    if (auto* rect = popup->GetComponent<engine::ui::RectTransform>()) {
      rect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
      popup->transform()->SetLocalPosition({0.0f, 0.0f});
    }
  }
  slot = popup;
  return popup;
}

// ---- Fixed popups ----

void MainController::ShowPopupMoney() {
  engine::GameObject* popup = Available(popupMoney, MainControllerTemplate::kPopupMoney);
  if (!popup) return;
  services::IncrementPreference(services::PlayerPreferDefined::NumbOpenShop);
  Show(*popup);
  Last(*popup);
}

void MainController::ShowPopupExchangeGem() {
  engine::GameObject* popup = Available(popupExchangeGem, MainControllerTemplate::kPopupExchangeGem);
  if (!popup) return;
  Show(*popup);
  services::IncrementPreference(services::PlayerPreferDefined::ShowPopupExchange);
}

void MainController::ShowPopupItemDetail(const data::BonusItems& entry) {
  engine::GameObject* popup = Available(popupItemDetail, MainControllerTemplate::kPopupItemDetail);
  if (!popup) return;
  // A reward entry that cannot be shown leaves the popup as far as it got; the player can close it.
  try {
    Show(*popup);
    Required<DetailGameItemController>(*popup, "DetailGameItemController").ShowGameItemDetail(entry);
    At(*popup, kItemDetailPosition);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(MainControllerTemplate::kPopupItemDetail) +
                       ": the reward entry could not be shown: " + error.what());
  }
}

void MainController::ShowPopupRecipe(const std::shared_ptr<data::CraftModel>& recipe) {
  engine::GameObject* popup = Available(popupItemDetail, MainControllerTemplate::kPopupItemDetail);
  if (!popup) return;
  Show(*popup);
  Required<DetailGameItemController>(*popup, "DetailGameItemController").ShowCraftDetail(recipe);
  At(*popup, kItemDetailPosition);
}

void MainController::ShowItemDetail(const std::shared_ptr<data::ItemModel>& item) {
  engine::GameObject* popup = Available(popupItemDetail, MainControllerTemplate::kPopupItemDetail);
  if (!popup) return;
  Show(*popup);
  Required<DetailGameItemController>(*popup, "DetailGameItemController").ShowItemDetail(item);
  At(*popup, kItemDetailPosition);
}

void MainController::OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) {
  engine::GameObject* popup = Available(popupItemDetail, MainControllerTemplate::kPopupItemDetail);
  if (!popup) return;
  Show(*popup);
  Required<DetailGameItemController>(*popup, "DetailGameItemController").OpenLootBox(box, count);
  At(*popup, kItemDetailPosition);
}

void MainController::ShowAlert(const std::string& title, const std::string& content) {
  // The alert is where "not available yet" is shown, so its own absence can only be logged.
  engine::GameObject* popup = popupAlert.Get();
  if (!popup) {
    engine::Log::Error(std::string(MainControllerTemplate::kPopupAlert) + ": not available yet");
    return;
  }
  Show(*popup);
  Required<AlertController>(*popup, "AlertController").ShowAlert(title, content);
  Last(*popup);
}

void MainController::ShowAlertNoGem(const std::string& title, const std::string& /*content*/) {
  engine::GameObject* popup = Available(popupNoGem, MainControllerTemplate::kPopupNoGem);
  if (!popup) return;
  const int count = services::IncrementPreference(services::PlayerPreferDefined::NoGemCount);
  Show(*popup);
  Required<AlertController>(*popup, "AlertController")
      .ShowAlert(title, services::Lang::getInstance()->getString("alert_no_gem"));
  platform::Analytics::Get().LogEvent("alert_no_gem", {{"numb", std::to_string(count)}});
}

void MainController::ShowAlertNoCoins(const std::string& title, const std::string& /*content*/) {
  engine::GameObject* popup = Available(popupNoMoney, MainControllerTemplate::kPopupNoMoney);
  if (!popup) return;
  const int count = services::IncrementPreference(services::PlayerPreferDefined::NoCoinsCount);
  Show(*popup);
  Required<AlertController>(*popup, "AlertController")
      .ShowAlert(title, services::Lang::getInstance()->getString("alert_no_coins"));
  Last(*popup);
  platform::Analytics::Get().LogEvent("alert_no_coins", {{"numb", std::to_string(count)}});
}

void MainController::ShowPopupConfirm(const std::string& title, const std::string& content,
                                      const std::string& yesLabel, std::function<void()> yesAction,
                                      std::function<void()> noAction, PopupConfirmController::Look look) {
  engine::GameObject* popup = Available(popupConfirm, MainControllerTemplate::kPopupConfirm);
  if (!popup) return;
  Show(*popup);
  auto& confirm = Required<PopupConfirmController>(*popup, "PopupConfirmController");
  confirm.ShowPopupConfirm(title, content, yesLabel, "");
  confirm.SetLook(look);
  confirm.SetYesAction(std::move(yesAction));
  confirm.SetNoAction(std::move(noAction));
}

void MainController::ShowPopupQuitGame() {
  if (engine::GameObject* popup = Available(popupQuitGame, MainControllerTemplate::kPopupQuitGame))
    Show(*popup);
}

bool MainController::ShowAds() { return false; }

void MainController::ShowPopupAddMoney(int64_t coins, int64_t gems, int64_t stamina, int64_t raidTicket,
                                       const std::string& vipText) {
  engine::GameObject* popup = Available(popupAddMoney, MainControllerTemplate::kPopupAddMoney);
  if (!popup) return;
  // The counter is its own animation: no show state, no sound.
  popup->SetActive(true);
  Required<PopupAddMoneyUI>(*popup, "PopupAddMoneyUI").SetAddMoney(coins, gems, stamina, raidTicket, vipText);
  Last(*popup);
}

void MainController::ShowAlertVideoAds() {
  engine::GameObject* popup = Available(popupAlertVideoAds, MainControllerTemplate::kPopupAlertVideoAds);
  if (!popup) return;
  Show(*popup);
  Required<AlertAdsController>(*popup, "AlertAdsController").ShowPopupAlertAds();
}

void MainController::ShowAlertVideoAdsFailed() {
  engine::GameObject* popup = Available(popupAlertVideoAds, MainControllerTemplate::kPopupAlertVideoAds);
  if (!popup) return;
  Required<AlertAdsController>(*popup, "AlertAdsController").ShowErrorLoadingAds();
}

void MainController::ClosePopupAlertAds() {
  // Nothing to close is nothing to tell the player: only logged.
  engine::GameObject* popup = popupAlertVideoAds.Get();
  if (!popup) {
    engine::Log::Error(std::string(MainControllerTemplate::kPopupAlertVideoAds) + ": not available yet");
    return;
  }
  Required<PopupController>(*popup, "PopupController").ClosePopup();
}

// ---- Popups of the table, made on first use ----
// What each screen is given (the item to sell, the pack...) belongs to that screen's own work and is
// passed there once the screen exists.

void MainController::ShowPopupSellItems(const std::shared_ptr<data::ItemModel>& item, int gems, int coins) {
  engine::GameObject* popup = PopupEntry(kSellItemId);
  if (!popup) return;
  if (!item) {
    // A sell button with nothing to sell: an empty popup would sell nothing.
    engine::Log::Error(kPopupTemplates[kSellItemId - 1] + ": no item given; nothing shown");
    return;
  }
  First(*popup);
  Show(*popup);
  Required<management::PopupSellItem>(*popup, "PopupSellItem").SetItemDetail(item, gems, coins);
}

void MainController::ShowPopupBonusPack(const std::shared_ptr<data::InAppModel>& pack) {
  engine::GameObject* popup = PopupEntry(2);
  if (!popup) return;
  At(*popup, kBonusPackPosition);
  Show(*popup);
  PackPanel(*popup).ShowSinglePack(pack);
}

void MainController::ShowPopupBonusStartPack() {
  if (engine::GameObject* popup = ShowFirst(*this, 3))
    PackPanel(*popup).ShowSinglePack(shop::ListIAPManager::GetInstance()->GetStartPack());
}

void MainController::ShowPopupBonusSpecialPack() {
  engine::GameObject* popup = ShowFirst(*this, 4);
  if (!popup) return;
  const std::shared_ptr<data::BonusPackDBModel>& rotation = shop::BonusPackManager::GetInstance()->bonusPack;
  PackPanel(*popup).SetBonusPack(rotation ? rotation->numbOpen : 0);
}

void MainController::ShowPopupLuckySpin() {
  if (!PopupEntry(kLuckySpinId)) return;
  // One wheel at a time: the other one goes at once, without its closing animation.
  if (engine::GameObject* gold = popupByIDs[kLuckySpinGoldId - 1].Get()) gold->SetActive(false);
  ShowFirst(*this, kLuckySpinId);
}

void MainController::ShowPopupLuckySpinGold() {
  if (!PopupEntry(kLuckySpinGoldId)) return;
  if (engine::GameObject* normal = popupByIDs[kLuckySpinId - 1].Get()) normal->SetActive(false);
  ShowFirst(*this, kLuckySpinGoldId);
}

void MainController::ShowPopupRate() {
  engine::GameObject* popup = PopupEntry(7);
  if (!popup) return;
  Last(*popup);
  Show(*popup);
}

void MainController::ShowPopup7DayGift() { ShowFirst(*this, 8); }

void MainController::ShowPopupBonusIAPPack(int packId) {
  if (engine::GameObject* popup = ShowFirst(*this, 9)) PackPanel(*popup).SetBonusIAPPack(packId);
}

void MainController::ShowPopupNotificationMoneyPush() {
  engine::GameObject* popup = PopupEntry(10);
  if (!popup) return;
  First(*popup);
  // Already up: only brought beneath the others, not shown a second time.
  if (!popup->activeSelf()) Show(*popup);
}

void MainController::ShowPopupSubscribe() {
  engine::GameObject* popup = PopupEntry(11);
  if (!popup) return;
  At(*popup, kSubscribePosition);
  Show(*popup);
}

void MainController::ShowPopupDetailSubscribe() { ShowFirst(*this, 12); }

void MainController::showPopupAlliesPack() { ShowFirst(*this, 13); }

void MainController::ShowPopupRaidLevel(const std::shared_ptr<data::LevelModel>& level,
                                        const std::shared_ptr<data::LevelSaveModel>& savedLevel,
                                        engine::GameObject* /*levelCell*/) {
  engine::GameObject* popup = PopupEntry(kRaidLevelId);
  if (!popup) return;
  if (!level) {
    // A stage cell whose level file could not be found: an empty stage popup would play nothing.
    engine::Log::Error(kPopupTemplates[kRaidLevelId - 1] + ": no stage given; nothing shown");
    return;
  }
  Show(*popup);
  Required<campaign::RaidLevelController>(*popup, "RaidLevelController").SetLevelData(level, savedLevel);
  At(*popup, kRaidLevelPosition);
}

void MainController::ShowPopupLoading(bool show) {
  if (!show) {
    if (engine::GameObject* overlay = loadingPopup.Get()) overlay->SetActive(false);
    return;
  }
  if (engine::GameObject* overlay = PopupEntry(kLoadingId)) overlay->SetActive(true);
}

void MainController::ShowPopupAlliesDetail(const std::shared_ptr<data::CharacterModel>& ally) {
  engine::GameObject* popup = PopupEntry(kAlliesDetailId);
  if (!popup) return;
  if (!ally) {
    // A detail popup of nobody would show a blank panel.
    engine::Log::Error(kPopupTemplates[kAlliesDetailId - 1] + ": no ally given; nothing shown");
    return;
  }
  At(*popup, kAlliesDetailPosition);
  Show(*popup);
  Required<management::PopupAlliesDetailControl>(*popup, "PopupAlliesDetailControl").SetAlliesData(ally);
}

void MainController::ShowPopupTopUser() { ShowFirst(*this, 17); }

void MainController::ShowPopupProfile() { ShowFirst(*this, 18); }

void MainController::ShowPopupEvent() { ShowFirst(*this, 19); }

}  // namespace game::shell
