#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shop {

class TreaSureModel;

/// A loot-box cell: the box's name and closed picture. The loot-box popup shows the box it opens in
/// one; the shop's cells draw their prices and free daily boxes on top of this.
class LootBoxItemUI : public engine::ComponentOf<LootBoxItemUI> {
 public:
  /// The closed and the opened picture of a box's kind; null when the picture registry does not exist
  /// or has no picture for that kind.
  static const engine::Sprite* ClosedPicture(const TreaSureModel& box);
  static const engine::Sprite* OpenedPicture(const TreaSureModel& box);

  /// Sets the box and redraws the cell.
  void SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox);
  /// Redraws the name and the closed picture of the box (cleared when there is none).
  void ReloadData();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgLootBox;
  /// The box shown.
  std::shared_ptr<TreaSureModel> treasureModel;
};

}  // namespace game::shop
