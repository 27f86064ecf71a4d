#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::data {
class ItemModel;
struct CraftModel;
struct BonusMaterial;
struct BonusRecipe;
}  // namespace game::data

namespace game::management {

/// The reward cell for one recipe or one material of a stage's drop list: the win popup grants and
/// shows what the battle dropped with it, the stage screens show what a stage can drop. Pressing it
/// opens the detail popup of the entry shown last.
class ItemEndGameRewardUI : public engine::ComponentOf<ItemEndGameRewardUI> {
 public:
  /// Grants the entry's copies of the recipe (creating the player's row, marked new, when missing),
  /// saves the row and shows the entry.
  void ClaimRecipe(const data::BonusRecipe& recipe);
  /// Grants the material through reward granting and shows the entry.
  void ClaimItem(const data::BonusMaterial& material);
  /// Shows a recipe entry without granting it; an id that names no recipe leaves the cell as it was.
  void ShowRecipeDetail(const data::BonusRecipe& recipe);
  /// Shows a material entry without granting it; an id that names no item leaves the cell as it was.
  void ShowItemBonusDetail(const data::BonusMaterial& material);
  /// The cell's button: the item detail popup for a material, the recipe popup for a recipe.
  void ShowItemsDetail();
  /// Shows or hides the information strip under the cell, when it has one.
  void ShowBottomInfo(bool show);

  engine::ObjectRef<engine::ui::Text> lblName;
  /// Count labels; each may be absent.
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Text> lblNumbTMP;
  engine::ObjectRef<engine::ui::Image> imgItem;
  /// Rarity card face and frame; optional.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// Optional strip under the cell.
  engine::ObjectRef<engine::GameObject> _bottomInfo;
  /// The material shown, or null.
  std::shared_ptr<data::ItemModel> curitem;
  /// The recipe shown, or null. At most one of the two is set.
  std::shared_ptr<data::CraftModel> itemCraft;
};

}  // namespace game::management
