/*
 * Builds ready-made UI objects by stacking small steps: CreateRect makes the object and its
 * RectTransform, CreateImage and CreateText add one graphic to it, and the button and input field
 * combine those with a control component and child texts. The control sits on the same object as
 * its background Image, so a press on the image finds it at once. Callers get the main component
 * back and can adjust it further.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

GameObject* UIFactory::CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  EnsureRectTransform(o);
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

RectTransform* UIFactory::CreateRect(const std::string& name, Transform* parent, Vector2 position,
                                     Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform* rt = EnsureRectTransform(o);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* UIFactory::CreatePanel(const std::string& name, Transform* parent, Color color) {
  RectTransform* rt = CreateRect(name, parent);
  // Replaces the default 100 x 100 size from CreateRect with the parent's whole area.
  rt->Stretch();
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->color = color;
  return img;
}

Image* UIFactory::CreateImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                              Color color, std::optional<Sprite> sprite) {
  RectTransform* rt = CreateRect(name, parent, position, size);
  Image* img = rt->gameObject()->AddComponent<Image>();
  img->color = color;
  img->sprite = std::move(sprite);
  return img;
}

Text* UIFactory::CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                            Vector2 position, Vector2 size, TextAnchor alignment, Color color) {
  RectTransform* rt = CreateRect(name, parent, position, size);
  Text* t = rt->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->color = color;
  return t;
}

Button* UIFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 position, Vector2 size, Color color) {
  Image* img = CreateImage(name, parent, position, size, color);
  Button* b = img->gameObject()->AddComponent<Button>();
  if (!label.empty()) {
    // A button 50 units high gets a font size of 22: the cast drops the half of 22.5. Text turns
    // its own raycastTarget off, so the label doesn't take the press.
    Text* t = CreateText("Text", img->transform(), label, static_cast<int>(size.y * 0.45f), {}, size);
    t->rectTransform()->Stretch();
  }
  return b;
}

InputField* UIFactory::CreateInputField(const std::string& name, Transform* parent, Vector2 position,
                                        Vector2 size, const std::string& placeholder) {
  Image* back = CreateImage(name, parent, position, size, Color::FromBytes(235, 235, 240));
  InputField* field = back->gameObject()->AddComponent<InputField>();
  const int fontSize = static_cast<int>(size.y * 0.5f);
  // The texts keep clear of the frame's edges and take no touches: the press belongs to the field.
  const float inset = size.y * 0.2f;
  auto inner = [&](const char* childName, const std::string& value, Color color) {
    Text* t =
        CreateText(childName, back->transform(), value, fontSize, {}, size, TextAnchor::MiddleLeft, color);
    t->rectTransform()->Stretch();
    // Stretch has to come first: with stretched anchors the size delta is added to the parent's
    // span. For a height of 60 the inset is 12, so the text is 24 units narrower than the field.
    t->rectTransform()->SetSizeDelta({-2 * inset, 0});
    // Off, so that typed tags show as plain letters instead of styling the text.
    t->supportRichText = false;
    t->wrap = false;
    return t;
  };
  field->textComponent = inner("Text", "", Color::FromBytes(30, 30, 36));
  field->placeholder = inner("Placeholder", placeholder, Color::FromBytes(130, 130, 140));
  return field;
}

}  // namespace engine::ui
