/*
 * Start hooks a handler onto the button or toggle beside the component, and the handler plays the
 * click sound through the shared sound manager. Only the button's handler goes on to call the
 * touch-effect function.
 */
#include "game/shell/components/ButtonSound.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game::shell {

void ButtonSound::Start() {
  _rectTrans = GetComponent<engine::ui::RectTransform>();
  _button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* button = _button.Get()) {
    button->onClick.AddListener(engine::Bind(this, &ButtonSound::OnButtonClick));
    // An object with both a button and a toggle gets only the button's handler, so one tap is not
    // heard twice.
    return;
  }
  if (auto* toggle = GetComponent<engine::ui::Toggle>()) {
    toggle->onValueChanged.AddListener(engine::Bind(this, &ButtonSound::OnToggleChanged));
  }
}

void ButtonSound::OnButtonClick() {
  services::SoundManager::GetInstance()->PlaySound(_soundFx, 1.0f);
  // The touch effect shows even with sounds off: it is feedback for the eye.
  if (showButtonFX) {
    const engine::Vector2 at = transform()->position();
    showButtonFX(at.x, at.y, 0.0f);
  }
}

void ButtonSound::OnToggleChanged(bool /*isOn*/) {
  services::SoundManager::GetInstance()->PlaySound(_soundFx, 1.0f);
}

}  // namespace game::shell
