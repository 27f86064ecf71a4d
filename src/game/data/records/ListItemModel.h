#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/ItemModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// The root of an item file: the items of one kind.
struct ListItemModel {
  std::vector<std::shared_ptr<ItemModel>> listItemModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listItemModel", &ListItemModel::listItemModel)};
  }
};

}  // namespace game::data
