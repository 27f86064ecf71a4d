#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
class TreaSureModel;
}

namespace game::data {

class BonusItems;
class CharacterModel;
struct CraftModel;
class ItemModel;

/// The app-wide registry of pictures: items, heroes, currencies, loot boxes and rarity backdrops, the
/// level-up effect template and the hero skeletons, with the lookups that turn an item, a reward entry
/// or a recipe into its picture; also the sell price of items by rarity and each ally's idle
/// animation. Made from its template by the start-up; the first one to start is kept for the run.
/// A lookup by an id its list does not cover throws `std::out_of_range` naming the list and the id.
class GamePrefabsManager : public engine::ComponentOf<GamePrefabsManager> {
 public:
  /// The kept registry, or null before one has started.
  static GamePrefabsManager* GetInstance();

  /// Keeps this registry for the run, unless one is kept already: then this one removes itself.
  void Start() override;

  /// Main-hero portraits (element charID − 1).
  const std::vector<engine::Sprite>& GetListImgMainHero() const { return listImgItemMainHero; }
  /// Ally portraits (element charID − 1).
  const std::vector<engine::Sprite>& GetListImgSupport() const { return listImgItemAllyHero; }
  /// Closed loot-box pictures by box kind.
  const std::vector<engine::Sprite>& GetlistImgLootBoxes() const { return listImgLootBox; }
  /// Open loot-box pictures by box kind.
  const std::vector<engine::Sprite>& GetlistImgLootBoxesOpen() const { return listImgLootBoxOpen; }
  /// Cell backgrounds by rarity.
  const std::vector<engine::Sprite>& GetListImgRareBg() const { return listImgRareBg; }
  /// Cell frames by rarity.
  const std::vector<engine::Sprite>& GetListImgRareBoder() const { return listImgRareBoder; }

  /// The hero's default weapon (element charID − 1); element 0 for a null hero or an id past the list.
  const engine::Sprite* GetWeaponDefault(const CharacterModel* hero) const;
  /// The picture of an item by its kind and id; null for a null item or a kind without pictures.
  const engine::Sprite* GetItemSprite(const ItemModel* item) const;
  /// The recipe picture of an item by its kind and hero class; null for a null item or another kind.
  const engine::Sprite* GetItemRecipeSprite(const ItemModel* item) const;
  /// The recipe picture of the item a recipe makes.
  const engine::Sprite* GetImageRecipe(const CraftModel& recipe) const;
  /// The picture of a reward entry; null for kinds without one.
  const engine::Sprite* GetBonusItemSprite(const BonusItems& entry) const;

  /// The content item with an id (the content hub's `GetItemWithId`); set where the content hub is
  /// made. Unset, item and recipe rewards cannot be drawn and their lookups throw.
  static inline services::ResetOnNewRun<std::function<std::shared_ptr<ItemModel>(int itemID)>> findItemWithId;
  /// The loot box with an id; by default the loot-box manager's.
  static inline services::ResetOnNewRun<std::function<std::shared_ptr<shop::TreaSureModel>(int boxID)>>
      findLootBoxWithId;

  std::vector<engine::Sprite> listImgItemWeapon;    ///< element itemID − 1
  std::vector<engine::Sprite> listImgItemArmor;     ///< element itemID − 201
  std::vector<engine::Sprite> listImgItemArtifact;  ///< element itemID − 401
  std::vector<engine::Sprite> listImgItemMaterial;  ///< element itemID − 601
  std::vector<engine::Sprite> listImgItemMainHero;  ///< element heroID − 1
  std::vector<engine::Sprite> listImgItemAllyHero;  ///< element heroID − 1
  std::vector<engine::Sprite> listImgMoney;
  std::vector<engine::Sprite> listImgRecipes;  ///< eight recipe pictures (see `GetItemRecipeSprite`)
  std::vector<engine::Sprite> listImgCastle;
  std::vector<engine::Sprite> listImgLootBox;      ///< by box kind
  std::vector<engine::Sprite> listImgLootBoxOpen;  ///< by box kind
  engine::Sprite imgRaidTicket;
  engine::Sprite imgCoins;
  engine::Sprite imgGem;
  std::vector<engine::Sprite> listImgRareBg;     ///< by rarity
  std::vector<engine::Sprite> listImgRareBoder;  ///< by rarity
  std::vector<engine::Sprite> weaponDefault;     ///< element heroID − 1
  std::vector<engine::Sprite> listImgPrizeBox;
  std::string leveUpPrefab;  ///< template name of the level-up effect
  std::string leveUpItemPrefab1;
  std::string leveUpItemPrefab2;
  std::string leveUpItemPrefab3;
  /// Coins an item sells for by rarity when the black market does not price it.
  std::array<int32_t, 4> itemSellMoney = {500, 1000, 2000, 5000};
  /// Ally skeleton kinds (element heroID − 1), as registered in `engine::SkeletonDataRegistry`.
  std::vector<std::string> listHeroSupportDataAssets;
  /// Main-hero skeleton kinds (element heroID − 1).
  std::vector<std::string> listMainDataAssets;
  /// Idle animation of each ally, element charID − 1.
  std::array<std::string, 9> idleAlliesAnim = {"Idle", "animation", "animation", "Idle", "Idle",
                                               "Idle", "Idle",      "Idle",      "Idle"};

  /// First item id of each kind: the picture lists start there.
  static constexpr int kFirstWeaponId = 1;
  static constexpr int kFirstArmorId = 201;
  static constexpr int kFirstArtifactId = 401;
  static constexpr int kFirstMaterialId = 601;
};

}  // namespace game::data
