// The cells and tabs of the events popup: what a task shows, what a claim pays by prize kind, the VIP
// doubling, the badges, the online-time refresh and the tabs that open and close.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/live/EventsTestSupport.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventPrizeType;
using data::GameItemsType;
using test::Prize;

// Checks the cells and tabs of the events popup against tasks built by hand. A test adds tasks
// with a chosen type, target, progress and status (0 in progress, 1 claimable, 2 claimed), has the
// popup or FillTab put them into cells, and reads the texts, marks and badges by object path.
// Tasks added while the popup is already open need FillTab before a cell shows them. Claims go
// through the button or straight to ClaimEventAction, and their effect is compared with the
// player's balances, the manager's badge total and, in several tests, the stored rows.
class EventCellTest : public test::EventsFixture {
 public:
  /// Claims a complete task of `prize` in a cell of an open popup; returns the cell.
  EventCell& ClaimNew(std::shared_ptr<data::EventPrizeModel> prize) {
    // Old tasks are cleared first so that the new one lands in cell 0. It is added already
    // complete (10 of 10, status 1), which is what makes the claim button available.
    ClearTasks();
    AddTask(DailyEventType::KillEnemy, 10, 10, 1, std::move(prize));
    EventCell& cell = Cell(DailyEventType::KillEnemy, 0);
    Tab(DailyEventType::KillEnemy).FillTab();
    // The cells of a closed tab are not visible, so the tab has to be open before the button can
    // be clicked.
    OpenTab(DailyEventType::KillEnemy);
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns one.
    EXPECT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
    return cell;
  }
  /// The VIP line of the gain popup.
  std::string GainVipText() {
    // "(not shown)" keeps an absent popup apart from a popup whose VIP line is empty, which is the
    // expected result for a player without doubling.
    auto* gain = app().popupAddMoney.Get();
    if (!gain || !gain->activeSelf()) return "(not shown)";
    auto* ui = gain->GetComponentInChildren<shell::PopupAddMoneyUI>(true);
    return ui && !ui->lblVips.empty() && ui->lblVips.front() ? ui->lblVips.front()->text : "";
  }
  // Switches the popup off directly instead of pressing its close button. Left active, it would
  // still satisfy the next claim's check that a gain popup is showing.
  void PutGainAway() {
    if (engine::GameObject* gain = app().popupAddMoney.Get()) gain->SetActive(false);
  }
};

// ---- What a cell shows ----

struct PrizeTextCase {
  const char* name;
  EventPrizeType type;
  // A range prize fills minValue and maxValue and leaves fixValue at 0; a fixed prize does the
  // reverse. The zone is the player's, and it changes only the coins ranges.
  int minValue, maxValue, fixValue, zone;
  const char* prizeName;
  const char* shownName;
  const char* value;
  const char* description;
  // The one child of the cell's Prize object that must be active; the other marks must be hidden.
  const char* mark;
};

