#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shop {

class PopupLootBoxInfo;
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
  /// The box shown (null before one is set).
  const std::shared_ptr<TreaSureModel>& GetCurrentTreasureModel() const { return treasureModel; }
  /// The tutorial's opening: the loot-box popup shows the cell's box for one free opening with the
  /// tutorial flag; reports "open_treasure_{id}_success" and counts the box under
  /// "open_lootBox_" + id. Nothing without a box or a popup.
  void OpenLootBoxTutorial();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgLootBox;
  /// The box shown.
  std::shared_ptr<TreaSureModel> treasureModel;
  /// The popup the tutorial's opening shows in; when unset, the loot-box popup of the scene's popup
  /// host.
  engine::ObjectRef<PopupLootBoxInfo> popupLootBoxInfo;
};

}  // namespace game::shop
