/*
 * Moves the recipes with `isHave` set to the front by a stable sort of pointers, so no recipe
 * record is copied.
 */
#include "game/data/records/ListCraftRecipeModel.h"

#include <algorithm>

namespace game::data {

void ListCraftRecipeModel::SortListCraftModel() {
  std::vector<std::shared_ptr<CraftModel>> sorted = listCraftModel;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->isHave && !b->isHave; });
  listCraftModel = std::move(sorted);
}

}  // namespace game::data
