/*
 * Steps a label through a list of texts with an endless routine, restarted whenever the object is
 * enabled.
 */
#include "game/shell/components/LoadingText.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game::shell {

void LoadingText::Awake() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
}

void LoadingText::OnEnable() {
  // Ends an earlier cycle first, so two never write the same label.
  StopAllRoutines();
  StartRoutine(Cycle());
}

engine::Routine LoadingText::Cycle() {
  for (;;) {
    // With an empty list this is the loop's only wait.
    co_await engine::WaitRealtime(_startDelay);
    // By index: the texts may be changed while the cycle waits.
    for (std::size_t i = 0; i < _arrayString.size(); ++i) {
      engine::ui::Text* label = _text.Get();
      if (!label) throw std::runtime_error("LoadingText on \"" + gameObject()->name + "\" has no text label");
      label->text = _arrayString[i];
      co_await engine::WaitRealtime(_changeTextDelay);
    }
  }
}

}  // namespace game::shell
