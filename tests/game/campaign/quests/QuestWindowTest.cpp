// The quest window on the home scene: its lists and their order, the dots of the task on show, claims
// and their counts, the badges, "Go", the tabs and the window's opening and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestTestSupport.h"
#include "engine/core/Log.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameItemManager.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/shell/home/HomeController.h"

namespace game::campaign {
namespace {

using namespace quest_testing;
using Names = std::vector<std::string>;
using Event = platform::AnalyticsDouble::Event;
using Tab = data::HomeTab;

constexpr int kKill = 0;
constexpr int kGather = 2;
constexpr int kUsing = 3;
constexpr int kAllDaily = 9;

// Story quests: kill tasks of 2, 10 and 20 enemies in all; one stage quest; one finished quest.
std::vector<Quest> Story() {
  return {{1, "Hunter", {{1, kKill, 2}, {2, kKill, 10}, {3, kKill, 20}}},
          {2, "Spender", {{1, kUsing, 1000, 0}}},
          {3, "Veteran", {{1, kUsing, 1000, 1, 0, 50}, {2, kUsing, 2000, 1, 0, 60}}},
          {4, "Gatherer", {{1, kGather, 1, 1}}}};
}

std::vector<Quest> Daily() {
  return {{101, "DailyHunt", {{1, kKill, 3, 0, 0, 300}}},
          {102, "DailySpend", {{1, kUsing, 50, 1}}},
          {110, "AllDone", {{1, kAllDaily, 1, 0, 0, 1000, 20}}}};
}

// The home panel the tab bar's tab stands for.
shell::HomeController::HomeTab PanelOf(Tab tab) {
  using Panel = shell::HomeController::HomeTab;
  switch (tab) {
    case Tab::Shop:
      return Panel::Shop;
    case Tab::Craft:
      return Panel::Craft;
    case Tab::Fight:
      return Panel::Fight;
    case Tab::Heroes:
      return Panel::Heroes;
    default:
      return Panel::Upgrade;
  }
}

class QuestWindowTest : public ::testing::Test {
 protected:
  QuestWindowTest() : home_(Story(), Daily()) {}
  engine::TestHost& host() { return home_.host(); }
  void Kill(int count) { home_.players().SaveKillQuestData({{1, count}}); }
  int Count(const char* badge) {
    engine::GameObject* object = host().Get(badge);
    return object->activeSelf() ? std::stoi(host().TextOf(std::string(badge) + "/Count")) : 0;
  }
  int QuestButtonBadge() { return Count("/Canvas/Panels/FightTab/ButtonQuest/BadgeQuest"); }
  int StoryBadge() { return Count("/Canvas/QuestWindow/TabStory/Badge"); }
  int DailyBadge() { return Count("/Canvas/QuestWindow/TabDaily/Badge"); }

