/*
 * Drives the hero side of the tab: which hero the panel shows, which icons are visible, and how an
 * item moves on or off that hero. Switching on refreshes the icons and schedules the tutorial hint
 * and the weapon tab press, while `Start` picks the first hero. A tap on an icon arrives in
 * `OnSelectHero`, which remembers the hero and hands its record to the panel. Equipping and
 * unequipping find the slot through the panel, then update the inventory, the hero's row, the slot
 * and the panel in that order.
 */
#include "game/management/heroes/ListHeroesController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/SmallHeroUI.h"
#include "game/management/items/ListItemTabController.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::management {

using data::CharacterModel;
using data::ItemModel;
using data::ItemType;

namespace {

// Home tutorial steps whose hint stands on this tab.
constexpr int kStepEquipHero = 2;
constexpr int kStepEquipItemsFirst = 5;
constexpr int kStepEquipItemsLast = 6;

data::PlayerModel* Player() {
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  return game ? game->playerData.get() : nullptr;
}

// Searches by `charID`, so the order of the owned list does not matter; null entries are skipped,
// and null comes back when there is no player or no match.
std::shared_ptr<CharacterModel> OwnedHero(int heroID) {
  const data::PlayerModel* player = Player();
  if (!player) return nullptr;
  for (const auto& hero : player->listMainCharacter.listCharacters) {
    if (hero && hero->charID == heroID) return hero;
  }
  return nullptr;
}

// Null entries are left out, as in `OwnedHero`, so the count covers real records only.
int OwnedHeroCount() {
  const data::PlayerModel* player = Player();
  if (!player) return 0;
  return static_cast<int>(std::count_if(player->listMainCharacter.listCharacters.begin(),
                                        player->listMainCharacter.listCharacters.end(),
                                        [](const auto& hero) { return hero != nullptr; }));
}

bool OwnsAnAlly() {
  const data::PlayerModel* player = Player();
  return player && !player->listAllyHeroesDB.empty();
}

void CloseItemPopup() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
}

}  // namespace

ListHeroesController* ListHeroesController::GetInstance() {
  // The search covers calls made before any list has woken; its result is not stored, as only
  // `Awake` sets `instance_`.
  if (instance_) return instance_;
  return engine::FindObjectOfType<ListHeroesController>();
}

void ListHeroesController::Awake() {
  if (!instance_) instance_ = this;
}

void ListHeroesController::OnDestroy() {
  // Only the registered list clears the pointer, so destroying a second list leaves the first one
  // reachable.
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<CharacterModel> ListHeroesController::HeroToShow(int heroID) {
  if (std::shared_ptr<CharacterModel> owned = OwnedHero(heroID)) return owned;
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  if (!game || !game->GetListMainCharacter()) return nullptr;
  for (const auto& hero : game->GetListMainCharacter()->listCharacters) {
    if (hero && hero->charID == heroID) return hero;
  }
  return nullptr;
}

void ListHeroesController::Start() {
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  const data::PlayerModel* player = Player();
  if (!game || !player || !player->_playerdata) return;
  int shown = player->_playerdata->mainHero;
  // A trial hero above 0 wins over the main hero: with `mainHero` 1 and `trialTestHero` 3 the
  // panel opens on hero 3, or on hero 1 when `showHeroUnlock` is false.
  if (game->trialTestHero > 0 && showHeroUnlock) shown = game->trialTestHero;
  // A trial hero the player does not own yet is shown as the content has it, as a tap on its icon
  // would; an empty panel under a selected icon would tell the player nothing.
  if (_heroUISelect) _heroUISelect->SetHeroData(HeroToShow(shown));
  for (size_t i = 0; i < heroSmallIcons.size(); ++i) {
    engine::GameObject* icon = heroSmallIcons[i].Get();
    if (!icon) continue;
    // Icon indexes start at 0 and hero IDs at 1, so for hero 3 the toggle at index 2 goes on and
    // the others go off. Setting it without notifying keeps the icon's listener from calling
    // `OnSelectHero`, which would overwrite `trialTestHero`.
    if (auto* toggle = icon->GetComponent<engine::ui::Toggle>())
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) + 1 == shown);
  }
}

void ListHeroesController::OnEnable() {
  if (btnAlliesDetail) btnAlliesDetail->SetActive(OwnsAnAlly());
  // Only the counts are compared. `numbHero` starts at 0, so the first switch-on rebuilds the
  // icons as soon as one hero is owned.
  if (numbHero != OwnedHeroCount()) RebuildIcons();
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 1)
    Invoke("ShowTutorialHint", kTutorialDelay, [this] { ShowTutorialHint(); });
  if (_btnWeapon) Invoke(kSetTabWeapon, kWeaponTabDelay, [this] { SetTabWeapon(); });
}

