#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class ListItemRecipeUI;

/// The recipe screens' templates in the menus' placeholder look: the recipe cell, the selling screen's
/// recipe cell (the same with a price and a selection mark), a scrolling recipe list and the recipe
/// panel of the item-detail popup.
class RecipeListScreens {
 public:
  /// Template of a recipe cell (an `ItemRecipeUI`).
  static constexpr const char* kRecipeCellTemplate = "ItemRecipeCell";
  /// Template of a recipe cell of the selling screen (an `ItemRecipeUI` with its `SellItemUI`).
  static constexpr const char* kSellRecipeCellTemplate = "SellRecipeCell";
  /// A recipe cell's size; four cells fill a row of a list 1020 wide, spaced as the item lists.
  static constexpr engine::Vector2 kCellSize{230, 280};

  /// Registers the two cell templates (registering again replaces them).
  static void RegisterTemplates();
  /// A scrolling list named `name` of `size` at `position` under `parent`: a `ListItemRecipeUI` whose
  /// pool holds one cell of `cellTemplate` (the template of the others).
  static ListItemRecipeUI* BuildRecipeList(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 position, engine::Vector2 size,
                                           const std::string& cellTemplate);
  /// The item-detail popup's recipe panel named `name` under `parent` (a `RecipeDetailUI`), hidden.
  static engine::GameObject* BuildRecipeDetailPanel(const std::string& name, engine::Transform* parent);
};

}  // namespace game::management
