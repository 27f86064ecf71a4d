// The craft button: the checks in their order with their alerts and events, nothing spent on a
// refusal, and a craft's consumption, payment, grant and saves, read back by a new launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/management/crafting/CraftTestSupport.h"

namespace game::management {
namespace {

using namespace craft_testing;
using Event = platform::AnalyticsDouble::Event;

// Presses the craft button, or calls its action directly, and compares what the player has before
// and after: coins, recipe copies, item rows, events and open views. A test stocks the player
// first, then shows the recipe, then presses, so the press meets a settled state. The refusal
// table shares one bed and has to reset it between cases, while the grant table builds a new bed
// for each. Where saved state matters, ReadBack comes last, because it drops the data singletons
// the panel works on.
constexpr const char* kCraft = "/Canvas/DetailCraft/ButtonCraft";
const Event kPress{"press_craft_button", {}};

// The region tells which check refused: "1" for coins, "2" for a missing copy or ingredient, "3"
// for a recipe whose item is not in the content.
Event Fail(int craftID, const char* rarity, const char* region) {
  return {"craft_fail", {{"craftID", std::to_string(craftID)}, {"item_rare", rarity}, {"region", region}}};
}

class CraftItemTest : public ::testing::Test {
 protected:
  // The list holds row counters, not item ids, so a new bow can be told from an old one.
  bool Marked(int counterID) {
    const std::vector<int32_t>& marked = bed_.hub().listNewItemID;
    return std::find(marked.begin(), marked.end(), counterID) != marked.end();
  }

  /// Every item count, by counter id: what a refusal must leave as it was.
  std::map<int, int> Counts() {
    // The numbers are copied out of the rows, so a map taken before a press does not change along
    // with them.
    std::map<int, int> counts;
    for (const auto& [counter, row] : bed_.model().listAllItemsDB) counts[counter] = row->numb;
    return counts;
  }

