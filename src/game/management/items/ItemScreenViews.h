#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

// What the item screens ask of the screens beside them that are built later: the heroes tab that puts
// items on its hero, the ally tab with its ally panel, the heroes list whose hero panel shows the worn
// items' stats, the crafting ring and the recipe list. Each of those screens' components implements
// its view; the item screens find the view among the scene's active components and skip what they
// would ask of it when the scene has none.
namespace game::management {

/// The heroes tab (`HeroHomeTab`): the hero of its current hero panel and the equipment changes made
/// through it.
class HeroEquipView {
 public:
  virtual ~HeroEquipView() = default;
  /// The hero its hero panel shows; null when the panel shows none.
  virtual std::shared_ptr<data::CharacterModel> GetCurrentHero() const = 0;
  /// Puts `item` on that hero (its slot's item goes back to the inventory).
  virtual void EquipItem(const std::shared_ptr<data::ItemModel>& item) = 0;
  /// Takes `item` off that hero.
  virtual void UnEquipItem(const std::shared_ptr<data::ItemModel>& item) = 0;
  /// Shows an inventory cell's item beside the hero's slots (the tab opens the item popup itself).
  virtual void SelectItem(const std::shared_ptr<data::ItemModel>& item) = 0;
};

/// The ally tab (`AlliesDetailControl`): the ally its ally panel (`heroDetailUI`) shows.
class AllyEquipView {
 public:
  virtual ~AllyEquipView() = default;
  /// The ally its panel shows; null when it shows none.
  virtual std::shared_ptr<data::CharacterModel> GetDetailHero() const = 0;
  /// Shows the ally panel again from the ally's rows (after a worn item changed).
  virtual void ReloadHeroDetail() = 0;
  /// Shows an inventory cell's item; reached when the scene has no heroes tab.
  virtual void SelectItem(const std::shared_ptr<data::ItemModel>& item) = 0;
};

/// The heroes list (`ListHeroesController`): its selected hero panel.
class HeroListView {
 public:
  virtual ~HeroListView() = default;
  /// Shows the selected hero panel again from the hero's rows (`HeroUIController::ReloadData`).
  virtual void ReloadSelectedHero() = 0;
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

/// The first active component of the loaded scenes that implements `View`; null when there is none.
template <class View>
View* FindSceneView() {
  return engine::FindObjectOfType<View>();
}

}  // namespace game::management