TEST_F(EventCellTest, APrizeIsShownByItsKindWithTheRangeOrTheFixedAmount) {
  // In zone 5 the coin multiplier is 2, so 1500 to 4000 reads "3,000 - 8,000", while zone 1 leaves
  // it unchanged. Amounts of 10,000 and 25,000 are shortened to "10K" and "25K". Gem and ticket
  // ranges keep their numbers even in zone 5.
  const PrizeTextCase cases[] = {
      {"a coins range is multiplied by the zone's coin multiplier", EventPrizeType::coins, 1500, 4000, 0, 5,
       "Coins Box", "Random", "3,000 - 8,000",
       "1 Random <color=\"yellow\">Coins Box</color> ( 3,000 - 8,000 )", "CoinsPrize"},
      {"the same range in zone 1", EventPrizeType::coins, 1500, 4000, 0, 1, "Coins Box", "Random",
       "1,500 - 4,000", "1 Random <color=\"yellow\">Coins Box</color> ( 1,500 - 4,000 )", "CoinsPrize"},
      {"a large coins range in thousands", EventPrizeType::coins, 10000, 25000, 0, 1, "Coins Box", "Random",
       "10K - 25K", "1 Random <color=\"yellow\">Coins Box</color> ( 10K - 25K )", "CoinsPrize"},
      {"a gem range is not multiplied", EventPrizeType::gem, 5, 15, 0, 5, "Gem Box", "Random", "5 - 15",
       "1 Random <color=\"yellow\">Gem Box</color> ( 5 - 15 )", "GemPrize"},
      {"a raid-ticket range", EventPrizeType::raidTicket, 2, 5, 0, 5, "Raid Ticket Box", "Random", "2 - 5",
       "1 Random <color=\"yellow\">Raid Ticket Box</color> ( 2 - 5 )", "RaidTicket"},
      {"fixed coins whatever the zone", EventPrizeType::coins, 0, 0, 5000, 5, "Coins Box", "Coins Box",
       "X5000", "1 Random <color=\"yellow\">Coins Box Box </color>", "CoinsPrize"},
      {"fixed gems", EventPrizeType::gem, 0, 0, 100, 1, "Gem Box", "Gem Box", "X100",
       "1 Random <color=\"yellow\">Gem Box Box </color>", "GemPrize"},
      {"a box prize names itself", EventPrizeType::items, 0, 0, 1, 1, "Epic Equipment Box",
       "Epic Equipment Box", "X1", "1 Random <color=\"yellow\">Epic Equipment Box Box </color>",
       "OtherPrize"},
      {"an ally box", EventPrizeType::allies, 0, 0, 1, 1, "Ally Box", "Ally Box", "X1",
       "1 Random <color=\"yellow\">Ally Box Box </color>", "OtherPrize"},
  };
  OpenPopup();
  for (const PrizeTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTasks();
    // The zone must be set before FillTab, because the range shown in the cell depends on it.
    player().zoneID = c.zone;
    AddTask(DailyEventType::KillBoss, 2, 0, 0,
            Prize(c.type, c.minValue, c.maxValue, c.fixValue, c.prizeName));
    Tab(DailyEventType::KillBoss).FillTab();
    const std::string prize = test::CellPath(DailyEventType::KillBoss, 0) + "/Prize";
    EXPECT_EQ(c.shownName, Text(prize + "/TextName"));
    EXPECT_EQ(c.value, Text(prize + "/TextValue"));
    EXPECT_EQ(c.description, Text(test::CellPath(DailyEventType::KillBoss, 0) + "/TextDes"));
    // All four marks are checked, not just the expected one, so a mark left active by the previous
    // case in the same cell is caught.
    for (const char* mark : {"CoinsPrize", "GemPrize", "RaidTicket", "OtherPrize"})
      EXPECT_EQ(std::string(mark) == c.mark, Active(prize + "/" + mark)) << mark;
  }
}

TEST_F(EventCellTest, AFixedPrizeShowsTheBackgroundAndBoxOfItsRarity) {
  const data::GamePrefabsManager* pictures = data::GamePrefabsManager::GetInstance();
  ASSERT_NE(nullptr, pictures);
  OpenPopup();
  for (GameItemsType rarity : {GameItemsType::Common, GameItemsType::Epic, GameItemsType::Legendary}) {
    SCOPED_TRACE(static_cast<int>(rarity));
    ClearTasks();
    AddTask(DailyEventType::KillBoss, 2, 0, 0, Prize(EventPrizeType::items, 0, 0, 1, "Box", rarity));
    Tab(DailyEventType::KillBoss).FillTab();
    EventCell& cell = Cell(DailyEventType::KillBoss, 0);
    // The rarity's numeric value is the index into both picture lists, so the order of the lists
    // has to follow the enum.
    const auto index = static_cast<size_t>(rarity);
    // Both sprites are optional values, and reading the name of an empty one would be undefined
    // behaviour, so the test stops here if either is missing.
    ASSERT_TRUE(cell.imgBgRare->sprite.has_value());
    ASSERT_TRUE(cell.imgCenterBox->sprite.has_value());
    EXPECT_EQ(pictures->GetListImgRareBg()[index].name, cell.imgBgRare->sprite->name);
    EXPECT_EQ(pictures->GetlistImgLootBoxes()[index].name, cell.imgCenterBox->sprite->name);
  }
}

struct ProgressCase {
  const char* name;
  DailyEventType type;
  // online is the app's online time in seconds and matters only to Time tasks; current is what the
  // counted kinds show.
  int target, current, status, online;
  const char* progress;  // the counted text, or the minutes of an online-time task
  float fill;
  const char* statusText;
  bool claim;
};

