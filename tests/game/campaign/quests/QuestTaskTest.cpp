// What a quest cell shows for each kind of task: its progress text, whether it can be claimed and the
// progress its dot draws, every row a quest of one table on one home scene.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "QuestTestSupport.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameItemManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/SQLiteConnection.h"

namespace game::campaign {
namespace {

using namespace quest_testing;

// Kept apart from Orange because some expected texts put the tags elsewhere: the evolution rows
// expect the closing tag before the opening one, which wrapping a single string cannot produce.
constexpr const char* kOpen = "<color=orange>";
constexpr const char* kClose = "</color>";
std::string Orange(const std::string& text) { return kOpen + text + kClose; }

// One quest and what its cell must show. The name serves as quest name, cell lookup key and trace
// label, so it has to be unique; it also goes unescaped into the table's JSON and into an object
// path, so quotes, backslashes and slashes would break it.
struct Row {
  const char* name;
  Task task;
  std::string text;
  bool claimable;
  // The count divided by the requirement, with no cap at 1: three kills against two asked gives
  // 1.5.
  float progression;  // NAN: not checked
};

// The player's counts the rows read (a player at zone 2, stage 3: level number 13):
// kills: 3 of enemy 23, 2 of enemy 21 (5 in all); stage 13 cleared twice; 500 coins and 7 gems spent;
// 2 item upgrades; 1 hero evolution; 4 gold chests; 300 coins of sales and one purchase; 2 spins.
void CountProgress(data::PlayerManager& players) {
  // Each pair is an enemy number and its kills. Rows with target 0 expect the sum, 3 + 2 = 5,
  // while a numbered target expects that enemy's own count.
  players.SaveKillQuestData({{23, 3}, {21, 2}});
  // Saved twice on purpose: the two clears make StageTwice read 2/2 and be claimable, and leave
  // StageThrice at 2/3.
  players.SaveCompleteStage(13);
  players.SaveCompleteStage(13);
  players.SaveCurrentUsingQuest(UsingQuestTarget::Coin, data::CurrencyDestination::Shop, 500);
  players.SaveCurrentUsingQuest(UsingQuestTarget::Gem, data::CurrencyDestination::Castle, 7);
  players.SaveCurrentUpgradeQuest(UpgradeQuestTarget::Items, 2);
  players.SaveCurrentEvovleQuest(DevEvolveQuestTarget::Heroes, 1);
  // The first argument matches the Chests row's target, 2; the second is the count, which reads as
  // 4/8 there.
  players.SaveCurrentChestQuest(2, 4);
  players.SaveCurrentShopQuest(ShopQuestTarget::Coin, ShopQuestAction::Sell, 300);
  // This purchase counts for BuyAnything, whose target is 0, but not for BuyForGems, which still
  // expects 0/50.
  players.SaveCurrentShopQuest(ShopQuestTarget::Something, ShopQuestAction::Buy, 1);
  players.SaveCurrentLuckySpinQuest(0, 2);
}

// Task values run id, type, required, target, value2, and coins stay at their default of 100. So
// {1, 8, 300, 1, 1} is a task of type 8 asking for 300, with target 1 and value2 1. The evolution
// texts end in count then requirement with no slash between: "/11" is 1 of 1 and "/01" is 0 of 1.
// A changed count in CountProgress must be carried into the texts, claim flags and ratios here.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"KillAll", {1, 0, 10, 0}, "Defeat enemies " + Orange("5/10"), false, 0.5f},
      {"KillNumbered", {1, 0, 2, 21}, "Defeat enemies " + Orange("2/2") + " " + Orange("21"), true, 1.0f},
      {"KillGolem",
       {1, 0, 2, 22},
       "Defeat enemies " + Orange("0/2") + " " + Orange("Stone Golem"),
       false,
       0.0f},
      {"KillAzuhan", {1, 0, 2, 23}, "Defeat enemies " + Orange("3/2") + " " + Orange("Azuhan"), true, 1.5f},
      {"KillBlackHand",
       {1, 0, 2, 24},
       "Defeat enemies " + Orange("0/2") + " " + Orange("Black hand"),
       false,
       0.0f},
      // One clear asked: the stage reached against the target.
      {"StageReached", {1, 1, 1, 12}, "Clear stage " + Orange("12"), true, 13.0f / 12.0f},
      {"StageAhead", {1, 1, 1, 20}, "Clear stage " + Orange("20"), false, 13.0f / 20.0f},
      // Several clears asked: also that many clears of the stage, in the fixed text.
      {"StageTwice",
       {1, 1, 2, 13},
       "Complete stage " + Orange("13") + " - " + Orange("2/2") + " times",
       true,
       1.0f},
      {"StageThrice",
       {1, 1, 3, 13},
       "Complete stage " + Orange("13") + " - " + Orange("2/3") + " times",
       false,
       2.0f / 3.0f},
      {"StageClearedNotReached",
       {1, 1, 2, 14},
       "Complete stage " + Orange("14") + " - " + Orange("0/2") + " times",
       false,
       0.0f},
      {"GatherHeroes", {1, 2, 1, 0}, "Gather " + Orange("0/1") + " Heroes", false, 0.0f},
      {"GatherAllies", {1, 2, 1, 1}, "Gather " + Orange("0/1") + " Allies", false, 0.0f},
      {"GatherStars", {1, 2, 1, 2}, "Gather " + Orange("0/1") + " Stars", false, 0.0f},
      {"GatherOther", {1, 2, 1, 7}, "Gather " + Orange("0/1") + " ???", false, 0.0f},
      {"SpendCoins", {1, 3, 400, 0}, "Spend " + Orange("500/400") + " Coins", true, 1.25f},
      {"SpendGems", {1, 3, 10, 1}, "Spend " + Orange("7/10") + " Gems", false, 0.7f},
      {"SpendOther", {1, 3, 10, 5}, "Spend " + Orange("0/10") + " ???", false, 0.0f},
      {"TrainHeroes", {1, 4, 1, 0, 2}, "Train Heroes " + Orange("0/1"), false, 0.0f},
      {"TrainOther", {1, 4, 1, 3, 2}, "Train ??? " + Orange("0/1"), false, 0.0f},
      {"UpgradeItems", {1, 5, 2, 2}, "Upgrade " + std::string(kOpen) + "Items 2/2" + kClose, true, 1.0f},
      {"UpgradeHeroes", {1, 5, 2, 0}, "Upgrade " + std::string(kOpen) + "Heroes 0/2" + kClose, false, 0.0f},
      {"UpgradeCastle", {1, 5, 2, 3}, "Upgrade " + std::string(kOpen) + "Castle 0/2" + kClose, false, 0.0f},
      {"UpgradeSkills", {1, 5, 2, 4}, "Upgrade " + std::string(kOpen) + "Skills 0/2" + kClose, false, 0.0f},
      {"UpgradeOther", {1, 5, 2, 9}, "Upgrade " + std::string(kOpen) + "??? 0/2" + kClose, false, 0.0f},
      // The development text with the evolution's own order of arguments.
      {"EvolveHeroes", {1, 6, 1, 0}, "Train " + std::string(kClose) + " " + kOpen + "Heroes/11", true, 1.0f},
      {"EvolveOther",
       {1, 6, 1, 4},
       "Train " + std::string(kClose) + " " + kOpen + "???" + "/01",
       false,
       0.0f},
      {"Chests", {1, 7, 8, 2}, "Do it. " + Orange("4/8"), false, 0.5f},
      {"SellForCoins", {1, 8, 300, 1, 1}, "Sell in the shop " + Orange("300/300") + " Coins", true, 1.0f},
      {"BuyAnything", {1, 8, 1, 0, 0}, "Buy in the shop " + Orange("1/1"), true, 1.0f},
      {"BuyForGems", {1, 8, 50, 2, 0}, "Buy in the shop " + Orange("0/50") + " Gems", false, 0.0f},
      {"Spins", {1, 10, 3, 0}, "Do it. " + Orange("2/3"), false, 2.0f / 3.0f},
      {"Unknown", {1, 11, 1, 0}, "???", false, NAN},
  };
  return rows;
}

