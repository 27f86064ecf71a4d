/*
 * Pins the arithmetic of an item record: its combat power, its per-level stat getters, its copy
 * method and its default values. Records are mapped from short JSON texts, so a field left out
 * keeps its default, and the expected numbers are worked out by hand. Per-level values follow base
 * + growth × (level − 1), with the level first capped at maxLevelUpgrade.
 */
#include <gtest/gtest.h>

#include "game/data/records/ItemModel.h"

namespace game::data {
namespace {

// Returns the mapped record by value, so a test can change its item freely.
ItemModel Item(const std::string& json) { return *services::MapJsonText<ItemModel>(json, "GameItemsWeapon"); }

TEST(ItemModelTest, CombatPowerWorkedNumbers) {
  struct Case {
    const char* json;
    int64_t power;
  };
  // The last two rows share one power because level 30 is capped at maxLevelUpgrade 20: damage is
  // 50 + 5 × 19 = 145 in both.
  const Case cases[] = {
      {R"({"level":1,"maxLevelUpgrade":10})", 10},
      {R"({})", 10},
      {R"({"level":1,"maxLevelUpgrade":10,"damage":10})", 450},
      {R"({"level":1,"maxLevelUpgrade":10,"damage":10,"atkRate":1})", 22560},
      {R"({"level":1,"maxLevelUpgrade":10,"armorBulf":20,"bloodBulf":100})", 22},
      {R"({"level":20,"maxLevelUpgrade":20,"damage":50,"lvUpDamage":5})", 6390},
      {R"({"level":30,"maxLevelUpgrade":20,"damage":50,"lvUpDamage":5})", 6390},
  };
  for (const auto& c : cases) {
    ItemModel item = Item(c.json);
    EXPECT_EQ(item.GetItemCP(), c.power) << c.json;
    // GetItemCP also stores its result in the record, so reading power changes the item.
    EXPECT_EQ(item.itemCP, c.power) << c.json;
  }
}

TEST(ItemModelTest, CriticalMultiplierAndCritBonusGrowth) {
  ItemModel base = Item(R"({"level":1,"maxLevelUpgrade":10,"damage":10})");
  ItemModel crit99 = Item(R"({"level":1,"maxLevelUpgrade":10,"damage":10,"crit":99})");
  ItemModel crit150 = Item(R"({"level":1,"maxLevelUpgrade":10,"damage":10,"crit":150})");
  // A crit below 100 adds no multiplier: both items give 10 + 40 + 400 = 450.
  EXPECT_EQ(crit99.GetItemCP(), base.GetItemCP());
  // c = 1.5: d = 10, o = 40 × 1.5 = 60, power = 10 + 60 + 600.
  EXPECT_EQ(crit150.GetItemCP(), 670);

  ItemModel growth = Item(R"({"level":5,"maxLevelUpgrade":10,"damage":10,"critBufPecent":30})");
  const int64_t before = growth.GetItemCP();
  // At level 5 a growth of 500 would show clearly if the power used it; the unchanged result
  // proves it does not.
  growth.lvUpCritBufPecent = 500;
  EXPECT_EQ(growth.GetItemCP(), before);
}

TEST(ItemModelTest, PerLevelGettersCapAtTheHighestUpgradeLevel) {
  ItemModel item = Item(R"({"level":1,"maxLevelUpgrade":20,"damage":50,"lvUpDamage":5,"crit":5,"lvUpCrit":1,
      "armorBulf":2,"lvUpArmorBulf":0.5,"slow":1,"lvUpSlow":2})");
  // Level 30 is cut to 20: 50 + 5 × 19 = 145.
  EXPECT_FLOAT_EQ(item.GetItemDamage(30), 145);
  EXPECT_FLOAT_EQ(item.GetItemDamage(20), 145);
  EXPECT_FLOAT_EQ(item.GetItemDamage(1), 50);
  // Level 0 gives 5 + 1 × (0 − 1) = 4, below the base value.
  EXPECT_FLOAT_EQ(item.GetItemCrit(0), 4);  // no lower bound
  EXPECT_FLOAT_EQ(item.GetItemSlow(3), 5);
  item.level = 5;
  // Without an argument the getter takes the item's own level: 2 + 0.5 × 4 = 4.
  EXPECT_FLOAT_EQ(item.GetItemArmorBulf(), 4);
  EXPECT_FLOAT_EQ(item.GetItemArmorBulf(5), 4);

  ItemModel uncapped = Item(R"({"damage":10,"lvUpDamage":3})");  // maxLevelUpgrade 0
  // A cap of 0 pulls these levels down to 0, so each gives 10 + 3 × (0 − 1) = 7.
  for (int32_t level : {0, 1, 7}) EXPECT_FLOAT_EQ(uncapped.GetItemDamage(level), 7) << level;
  // The lowest level lies under the cap and stays as it is. Subtracting 1 from it would overflow
  // 32 bits, so the expected value is computed in 64.
  EXPECT_FLOAT_EQ(uncapped.GetItemDamage(INT32_MIN),
                  10.0f + 3.0f * static_cast<float>(static_cast<int64_t>(INT32_MIN) - 1));
}

TEST(ItemModelTest, CopyFromOtherLeavesPowerAndPreviewFlag) {
  ItemModel source =
      Item(R"({"name":"Sword","itemID":7,"level":3,"counterID":12,"itemType":1,"characterType":3,
      "itemCP":99,"isTest":false})");
  ItemModel copy;
  // Both fields start with values that differ from the source's, so an accidental copy of either
  // would show.
  copy.isTest = true;
  copy.itemCP = 500;
  copy.CopyFromOther(source);
  EXPECT_EQ(copy.name, "Sword");
  EXPECT_EQ(copy.itemID, 7);
  EXPECT_EQ(copy.level, 3);
  EXPECT_EQ(copy.counterID, 12);
  EXPECT_EQ(copy.itemType, ItemType::Weapon);
  EXPECT_EQ(copy.characterType, CharacterType::All);
  EXPECT_TRUE(copy.isTest);
  EXPECT_EQ(copy.itemCP, 500);
}

TEST(ItemModelTest, ANewRecordIsAllZero) {
  const ItemModel item;
  EXPECT_EQ(services::ToJson(item), services::ToJson(*services::MapJsonText<ItemModel>("{}", "f")));
  EXPECT_EQ(item.maxLevelUpgrade, 0);
  EXPECT_EQ(static_cast<int>(item.itemType), 0);
  EXPECT_FALSE(item.isTest);
}

}  // namespace
}  // namespace game::data
