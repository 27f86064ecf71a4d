/*
 * Plays a popup's opening and closing animations and switches its object on and off around them.
 * RegisterAnimations stores the shared states under one controller name, and ShowPopup and
 * ClosePopup pick from them by curPopupType. Closing only starts the animation and schedules
 * kHideCall; HidePopup does the real switch-off when that call falls due. The pending call is also
 * the closing state: IsClosing asks for it and ShowPopup cancels it.
 */
#include "game/shell/popups/PopupController.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/SoundManager.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::shell {
namespace {

// Name of the delayed hide, so a show can cancel it.
constexpr const char* kHideCall = "HidePopup";

// Lengths of the shared states: a show eases in a little longer than a hide takes, and both are over
// before the hide falls due at 0.5 s.
constexpr float kShowLength = 0.35f;
// Raising this above kHideDelay would cut the animation off, since HidePopup runs on its own timer
// and does not wait for the state to end.
constexpr float kHideLength = 0.3f;
constexpr float kSmallScale = 0.85f;

// A state that opens (or folds) the popup along its height only, fading it with its canvas group.
engine::AnimatorState ScaleHeightFade(std::string name, float length, float fromHeight, float toHeight,
                                      float fromAlpha, float toAlpha, engine::Ease ease) {
  engine::AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  // Captures by value, because the state calls this long after the function's parameters are gone.
  state.apply = [=](engine::GameObject& object, float t) {
    const float p = engine::EaseValue(ease, t);
    // For a fold from 1 to 0 with InQuad, t = 0.5 gives p = 0.25 and a height of 1 + (0 - 1) *
    // 0.25 = 0.75; the width stays 1.
    object.transform()->SetLocalScale({1.0f, fromHeight + (toHeight - fromHeight) * p});
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    // A popup without a canvas group gets one on the first step, and later steps find it.
    if (!group) group = object.AddComponent<engine::ui::CanvasGroup>();
    group->alpha = fromAlpha + (toAlpha - fromAlpha) * p;
  };
  return state;
}

const std::string* ShowState(PopupController::PoopupType kind) {
  switch (kind) {
    case PopupController::PoopupType::PopupCenter:
    case PopupController::PoopupType::PopupFullScene:
      return &PopupController::SHOW_POPUP;
    case PopupController::PoopupType::PopupScaleHeight:
      return &PopupController::SHOW_POPUP_ScaleHeight;
    case PopupController::PoopupType::PopupBottom:
      return &PopupController::SHOW_POPUP_BOTTOM;
  }
  // A kind with no case gives null, and the caller then plays no animation.
  return nullptr;
}

// Pairs with ShowState: a new kind needs a case in both, or it opens with an animation and closes
// without one.
const std::string* HideState(PopupController::PoopupType kind) {
  switch (kind) {
    case PopupController::PoopupType::PopupCenter:
    case PopupController::PoopupType::PopupFullScene:
      return &PopupController::HIDE_POPUP;
    case PopupController::PoopupType::PopupScaleHeight:
      return &PopupController::HIDE_POPUP_ScaleHeight;
    case PopupController::PoopupType::PopupBottom:
      return &PopupController::HIDE_POPUP_BOTTOM;
  }
  return nullptr;
}

}  // namespace

void PopupController::RegisterAnimations() {
  using engine::AnimatorState;
  using engine::Ease;
  auto controller = std::make_shared<engine::AnimatorController>(kAnimatorController);
  controller->AddState(
      AnimatorState::ScaleFade(SHOW_POPUP, kShowLength, kSmallScale, 1.0f, 0.0f, 1.0f, Ease::OutBack));
  controller->AddState(
      AnimatorState::ScaleFade(HIDE_POPUP, kHideLength, 1.0f, kSmallScale, 1.0f, 0.0f, Ease::InQuad));
  controller->AddState(
      ScaleHeightFade(SHOW_POPUP_ScaleHeight, kShowLength, 0.0f, 1.0f, 0.0f, 1.0f, Ease::OutQuad));
  controller->AddState(
      ScaleHeightFade(HIDE_POPUP_ScaleHeight, kHideLength, 1.0f, 0.0f, 1.0f, 0.0f, Ease::InQuad));
  // The bottom states differ from the centre ones only in their easing.
  controller->AddState(AnimatorState::ScaleFade(SHOW_POPUP_BOTTOM, kShowLength, kSmallScale, 1.0f, 0.0f, 1.0f,
                                                Ease::OutCubic));
  controller->AddState(
      AnimatorState::ScaleFade(HIDE_POPUP_BOTTOM, kHideLength, 1.0f, kSmallScale, 1.0f, 0.0f, Ease::InCubic));
  engine::AnimatorController::Register(std::move(controller));
}

void PopupController::Awake() {
  // An animator assigned beforehand is kept; the lookup only fills an empty reference.
  if (!_anim) _anim = GetComponent<engine::Animator>();
  if (engine::Animator* anim = _anim.Get()) anim->updateMode = _updateMode;
}

void PopupController::ShowPopup() {
  // A popup reopened while its close is still under way stays open.
  CancelInvoke(kHideCall);
  gameObject()->SetActive(true);
  // Looked up afresh on each show, so the reference that a later close plays on is the object's
  // own animator.
  _anim = GetComponent<engine::Animator>();
  engine::Animator* anim = _anim.Get();
  // Without an animator the popup is still shown, but silently, as the sound comes after this
  // return.
  if (!anim) return;
  if (const std::string* state = ShowState(curPopupType)) anim->Play(*state);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::Open_Screen_sfx, 1.0f);
}

void PopupController::ClosePopup() {
  // Without an animator the close still goes through: the popup stays as it is until the scheduled
  // hide.
  if (engine::Animator* anim = _anim.Get()) {
    if (const std::string* state = HideState(curPopupType)) anim->Play(*state);
  }
  ScheduleHide();
}

void PopupController::ClosePopup(int hideBlackFilter) {
  if (engine::Animator* anim = _anim.Get())
    anim->Play(curPopupType == PoopupType::PopupCenter ? HIDE_POPUP : HIDE_POPUP_ScaleHeight);
  // Only 1 hides the filter, and it goes at once while the popup is still animating; the host is
  // null when no scene has one.
  if (hideBlackFilter == 1) {
    if (GamePopupController* host = GamePopupController::GetInstance()) host->HideBlackFilter();
  }
  ScheduleHide();
}

void PopupController::ScheduleHide() {
  Invoke(kHideCall, kHideDelay, [this] { HidePopup(); });
  // The sound marks the start of the close, not the moment the object disappears.
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::Close_sfx, 1.0f);
}

bool PopupController::IsClosing() const { return IsInvoking(kHideCall); }

void PopupController::HidePopup() {
  // A destroyed popup cannot be shown again and must be created anew; a deactivated one can be
  // reopened with ShowPopup.
  if (_destroy) {
    engine::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace game::shell
