/*
 * Fills one inventory list with cells. Enabling the list schedules a delayed load, which picks a
 * source by `heroType`, filters and sorts it into `listItemModel`, then pairs the items with cells
 * in `listItemsCell`. Between loads, `AddNewItem` and `RemoveItem` change the same map one item at
 * a time and set the item's `equip` flag, which the next load reads to decide whether a cell is
 * hidden. Outside debug mode all of them must therefore use `counterID` as the key.
 */
#include "game/management/items/ListItemUIController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemUI.h"

namespace game::management {
namespace {

using data::CharacterType;
using ItemList = std::vector<std::shared_ptr<data::ItemModel>>;

// The pointer leads into the player model itself, not to a copy, so it should be used at once and
// not kept. It is null without a loaded player and for a class value that has no case here.
const ItemList* OwnedList(CharacterType heroType) {
  const data::PlayerModel* player = data::GameDataManager::GetInstance()->playerData.get();
  if (!player) return nullptr;
  switch (heroType) {
    case CharacterType::Knight:
      return &player->listItemKnightModel.listItemModel;
    case CharacterType::Archer:
      return &player->listItemArcherModel.listItemModel;
    case CharacterType::Magic:
      return &player->listItemMageModel.listItemModel;
    case CharacterType::All:
      return &player->listItemAllModel.listItemModel;
    case CharacterType::Material:
      return &player->listItemMaterialModel.listItemModel;
  }
  return nullptr;
}

// Only three classes have a case of their own; Archer and All fall to the weapon table through the
// default. `table` points at the hub's shared pointer, which may itself be empty, and that gives
// null.
const ItemList* ContentList(CharacterType heroType) {
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  const std::shared_ptr<data::ListItemModel>* table = nullptr;
  switch (heroType) {
    case CharacterType::Knight:
      table = &hub->GetlisItemArmorModel();
      break;
    case CharacterType::Magic:
      table = &hub->GetlisItemArtifactModel();
      break;
    case CharacterType::Material:
      table = &hub->GetlisItemMaterialModel();
      break;
    default:
      table = &hub->GetlisItemWeaponModel();
      break;
  }
  return *table ? &(*table)->listItemModel : nullptr;
}

// The items of `source` that `keeps`, highest combat power first, then the rarer; items equal in both
// keep their order in the source. The combat power is computed once per item per load.
template <class Keeps>
ItemList Sorted(const ItemList& source, Keeps keeps) {
  // Sorting these small keys leaves the source untouched, with `at` leading back to the item.
  // Powers 50, 80, 50 with rarities 2, 1, 3 come out as source positions 1, 2, 0.
  struct Keyed {
    int64_t cp;
    int rarity;
    size_t at;
  };
  std::vector<Keyed> keys;
  keys.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    // Null entries are dropped here, so the code that walks `listItemModel` can dereference its
    // items without a check.
    if (!source[i] || !keeps(*source[i])) continue;
    keys.push_back({source[i]->GetItemCP(), static_cast<int>(source[i]->gameItemType), i});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
    if (a.cp != b.cp) return a.cp > b.cp;
    return a.rarity > b.rarity;
  });
  ItemList sorted;
  sorted.reserve(keys.size());
  for (const Keyed& key : keys) sorted.push_back(source[key.at]);
  return sorted;
}

void ShowCell(engine::GameObject& cell, const std::shared_ptr<data::ItemModel>& item) {
  if (auto* ui = cell.GetComponent<ItemUI>()) ui->SetItemData(item);
  cell.transform()->SetLocalRotation(0.0f);
  cell.SetActive(true);
}

}  // namespace

void ListItemUIController::OnEnable() {
  isActive = true;
  // Hiding and showing the list again while a load is pending does not queue a second one.
  if (isLoadListItem) return;
  isLoadListItem = true;
  Invoke("LoadListItemOnActive", kLoadDelay, [this] { LoadListItemOnActive(); });
}

void ListItemUIController::OnDisable() { isActive = false; }

void ListItemUIController::LoadListItemOnActive() {
  // Cleared before the test, so a load skipped because the list was hidden can be scheduled again
  // by the next `OnEnable`.
  isLoadListItem = false;
  if (isActive && gameObject()->activeInHierarchy()) LoadListItem();
}

const ItemList* ListItemUIController::SourceList() const {
  return isDebug ? ContentList(heroType) : OwnedList(heroType);
}

