#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::data {
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

class SellItemUI;

/// One recipe cell of a recipe list: the picture of what the recipe makes, its rarity card, kind icon,
/// name, copies held ("X3"), the new-recipe badge and the craftable mark. A tap shows the recipe in the
/// scene's crafting panel, else in the recipe popup; on the selling screen the cell carries a sell
/// part and a tap selects it for sale instead.
class ItemRecipeUI : public engine::ComponentOf<ItemRecipeUI> {
 public:
  /// Binds the cell's own button (when it has one) to `SelectRecipe`.
  void Awake() override;

  /// Fills the cell. The pictures, badge and sell part are set only when `recipe` is not the one shown
  /// already; the count, name and craftable mark always.
  void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe);
  /// The recipe shown (null before the first fill).
  const std::shared_ptr<data::CraftModel>& GetCurRecipe() const { return curRecipe; }
  /// The cell's button (see the class comment); a shown new badge is hidden and the recipe's id taken
  /// off the new-recipe list first.
  void SelectRecipe();
  /// Hides a cell without a recipe or whose recipe has no copies; otherwise shows or hides it as asked.
  void CheckRecipeData(bool show);

  engine::ObjectRef<engine::ui::Text> lblName;
  /// "X" and the copies held (optional).
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Image> imgRecipe;
  /// Rarity card face and frame (optional).
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// The kind icon (optional; without it the sell part is not filled either).
  engine::ObjectRef<engine::ui::Image> imgRecipeType;
  /// The kind icons: weapon and armour for archers (also every class), knights and mages, in that
  /// order; one each for artifacts and materials.
  std::vector<engine::Sprite> sprWeapon;
  std::vector<engine::Sprite> sprArmor;
  engine::Sprite sprArtifact;
  engine::Sprite sprMaterial;
  /// The new-recipe badge (optional).
  engine::ObjectRef<engine::GameObject> imgNews;
  /// The sell part, on the cells of the selling screen only.
  engine::ObjectRef<SellItemUI> _sellItemUI;
  /// The craftable mark (optional).
  engine::ObjectRef<engine::GameObject> canCraftObj;
  std::shared_ptr<data::CraftModel> curRecipe;

 private:
  /// The kind icon of `item` by its kind and class; null where the icon stays as it is.
  const engine::Sprite* KindIcon(const data::ItemModel& item) const;
};

}  // namespace game::management