  QuestHome home_;
};

TEST_F(QuestWindowTest, CellsAreBuiltHiddenInTableOrderAndARefreshPutsClaimableFirstAndDoneLast) {
  Kill(4);
  home_.players().AddQuestClaimList(3, 1);
  home_.players().AddQuestClaimList(3, 2);
  ASSERT_TRUE(home_.Open());
  EXPECT_TRUE(home_.Hidden());
  EXPECT_EQ(home_.Order(kStoryList), (Names{"Hunter", "Spender", "Veteran", "Gatherer"}));
  EXPECT_EQ(home_.Order(kDailyList), (Names{"DailyHunt", "DailySpend", "AllDone"}));

  home_.Show();
  EXPECT_TRUE(home_.Shown());
  EXPECT_EQ(home_.Order(kStoryList), (Names{"Hunter", "Spender", "Gatherer", "Veteran"}));
  // Both daily claimables: the one refreshed last stands on top.
  home_.players().SaveCurrentUsingQuest(UsingQuestTarget::Gem, data::CurrencyDestination::Shop, 60);
  home_.Show();
  EXPECT_EQ(home_.Order(kDailyList), (Names{"DailySpend", "DailyHunt", "AllDone"}));
}

TEST_F(QuestWindowTest, TheTaskOnShowAndItsDots) {
  struct Case {
    const char* name;
    int kills;
    std::vector<int> claimed;  // tasks of "Hunter" claimed
    std::string dots;
    float fill;
    bool claimable;
  } cases[] = {
      {"first task just begun", 1, {}, "dNN--------", 0.5f, false},
      // Second task, 4 of 10: the first dot full, its own 40 %, the third empty, the rest hidden.
      {"second task at 40 %", 4, {1}, "DdN--------", 0.4f, false},
      // More than asked: a full dot of the task on show, and claimable.
      {"above the target", 15, {1}, "DdN--------", 1.0f, true},
      // The last task reached its target too; done, it is not offered.
      {"every task claimed", 25, {1, 2, 3}, "DDD--------", -1.0f, true},
  };
  ASSERT_TRUE(home_.Open());
  int killed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kill(c.kills - killed);
    killed = c.kills;
    home_.players()._questClaimedData.clear();
    for (int task : c.claimed) home_.players().AddQuestClaimList(1, task);
    home_.Show();
    float fill = -1.0f;
    EXPECT_EQ(home_.Dots("Hunter", &fill), c.dots);
    EXPECT_FLOAT_EQ(fill, c.fill);
    EXPECT_EQ(home_.Cell("Hunter")->_canClaim, c.claimable);
  }
  // The finished quest shows its last task as done, at the end of the list, and is not counted.
  QuestCell* hunter = home_.Cell("Hunter");
  EXPECT_TRUE(hunter->CheckIsDone());
  EXPECT_EQ(hunter->GetCurrentChildQuest()->Id, 3);
  EXPECT_EQ(home_.ButtonLabel("Hunter"), "Done");
  EXPECT_EQ(home_.ButtonPicture("Hunter"), "Done");
  EXPECT_FALSE(home_.ButtonPressable("Hunter"));
  EXPECT_EQ(home_.Order(kStoryList).back(), "Hunter");
  EXPECT_EQ(home_.window()->_progressNotifi, 0);
}

TEST_F(QuestWindowTest, TasksBeyondTheDotsGetNone) {
  ASSERT_TRUE(home_.Open());
  auto group = home_.Cell("Hunter")->_progressionGroup;
  group->UpdateProgression(13, 13, false, 0.5f);
  EXPECT_EQ(home_.Dots("Hunter"), "DDDDDDDDDDD");
  group->UpdateProgression(2, 13, false, 0.5f);
  EXPECT_EQ(home_.Dots("Hunter"), "DdNNNNNNNNN");
  EXPECT_THROW(home_.host()
                   .Get(home_.CellPath("Hunter") + "/Progression/Dot0")
                   ->GetComponent<QuestProgressionDot>()
                   ->SetState(static_cast<QuestProgressionDot::DotState>(4), 0.0f),
               std::out_of_range);
}

TEST_F(QuestWindowTest, AClaimGrantsOnceRecordsItLowersTheCountsAndMovesOn) {
  Kill(3);
  ASSERT_TRUE(home_.Open());
  home_.Show();
  // Hunter's first task and the daily hunt can be claimed.
  EXPECT_EQ(home_.window()->_currentNotification, 2);
  EXPECT_EQ(QuestButtonBadge(), 2);
  EXPECT_EQ(StoryBadge(), 1);
  EXPECT_EQ(DailyBadge(), 1);
  const int coins = home_.player().money;
  home_.events().clear();
  ASSERT_TRUE(host().Click(home_.CellPath("Hunter") + "/ButtonClaim"));
  EXPECT_EQ(home_.player().money, coins + 100);
  EXPECT_EQ(home_.player().Quest, "1.1");
  EXPECT_EQ(home_.window()->_currentNotification, 1);
  EXPECT_EQ(home_.window()->_progressNotifi, 0);
  EXPECT_EQ(QuestButtonBadge(), 1);
  EXPECT_EQ(StoryBadge(), 0);
  EXPECT_EQ(home_.events(), (std::vector<Event>{{"finish_progress_quest", {{"quest_id", "1"}}}}));
  EXPECT_EQ(home_.Cell("Hunter")->GetCurrentChildQuest()->Id, 2);
  EXPECT_EQ(home_.Content("Hunter"), "Defeat enemies <color=orange>3/10</color>");
  EXPECT_EQ(home_.ButtonLabel("Hunter"), "Go");

  // The daily claim goes to the daily list and count.
  home_.events().clear();
  home_.window()->OnToggleDailyChanged();
  home_.events().clear();
  ASSERT_TRUE(host().Click(home_.CellPath("DailyHunt") + "/ButtonClaim"));
  EXPECT_EQ(home_.player().DailyQuest, "101.1");
  EXPECT_EQ(home_.player().money, coins + 400);
  EXPECT_EQ(home_.window()->_dailyNotifi, 0);
  EXPECT_EQ(home_.window()->_currentNotification, 0);
  EXPECT_EQ(QuestButtonBadge(), 0);
  EXPECT_EQ(home_.events(), (std::vector<Event>{{"finish_daily_quest", {{"quest_id", "101"}}}}));
  EXPECT_EQ(home_.ButtonLabel("DailyHunt"), "Done");

  // Counts never go below 0.
  home_.window()->RemoveNotification(3, 2, 1);
  EXPECT_EQ(home_.window()->_currentNotification, 0);
  EXPECT_EQ(home_.window()->_dailyNotifi, 0);
  EXPECT_EQ(home_.window()->_progressNotifi, 0);
  host().Step(2);
  auto stored = home_.players().ds->_connection.Table<data::PlayerDataModel>().First();
  EXPECT_EQ(stored.Quest, "1.1");
  EXPECT_EQ(stored.DailyQuest, "101.1");
  EXPECT_EQ(stored.money, coins + 400);
}

TEST_F(QuestWindowTest, AStepClaimedAlreadyIsNeverPaidAgain) {
  Kill(3);
  ASSERT_TRUE(home_.Open());
  home_.Show();
  QuestCell* hunter = home_.Cell("Hunter");
  const auto first = hunter->GetCurrentChildQuest();
  ASSERT_TRUE(host().Click(home_.CellPath("Hunter") + "/ButtonClaim"));
  const int coins = home_.player().money;
  int callbacks = 0;
  data::GameItemManager::GetInstance()->ClaimQuestReward(false, *first, 1, [&] { ++callbacks; });
  EXPECT_EQ(home_.player().money, coins);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(home_.player().Quest, "1.1");
  // The same step of the daily list is another step.
  data::GameItemManager::GetInstance()->ClaimQuestReward(true, *first, 1, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(home_.player().money, coins + 100);
}

TEST_F(QuestWindowTest, ProgressElsewhereCountsTheCellsThatBecomeClaimable) {
  ASSERT_TRUE(home_.Open());
  EXPECT_EQ(QuestButtonBadge(), 0);
  // Two kills: Hunter's first task (2) and not yet the daily hunt (3).
  Kill(2);
  EXPECT_EQ(home_.window()->_progressNotifi, 1);
  EXPECT_EQ(home_.window()->_dailyNotifi, 0);
  EXPECT_EQ(QuestButtonBadge(), 1);
  EXPECT_EQ(StoryBadge(), 1);
  // A kill more: only the daily hunt is new; Hunter was claimable already.
  Kill(1);
  EXPECT_EQ(home_.window()->_currentNotification, 2);
  EXPECT_EQ(DailyBadge(), 1);
  // Another type's progress leaves the kill cells alone.
  home_.players().SaveCurrentUsingQuest(UsingQuestTarget::Coin, data::CurrencyDestination::Shop, 1000);
  EXPECT_EQ(home_.window()->_currentNotification, 3);
  // An ally out of a loot box reaches the gathering quest.
  data::TreasureItemModel box;
  box.items.itemID = 1;
  box.items.bonusItemTypes = data::BonusItems::BonusItemType::AllyHero;
  box.numb = 1;
  data::GameItemManager::GetInstance()->ClaimTreasureItem(box);
  EXPECT_TRUE(home_.Cell("Gatherer")->_canClaim);
  EXPECT_EQ(home_.window()->_currentNotification, 4);
}

TEST_F(QuestWindowTest, TheHookGoesWithTheWindow) {
  ASSERT_TRUE(home_.Open());
  EXPECT_TRUE(static_cast<bool>(QuestProgressCounters::updateNewClaimable));
  // A second window gives way to the live one and leaves its hook.
  QuestPanel* second = QuestScreens::BuildQuestWindow(host().Get("/Canvas")->transform(), nullptr);
  host().Step();
  EXPECT_EQ(QuestPanel::Instance(), home_.window());
  EXPECT_NE(QuestPanel::Instance(), second);
  EXPECT_TRUE(static_cast<bool>(QuestProgressCounters::updateNewClaimable));
  engine::Destroy(host().Get(kWindow));
  host().Step();
  EXPECT_EQ(QuestPanel::Instance(), nullptr);
  EXPECT_FALSE(static_cast<bool>(QuestProgressCounters::updateNewClaimable));
  Kill(5);  // no window: nothing to tell
}

TEST_F(QuestWindowTest, TheAllDailyTaskWaitsForEveryOtherDailyQuestAsLastRefreshed) {
  ASSERT_TRUE(home_.Open());
  home_.Show();
  EXPECT_FALSE(home_.Cell("AllDone")->_canClaim);
  home_.players().AddDailyQuestClaimList(101, 1);
  home_.Show();
  EXPECT_FALSE(home_.Cell("AllDone")->_canClaim);
  home_.players().AddDailyQuestClaimList(102, 1);
  // The all-daily cell reads the others' last refresh: before it, the spend cell is still open.
  home_.Cell("AllDone")->UpdateData();
  EXPECT_FALSE(home_.Cell("AllDone")->_canClaim);
  home_.Show();
  EXPECT_TRUE(home_.Cell("AllDone")->_canClaim);
  EXPECT_TRUE(home_.Cell("AllDone")->IsTheLastDailyQuest());
  EXPECT_FALSE(home_.Cell("DailyHunt")->IsTheLastDailyQuest());
  EXPECT_EQ(home_.window()->_dailyNotifi, 1);
}

TEST_F(QuestWindowTest, GoLeadsToTheTabOfTheTaskThenCloses) {
  struct Case {
    const char* name;
    int type;
    int target;
    int step;
    Tab tab;  // Tab::Upgrade: no change from where the test starts
  } cases[] = {
      {"kill", 0, 0, 9, Tab::Fight},
      {"stage", 1, 5, 9, Tab::Fight},
      {"gather", 2, 0, 9, Tab::Upgrade},
      {"spend", 3, 0, 9, Tab::Shop},
      {"train heroes", 4, 0, 9, Tab::Heroes},
      {"train others", 4, 2, 9, Tab::Upgrade},
      {"upgrade skills", 5, 4, 9, Tab::Heroes},
      {"upgrade others", 5, 5, 9, Tab::Upgrade},
      {"evolve allies", 6, 1, 9, Tab::Heroes},
      {"chests", 7, 0, 9, Tab::Shop},
      {"shop", 8, 0, 9, Tab::Shop},
      {"all daily", 9, 0, 9, Tab::Upgrade},
      {"unknown", 12, 0, 9, Tab::Upgrade},
      {"kill before the castle lesson", 0, 0, 7, Tab::Upgrade},
      {"kill at the castle lesson", 0, 0, 8, Tab::Fight},
      // Last: the wheel's answer stays over the home screen.
      {"spin", 10, 0, 9, Tab::Upgrade},
  };

  ASSERT_TRUE(home_.Open());
  shell::HomeController* homeScreen = shell::HomeController::GetInstance();
  QuestCell* cell = home_.Cell("Spender");
  auto task = cell->GetCurrentChildQuest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    homeScreen->ShowTab(Tab::Upgrade, true);
    host().Advance(1.0);
    home_.player().Tutorial = c.step;
    task->questType = static_cast<QuestType>(c.type);
    task->TargetID = c.target;
    task->RequestValue1 = 1000000;
    home_.Show();
    ASSERT_EQ(home_.ButtonLabel("Spender"), "Go");
    ASSERT_TRUE(host().Click(home_.CellPath("Spender") + "/ButtonClaim"));
    host().Advance(1.0);
    EXPECT_TRUE(home_.Hidden());
    EXPECT_EQ(homeScreen->curHomeTab, PanelOf(c.tab));
  }
}

TEST_F(QuestWindowTest, ShowHideAndTheTabs) {
  ASSERT_TRUE(home_.Open());
  EXPECT_EQ(host().TextOf("/Canvas/QuestWindow/TextTitle"), "");
  home_.Show();
  EXPECT_TRUE(home_.Shown());
  EXPECT_EQ(host().TextOf("/Canvas/QuestWindow/TextTitle"), "QUESTS");
  EXPECT_EQ(host().TextOf("/Canvas/QuestWindow/TabStory/Text"), "STORY");
  EXPECT_EQ(host().TextOf("/Canvas/QuestWindow/TabDaily/Text"), "DAILY");
  engine::GameObject* story = host().Get("/Canvas/QuestWindow/ScrollStory");
  engine::GameObject* daily = host().Get("/Canvas/QuestWindow/ScrollDaily");
  EXPECT_TRUE(story->activeSelf());
  EXPECT_FALSE(daily->activeSelf());

  home_.events().clear();
  ASSERT_TRUE(host().Click("/Canvas/QuestWindow/TabDaily"));
  EXPECT_FALSE(story->activeSelf());
  EXPECT_TRUE(daily->activeSelf());
  ASSERT_TRUE(host().Click("/Canvas/QuestWindow/TabStory"));
  EXPECT_TRUE(story->activeSelf());
  EXPECT_FALSE(daily->activeSelf());
  EXPECT_EQ(home_.events(), (std::vector<Event>{{"show_daily_quest", {}}, {"show_progress_quest", {}}}));

  ASSERT_TRUE(host().Click("/Canvas/QuestWindow/ButtonClose"));
  EXPECT_TRUE(home_.Hidden());
  // Hidden, it lets presses through to the home screen.
  EXPECT_TRUE(host().Click(kQuestButton));
  EXPECT_TRUE(home_.Shown());
}

TEST_F(QuestWindowTest, TheQuestButtonOpensTheWindowFromASecondAfterTheSceneStarts) {
  ASSERT_TRUE(home_.Open());
  host().LoadScene(shell::HomeScene::kSceneName);
  host().Advance(0.8);
  auto* button = host().Get(kQuestButton)->GetComponent<engine::ui::Button>();
  button->Press();
  EXPECT_TRUE(home_.Hidden());
  host().Advance(0.5);
  button->Press();
  EXPECT_TRUE(home_.Shown());
}

}  // namespace
}  // namespace game::campaign