  CraftBed bed_;
};

TEST_F(CraftItemTest, ARefusedCraftSaysWhyAndSpendsNothing) {
  struct Case {
    const char* name;
    int recipe;
    int copies;
    int coins;
    // Runs after the item rows are emptied, so a case names just what the player holds.
    std::function<void(CraftBed&)> stock;
    const char* alert;  // the alert's text; "" for the not-enough-coins alert
    Event event;
  };
  // The table also pins the order of the checks: a case failing several must report the earliest.
  // With no coins, copy or iron the bow recipe reports the coins; given 300 coins it reports the
  // copy, though the iron is still missing.
  const Case cases[] = {
      {"coins short", kBowRecipe, 1, 299, [](CraftBed& b) { b.SetStack(kIron, 5); }, "",
       Fail(1, "Epic", "1")},
      {"coins before copies and ingredients", kBowRecipe, 0, 0, [](CraftBed&) {}, "", Fail(1, "Epic", "1")},
      {"no copy left", kBowRecipe, 0, 300, [](CraftBed& b) { b.SetStack(kIron, 5); }, "Need recipe craft",
       Fail(1, "Epic", "2")},
      {"copies before ingredients", kBowRecipe, 0, 300, [](CraftBed&) {}, "Need recipe craft",
       Fail(1, "Epic", "2")},
      {"an ingredient not held at all", kRobePair, 1, 50, [](CraftBed&) {}, "Not enough Robe to craft item",
       Fail(8, "Epic", "2")},
      {"two copies of three", kSwordRecipe, 1, 500,
       [](CraftBed& b) {
         // Two bows of the three needed leave 1 for the alert to name. The iron is complete, so it
         // cannot be the cause.
         b.Own(kBow);
         b.Own(kBow);
         b.SetStack(kIron, 2);
       },
       "Need 1 Bow to craft item", Fail(2, "Legendary", "2")},
      {"a short stack", kSwordRecipe, 1, 500,
       [](CraftBed& b) {
         // The bows are complete here, so the check moves on to the iron: 2 needed less 1 held is
         // 1.
         for (int i = 0; i < 3; ++i) b.Own(kBow);
         b.SetStack(kIron, 1);
       },
       "Need 1 Iron to craft item", Fail(2, "Legendary", "2")},
      {"two missing: the first is named", kTwinRecipe, 1, 100, [](CraftBed&) {},
       "Not enough Robe to craft item", Fail(3, "Legendary", "2")},
      {"a worn copy is not held", kRobePair, 1, 50,
       [](CraftBed& b) {
         // The worn robe still has a count of 1 in its row; equip alone takes it out of the sum,
         // which leaves 1 of 2.
         b.Own(kRobe);
         b.Own(kRobe)->equip = 1;
       },
       "Need 1 Robe to craft item", Fail(8, "Epic", "2")},
      // Checked first: nothing else about it matters when it could make nothing. The event names the
      // recipe's own rarity, as there is no item to take it from.
      {"an item the content lacks", kLostRecipe, 0, 0, [](CraftBed&) {}, DetailCraftUI::kNoResultText,
       Fail(5, "Rare", "3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bed_.CloseAlerts();
    // Has to come before the case's own stock, which it would empty too. Rows of earlier cases
    // stay behind with a count of 0.
    bed_.ClearItems();
    c.stock(bed_);
    bed_.GiveRecipe(c.recipe, c.copies);
    bed_.player().money = c.coins;
    bed_.Show(c.recipe);
    // Cleared after the recipe is shown, so the events compared below come from the press alone.
    bed_.ClearEvents();
    CraftBed::audio().ClearRecords();
    // Comparing the whole map also catches a row that was added, not just a count that changed.
    const std::map<int, int> before = Counts();

    ASSERT_TRUE(bed_.host().Click(kCraft));
    // The coin refusal has a popup of its own. Either branch checks that the other popup stayed
    // closed.
    if (*c.alert) {
      EXPECT_TRUE(bed_.AlertShows(c.alert)) << bed_.host().TextOf(kAlertText);
      EXPECT_FALSE(bed_.main().popupNoMoney->activeSelf());
    } else {
      EXPECT_TRUE(bed_.main().popupNoMoney->activeSelf());
      EXPECT_FALSE(bed_.main().popupAlert->activeSelf());
    }
    EXPECT_EQ((std::vector<Event>{kPress, c.event}), bed_.CraftEvents());
    EXPECT_EQ(c.coins, bed_.player().money);
    // Copies are kept twice, in the player's row and in the shared recipe record, and a refusal
    // must touch neither.
    EXPECT_EQ(c.copies, bed_.model().GetCraftDBModel(c.recipe)->craftNumb);
    EXPECT_EQ(c.copies, CraftBed::Recipe(c.recipe)->numbCraft);
    EXPECT_EQ(before, Counts());
    EXPECT_EQ(CraftBed::Recipe(c.recipe), bed_.panel().curRecipe) << "the panel keeps the recipe";
    EXPECT_FALSE(bed_.Shown("BgLockAction"));
    EXPECT_FALSE(bed_.ring().isCrafting);
    EXPECT_EQ(0, CraftBed::audio().CountOf("Craft_sfx"));
  }
}

// Iron and coins are plentiful, so the missing row is all that stands in the way. Unlike a row
// with 0 copies, it brings neither an alert nor a fail event.
TEST_F(CraftItemTest, WithoutARecipeRowThePressIsOnlyCounted) {
  bed_.SetStack(kIron, 5);
  bed_.player().money = 1000;
  bed_.Show(kBowRecipe);
  bed_.ClearEvents();
  ASSERT_TRUE(bed_.host().Click(kCraft));
  EXPECT_EQ(std::vector<Event>{kPress}, bed_.CraftEvents());
  EXPECT_FALSE(bed_.AnyAlertShown());
  EXPECT_EQ(1000, bed_.player().money);
  EXPECT_EQ(5, bed_.model().GetItemModelWithID(kIron)->numb);
}

TEST_F(CraftItemTest, ACraftTakesTheIngredientsCoinsAndACopyAndGrantsTheItem) {
  // The worked example: 3 of 5 iron filled with 10 gems, then the last 300 coins go on the craft.
  std::shared_ptr<data::ItemsDBModel> iron = bed_.SetStack(kIron, 3);
  // Level 7 sets this bow apart from the level 1 copy the craft makes.
  std::shared_ptr<data::ItemsDBModel> oldBow = bed_.Own(kBow, 1, 7);
  std::shared_ptr<data::CraftDBModel> row = bed_.GiveRecipe(kBowRecipe, 2);
  bed_.player().money = 300;
  bed_.player().diamond = 10;
  bed_.Show(kBowRecipe);
  // The 2 missing iron cost 5 gems each, which uses up the 10 gems.
  bed_.ring().FillAllMaterial();
  ASSERT_EQ(5, iron->numb);
  // Emptied after the setup, so a mark found later can only come from the craft.
  bed_.hub().listNewItemID.clear();
  bed_.ClearEvents();
  // The setup and the fill may already have moved these counters, so the checks look for a rise of
  // exactly one.
  const int barRefreshes = bed_.currencyBarRefreshes;
  const int inventoryReloads = bed_.inventoryReloads;

  ASSERT_TRUE(bed_.host().Click(kCraft));
  EXPECT_FALSE(bed_.AnyAlertShown());
  EXPECT_EQ(0, bed_.player().money);
  EXPECT_EQ(0, iron->numb);
  EXPECT_EQ(0, iron->_itemModel->numb);
  EXPECT_EQ(1, row->craftNumb);
  EXPECT_EQ(1, CraftBed::Recipe(kBowRecipe)->numbCraft);
  // A bow held already: the craft adds a new copy at level 1, marked new.
  const auto bows = bed_.Rows(kBow);
  ASSERT_EQ(2u, bows.size());
  EXPECT_EQ(7, oldBow->level);
  EXPECT_EQ(1, oldBow->numb);
  // The order of the two rows is not assumed: the one that is not the old bow is the new one.
  const std::shared_ptr<data::ItemsDBModel> made = bows[0] == oldBow ? bows[1] : bows[0];
  EXPECT_EQ(1, made->level);
  EXPECT_EQ(1, made->numb);
  EXPECT_TRUE(Marked(made->counterID));
  EXPECT_FALSE(Marked(oldBow->counterID));
  EXPECT_EQ((std::vector<Event>{kPress, {"craft_success", {{"craftID", "1"}, {"item_rare", "Epic"}}}}),
            bed_.CraftEvents());
  EXPECT_EQ(barRefreshes + 1, bed_.currencyBarRefreshes);
  EXPECT_EQ(inventoryReloads + 1, bed_.inventoryReloads);
  EXPECT_EQ(1, bed_.recipeList().reloads);
  // The result view opens on the item made.
  EXPECT_TRUE(bed_.Shown("PopupItemCraft"));
  EXPECT_EQ("Bow", bed_.Text("PopupItemCraft/Content/ItemDetail/TextName"));

  // The rows held here outlive the restart through their shared pointers, and their counters find
  // the stored rows.
  const CraftBed::Stored stored = bed_.ReadBack();
  EXPECT_EQ(0, stored.money);
  EXPECT_EQ(0, stored.diamond);
  EXPECT_EQ(0, stored.items.at(iron->counterID).numb) << "a spent stack keeps its row";
  EXPECT_EQ(2u, stored.Rows(kBow).size());
  EXPECT_EQ(1, stored.items.at(made->counterID).level);
  EXPECT_EQ(1, stored.copies.at(kBowRecipe));
}

// Each case on a player of its own.
TEST(CraftGrantTest, TheItemMadeJoinsAStackOrComesAsANewCopy) {
  struct Case {
    const char* name;
    int recipe;
    int item;
    int heldBefore;  // 0: none; a stack of that many, or one copy at that level
    size_t rows;
    int count;  // of the row the craft changed or made
    bool marked;
  };
  // Iron joins the row already there, 4 + 1 = 5, and is not marked new. A robe gets a row of its
  // own beside the level 4 one, so there are 2 rows and the new one counts 1.
  const Case cases[] = {{"a material held", kIronRecipe, kIron, 4, 1, 5, false},
                        {"a material not held", kIronRecipe, kIron, 0, 1, 1, true},
                        {"equipment held", kRobeRecipe, kRobe, 4, 2, 1, true},
                        {"equipment not held", kRobeRecipe, kRobe, 0, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraftBed bed;
    const bool material = c.item == kIron;
    std::shared_ptr<data::ItemsDBModel> held;
    if (c.heldBefore > 0)
      held = material ? bed.SetStack(c.item, c.heldBefore) : bed.Own(c.item, 1, c.heldBefore);
    // Enough for either recipe: the robe takes 2 wood, the iron takes 1.
    bed.SetStack(kWood, 2);
    bed.GiveRecipe(c.recipe, 1);
    bed.player().money = 1000;
    bed.hub().listNewItemID.clear();
    bed.Show(c.recipe);
    // The rows are checked without advancing time, so the grant must be done when this call
    // returns and not wait for the animation.
    bed.panel().CraftItemAction();

    const auto rows = bed.Rows(c.item);
    ASSERT_EQ(c.rows, rows.size());
    const std::shared_ptr<data::ItemsDBModel> changed =
        material || !held ? rows[0] : (rows[0] == held ? rows[1] : rows[0]);
    EXPECT_EQ(c.count, changed->numb);
    EXPECT_EQ(c.count, changed->_itemModel->numb);
    EXPECT_EQ(1, changed->level);
    const std::vector<int32_t>& marked = bed.hub().listNewItemID;
    EXPECT_EQ(c.marked, std::find(marked.begin(), marked.end(), changed->counterID) != marked.end());
    if (held && !material) {
      EXPECT_EQ(c.heldBefore, held->level) << "the copy held is left as it was";
    }

    const CraftBed::Stored stored = bed.ReadBack();
    EXPECT_EQ(c.count, stored.items.at(changed->counterID).numb);
    EXPECT_EQ(c.rows, stored.Rows(c.item).size());
  }
}

// The levels are added as 5, 1, 3, so spending in the order of arrival would take the 5 and the 1.
// The recipe needs two robes, which must be levels 1 and 3.
TEST_F(CraftItemTest, EquipmentIngredientsGoLowestLevelFirst) {
  std::shared_ptr<data::ItemsDBModel> five = bed_.Own(kRobe, 1, 5);
  std::shared_ptr<data::ItemsDBModel> one = bed_.Own(kRobe, 1, 1);
  std::shared_ptr<data::ItemsDBModel> three = bed_.Own(kRobe, 1, 3);
  bed_.GiveRecipe(kRobePair, 1);
  bed_.player().money = 50;
  bed_.Show(kRobePair);
  ASSERT_TRUE(bed_.host().Click(kCraft));
  EXPECT_EQ(0, one->numb);
  EXPECT_EQ(0, three->numb);
  EXPECT_EQ(1, five->numb);
  EXPECT_EQ(0, one->_itemModel->numb);

  const CraftBed::Stored stored = bed_.ReadBack();
  EXPECT_EQ(0, stored.items.at(one->counterID).numb) << "spent copies keep their rows";
  EXPECT_EQ(0, stored.items.at(three->counterID).numb);
  EXPECT_EQ(1, stored.items.at(five->counterID).numb);
}

// Seven ingredients are one more than the ring has cells, so payment must follow the recipe's own
// list and not the cells on show.
TEST_F(CraftItemTest, ARecipeTheRingCannotLayOutIsStillPaidInFull) {
  std::vector<std::shared_ptr<data::ItemsDBModel>> held;
  for (int item : {kIron, kWood, kStone}) held.push_back(bed_.SetStack(item, 2));
  for (int item : {kBow, kSword, kRobe, kOrb}) held.push_back(bed_.Own(item));
  bed_.GiveRecipe(kSevenRecipe, 1);
  bed_.player().money = 10;
  bed_.Show(kSevenRecipe);
  bed_.panel().CraftItemAction();
  EXPECT_EQ(0, bed_.player().money);
  // Indexes 0 to 2 are the stacks, 2 less 1; the rest are single copies, 1 less 1.
  for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(i < 3 ? 1 : 0, held[i]->numb) << i;
}

// The stock covers two crafts, 10 iron, 2 copies and 600 coins, so no shortage can be what stops
// the second call. Half of each must be left.
TEST_F(CraftItemTest, ASecondPressDuringTheAnimationDoesNothing) {
  bed_.SetStack(kIron, 10);
  bed_.GiveRecipe(kBowRecipe, 2);
  bed_.player().money = 600;
  bed_.Show(kBowRecipe);
  bed_.panel().CraftItemAction();
  bed_.host().Advance(1.0);
  bed_.panel().CraftItemAction();
  bed_.ring().FillAllMaterial();
  EXPECT_EQ(300, bed_.player().money);
  EXPECT_EQ(5, bed_.model().GetItemModelWithID(kIron)->numb);
  EXPECT_EQ(1, bed_.model().GetCraftDBModel(kBowRecipe)->craftNumb);
}

}  // namespace
}  // namespace game::management
