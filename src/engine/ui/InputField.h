#pragma once

#include <string>
#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

/// A one-line text field on a UI object with an Image background. A click on it gives it the focus
/// (one field has the focus at a time); while it has it, typed text (`Input::inputString`, in the
/// order the frame's events came) is added at the end, Backspace removes the last character (a whole
/// UTF-8 character) and Return ends the edit, as does a press anywhere else. Ending the edit raises
/// `onEndEdit` once. `textComponent` shows `text`, `placeholder` shows while `text` is empty. An
/// inactive or non-interactable field takes no focus and no typing.
class InputField : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
 public:
  /// What the field accepts.
  enum class ContentType {
    /// Any character.
    Standard,
    /// Digits, and one minus sign in front.
    IntegerNumber
  };

  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  /// The text held (set it with `SetTextWithoutNotify` to refresh the display at once).
  std::string text;
  /// Shows `text` (plain, tags not read); may be null.
  ObjectRef<Text> textComponent;
  /// Shown while `text` is empty; may be null.
  ObjectRef<Text> placeholder;
  /// Most characters the field holds; 0 for no limit.
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  /// The background's tint while the field has the focus.
  Color focusedColor = Color::FromBytes(255, 245, 200);

  /// Raised with the new text after each change made by typing.
  UIEvent<std::string> onValueChanged;
  /// Raised with the text when an edit ends (Return, a press elsewhere, `DeactivateInputField`).
  UIEvent<std::string> onEndEdit;

  /// True while the field has the focus.
  bool isFocused() const;
  /// Gives the field the focus (taking it from any other field, which ends that one's edit); does
  /// nothing when the field is inactive or not interactable.
  void ActivateInputField();
  /// Ends the edit when the field has the focus (raising `onEndEdit`); otherwise does nothing.
  void DeactivateInputField();
  /// Sets the text and its display without raising `onValueChanged`.
  void SetTextWithoutNotify(std::string_view value);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void Update() override;
  /// Shows the text or the placeholder and tints the background while focused.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Adds what passes the filter and the limit; true when the text changed.
  bool Insert(std::string_view typed);
  // Removes the last UTF-8 character; true when there was one.
  bool RemoveLast();
  void Refresh();
  // Takes the focus away; `notify` raises onEndEdit.
  void Release(bool notify);

  int pressFrame_ = -1;  // the frame a press landed on this field
};

}  // namespace engine::ui
