// Placeholder until the app-wide popups are written; replaced whole by its owner.
#include <stdexcept>

#include "game/shell/MainController.h"

namespace game::shell {
namespace {
// Internal to this source file: the class's scene-switching source has its own `NotYet`, and the
// differing message texts tell which group of operations was called.
[[noreturn]] void NotYet() { throw std::logic_error("MainController popups: not written yet"); }
}  // namespace
// `= {}` value-initializes the whole array, so `size()` is 19 and the valid indexes run from 0 to
// 18. The element type and count must match the declaration in the class.
const std::array<std::string, 19> MainController::kPopupTemplates = {};
// Like the operations after it, this throws before changing anything, so the caller's following
// statements are skipped unless it catches `std::logic_error`.
void MainController::ShowPopupMoney() { NotYet(); }
void MainController::ShowPopupExchangeGem() { NotYet(); }
void MainController::ShowPopupItemDetail(const data::BonusItems&) { NotYet(); }
void MainController::ShowPopupRecipe(const std::shared_ptr<data::CraftModel>&) { NotYet(); }
void MainController::ShowItemDetail(const std::shared_ptr<data::ItemModel>&) { NotYet(); }
void MainController::OpenLootBox(const std::shared_ptr<shop::TreaSureModel>&, int) { NotYet(); }
void MainController::ShowAlert(const std::string&, const std::string&) { NotYet(); }
void MainController::ShowAlertNoGem(const std::string&, const std::string&) { NotYet(); }
void MainController::ShowAlertNoCoins(const std::string&, const std::string&) { NotYet(); }
// Neither callback is run. Both are taken by value, so the function's own copies are destroyed as
// the exception leaves.
void MainController::ShowPopupConfirm(const std::string&, const std::string&, const std::string&,
                                      std::function<void()>, std::function<void()>) { NotYet(); }
void MainController::ShowPopupQuitGame() { NotYet(); }
// No result reaches the caller, so an exception must not be read as false.
bool MainController::ShowAds() { NotYet(); }
// The four amounts share one type, so arguments passed in the wrong order still compile; check the
// order against the declaration when adding a call.
void MainController::ShowPopupAddMoney(int64_t, int64_t, int64_t, int64_t, const std::string&) { NotYet(); }
void MainController::ShowAlertVideoAds() { NotYet(); }
void MainController::ShowAlertVideoAdsFailed() { NotYet(); }
void MainController::ClosePopupAlertAds() { NotYet(); }
// The two `int` arguments can likewise be swapped without a compile error.
void MainController::ShowPopupSellItems(const std::shared_ptr<data::ItemModel>&, int, int) { NotYet(); }
void MainController::ShowPopupBonusPack(const std::shared_ptr<data::InAppModel>&) { NotYet(); }
void MainController::ShowPopupBonusStartPack() { NotYet(); }
void MainController::ShowPopupBonusSpecialPack() { NotYet(); }
void MainController::ShowPopupLuckySpin() { NotYet(); }
void MainController::ShowPopupLuckySpinGold() { NotYet(); }
void MainController::ShowPopupRate() { NotYet(); }
void MainController::ShowPopup7DayGift() { NotYet(); }
void MainController::ShowPopupBonusIAPPack(int) { NotYet(); }
void MainController::ShowPopupNotificationMoneyPush() { NotYet(); }
void MainController::ShowPopupSubscribe() { NotYet(); }
void MainController::ShowPopupDetailSubscribe() { NotYet(); }
void MainController::showPopupAlliesPack() { NotYet(); }
void MainController::ShowPopupRaidLevel(const std::shared_ptr<data::LevelModel>&,
                                        const std::shared_ptr<data::LevelSaveModel>&, engine::GameObject*) { NotYet(); }
void MainController::ShowPopupLoading(bool) { NotYet(); }
void MainController::ShowPopupAlliesDetail(const std::shared_ptr<data::CharacterModel>&) { NotYet(); }
void MainController::ShowPopupTopUser() { NotYet(); }
void MainController::ShowPopupProfile() { NotYet(); }
void MainController::ShowPopupEvent() { NotYet(); }
// Throws for every index, including those within the 19 template entries, so a null check on the
// result does not cover this case.
engine::GameObject* MainController::PopupEntry(int) { NotYet(); }
}  // namespace game::shell