TEST_F(EventCellTest, ATaskShowsItsProgressAndState) {
  // Minutes are cut, not rounded: 1799 s gives 29. The finished online task shows 15 minutes from
  // its 900 s online, not 10 from its stored 600. For counted tasks the text keeps 130/100 while
  // the bar stops at 1.
  const ProgressCase cases[] = {
      {"online minutes are whole minutes", DailyEventType::Time, 1800, 0, 0, 1799, "29 Minutes", 0,
       "On Progressing", false},
      {"a finished online task", DailyEventType::Time, 600, 600, 1, 900, "15 Minutes", 0, "Finish", true},
      {"levels passed", DailyEventType::LevelPass, 3, 2, 0, 0, "Level 2/3", 2.0f / 3.0f, "On Progressing",
       false},
      {"hard levels passed count as levels", DailyEventType::HardLevelPass, 2, 2, 1, 0, "Level 2/2", 1,
       "Finish", true},
      {"enemies killed", DailyEventType::KillEnemy, 100, 50, 0, 0, "kill 50/100", 0.5f, "On Progressing",
       false},
      {"a counter past its target still reads as it is", DailyEventType::KillEnemy, 100, 130, 1, 0,
       "kill 130/100", 1, "Finish", true},
      {"a claimed boss task", DailyEventType::KillBoss, 2, 3, 2, 0, "kill 3/2", 1, "done", false},
  };
  OpenPopup();
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTasks();
    // Set for every case, including those that give 0, so that one case's online time does not
    // carry over into the next.
    app().timeOnline = c.online;
    AddTask(c.type, c.target, c.current, c.status, Prize(EventPrizeType::gem, 5, 15, 0), "The task");
    Tab(c.type).FillTab();
    const std::string cell = test::CellPath(c.type, 0);
    EXPECT_EQ("The task", Text(cell + "/TextName"));
    EXPECT_EQ(c.statusText, Text(cell + "/TextStatus"));
    EXPECT_EQ(c.claim, Active(cell + "/ButtonClaim"));
    // Online and counted tasks use separate progress objects, and exactly one of them may be
    // active. The bar is compared only for counted tasks, so the fill of 0 in the online rows is
    // not checked.
    const bool online = c.type == DailyEventType::Time;
    EXPECT_EQ(online, Active(cell + "/ProgressTime"));
    EXPECT_EQ(!online, Active(cell + "/ProgressCounter"));
    if (online) {
      EXPECT_EQ(c.progress, Text(cell + "/ProgressTime/TextTime"));
    } else {
      EXPECT_EQ(c.progress, Text(cell + "/ProgressCounter/TextProgress"));
      EXPECT_FLOAT_EQ(c.fill, Cell(c.type, 0).imgProgress->fillAmount);
    }
  }
}

TEST_F(EventCellTest, StateColoursAreYellowGreenAndRed) {
  OpenPopup();
  std::vector<engine::Color> colours;
  // The order of the statuses fixes the indexes used below: colours[0] is in progress, colours[1]
  // claimable and colours[2] claimed.
  for (int status : {0, 1, 2}) {
    ClearTasks();
    AddTask(DailyEventType::KillEnemy, 10, 5, status, Prize(EventPrizeType::gem, 5, 15, 0));
    Tab(DailyEventType::KillEnemy).FillTab();
    colours.push_back(Cell(DailyEventType::KillEnemy, 0).lblStatus->color);
  }
  // Only the relation between channels is tested, so a shade can be adjusted without breaking
  // this. Yellow means that red and green both exceed blue.
  EXPECT_GT(colours[0].r, colours[0].b);  // yellow
  EXPECT_GT(colours[0].g, colours[0].b);
  EXPECT_GT(colours[1].g, colours[1].r);  // green
  EXPECT_GT(colours[2].r, colours[2].g);  // red
}

// ---- Tabs ----

