#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class InputField;
class RectTransform;
class Text;

/// Short-hands for scene and popup builders. Positions and sizes are canvas units; unless a call
/// says otherwise an element is anchored at its parent's centre with its pivot in its middle.
class UIFactory {
 public:
  /// A root object with a Canvas (reference 1080 x 1920, matched by width).
  static GameObject* CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
  /// An empty UI object.
  static RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 position = {},
                                   Vector2 size = {100, 100});
  /// An object that fills its parent, with an Image of `color` that catches touches (a popup's
  /// background; a fully transparent colour still blocks).
  static Image* CreatePanel(const std::string& name, Transform* parent, Color color);
  /// An Image, plain or with a sprite.
  static Image* CreateImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                            Color color, std::optional<Sprite> sprite = std::nullopt);
  /// A Text.
  static Text* CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                          Vector2 position, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter,
                          Color color = Color::White());
  /// A Button with an Image background and, when `label` is not empty, a child Text "Text".
  static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                              Vector2 position, Vector2 size, Color color = Color::FromBytes(70, 130, 200));
  /// A one-line InputField on a light Image background, with a child Text "Text" that shows the text
  /// and a child Text "Placeholder" showing `placeholder` while it is empty.
  static InputField* CreateInputField(const std::string& name, Transform* parent, Vector2 position,
                                      Vector2 size, const std::string& placeholder);
};

}  // namespace engine::ui
