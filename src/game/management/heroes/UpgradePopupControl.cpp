/*
 * Writes the popup's captions each time it is enabled and shows one panel of a list at a time; the
 * two jobs share no state.
 */
#include "game/management/heroes/UpgradePopupControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"

namespace game::management {

void UpgradePopupControl::OnEnable() {
  services::Lang* lang = services::Lang::getInstance();
  if (langBack) langBack->text = lang->getString("back");
  if (langHeroes) langHeroes->text = services::UpperCase(lang->getString("heroes"));
  if (langCastle) langCastle->text = services::UpperCase(lang->getString("castle"));
}

void UpgradePopupControl::ShowPanel(int index) {
  // Checking first means a bad index leaves the current panel on; otherwise the loop would hide
  // every panel.
  if (index < 0 || index >= static_cast<int>(listCanvas.size())) return;
  for (size_t i = 0; i < listCanvas.size(); ++i) {
    if (listCanvas[i]) listCanvas[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace game::management
