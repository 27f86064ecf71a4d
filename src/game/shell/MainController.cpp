// Placeholder until the scene switching is written; replaced whole by its owner.
#include "game/shell/MainController.h"

#include <stdexcept>

namespace game::shell {
namespace {
[[noreturn]] void NotYet() { throw std::logic_error("MainController: not written yet"); }
}  // namespace
MainController* MainController::GetInstance() { return nullptr; }
bool MainController::Exists() { return false; }
void MainController::Start() {}
void MainController::OnDestroy() {}
void MainController::goToScecen(const std::string&, bool) { NotYet(); }
engine::Routine MainController::LoadSceneCover(std::string, bool) { NotYet(); }
bool MainController::CloseCurrentPopup() { NotYet(); }
engine::Routine MainController::IncreaseStamina() { NotYet(); }
}  // namespace game::shell
