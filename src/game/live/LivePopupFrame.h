#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "game/shell/popups/MenuLook.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}
namespace game::shell {
class PopupController;
}

namespace game::live {

/// The look the live features' popups share with the shop's: a full-screen root whose dim image takes
/// the touches meant for what lies beneath, the popup animator and controller, a framed panel with its
/// title and a close button in its corner. Built hidden, so the components wake with their fields set.
struct LivePopupFrame {
  engine::GameObject* root = nullptr;
  engine::Transform* panel = nullptr;
  shell::PopupController* popup = nullptr;
  engine::ui::Button* close = nullptr;

  /// A frame named `name` under `parent` with a panel of `panelSize` titled `title`.
  static LivePopupFrame Make(const std::string& name, engine::Transform* parent,
                             const shell::MenuLook::Caption& title, engine::Vector2 panelSize);
};

}  // namespace game::live
