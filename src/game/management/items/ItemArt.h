#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/data/records/ContentEnums.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

/// The pictures, colours and sell prices the item screens show for an item. Ids and rarities come from
/// content and rows, so each look-up is bounds-checked here: a rarity outside the four rarity tables reads as
/// Common, and an item whose id lies past its kind's picture list shows no picture.
struct ItemArt {
  /// The rarity's place in the rarity tables (Common 0 to Legendary 3); any other value is Common.
  static int RarityIndex(data::GameItemsType rarity);
  /// The item's picture; none without a picture registry or when the registry has none for it.
  static std::optional<engine::Sprite> ItemPicture(const data::ItemModel& item);
  /// The recipe picture of the item a recipe makes; none as for `ItemPicture`.
  static std::optional<engine::Sprite> RecipePicture(const data::ItemModel& item);
  /// The rarity's card backdrop; none without a registry or a backdrop for it.
  static std::optional<engine::Sprite> RarityBackdrop(data::GameItemsType rarity);
  /// The rarity's card frame; none as for `RarityBackdrop`.
  static std::optional<engine::Sprite> RarityFrame(data::GameItemsType rarity);
  /// The rarity's colour (`GameConstant::colorItemBoder`); fully transparent black when its text does not
  /// read as a colour.
  static engine::Color RarityColor(data::GameItemsType rarity);
  /// The rarity's name ("Common" to "Legendary"), also its text key.
  static const std::string& RarityName(data::GameItemsType rarity);

  /// The kind's name as the enumeration spells it ("Weapon", "Armor", "Artifact", "Material", "Recipe"
  /// or "All"); empty for a kind outside them.
  static std::string KindName(data::ItemType kind);
  /// The class's name ("Knight", "Archer", "Magic", "All" or "Material"), also its text key and the
  /// key of its picture; empty for a class outside them.
  static std::string ClassName(data::CharacterType type);
  /// The coin or gem picture of the registry, or a drawn one while the game runs without it.
  static engine::Sprite CurrencySprite(bool coin);

  /// The part of a black-market price that selling an item pays back.
  static constexpr float kBlackMarketSellShare = 0.1f;
  /// The coins a unit sells for when neither the black market nor the rarity gives a price.
  static constexpr int32_t kLeastSellCoins = 100;
  /// The rarity's sell price (`GamePrefabsManager::itemSellMoney`); without a picture registry (a bare
  /// screen in a test) the prices a registry is made with.
  static int32_t RaritySellPrice(data::GameItemsType rarity);
  /// What selling pays back of a black-market price: a tenth of the price less its reduction, in
  /// single precision and cut toward zero. A reduction above the price pays nothing.
  static int32_t BlackMarketSellShare(int32_t price, int32_t reduction);
};

}  // namespace game::management
