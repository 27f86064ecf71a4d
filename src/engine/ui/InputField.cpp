#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// The one field with the focus; cleared when it ends, goes inactive or is destroyed.
InputField* focused = nullptr;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the UTF-8 character starting at `lead` (a broken lead byte counts as one).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

size_t CountChars(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

}  // namespace

InputField::InputField(const InputField& other)
    : ComponentOf<InputField, Selectable>(other),
      text(other.text),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      characterLimit(other.characterLimit),
      contentType(other.contentType),
      focusedColor(other.focusedColor) {
  // A copy starts without the focus and without listeners.
}

InputField::~InputField() {
  if (focused == this) {
    focused = nullptr;
    Input::SetTextInputWanted(false);
  }
}

bool InputField::isFocused() const { return focused == this; }

void InputField::ActivateInputField() {
  if (isFocused() || !IsInteractable()) return;
  if (focused) focused->Release(true);
  focused = this;
  Input::SetTextInputWanted(true);
}

void InputField::DeactivateInputField() {
  if (isFocused()) Release(true);
}

void InputField::Release(bool notify) {
  focused = nullptr;
  Input::SetTextInputWanted(false);
  if (notify) onEndEdit.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  text = value;
  Refresh();
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  pressFrame_ = Time::frameCount();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!isFocused()) return;
  if (!IsInteractable()) {
    Release(false);
    return;
  }
  // A press that did not land on the field ends the edit before anything typed in the same frame.
  if (Input::pointerDown() && pressFrame_ != Time::frameCount()) {
    Release(true);
    return;
  }
  // The frame's typing in the order it came, so "12", Backspace, "3" reads "13".
  for (const InputEvent& e : Input::frameEvents()) {
    bool changed = false;
    if (e.type == InputEvent::Type::Text) {
      changed = Insert(e.text);
    } else if (e.type == InputEvent::Type::KeyDown && e.key == KeyCode::Backspace) {
      changed = RemoveLast();
    } else if (e.type == InputEvent::Type::KeyDown && e.key == KeyCode::Return) {
      Refresh();
      Release(true);
      return;
    }
    if (changed) {
      Refresh();
      onValueChanged.Invoke(text);
      // A listener may have taken the focus away or switched the field off.
      if (!isFocused()) return;
    }
  }
}

bool InputField::Insert(std::string_view typed) {
  bool changed = false;
  size_t count = CountChars(text);
  for (size_t i = 0; i < typed.size();) {
    const size_t len = std::min(CharLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view ch = typed.substr(i, len);
    i += len;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (contentType == ContentType::IntegerNumber) {
      const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
      const bool leadingMinus = ch == "-" && text.empty();
      if (!digit && !leadingMinus) continue;
    }
    text += ch;
    ++count;
    changed = true;
  }
  return changed;
}

bool InputField::RemoveLast() {
  if (text.empty()) return false;
  size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  text.erase(end);
  return true;
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) shown->text = text;
  if (Text* hint = placeholder.Get()) {
    if (hint->gameObject()->activeSelf() != text.empty()) hint->gameObject()->SetActive(text.empty());
  }
}

void InputField::LateUpdate() {
  Refresh();
  Selectable::LateUpdate();
  Graphic* g = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (g && isFocused()) g->stateTint = focusedColor;
}

void InputField::OnDisable() {
  // A field that goes away takes nothing more and says nothing: its screen is gone.
  if (isFocused()) Release(false);
}

}  // namespace engine::ui
