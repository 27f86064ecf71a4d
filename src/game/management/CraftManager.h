#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/records/CraftModel.h"
#include "game/data/records/ListCraftRecipeModel.h"

namespace game::management {

/// The recipe data for the whole run: the four recipe tables (weapon, armour, artifact, material), the
/// recipes by hero class, the player's copy counts mirrored into the recipes, and how many recipes can
/// be crafted now. Every list and lookup hands out the same recipe records, so a count changed through
/// one is seen by all. Main thread only.
class CraftManager {
 public:
  using RecipeList = std::vector<std::shared_ptr<data::CraftModel>>;

  /// The manager; the first call builds it from the four recipe files of the content holder and the
  /// player's recipe rows (the player model must exist). A failed build propagates and leaves no
  /// manager behind.
  static CraftManager* GetInstance();
  /// Drops the manager; the next `GetInstance` builds everything again.
  static void ResetData();

  /// Weapon recipes, owned first.
  const RecipeList& GetListCraftWeapon() const { return listCraftWeaponModel->listCraftModel; }
  /// Armour recipes, owned first.
  const RecipeList& GetListCraftArmor() const { return listCraftArmorModel->listCraftModel; }
  /// Artifact recipes, owned first.
  const RecipeList& GetListCraftArtifact() const { return listCraftArtifactModel->listCraftModel; }
  /// Material recipes, owned first.
  const RecipeList& GetListCraftMaterial() const { return listCraftMaterialModel->listCraftModel; }
  /// Recipes for knights.
  const RecipeList& GetListCraftKnight() const { return listCraftKnightModel.listCraftModel; }
  /// Recipes for archers.
  const RecipeList& GetListCraftArcher() const { return listCraftArcherModel.listCraftModel; }
  /// Recipes for mages.
  const RecipeList& GetListCraftMage() const { return listCraftMageModel.listCraftModel; }
  /// Every recipe: the four tables one after the other.
  const RecipeList& GetListCraftAll() const { return listCraftAllModel.listCraftModel; }

  /// The recipe with that id from the table its range selects (up to 200 weapon, 201-400 armour,
  /// 401-600 artifact, 601-1000 material); null above 1000 or when the table lacks it.
  std::shared_ptr<data::CraftModel> GetCraftModelByID(int32_t craftID) const;
  /// The first recipe of `table` with that id, or null.
  std::shared_ptr<data::CraftModel> GetCraftWithID(const data::ListCraftRecipeModel& table,
                                                   int32_t craftID) const;

  /// Recounts the craftable weapon, armour and artifact recipes into `numbCanCraft`; raises the recipe
  /// flag of `GameNotifiManager` when the count changed.
  void CheckCanCraftItem();
  /// The recount of one table: sets `canCraft` on its recipes with copies and counts the craftable ones.
  void checkCanCraftListItem(const RecipeList& list);
  /// Whether the player holds enough unworn copies (or a large enough stack) of one ingredient.
  bool CheckMaterialCraft(const data::CraftItem& item) const;
  /// Marks the recipes of one table that the player owns, with their copy counts.
  void CheckCraftPlayer(const RecipeList& list);
  /// Adds a table's recipes to the all list and to the class lists.
  void GetListItemByCharacterType(const data::ListCraftRecipeModel& table);

  std::shared_ptr<data::ListCraftRecipeModel> listCraftWeaponModel;
  std::shared_ptr<data::ListCraftRecipeModel> listCraftArmorModel;
  std::shared_ptr<data::ListCraftRecipeModel> listCraftArtifactModel;
  std::shared_ptr<data::ListCraftRecipeModel> listCraftMaterialModel;
  data::ListCraftRecipeModel listCraftKnightModel;
  data::ListCraftRecipeModel listCraftArcherModel;
  data::ListCraftRecipeModel listCraftMageModel;
  data::ListCraftRecipeModel listCraftAllModel;
  /// Weapon, armour and artifact recipes craftable at the last recount.
  int32_t numbCanCraft = 0;

 private:
  /// Loads the tables, marks and orders them, and fills the class lists.
  void Build();
};

}  // namespace game::management
