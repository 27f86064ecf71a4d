#pragma once

#include <memory>

namespace game::data {
struct CraftModel;
}

// What the recipe list asks of the crafting panel beside it. The panel's component implements the
// view; a recipe cell finds it among the scene's active components and opens the recipe popup when
// the scene has none (the selling screen, the item-detail popup's offers).
namespace game::management {

/// The crafting panel (`DetailCraftUI`).
class CraftPanelView {
 public:
  virtual ~CraftPanelView() = default;
  /// Shows `recipe` in the panel; null clears it.
  virtual void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) = 0;
};

}  // namespace game::management
