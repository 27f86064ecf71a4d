/*
 * Looks up the pause captions by key in the language service at each enable, so a language change
 * shows at the next opening.
 */
#include "game/battle/PopupPauseUI.h"

#include "game/services/Lang.h"

namespace game::battle {
namespace {

void SetCaption(const engine::ObjectRef<engine::ui::Text>& label, const char* key) {
  if (label) label->text = services::Lang::getInstance()->getString(key);
}

}  // namespace

void PopupPauseUI::OnEnable() {
  SetCaption(langHome, "home");
  SetCaption(langContinue, "continue");
  SetCaption(langReplay, "replay");
  SetCaption(langTitle, "pause");
}

}  // namespace game::battle
