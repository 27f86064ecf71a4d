/*
 * Opens, tracks and closes the popups of a scene above one shared black filter. Most show methods
 * take the same path: they refuse while isOpen is set, get the popup from its field or template,
 * pass it to LockedOpen, and then give the data to the popup's own component. The flag isOpen
 * marks the short lock after an opening, not that a popup is visible. ClosePopup acts on curPopup
 * alone, so the offline-coins popup, the tutorial holder and the reward popups, which are shown
 * without LockedOpen, are not recorded for it.
 */
#include "game/shell/popups/GamePopupController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/tutorials/TutorialHomeUI.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/live/OfflineCoinsClaim.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/heroes/EvolutionHeroUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/PopupLootBoxInfo.h"

namespace game::shell {
namespace {

/// The host of the scene that started last. A handle, so it reads as absent once that scene is gone.
using Holder = services::ComponentHolder<GamePopupController>;

// Logged, and shown to the player unless the game opened it by itself.
void NotAvailable(const std::string& popup) {
  NotAvailableYet("GamePopupController: popup \"" + popup + "\"");
}

/// The popup in `field`, made under `host` from `templateName` when it has none yet (scale 1, local
/// position zero). Null, logged and shown, when the template is not registered yet.
engine::GameObject* MadeOnFirstUse(GamePopupController& host, engine::ObjectRef<engine::GameObject>& field,
                                   const std::string& templateName) {
  // A popup set by the scene or made earlier is returned as it is, without resetting its scale or
  // position.
  if (field) return field.Get();
  if (!engine::ui::PopupRegistry::Has(templateName)) {
    NotAvailable(templateName);
    return nullptr;
  }
  engine::GameObject* popup = engine::ui::PopupRegistry::Open(templateName, host.transform());
  popup->transform()->SetLocalScale({1, 1});
  popup->transform()->SetLocalPosition({0, 0});
  // Kept for the next call. The field is a handle, so once the popup is destroyed it reads as
  // empty and the next call makes a new one.
  field = popup;
  return popup;
}

/// The reward popup in `field`, made under `host` from the reward template when the scene set none.
management::PopupCraftReward* RewardPopup(GamePopupController& host,
                                          engine::ObjectRef<management::PopupCraftReward>& field) {
  if (field) return field.Get();
  // The grant is made already; a reward screen not built yet is only logged.
  OfferedByTheGame unasked;
  // MadeOnFirstUse fills a handle to an object, while the caller's field holds the component, so a
  // local handle takes the object and the component is stored afterwards.
  engine::ObjectRef<engine::GameObject> made;
  engine::GameObject* popup = MadeOnFirstUse(host, made, management::PopupCraftReward::kTemplateName);
  if (!popup) return nullptr;
  field = popup->GetComponent<management::PopupCraftReward>();
  return field.Get();
}

/// Activates `popup` and plays its show through its `PopupController` when it has one.
void ShowOn(engine::GameObject* popup) {
  // An earlier ClosePopup may have left the object inactive, and a popup without a PopupController
  // needs nothing more than this to appear.
  popup->SetActive(true);
  if (auto* controller = popup->GetComponent<PopupController>()) controller->ShowPopup();
}

/// The tutorial holder, made on first use and activated; its host component, or null when the holder
/// is not built yet or carries none (a plain stand-in holder is only shown).
campaign::TutorialHomeUI* TutorialHost(GamePopupController& host) {
  // The tutorial comes by itself: a holder not built yet is only logged.
  OfferedByTheGame unasked;
  // The equip-hero fields serve every tutorial step: one holder is made and reused, and the caller
  // then picks the view on it.
  engine::GameObject* holder =
      MadeOnFirstUse(host, host.popupTutorialEquipHero, host.popupTutorialEquipHeroTemplate);
  if (!holder) return nullptr;
  holder->SetActive(true);
  return holder->GetComponent<campaign::TutorialHomeUI>();
}

/// The slot of a hero screen that holds items of `kind`; null for kinds no slot holds.
std::shared_ptr<data::ItemModel> WornInSlot(const HeroSlotsView& heroScreen, data::ItemType kind) {
  switch (kind) {
    case data::ItemType::Weapon:
      return heroScreen.GetCurWeapon();
    case data::ItemType::Armor:
      return heroScreen.GetCurArmor();
    case data::ItemType::Artifact:
      return heroScreen.GetCurArtifact();
    default:
      return nullptr;
  }
}

}  // namespace

// Callers have to allow for null: the holder is filled in Start and reads as absent once that
// scene is gone.
GamePopupController* GamePopupController::GetInstance() { return Holder::Get(); }

void GamePopupController::Start() {
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::isIphoneX) == 1) {
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->matchWidthOrHeight = 0.0f;
  }
  // A host that starts later replaces the one held before.
  Holder::Held() = this;
}

// Ends the opening lock by hand. A host disabled during the wait in ShowBlackFilter could
// otherwise come back with isOpen still true, and would then refuse to open or close popups.
void GamePopupController::OnDisable() { isOpen = false; }

