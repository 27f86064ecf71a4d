/*
 * Loads four recipe tables, merges the player's owned copies into them and answers which recipes
 * exist and which can be crafted. The first GetInstance runs Build, which marks owned recipes,
 * sorts the tables and then spreads their recipes over the all list and the class lists. These
 * lists share the tables' records, so a count written to a recipe reaches them all.
 * CheckCanCraftItem compares ingredients with the player model as it stands at the call.
 */
#include "game/management/CraftManager.h"

#include <stdexcept>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/management/GameNotifiManager.h"
#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::management {

using data::CraftModel;
using data::ListCraftRecipeModel;

namespace {

// A new launch drops the manager.
using Holder = services::SingletonHolder<CraftManager, services::ResetScope::Launch>;

// Recipe ids are grouped by the kind of item they make, and lookups pick the table by id alone.
constexpr int32_t kLastWeaponRecipe = 200;
// The bounds are inclusive: 200 is still a weapon recipe and 201 the first armour one. A recipe
// filed in a table outside its range would be listed, but GetCraftModelByID would search another
// table for it.
constexpr int32_t kLastArmorRecipe = 400;
constexpr int32_t kLastArtifactRecipe = 600;
constexpr int32_t kLastMaterialRecipe = 1000;

// Turns a missing hub or player model into an exception, so callers can use the reference without
// a null test.
data::PlayerModel& RequirePlayerModel() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (hub == nullptr || !hub->playerData) {
    throw std::logic_error("CraftManager: the player model must exist before the recipe tables are built");
  }
  return *hub->playerData;
}

}  // namespace

CraftManager* CraftManager::GetInstance() {
  std::unique_ptr<CraftManager>& instance = Holder::Held();
  if (instance) return instance.get();
  instance = std::make_unique<CraftManager>();
  try {
    instance->Build();
  } catch (...) {
    // A manager without its tables would hand out empty lists as if the player had no recipes.
    instance.reset();
    throw;
  }
  return instance.get();
}

void CraftManager::ResetData() { Holder::Reset(); }

void CraftManager::Build() {
  const data::GameTextAssets* assets = data::GameTextAssets::GetInstance();
  if (assets == nullptr) {
    throw std::logic_error(
        "CraftManager: the recipe files are read from the content holder, which is not there");
  }
  using services::FileUtils;
  listCraftWeaponModel =
      FileUtils::LoadJsonFileWithtextAsset<ListCraftRecipeModel>(assets->GetGame_craft_weapon_recipe());
  listCraftArmorModel =
      FileUtils::LoadJsonFileWithtextAsset<ListCraftRecipeModel>(assets->GetGame_craft_armor_recipe());
  listCraftArtifactModel =
      FileUtils::LoadJsonFileWithtextAsset<ListCraftRecipeModel>(assets->GetGame_craft_artifact_recipe());
  listCraftMaterialModel =
      FileUtils::LoadJsonFileWithtextAsset<ListCraftRecipeModel>(assets->GetGame_craft_material_recipe());

  // Borrowed pointers; the members own the tables. This order is also the order of the all list.
  ListCraftRecipeModel* tables[] = {listCraftWeaponModel.get(), listCraftArmorModel.get(),
                                    listCraftArtifactModel.get(), listCraftMaterialModel.get()};
  // Ownership is written before sorting, since the sort puts owned recipes first. Sorting comes
  // before the class lists are filled, since those take over the table order and are not sorted
  // themselves.
  for (ListCraftRecipeModel* table : tables) CheckCraftPlayer(table->listCraftModel);
  for (ListCraftRecipeModel* table : tables) table->SortListCraftModel();

  listCraftAllModel = ListCraftRecipeModel{};
  listCraftArcherModel = ListCraftRecipeModel{};
  listCraftKnightModel = ListCraftRecipeModel{};
  listCraftMageModel = ListCraftRecipeModel{};
  for (ListCraftRecipeModel* table : tables) GetListItemByCharacterType(*table);
}

