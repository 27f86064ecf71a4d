#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/IMouseDownHandler.h"

namespace game::shell {

/// Runs an action when a collider of its object is pressed. Nothing in the game sets one, so a press
/// does nothing unless a scene gives it an action.
class UIClickEvent : public engine::ComponentOf<UIClickEvent>, public engine::IMouseDownHandler {
 public:
  /// Run on a press, when set.
  std::function<void()> _action;
  /// Not used.
  std::function<void()> _action2;

  /// Runs `_action` when one is set.
  void OnMouseDown() override;
};

}  // namespace game::shell