TEST_F(EventCellTest, ATabWithoutTasksTodayIsHiddenWithItsHeaderAndSparesCellsAreHidden) {
  AddTask(DailyEventType::Time, 1800, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  AddTask(DailyEventType::KillEnemy, 10, 10, 1, Prize(EventPrizeType::gem, 5, 15, 0));
  AddTask(DailyEventType::KillEnemy, 20, 10, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  OpenPopup();
  for (DailyEventType type : EventScreens::kTabOrder) {
    SCOPED_TRACE(test::TabPath(type));
    // Only the two kinds given tasks above may show a header and a body; every other tab in the
    // order must hide both.
    const bool any = type == DailyEventType::Time || type == DailyEventType::KillEnemy;
    EXPECT_EQ(any, Active(test::TabPath(type) + "/Header"));
    EXPECT_EQ(any, Active(test::TabPath(type) + "/Body"));
  }
  // Two kill tasks fill cells 0 and 1, so cell 2 is the first spare one. The single online task
  // leaves cell 1 of its tab spare.
  EXPECT_TRUE(Active(test::CellPath(DailyEventType::KillEnemy, 1)));
  EXPECT_FALSE(Active(test::CellPath(DailyEventType::KillEnemy, 2)));
  EXPECT_TRUE(Active(test::CellPath(DailyEventType::Time, 0)));
  EXPECT_FALSE(Active(test::CellPath(DailyEventType::Time, 1)));

  // A later showing of the popup fills the tabs again: a kind with tasks now comes back.
  app().CloseCurrentPopup();
  host().Advance(0.6);
  AddTask(DailyEventType::KillBoss, 2, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  OpenPopup();
  EXPECT_TRUE(Active(test::TabPath(DailyEventType::KillBoss) + "/Header"));
}

TEST_F(EventCellTest, TasksBeyondTheCellsAreNeitherShownNorCounted) {
  // The <= is deliberate: it adds one task more than the tab has cells.
  for (int k = 0; k <= EventScreens::kCellsPerTab; ++k)
    AddTask(DailyEventType::KillEnemy, 10, 10, 1, Prize(EventPrizeType::gem, 0, 0, 5));
  OpenPopup();
  for (int k = 0; k < EventScreens::kCellsPerTab; ++k)
    EXPECT_TRUE(Active(test::CellPath(DailyEventType::KillEnemy, k)));
  // All the added tasks are claimable, so the count would be one higher if the task without a cell
  // were included.
  EXPECT_EQ(EventScreens::kCellsPerTab, Tab(DailyEventType::KillEnemy).numbNotifi);
  EXPECT_EQ(std::to_string(EventScreens::kCellsPerTab),
            Text(test::TabPath(DailyEventType::KillEnemy) + "/Header/Badge/Count"));
}

TEST_F(EventCellTest, TheHeaderOpensTheTabToARowPerTaskAndTheTabsBelowMove) {
  AddTask(DailyEventType::Time, 1800, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  AddTask(DailyEventType::LevelPass, 3, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  AddTask(DailyEventType::LevelPass, 5, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  OpenPopup();
  auto body = [&](DailyEventType type) {
    return host().Get(test::TabPath(type) + "/Body")->GetComponent<engine::ui::RectTransform>();
  };
  // Measured on screen rather than in the header's own layout values, so a move caused by a
  // neighbouring tab is seen too.
  auto headerY = [&](DailyEventType type) {
    return host()
        .Get(test::TabPath(type) + "/Header")
        ->GetComponent<engine::ui::RectTransform>()
        ->ScreenRect()
        .y;
  };
  EXPECT_FALSE(Tab(DailyEventType::LevelPass).isShow);
  EXPECT_FLOAT_EQ(0, body(DailyEventType::LevelPass)->sizeDelta().y);
  // Despite its name, this is the position of the online tab's header, the one that sits first,
  // taken while both tabs are closed.
  const float belowClosed = headerY(DailyEventType::Time);

  ASSERT_TRUE(host().Click(test::TabPath(DailyEventType::LevelPass) + "/Header"));
  host().Advance(0.1);
  // A tenth of a second into the opening, the height must lie strictly between closed and two full
  // rows, which proves that the tab slides open and does not jump. By 0.3 s it has arrived.
  const float midway = body(DailyEventType::LevelPass)->sizeDelta().y;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 2 * EventTabUI::kRowHeight);
  host().Advance(0.2);
  EXPECT_TRUE(Tab(DailyEventType::LevelPass).isShow);
  EXPECT_FLOAT_EQ(2 * EventTabUI::kRowHeight, body(DailyEventType::LevelPass)->sizeDelta().y);
  // The online tab sits first, the level tab below it: opening the first moves the second down.
  const float levelBefore = headerY(DailyEventType::LevelPass);
  ASSERT_TRUE(host().Click(test::TabPath(DailyEventType::Time) + "/Header"));
  host().Advance(0.3);
  EXPECT_FLOAT_EQ(EventTabUI::kRowHeight, body(DailyEventType::Time)->sizeDelta().y);
  EXPECT_NE(levelBefore, headerY(DailyEventType::LevelPass));
  // Opening a tab leaves its own header where it was; only what lies below it moves.
  EXPECT_FLOAT_EQ(belowClosed, headerY(DailyEventType::Time));

  // A second press on the same header closes the tab again, and the level tab must return to
  // exactly where it stood before.
  ASSERT_TRUE(host().Click(test::TabPath(DailyEventType::Time) + "/Header"));
  host().Advance(0.3);
  EXPECT_FALSE(Tab(DailyEventType::Time).isShow);
  EXPECT_FLOAT_EQ(0, body(DailyEventType::Time)->sizeDelta().y);
  EXPECT_FLOAT_EQ(levelBefore, headerY(DailyEventType::LevelPass));
}

TEST_F(EventCellTest, AClosedTabShowsNothingOfItsCells) {
  AddTask(DailyEventType::LevelPass, 3, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0));
  OpenPopup();
  const std::string header = test::TabPath(DailyEventType::LevelPass) + "/Header";
  const engine::GameObject& body = *host().Get(test::TabPath(DailyEventType::LevelPass) + "/Body");
  EXPECT_FALSE(stonewatch::test::Visible(body));
  ASSERT_TRUE(host().Click(header));
  host().Step();
  EXPECT_TRUE(stonewatch::test::Visible(body));  // seen from the moment it starts opening
  // The wait lets the opening finish, so that the next press starts a close from the fully open
  // state.
  host().Advance(0.5);
  ASSERT_TRUE(host().Click(header));
  host().Advance(0.1);
  EXPECT_TRUE(stonewatch::test::Visible(body));  // and until it has closed
  host().Advance(0.4);
  EXPECT_FALSE(stonewatch::test::Visible(body));
}

TEST_F(EventCellTest, TheTabBadgeCountsItsClaimableTasks) {
  // Three kill tasks but a badge of 2: the third already has status 2, and only status 1 counts.
  // The boss task is still in progress, so its tab gets no badge and the manager's total stays at
  // 2.
  AddTask(DailyEventType::KillEnemy, 10, 10, 1, Prize(EventPrizeType::gem, 0, 0, 5));
  AddTask(DailyEventType::KillEnemy, 20, 20, 1, Prize(EventPrizeType::gem, 0, 0, 5));
  AddTask(DailyEventType::KillEnemy, 30, 30, 2, Prize(EventPrizeType::gem, 0, 0, 5));
  AddTask(DailyEventType::KillBoss, 2, 0, 0, Prize(EventPrizeType::gem, 0, 0, 5));
  OpenPopup();
  const std::string badge = test::TabPath(DailyEventType::KillEnemy) + "/Header/Badge";
  EXPECT_TRUE(Active(badge));
  EXPECT_EQ("2", Text(badge + "/Count"));
  EXPECT_FALSE(Active(test::TabPath(DailyEventType::KillBoss) + "/Header/Badge"));
  EXPECT_EQ(2, manager().totalNotifi);

  OpenTab(DailyEventType::KillEnemy);
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
  // The claim leaves the gain popup up, so it is put away before the next cell is pressed.
  PutGainAway();
  EXPECT_EQ("1", Text(badge + "/Count"));
  EXPECT_EQ(1, manager().totalNotifi);
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 1) + "/ButtonClaim"));
  PutGainAway();
  EXPECT_FALSE(Active(badge));
  EXPECT_EQ(0, manager().totalNotifi);
}

// ---- Online time ----

TEST_F(EventCellTest, AnOnlineTaskCompletesWithinTwentySecondsOfReachingItsTargetWhileShown) {
  // One second short of the target. The task is added with progress 0, and opening the popup alone
  // brings its value to 1799.
  app().timeOnline = 1799;
  const auto task = AddTask(DailyEventType::Time, 1800, 0, 0, Prize(EventPrizeType::gem, 0, 0, 5));
  OpenPopup();
  const std::string cell = test::CellPath(DailyEventType::Time, 0);
  EXPECT_EQ("29 Minutes", Text(cell + "/ProgressTime/TextTime"));
  EXPECT_EQ("On Progressing", Text(cell + "/TextStatus"));
  EXPECT_EQ(1799, task->eventDBModel->currentValue);

  app().timeOnline = 1830;
  // A little more than one check interval, so that at least one look at the counter falls inside
  // the wait.
  host().Advance(EventCell::kOnlineCheckSeconds + 0.1);
  EXPECT_EQ("Finish", Text(cell + "/TextStatus"));
  EXPECT_TRUE(Active(cell + "/ButtonClaim"));
  EXPECT_EQ(1800, task->eventDBModel->currentValue);  // held at the target
  EXPECT_EQ("1", Text(test::TabPath(DailyEventType::Time) + "/Header/Badge/Count"));
  EXPECT_EQ(1, manager().totalNotifi);
  // Read back from storage: the completion has to be saved when it happens, not only when the
  // prize is claimed.
  const data::EventDBModel stored = StoredRow(task->eventDBModel->id);
  EXPECT_EQ(1, stored.eventStatus);
  EXPECT_EQ(1800, stored.currentValue);

  // The routine ended with the completion: more time online counts the task no more.
  app().timeOnline = 5000;
  host().Advance(2 * EventCell::kOnlineCheckSeconds);
  // A routine still running would find the target passed again and could raise the total above 1.
  EXPECT_EQ(1, manager().totalNotifi);
  EXPECT_EQ(1800, task->eventDBModel->currentValue);
}

TEST_F(EventCellTest, AnOnlineTaskIsLookedAtOnlyWhileTheCellIsShown) {
  app().timeOnline = 0;
  const auto task = AddTask(DailyEventType::Time, 600, 0, 0, Prize(EventPrizeType::gem, 0, 0, 5));
  OpenPopup();
  app().CloseCurrentPopup();
  // The popup gets a second to go away before the counter passes the target, so the cell is
  // already hidden when 900 exceeds 600.
  host().Advance(1);
  app().timeOnline = 900;
  host().Advance(3 * EventCell::kOnlineCheckSeconds);
  EXPECT_EQ(0, task->eventDBModel->eventStatus);
  // Shown again, it looks at once.
  OpenPopup();
  EXPECT_EQ(1, task->eventDBModel->eventStatus);
  EXPECT_EQ("Finish", Text(test::CellPath(DailyEventType::Time, 0) + "/TextStatus"));
}

// ---- Claims ----

TEST_F(EventCellTest, ACoinsRangePaysWholeThousandsTimesTheCoinMultiplierDoubledForVip) {
  struct Case {
    int vipLevel;
    std::set<int64_t> paid;
    const char* vipText;
  };
  // The payments are 1, 2 or 3 thousand times zone 5's multiplier of 2, giving 2000, 4000 and
  // 6000. VIP level 2 doubles each of them.
  const Case cases[] = {{1, {2000, 4000, 6000}, ""}, {2, {4000, 8000, 12000}, "Vip X2"}};
  OpenPopup();
  // The fixed seed makes the draws repeat from run to run. With 60 claims per case, each of the
  // three amounts is expected to turn up.
  engine::Random::InitState(56);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vipLevel);
    player().vipLevel = c.vipLevel;
    player().zoneID = 5;
    std::set<int64_t> seen;
    for (int claim = 0; claim < 60; ++claim) {
      const int64_t before = player().money;
      ClaimNew(Prize(EventPrizeType::coins, 1500, 4000, 0));
      seen.insert(player().money - before);
      // The VIP line has to be read before the popup is put away, and once per VIP level is enough
      // because it does not depend on the amount drawn.
      if (claim == 0) EXPECT_EQ(c.vipText, GainVipText());
      PutGainAway();
    }
    // Comparing whole sets catches both a payment outside the expected amounts and an expected
    // amount that was not drawn.
    EXPECT_EQ(c.paid, seen);
  }
}

