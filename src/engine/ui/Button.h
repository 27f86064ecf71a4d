#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

/// A pressable button: a click on it (down and up on it, no drag) runs `onClick` while it is
/// interactable.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  /// Listeners run on each click.
  UIEvent<> onClick;

  /// Presses the button from code: runs `onClick` when interactable; returns whether it ran.
  bool Press();
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
