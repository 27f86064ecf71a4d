// Placeholder until the popup component is written; replaced whole by its owner.
#include "game/shell/PopupController.h"

#include <stdexcept>

namespace game::shell {
namespace {
[[noreturn]] void NotYet() { throw std::logic_error("PopupController: not written yet"); }
}  // namespace
void PopupController::RegisterAnimations() { NotYet(); }
void PopupController::Awake() {}
void PopupController::ShowPopup() { NotYet(); }
void PopupController::ClosePopup() { NotYet(); }
void PopupController::ClosePopup(int) { NotYet(); }
void PopupController::HidePopup() { NotYet(); }
}  // namespace game::shell
