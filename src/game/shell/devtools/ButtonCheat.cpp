/*
 * Opens the cheat panel from a click or a long press. The pointer events start and stop a timer
 * that Update advances, and a flag lets the click listener ignore the release that ends a hold.
 */
#include "game/shell/devtools/ButtonCheat.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/shell/devtools/CheatPanel.h"

namespace game::shell {

void ButtonCheat::Start() {
  _button = GetComponent<engine::ui::Button>();
  if (_action != ButtonAction::Click || !_button) return;
  _button->onClick.AddListener([self = engine::ObjectRef<ButtonCheat>(this)] {
    // The release of a press that already opened the panel by holding is not a second opening.
    if (self && !self->_openedByHold) self->ShowCheatPanel();
  });
}

void ButtonCheat::Update() {
  if (!_pressed) return;
  _timer += engine::Time::deltaTime();
  if (_timer + kHoldSlack < _holdDuration) return;
  // Cleared before opening, so one press opens the panel by holding only once, however long it
  // lasts.
  _pressed = false;
  _openedByHold = true;
  ShowCheatPanel();
}

void ButtonCheat::OnPointerDown(engine::ui::PointerEventData&) {
  _pressed = true;
  _openedByHold = false;
  _timer = 0.0f;
}

void ButtonCheat::OnPointerUp(engine::ui::PointerEventData&) {
  // The hold flag is left alone here, because the click listener still has to read it; the next
  // press clears it.
  _pressed = false;
  _timer = 0.0f;
}

void ButtonCheat::OnDisable() {
  _pressed = false;
  _timer = 0.0f;
}

void ButtonCheat::ShowCheatPanel() {
  switch (_panelType) {
    case CheatPanelType::Ingame:
    case CheatPanelType::UI:
      if (CheatPanel* panel = CheatPanel::Instance()) panel->Show();
      return;
  }
  engine::Log::Error("ButtonCheat: unknown panel type " + std::to_string(static_cast<int>(_panelType)) +
                     ", no panel opened");
}

}  // namespace game::shell
