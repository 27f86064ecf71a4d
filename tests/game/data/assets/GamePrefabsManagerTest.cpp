/*
 * Checks how the picture registry turns an item, recipe, reward or hero into a pointer to a slot
 * in its own lists, and how one registry lives on across scenes. The fixture fills a registry with
 * placeholder art and points two static hooks at small tables, so that lookups can go from an id
 * to a content record. Results are compared by address, which proves the exact slot. A kind
 * without a picture gives null, while an id outside its list throws. The last test does without
 * the fixture and runs its own host and scenes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/shop/TreaSureModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

using Kind = BonusItems::BonusItemType;

std::shared_ptr<ItemModel> MakeItem(int id, ItemType kind, CharacterType cls = CharacterType::All) {
  auto item = std::make_shared<ItemModel>();
  item->itemID = id;
  item->itemType = kind;
  item->characterType = cls;
  return item;
}

// A registry filled with the placeholder pictures, and a small item and loot-box table behind it.
class GamePrefabsManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    PlaceholderArt::Fill(registry_);
    items_[1] = MakeItem(1, ItemType::Weapon, CharacterType::Archer);
    items_[27] = MakeItem(27, ItemType::Weapon, CharacterType::Magic);
    items_[201] = MakeItem(201, ItemType::Armor, CharacterType::Knight);
    items_[405] = MakeItem(405, ItemType::Artifact);
    items_[640] = MakeItem(640, ItemType::Material);
    // The hook is static but captures this fixture, so it is good only while the fixture lives;
    // each SetUp installs a new one. An unknown id gives null, which the registry has to handle.
    GamePrefabsManager::findItemWithId = [this](int id) {
      auto it = items_.find(id);
      return it == items_.end() ? nullptr : it->second;
    };
    auto gold = std::make_shared<shop::TreaSureModel>();
    gold->id = 3;
    gold->treasureType = shop::TreaSureModel::TreasureType::Gold;
    // Capturing the pointer by value keeps the box alive for as long as the hook is set.
    GamePrefabsManager::findLootBoxWithId = [gold](int id) {
      return id == 3 ? gold : std::shared_ptr<shop::TreaSureModel>();
    };
  }
  static BonusItems Entry(Kind kind, int id) {
    BonusItems entry;
    entry.bonusItemTypes = kind;
    entry.itemID = id;
    return entry;
  }
  GamePrefabsManager registry_;
  std::map<int, std::shared_ptr<ItemModel>> items_;
};

// Each kind has its own first id, which is taken off to get the index: weapon 27 - 1 = 26, armour
// 201 - 201 = 0, artifact 405 - 401 = 4, material 640 - 601 = 39.
TEST_F(GamePrefabsManagerTest, ItemPicturesByKindAndIdOffset) {
  const GamePrefabsManager& r = registry_;
  EXPECT_EQ(&r.listImgItemWeapon[0], r.GetItemSprite(items_[1].get()));
  EXPECT_EQ(&r.listImgItemWeapon[26], r.GetItemSprite(items_[27].get()));
  EXPECT_EQ(&r.listImgItemArmor[0], r.GetItemSprite(items_[201].get()));
  EXPECT_EQ(&r.listImgItemArtifact[4], r.GetItemSprite(items_[405].get()));
  EXPECT_EQ(&r.listImgItemMaterial[39], r.GetItemSprite(items_[640].get()));
  EXPECT_EQ("M640", r.GetItemSprite(items_[640].get())->label);
  EXPECT_EQ(nullptr, r.GetItemSprite(MakeItem(5, ItemType::Recipe).get()));
  EXPECT_EQ(nullptr, r.GetItemSprite(nullptr));
}

TEST_F(GamePrefabsManagerTest, IdsPastAListFailNamingTheList) {
  const GamePrefabsManager& r = registry_;
  // Weapon 0 and armour 200 lie one below their kind's first id, so the index would be -1; the
  // material id lies past the other end.
  EXPECT_THROW(r.GetItemSprite(MakeItem(0, ItemType::Weapon).get()), std::out_of_range);
  EXPECT_THROW(r.GetItemSprite(MakeItem(200, ItemType::Armor).get()), std::out_of_range);
  EXPECT_THROW(r.GetItemSprite(MakeItem(601 + PlaceholderArt::kItemsPerKind, ItemType::Material).get()),
               std::out_of_range);
  try {
    // Caught by hand because the message matters too: it must name both the list and the id.
    r.GetBonusItemSprite(Entry(Kind::AllyHero, 99));
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("listImgItemAllyHero"));
    EXPECT_NE(std::string::npos, std::string(e.what()).find("99"));
  }
  EXPECT_THROW(r.GetBonusItemSprite(Entry(Kind::MainHero, 0)), std::out_of_range);
  // An id the content does not know, and a loot box that does not exist.
  EXPECT_THROW(r.GetBonusItemSprite(Entry(Kind::ItemWeapon, 999)), std::out_of_range);
  EXPECT_THROW(r.GetBonusItemSprite(Entry(Kind::LootBox, 9)), std::out_of_range);
  // Without a content hub the lookup says so.
  GamePrefabsManager::findItemWithId = nullptr;
  // Kept last, since nothing in this test puts the hook back.
  EXPECT_THROW(r.GetBonusItemSprite(Entry(Kind::Recipe, 1)), std::logic_error);
}

TEST_F(GamePrefabsManagerTest, RecipePictureByKindAndClass) {
  struct Case {
    ItemType kind;
    CharacterType cls;
    int picture;
  };
  // Material and artifact have one slot each, 0 and 4, while armour (1 to 3) and weapons (5 to 7)
  // are split by class. Armour for every class shares slot 3 with mage armour.
  const Case cases[] = {
      {ItemType::Material, CharacterType::Material, 0}, {ItemType::Armor, CharacterType::Archer, 1},
      {ItemType::Armor, CharacterType::Knight, 2},      {ItemType::Armor, CharacterType::Magic, 3},
      {ItemType::Armor, CharacterType::All, 3},         {ItemType::Artifact, CharacterType::Knight, 4},
      {ItemType::Weapon, CharacterType::Archer, 5},     {ItemType::Weapon, CharacterType::Knight, 6},
      {ItemType::Weapon, CharacterType::Magic, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(&registry_.listImgRecipes[static_cast<size_t>(c.picture)],
              registry_.GetItemRecipeSprite(MakeItem(1, c.kind, c.cls).get()));
  }
  EXPECT_EQ(nullptr, registry_.GetItemRecipeSprite(MakeItem(1, ItemType::Recipe).get()));
  // A recipe holds just an item id, so kind and class come through findItemWithId: 201 is knight
  // armour, slot 2, and 27 a mage weapon, slot 7.
  CraftModel knightArmour;
  knightArmour.itemID = 201;
  EXPECT_EQ(&registry_.listImgRecipes[2], registry_.GetImageRecipe(knightArmour));
  CraftModel mageWeapon;
  mageWeapon.itemID = 27;
  EXPECT_EQ(&registry_.listImgRecipes[7], registry_.GetImageRecipe(mageWeapon));
}

TEST_F(GamePrefabsManagerTest, RewardPictureByEntry) {
  const GamePrefabsManager& r = registry_;
  // The raid-ticket id wins over any kind.
  EXPECT_EQ(&r.imgRaidTicket, r.GetBonusItemSprite(Entry(Kind::Coins, -1)));
  EXPECT_EQ(&r.imgRaidTicket, r.GetBonusItemSprite(Entry(Kind::ItemWeapon, -1)));
  // The kind alone isn't enough: without the id -1 a raid ticket has no picture.
  EXPECT_EQ(nullptr, r.GetBonusItemSprite(Entry(Kind::RaidTicket, 5)));
  EXPECT_EQ(&r.listImgItemArmor[0], r.GetBonusItemSprite(Entry(Kind::ItemArmor, 201)));
  // The item's own kind picks the list, as the content says.
  EXPECT_EQ(&r.listImgItemMaterial[39], r.GetBonusItemSprite(Entry(Kind::ItemWeapon, 640)));
  EXPECT_EQ(&r.listImgItemAllyHero[8], r.GetBonusItemSprite(Entry(Kind::AllyHero, 9)));
  EXPECT_EQ(&r.listImgItemMainHero[3], r.GetBonusItemSprite(Entry(Kind::MainHero, 4)));
  EXPECT_EQ(&r.listImgLootBox[2], r.GetBonusItemSprite(Entry(Kind::LootBox, 3)));
  // Item 1 is an archer's weapon, so its recipe uses slot 5.
  EXPECT_EQ(&r.listImgRecipes[5], r.GetBonusItemSprite(Entry(Kind::Recipe, 1)));
  EXPECT_EQ(&r.imgCoins, r.GetBonusItemSprite(Entry(Kind::Coins, 0)));
  EXPECT_EQ(&r.imgGem, r.GetBonusItemSprite(Entry(Kind::Gem, 100)));
  for (Kind other : {Kind::IAPPack, Kind::BlackMarketItem}) {
    EXPECT_EQ(nullptr, r.GetBonusItemSprite(Entry(other, 1)));
  }
}

// The slot is charID - 1. With 10 slots, hero 12 would need index 11 and gets the first weapon, as
// does a null hero, but charID 0 throws.
TEST_F(GamePrefabsManagerTest, DefaultWeaponFallsBackToTheFirst) {
  registry_.weaponDefault.resize(10);
  CharacterModel hero;
  hero.charID = 3;
  EXPECT_EQ(&registry_.weaponDefault[2], registry_.GetWeaponDefault(&hero));
  hero.charID = 12;
  EXPECT_EQ(&registry_.weaponDefault[0], registry_.GetWeaponDefault(&hero));
  EXPECT_EQ(&registry_.weaponDefault[0], registry_.GetWeaponDefault(nullptr));
  hero.charID = 0;
  EXPECT_THROW(registry_.GetWeaponDefault(&hero), std::out_of_range);
}

TEST_F(GamePrefabsManagerTest, SellPricesAndIdleAnimations) {
  // Built without the placeholder fill, so these are the class's own defaults.
  const GamePrefabsManager fresh;
  EXPECT_EQ(500, fresh.itemSellMoney[static_cast<size_t>(GameItemsType::Common)]);
  EXPECT_EQ(1000, fresh.itemSellMoney[static_cast<size_t>(GameItemsType::Rare)]);
  EXPECT_EQ(2000, fresh.itemSellMoney[static_cast<size_t>(GameItemsType::Epic)]);
  EXPECT_EQ(5000, fresh.itemSellMoney[static_cast<size_t>(GameItemsType::Legendary)]);
  const std::array<std::string, 9> idle = {"Idle", "animation", "animation", "Idle", "Idle",
                                           "Idle", "Idle",      "Idle",      "Idle"};
  EXPECT_EQ(idle, fresh.idleAlliesAnim);
}

TEST(GamePrefabsManagerLifeTest, FirstStartedRegistryIsKeptAcrossScenes) {
  engine::SceneManager::RegisterScene("PrefabsSceneA", [](engine::Scene&) {});
  engine::SceneManager::RegisterScene("PrefabsSceneB", [](engine::Scene&) {});
  PlaceholderArt::RegisterTemplates();
  engine::TestHost host;
  host.LoadScene("PrefabsSceneA");
  EXPECT_EQ(nullptr, GamePrefabsManager::GetInstance());
  engine::GameObject* first = engine::Instantiate(PlaceholderArt::kGamePrefabsTemplate);
  host.Step();
  GamePrefabsManager* kept = GamePrefabsManager::GetInstance();
  ASSERT_NE(nullptr, kept);
  EXPECT_EQ(first, kept->gameObject());
  EXPECT_FALSE(kept->listImgItemWeapon.empty());

  host.LoadScene("PrefabsSceneB");
  engine::Instantiate(PlaceholderArt::kGamePrefabsTemplate);
  // The second registry must give way to the first. Two frames are stepped before counting, and
  // the one left has to be the same object as before the scene change.
  host.Step(2);
  EXPECT_EQ(kept, GamePrefabsManager::GetInstance());
  EXPECT_EQ(1u, engine::FindObjectsOfType<GamePrefabsManager>().size());
}

}  // namespace
}  // namespace game::data
