#include "game/live/PopupWinBossHunterUI.h"

// Interface only: the victory popup's behaviour is filled in by its owner.

namespace game::live {

namespace {
PopupWinBossHunterUI* registered = nullptr;
}

PopupWinBossHunterUI* PopupWinBossHunterUI::ins() { return registered; }

void PopupWinBossHunterUI::Awake() {
  if (!registered) registered = this;
}

void PopupWinBossHunterUI::OnDestroy() {
  if (registered == this) registered = nullptr;
}

void PopupWinBossHunterUI::ShowPopupWin() {}
void PopupWinBossHunterUI::ClaimX2Coins() {}

}  // namespace game::live
