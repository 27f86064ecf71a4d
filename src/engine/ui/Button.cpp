/*
 * Pointer clicks and code both go through Press and its interactable check.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine::ui
