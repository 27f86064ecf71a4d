#pragma once

#include <memory>

namespace game::data {
class ItemModel;
}

// What the inventory and the selling of items ask of screens that are built later: the heroes tab,
// the ally tab, the crafting ring and the recipe list. Each of those screens' components implements
// its view; the inventory finds it in the scene (`engine::FindObjectOfType<View>()`) and skips the call
// when the scene has none.
namespace game::management {

/// The heroes tab: an inventory cell tapped while it is in the scene shows the item there.
class HeroHomeTabView {
 public:
  virtual ~HeroHomeTabView() = default;
  /// Shows `item` beside the hero's slots (the heroes tab opens the item popup itself).
  virtual void SelectItem(const std::shared_ptr<data::ItemModel>& item) = 0;
};

/// The ally tab: a tapped inventory cell goes there when there is no heroes tab.
class AlliesDetailView {
 public:
  virtual ~AlliesDetailView() = default;
  virtual void SelectItem(const std::shared_ptr<data::ItemModel>& item) = 0;
};

/// The crafting ring, which shows the materials a recipe takes and so follows every sale.
class CraftRingView {
 public:
  virtual ~CraftRingView() = default;
  virtual void ReLoadItem() = 0;
};

/// The recipe list of the selling screen.
class RecipeListView {
 public:
  virtual ~RecipeListView() = default;
  virtual void ReloadItem() = 0;
};

}  // namespace game::management
