/*
 * Runs the loot-box lesson as one chain: enabling it resets the hands and opens the guide,
 * ChatArrived lays the copied cell and a hand over the real one, showLootBoxInfo passes the pulse
 * to the popup's hand, and OpenLootBox ends and saves the lesson.
 */
#include "game/campaign/tutorials/TutorialTreasure.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shop/LootBoxItemUI.h"

namespace game::campaign {

void TutorialTreasure::OnEnable() {
  StopPulse(handObj.Get());
  Show(handObj, false);
  if (itemTreasureOpen) itemTreasureOpen->gameObject()->SetActive(false);
  Show(handOpenLootBox, false);
  OpenGuide();
}

void TutorialTreasure::ChatArrived() {
  Pulse(handObj.Get());
  if (!itemTreasure || !itemTreasureOpen) return;
  itemTreasureOpen->SetLootBoxData(itemTreasure->GetCurrentTreasureModel());
  itemTreasureOpen->gameObject()->SetActive(true);
  PutOn(itemTreasureOpen->gameObject(), itemTreasure->gameObject());
  PutOn(handObj.Get(), itemTreasure->gameObject());
}

void TutorialTreasure::showLootBoxInfo() {
  StopPulse(handObj.Get());
  Show(handObj, false);
  Pulse(handOpenLootBox.Get());
  if (btnOpenFree) btnOpenFree->interactable = false;
}

void TutorialTreasure::OpenLootBox() {
  StopPulse(handOpenLootBox.Get());
  Show(handOpenLootBox, false);
  gameObject()->SetActive(false);
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(1);
  HomeLesson::SavePreferences();
  // Pairs with showLootBoxInfo, which switched this button off; nothing else in this class
  // switches it on again.
  if (btnOpenFree) btnOpenFree->interactable = true;
}

}  // namespace game::campaign
