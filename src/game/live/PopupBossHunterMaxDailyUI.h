#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace game::live {

/// The lobby's daily-limit popup, shown to a player without VIP whose boss battles of the day are used
/// up: become VIP, reset the day's count for gems, or watch a video for one more battle.
class PopupBossHunterMaxDailyUI : public engine::ComponentOf<PopupBossHunterMaxDailyUI> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupBossHunterMaxDaily";
  /// The rewarded-video placement whose reward gives the extra battle.
  static constexpr int kVideoPlacement = 8;
  /// Seconds from the reward to the battle.
  static constexpr float kAfterVideo = 0.5f;

  /// The popup that a video's reward reaches (the one open now), or null.
  static PopupBossHunterMaxDailyUI* ins();

  void Awake() override;
  /// The videos left today on `lblAdsNotes`.
  void OnEnable() override;
  void OnDestroy() override;

  /// Opens the VIP subscription popup and closes this one.
  void BeComeVip();
  /// For the remote price in gems: the day's battles and videos back to 0, and the battle starts (one
  /// save of the player row for the charge and the counts). Too few gems: the alert, nothing spent.
  void ResetDailyPlay();
  /// Asks the advert front for a video under `kVideoPlacement` while videos are left today.
  void ShowAdsPlay();
  /// The video was watched: while the popup is shown, `AdsFinised` half a second later (run by the
  /// lobby, so closing the popup meanwhile does not lose it).
  void RewardedVideoManagerVideoRewarded();
  /// One more video counted today, and the battle starts.
  void AdsFinised();
  /// Closes the popup.
  void CloseAction();

  engine::ObjectRef<engine::ui::Text> lblAdsNotes;

 private:
  engine::Routine FinishAfterVideo();
  void Close();
};

}  // namespace game::live