// Turns each row into a story quest with a single task, numbering quests from 1 so their ids
// differ although every task id is 1. The description stays "Do it.", which the Chests and Spins
// rows expect at the start of their text.
std::vector<Quest> RowQuests() {
  std::vector<Quest> quests;
  int id = 1;
  for (const Row& row : Rows()) quests.push_back({id++, row.name, {row.task}});
  return quests;
}

class QuestTaskTest : public ::testing::Test {
 protected:
  // Fills the story table from the rows and leaves the daily one empty. The home scene is not open
  // yet: a test records its progress, then calls Open, then Show, since the window is built with
  // the scene.
  QuestTaskTest() : home_(RowQuests(), {}) {}
  QuestHome home_;
};

TEST_F(QuestTaskTest, EachKindOfTaskShowsItsProgressAndClaimRule) {
  CountProgress(home_.players());
  ASSERT_TRUE(home_.Open());
  home_.Show();
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    QuestCell* cell = home_.Cell(row.name);
    // Has to be fatal, as the cell is dereferenced below; a missing cell therefore ends the test
    // for the remaining rows too.
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(home_.Content(row.name), row.text);
    EXPECT_EQ(cell->_canClaim, row.claimable);
    // NAN equals nothing, itself included, so comparing it would fail; the row of unknown type
    // skips this check.
    if (!std::isnan(row.progression)) {
      EXPECT_FLOAT_EQ(cell->_currentProgression, row.progression);
    }
    EXPECT_EQ(home_.ButtonLabel(row.name), row.claimable ? "Claim" : "Go");
    EXPECT_EQ(home_.ButtonPicture(row.name), row.claimable ? "Claim" : "Go");
    // Holds for unclaimable rows as well, whose button reads "Go" and still takes a press.
    EXPECT_TRUE(home_.ButtonPressable(row.name));
  }
}

