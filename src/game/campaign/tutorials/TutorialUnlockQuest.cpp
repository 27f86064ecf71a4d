/*
 * Leads the player from the map to a copy of the quest button and then hands the tutorial over to
 * the craft step. OnEnable resets what an earlier run left behind, ChatArrived starts the first
 * hand, ShowMenu glides it to the second, and FinishShowQuest or SkipAllTutorial ends the lesson.
 */
#include "game/campaign/tutorials/TutorialUnlockQuest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapController.h"
#include "game/services/SingletonClass.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/HomeController.h"

namespace game::campaign {

void TutorialUnlockQuest::Awake() {
  if (handObj) handStart_ = handObj->transform()->localPosition();
}

void TutorialUnlockQuest::OnEnable() {
  if (handObj) {
    StopPulse(handObj.Get());
    // ShowMenu leaves this hand on the second one's place, so without the reset a later opening
    // would start there.
    handObj->transform()->SetLocalPosition(handStart_);
  }
  Show(handObj, false);
  Show(handObj2, false);
  Show(btnQuest, false);
  Show(btnSkip, false);
  SetText(langQuest, "quest" + std::to_string(tutorialStep));
  OpenGuide(kChatDelay);
}

void TutorialUnlockQuest::OnDisable() {
  StopPulse(handObj.Get());
  StopPulse(handObj2.Get());
}

void TutorialUnlockQuest::ChatArrived() {
  Pulse(handObj.Get());
  if (mapController) mapController->HideAllTutorial();
  Show(btnSkip, true);
}

void TutorialUnlockQuest::ShowMenu() {
  if (!handObj || !handObj2) return;
  // The callback runs after the pause and the glide, about 0.8 s later, so it holds a reference it
  // can test, not a bare this.
  const engine::ObjectRef<TutorialUnlockQuest> self(this);
  Glide(handObj.Get(), PlaceOf(*handObj, *handObj2), kHandGlide, kHandDelay, [self] {
    if (!self) return;
    if (engine::GameObject* copy = self->btnQuest.Get()) {
      copy->SetActive(true);
      if (auto* label = copy->GetComponentInChildren<engine::ui::Text>(true))
        label->gameObject()->SetActive(false);
    }
    Pulse(self->handObj2.Get());
    StopPulse(self->handObj.Get());
    Show(self->handObj, false);
  });
}

void TutorialUnlockQuest::FinishShowQuest() {
  gameObject()->SetActive(false);
  HomeLesson::SetReadyTutorial(0);
  HomeLesson::SetShowMapTutorial(1);
  // The step and both flags are set before the maps reload, so a reload that reads them finds the
  // craft step.
  HomeLesson::SetStep(TutorialStep::Craft, true);
  MapController* registered = services::SingletonClass<MapController>::Instance();
  if (registered) registered->ReloadTutorial();
  if (mapController) mapController->ReloadTutorial();
  HomeLesson::SavePreferences();
}

void TutorialUnlockQuest::SkipAllTutorial() {
  // The home controller's tab bar is the fallback when the map or its reference is missing; with
  // neither, the skip still goes ahead.
  shell::GameTabbar* tabbar = mapController ? mapController->gameTabbar.Get() : nullptr;
  if (!tabbar) {
    shell::HomeController* home = shell::HomeController::GetInstance();
    tabbar = home ? home->_tabbar.Get() : nullptr;
  }
  if (tabbar) tabbar->canChangeTab = true;
  HomeLesson::SkipAll(gameObject());
}

}  // namespace game::campaign
