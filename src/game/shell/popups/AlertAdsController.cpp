/*
 * Animates the text of a loading alert by counting frames, until a failure replaces the text and
 * starts a delayed close. The flag showLoadingText gates Update, so the counters move only between
 * ShowPopupAlertAds and ShowErrorLoadingAds.
 */
#include "game/shell/popups/AlertAdsController.h"

#include "engine/core/GameObject.h"
#include "game/shell/popups/PopupController.h"

namespace game::shell {

namespace {
// Counter gain per frame, and the count at which the text steps on.
constexpr float kFrameGain = 0.1f;
// Ten float additions of 0.1 come out slightly above 1, so the strict comparison passes on the
// tenth frame.
constexpr float kStepAt = 1.0f;
}  // namespace

void AlertAdsController::ShowPopupAlertAds() {
  timeCounter = 0.0f;
  temdCounter = 0;
  showLoadingText = true;
  ShowLoadingStep();
}

void AlertAdsController::ShowErrorLoadingAds() {
  // Cleared so that a later Update does not write a loading text over the failure text.
  showLoadingText = false;
  if (engine::ui::Text* label = lblContent.Get()) label->text = kLoadFailed;
  if (gameObject()->activeInHierarchy()) StartRoutine(CloseAfterFailure());
}

void AlertAdsController::Update() {
  if (!showLoadingText) return;
  timeCounter += kFrameGain;
  if (timeCounter > kStepAt) {
    timeCounter = 0.0f;
    ++temdCounter;
    ShowLoadingStep();
  }
}

void AlertAdsController::ShowLoadingStep() {
  engine::ui::Text* label = lblContent.Get();
  if (!label) return;
  switch (temdCounter % 3) {
    case 0:
      label->text = kLoading0;
      break;
    case 1:
      label->text = kLoading1;
      break;
    default:
      label->text = kLoading2;
      break;
  }
}

engine::Routine AlertAdsController::CloseAfterFailure() {
  co_await engine::Wait(kFailedCloseDelay);
  // Without a PopupController on the same object the alert stays open.
  if (auto* popup = GetComponent<PopupController>()) popup->ClosePopup();
}

}  // namespace game::shell