struct FixedCase {
  const char* name;
  EventPrizeType type;
  int fixValue, zone, vipLevel;
  // The expected change in each balance. The zeros are checked too, so a prize paid into the wrong
  // balance fails.
  int64_t coins, gems, tickets;
};

TEST_F(EventCellTest, AFixedPrizePaysItsAmountWhateverTheZoneDoubledForVip) {
  // The zone makes no difference to a fixed amount: 5000 stays 5000 in zones 1, 5 and 9. Level 1
  // is the only VIP level without doubling, so level 0 also turns 3 tickets into 6.
  const FixedCase cases[] = {
      {"fixed coins in zone 1", EventPrizeType::coins, 5000, 1, 1, 5000, 0, 0},
      {"fixed coins in zone 5", EventPrizeType::coins, 5000, 5, 1, 5000, 0, 0},
      {"fixed coins in zone 9", EventPrizeType::coins, 5000, 9, 1, 5000, 0, 0},
      {"fixed coins for a VIP player", EventPrizeType::coins, 5000, 5, 2, 10000, 0, 0},
      {"fixed gems", EventPrizeType::gem, 100, 5, 1, 0, 100, 0},
      {"fixed gems for a VIP player", EventPrizeType::gem, 100, 5, 2, 0, 200, 0},
      {"fixed raid tickets", EventPrizeType::raidTicket, 3, 5, 1, 0, 0, 3},
      {"fixed raid tickets for a VIP player of any other level", EventPrizeType::raidTicket, 3, 5, 0, 0, 0,
       6},
  };
  OpenPopup();
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().zoneID = c.zone;
    player().vipLevel = c.vipLevel;
    // The balances grow from case to case, so each case takes its own starting values and compares
    // differences.
    const int64_t coins = player().money;
    const int64_t gems = player().diamond;
    const int64_t tickets = player().raidTicket;
    ClaimNew(Prize(c.type, 0, 0, c.fixValue));
    EXPECT_EQ(c.coins, player().money - coins);
    EXPECT_EQ(c.gems, player().diamond - gems);
    EXPECT_EQ(c.tickets, player().raidTicket - tickets);
    EXPECT_EQ(c.vipLevel == 1 ? "" : "Vip X2", GainVipText());
    auto* gain = app().popupAddMoney->GetComponentInChildren<shell::PopupAddMoneyUI>(true);
    ASSERT_NE(nullptr, gain);
    // The gain popup may show only the line of the currency that was paid, so the lines of the
    // other two must be hidden after each case.
    EXPECT_EQ(c.coins > 0, gain->lblCoins->gameObject()->activeInHierarchy());
    EXPECT_EQ(c.gems > 0, gain->lblGems->gameObject()->activeInHierarchy());
    EXPECT_EQ(c.tickets > 0, gain->lblRaidTicket->gameObject()->activeInHierarchy());
    PutGainAway();
    const data::PlayerDataModel stored = StoredPlayer();
    EXPECT_EQ(player().money, stored.money);
    EXPECT_EQ(player().diamond, stored.diamond);
    EXPECT_EQ(player().raidTicket, stored.raidTicket);
  }
}

