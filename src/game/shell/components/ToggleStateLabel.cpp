/*
 * Writes the word for a toggle's state into a label, on enable and again in each late update.
 */
#include "game/shell/components/ToggleStateLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/Lang.h"

namespace game::shell {

void ToggleStateLabel::Awake() {
  if (!label) label = GetComponent<engine::ui::Text>();
}

void ToggleStateLabel::OnEnable() { Refresh(); }

void ToggleStateLabel::LateUpdate() { Refresh(); }

void ToggleStateLabel::Refresh() {
  const engine::ui::Toggle* followed = toggle.Get();
  engine::ui::Text* shown = label.Get();
  if (!followed || !shown) return;
  // The word is looked up anew each time, so a language change shows without further notice.
  shown->text = services::Lang::getInstance()->getString(followed->isOn() ? kOnKey : kOffKey);
}

}  // namespace game::shell