// Cancelling by the same name used in `OnEnable` keeps a pending press from reaching the inventory
// after the list has been switched off.
void ListHeroesController::OnDisable() { CancelInvoke(kSetTabWeapon); }

void ListHeroesController::RebuildIcons() {
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  const std::shared_ptr<data::ListCharacter> content = game ? game->GetListMainCharacter() : nullptr;
  for (size_t i = 0; i < heroSmallIcons.size(); ++i) {
    engine::GameObject* icon = heroSmallIcons[i].Get();
    if (!icon) continue;
    auto* small = icon->GetComponent<SmallHeroUI>();
    if (std::shared_ptr<CharacterModel> owned = OwnedHero(static_cast<int>(i) + 1)) {
      icon->SetActive(true);
      if (small) small->SetHeroData(owned);
      continue;
    }
    icon->SetActive(showHeroUnlock);
    // Content records are taken by position, not by `charID`, so the content list has to hold hero
    // i + 1 at index i for the icon to match what a tap on it shows.
    if (small && content && i < content->listCharacters.size())
      small->SetHeroData(content->listCharacters[i]);
  }
  numbHero = OwnedHeroCount();
}

void ListHeroesController::ShowTutorialHint() {
  const data::PlayerModel* player = Player();
  if (!player || !player->_playerdata) return;
  // The step is read when the delay has run out, so the hint follows the player's progress at that
  // moment: 5 or 6 shows the item hint, 2 the hero hint.
  const int step = player->_playerdata->Tutorial;
  if ((step == kStepEquipItemsFirst || step == kStepEquipItemsLast) && popupTutorialEquipItems)
    popupTutorialEquipItems->SetActive(true);
  if (step == kStepEquipHero && popupTutorial) popupTutorial->SetActive(true);
}

void ListHeroesController::SetTabWeapon() {
  if (_btnWeapon) _btnWeapon->onClick.Invoke();
}

void ListHeroesController::OnSelectHero(int heroID) {
  // Owned heroes are remembered too, so while `showHeroUnlock` is set a later `Start` opens on the
  // last hero tapped instead of the main hero.
  if (data::GameDataManager* game = data::GameDataManager::GetInstance()) game->trialTestHero = heroID;
  if (_heroUISelect) _heroUISelect->SetHeroData(HeroToShow(heroID));
}

void ListHeroesController::SelectItem(const std::shared_ptr<ItemModel>& item) {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->SelectItem(item, _heroUISelect.Get());
}

void ListHeroesController::EquipItem(const std::shared_ptr<ItemModel>& item) {
  heroSelect = _heroUISelect;
  HeroUIController* panel = heroSelect.Get();
  if (!panel || !item) return CloseItemPopup();
  const std::shared_ptr<CharacterModel> hero = panel->GetCurentHero();
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  const std::shared_ptr<data::MainHeroesDBModel> row =
      hero && players ? players->GetMainHeroWithID(hero->charID) : nullptr;
  // A hero the player does not own wears nothing; the popup stays for another choice.
  if (!row) return;
  ItemEquipController* slot = panel->SlotOf(*item);
  if (!slot) return CloseItemPopup();
  // Has to be read before `slot->EquipItem`, which overwrites the slot's item; the inventory, the
  // row and the panel all need the old one. It is null when the slot was empty.
  const std::shared_ptr<ItemModel> replaced = slot->GetItemEquip();
  if (listItemTab) listItemTab->EquipItemOfKind(item->itemType, item, replaced);
  row->EquipItem(item, replaced);
  slot->EquipItem(item, hero);
  panel->EquipItem(item, replaced);
  CloseItemPopup();
}

void ListHeroesController::UnEquipItem(const std::shared_ptr<ItemModel>& item) {
  heroSelect = _heroUISelect;
  HeroUIController* panel = heroSelect.Get();
  if (!panel || !item) return;
  ItemEquipController* slot = panel->SlotOf(*item);
  if (!slot) return;
  const std::shared_ptr<CharacterModel> hero = panel->GetCurentHero();
  // Taking off is expressed as an equip with no new item and `item` as the one replaced; the panel
  // call below uses the same form.
  if (listItemTab) listItemTab->EquipItemOfKind(item->itemType, nullptr, item);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (const auto row = hero && players ? players->GetMainHeroWithID(hero->charID) : nullptr)
    row->UnEquipItem(item);
  // A null item makes the slot clear and save the worn flag of the item it shows, then draw the
  // empty picture for `hero`.
  slot->EquipItem(nullptr, hero);
  panel->EquipItem(nullptr, item);
}

void ListHeroesController::UpdateHeroUIStates() {
  for (const auto& panel : listHero) {
    if (panel) panel->UpdateButtonUseState();
  }
}

void ListHeroesController::ReloadSelectedHero() {
  if (_heroUISelect) _heroUISelect->ReloadData();
}

}  // namespace game::management