TEST_F(EventCellTest, ARangeOfGemsOrTicketsPaysADrawBelowItsTop) {
  OpenPopup();
  engine::Random::InitState(7);
  for (EventPrizeType type : {EventPrizeType::gem, EventPrizeType::raidTicket}) {
    std::set<int64_t> seen;
    for (int claim = 0; claim < 40; ++claim) {
      const int64_t before = type == EventPrizeType::gem ? player().diamond : player().raidTicket;
      ClaimNew(Prize(type, 2, 5, 0));
      seen.insert((type == EventPrizeType::gem ? player().diamond : player().raidTicket) - before);
      PutGainAway();
    }
    // The lower end can be drawn and the upper end cannot: 2 to 5 pays 2, 3 or 4.
    EXPECT_EQ((std::set<int64_t>{2, 3, 4}), seen);
  }
}

TEST_F(EventCellTest, ABoxPrizeOpensItsBoxesInTheAppWidePopupWhenTheSceneHasNoHost) {
  // Shipped box prizes of each box kind: their contents, and the box kind their rarity gives.
  struct Case {
    EventPrizeType type;
    int32_t prizeID;
    GameItemsType rarity;
    shop::TreaSureModel::TreasureType kind;
    int vipLevel;
    int boxes;
  };
  // Each prize has a fixed amount of 2, which opens two boxes at VIP level 1 and four at level 2.
  // The expected kind follows the rarity given to the prize, from Common to Wooden up to Legendary
  // to Platium.
  const Case cases[] = {
      {EventPrizeType::items, 21, GameItemsType::Epic, shop::TreaSureModel::TreasureType::Gold, 1, 2},
      {EventPrizeType::items, 21, GameItemsType::Epic, shop::TreaSureModel::TreasureType::Gold, 2, 4},
      {EventPrizeType::allies, 13, GameItemsType::Rare, shop::TreaSureModel::TreasureType::Silver, 1, 2},
      {EventPrizeType::material, 1, GameItemsType::Common, shop::TreaSureModel::TreasureType::Wooden, 1, 2},
      {EventPrizeType::allItem, 33, GameItemsType::Legendary, shop::TreaSureModel::TreasureType::Platium, 2,
       4},
  };
  OpenPopup();
  for (const Case& c : cases) {
    const auto shipped = manager().GetPrizeWithID(c.prizeID);
    ASSERT_NE(nullptr, shipped);
    SCOPED_TRACE(shipped->name + ", VIP level " + std::to_string(c.vipLevel));
    auto prize = Prize(c.type, 0, 0, 2, shipped->name, c.rarity);
    prize->id = c.prizeID;
    // The contents come from the shipped prize, so the box can be compared with the real item list
    // further down.
    prize->listItemsNormal = shipped->listItemsNormal;
    player().vipLevel = c.vipLevel;
    ClaimNew(prize);
    engine::GameObject* detail = app().popupItemDetail.Get();
    ASSERT_NE(nullptr, detail);
    EXPECT_TRUE(detail->activeSelf());
    const auto* box = detail->GetComponentInChildren<shop::PopupLootBoxInfo>(true);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->curLootBox);
    EXPECT_EQ(c.prizeID + 100, box->curLootBox->id);
    EXPECT_EQ(shipped->name, box->curLootBox->name);
    EXPECT_EQ(c.kind, box->curLootBox->treasureType);
    EXPECT_FLOAT_EQ(100, box->curLootBox->normalRare);
    EXPECT_EQ(shipped->listItemsNormal.size(), box->curLootBox->listItemsNormal.size());
    EXPECT_EQ(c.boxes, box->numbLootBoxOpen);
    EXPECT_EQ("done", Text(test::CellPath(DailyEventType::KillEnemy, 0) + "/TextStatus"));
    // Hidden between cases, because a popup still active from the last claim would satisfy the
    // next case's check without having been opened.
    detail->SetActive(false);
    host().Advance(5);
  }
}

