#include "game/shell/popups/MenuLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/components/ButtonSound.h"

namespace game::shell {

engine::ui::Button* MenuLook::MakeButton(const std::string& name, engine::Transform* parent,
                                         const std::string& caption, engine::Vector2 position,
                                         engine::Vector2 size, engine::Color color, int fontSize) {
  engine::ui::Button* button =
      engine::ui::UIFactory::CreateButton(name, parent, caption, position, size, color);
  if (engine::ui::Text* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
    if (fontSize > 0) text->fontSize = fontSize;
    text->raycastTarget = false;
  }
  button->gameObject()->AddComponent<ButtonSound>();
  return button;
}

engine::ui::Text* MenuLook::MakeText(const std::string& name, engine::Transform* parent,
                                     const std::string& text, int fontSize, engine::Vector2 position,
                                     engine::Vector2 box, engine::Color color, engine::TextAnchor alignment) {
  engine::ui::Text* label =
      engine::ui::UIFactory::CreateText(name, parent, text, fontSize, position, box, alignment, color);
  label->raycastTarget = false;
  return label;
}

}  // namespace game::shell