// The common opening step. It does not test isOpen itself, so callers do that first; it records
// the popup so that ClosePopup knows its target, starts the filter and the lock, and then shows
// the popup.
void GamePopupController::LockedOpen(engine::GameObject* popup) {
  curPopup = popup;
  StartRoutine(ShowBlackFilter());
  ShowOn(popup);
}

// Shows the item in one of three views. An equipped item gets the equipped view; an item that is
// not worn is compared with the one in the matching slot when a hero screen is given and that slot
// is filled; otherwise it is shown alone. The popup must be set by the scene, as there is no
// template to make it from.
void GamePopupController::SelectItem(const std::shared_ptr<data::ItemModel>& item,
                                     HeroSlotsView* heroScreen) {
  if (isOpen) return;
  engine::GameObject* popup = popupItemDetail.Get();
  ItemPopupView* view = popup ? popup->GetComponent<ItemPopupView>() : nullptr;
  if (!view) return NotAvailable("popupItemDetail");
  if (!item) {
    engine::Log::Error("GamePopupController: no item given to the item popup; nothing shown");
    return;
  }
  // Comes after the checks above, so a missing view or item neither darkens the screen nor starts
  // the lock.
  LockedOpen(popup);
  // Tested before the slot, so a worn item is not compared with itself.
  if (item->equip == 1) return view->showItemEquipDetail(item);
  if (heroScreen) {
    if (std::shared_ptr<data::ItemModel> worn = WornInSlot(*heroScreen, item->itemType)) {
      return view->showItemDetailWithCurEquip(item, worn);
    }
  }
  view->showItemDetail(item);
}

// Refused during the opening lock, so a quick second tap cannot close a popup that is just
// appearing. The field curPopup is left set afterwards, which is why CloseCurrentPopup also asks
// whether the popup is active.
void GamePopupController::ClosePopup() {
  if (isOpen) return;
  if (engine::GameObject* popup = curPopup.Get()) {
    if (auto* controller = popup->GetComponent<PopupController>()) {
      controller->ClosePopup();
    } else {
      popup->SetActive(false);
    }
  }
  // Started even when no popup is recorded, so the filter goes away in that case too.
  StartRoutine(HideBlackFilterAtEndOfFrame());
}

// The answer tells whether a recorded popup was visible, not whether it has closed: during the
// opening lock ClosePopup returns at once and the answer is still true.
bool GamePopupController::CloseCurrentPopup() {
  if (!curPopup || !curPopup->activeInHierarchy()) return false;
  ClosePopup();
  return true;
}

// Hides the filter at once, where ClosePopup waits for the end of the frame; the popup itself and
// curPopup are not touched.
void GamePopupController::HideBlackFilter() {
  if (blackFilter && blackFilter->activeSelf()) blackFilter->SetActive(false);
}

// Makes a popup opened elsewhere the target of ClosePopup, without showing it or starting the
// lock.
void GamePopupController::SetCurPopup(engine::GameObject* popup) { curPopup = popup; }

void GamePopupController::ShowPopupEvolutionHero(const std::shared_ptr<data::CharacterModel>& hero,
                                                 engine::GameObject* heroScreen) {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupEvolutionHero, popupEvolutionHeroTemplate);
  if (!popup) return;
  // Needed for a popup that was already in the field, since MadeOnFirstUse centres only the ones
  // it creates.
  popup->transform()->SetLocalPosition({0, 0});
  LockedOpen(popup);
  auto* evolution = popup->GetComponent<management::EvolutionHeroUI>();
  // The popup is already open at this point, so without the component it stays on screen with no
  // hero data.
  if (!evolution) {
    engine::Log::Error("GamePopupController: the popup \"" + popupEvolutionHeroTemplate +
                       "\" has no EvolutionHeroUI; it shows no hero");
    return;
  }
  // The hero screen is optional: without one, or without its controller, null is passed on.
  evolution->SetHeroData(hero,
                         heroScreen ? heroScreen->GetComponent<management::HeroUIController>() : nullptr);
}

void GamePopupController::ShowPopupRaidLevel(const std::shared_ptr<data::LevelModel>& level,
                                             const std::shared_ptr<data::LevelSaveModel>& savedLevel,
                                             engine::GameObject* /*levelCell*/) {
  if (isOpen) return;
  if (!level) {
    engine::Log::Error("GamePopupController: no stage given to the stage popup; nothing shown");
    return;
  }
  engine::GameObject* popup = MadeOnFirstUse(*this, popupRaidLevel, popupRaidLevelTemplate);
  if (!popup) return;
  auto* stage = popup->GetComponent<campaign::RaidLevelController>();
  // Checked before LockedOpen, so the exception leaves curPopup, the filter and the lock as they
  // were.
  if (!stage) {
    throw std::logic_error("GamePopupController: the popup \"" + popupRaidLevelTemplate +
                           "\" has no RaidLevelController");
  }
  LockedOpen(popup);
  stage->SetLevelData(level, savedLevel);
}