TEST_F(EventCellTest, TheBoxOfABoxPrizeKeepsItsRarityAsItsKind) {
  struct Case {
    int rarity;
    shop::TreaSureModel::TreasureType kind;
  };
  // A rarity of 7 has no box kind of its own and falls back to Wooden, the same as 0. The box is
  // built directly from the prize, so no popup is needed.
  for (const Case& c : {Case{0, shop::TreaSureModel::TreasureType::Wooden},
                        Case{1, shop::TreaSureModel::TreasureType::Silver},
                        Case{3, shop::TreaSureModel::TreasureType::Platium},
                        Case{7, shop::TreaSureModel::TreasureType::Wooden}}) {
    SCOPED_TRACE(c.rarity);
    auto prize = Prize(EventPrizeType::allItem, 0, 0, 1, "Chest", static_cast<GameItemsType>(c.rarity));
    prize->id = 14;
    const auto box = EventCell::MakeLootBox(*prize);
    EXPECT_EQ(c.kind, box->treasureType);
    EXPECT_EQ(114, box->id);
  }
}

TEST_F(EventCellTest, APrizeOfAnUnknownKindPaysNothingButTheTaskIsClaimed) {
  OpenPopup();
  const int64_t coins = player().money;
  const int64_t gems = player().diamond;
  const int tickets = player().raidTicket;
  // The kind 9 matches no prize that can be paid. The amount of 50 is there so that a payment into
  // any of the three balances would be noticed. The task still moves to status 2, so it cannot be
  // claimed again.
  EventCell& cell = ClaimNew(Prize(static_cast<EventPrizeType>(9), 0, 0, 50));
  EXPECT_EQ(coins, player().money);
  EXPECT_EQ(gems, player().diamond);
  EXPECT_EQ(tickets, player().raidTicket);
  EXPECT_EQ(2, cell.dailyEventModel->eventDBModel->eventStatus);
  EXPECT_EQ("done", Text(test::CellPath(DailyEventType::KillEnemy, 0) + "/TextStatus"));
  EXPECT_FALSE(app().popupAddMoney && app().popupAddMoney->activeSelf());
}

