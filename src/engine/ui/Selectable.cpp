/*
 * Decides whether a control accepts presses and tints its graphic to match. Pointer events only
 * set pressed_; LateUpdate picks the colour, with disabled taking precedence over pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !gameObject() || !isActiveAndEnabled()) return false;
  // The walk starts at the control's own object, and a group that ignores its parents ends it, so
  // groups higher up can't disable the control.
  for (const Transform* t = transform(); t; t = t->parent()) {
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

void Selectable::Awake() { EnsureRectTransform(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::LateUpdate() {
  Graphic* g = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!g) return;
  g->stateTint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

}  // namespace engine::ui
