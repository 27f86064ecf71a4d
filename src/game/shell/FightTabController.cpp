#include "game/shell/FightTabController.h"

// Placeholder until the fight tab is built.
namespace game::shell {
void FightTabController::OnEnable() {}
void FightTabController::LoadLanguage() {}
void FightTabController::LuckySpinAction() {}
}  // namespace game::shell
