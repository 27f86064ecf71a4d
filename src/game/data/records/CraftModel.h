#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One ingredient of a recipe.
struct CraftItem {
  std::string itemsType;
  std::string itemName;
  std::string spritePath;
  int32_t itemId = 0;
  int32_t numbItem = 0;

  static constexpr auto JsonFields() {
    using C = CraftItem;
    return std::tuple{services::Field("itemsType", &C::itemsType), services::Field("itemName", &C::itemName),
                      services::Field("spritePath", &C::spritePath), services::Field("itemId", &C::itemId),
                      services::Field("numbItem", &C::numbItem)};
  }
};

/// One crafting recipe. `isHave`, `numbCraft` and `canCraft` carry the player's state for it: they are
/// filled from the player's recipe rows and the craftable recount, so they are not in the field table
/// (a recipe file that carries them fails to load, and they are never written out with the recipe).
struct CraftModel {
  std::string name;
  std::string description;
  int32_t craftId = 0;
  std::vector<CraftItem> listCraftItems;
  int32_t numbCraftItem = 0;
  std::string spritePath;
  int32_t prevCraftItems = 0;
  bool isHave = false;
  int32_t itemID = 0;
  int32_t coinCraft = 0;
  int32_t numbCraft = 0;
  GameItemsType gameItemType = GameItemsType::Common;
  CharacterType characterType = CharacterType::All;
  bool canCraft = false;

  static constexpr auto JsonFields() {
    using C = CraftModel;
    return std::tuple{services::Field("name", &C::name),
                      services::Field("description", &C::description),
                      services::Field("craftId", &C::craftId),
                      services::Field("listCraftItems", &C::listCraftItems),
                      services::Field("numbCraftItem", &C::numbCraftItem),
                      services::Field("spritePath", &C::spritePath),
                      services::Field("prevCraftItems", &C::prevCraftItems),
                      services::Field("itemID", &C::itemID),
                      services::Field("coinCraft", &C::coinCraft),
                      services::Field("gameItemType", &C::gameItemType),
                      services::Field("characterType", &C::characterType)};
  }
};

}  // namespace game::data
