#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The full-screen cover that hides a scene switch: an opaque backdrop with a loading tip and the
/// word "Loading", drawn above everything and catching every touch while it is up. Made by the
/// app-wide controller on its first switch and kept across scenes; hidden between switches.
class CoverSceneController : public engine::ComponentOf<CoverSceneController> {
 public:
  /// The animator state that brings the cover in.
  static inline const std::string SHOW_ANIM = "ShowPopupCover";
  /// The animator state that takes the cover away.
  static inline const std::string HIDE_ANIM = "HidePopupCover";
  /// Name of the animator controller with the two states above.
  static constexpr const char* kAnimatorController = "CoverScene";
  /// Drawing order of the cover's canvas: above the scenes' canvases and the app-wide popups.
  static constexpr int kSortingOrder = 1000;
  /// Localization key of the word under the tip.
  static constexpr const char* kLoadingKey = "Loading";
  /// Seconds after the hide starts at which the tip is cleared.
  static constexpr float kClearTipDelay = 0.25f;
  /// Seconds after the tip is cleared at which the cover goes inactive.
  static constexpr float kDeactivateDelay = 0.5f;

  /// Registers the animator controller `kAnimatorController` and the cover's template
  /// `MainController::kCoverTemplateName`.
  static void RegisterTemplate();

  /// Takes the object's own animator when none is set and keeps the cover across scenes.
  void Awake() override;
  /// Shows a tip drawn from the loading tips and the localized "Loading" (labels that are absent are
  /// skipped).
  void OnEnable() override;

  /// true: plays "ShowPopupCover" (stopping a hide still under way); false: plays "HidePopupCover"
  /// and, 0.75 s later, deactivates the cover. Nothing when the cover has no animator.
  void ShowCoverScene(bool show);

  /// The loading tip (may be absent).
  engine::ObjectRef<engine::ui::Text> lblNotes;
  /// The word "Loading" (may be absent).
  engine::ObjectRef<engine::ui::Text> lblLoading;
  /// Plays the show and hide states.
  engine::ObjectRef<engine::Animator> _anim;

 private:
  /// Clears the tip, then deactivates the cover.
  engine::Routine HideCover();
  engine::RoutineHandle hiding_;
};

}  // namespace game::shell
