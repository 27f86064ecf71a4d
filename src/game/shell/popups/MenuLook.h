#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"
#include "game/services/Lang.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Button;
class Text;
}  // namespace engine::ui

namespace game::shell {

/// The placeholder look the menu screens and popups share until there is art, so they read as one
/// game: a dark panel, gold titles, blue buttons and red ones for closing or erasing.
struct MenuLook {
  static inline const engine::Color kPanel = engine::Color::FromBytes(38, 44, 58);
  static inline const engine::Color kTitle = engine::Color::FromBytes(255, 211, 77);
  static inline const engine::Color kButton = engine::Color::FromBytes(70, 130, 200);
  static inline const engine::Color kCloseButton = engine::Color::FromBytes(150, 70, 70);

  /// A caption: its text, and the Lang key it was read from when it was (so the label made with it
  /// follows a change of language).
  struct Caption {
    std::string text;
    std::string key;
    bool upperCase = false;
    Caption(std::string plain) : text(std::move(plain)) {}  // NOLINT: any text is a caption
    Caption(const char* plain) : text(plain) {}             // NOLINT
    Caption(std::string shown, std::string fromKey, bool capitals = false)
        : text(std::move(shown)), key(std::move(fromKey)), upperCase(capitals) {}
    operator const std::string&() const { return text; }  // NOLINT: a caption reads as its text
  };

  /// The text of `key` in the current language; a label made with it by `MakeButton`, `MakeText` or
  /// `Follow` keeps to the language the player picks.
  static Caption Localized(const char* key) { return {services::Lang::getInstance()->getString(key), key}; }
  /// Like `Localized`, in capitals.
  static Caption LocalizedCaps(const char* key);
  /// Keeps `text` in the player's language when `caption` was read from a key; returns `text`.
  static engine::ui::Text* Follow(engine::ui::Text* text, const Caption& caption);

  /// A button that clicks with the game's sound. Its caption, the child "Text", takes no touches, so a
  /// press anywhere on the button is the button's; with `fontSize` above 0 the caption has that size.
  static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent,
                                        const Caption& caption, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color color = kButton,
                                        int fontSize = 0);
  /// A picture slot that takes no touches and keeps its picture's proportions, empty (clear) until a
  /// picture is put in.
  static engine::ui::Image* MakePicture(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 position, engine::Vector2 size);
  /// A label that takes no touches.
  static engine::ui::Text* MakeText(const std::string& name, engine::Transform* parent, const Caption& text,
                                    int fontSize, engine::Vector2 position, engine::Vector2 box,
                                    engine::Color color = engine::Color::White(),
                                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};

}  // namespace game::shell
