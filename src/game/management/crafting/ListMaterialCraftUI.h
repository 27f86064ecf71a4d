#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/management/items/ItemScreenViews.h"

namespace game::data {
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

class ListItemUIController;
class MaterialRecipeItemUI;

/// The crafting ring: the recipe cell in the middle and up to six ingredient cells placed on the
/// ring's anchors by how many the recipe has, the gem price of the missing materials with the fill
/// button, and the craft animation (the cells fly to the middle, the effects play, the result pops).
/// While the animation runs an overlay takes every touch. A craft cut short by leaving the screen is
/// finished off the next time the ring shows: the panel is cleared and the overlay gone. Main thread
/// only.
class ListMaterialCraftUI : public engine::ComponentOf<ListMaterialCraftUI>, public CraftRingView {
 public:
  /// Seconds each cell takes to fly to the middle.
  static constexpr float kMoveSeconds = 0.5f;

  /// Lays the ring out again with the recipe held (counts read anew); first finishes a craft the
  /// player left during its animation.
  void OnEnable() override;

  /// Lays out the ring for `recipe` and its result (null when the result item does not exist).
  void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe,
                     const std::shared_ptr<data::ItemModel>& result);
  /// Lays the ring out again when a recipe and its result are held.
  void ReLoadItem() override;
  /// The fill button: buys every missing material unit with gems (tested first), then the cells and
  /// lists show the new counts; the button hides.
  void FillAllMaterial();
  /// Locks input, takes the ingredients and starts the animation.
  void CraftItem();
  /// The animation's timed steps, from the moment the cells reach the middle.
  engine::Routine ShowParticleCraft();
  /// Shows the six ingredient cells on their anchors, hides the anchors and empties every cell.
  void ResetMaterial();

  /// Anchors.
  engine::ObjectRef<engine::GameObject> posBottomLeft;
  engine::ObjectRef<engine::GameObject> posBottomRight;
  engine::ObjectRef<engine::GameObject> posUp;
  engine::ObjectRef<engine::GameObject> posUpLeft;
  engine::ObjectRef<engine::GameObject> posUpRight;
  engine::ObjectRef<engine::GameObject> posBottom;
  engine::ObjectRef<engine::GameObject> posCenter;
  /// Ingredient cells 1 to 6 (`material1` .. `material6`) and the recipe cell.
  std::array<engine::ObjectRef<MaterialRecipeItemUI>, 6> material;
  engine::ObjectRef<MaterialRecipeItemUI> recipeUI;
  /// The two effects of the animation.
  engine::ObjectRef<engine::GameObject> particleCraft;
  engine::ObjectRef<engine::GameObject> particleEnd;
  /// Hidden when a craft starts.
  engine::ObjectRef<engine::GameObject> itemCraftDetail;
  /// The overlay that takes every touch while the animation runs (optional).
  engine::ObjectRef<engine::GameObject> bgLockAction;
  /// The materials list of the craft tab's material sub-tab (optional).
  engine::ObjectRef<ListItemUIController> listMaterialUI;
  engine::ObjectRef<engine::ui::Text> lblNumbFillgems;
  engine::ObjectRef<engine::ui::Button> btnFillMaterial;

  std::shared_ptr<data::CraftModel> curRecipe;
  std::shared_ptr<data::ItemModel> itemCreate;
  /// The gems that fill every missing material ingredient.
  int numbGemFill = 0;
  /// True from a craft's press until its animation has cleared the panel.
  bool isCrafting = false;

 private:
  /// The ingredient cells a layout filled: the recipe's ingredients when it has one to six, else 0.
  int LaidOutCells() const;
  /// The anchor of ingredient cell `index` (from 0) of a ring of `count` ingredients.
  engine::GameObject* AnchorOf(int count, int index) const;
  /// The seven cells fly to the middle together; each hides when it gets there, then the effects start.
  engine::Routine MoveCellsToCenter();
  /// The end of a craft: the ring and the panel emptied, the effects and the overlay gone, input back.
  void FinishCraft();

  engine::RoutineHandle _move;
  engine::RoutineHandle _particleCraft;
};

}  // namespace game::management
