#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/ContentEnums.h"
#include "game/management/items/ItemScreenViews.h"

namespace game::data {
struct CraftModel;
}

namespace game::management {

class ItemRecipeUI;

/// A recipe list: the recipes of one of `CraftManager`'s lists, craftable first, then by copies held
/// (a stable order), one cell each; recipes without copies are left out unless `isdebug`. The kind
/// buttons show one table and the class buttons one class list (the two filters never combine); every
/// other redraw shows all recipes. Cells come from a pool whose first cell is the template of new
/// ones; cells are never destroyed, and those not needed are hidden. Main thread only.
class ListItemRecipeUI : public engine::ComponentOf<ListItemRecipeUI>, public RecipeListView {
 public:
  /// Takes `CraftManager`'s lists, draws all recipes and marks the list loaded.
  void Start() override;
  /// While the recipe flag of `GameNotifiManager` is raised: lowers it and, once the list has loaded,
  /// draws all recipes again. Nothing otherwise.
  void OnEnable() override;

  /// Draws `list` (see the class comment).
  void ShowListItem(const std::vector<std::shared_ptr<data::CraftModel>>& list);
  /// The kind buttons: 1 weapons, 2 armour, 3 artifacts, 4 materials; the kind shown last, or any
  /// other value, does nothing.
  void SelectRecipeType(int kind);
  /// The class buttons: 0 knights, 1 archers, 2 mages, 3 all recipes; the class shown last, or any
  /// other value, does nothing.
  void SelectRecipeCharacterType(int heroClass);
  /// Draws all recipes again; the last kind and class chosen are kept.
  void ReloadItem() override;

  /// The pool of cells, in list order; the scene gives at least one.
  std::vector<engine::ObjectRef<ItemRecipeUI>> listItemRecipeUI;
  /// Where new cells are placed.
  engine::ObjectRef<engine::GameObject> listItemUI;
  /// The last kind and class chosen.
  data::ItemType curTabType = data::ItemType::Weapon;
  data::CharacterType characterType = data::CharacterType::Knight;
  /// `CraftManager`'s lists (the same list objects).
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftWeapon = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftArmor = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftArtifact = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftMaterial = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftKnight = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftArcher = nullptr;
  const std::vector<std::shared_ptr<data::CraftModel>>* _listCraftMage = nullptr;
  /// The four tables one after the other.
  std::vector<std::shared_ptr<data::CraftModel>> _listAllCraftModel;
  bool isLoadData = false;
  /// Developer switch: recipes without copies are listed too.
  bool isdebug = false;

 private:
  /// A new cell at the end of the pool, copied from the first; null when the pool has no first cell.
  ItemRecipeUI* MakeCell();
};

}  // namespace game::management
