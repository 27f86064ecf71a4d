#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "game/shell/popups/PopupViews.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class ItemDetailUIController;
class ItemUpgradeController;

/// The home scene's item popup: one item on its own, the item a hero wears, or a candidate beside the
/// item worn in the same slot, each view a detail panel; and the upgrade panel over them. The scene
/// popup host picks the view (`shell::GamePopupController::SelectItem`). Main thread only.
class PopupItemsController : public engine::ComponentOf<PopupItemsController>, public shell::ItemPopupView {
 public:
  /// The single view: `itemDetail` alone, filled with `item`.
  void showItemDetail(const std::shared_ptr<data::ItemModel>& item) override;
  /// The worn-item view: `itemDetailEquip` alone, filled with `item`.
  void showItemEquipDetail(const std::shared_ptr<data::ItemModel>& item) override;
  /// The comparison: `itemDetailSelect` with `item` beside `itemDetailEquip` with `worn`.
  void showItemDetailWithCurEquip(const std::shared_ptr<data::ItemModel>& item,
                                  const std::shared_ptr<data::ItemModel>& worn) override;
  /// Opens the upgrade panel for `item`, refreshing `panel` after an upgrade.
  void UpgradeItem(const std::shared_ptr<data::ItemModel>& item, ItemDetailUIController* panel);
  /// Closes the popup through the scene's popup host (which also lifts its dark filter), or by itself
  /// in a scene without one.
  void ClosePopup();

  /// The three views, each an object carrying an `ItemDetailUIController`.
  engine::ObjectRef<engine::GameObject> itemDetail;
  engine::ObjectRef<engine::GameObject> itemDetailSelect;
  engine::ObjectRef<engine::GameObject> itemDetailEquip;
  /// The upgrade panel, on an object with its own `PopupController`.
  engine::ObjectRef<ItemUpgradeController> itemUpgradeController;
  /// Where the worn-item panel stands on its own, and beside a candidate.
  engine::Vector2 equipAlonePosition{};
  engine::Vector2 equipBesidePosition{};

 private:
  /// Shows the views flagged, hides the others and the upgrade panel left open by an earlier item.
  void ShowViews(bool single, bool select, bool equip);
};

}  // namespace game::management
