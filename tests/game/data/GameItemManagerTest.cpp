/*
 * Claims rewards through the item manager on a fresh game and compares the result with a
 * prediction, in memory right after the grant and in the database file after the next frame. The
 * usual path is to seed, call Settle to clear the seed's marks, take a snapshot, edit it into the
 * expected state and compare it with a new snapshot, so an unwanted side effect fails as well as a
 * missing one. Three tables of cases share one runner, for rewards with the show flag, with an
 * amount and from loot boxes. Later tests cover quest claims, selling, and grants that must be
 * written whole or not at all.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/TreasureItemModel.h"

namespace game::data {
namespace {

using testing::GrantBed;
using testing::Inventory;
using testing::Reward;
using testing::Stored;
using Kind = BonusItems::BonusItemType;

constexpr int kBow = 1;     // weapon
constexpr int kRobe = 201;  // armour, for every class
constexpr int kOrb = 401;   // artifact
constexpr int kIron = 601;  // material; six of it make the sword recipe craftable
constexpr int kWood = 602;  // material
constexpr int kNoItem = 999;
constexpr int kSwordRecipe = 3;
constexpr int kBowRecipe = 4;
constexpr int kNoRecipe = 999;
constexpr int kElfArcher = 1;  // ally
constexpr int kMonk = 2;       // ally
constexpr int kRanger = 1;     // main hero with three skills
constexpr int kPaladin = 2;    // main hero
// Neither a main hero nor an ally of the content has this id; the tests use it for both.
constexpr int kNoHero = 77;
// The value expected in `questRechecks` when a main hero is gained, or an ally out of a loot box.
// An ally from a reward entry asks for no re-check.
constexpr int kGather = 2;

// One row of an operation's table: what the player owns first, the reward, and how the inventory
// (and the screens asked) differ afterwards from what it was.
struct Case {
  const char* name;
  std::function<void(GrantBed&)> seed;
  BonusItems reward;
  // Edits the snapshot taken before the grant, so a case states only the differences, and whatever
  // it leaves alone must stay as it was.
  std::function<void(Inventory&)> expect;
  // A grant may write to the reward it is handed: an ally count of 0 reads 1 afterwards. The
  // marker cannot be 0 or -1, since both occur as counts in the tables.
  int numbItemsAfter = -1000;  // the reward's `numbItems` afterwards; -1000: as it was
};

// Real functions rather than null ones, because RunTable calls `seed` and `expect` without a check
// and calling an empty std::function throws.
void NoSeed(GrantBed&) {}
void NoChange(Inventory&) {}

// Runs every case of a table on a fresh game: seeds, forgets the marks the seed left (as a list screen
// that showed them would), grants, compares the inventory in memory and, after the next frame, the file.
void RunTable(const std::vector<Case>& cases, const std::function<void(GrantBed&, BonusItems&)>& grant) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrantBed bed;
    c.seed(bed);
    // Settle has to come after the seed and before the snapshot; otherwise the marks left by the
    // seed would pass for effects of the grant.
    bed.Settle();
    Inventory expected = bed.Take();
    c.expect(expected);
    // The grant gets a copy, so the table's own entry keeps the original count for the comparison
    // below.
    BonusItems reward = c.reward;
    grant(bed, reward);
    EXPECT_EQ(bed.Take(), expected);
    bed.CheckCopiesMatchRows();
    EXPECT_EQ(reward.numbItems, c.numbItemsAfter == -1000 ? c.reward.numbItems : c.numbItemsAfter);
    bed.Step();
    EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  }
}

// Seeds.
std::function<void(GrantBed&)> Owns(int itemID, int count, int level = 1) {
  // Captured by value, because the seed runs long after this call and its parameters are gone.
  return [=](GrantBed& bed) { bed.OwnItem(itemID, count, level); };
}
void OwnsPaladin(GrantBed& bed) { bed.items->UnlockMainHero(kPaladin); }
void OwnsTwoSwordRecipes(GrantBed& bed) {
  // The amount form is used, so the count of 0 in the entry has no effect and the player ends up
  // with two recipes.
  bed.items->ClaimBonusItem(Reward(Kind::Recipe, kSwordRecipe, 0), 2);
}
// Five iron and the sword recipe: one more iron makes the sword craftable.
void AlmostCraftable(GrantBed& bed) {
  bed.OwnItem(kIron, 5);
  OwnsTwoSwordRecipes(bed);
}

// The item's own type decides how a count is used. A weapon, armour or artifact never owned gets
// one row with the full count, an owned weapon gets one more copy whatever the count, and a
// material adds to its row. Content that does not exist must leave no trace, not even a flag.
TEST(GameItemManagerTest, RewardsWithTheShowFlagAreGrantedByKind) {
  const std::vector<Case> cases = {
      {"three of a weapon never owned, level bonus 0: one row of three at level 1", NoSeed,
       Reward(Kind::ItemWeapon, kBow, 3, 0),
       [](Inventory& e) {
         // The level bonus is the level itself, with 1 as its floor: bonuses of 0 and 1 both give
         // level 1, and 4 gives level 4.
         e.newItems.push_back(e.AddItem(kBow, 3, 1));
         // With the show flag each item grant leaves one craft mark, whatever its kind or count.
         // The amount form and loot boxes leave none.
         e.craftMarks = 1;
       }},
      {"the same at level bonus 1", NoSeed, Reward(Kind::ItemWeapon, kBow, 3, 1),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kBow, 3, 1));
         e.craftMarks = 1;
       }},
      {"the same at level bonus 4", NoSeed, Reward(Kind::ItemWeapon, kBow, 3, 4),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kBow, 3, 4));
         e.craftMarks = 1;
       }},
      {"three of a weapon already owned: one more copy of one", Owns(kBow, 1),
       Reward(Kind::ItemWeapon, kBow, 3, 1),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kBow, 1, 1));
         e.craftMarks = 1;
       }},
      {"an owned weapon at level bonus 3: the copy is at level 3", Owns(kBow, 1, 2),
       Reward(Kind::ItemWeapon, kBow, 3, 3),
       [](Inventory& e) {
         // The owned bow stays at level 2; the copy is a row of its own at the level the reward
         // names.
         e.newItems.push_back(e.AddItem(kBow, 1, 3));
         e.craftMarks = 1;
       }},
      {"armour never owned", NoSeed, Reward(Kind::ItemArmor, kRobe, 2),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kRobe, 2, 1));
         e.craftMarks = 1;
       }},
      {"an artifact never owned", NoSeed, Reward(Kind::ItemArtifact, kOrb, 1),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kOrb, 1, 1));
         e.craftMarks = 1;
       }},
      {"five of a material never owned: a new row of five, new", NoSeed, Reward(Kind::Material, kIron, 5),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kIron, 5, 1));
         e.craftMarks = 1;
       }},
      {"five of an owned material: the same row grows, not new", Owns(kIron, 5),
       Reward(Kind::Material, kIron, 5),
       [](Inventory& e) {
         // An entry of `items` holds the item's id, its count and its level, in that order, so
         // index 1 is the count: 5 + 5 = 10. The seed left a single row, so the first entry is the
         // right one.
         e.items.begin()->second[1] = 10;
         e.craftMarks = 1;
       }},
      {"a weapon-kind reward naming an owned material stacks by the item's own type", Owns(kWood, 2),
       Reward(Kind::ItemWeapon, kWood, 3),
       [](Inventory& e) {
         e.items.begin()->second[1] = 5;
         e.craftMarks = 1;
       }},
      {"a material-kind reward naming an owned weapon makes a copy", Owns(kBow, 1),
       Reward(Kind::Material, kBow, 4),
       [](Inventory& e) {
         // The count of 4 is ignored: the bow is a weapon by its own type, so the copy rule
         // applies although the reward calls it a material.
         e.newItems.push_back(e.AddItem(kBow, 1, 1));
         e.craftMarks = 1;
       }},
      {"the material that completes an owned recipe: the recipes are recounted", AlmostCraftable,
       Reward(Kind::Material, kIron, 1),
       [](Inventory& e) {
         e.items.begin()->second[1] = 6;
         e.craftable = 1;
         e.changeItemRecipe = true;
         e.craftMarks = 1;
       }},
      {"an item no content has: nothing", NoSeed, Reward(Kind::ItemWeapon, kNoItem, 1), NoChange},
      {"two allies: consecutive indexes, both new", NoSeed, Reward(Kind::AllyHero, kMonk, 2),
       [](Inventory& e) {
         // The allies are added one at a time because each takes the next free index, and the
         // order of `newAllies` is compared too.
         e.newAllies.push_back(e.AddAlly(kMonk));
         e.newAllies.push_back(e.AddAlly(kMonk));
         e.changeAllies = true;
         // The ally list is reloaded once for each grant and not for each ally: two allies cause
         // one reload, and so does the count of -1 below, which adds none.
         e.allyListReloads = 1;
       }},
      {"an ally count of 0 gives one and reads 1 afterwards", NoSeed, Reward(Kind::AllyHero, kElfArcher, 0),
       [](Inventory& e) {
         // The 0 is raised to 1 in the reward itself, which is why this case ends with an expected
         // `numbItems` of 1.
         e.newAllies.push_back(e.AddAlly(kElfArcher));
         e.changeAllies = true;
         e.allyListReloads = 1;
       },
       1},
      {"a negative ally count gives none", NoSeed, Reward(Kind::AllyHero, kMonk, -1),
       [](Inventory& e) { e.allyListReloads = 1; }},
      {"a main hero never owned", NoSeed, Reward(Kind::MainHero, kPaladin, 1),
       [](Inventory& e) {
         e.mainHeroes.insert(kPaladin);
         e.changeHero = true;
         e.questRechecks = {kGather};
       }},
      {"a main hero already owned: nothing, no flag", OwnsPaladin, Reward(Kind::MainHero, kPaladin, 1),
       NoChange},
      {"a main hero no content has: nothing", NoSeed, Reward(Kind::MainHero, kNoHero, 1), NoChange},
      {"a recipe never owned, without the flag's popup", NoSeed, Reward(Kind::Recipe, kSwordRecipe, 2),
       [](Inventory& e) {
         e.recipes[kSwordRecipe] = 2;
         e.newRecipes = {kSwordRecipe};
         e.changeItemRecipe = true;
       }},
      {"a recipe no content has: nothing", NoSeed, Reward(Kind::Recipe, kNoRecipe, 2), NoChange},
      {"coins", NoSeed, Reward(Kind::Coins, 0, 100),
       [](Inventory& e) {
         e.money += 100;
         e.currencyBarRefreshes = 1;
       }},
      {"gems", NoSeed, Reward(Kind::Gem, 0, 10),
       [](Inventory& e) {
         e.diamond += 10;
         e.currencyBarRefreshes = 1;
       }},
      {"raid tickets: paid elsewhere", NoSeed, Reward(Kind::RaidTicket, -1, 3), NoChange},
      {"a pack: paid elsewhere", NoSeed, Reward(Kind::IAPPack, 1, 1), NoChange},
      {"a black-market entry: paid elsewhere", NoSeed, Reward(Kind::BlackMarketItem, 1, 1), NoChange},
  };
  // The scene has no popup host here, so the flag opens nothing; a recipe with the flag opens the
  // app-wide item detail and is in the popup tests.
  RunTable(cases, [](GrantBed& bed, BonusItems& reward) {
    const bool show = reward.bonusItemTypes != Kind::Recipe;
    bed.items->ClaimBonusItem(reward, show);
  });
}

// The amount form grants much the same things with fewer side effects: items leave no craft mark,
// the iron that rises from 5 to 8 causes no recount of the recipes, and an ally sets no
// `changeAllies`.
TEST(GameItemManagerTest, RewardsWithAnAmountAreGrantedByKind) {
  // Each reward names a count of 7 that the amount replaces.
  const std::vector<Case> cases = {
      {"three of a weapon never owned at level bonus 2", NoSeed, Reward(Kind::ItemWeapon, kBow, 7, 2),
       [](Inventory& e) { e.newItems.push_back(e.AddItem(kBow, 3, 2)); }},
      {"an owned weapon: one copy", Owns(kBow, 1), Reward(Kind::ItemWeapon, kBow, 7),
       [](Inventory& e) { e.newItems.push_back(e.AddItem(kBow, 1, 1)); }},
      {"three of an owned material: the row grows, not new", Owns(kIron, 5), Reward(Kind::Material, kIron, 7),
       [](Inventory& e) { e.items.begin()->second[1] = 8; }},
      {"the material that completes an owned recipe: no recount", AlmostCraftable,
       Reward(Kind::Material, kIron, 7), [](Inventory& e) { e.items.begin()->second[1] = 8; }},
      {"an ally: one, whatever the amount, with no flag", NoSeed, Reward(Kind::AllyHero, kMonk, 7),
       [](Inventory& e) {
         // The amount of 3 is ignored for allies, so one index is taken and the list is reloaded
         // once.
         e.newAllies.push_back(e.AddAlly(kMonk));
         e.allyListReloads = 1;
       }},
      {"a main hero", NoSeed, Reward(Kind::MainHero, kRanger, 7),
       [](Inventory& e) {
         e.mainHeroes.insert(kRanger);
         e.changeHero = true;
         e.questRechecks = {kGather};
       }},
      {"a recipe never owned", NoSeed, Reward(Kind::Recipe, kBowRecipe, 7),
       [](Inventory& e) {
         e.recipes[kBowRecipe] = 3;
         e.newRecipes = {kBowRecipe};
         e.changeItemRecipe = true;
       }},
      {"a recipe already owned: the count grows, listed once", OwnsTwoSwordRecipes,
       Reward(Kind::Recipe, kSwordRecipe, 7),
       [](Inventory& e) {
         // Two owned plus three granted make five. `newRecipes` is left alone, since a recipe is
         // listed there with its first copy and Settle has cleared that entry.
         e.recipes[kSwordRecipe] = 5;
         e.changeItemRecipe = true;
       }},
      {"raid tickets", NoSeed, Reward(Kind::RaidTicket, -1, 7), NoChange},
      {"a pack", NoSeed, Reward(Kind::IAPPack, 1, 7), NoChange},
      {"a black-market entry", NoSeed, Reward(Kind::BlackMarketItem, 1, 7), NoChange},
  };
  // Coins, gems and loot boxes open app-wide popups: see the popup tests.
  RunTable(cases, [](GrantBed& bed, BonusItems& reward) { bed.items->ClaimBonusItem(reward, 3); });
}

TEST(GameItemManagerTest, ANewAllyNeverTakesTheIndexOfAnOwnedRowWithoutContent) {
  GrantBed bed;
  bed.Settle();
  // A row whose ally the content no longer has gets no copy in the ally list; its index stays taken.
  auto orphan = std::make_shared<AllyHeroesDBModel>();
  // The hero's id is unknown to the content, but the row holds index 7, and that index is what the
  // next ally must avoid.
  orphan->charID = kNoHero;
  orphan->indexHero = 7;
  orphan->level = 12;
  bed.model->listAllyHeroesDB[orphan->indexHero] = orphan;

  BonusItems monk = Reward(Kind::AllyHero, kMonk, 1);
  bed.items->ClaimBonusItem(monk, false);

  // Comparing the pointer shows that the row object itself was kept, not replaced by another one
  // with the same values.
  EXPECT_EQ(bed.model->listAllyHeroesDB.at(7), orphan);
  EXPECT_EQ(bed.model->listAllyHeroesDB.at(7)->charID, kNoHero);
  ASSERT_EQ(bed.hub->listNewAlliesID.size(), 1u);
  // The new index is one past the highest row, 7 + 1 = 8. Counting from the ally list would miss
  // the row, because the list has no copy of it.
  EXPECT_EQ(bed.hub->listNewAlliesID.back(), 8);
  EXPECT_EQ(bed.model->listAllyHeroesDB.at(8)->charID, kMonk);
}

// An item id of -1 means raid tickets and is looked at before the kind, so a weapon, coins and an
// ally with that id all pay 3 tickets. A raid-ticket entry with another id pays nothing, and
// neither does a loot box found inside a loot box.
TEST(GameItemManagerTest, LootBoxResultsAreGrantedByKind) {
  // Each result's entry names a count of 7 and a level bonus of 4, which the result ignores.
  const std::vector<Case> cases = {
      {"item id -1 as a weapon: three raid tickets", NoSeed, Reward(Kind::ItemWeapon, -1, 7, 4),
       [](Inventory& e) { e.raidTicket += 3; }},
      {"item id -1 as coins: three raid tickets", NoSeed, Reward(Kind::Coins, -1, 7, 4),
       [](Inventory& e) { e.raidTicket += 3; }},
      {"item id -1 as an ally: three raid tickets", NoSeed, Reward(Kind::AllyHero, -1, 7, 4),
       [](Inventory& e) { e.raidTicket += 3; }},
      {"a weapon never owned: three at level 1", NoSeed, Reward(Kind::ItemWeapon, kBow, 7, 4),
       [](Inventory& e) {
         e.newItems.push_back(e.AddItem(kBow, 3, 1));
         e.changeItem = true;
       }},
      {"an owned weapon: one copy at level 1", Owns(kBow, 1, 5), Reward(Kind::ItemWeapon, kBow, 7, 4),
       [](Inventory& e) {
         // The copy is at level 1, although the owned bow is at level 5 and the entry names a
         // level bonus of 4.
         e.newItems.push_back(e.AddItem(kBow, 1, 1));
         e.changeItem = true;
       }},
      {"an owned material: the row grows and is marked new", Owns(kIron, 5),
       Reward(Kind::Material, kIron, 7, 4),
       [](Inventory& e) {
         e.items.begin()->second[1] = 8;
         // A stack that grows from a loot box is marked new, unlike one that grows through a
         // reward entry.
         e.newItems.push_back(e.items.begin()->first);
         e.changeItem = true;
       }},
      {"an item no content has: nothing", NoSeed, Reward(Kind::Material, kNoItem, 7), NoChange},
      {"an ally: one, with the flag and the gathering re-check", NoSeed,
       Reward(Kind::AllyHero, kElfArcher, 7),
       [](Inventory& e) {
         e.newAllies.push_back(e.AddAlly(kElfArcher));
         e.changeAllies = true;
         e.questRechecks = {kGather};
       }},
      {"a main hero", NoSeed, Reward(Kind::MainHero, kPaladin, 7),
       [](Inventory& e) {
         e.mainHeroes.insert(kPaladin);
         e.changeHero = true;
         e.questRechecks = {kGather};
       }},
      {"a recipe: three copies", NoSeed, Reward(Kind::Recipe, kSwordRecipe, 7),
       [](Inventory& e) {
         e.recipes[kSwordRecipe] = 3;
         e.newRecipes = {kSwordRecipe};
         e.changeItemRecipe = true;
       }},
      {"a loot box", NoSeed, Reward(Kind::LootBox, 1, 7), NoChange},
      {"coins: three, with the currency bar refreshed", NoSeed, Reward(Kind::Coins, 0, 7),
       [](Inventory& e) {
         e.money += 3;
         e.currencyBarRefreshes = 1;
       }},
      {"gems: three, with the currency bar refreshed", NoSeed, Reward(Kind::Gem, 0, 7),
       [](Inventory& e) {
         e.diamond += 3;
         e.currencyBarRefreshes = 1;
       }},
      {"raid tickets with an id", NoSeed, Reward(Kind::RaidTicket, 1, 7), NoChange},
  };
  RunTable(cases, [](GrantBed& bed, BonusItems& reward) {
    // The entry is copied into the result and the count to pay is set beside it, so 3 is paid and
    // the reward keeps its 7 for the runner's check.
    TreasureItemModel result;
    result.items = reward;
    result.numb = 3;
    bed.items->ClaimTreasureItem(result);
  });
}

TEST(GameItemManagerTest, AMissingRecipeFromALootBoxIsLogged) {
  GrantBed bed;
  TreasureItemModel result;
  result.items = Reward(Kind::Recipe, kNoRecipe, 1);
  result.numb = 2;
  ::testing::internal::CaptureStderr();
  bed.items->ClaimTreasureItem(result);
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The log line ends with the id that was asked for, here the 999 of `kNoRecipe`.
  EXPECT_NE(log.find("===> null: 999"), std::string::npos) << log;
  EXPECT_TRUE(bed.Take().recipes.empty());
}

TEST(GameItemManagerTest, MaterialDropsAndLootBoxesMarkAStackNewOnce) {
  GrantBed bed;
  bed.OwnItem(kIron, 5);
  bed.Settle();
  // The key of the only row is kept, since the grown stack must go on using the same counter
  // through all the grants below.
  const int counter = bed.Take().items.begin()->first;

  // Through a reward entry the grown stack is not new.
  BonusItems five = Reward(Kind::Material, kIron, 5);
  bed.items->ClaimBonusItem(five, false);
  EXPECT_EQ(bed.Take().items.at(counter)[1], 10);
  EXPECT_TRUE(bed.hub->listNewItemID.empty());

  BonusMaterial drop;
  drop.materialId = kIron;
  drop.numbMaterial = 5;
  bed.items->ClaimItem(drop);
  TreasureItemModel result;
  result.items = Reward(Kind::Material, kIron, 1);
  result.numb = 5;
  bed.items->ClaimTreasureItem(result);
  bed.items->ClaimItem(drop);
  // The stack goes 5, 10, 15, 20, 25: one reward entry, one drop, one loot-box result and one more
  // drop.
  EXPECT_EQ(bed.Take().items.at(counter)[1], 25);
  // Three of those grants mark the stack, yet its counter is listed once.
  EXPECT_EQ(bed.hub->listNewItemID, std::vector<int32_t>{counter});
  EXPECT_FALSE(bed.Take().changeItemRecipe);

  // A drop of a material never owned is a new row at level 1; an unknown one is nothing.
  drop.materialId = kWood;
  drop.numbMaterial = 2;
  bed.items->ClaimItem(drop);
  drop.materialId = kNoItem;
  bed.items->ClaimItem(drop);
  Inventory now = bed.Take();
  ASSERT_EQ(now.items.size(), 2u);
  // The rows are ordered by their counter and a new row gets a higher one, so the wood is the last
  // entry. The unknown material added no third row.
  EXPECT_EQ(now.items.rbegin()->second, (std::array<int, 3>{kWood, 2, 1}));
  EXPECT_EQ(bed.hub->listNewItemID, (std::vector<int32_t>{counter, now.items.rbegin()->first}));
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(now));
}

TEST(GameItemManagerTest, BlackMarketOffersPayRaidTicketsOrTheirRewardShown) {
  GrantBed bed;
  bed.Settle();
  Inventory expected = bed.Take();

  BlackMarketItemModel tickets;
  // The id of -1 again stands for raid tickets, but here the count comes from the entry itself: 4.
  tickets.items = Reward(Kind::Material, -1, 4);
  bed.items->ClaimBlackMarketItem(tickets);
  expected.raidTicket += 4;
  EXPECT_EQ(bed.Take(), expected);

  // Any other offer is its reward with the show flag: a weapon is recounted for crafting.
  BlackMarketItemModel sword;
  sword.items = Reward(Kind::ItemWeapon, kBow, 1, 2);
  bed.items->ClaimBlackMarketItem(sword);
  expected.newItems.push_back(expected.AddItem(kBow, 1, 2));
  expected.craftMarks = 1;
  BlackMarketItemModel allies;
  allies.items = Reward(Kind::AllyHero, kMonk, 0);
  bed.items->ClaimBlackMarketItem(allies);
  expected.newAllies.push_back(expected.AddAlly(kMonk));
  expected.changeAllies = true;
  expected.allyListReloads = 1;
  EXPECT_EQ(bed.Take(), expected);
  // The raised count is written back into the offer's own entry, so a caller that reads it
  // afterwards sees the one ally really given.
  EXPECT_EQ(allies.items.numbItems, 1);
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
}

TEST(GameItemManagerTest, UnlockingAMainHeroMakesItsRowAndCopyAtLevelOne) {
  GrantBed bed;
  bed.Settle();
  bed.items->UnlockMainHero(kRanger);

  PlayerModel& model = *bed.model;
  ASSERT_EQ(model.listMainHeroesDB.count(kRanger), 1u);
  const MainHeroesDBModel& row = *model.listMainHeroesDB.at(kRanger);
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(row.evolutionLevel, 1);
  EXPECT_EQ((std::array<int, 3>{row.skill1Level, row.skill2Level, row.skill3Level}),
            (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ((std::array<int, 3>{row.itemWeapon, row.itemArmor, row.itemArtifact}),
            (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(row.listSkill.size(), 3u);
  ASSERT_EQ(model.listMainCharacter.listCharacters.size(), 1u);
  const CharacterModel& hero = *model.listMainCharacter.listCharacters.front();
  EXPECT_EQ(hero.charID, kRanger);
  EXPECT_EQ(hero.name, "Ranger");
  EXPECT_EQ(hero.level, 1);
  EXPECT_EQ(hero.evolutionLevel, 1);
  // The list is reached through a pointer, so it is checked before the loop goes through it.
  ASSERT_TRUE(hero.skillList);
  for (const auto& skill : *hero.skillList) EXPECT_EQ(skill->level, 1) << "skill " << skill->skillID;
  const auto& managerRows = PlayerManager::GetInstance()->listMainHeroes;
  ASSERT_EQ(managerRows.size(), 1u);
  // The manager's list holds the same row object as the model, not a copy, so a change to the hero
  // through one is seen through the other.
  EXPECT_EQ(managerRows.front(), model.listMainHeroesDB.at(kRanger));
  EXPECT_EQ(PlayerManager::GetInstance()->GetMainHeroWithID(kRanger), managerRows.front());

  bed.Step();
  auto stored = bed.bed.OpenDatabase()->Table<MainHeroesDBModel>().ToList();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ((std::array<int, 6>{stored[0].charID, stored[0].level, stored[0].evolutionLevel,
                                stored[0].skill1Level, stored[0].skill2Level, stored[0].skill3Level}),
            (std::array<int, 6>{kRanger, 1, 1, 1, 1, 1}));

  // Asked again (a second reward, the tutorial's end): nothing more.
  bed.Settle();
  // Settle comes first, so the flags of the first unlock do not hide one set by the second.
  const Inventory before = bed.Take();
  bed.items->UnlockMainHero(kRanger);
  EXPECT_EQ(bed.Take(), before);
  EXPECT_EQ(model.listMainCharacter.listCharacters.size(), 1u);
}

TEST(GameItemManagerTest, AQuestRewardGrantsEveryEntryRecordsTheClaimOnceThenCallsBackAndSounds) {
  struct QuestCase {
    const char* name;
    bool daily;
    std::string storyBefore;
    std::string dailyBefore;
    std::string storyAfter;
    std::string dailyAfter;
  };
  // Claimed steps are joined with "_", so "1.1" followed by step 4 of quest 7 becomes "1.1_7.4".
  // The second and third cases already hold "7.4" in the other list, which must not block the
  // claim: story and daily claims are separate.
  for (const QuestCase& c : {
           QuestCase{"a story step, first claim", false, "", "", "7.4", ""},
           QuestCase{"a story step after others", false, "1.1", "7.4", "1.1_7.4", "7.4"},
           QuestCase{"a daily step", true, "7.4", "", "7.4", "7.4"},
           QuestCase{"a daily step after others", true, "", "2.3", "", "2.3_7.4"},
       }) {
    SCOPED_TRACE(c.name);
    GrantBed bed;
    bed.player().Quest = c.storyBefore;
    bed.player().DailyQuest = c.dailyBefore;
    // The texts were set directly on the player, so the claim lists made from them have to be
    // rebuilt, and the row saved, before the claim is tried.
    PlayerManager::GetInstance()->UpdateQuestClaimList();
    PlayerManager::GetInstance()->UpdateDailyQuestClaimList();
    PlayerManager::GetInstance()->SavePlayerData();
    bed.Settle();
    Inventory expected = bed.Take();

    QuestTypeModel quest;
    quest.Id = 4;
    // The leading numbers are the amounts; the 99 in each entry would show up in the inventory if
    // the entry's own count were used.
    quest.RewardItems = {{3, Reward(Kind::Material, kIron, 99)},
                         {1, Reward(Kind::AllyHero, kMonk, 99)},
                         {2, Reward(Kind::Recipe, kBowRecipe, 99)}};
    std::vector<std::string> seenAtCallback;
    bed.items->ClaimQuestReward(c.daily, quest, 7, [&] {
      // The clips come first and the claim text last, so a list with the text alone proves that no
      // sound had been played when the callback ran.
      seenAtCallback = engine::audio::AudioManager::Null()->PlayedClips();
      seenAtCallback.push_back(bed.player().Quest + "|" + bed.player().DailyQuest);
    });

    expected.newItems.push_back(expected.AddItem(kIron, 3, 1));
    expected.newAllies.push_back(expected.AddAlly(kMonk));
    // A quest grants through the rules of the amount form: the ally reloads the list but sets no
    // `changeAllies`, and the iron leaves no craft mark.
    expected.allyListReloads = 1;
    expected.recipes[kBowRecipe] = 2;
    expected.newRecipes = {kBowRecipe};
    expected.changeItemRecipe = true;
    expected.quest = c.storyAfter;
    expected.dailyQuest = c.dailyAfter;
    EXPECT_EQ(bed.Take(), expected);
    // The claim was recorded before the callback; the sound came after it.
    EXPECT_EQ(seenAtCallback, (std::vector<std::string>{c.storyAfter + "|" + c.dailyAfter}));
    const auto& sounds = engine::audio::AudioManager::Null()->Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.back().group, "Collect reward");
    EXPECT_FLOAT_EQ(sounds.back().volume, 1.0f);
    EXPECT_TRUE(PlayerManager::GetInstance()->CheckQuestClaimState(c.daily, 7, 4));

    bed.Step();
    EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  }
}

// The claim is looked up before anything is granted, so a repeated request gives no items, no
// coins, no callback and no sound.
TEST(GameItemManagerTest, AQuestStepClaimedBeforeGrantsNothingAndCallsNothing) {
  for (const bool daily : {false, true}) {
    SCOPED_TRACE(daily ? "daily" : "story");
    GrantBed bed;
    (daily ? bed.player().DailyQuest : bed.player().Quest) = "7.4";
    PlayerManager::GetInstance()->UpdateQuestClaimList();
    PlayerManager::GetInstance()->UpdateDailyQuestClaimList();
    PlayerManager::GetInstance()->SavePlayerData();
    bed.Settle();
    const Inventory before = bed.Take();

    QuestTypeModel quest;
    quest.Id = 4;
    quest.RewardItems = {{3, Reward(Kind::Material, kIron, 99)}, {500, Reward(Kind::Coins, 0, 99)}};
    int callbacks = 0;
    bed.items->ClaimQuestReward(daily, quest, 7, [&] { ++callbacks; });
    EXPECT_EQ(bed.Take(), before);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(engine::audio::AudioManager::Null()->Sounds().empty());
  }
}

TEST(GameItemManagerTest, AQuestRewardWithoutACallbackStillSounds) {
  GrantBed bed;
  // A step without reward items is still a valid claim: it is recorded as "2.1", and a null
  // callback is accepted.
  QuestTypeModel quest;
  quest.Id = 1;
  bed.items->ClaimQuestReward(false, quest, 2, nullptr);
  EXPECT_EQ(bed.player().Quest, "2.1");
  EXPECT_EQ(engine::audio::AudioManager::Null()->PlayedClips(), std::vector<std::string>{"Collect reward"});
}

// The amount taken is held between 0 and the owned count: 7 out of 5 leaves 0, and -3 leaves 5. A
// row that reaches 0 stays in the inventory, so its counter remains in use.
TEST(GameItemManagerTest, SellingTakesAtMostTheOwnedCountAndKeepsTheRow) {
  struct SaleCase {
    const char* name;
    int owned;
    int amount;
    int left;
    bool sold;  // saved, marked and the inventory reloaded
  };
  for (const SaleCase& c : {
           SaleCase{"two of five", 5, 2, 3, true},
           SaleCase{"all five", 5, 5, 0, true},
           SaleCase{"more than owned takes what there is", 5, 7, 0, true},
           SaleCase{"a negative amount takes nothing", 5, -3, 5, true},
           SaleCase{"nothing left to sell: only the copy's count is zeroed", 0, 2, 0, false},
       }) {
    SCOPED_TRACE(c.name);
    GrantBed bed;
    bed.OwnItem(kIron, c.owned);
    bed.Settle();
    // The copy passed to the sale is the one linked to this row, so both counts can be compared
    // afterwards.
    const std::shared_ptr<ItemsDBModel> row = bed.model->listAllItemsDB.begin()->second;
    ItemModel& copy = *row->_itemModel;
    // Here row and copy disagree, 0 against 4. The sale must go by the row and bring the copy down
    // to it, without saving or reloading anything.
    if (c.owned == 0) copy.numb = 4;  // a count the screen still showed
    Inventory expected = bed.Take();
    expected.items.begin()->second[1] = c.left;
    expected.changeItem = c.sold;
    expected.inventoryReloads = c.sold ? 1 : 0;

    bed.items->SellItem(copy, c.amount);
    EXPECT_EQ(bed.Take(), expected);  // coins are the caller's
    EXPECT_EQ(copy.numb, c.left);
    // The counted frame is also the one that brings the sale into the file, so no separate step is
    // needed before the file is read. The negative amount still causes its one write.
    const int writes = bed.CountWritesOfNextFrame();
    EXPECT_EQ(writes, c.sold ? 1 : 0);
    EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  }
}

TEST(GameItemManagerTest, SellingAnItemWithoutARowDoesNothing) {
  GrantBed bed;
  bed.OwnItem(kBow, 1);
  bed.Settle();
  const Inventory before = bed.Take();
  ItemModel stranger;
  stranger.itemID = kBow;
  // The item id matches an owned bow but the counter does not, which shows that a sale finds its
  // row by counter and not by item.
  stranger.counterID = 42;
  stranger.numb = 3;
  bed.items->SellItem(stranger, 1);
  EXPECT_EQ(bed.Take(), before);
  EXPECT_EQ(stranger.numb, 3);
}

// A grant of several kinds: a material, a recipe, an ally, a main hero and the player row (a claim, or
// coins for a pack), each in its own table.
std::vector<QuestBonusItem> SeveralKinds() {
  // Each count is given twice, beside the entry and inside it, because a quest pays the first and
  // a pack the second. Both grants therefore give 5 iron and 2 recipes.
  return {{5, Reward(Kind::Material, kIron, 5)},
          {2, Reward(Kind::Recipe, kSwordRecipe, 2)},
          {1, Reward(Kind::AllyHero, kMonk, 1)},
          {1, Reward(Kind::MainHero, kPaladin, 1)}};
}

void GrantQuest(GrantBed& bed) {
  QuestTypeModel quest;
  quest.Id = 2;
  quest.RewardItems = SeveralKinds();
  // Recording the claim is what changes the player row in this grant.
  bed.items->ClaimQuestReward(false, quest, 9, nullptr);
}

void GrantPack(GrantBed& bed) {
  std::vector<BonusItems> pack;
  for (const QuestBonusItem& entry : SeveralKinds()) pack.push_back(entry.items);
  // The coins make the pack write the player row as well; without them, refusing updates of that
  // table would have nothing to refuse.
  pack.push_back(Reward(Kind::Coins, 0, 50));
  bed.items->ClaimBonusItems(pack, false);
}

TEST(GameItemManagerTest, AGrantOfSeveralKindsThatFailsToWriteLeavesTheFileAsItWas) {
  struct Fault {
    const char* table;
    const char* write;
  };
  for (const auto& [grantName, grant] :
       {std::pair{"a quest reward", &GrantQuest}, std::pair{"a pack", &GrantPack}}) {
    // Each table the grant touches is refused in turn, so a failure is tried with the other
    // tables' writes in the same grant. The player row already exists, which is why its fault is
    // an update and not an insert.
    for (const Fault& fault : {Fault{"ItemsDBModel", "insert"}, Fault{"CraftDBModel", "insert"},
                               Fault{"AllyHeroesDBModel", "insert"}, Fault{"MainHeroesDBModel", "insert"},
                               Fault{"PlayerDataModel", "update"}}) {
      SCOPED_TRACE(std::string(grantName) + ": writing " + fault.table + " (" + fault.write + ") fails");
      GrantBed bed;
      bed.Settle();
      const Stored before = bed.FromFile();
      // The fault is set after Settle, so the seed's own writes are not the ones that fail.
      bed.FailWrites(fault.table, fault.write);

      grant(bed);
      // The grant itself changes memory and queues its writes; the refusal surfaces in the frame
      // that carries them out.
      EXPECT_ANY_THROW(bed.Step());
      bed.Step();  // nothing of the grant is left queued to arrive later either
      EXPECT_EQ(bed.FromFile(), before);
    }
  }
}

TEST(GameItemManagerTest, AGrantOfSeveralKindsLandsWholeInOneCommit) {
  for (const auto& [grantName, grant] :
       {std::pair{"a quest reward", &GrantQuest}, std::pair{"a pack", &GrantPack}}) {
    SCOPED_TRACE(grantName);
    GrantBed bed;
    bed.Settle();
    const Stored before = bed.FromFile();
    grant(bed);
    const Inventory granted = bed.Take();
    // Without this check a grant that stored nothing would let the final comparison pass without
    // proving anything.
    ASSERT_NE(Stored::Of(granted), before);

    // Until the commit, a crash would leave the file as it was.
    std::vector<std::string> seenMidway;
    auto watch = [&](bool, const void*, const std::string& table, const std::string&) {
      // Runs as the rows are written and reads the file outside the game's own connection, so a
      // difference here would mean that part of the grant had already been committed.
      if (bed.FromFile() != before) seenMidway.push_back(table);
    };
    SQLiteConnection& db = PlayerManager::GetInstance()->ds->_connection;
    db.OnInsertDataListener.Subscribe(watch);
    db.OnUpdateDataListener.Subscribe(watch);
    int commits = 0;
    // SQLite calls the hook for each commit on this connection. It takes a plain function pointer,
    // so the lambda captures nothing and gets the counter through the last argument.
    sqlite3_commit_hook(
        db.Handle(),
        [](void* counter) {
          ++*static_cast<int*>(counter);
          // Zero lets the commit go on; any other value would turn it into a rollback.
          return 0;
        },
        &commits);
    bed.Step();
    // The hook holds the address of a local counter, so it is removed before that counter goes out
    // of scope.
    sqlite3_commit_hook(db.Handle(), nullptr, nullptr);

    EXPECT_EQ(commits, 1);
    // The first table name is read only when the check fails, and then the list is not empty.
    EXPECT_TRUE(seenMidway.empty()) << seenMidway.front();
    EXPECT_EQ(bed.FromFile(), Stored::Of(granted));
  }
}

}  // namespace
}  // namespace game::data
