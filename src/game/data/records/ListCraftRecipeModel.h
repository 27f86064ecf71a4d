#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/CraftModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// The root of a recipe file: the recipes of one kind.
class ListCraftRecipeModel {
 public:
  std::vector<std::shared_ptr<CraftModel>> listCraftModel;

  /// Replaces the list by a new one with the owned recipes first, each group in its former order.
  void SortListCraftModel();

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listCraftModel", &ListCraftRecipeModel::listCraftModel)};
  }
};

}  // namespace game::data
