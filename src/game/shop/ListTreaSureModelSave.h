#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {

/// The loot-box table: every box definition, in file order.
struct ListTreaSureModelSave {
  std::vector<std::shared_ptr<TreaSureModel>> listTreaSureModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listTreaSureModel", &ListTreaSureModelSave::listTreaSureModel)};
  }
};

}  // namespace game::shop
