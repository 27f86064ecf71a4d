#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"

namespace game::shell {

/// Makes the button or toggle on its object click: a button's click plays `_soundFx` and shows the
/// touch effect at the button, a toggle's every change plays `_soundFx`. Goes through `SoundManager`,
/// so the player's sound switch applies.
class ButtonSound : public engine::ComponentOf<ButtonSound> {
 public:
  /// Shows the button touch effect at a world position; set by the touch-effect layer while it
  /// exists, empty otherwise.
  static inline services::ResetOnNewRun<std::function<void(float x, float y, float z)>> showButtonFX;

  /// Hooks the click sound onto the object's button, else onto its toggle.
  void Start() override;

  /// The button on the same object, when there is one (found when the component starts).
  engine::ObjectRef<engine::ui::Button> _button;
  /// The sound played on a click.
  std::string _soundFx = services::SoundManager::ButtonClick;
  /// Its rectangle, when it has one.
  engine::ObjectRef<engine::ui::RectTransform> _rectTrans;

 private:
  void OnButtonClick();
  void OnToggleChanged(bool isOn);
};

}  // namespace game::shell
