#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::shell {

/// The component on every popup, app-wide and per scene: plays the show and hide animations of its
/// kind and the open and close sounds, and hides (or destroys) its popup 0.5 s after closing, on the
/// game clock. Showing the popup again before the hide is due cancels the hide, so a popup reopened
/// quickly stays open.
class PopupController : public engine::ComponentOf<PopupController> {
 public:
  /// The popup kind, which picks the animation states.
  enum class PoopupType : int32_t {
    PopupCenter = 1,
    PopupFullScene = 2,
    PopupScaleHeight = 3,
    PopupBottom = 4
  };

  static inline const std::string SHOW_POPUP = "ShowPopup";
  static inline const std::string HIDE_POPUP = "HidePopup";
  static inline const std::string SHOW_POPUP_ScaleHeight = "ShowPopupCenter";
  static inline const std::string HIDE_POPUP_ScaleHeight = "HidePopupCenter";
  static inline const std::string SHOW_POPUP_BOTTOM = "ShowPopupBottom";
  static inline const std::string HIDE_POPUP_BOTTOM = "HidePopupBottom";
  /// Name of the animator controller with the six states above, shared by every popup.
  static constexpr const char* kAnimatorController = "Popup";
  /// Seconds from a close to the hide.
  static constexpr float kHideDelay = 0.5f;

  /// Registers the shared animator controller `kAnimatorController` (the popup templates use it).
  static void RegisterAnimations();

  /// Takes the object's own animator when none is set and gives it `_updateMode`.
  void Awake() override;

  /// Activates the popup, cancels a pending hide and, when the popup's own object has an animator,
  /// plays the show state of its kind and the open sound.
  void ShowPopup();
  /// Plays the hide state of its kind (when there is an animator), schedules `HidePopup` 0.5 s later
  /// on the game clock and plays the close sound.
  void ClosePopup();
  /// The close offered to popup templates' buttons: "HidePopup" for PopupCenter, "HidePopupCenter"
  /// for every other kind; with `hideBlackFilter` 1 also hides the scene popup host's dark filter.
  void ClosePopup(int hideBlackFilter);
  /// Destroys the popup object when `_destroy` is set, else deactivates it.
  void HidePopup();
  /// True from a close until its hide (or a show that cancels it): the player has dismissed the popup.
  bool IsClosing() const;

  /// The animator that plays the states; the popup's own when none is set.
  engine::ObjectRef<engine::Animator> _anim;
  /// Closing destroys the popup object instead of deactivating it.
  bool _destroy = false;
  /// The popup kind.
  PoopupType curPopupType = PoopupType::PopupCenter;
  /// The clock the animator follows: real time, so popups move while the game is paused.
  engine::AnimatorUpdateMode _updateMode = engine::AnimatorUpdateMode::UnscaledTime;

 private:
  /// Schedules `HidePopup` 0.5 s later on the game clock and plays the close sound.
  void ScheduleHide();
};

}  // namespace game::shell
