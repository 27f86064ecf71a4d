#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

/// A value between `minValue` and `maxValue` shown by a fill (and a handle) left to right; a player
/// presses or drags along it to set the value while it is interactable.
class Slider : public ComponentOf<Slider, Selectable>, public IDragHandler, public IPointerClickHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// Rounds the value to whole numbers.
  bool wholeNumbers = false;
  /// Raised with the new value when it changes (not by `SetValueWithoutNotify`).
  UIEvent<float> onValueChanged;
  /// The fill, stretched from the left edge to the value (may be null).
  ObjectRef<RectTransform> fillRect;
  /// The handle, placed at the value (may be null).
  ObjectRef<RectTransform> handleRect;

  /// The value, within [minValue, maxValue].
  float value() const;
  /// Sets the value (clamped, rounded with `wholeNumbers`) and notifies when it changed.
  void SetValue(float v);
  /// Sets the value without notifying.
  void SetValueWithoutNotify(float v);
  /// The value as a fraction 0..1 of the range.
  float normalizedValue() const;
  /// Sets the value from a fraction of the range.
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerClick(PointerEventData&) override {}
  void LateUpdate() override;

 private:
  void Set(float v, bool notify);
  void FromPointer(const PointerEventData& data);
  void UpdateVisuals() const;
  float value_ = 0.0f;
};

}  // namespace engine::ui
