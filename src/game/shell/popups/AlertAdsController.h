#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The alert shown while a rewarded video loads: its text cycles through one, two and three dots,
/// and when the video cannot be had it says so and closes itself a second later.
class AlertAdsController : public engine::ComponentOf<AlertAdsController> {
 public:
  /// The loading texts, by the step counter modulo 3.
  static inline const std::string kLoading0 = "Video Ads is loading...";
  static inline const std::string kLoading1 = "Video Ads is loading.";
  static inline const std::string kLoading2 = "Video Ads is loading..";
  /// The text when no video could be loaded.
  static inline const std::string kLoadFailed = "Can not load the ads";
  /// Seconds the failure text stays before the alert closes.
  static constexpr float kFailedCloseDelay = 1.0f;

  /// Starts the animated loading text from its first step.
  void ShowPopupAlertAds();
  /// Stops the animation, shows the failure text and, when the alert is visible, closes it 1 s later
  /// through its `PopupController`.
  void ShowErrorLoadingAds();
  /// Moves the loading text on: the counter grows by 0.1 a frame, so the text changes every 10 frames.
  void Update() override;

  engine::ObjectRef<engine::ui::Text> lblContent;
  /// Grows by 0.1 a frame (not a second); past 1 the text steps on.
  float timeCounter = 0.0f;
  /// Steps of the loading text so far.
  int temdCounter = 0;
  /// True while the loading text runs.
  bool showLoadingText = false;

 private:
  void ShowLoadingStep();
  engine::Routine CloseAfterFailure();
};

}  // namespace game::shell
