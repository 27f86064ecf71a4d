/*
 * Builds the popups' labels, buttons and picture slots with UIFactory, then adjusts what the
 * factory returns. A Caption carries its text and language key together into MakeButton or
 * MakeText; the text fills the label, and Follow uses the key to attach a LocalizedText. Passing
 * on only the caption's string loses the key, so that label no longer follows the language.
 */
#include "game/shell/popups/MenuLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/TextCase.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/components/LocalizedText.h"

namespace game::shell {

MenuLook::Caption MenuLook::LocalizedCaps(const char* key) {
  // The text is already in capitals here; the flag goes along so that LocalizedText::Attach is
  // told about them too.
  return {services::UpperCase(services::Lang::getInstance()->getString(key)), key, true};
}

engine::ui::Text* MenuLook::Follow(engine::ui::Text* text, const Caption& caption) {
  // A caption made from plain text has an empty key, so its label stays as written.
  if (text && !caption.key.empty()) LocalizedText::Attach(text, caption.key, caption.upperCase);
  return text;
}

engine::ui::Button* MenuLook::MakeButton(const std::string& name, engine::Transform* parent,
                                         const Caption& caption, engine::Vector2 position,
                                         engine::Vector2 size, engine::Color color, int fontSize) {
  engine::ui::Button* button =
      engine::ui::UIFactory::CreateButton(name, parent, caption.text, position, size, color);
  if (engine::ui::Text* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
    // A size of 0 or less keeps the one the factory gave the caption.
    if (fontSize > 0) text->fontSize = fontSize;
    text->raycastTarget = false;
    Follow(text, caption);
  }
  button->gameObject()->AddComponent<ButtonSound>();
  return button;
}

engine::ui::Text* MenuLook::MakeText(const std::string& name, engine::Transform* parent, const Caption& text,
                                     int fontSize, engine::Vector2 position, engine::Vector2 box,
                                     engine::Color color, engine::TextAnchor alignment) {
  engine::ui::Text* label =
      engine::ui::UIFactory::CreateText(name, parent, text.text, fontSize, position, box, alignment, color);
  label->raycastTarget = false;
  return Follow(label, text);
}

engine::ui::Image* MenuLook::MakePicture(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, engine::Vector2 size) {
  // The clear colour keeps an unfilled slot from showing as a blank box.
  engine::ui::Image* image =
      engine::ui::UIFactory::CreateImage(name, parent, position, size, engine::Color::Clear());
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

}  // namespace game::shell
