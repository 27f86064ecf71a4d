#include "game/shell/GameTabbar.h"

// Placeholder until the tab bar is built.
namespace game::shell {
void GameTabbar::Start() {}
void GameTabbar::OpenTab(int) {}
void GameTabbar::OnTabButtonClicked(int) {}
void GameTabbar::ChangeTab(Tabbar) {}
void GameTabbar::UpdateWidth() {}
void GameTabbar::LoadLanguage() {}
}  // namespace game::shell