void GamePopupController::ShowPopupStarBonus() {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupStarBonus, popupStarBonusTemplate);
  if (!popup) return;
  // Just above the filter, beneath the other popups of the scene.
  popup->transform()->SetSiblingIndex(1);
  // The popup gets no data from here, only the filter, the lock and its show.
  LockedOpen(popup);
}

void GamePopupController::ShowPopupLootBoxInfo(const std::shared_ptr<shop::TreaSureModel>& box, int count,
                                               bool tutorial) {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupLootBoxInfo, popupLootBoxInfoTemplate);
  if (!popup) return;
  LockedOpen(popup);
  // The view is searched for below the root as well, so it may sit on a child of the popup.
  if (auto* view = popup->GetComponentInChildren<shop::PopupLootBoxInfo>(true))
    view->SetLootBoxData(box, count, tutorial);
}

// Uses the same popup object as ShowPopupLootBoxInfo; the two differ only in the data call, so the
// one that opened it last decides what it shows.
void GamePopupController::ShowPopupLootBoxFreeInfo(const std::shared_ptr<shop::TreaSureModel>& box,
                                                   engine::GameObject* freeBoxCell) {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupLootBoxInfo, popupLootBoxInfoTemplate);
  if (!popup) return;
  LockedOpen(popup);
  if (auto* view = popup->GetComponentInChildren<shop::PopupLootBoxInfo>(true))
    view->SetLootBoxFreeData(box, freeBoxCell);
}

void GamePopupController::ShowPopupDailyGift() {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupDailyGift, popupDailyGiftTemplate);
  if (!popup) return;
  LockedOpen(popup);
}

void GamePopupController::ShowPopupSetting() {
  if (isOpen) return;
  engine::GameObject* popup = MadeOnFirstUse(*this, popupSetting, popupSettingTemplate);
  if (!popup) return;
  LockedOpen(popup);
}

// Tests no lock and does not go through LockedOpen, so it can appear over another popup. The
// filter and curPopup stay as they are, and ClosePopup keeps acting on the popup recorded before.
void GamePopupController::ShowPoppupOfflieConInfo(int coinsPerMinute, int minutes) {
  engine::GameObject* popup = MadeOnFirstUse(*this, popupOfflineCoinInfo, popupOfflineCoinInfoTemplate);
  if (!popup) return;
  ShowOn(popup);
  if (auto* claim = popup->GetComponent<live::OfflineCoinsClaim>())
    claim->SetOfflineCoinData(coinsPerMinute, minutes);
}

// This and the next three methods share the holder from TutorialHost and differ only in the view
// they ask for; when the holder has no TutorialHomeUI, nothing more than the holder is shown.
void GamePopupController::ShowPopupTutorialEquipHero() {
  if (campaign::TutorialHomeUI* tutorial = TutorialHost(*this)) tutorial->ShowPopupTutorial();
}

void GamePopupController::ShowPopupTutorialFight() {
  if (campaign::TutorialHomeUI* tutorial = TutorialHost(*this)) tutorial->ShowPopupFight();
}

void GamePopupController::ShowPopupTutorialEquipItems() {
  if (campaign::TutorialHomeUI* tutorial = TutorialHost(*this)) tutorial->ShowPopupEquipItems();
}

// The castle step is the equip-allies view of the shared holder.
void GamePopupController::ShowPopupCastle() {
  if (campaign::TutorialHomeUI* tutorial = TutorialHost(*this)) tutorial->ShowPopupEquipAllies();
}

// Craft and ally rewards use one template but separate fields, so each kind keeps a popup of its
// own and they do not overwrite each other's content.
void GamePopupController::ShowPopupCraftReward(const std::shared_ptr<data::ItemModel>& item) {
  if (management::PopupCraftReward* popup = RewardPopup(*this, _craftRewardPopup))
    popup->UpdateData(item, true);
}

void GamePopupController::ShowPopupAlliesReward(const std::shared_ptr<data::CharacterModel>& ally) {
  if (management::PopupCraftReward* popup = RewardPopup(*this, _alliesReward))
    popup->ShowAlliesHero(ally, true);
}

// The flag is raised before the wait and lowered after it. For kOpenLock seconds the methods that
// test isOpen return early, so a double tap on a cell opens one popup, not two.
engine::Routine GamePopupController::ShowBlackFilter() {
  if (blackFilter) blackFilter->SetActive(true);
  isOpen = true;
  co_await engine::Wait(kOpenLock);
  isOpen = false;
}

engine::Routine GamePopupController::HideBlackFilterAtEndOfFrame() {
  // Puts the hiding off to the end of the frame, so the filter is still there for the rest of the
  // frame in which the popup closes.
  co_await engine::EndOfFrame();
  if (engine::GameObject* filter = blackFilter.Get()) {
    filter->SetActive(false);
    // Restored for the next opening, so the filter catches touches again even if raycastTarget was
    // turned off while it was showing.
    if (auto* image = filter->GetComponent<engine::ui::Image>()) image->raycastTarget = true;
  }
}

}  // namespace game::shell
