#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

/// Base of the controls a player presses (Button, Toggle, Slider). `interactable` false, or a
/// `CanvasGroup` above with `interactable` false, makes the control ignore presses (it still stops
/// them reaching what lies beneath). The target graphic is tinted while pressed and while disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  /// The graphic tinted by state (the object's own graphic when null).
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  /// True when the control and every canvas group above it allow interaction and it is active.
  bool IsInteractable() const;
  /// True while a press that began on it is held.
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  /// Multiplies the state tint into the target graphic (engine use, each frame).
  void LateUpdate() override;
  void Awake() override;

 private:
  bool pressed_ = false;
};

}  // namespace engine::ui
