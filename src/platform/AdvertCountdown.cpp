/*
 * Shows a full-screen countdown that survives scene switches, then removes itself and calls the
 * given callback once. `Show` builds the canvas and fills the component, and the `CountDown`
 * routine does the rest.
 */
#include "platform/AdvertCountdown.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace platform {

AdvertCountdown* AdvertCountdown::Show(int seconds, std::function<void()> onEnd) {
  if (!engine::App::TryCurrent()) return nullptr;
  using engine::ui::UIFactory;
  engine::GameObject* root = UIFactory::CreateCanvas(kObjectName, kSortingOrder);
  engine::DontDestroyOnLoad(root);
  UIFactory::CreatePanel("Background", root->transform(), engine::Color::FromBytes(12, 12, 20, 235));
  UIFactory::CreateText("Title", root->transform(), kTitle, 96, {0.0f, 160.0f}, {900.0f, 140.0f});
  AdvertCountdown* countdown = root->AddComponent<AdvertCountdown>();
  // Zero or a negative number becomes 1, so the countdown always waits at least one step before it
  // ends.
  countdown->secondsLeft_ = std::max(1, seconds);
  countdown->onEnd_ = std::move(onEnd);
  countdown->lblSeconds_ =
      UIFactory::CreateText("Seconds", root->transform(), std::to_string(countdown->secondsLeft_), 160,
                            {0.0f, -60.0f}, {600.0f, 220.0f});
  // Started last, because the routine reads the seconds, the label and the callback set above.
  countdown->StartRoutine(countdown->CountDown());
  return countdown;
}

// Starting from 3 the label reads 3, 2, 1 for a second each; 0 ends the loop and is never
// displayed.
engine::Routine AdvertCountdown::CountDown() {
  while (secondsLeft_ > 0) {
    if (lblSeconds_) lblSeconds_->text = std::to_string(secondsLeft_);
    co_await engine::WaitRealtime(1.0f);
    --secondsLeft_;
  }
  // The screen goes first, so whatever the end leads to (a reward popup) is not hidden under it.
  std::function<void()> onEnd = std::move(onEnd_);
  // The callback now lives in a local, so it can still be called after the component's object is
  // destroyed.
  onEnd_ = nullptr;
  engine::Destroy(gameObject());
  if (onEnd) onEnd();
}

}  // namespace platform
