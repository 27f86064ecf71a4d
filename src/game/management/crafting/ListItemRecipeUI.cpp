/*
 * Draws recipe lists into a growing pool of reusable cells. Start stores pointers to the manager's
 * lists and builds a combined one; the kind and class buttons, OnEnable and ReloadItem then choose
 * a list and pass it to ShowListItem, which sorts, filters and fills. Before Start the pointers
 * are null, and the selectors treat a null list as empty.
 */
#include "game/management/crafting/ListItemRecipeUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/records/CraftModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/items/SellItemUI.h"

namespace game::management {
namespace {

using RecipeList = std::vector<std::shared_ptr<data::CraftModel>>;

// Appends the shared pointers, not copies of the recipes, so a count changed elsewhere shows at
// the next redraw.
void GetListRecipe(RecipeList& into, const RecipeList* from) {
  if (from) into.insert(into.end(), from->begin(), from->end());
}

}  // namespace

void ListItemRecipeUI::Start() {
  CraftManager* craft = CraftManager::GetInstance();
  _listCraftWeapon = &craft->GetListCraftWeapon();
  _listCraftArmor = &craft->GetListCraftArmor();
  _listCraftArtifact = &craft->GetListCraftArtifact();
  _listCraftMaterial = &craft->GetListCraftMaterial();
  _listCraftKnight = &craft->GetListCraftKnight();
  _listCraftArcher = &craft->GetListCraftArcher();
  _listCraftMage = &craft->GetListCraftMage();
  _listAllCraftModel.clear();
  for (const RecipeList* table : {_listCraftWeapon, _listCraftArmor, _listCraftArtifact, _listCraftMaterial})
    GetListRecipe(_listAllCraftModel, table);
  ShowListItem(_listAllCraftModel);
  // Set last, so OnEnable draws only once the combined list has been built.
  isLoadData = true;
}

void ListItemRecipeUI::OnEnable() {
  GameNotifiManager* flags = GameNotifiManager::GetInstance();
  if (!flags->changeItemRecipe) return;
  // Lowered even when the list is not loaded yet; nothing is lost, since Start draws everything
  // itself.
  flags->changeItemRecipe = false;
  if (isLoadData) ShowListItem(_listAllCraftModel);
}

ItemRecipeUI* ListItemRecipeUI::MakeCell() {
  ItemRecipeUI* first = listItemRecipeUI.empty() ? nullptr : listItemRecipeUI.front().Get();
  if (!first) return nullptr;
  // Without a container the copy goes beside the first cell, under the same parent.
  engine::Transform* under = listItemUI ? listItemUI->transform() : first->transform()->parent();
  ItemRecipeUI* cell = engine::Instantiate(first, under);
  cell->transform()->SetLocalScale({1.0f, 1.0f});
  // A copy starts as a cell that shows nothing and is not chosen for sale, whatever the first cell
  // showed, so its first fill draws everything.
  cell->curRecipe = nullptr;
  if (cell->_sellItemUI) cell->_sellItemUI->isSelect = false;
  listItemRecipeUI.emplace_back(cell);
  return cell;
}

void ListItemRecipeUI::ShowListItem(const RecipeList& list) {
  // Sorts a copy, because the list passed in may be the manager's own and must keep its order.
  // Null entries are dropped here, so the comparison can dereference freely.
  RecipeList ordered;
  ordered.reserve(list.size());
  for (const auto& recipe : list)
    if (recipe) ordered.push_back(recipe);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    // Craftable outranks count: a craftable recipe with 1 copy comes before an uncraftable one
    // with 9.
    if (a->canCraft != b->canCraft) return a->canCraft;
    return a->numbCraft > b->numbCraft;
  });

  size_t shown = 0;
  for (const auto& recipe : ordered) {
    // A skipped recipe does not advance shown, so the filled cells stay together at the front of
    // the pool.
    if (recipe->numbCraft <= 0 && !isdebug) continue;
    ItemRecipeUI* cell = shown < listItemRecipeUI.size() ? listItemRecipeUI[shown].Get() : MakeCell();
    if (!cell) break;  // no first cell to copy: the scene gave the list nothing to draw with
    cell->SetRecipeData(recipe);
    // Named after the recipe, so the cell of a recipe can be found (and pressed) by its path.
    cell->gameObject()->name = "Recipe" + std::to_string(recipe->craftId);
    cell->gameObject()->SetActive(true);
    ++shown;
  }
  // With 8 cells in the pool and 5 recipes drawn, cells 5 to 7 are hidden and kept for a longer
  // list.
  for (size_t i = shown; i < listItemRecipeUI.size(); ++i)
    if (ItemRecipeUI* cell = listItemRecipeUI[i].Get()) cell->gameObject()->SetActive(false);
}

void ListItemRecipeUI::SelectRecipeType(int kind) {
  if (kind == static_cast<int>(curTabType)) return;
  const RecipeList* table = nullptr;
  switch (kind) {
    case 1:
      table = _listCraftWeapon;
      break;
    case 2:
      table = _listCraftArmor;
      break;
    case 3:
      table = _listCraftArtifact;
      break;
    case 4:
      table = _listCraftMaterial;
      break;
    default:
      // An unknown number leaves before the redraw, so both the cells and curTabType stay as they
      // were.
      return;
  }
  ShowListItem(table ? *table : RecipeList{});
  curTabType = static_cast<data::ItemType>(kind);
}

void ListItemRecipeUI::SelectRecipeCharacterType(int heroClass) {
  if (heroClass == static_cast<int>(characterType)) return;
  const RecipeList* list = nullptr;
  switch (heroClass) {
    case 0:
      list = _listCraftKnight;
      break;
    case 1:
      list = _listCraftArcher;
      break;
    case 2:
      list = _listCraftMage;
      break;
    case 3:
      // The combined list belongs to this object, so unlike the other three this pointer is never
      // null.
      list = &_listAllCraftModel;
      break;
    default:
      return;
  }
  ShowListItem(list ? *list : RecipeList{});
  characterType = static_cast<data::CharacterType>(heroClass);
}

// DetailCraftUI calls this through RecipeListView after a craft, as does the ring near the end of
// its animation, to bring counts and order up to date.
void ListItemRecipeUI::ReloadItem() { ShowListItem(_listAllCraftModel); }

}  // namespace game::management
