#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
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
  /// The count's colour when the player holds enough, and when short.
  static inline const engine::Color kEnoughColor = engine::Color::FromBytes(90, 220, 110);
  static inline const engine::Color kShortColor = engine::Color::FromBytes(235, 70, 70);

  /// What the player holds of an ingredient item, counted as a craft counts it: the unworn rows with
  /// a count above 0; the stack of a single row, or the number of copies when there are several.
  struct Held {
    bool any = false;
    int amount = 0;
  };
  static Held CountHeld(int itemId);
  /// Takes one craft's worth of `material` from the player's unworn rows, lowest level first, and
  /// saves each changed row: a single row loses `numbItem` from its stack, several rows lose one
  /// copy each from the first `numbItem` of them.
  static void ConsumeIngredient(const data::CraftItem& material);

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
  /// The cell's button: the ingredient's item in the item-detail popup; on the recipe cell, the
  /// recipe in the recipe popup. The button takes no presses while the cell holds nothing.
  void ShowItemDetail();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Image> imgMaterial;
  /// The cell's button (optional): pressable only while the cell shows something.
  engine::ObjectRef<engine::ui::Button> btnItem;
  /// The picture `imgMaterial` had when the cell was built.
  std::optional<engine::Sprite> defaultMaterialImg;
  /// The ingredient shown (a copy of the recipe's entry).
  std::optional<data::CraftItem> curMaterial;
  /// The recipe shown (the ring's recipe cell).
  std::shared_ptr<data::CraftModel> curRecipe;
  int numbGemsFill = 0;
};

}  // namespace game::management