void CraftManager::CheckCraftPlayer(const RecipeList& list) {
  // A row marks its recipe as owned even when its count is zero. Recipes without a row keep the
  // values they were loaded with.
  for (const auto& row : RequirePlayerModel().listCraftModel) {
    if (!row) continue;
    for (const auto& recipe : list) {
      if (recipe->craftId == row->craftID) {
        recipe->isHave = true;
        recipe->numbCraft = row->craftNumb;
        break;
      }
    }
  }
}

void CraftManager::GetListItemByCharacterType(const ListCraftRecipeModel& table) {
  for (const auto& recipe : table.listCraftModel) {
    listCraftAllModel.listCraftModel.push_back(recipe);
    switch (recipe->characterType) {
      case data::CharacterType::Knight:
        listCraftKnightModel.listCraftModel.push_back(recipe);
        break;
      case data::CharacterType::Magic:
        listCraftMageModel.listCraftModel.push_back(recipe);
        break;
      case data::CharacterType::Archer:
        listCraftArcherModel.listCraftModel.push_back(recipe);
        break;
      default:
        // Recipes for every class (and material recipes) sit in no class list.
        break;
    }
  }
}

std::shared_ptr<CraftModel> CraftManager::GetCraftModelByID(int32_t craftID) const {
  // Rejecting ids above the last bound first lets the material table be the final fallthrough. Id
  // 450 fails the tests against 200 and 400 and passes 600, so the artifact table is searched.
  // Zero and negative ids go to the weapon table.
  if (craftID > kLastMaterialRecipe) return nullptr;
  if (craftID <= kLastWeaponRecipe) return GetCraftWithID(*listCraftWeaponModel, craftID);
  if (craftID <= kLastArmorRecipe) return GetCraftWithID(*listCraftArmorModel, craftID);
  if (craftID <= kLastArtifactRecipe) return GetCraftWithID(*listCraftArtifactModel, craftID);
  return GetCraftWithID(*listCraftMaterialModel, craftID);
}

std::shared_ptr<CraftModel> CraftManager::GetCraftWithID(const ListCraftRecipeModel& table,
                                                         int32_t craftID) const {
  for (const auto& recipe : table.listCraftModel) {
    if (recipe->craftId == craftID) return recipe;
  }
  return nullptr;
}

void CraftManager::CheckCanCraftItem() {
  // The old count is kept for the comparison at the end, because the table checks add to
  // numbCanCraft directly and need it to start from zero.
  const int32_t before = numbCanCraft;
  numbCanCraft = 0;
  // Material recipes are never counted for the badge.
  checkCanCraftListItem(listCraftWeaponModel->listCraftModel);
  checkCanCraftListItem(listCraftArmorModel->listCraftModel);
  checkCanCraftListItem(listCraftArtifactModel->listCraftModel);
  if (numbCanCraft != before) GameNotifiManager::GetInstance()->changeItemRecipe = true;
}

void CraftManager::checkCanCraftListItem(const RecipeList& list) {
  for (const auto& recipe : list) {
    if (recipe->numbCraft <= 0) continue;
    // A recipe without ingredients starts as not craftable; otherwise the empty loop would leave
    // it passing.
    bool allPass = !recipe->listCraftItems.empty();
    for (const auto& ingredient : recipe->listCraftItems) {
      if (!CheckMaterialCraft(ingredient)) {
        allPass = false;
        break;
      }
    }
    recipe->canCraft = allPass;
    if (allPass) ++numbCanCraft;
  }
}

bool CraftManager::CheckMaterialCraft(const data::CraftItem& item) const {
  const auto rows = RequirePlayerModel().GetItemCraftWithID(item.itemId);
  // The front() calls below need at least one row. One row with numb 5 meets a demand for 3, while
  // two separate rows count as 2 and fail it.
  if (rows.empty()) return false;
  // Materials stack in one row; equipment has one row per copy.
  const int32_t owned = rows.size() == 1 ? rows.front()->numb : static_cast<int32_t>(rows.size());
  return rows.front()->equip == 0 && owned >= item.numbItem;
}

}  // namespace game::management
