#pragma once

#include <string>

#include "engine/render/Color.h"
#include "game/shell/Lang.h"

namespace game::shell {

/// The placeholder look the menu screens and popups share until there is art, so they read as one
/// game: a dark panel, gold titles, blue buttons and red ones for closing or erasing.
struct MenuLook {
  static inline const engine::Color kPanel = engine::Color::FromBytes(38, 44, 58);
  static inline const engine::Color kTitle = engine::Color::FromBytes(255, 211, 77);
  static inline const engine::Color kButton = engine::Color::FromBytes(70, 130, 200);
  static inline const engine::Color kCloseButton = engine::Color::FromBytes(150, 70, 70);

  /// The text of `key` in the current language.
  static std::string Localized(const char* key) { return Lang::getInstance()->getString(key); }
};

}  // namespace game::shell
