#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "game/data/records/ContentEnums.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game::management {

class ListItemTabController;
class ListItemUIController;
class SellItemUI;

/// The item screens' templates in the menus' placeholder look: the inventory cell, the selling
/// screen's cell (the same with a price and a selection mark), a scrolling list of cells and the
/// inventory holder with its tabs.
class ItemScreens {
 public:
  /// Template of an inventory cell (an `ItemUI`).
  static constexpr const char* kItemCellTemplate = "ItemUICell";
  /// Template of a cell of the selling screen (an `ItemUI` with its `SellItemUI`).
  static constexpr const char* kSellCellTemplate = "SellItemCell";
  /// A cell's size and the gap between cells; four cells fill a row of a list.
  static constexpr engine::Vector2 kCellSize{230, 310};
  static constexpr float kCellSpacing = 20.0f;
  static constexpr int kColumns = 4;

  /// The holder's tabs, in strip order; each is also the holder's `SetCurTab` value.
  enum Tab : int {
    kTabAll = 0,
    kTabWeapon = 1,
    kTabArmor = 2,
    kTabArtifact = 3,
    kTabMaterial = 4,
    kTabCount
  };

  /// Registers the two cell templates (registering again replaces them).
  static void RegisterTemplates();
  /// Puts the sell part on the cell `root` of `cellSize`: its price along the top, `priceY` above the
  /// middle, and the selection mark over the whole cell (hidden).
  static SellItemUI* AddSellPart(engine::GameObject& root, engine::Vector2 cellSize, float priceY);

  /// A vertically scrolling view named `name` of `size` at `position` under `parent` whose content lays
  /// out cells of `cellSize` in rows of `kColumns`, centred; returns the content (the view is its
  /// parent).
  static engine::ui::RectTransform* BuildGridView(const std::string& name, engine::Transform* parent,
                                                  engine::Vector2 position, engine::Vector2 size,
                                                  engine::Vector2 cellSize);
  /// A scrolling list named `name` of `size` at `position` under `parent`, showing the owned list of
  /// `heroType` (only the items of `kind` when given) in cells of `cellTemplate`.
  static ListItemUIController* BuildList(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, engine::Vector2 size,
                                         data::CharacterType heroType, std::optional<data::ItemType> kind,
                                         const std::string& cellTemplate);

  /// The inventory holder "Inventory" over `parent` (hidden): tabs all equipment, weapons, armour,
  /// artifacts and materials, the close button and the sell-all button.
  static ListItemTabController* BuildInventory(engine::Transform* parent);
};

}  // namespace game::management