bool ListItemUIController::KeepsKind(const data::ItemModel& item) const {
  return !onlyKind || item.itemType == *onlyKind;
}

engine::GameObject* ListItemUIController::MakeCell(const std::shared_ptr<data::ItemModel>& item) {
  // Without a content object the cells go directly under this controller's own object.
  engine::Transform* content = listItemUI ? listItemUI->transform() : transform();
  engine::GameObject* cell = engine::Instantiate(cellTemplate, content);
  // Named after the owned copy, so each cell of a list can be found (and pressed) by its path.
  cell->name = "Item" + std::to_string(item->counterID);
  cell->transform()->SetLocalScale({1.0f, 1.0f});
  ShowCell(*cell, item);
  return cell;
}

void ListItemUIController::LoadListItem() {
  const ItemList* source = SourceList();
  listItemModel =
      source ? Sorted(*source, [this](const data::ItemModel& item) { return KeepsKind(item); }) : ItemList{};
  if (isDebug) {
    for (size_t i = 0; i < listItemModel.size(); ++i) {
      // The key here is the position in the sorted list, not `counterID`: the cell at key 0 is
      // refilled with whichever item sorts first.
      const auto key = static_cast<int32_t>(i);
      engine::GameObject* cell = listItemsCell.contains(key) ? listItemsCell[key].Get() : nullptr;
      if (cell) {
        ShowCell(*cell, listItemModel[i]);
      } else {
        listItemsCell[key] = MakeCell(listItemModel[i]);
      }
    }
    return;
  }
  for (const std::shared_ptr<data::ItemModel>& item : listItemModel) {
    auto found = listItemsCell.find(item->counterID);
    // `cell` is null both when the item has no entry and when its entry outlived the cell object;
    // `found` tells the two apart below.
    engine::GameObject* cell = found != listItemsCell.end() ? found->second.Get() : nullptr;
    if (item->equip != 0 || item->numb <= 0) {
      // A worn or sold item keeps its cell, hidden; a cell whose object is gone is forgotten, so the
      // item gets a new one when it is next shown.
      if (cell) {
        cell->SetActive(false);
      } else if (found != listItemsCell.end()) {
        listItemsCell.erase(found);
      }
      continue;
    }
    if (cell) {
      ShowCell(*cell, item);
    } else {
      listItemsCell[item->counterID] = MakeCell(item);
    }
  }
}

void ListItemUIController::ReloadListItem() {
  if (isActive) LoadListItem();
}

// A knight list takes back knight and all-class pieces but not an archer's, while the list for All
// takes each class except Material. The checks come before `equip` is cleared, so a refused item
// is left unchanged.
void ListItemUIController::AddNewItem(const std::shared_ptr<data::ItemModel>& item) {
  if (!item || !isActive || item->numb <= 0) return;
  if (item->characterType == CharacterType::Material) return;
  if (item->characterType != heroType && item->characterType != CharacterType::All &&
      heroType != CharacterType::All)
    return;
  if (!KeepsKind(*item)) return;
  item->equip = 0;
  // The item may still have the cell it had before it was worn: that cell comes back, at the end of
  // the list like a new one, rather than a second cell beside it.
  auto found = listItemsCell.find(item->counterID);
  if (engine::GameObject* cell = found != listItemsCell.end() ? found->second.Get() : nullptr) {
    cell->transform()->SetAsLastSibling();
    ShowCell(*cell, item);
    return;
  }
  listItemsCell[item->counterID] = MakeCell(item);
}

// Destroys the cell, where a load would only hide it, and erases the entry so that a later
// `AddNewItem` builds a new one. An item without an entry returns before its `equip` flag is
// touched.
void ListItemUIController::RemoveItem(const std::shared_ptr<data::ItemModel>& item) {
  if (!item || !isActive) return;
  auto found = listItemsCell.find(item->counterID);
  if (found == listItemsCell.end()) return;
  item->equip = 1;
  if (engine::GameObject* cell = found->second.Get()) engine::Destroy(cell);
  listItemsCell.erase(found);
}

void ListItemUIController::SellItem() {
  for (const auto& [counterID, cell] : listItemsCell) {
    if (!cell) continue;
    if (auto* ui = cell->GetComponent<ItemUI>()) ui->SellItem();
  }
}

}  // namespace game::management
