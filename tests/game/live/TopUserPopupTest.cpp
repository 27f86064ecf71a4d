// The leaderboard popup against the loopback game service: when each tab asks for its board, what the
// rows show, the player's rank, the pictures, and what errors and malformed answers leave.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/GameStageManager.h"
#include "game/live/TopUserTestSupport.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/services/MPHelper.h"

namespace game::live {
namespace {

using topuser::Board;
using topuser::Row;

// Adds nothing to the fixture. It gives these tests their own suite name and is the type that the
// arrange functions of the failure cases take.
class TopUserPopupTest : public topuser::TopUserFixture {};

// The numbers in each step are totals since the test began, not requests made by that step. A tab
// asks on its first showing in an opening, and closing the popup makes every tab due again.
TEST_F(TopUserPopupTest, EachTabAsksOncePerOpeningAndSwitchingTabsAsksNoMore) {
  ASSERT_TRUE(engine::ui::PopupRegistry::Has(TopUserScreens::kTemplateName));
  struct Step {
    const char* action;
    int star, level, cp;
  };
  // The popup reopens on the tab it was left on. The sixth step closes it on the level tab, so
  // only level rises, from 1 to 2; star and cp follow when they are next shown.
  const std::vector<Step> steps = {
      {"open", 1, 0, 0},           {"level", 1, 1, 0}, {"cp", 1, 1, 1},
      {"star", 1, 1, 1},           {"level", 1, 1, 1}, {"close and open", 1, 2, 0 + 1},
      {"star", 2, 2, 1},           {"cp", 2, 2, 2},    {"level", 2, 2, 2},
      {"close and open", 2, 3, 2}, {"cp", 2, 3, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    const std::string action = step.action;
    if (action == "open") {
      ASSERT_NE(nullptr, Open());
    } else if (action == "close and open") {
      Close();
      // Makes sure the popup really went away, since otherwise the next Open would not count as a
      // new opening.
      ASSERT_FALSE(Active(topuser::kPopup));
      ASSERT_NE(nullptr, Open());
    } else {
      ShowTab(action == "star"    ? TopUserType::Star
              : action == "level" ? TopUserType::Level
                                  : TopUserType::CombatPower);
    }
    // All three totals are checked after every step, so a request by a tab that is not shown is
    // caught at the step that caused it.
    EXPECT_EQ(step.star, Fetches(TopUserType::Star));
    EXPECT_EQ(step.level, Fetches(TopUserType::Level));
    EXPECT_EQ(step.cp, Fetches(TopUserType::CombatPower));
  }
  for (const ::test::ServicePost& post : server_.PostsTo(topuser::kTopUserPath))
    EXPECT_TRUE(post.valid) << post.problem;
}

TEST_F(TopUserPopupTest, TheRowsFillTheCellsWithRankNameScoreAndCountry) {
  // Scores fall by 10 from row to row: 1234567, 1234557, 1234547. The third cell is therefore
  // expected to show 1234547, in the game's money format.
  server_.SetBoard(3, Board(3, 1234567, "56"));
  ASSERT_NE(nullptr, Open());
  ShowTab(TopUserType::CombatPower);
  ASSERT_EQ(3, ShownCells(TopUserType::CombatPower));
  struct Expect {
    int cell;
    std::string rank, name, point;
  };
  for (const Expect& e :
       std::vector<Expect>{{0, "1", "Player 1", services::MPHelper::FormatGameMoney(1234567)},
                           {2, "3", "Player 3", services::MPHelper::FormatGameMoney(1234547)}}) {
    SCOPED_TRACE(e.cell);
    const std::string cell = topuser::CellPath(TopUserType::CombatPower, e.cell);
    EXPECT_EQ(e.rank, host().TextOf(cell + "/TextRank"));
    EXPECT_EQ(e.name, host().TextOf(cell + "/TextUserName"));
    EXPECT_EQ(e.point, host().TextOf(cell + "/TextPoint"));
    EXPECT_EQ("VN", host().TextOf(cell + "/TextCountry"));
  }
  EXPECT_EQ("56", host().TextOf(topuser::kRankLabel));
  // Each tab shows its own rank.
  ShowTab(TopUserType::Level);
  // No level board is set in this test, so 34 comes from the standing boards. Seeing 56 here would
  // mean the label was not redrawn on the switch.
  EXPECT_EQ("34", host().TextOf(topuser::kRankLabel));
}

// The list is not cut to the number of cells: rows 11 to 15 are read and kept but have no cell.
// Cells count from 0, so cell 9 shows rank 10.
TEST_F(TopUserPopupTest, FifteenRowsAreKeptAndTenCellsShown) {
  server_.SetBoard(1, Board(15, 300));
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ(15u, Tab(TopUserType::Star).listTopUserModel.size());
  EXPECT_EQ(10, ShownCells(TopUserType::Star));
  EXPECT_EQ("10", host().TextOf(topuser::CellPath(TopUserType::Star, 9) + "/TextRank"));
  EXPECT_EQ(15, Tab(TopUserType::Star).listTopUserModel.back().rank);
}

// The same tab reads three answers: without a rank, with rank 7, and without one again. The label
// goes from UnRank to 7 and stays there.
TEST_F(TopUserPopupTest, AnAnswerWithoutTheRankKeepsTheRankShownBefore) {
  server_.SetBoard(1, Board(4, 300));
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ("UnRank", host().TextOf(topuser::kRankLabel));
  Close();
  server_.SetBoard(1, Board(4, 300, "7"));
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ("7", host().TextOf(topuser::kRankLabel));
  Close();
  server_.SetBoard(1, Board(4, 300));
  ASSERT_NE(nullptr, Open());
  // Three requests prove that the last answer was really asked for, so the 7 was kept through a
  // new read and not left over from a skipped one.
  EXPECT_EQ(3, Fetches(TopUserType::Star));
  EXPECT_EQ("7", host().TextOf(topuser::kRankLabel));
}

// Five rows differ in their fbToken, and only the first may lead to a request. All five still get
// a cell, so a refused id costs the row its picture and nothing else.
TEST_F(TopUserPopupTest, OnlyRowsWithASocialIdAskForAPictureAndItShowsInTheCell) {
  nlohmann::json withoutToken = Row(2, 290);
  withoutToken.erase("fbToken");
  nlohmann::json platformId = Row(3, 280);
  platformId["fbToken"] = "g5555";
  nlohmann::json pathInId = Row(4, 270);
  // This id starts with digits but holds slashes and dots, which would change the path of the
  // picture request if it were put in as it is.
  pathInId["fbToken"] = "12/../../GameService/LoginServlet";
  nlohmann::json longId = Row(5, 260);
  // All digits, so only its length of 33 can rule it out.
  longId["fbToken"] = std::string(33, '9');
  nlohmann::json answer = {{"status", 0},
                           {"list", {Row(1, 300), withoutToken, platformId, pathInId, longId}}};
  server_.SetBoard(1, answer.dump());
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ(5, ShownCells(TopUserType::Star));
  EXPECT_EQ(std::vector<std::string>{"/1001/picture?type=large"}, server_.PictureRequests());
  const auto avatar = [&](int k) {
    return host()
        .Get(topuser::CellPath(TopUserType::Star, k) + "/ImgAvatar")
        ->GetComponent<engine::ui::Image>();
  };
  // The first cell has a loaded picture. The second, whose row has no token, still has a sprite,
  // but one without a picture.
  ASSERT_TRUE(avatar(0)->sprite.has_value());
  EXPECT_NE(nullptr, avatar(0)->sprite->picture);
  EXPECT_EQ(nullptr, avatar(1)->sprite->picture);

  // Without the network no picture is asked for.
  Close();
  // Only the pictures depend on this setting: the board is read again, making 2 requests, while
  // the picture count stays at 1.
  device_->reachability = platform::NetworkReachability::NotReachable;
  ASSERT_NE(nullptr, Open());
  EXPECT_EQ(2, Fetches(TopUserType::Star));
  EXPECT_EQ(1u, server_.PictureRequests().size());
}

TEST_F(TopUserPopupTest, TheQueryNamesTheLoggedInUserOrMinusOne) {
  struct Case {
    std::string userId, sent;
  };
  for (const Case& c : std::vector<Case>{{"", "-1"}, {"u77", "u77"}}) {
    SCOPED_TRACE(c.sent);
    // Set before the popup opens, because the request is built from it then. An empty id is sent
    // as -1.
    online::SaveGameController::PlayerSave.UserId = c.userId;
    // Forgets the posts of the pass before, so exactly one is expected each time and posts[0]
    // belongs to this opening.
    server_.ClearPosts();
    ASSERT_NE(nullptr, Open());
    const auto posts = server_.PostsTo(topuser::kTopUserPath);
    ASSERT_EQ(1u, posts.size());
    EXPECT_TRUE(posts[0].valid) << posts[0].problem;
    EXPECT_EQ(c.sent, posts[0].Field("userId"));
    EXPECT_EQ("1", posts[0].Field("type"));
    EXPECT_EQ("1", posts[0].Field("deviceType"));
    Close();
  }
}

TEST_F(TopUserPopupTest, AFailedReadShowsTheAlertAndHidesTheOverlay) {
  struct Case {
    const char* name;
    std::function<void(TopUserPopupTest&)> arrange;
  };
  const std::vector<Case> cases = {
      {"a status other than 0", [](TopUserPopupTest& t) { t.server_.QueueStatus(topuser::kTopUserPath, 7); }},
      {"the session refused", [](TopUserPopupTest& t) { t.server_.QueueStatus(topuser::kTopUserPath, 99); }},
      {"a body over the cap", [](TopUserPopupTest& t) { t.server_.SetMode(::test::ServiceMode::HugeBody); }},
      {"no answer in time",
       [](TopUserPopupTest& t) {
         // Shortens the wait for an answer that never comes, so the stalled case ends quickly.
         engine::net::WebRequest::SetDefaultTimeout(0.3);
         t.server_.SetMode(::test::ServiceMode::Stall);
       }},
      {"no service address",
       [](TopUserPopupTest&) { ::unsetenv(online::SaveGameConfig::kBaseAddressSetting); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass first undoes what an earlier case changed, such as the answer mode or the short
    // timeout, so that the opening with good rows can succeed.
    server_.SetMode(::test::ServiceMode::Normal);
    engine::net::WebRequest::SetDefaultTimeout(0.0);
    server_.Configure();
    // Rows from an earlier opening, which the failed read hides.
    ASSERT_NE(nullptr, Open());
    ASSERT_EQ(8, ShownCells(TopUserType::Star));
    Close();
    // Arranged only after the good opening is over, so the failure meets the second read, when
    // eight filled cells are there to be hidden.
    c.arrange(*this);
    ASSERT_NE(nullptr, Open());
    EXPECT_TRUE(ErrorAlertShown());
    EXPECT_FALSE(Active(topuser::kLoading));
    EXPECT_EQ(0, ShownCells(TopUserType::Star));
    // An alert left open would let the next case pass its alert check without raising one of its
    // own.
    CloseAlert();
    Close();
  }
}

// Unlike the failed reads above, an answer that cannot be parsed raises no alert. The overlay must
// still go, and the rank stays UnRank because no earlier answer gave one.
TEST_F(TopUserPopupTest, AMalformedAnswerShowsNothingMore) {
  for (::test::ServiceMode mode :
       {::test::ServiceMode::MalformedJson, ::test::ServiceMode::ServerErrorHtml}) {
    SCOPED_TRACE(static_cast<int>(mode));
    server_.SetMode(mode);
    ASSERT_NE(nullptr, Open());
    EXPECT_FALSE(Active("MainController/PopupAlert"));
    EXPECT_FALSE(Active(topuser::kLoading));
    EXPECT_EQ(0, ShownCells(TopUserType::Star));
    EXPECT_EQ("UnRank", host().TextOf(topuser::kRankLabel));
    Close();
  }
}

// Each answer is read by a tab that holds three rows of an earlier answer and shows the rank "UnRank".
TEST_F(TopUserPopupTest, ReadingAnAnswerKeepsWhatWasReadBeforeAnythingWentWrong) {
  const std::string r1 = Row(1, 300).dump();
  const std::string r2 = Row(2, 290).dump();
  struct Case {
    const char* name;
    std::string answer;
    // The tab starts each case with three rows, so 3 means that the list was not touched, and 0
    // that it was emptied and nothing was added.
    size_t rows;
    int cells;
    bool alert;
    std::string rank;
  };
  // The order of reading explains the numbers: status, then rows, then rank. In the case with 5
  // between two rows, the first row is added, the 5 stops the reading, and neither the second row
  // nor rank 9 is reached: one row, one cell, UnRank. A missing status raises the alert as status
  // 7 does, while one that is no number ends the reading silently.
  const std::vector<Case> cases = {
      {"success", R"({"status":0,"list":[)" + r1 + "," + r2 + R"(],"yourRank":"5"})", 2, 2, false, "5"},
      {"numbers as texts and a rank as a number", R"({"status":"0","list":[)" + r1 + R"(],"yourRank":12})", 1,
       1, false, "12"},
      {"an empty list", R"({"status":0,"list":[]})", 0, 0, false, "UnRank"},
      {"no status", R"({"list":[)" + r1 + "]}", 3, 0, true, "UnRank"},
      {"status 7", R"({"status":7,"list":[)" + r1 + "]}", 3, 0, true, "UnRank"},
      {"a status that is no number", R"({"status":"zero","list":[)" + r1 + "]}", 3, 0, false, "UnRank"},
      {"not JSON", R"({"status":0,"list":[)", 3, 0, false, "UnRank"},
      {"a JSON array", "[1,2]", 3, 0, false, "UnRank"},
      {"no list", R"({"status":0,"yourRank":"5"})", 0, 0, false, "UnRank"},
      {"a row that is no object", R"({"status":0,"list":[)" + r1 + R"(,5,)" + r2 + R"(],"yourRank":"9"})", 1,
       1, false, "UnRank"},
      {"a rank that is no number", R"({"status":0,"list":[)" + r1 + R"(,{"rank":"abc"}],"yourRank":"9"})", 1,
       1, false, "UnRank"},
      {"a point that is no whole number", R"({"status":0,"list":[)" + r1 + "," + r2 + R"(,{"point":"1e3"}]})",
       2, 2, false, "UnRank"},
  };
  // Opened once to get a live tab. The answers are then handed straight to ProgressDataTopUser,
  // without the service.
  ASSERT_NE(nullptr, Open());
  TopUserTypeUI& tab = Tab(TopUserType::Star);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    tab.listTopUserModel.assign(3, online::TopUserModel{});
    // The tab's rank and the label hold their text separately, so both are reset here and both are
    // checked below.
    tab.rank = TopUserTypeUI::kNoRank;
    host().Get(topuser::kRankLabel)->GetComponent<engine::ui::Text>()->text = tab.rank;
    // Hidden by hand, so every cell counted afterwards was shown by this answer.
    for (int k = 0; k < TopUserScreens::kCellsPerTab; ++k)
      host().Get(topuser::CellPath(TopUserType::Star, k))->SetActive(false);
    tab.ProgressDataTopUser(c.answer);
    EXPECT_EQ(c.rows, tab.listTopUserModel.size());
    EXPECT_EQ(c.cells, ShownCells(TopUserType::Star));
    EXPECT_EQ(c.alert, ErrorAlertShown());
    EXPECT_EQ(c.rank, tab.rank);
    EXPECT_EQ(c.rank, host().TextOf(topuser::kRankLabel));
  }
}

TEST_F(TopUserPopupTest, AReadHidesTheRowsBehindTheOverlayUntilItsAnswerCame) {
  ASSERT_NE(nullptr, Open());
  Close();
  server_.SetMode(::test::ServiceMode::Stall);
  // Shown directly and moved on by half a second, so the popup can be looked at while its answer
  // is still outstanding.
  app().ShowPopupTopUser();
  host().Advance(0.5);
  EXPECT_TRUE(Active(topuser::kLoading));
  EXPECT_EQ(0, ShownCells(TopUserType::Star));
  // The tabs stay within reach while a board loads; the one asked for now waits too.
  EXPECT_TRUE(host().Click(topuser::ButtonPath(TopUserType::Level)));
  host().Advance(0.2);
  server_.SetMode(::test::ServiceMode::Normal);
  Settle();
  EXPECT_FALSE(Active(topuser::kLoading));
  EXPECT_EQ(8, ShownCells(TopUserType::Level));
  // The star board's read went on while its tab was hidden.
  EXPECT_EQ(8, Tab(TopUserType::Star).listTopUserModel.size());
  // One request for each of the two openings: leaving the star tab during its read did not make it
  // ask again.
  EXPECT_EQ(2, Fetches(TopUserType::Star));
}

TEST_F(TopUserPopupTest, ShowingThePopupPostsTheLevelAndStarsReached) {
  auto* players = data::PlayerManager::GetInstance();
  // The login row may not have been loaded yet, so it is fetched before its login flag is set.
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  // The flag and the user id are both set before the popup opens, since showing it is what sends
  // the points.
  players->_playerSaveLoginDBModel->login = 1;
  online::SaveGameController::PlayerSave.UserId = "u5";
  player().zoneID = 4;
  player().stageID = 3;
  ASSERT_NE(nullptr, Open());
  // The two posts need not be done when Open returns, so frames are run until both have arrived.
  ASSERT_TRUE(
      host().StepUntil([&] { return server_.PostsTo("/GameService/UpUserPointServlet").size() == 2; }));
  // Type 2 carries the level and type 1 the stars. Zone 4, stage 3 gives 33, which fits ten stages
  // to a zone: (4 - 1) * 10 + 3.
  EXPECT_EQ(33, server_.PostedPoint("u5", 2));
  EXPECT_EQ(data::GameStageManager::GetInstance()->GetTotalStar(), server_.PostedPoint("u5", 1));
}

}  // namespace
}  // namespace game::live
