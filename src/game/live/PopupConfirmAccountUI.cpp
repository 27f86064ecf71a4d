/*
 * Fills the three labels from the language service each time the popup is enabled, so a language
 * changed between two openings shows at the next one.
 */
#include "game/live/PopupConfirmAccountUI.h"

#include "game/services/Lang.h"

namespace game::live {

void PopupConfirmAccountUI::OnEnable() {
  services::Lang* lang = services::Lang::getInstance();
  if (engine::ui::Text* label = langContent.Get()) label->text = lang->getString("account_alert");
  if (engine::ui::Text* label = langOverwrite.Get()) label->text = lang->getString("overwrite_data");
  if (engine::ui::Text* label = langGetdata.Get()) label->text = lang->getString("get_data");
}

}  // namespace game::live
