// Placeholder until the item-detail popup is written; replaced whole by its owner.
#include "game/shell/DetailGameItemController.h"

#include <stdexcept>

namespace game::shell {
namespace {
[[noreturn]] void NotYet() { throw std::logic_error("DetailGameItemController: not written yet"); }
}  // namespace
void DetailGameItemController::ShowGameItemDetail(const data::BonusItems&) { NotYet(); }
void DetailGameItemController::ShowItemDetail(const std::shared_ptr<data::ItemModel>&) { NotYet(); }
void DetailGameItemController::ShowCraftDetail(const std::shared_ptr<data::CraftModel>&) { NotYet(); }
void DetailGameItemController::OpenLootBox(const std::shared_ptr<shop::TreaSureModel>&, int) { NotYet(); }
}  // namespace game::shell