TEST_F(EventCellTest, AClaimPaysOnceHoweverOftenItIsPressed) {
  OpenPopup();
  const auto task = AddTask(DailyEventType::KillEnemy, 10, 10, 1, Prize(EventPrizeType::gem, 0, 0, 30));
  Tab(DailyEventType::KillEnemy).FillTab();
  EventCell& cell = Cell(DailyEventType::KillEnemy, 0);
  const int64_t gems = player().diamond;
  // The action is called directly because the button disappears after the first claim. The second
  // call therefore tests the guard inside the action, which must see that the status is no longer
  // 1.
  cell.ClaimEventAction();
  cell.ClaimEventAction();
  EXPECT_EQ(gems + 30, player().diamond);
  EXPECT_EQ(0, manager().totalNotifi);
  EXPECT_FALSE(Active(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
  EXPECT_EQ("done", Text(test::CellPath(DailyEventType::KillEnemy, 0) + "/TextStatus"));
  // The claim and the pay reached the file together.
  EXPECT_EQ(2, StoredRow(task->eventDBModel->id).eventStatus);
  EXPECT_EQ(gems + 30, StoredPlayer().diamond);
}

TEST_F(EventCellTest, AClaimedTaskStaysClaimedWhenTheGameStartsAgain) {
  // Event 1, task 1 of the shipped table: ten minutes online; prize 5, a range of gems.
  auto gems = Prize(EventPrizeType::gem, 5, 15, 0);
  // The id ties the hand-built prize to the shipped one, because the restarted manager rebuilds
  // the task from its stored row and not from this object.
  gems->id = 5;
  app().timeOnline = 900;
  AddTask(DailyEventType::Time, 600, 900, 1, gems);
  OpenPopup();
  OpenTab(DailyEventType::Time);
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::Time, 0) + "/ButtonClaim"));
  PutGainAway();
  // The amount is drawn from a range and is not known in advance, so the balance after the claim
  // is kept for the final comparison.
  const int64_t paid = player().diamond;
  app().CloseCurrentPopup();
  host().Advance(1);

  // The next run rebuilds today's tasks from their rows.
  DailyEventManager::ResetInstance();
  manager().CheckDailyEvent();
  // Exactly one online task must come back, and the check has to stop the test before the first
  // element is read from an empty list.
  ASSERT_EQ(1u, manager().listDailyEventTime.size());
  EXPECT_EQ(2, manager().listDailyEventTime[0]->eventDBModel->eventStatus);
  EXPECT_EQ(0, manager().totalNotifi);
  OpenPopup();
  EXPECT_EQ("done", Text(test::CellPath(DailyEventType::Time, 0) + "/TextStatus"));
  EXPECT_FALSE(Active(test::CellPath(DailyEventType::Time, 0) + "/ButtonClaim"));
  Cell(DailyEventType::Time, 0).ClaimEventAction();
  EXPECT_EQ(paid, player().diamond);
}

TEST_F(EventCellTest, ATaskThatIsNotCompleteCannotBeClaimed) {
  OpenPopup();
  // The two statuses on either side of claimable: not yet complete and already claimed. Neither
  // may pay or change status, so in particular a 0 must not jump to 2.
  for (int status : {0, 2}) {
    SCOPED_TRACE(status);
    ClearTasks();
    const auto task = AddTask(DailyEventType::KillEnemy, 10, 5, status, Prize(EventPrizeType::gem, 0, 0, 30));
    Tab(DailyEventType::KillEnemy).FillTab();
    const int64_t gems = player().diamond;
    Cell(DailyEventType::KillEnemy, 0).ClaimEventAction();
    EXPECT_EQ(gems, player().diamond);
    EXPECT_EQ(status, task->eventDBModel->eventStatus);
  }
}

}  // namespace
}  // namespace game::live
