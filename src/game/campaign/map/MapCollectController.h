#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::data {
class ItemModel;
}

namespace game::campaign {

class MapCollectCell;

/// The list of stages where a crafting material drops, under the item detail of a material: one
/// cell per stage of the material's drop table, as many as there are cells.
class MapCollectController : public engine::ComponentOf<MapCollectController> {
 public:
  /// Lists the stages where `_items` drops; an item outside the materials 601 to 640 lists nothing.
  void SetItemId(const std::shared_ptr<data::ItemModel>& _items);

  /// The cells, in list order.
  std::vector<engine::ObjectRef<MapCollectCell>> listCollectCell;
  /// The material shown.
  std::shared_ptr<data::ItemModel> curItemModel;
};

}  // namespace game::campaign
