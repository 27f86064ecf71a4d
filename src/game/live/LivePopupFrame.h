#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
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

/// The colours the live features' popups share.
struct LiveLook {
  /// Claim buttons.
  static inline const engine::Color kClaim = engine::Color::FromBytes(60, 160, 90);
  /// Buttons that ask for a video.
  static inline const engine::Color kVideo = engine::Color::FromBytes(190, 120, 50);
  /// The faces of cells and rows on a panel.
  static inline const engine::Color kCellFace = engine::Color::FromBytes(52, 60, 78);
  /// Captions beside values.
  static inline const engine::Color kCaption = engine::Color::FromBytes(170, 180, 200);
  /// Coins and gems.
  static inline const engine::Color kCoin = engine::Color::FromBytes(230, 190, 60);
  static inline const engine::Color kGem = engine::Color::FromBytes(80, 200, 230);
};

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