TEST_F(QuestTaskTest, AStoryKillTaskOnEveryKindKeepsTheKillStatistic) {
  CountProgress(home_.players());
  ASSERT_TRUE(home_.Open());
  auto& stats = home_.players()._gameStatsDBModel;
  ASSERT_NE(nullptr, stats);
  // A starting value that differs from the kill total, so the 5 expected below can come only from
  // showing the window.
  stats->enemyKill = 1;
  home_.Show();
  EXPECT_EQ(stats->enemyKill, 5);
  // Frames pass before the database is read, so this checks the stored row as well as the held
  // one.
  home_.host().Step(2);
  auto stored = home_.players().ds->_connection.Table<data::GameStatsDBModel>().First();
  EXPECT_EQ(stored.enemyKill, 5);
}

TEST_F(QuestTaskTest, ALuckySpinTaskPaysTenThousandCoinsAZoneShownAndGranted) {
  CountProgress(home_.players());
  // Adds to the two spins already counted: 2 + 1 = 3 meets the Spins row's requirement and makes
  // it claimable.
  home_.players().SaveCurrentLuckySpinQuest(0, 1);
  ASSERT_TRUE(home_.Open());
  // Set before Show so the reward is drawn for zone 3: 3 x 10000 = 30000, in place of the 100
  // coins in the task's own reward list.
  home_.player().zoneID = 3;
  home_.Show();
  ASSERT_TRUE(home_.Cell("Spins")->_canClaim);
  EXPECT_EQ(home_.host().TextOf(home_.CellPath("Spins") + "/Rewards/Reward0/TextAmount"), "x30000");
  // Read just before the click, so the check measures the grant itself whatever the player held at
  // the start.
  const int coins = home_.player().money;
  ASSERT_TRUE(home_.host().Click(home_.CellPath("Spins") + "/ButtonClaim"));
  EXPECT_EQ(home_.player().money, coins + 30000);
}

TEST_F(QuestTaskTest, AnUnknownKindOfTaskOnlyClosesTheWindowAndNothingEscapes) {
  ASSERT_TRUE(home_.Open());
  home_.Show();
  EXPECT_EQ(home_.Content("Unknown"), "???");
  // Far down the list: pressed as the player would once scrolled there.
  EXPECT_TRUE(home_.host()
                  .Get(home_.CellPath("Unknown") + "/ButtonClaim")
                  ->GetComponent<engine::ui::Button>()
                  ->Press());
  // Gives the window half a second to finish closing, because Hidden requires alpha and scale to
  // be exactly 0.
  home_.host().Advance(0.5);
  EXPECT_TRUE(home_.Hidden());
}

}  // namespace
}  // namespace game::campaign
