#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace platform {

/// What the local advert networks show in place of a video: a screen over everything, kept across
/// scene switches, reading "Advert" and the whole seconds left, that counts down in real time (a
/// paused or slowed game does not stretch it) and then goes away and reports its end. Its background
/// takes every touch meanwhile, as a real advert covers the game.
class AdvertCountdown : public engine::ComponentOf<AdvertCountdown> {
 public:
  /// Name of the screen's root object.
  static constexpr const char* kObjectName = "AdvertCountdown";
  /// Above every canvas of the game.
  static constexpr int kSortingOrder = 5000;
  /// The screen's title.
  static constexpr const char* kTitle = "Advert";

  /// Shows the screen for `seconds` (at least one) and calls `onEnd` once it has gone. Null, with
  /// nothing shown, when no app runs.
  static AdvertCountdown* Show(int seconds, std::function<void()> onEnd);

  /// Whole seconds still to wait.
  int secondsLeft() const { return secondsLeft_; }

 private:
  engine::Routine CountDown();

  int secondsLeft_ = 0;
  std::function<void()> onEnd_;
  engine::ObjectRef<engine::ui::Text> lblSeconds_;
};

}  // namespace platform
