// Placeholder until the scene popup host is written; replaced whole by its owner.
#include "game/shell/GamePopupController.h"

#include <stdexcept>

namespace game::shell {
namespace {
// `[[noreturn]]` lets the `bool` and `engine::Routine` functions below end without a return
// statement. The unnamed namespace keeps this helper apart from same-named ones in other source
// files.
[[noreturn]] void NotYet() { throw std::logic_error("GamePopupController: not written yet"); }
}  // namespace
// The result is null on every call, so a caller has to test the pointer before using it.
GamePopupController* GamePopupController::GetInstance() { return nullptr; }
// Returns quietly where the popup operations throw, so starting this component raises nothing.
void GamePopupController::Start() {}
void GamePopupController::SelectItem(const std::shared_ptr<data::ItemModel>&, HeroSlotsView*) { NotYet(); }
void GamePopupController::ClosePopup() { NotYet(); }
// Neither true nor false comes back: the exception leaves first, and a caller's branch on the
// result is not reached.
bool GamePopupController::CloseCurrentPopup() { NotYet(); }
void GamePopupController::HideBlackFilter() { NotYet(); }
void GamePopupController::SetCurPopup(engine::GameObject*) { NotYet(); }
void GamePopupController::ShowPopupEvolutionHero(const std::shared_ptr<data::CharacterModel>&, engine::GameObject*) { NotYet(); }
void GamePopupController::ShowPopupStarBonus() { NotYet(); }
void GamePopupController::ShowPopupLootBoxInfo(const std::shared_ptr<shop::TreaSureModel>&, int, bool) { NotYet(); }
void GamePopupController::ShowPopupLootBoxFreeInfo(const std::shared_ptr<shop::TreaSureModel>&, engine::GameObject*) { NotYet(); }
void GamePopupController::ShowPopupDailyGift() { NotYet(); }
void GamePopupController::ShowPopupSetting() { NotYet(); }
void GamePopupController::ShowPoppupOfflieConInfo(int, int) { NotYet(); }
void GamePopupController::ShowPopupTutorialEquipHero() { NotYet(); }
void GamePopupController::ShowPopupTutorialFight() { NotYet(); }
void GamePopupController::ShowPopupTutorialEquipItems() { NotYet(); }
void GamePopupController::ShowPopupCastle() { NotYet(); }
void GamePopupController::ShowPopupCraftReward(const std::shared_ptr<data::ItemModel>&) { NotYet(); }
void GamePopupController::ShowPopupAlliesReward(const std::shared_ptr<data::CharacterModel>&) { NotYet(); }
// With no `co_await` or `co_return` in the body, this is an ordinary function and not a coroutine.
// The exception therefore leaves at the call itself, before a routine exists to be started or
// awaited.
engine::Routine GamePopupController::ShowBlackFilter() { NotYet(); }
engine::Routine GamePopupController::HideBlackFilterAtEndOfFrame() { NotYet(); }
}  // namespace game::shell
