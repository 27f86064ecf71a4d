/*
 * Gives the home controller operations that return at once: no tab, popup or badge changes, and
 * arguments are dropped. The instance lookup yields null, and the routines finish without waiting
 * for a frame or a timer.
 */
#include "game/shell/HomeController.h"

// Placeholder until the home controller is built.
namespace game::shell {
// Callers must check for null before reaching any member through this.
HomeController* HomeController::GetInstance() { return nullptr; }
void HomeController::Awake() {}
void HomeController::Start() {}
void HomeController::OnDisable() {}
void HomeController::OnDestroy() {}
// The argument type picks the overload: a plain integer such as 2 lands here, while the enum
// overloads take a `Tabbar` with a flag or a `HomeTab`.
void HomeController::ShowTab(int) {}
void HomeController::ShowTab(GameTabbar::Tabbar, bool) {}
void HomeController::ShowTab(HomeTab) {}
void HomeController::SelectTabShop() {}
void HomeController::SelectTabCraft() {}
void HomeController::SelectTabFight() {}
void HomeController::SelectTabHeroes() {}
void HomeController::SelectTabUpgrade() {}
void HomeController::HideAllTabs() {}
void HomeController::ShowLastTab() {}
void HomeController::ShowShopGemAction() {}
void HomeController::ShowPopupVip() {}
void HomeController::EventAction() {}
void HomeController::ShowPopup7DayGift() {}
void HomeController::ShowPopupDailyGift() {}
void HomeController::ShowNotifiVipUser(bool) {}
void HomeController::ShowNotifiLuckySpin(bool) {}
void HomeController::CheckNotifiCraftITem() {}
void HomeController::ResetData() {}
// The lone `co_return` is what makes this a coroutine. Without it the body would run off its end
// with no `Routine` to return, which is undefined behavior.
engine::Routine HomeController::LoadDataOnStart() { co_return; }
engine::Routine HomeController::CheckPushData() { co_return; }
engine::Routine HomeController::UnlockAllies() { co_return; }
void HomeController::ResetDailyPlay() {}
engine::Routine HomeController::ShowDailyGift() { co_return; }
engine::Routine HomeController::ShowTutorial() { co_return; }
}  // namespace game::shell
