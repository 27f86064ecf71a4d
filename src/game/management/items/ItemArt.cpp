/*
 * Turns an item's id, rarity, kind and class, which may be out of range, into something a screen
 * can show or charge. Rarity lookups go through `RarityIndex` first, so the table reads after it
 * make no check of their own, except for picture lists, whose length `ByRarity` tests again.
 * Picture lookups ask `GamePrefabsManager` on each call and return copies or none, so no state is
 * kept here between calls. Sell prices and currency pictures have built-in fallbacks for when
 * there is no registry.
 */
#include "game/management/items/ItemArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameConstant.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/ItemModel.h"

namespace game::management {
namespace {

using data::GamePrefabsManager;

// Copying lets the result outlive the registry's own sprite, and a null pointer becomes an empty
// optional.
std::optional<engine::Sprite> Copy(const engine::Sprite* sprite) {
  return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

// The registry throws for an id past its list; the item screens show no picture for it instead,
// so one odd row never stops a whole list from showing.
template <class Lookup>
std::optional<engine::Sprite> Picture(const data::ItemModel& item, Lookup lookup) {
  const GamePrefabsManager* art = GamePrefabsManager::GetInstance();
  if (!art) return std::nullopt;
  // Only `std::out_of_range` is turned into no picture; other exceptions still reach the caller.
  try {
    return Copy(lookup(*art, item));
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("item ") + std::to_string(item.itemID) +
                       " shows no picture: " + error.what());
    return std::nullopt;
  }
}

constexpr std::array<const char*, 5> kClassNames = {"Knight", "Archer", "Magic", "All", "Material"};

// The prices a picture registry is made with.
constexpr std::array<int32_t, 4> kRaritySellMoney = {500, 1000, 2000, 5000};

std::optional<engine::Sprite> ByRarity(const std::vector<engine::Sprite>& list, data::GameItemsType rarity) {
  const size_t index = static_cast<size_t>(ItemArt::RarityIndex(rarity));
  // The registry's list can be shorter than the rarity range: with three sprites, rarity 3 gives
  // none.
  if (index < list.size()) return list[index];
  return std::nullopt;
}

}  // namespace

int ItemArt::RarityIndex(data::GameItemsType rarity) {
  // The signed cast lets a negative value fail the range test too: with four colours, 3 stays 3
  // while 4 and -1 give 0.
  const int index = static_cast<int>(rarity);
  return index >= 0 && index < static_cast<int>(data::GameConstant::colorItemBoder.size()) ? index : 0;
}

std::optional<engine::Sprite> ItemArt::ItemPicture(const data::ItemModel& item) {
  return Picture(item, [](const GamePrefabsManager& art, const data::ItemModel& shown) {
    return art.GetItemSprite(&shown);
  });
}

std::optional<engine::Sprite> ItemArt::RecipePicture(const data::ItemModel& item) {
  return Picture(item, [](const GamePrefabsManager& art, const data::ItemModel& shown) {
    return art.GetItemRecipeSprite(&shown);
  });
}

std::optional<engine::Sprite> ItemArt::RarityBackdrop(data::GameItemsType rarity) {
  const GamePrefabsManager* art = GamePrefabsManager::GetInstance();
  return art ? ByRarity(art->GetListImgRareBg(), rarity) : std::nullopt;
}

std::optional<engine::Sprite> ItemArt::RarityFrame(data::GameItemsType rarity) {
  const GamePrefabsManager* art = GamePrefabsManager::GetInstance();
  return art ? ByRarity(art->GetListImgRareBoder(), rarity) : std::nullopt;
}

engine::Color ItemArt::RarityColor(data::GameItemsType rarity) {
  const std::string& text = data::GameConstant::colorItemBoder[static_cast<size_t>(RarityIndex(rarity))];
  return engine::Color::Parse(text).value_or(engine::Color::Clear());
}

const std::string& ItemArt::RarityName(data::GameItemsType rarity) {
  // The index limit comes from `colorItemBoder`, so `RarityText` must have at least as many
  // entries.
  return data::GameConstant::RarityText[static_cast<size_t>(RarityIndex(rarity))];
}

std::string ItemArt::KindName(data::ItemType kind) {
  switch (kind) {
    case data::ItemType::Weapon:
      return "Weapon";
    case data::ItemType::Armor:
      return "Armor";
    case data::ItemType::Artifact:
      return "Artifact";
    case data::ItemType::Material:
      return "Material";
    case data::ItemType::Recipe:
      return "Recipe";
    case data::ItemType::All:
      return "All";
  }
  return "";
}

std::string ItemArt::ClassName(data::CharacterType type) {
  // A negative value becomes a huge `size_t` and fails the same test as one past the list.
  const auto index = static_cast<size_t>(type);
  return index < kClassNames.size() ? kClassNames[index] : "";
}

int32_t ItemArt::RaritySellPrice(data::GameItemsType rarity) {
  const auto index = static_cast<size_t>(RarityIndex(rarity));
  const GamePrefabsManager* art = GamePrefabsManager::GetInstance();
  // Both tables are read with the bounded index, so an unknown rarity sells as Common, for 500
  // without a registry.
  return art ? art->itemSellMoney[index] : kRaritySellMoney[index];
}

int32_t ItemArt::BlackMarketSellShare(int32_t price, int32_t reduction) {
  // Widening first keeps the subtraction from overflowing when a negative reduction raises a large
  // price.
  const int64_t difference = static_cast<int64_t>(price) - reduction;
  if (difference <= 0) return 0;
  const auto bounded =
      static_cast<int32_t>(std::min<int64_t>(difference, std::numeric_limits<int32_t>::max()));
  // A price of 1050 less 95 leaves 955, a tenth is about 95.5, and 95 is paid; a difference of 9
  // pays 0.
  return static_cast<int32_t>(std::trunc(static_cast<float>(bounded) * kBlackMarketSellShare));
}

engine::Sprite ItemArt::CurrencySprite(bool coin) {
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance())
    return coin ? art->imgCoins : art->imgGem;
  return coin ? engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::FromBytes(250, 210, 50),
                                     "Coin")
              : engine::Sprite::Make(engine::SpriteShape::Diamond, engine::Color::FromBytes(230, 60, 130),
                                     "Gem");
}

}  // namespace game::management
