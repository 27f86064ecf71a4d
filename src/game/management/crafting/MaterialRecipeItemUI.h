#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/CraftModel.h"

namespace game::management {

/// One cell of the crafting ring: an ingredient with what the player holds against what one craft
/// needs ("3/5", green when enough, red when short) and the gems its missing material units cost; or,
/// as the ring's middle cell, the recipe with its copies held against the one a craft uses ("2/1").
class MaterialRecipeItemUI : public engine::ComponentOf<MaterialRecipeItemUI> {
 public:
  /// Gems for each missing unit of a material ingredient.
  static constexpr int kGemsPerMaterial = 5;

  /// Keeps the picture the cell was built with, to show when it holds nothing.
  void Awake() override;

  /// The recipe cell: `recipe`'s name and copies held (read anew from the player's row); null empties
  /// the cell.
  void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe);
  /// An ingredient cell: the ingredient's name, picture, counts and fill price; null empties the cell.
  void SetMaterialData(const data::CraftItem* material);
  /// The gems this ingredient's missing units cost (0 for a cell without a price).
  int GetGemFill() const { return numbGemsFill; }
  /// Takes one craft's worth of the ingredient from the player's unworn rows, lowest level first.
  void CraftItem();
  /// Brings a short material ingredient up to what one craft needs (a stack is never lowered).
  void FillAllMaterial();
  /// The cell's button: the ingredient's item in the item-detail popup; nothing for a cell without one.
  void ShowItemDetail();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Image> imgMaterial;
  /// The picture `imgMaterial` had when the cell was built.
  std::optional<engine::Sprite> defaultMaterialImg;
  /// The ingredient shown (a copy of the recipe's entry).
  std::optional<data::CraftItem> curMaterial;
  /// The recipe shown (the ring's recipe cell).
  std::shared_ptr<data::CraftModel> curRecipe;
  int numbGemsFill = 0;
};

}  // namespace game::management
