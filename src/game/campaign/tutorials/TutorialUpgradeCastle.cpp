/*
 * Walks the player through the castle upgrade, the ally choice and the ally placement, one Finish
 * method per completed action. Each of the first two glides a hand to the next control, and its
 * arrival callback swaps the hands and changes which real buttons can be pressed. FinishEquipHero
 * moves the step on, closes the guide and saves.
 */
#include "game/campaign/tutorials/TutorialUpgradeCastle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::campaign {
namespace {

/// The chat key of the ally part of the lesson.
constexpr const char* kAlliesChat = "tutorial_21";

void SetPressable(const engine::ObjectRef<engine::ui::Button>& button, bool pressable) {
  if (button) button->interactable = pressable;
}

}  // namespace

void TutorialUpgradeCastle::OnEnable() {
  if (btnTabCastle) btnTabCastle->Press();
  transform()->SetAsLastSibling();
  SetText(lblChat, "tutorial_" + std::to_string(tutorialStep));
  for (engine::GameObject* hand : {handObj.Get(), handEquipHero.Get(), handSelectAllies.Get()}) {
    StopPulse(hand);
    if (hand) hand->SetActive(false);
  }
  Show(btnSkip, false);
  SetPressable(btnUpgrade, false);
  SetPressable(btnSelectAllies, false);
  OpenGuide();
}

void TutorialUpgradeCastle::ChatArrived() {
  // Held again: the castle screen sets its own controls up when it first shows, after the opening.
  SetPressable(btnUpgrade, false);
  SetPressable(btnSelectAllies, false);
  // At level 1 the lesson waits for the upgrade under a pulsing hand; at level 3, for example, it
  // goes straight to the ally part. The skip button shows either way.
  if (HomeLesson::CastleLevel() == 1) {
    Pulse(handObj.Get());
  } else {
    FinishUpgradeCastle();
  }
  Show(btnSkip, true);
}

void TutorialUpgradeCastle::FinishUpgradeCastle() {
  SetText(lblChat, kAlliesChat);
  const engine::ObjectRef<TutorialUpgradeCastle> self(this);
  // Also called directly when the hand or its target is missing, so the lesson goes on without the
  // glide and the upgrade button is still released.
  auto arrived = [self] {
    if (!self) return;
    PutOn(self->handSelectAllies.Get(), self->leftAllies.Get());
    Pulse(self->handSelectAllies.Get());
    Show(self->handObj, false);
    SetPressable(self->btnUpgrade, true);
  };
  engine::GameObject* hand = handObj.Get();
  if (!hand || !leftAllies) return arrived();
  // When the upgrade part was skipped, the hand is still hidden from OnEnable and would glide
  // unseen.
  hand->SetActive(true);
  Glide(hand, PlaceOf(*hand, *leftAllies), kHandGlide, 0.0f, arrived);
}

void TutorialUpgradeCastle::FinishSelectAllies() {
  const engine::ObjectRef<TutorialUpgradeCastle> self(this);
  auto arrived = [self] {
    if (!self) return;
    StopPulse(self->handSelectAllies.Get());
    Show(self->handSelectAllies, false);
    Pulse(self->handEquipHero.Get());
    // The placement button is held from here until FinishEquipHero releases it, while the ally
    // choice, held since the opening, is freed.
    SetPressable(self->btnEquipAllys, false);
    SetPressable(self->btnSelectAllies, true);
  };
  engine::GameObject* hand = handSelectAllies.Get();
  if (!hand || !handEquipHero) return arrived();
  Glide(hand, PlaceOf(*hand, *handEquipHero), kHandGlide, 0.0f, arrived);
}

void TutorialUpgradeCastle::FinishEquipHero() {
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(0);
  StopPulse(handEquipHero.Get());
  Show(handEquipHero, false);
  gameObject()->SetActive(false);
  HomeLesson::ShowGoFight();
  HomeLesson::SavePreferences();
  SetPressable(btnEquipAllys, true);
}

void TutorialUpgradeCastle::SkipAllTutorial() { HomeLesson::SkipAll(gameObject()); }

}  // namespace game::campaign
