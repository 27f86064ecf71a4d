#pragma once

#include "game/data/records/ItemModel.h"

namespace game::data {

/// The worn-item columns (`itemWeapon`, `itemArmor`, `itemArtifact`) that the main-hero and ally rows
/// share: which column an item kind goes in, and putting on or taking off one item.
namespace worn_items {

/// Stores `counterID` in the column of `kind`; other kinds are not worn and change nothing.
template <class Row>
void SetColumn(Row& row, ItemType kind, int counterID) {
  switch (kind) {
    case ItemType::Weapon:
      row.itemWeapon = counterID;
      break;
    case ItemType::Armor:
      row.itemArmor = counterID;
      break;
    case ItemType::Artifact:
      row.itemArtifact = counterID;
      break;
    default:
      break;
  }
}

/// Puts on `newItem` (by its kind's column), or else takes off `currentItem`.
template <class Row>
void Equip(Row& row, const ItemModel* newItem, const ItemModel* currentItem) {
  if (newItem) {
    SetColumn(row, newItem->itemType, newItem->counterID);
  } else if (currentItem) {
    SetColumn(row, currentItem->itemType, 0);
  }
}

/// Takes off `currentItem` when one is given.
template <class Row>
void UnEquip(Row& row, const ItemModel* currentItem) {
  if (currentItem) SetColumn(row, currentItem->itemType, 0);
}

}  // namespace worn_items
}  // namespace game::data
