/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a fraction of the slider's screen width and passes through Set, like
 * values from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {

float Slider::value() const {
  // Clamps on reading as well, since the limits may change after the value was stored; min and max
  // allow reversed limits.
  return std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::Set(float v, bool notify) {
  float lo = std::min(minValue, maxValue);
  float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Reversed limits work too: from 10 to 0, the value 7.5 gives 0.25.
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() const {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({n, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->SetAnchorMin({n, handle->anchorMin().y});
    handle->SetAnchorMax({n, handle->anchorMax().y});
  }
}

void Slider::FromPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  RectF r = rt->ScreenRect();
  // Avoids dividing by a zero width. For a slider starting at pixel 100 and 400 wide, a pointer at
  // 200 gives 0.25.
  if (r.w <= 0) return;
  SetNormalizedValue((data.position.x - r.x) / r.w);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  FromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FromPointer(data); }

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // Picks up limits changed directly; anchors that stay equal cause no new layout.
  UpdateVisuals();
}

}  // namespace engine::ui
