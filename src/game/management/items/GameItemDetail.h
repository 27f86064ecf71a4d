#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class ItemLineUI;

/// The stat lines of an equipment item's detail: its main stat first (by kind, shown even at 0), then
/// every other stat above 0 in a fixed order, each with its value at the item's level and what one
/// more level adds; slots left over are hidden.
class GameItemDetail : public engine::ComponentOf<GameItemDetail> {
 public:
  /// Fills the line slots for `item`. The compared item is not used: the comparison is the popup's
  /// second panel. A null item only logs.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                     const std::shared_ptr<data::ItemModel>& compared);

  /// The line slots in order; slot 0 is the main stat's.
  std::vector<engine::ObjectRef<ItemLineUI>> listItemLineUI;
  /// The item shown.
  std::shared_ptr<data::ItemModel> curItem;
};

}  // namespace game::management
