/*
 * Drives the guide from HomeLesson's step counter, read afresh wherever a method branches on it.
 * OnEnable clears the hands and the cell copy, then opens the inventory unless the upgrade step is
 * on. ChatArrived places the hands for the current step, or passes the equip step over when
 * FirstWeaponCell finds nothing. A pick reaches SelectITem, which moves the pointing on to the
 * equip control, and one of the two finish methods advances the counter and hides the guide.
 */
#include "game/campaign/tutorials/TutorialEquipItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ListItemUIController.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::campaign {

void TutorialEquipItems::OnEnable() {
  StopPulse(handObj.Get());
  Show(handObj, false);
  if (itemUI) itemUI->gameObject()->SetActive(false);
  Show(handObj2, false);
  transform()->SetAsLastSibling();
  Show(btnSkip, false);
  OpenGuide();
  // The upgrade lesson starts from the worn weapon on the hero panel, which the inventory covers
  // here: only the equip lesson opens it.
  if (HomeLesson::Step() == TutorialStep::UpgradeItems) return;
  if (btnListItem) btnListItem->Press();
  if (btnAllItems) btnAllItems->Press();
}

engine::GameObject* TutorialEquipItems::FirstWeaponCell() const {
  const management::ListItemUIController* list = listItemWeapon.Get();
  if (!list || !list->listItemUI || list->listItemUI->transform()->childCount() == 0) return nullptr;
  if (list->GetListItem().empty()) return nullptr;
  const auto& cells = list->GetListItemCell();
  // The cell is looked up by the first listed item's counterID, so the list's order decides which
  // one is taken; an item without a cell gives null, as an empty list does.
  const auto cell = cells.find(list->GetListItem().front()->counterID);
  return cell == cells.end() ? nullptr : cell->second.Get();
}

void TutorialEquipItems::ChatArrived() {
  const int step = HomeLesson::Step();
  engine::GameObject* first = FirstWeaponCell();
  if (step == TutorialStep::EquipItems && !first) {
    // Nothing to put on: the equip lesson passes unseen and the upgrade lesson comes next.
    HomeLesson::SetReadyTutorial(0);
    HomeLesson::AdvanceStep();
    gameObject()->SetActive(false);
    Show(upgradeHand, false);
    HomeLesson::SavePreferences();
    return;
  }
  Pulse(handObj.Get());
  Show(btnSkip, true);
  if (step == TutorialStep::UpgradeItems) {
    if (itemUI) itemUI->gameObject()->SetActive(false);
    PutOn(handObj2.Get(), itemWeapon.Get());
    Pulse(upgradeHand.Get());
    Pulse(handObj2.Get());
  } else if (step == TutorialStep::EquipItems && itemUI) {
    // front() has an item here: a null cell at this step has already returned above, and
    // FirstWeaponCell gives a cell only from a non-empty list.
    itemUI->SetItemData(listItemWeapon->GetListItem().front());
    itemUI->gameObject()->SetActive(true);
    PutOn(itemUI->gameObject(), first);
    PutOn(handObj.Get(), first);
  }
}

void TutorialEquipItems::SelectITem() {
  // A weapon picked while the lesson is not on screen is an ordinary pick.
  if (!gameObject()->activeInHierarchy()) return;
  StopPulse(handObj.Get());
  Show(handObj, false);
  if (HomeLesson::Step() != TutorialStep::UpgradeItems) Show(equipHand, true);
  // Equip is blocked exactly while its hand shows: at step 5 the hand has just been shown, so the
  // button goes dead until FinishEquipItem turns it back on; with the hand hidden it stays usable.
  if (btnEquip) btnEquip->interactable = !(equipHand && equipHand->activeSelf());
  StopPulse(handObj2.Get());
  Show(handObj2, false);
  if (equipHand && equipHand->activeSelf()) Pulse(equipHand.Get());
}

void TutorialEquipItems::FinishEquipItem() {
  // The step and the flag change before SavePreferences, so the save comes after both.
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(0);
  gameObject()->SetActive(false);
  StopPulse(equipHand.Get());
  Show(equipHand, false);
  StopPulse(upgradeHand.Get());
  Show(upgradeHand, false);
  HomeLesson::ShowGoFight();
  HomeLesson::SavePreferences();
  if (btnEquip) btnEquip->interactable = true;
}

void TutorialEquipItems::FinishUpgradeItems() {
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(0);
  gameObject()->SetActive(false);
  StopPulse(upgradeHand.Get());
  Show(upgradeHand, false);
  HomeLesson::ShowGoFight();
  HomeLesson::SavePreferences();
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->CloseCurrentPopup();
}

void TutorialEquipItems::SkipAllTutorial() { HomeLesson::SkipAll(gameObject()); }

}  // namespace game::campaign
