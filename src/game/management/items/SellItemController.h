#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/services/SingletonHolder.h"

namespace game::management {

class ListItemUIController;
class SellItemUI;

/// The selling screen (scene "ShopScene"): the player's equipment, materials and recipes as cells to
/// select, the running total of the selected cells and the sell button, which pays the total in coins
/// and sells every selected cell whole.
class SellItemController : public engine::ComponentOf<SellItemController> {
 public:
  /// The screen last started; null once it is gone.
  static SellItemController* GetInstance();
  static inline services::ResetOnNewRun<engine::ObjectRef<SellItemController>> instance;

  /// Becomes the instance, shows a total of 0 and the captions.
  void Start() override;

  /// Adds a selected cell to the selection and its price to the total, or takes an unselected one out.
  void UpgradeMoneySell(SellItemUI* cell);
  /// The sell button: pays the total, sells the selected cells, saves and reloads the lists; nothing
  /// with nothing selected or a total of 0.
  void SellItemAction();
  /// Empties one selected cell: an item copy or stack loses its whole count, a recipe all its copies.
  void SellItem(SellItemUI& cell);
  /// The back button: the home scene.
  void BackAction();

  /// The total of the selected cells.
  int64_t coinsSell = 0;
  engine::ObjectRef<engine::ui::Text> lblTotalCoins;
  /// The equipment and materials lists.
  engine::ObjectRef<ListItemUIController> _listItemUI;
  engine::ObjectRef<ListItemUIController> _listItemMaterial;
  /// The recipe list: a component implementing `RecipeListView` (none until the recipe list exists).
  engine::ObjectRef<engine::Component> _listItemRecipe;
  /// The selected cells, in the order selected.
  std::vector<engine::ObjectRef<SellItemUI>> listCellItemUI;
  std::vector<engine::ObjectRef<engine::ui::Text>> langRecipe;
  std::vector<engine::ObjectRef<engine::ui::Text>> langEquipment;
  std::vector<engine::ObjectRef<engine::ui::Text>> langMaterial;
  engine::ObjectRef<engine::ui::Text> langSell;
  engine::ObjectRef<engine::ui::Text> langBack;
  engine::ObjectRef<engine::ui::Text> langTitle;

 private:
  void ShowTotal();
};

}  // namespace game::management
