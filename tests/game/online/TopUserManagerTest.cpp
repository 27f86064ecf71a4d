/*
 * Checks two jobs of the ranking code: wording a win or loss with a computed percentage, and
 * remembering the player's best level, stars and combat power. The sentence tests set up a stage
 * or boss and compare the text. The best tests run a check, step the host until the post is
 * answered, then look at the value in memory, the stored value and the server's record. One
 * fixture uses a simple server with a set answer, the other a fuller one that can refuse or stall.
 * The instance reads its stored bests when first created, so the fixtures reset it around each
 * test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/enemies/Enemy.h"
#include "game/online/GameServiceTestServer.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/TopUserLocalServerManager.h"
#include "game/online/TopUserManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using data::LevelMode;
using engine::PlayerPrefs;

constexpr const char* kCyan = "<color=\"#00FFD4\">";
constexpr const char* kRed = "<color=\"red\">";
constexpr const char* kClose = "</color>";

// What the sentences read with language texts that show their key and where each argument goes.
std::string Win(int rank, const std::string& percent) {
  // Rank 6 has two coloured parts, a red star and then the cyan percentage, so it does not follow
  // the pattern of the other ranks.
  if (rank == 6) return std::string("win_rank_6:") + kRed + "*" + kClose + kCyan + percent + kClose;
  return "win_rank_" + std::to_string(rank) + ":" + kCyan + percent + kClose;
}
// Losses put the percentage in red and have no form of their own for a sixth rank.
std::string Lose(int rank, const std::string& percent) {
  return "lose_rank_" + std::to_string(rank) + ":" + kRed + percent + kClose;
}

// The log-in row as start-up loads it, with `login` set.
void SetLogin(int login) {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  players->_playerSaveLoginDBModel->login = login;
}

// Each call adds a row, and the star check posts their sum: rows of 3 and 2 stars give 5.
void StoreStars(int zone, int stage, int stars) {
  data::GameStageDBModel row;
  row.zoneID = zone;
  row.stageID = stage;
  row.numbStar = stars;
  data::PlayerManager::GetInstance()->ds->_connection.Insert(row);
}

class TopUserManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    ::setenv(SaveGameConfig::kBaseAddressSetting, server_.Address().c_str(), 1);
    ::setenv(Request::kSigningKeySetting, "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1", 1);
    SaveGameController::PlayerSave = {};
    SaveGameController::PlayerSave.UserId = "u42";
    SetLogin(1);
    // Dropped here so that the first GetInstance in the test body reads the preferences as the
    // test has left them.
    TopUserManager::ResetInstance();
    auto& texts = services::Lang::getInstance()->languageData;
    for (int rank = 1; rank <= 5; ++rank) {
      // The placeholders are out of numeric order on purpose: {0} opens the colour, {2} is the
      // percentage and {1} closes the colour. Win and Lose spell out the result.
      texts["win_rank_" + std::to_string(rank)] = "win_rank_" + std::to_string(rank) + ":{0}{2}{1}";
      texts["lose_rank_" + std::to_string(rank)] = "lose_rank_" + std::to_string(rank) + ":{0}{2}{1}";
    }
    // Five arguments: {0} and {1} wrap the star, {2} and {3} wrap the percentage, which is {4}.
    texts["win_rank_6"] = "win_rank_6:{0}*{1}{2}{4}{3}";
  }
  void TearDown() override {
    TopUserManager::ResetInstance();
    ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    ::unsetenv(Request::kSigningKeySetting);
    SaveGameController::PlayerSave = {};
  }

  // A stage whose two waves wait 10 s each: its spawn time is 40 s.
  static std::shared_ptr<data::LevelModel> Stage(int zone, int id, LevelMode mode) {
    // Two waves of one enemy each; the resulting 40 s is what the play times in the win and loss
    // tables are measured against.
    auto level = battle::test::LevelOfWaves({1, 1}, {10.0f, 10.0f});
    level->zoneId = zone;
    level->id = id;
    level->leveMode = mode;
    return level;
  }
  // The (type, point) of every post, sorted, the service got, once `count` have arrived and nothing more
  // came.
  std::vector<std::pair<std::string, std::string>> PostsAfter(size_t count) {
    // Waiting for at least the wanted count and then stepping on lets a surplus post arrive, so
    // that the caller's comparison of the whole list can catch it. The extra steps also let the
    // answers come back before bests are read.
    EXPECT_TRUE(test::StepUntil(host_, [&] { return server_.PostCount() >= count; }));
    test::StepFor(host_, 50);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& post : server_.Posts())
      out.emplace_back(post.fields.at(2).second, post.fields.at(3).second);
    // Posts run side by side, so they may arrive in any order.
    std::sort(out.begin(), out.end());
    return out;
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  test::GameServiceTestServer server_;
};

using Posts = std::vector<std::pair<std::string, std::string>>;

// The score adds four parts: castle value / 20, 10 divided by the play time in spawn times, a part
// for the place, and 0, 5 or 10 for Easy, Normal or Hard. Zone 1 stage 1 on Hard with 100 and a
// ratio of 2 gives 5 + 5 + 2 + 10 = 22. Totals of 100 or more show as 99.99.
TEST_F(TopUserManagerTest, AWinIsScoredFromCastlePlayTimePlaceAndMode) {
  struct Case {
    int zone, id;
    LevelMode mode;
    float blood, playTimeOfSpawnTime;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {1, 5, LevelMode::Normal, 80, 1, Win(1, "25")},     // 4 + 10 + 6 + 5
      {10, 10, LevelMode::Hard, 0, 10, Win(6, "99.99")},  // place held at 95: any win passes 100
      {2, 2, LevelMode::Easy, 50, 3, Win(1, "26.33")},    // 2.5 + 3.33 + 20.5
      {4, 1, LevelMode::Easy, 0, 1, Win(2, "50")},        // 10 + 40
      {5, 1, LevelMode::Easy, 0, 1, Win(3, "60")},
      {6, 1, LevelMode::Easy, 0, 1, Win(4, "70")},
      {8, 1, LevelMode::Easy, 0, 1, Win(6, "90")},
      {9, 3, LevelMode::Easy, 0, 1000, Win(6, "94.01")},  // 91 is held at 90 + 9 / 2 = 94
      {9, 1, LevelMode::Easy, 0, 1, Win(6, "99.99")},     // exactly 100
      {1, 1, LevelMode::Hard, 100, 2, Win(1, "22")},      // 5 + 5 + 2 + 10
  };
  for (const Case& c : cases) {
    auto level = Stage(c.zone, c.id, c.mode);
    // The table holds a ratio, so a 3 means 120 s for a spawn time of 40 s, and the time part is
    // 10 / 3 = 3.33.
    const float playTime = level->GetAllTimeTakeToSpawn() * c.playTimeOfSpawnTime;
    EXPECT_EQ(c.sentence, TopUserManager::GetInstance()->CheckTopOnWin(*level, playTime, c.blood))
        << "zone " << c.zone << " stage " << c.id;
  }
}

// The score is a base for the boss plus its level times 5, or times 8 from level 7 on. Boss 29 has
// base 30, so level 6 gives 30 + 30 = 60 and level 8 gives 30 + 64 = 94. An unknown boss has base
// 0.
TEST_F(TopUserManagerTest, ABossHunterWinIsScoredFromTheBossAndItsLevel) {
  struct Case {
    int bossID, level;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {24, 9, Win(6, "99.99")},                         // 40 + 72
      {21, 3, Win(1, "20")},                            // 5 + 15
      {30, 6, Win(1, "30")},                            // no base for an unknown boss
      {20, 2, Win(1, "10")},    {29, 4, Win(2, "50")},  // 30 + 20
      {29, 6, Win(3, "60")},    {21, 7, Win(3, "61")},  // from level 7 a level counts 8
      {22, 8, Win(4, "74")},    {29, 8, Win(6, "94")}, {23, 10, Win(6, "99.99")},  // exactly 100
  };
  for (const Case& c : cases) {
    data::BossHunterModel boss;
    boss.bossID = c.bossID;
    boss.curLevel = c.level;
    EXPECT_EQ(c.sentence, TopUserManager::GetInstance()->CheckTopOnWinBoss(boss))
        << c.bossID << "@" << c.level;
  }
}

// Scores in this band have two possible sentences, so the test predicts the draw instead of fixing
// one: odd gives rank 6 and even rank 5, with the same percentage.
TEST_F(TopUserManagerTest, AWinFromEightyToBelowNinetyIsWordedByAnOddOrEvenDraw) {
  data::BossHunterModel boss;  // no base, level 10: 80
  boss.bossID = 25;
  boss.curLevel = 10;
  bool sawOdd = false, sawEven = false;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    const bool odd = engine::Random::Range(1, 10) % 2 == 1;
    (odd ? sawOdd : sawEven) = true;
    // Seeding again repeats the sequence, so the call under test draws the number just predicted.
    // This holds as long as that draw is its first and uses the same range.
    engine::Random::InitState(seed);
    EXPECT_EQ(odd ? Win(6, "80") : Win(5, "80"), TopUserManager::GetInstance()->CheckTopOnWinBoss(boss))
        << seed;
  }
  // Without this, 30 seeds that all fell on one side would leave the other sentence untested.
  EXPECT_TRUE(sawOdd && sawEven);
}

// T is the play time in quarters of the spawn time, times 10 over 10: 20 s gives 5 and 48 s gives
// 12. The percentage is 100 minus T and the place and mode parts, so 48 s shows 68 with 12 enemies
// or none. Past the spawn time K = T + 15 - enemies picks the sentence: 60 s with 20 left gives
// 10, worded as rank 4 like T = 10 at 40 s.
TEST_F(TopUserManagerTest, ALossIsWordedByPlayTimeAndTheEnemiesLeftOnceEveryWaveIsOut) {
  battle::EnemyWaveManager* driver = battle::test::IdleDriver(Stage(2, 1, LevelMode::Easy));
  std::vector<enemies::Enemy*> enemies;
  for (int i = 0; i < 20; ++i)
    enemies.push_back(engine::GameObject::Create("Enemy")->AddComponent<enemies::Enemy>());
  struct Case {
    int zone, id;
    LevelMode mode;
    float playTime;  // the spawn time is 40 s
    int alive;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {2, 1, LevelMode::Easy, 20, 0, Lose(2, "75")},   // T = 5, score 25
      {2, 1, LevelMode::Easy, 48, 12, Lose(5, "68")},  // T = 12, K = 12 + 15 - 12
      {2, 1, LevelMode::Easy, 16, 12, Lose(1, "76")},  // before the spawn time the enemies don't count
      {2, 1, LevelMode::Easy, 32, 0, Lose(3, "72")},
      {2, 1, LevelMode::Easy, 40, 12, Lose(4, "70")},  // at the spawn time exactly, still T alone
      {2, 1, LevelMode::Easy, 60, 20, Lose(4, "65")},  // K = 15 + 15 - 20
      {2, 1, LevelMode::Easy, 48, 0, Lose(5, "68")},
      {10, 10, LevelMode::Hard, 20, 0, Lose(2, "1")},     // a score above 100 shows 1
      {1, 3, LevelMode::Normal, 10, 0, Lose(1, "88.5")},  // 2.5 + 4 + 5
  };
  for (const Case& c : cases) {
    // The loss check is not handed the enemies; it finds them through the driver, so the list is
    // rebuilt to the wanted length for each case.
    driver->listEnemy.clear();
    for (int i = 0; i < c.alive; ++i) driver->listEnemy.emplace_back(enemies[static_cast<size_t>(i)]);
    auto level = Stage(c.zone, c.id, c.mode);
    // The last argument takes no part in the expected sums: 20 s in zone 2 gives 5 + 20 = 25 and
    // shows 75.
    EXPECT_EQ(c.sentence, TopUserManager::GetInstance()->CheckTopOnLose(*level, c.playTime, 50))
        << "zone " << c.zone << " at " << c.playTime << " s with " << c.alive;
  }
}

// Halves round away from zero (0.125 gives 0.13), trailing zeros are dropped, and a negative value
// that rounds to nothing shows as 0 without a sign.
TEST_F(TopUserManagerTest, PercentagesShowAtMostTwoDecimalsInTheDevicesCulture) {
  struct Case {
    float value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {25.0f, "25"},    {99.99f, "99.99"}, {26.333334f, "26.33"}, {0.125f, "0.13"}, {88.5f, "88.5"},
      {99.995f, "100"}, {1.0f, "1"},       {0.001f, "0"},         {-0.004f, "0"},   {-3.256f, "-3.26"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, TopUserManager::FormatPercent(c.value)) << c.value;
  // The second text is the decimal separator, giving 26,33. The first, the group separator, does
  // not appear in 1234.
  services::MPHelper::SetCulture({".", ",", "-"});
  EXPECT_EQ("26,33", TopUserManager::FormatPercent(26.333334f));
  EXPECT_EQ("1234", TopUserManager::FormatPercent(1234.0f));
}

// Combat power is stored as text because 9000000000 does not fit in the 32-bit integer used for
// the other two.
TEST_F(TopUserManagerTest, TheFirstInstanceTakesTheStoredBests) {
  PlayerPrefs::SetInt("topLevel", 12);
  PlayerPrefs::SetInt("topStar", 30);
  PlayerPrefs::SetString("topCombatPower", "9000000000");
  const TopUserManager* bests = TopUserManager::GetInstance();
  EXPECT_EQ(12, bests->topLevel);
  EXPECT_EQ(30, bests->topStar);
  EXPECT_EQ(9000000000LL, bests->topCombatPower);

  // Stored values are read when an instance is created, so a changed preference needs a new
  // instance. Text with anything after the digits counts as 0 and does not disturb the other
  // bests.
  TopUserManager::ResetInstance();
  PlayerPrefs::SetString("topCombatPower", "12ab");
  EXPECT_EQ(0, TopUserManager::GetInstance()->topCombatPower);
  EXPECT_EQ(12, TopUserManager::GetInstance()->topLevel);
}

// The two arguments become one number, ten for each full zone before this one plus the stage: (5,
// 2) is 10 + 5 = 15. The repeated 15 and the lower 14 post nothing, while 16 does.
TEST_F(TopUserManagerTest, ALevelIsPostedAndStoredOnlyWhenAboveTheBest) {
  TopUserManager* bests = TopUserManager::GetInstance();
  bests->CheckTopLevel(5, 2);  // 15
  bests->CheckTopLevel(5, 2);
  bests->CheckTopLevel(4, 2);
  bests->CheckTopLevel(6, 2);
  EXPECT_EQ((Posts{{"2", "15"}, {"2", "16"}}), PostsAfter(2));
  EXPECT_EQ(16, bests->topLevel);
  EXPECT_EQ(16, PlayerPrefs::GetInt("topLevel"));
}

// Stars differ from the other two bests: a total equal to the best is posted again, and one below
// it is not.
TEST_F(TopUserManagerTest, AStarTotalEqualToTheBestIsPostedAgain) {
  StoreStars(1, 1, 3);
  StoreStars(1, 2, 2);
  TopUserManager* bests = TopUserManager::GetInstance();
  bests->CheckTopStar();
  bests->CheckTopStar();
  EXPECT_EQ((Posts{{"1", "5"}, {"1", "5"}}), PostsAfter(2));
  EXPECT_EQ(5, PlayerPrefs::GetInt("topStar"));

  // Raising the best by hand puts the stored rows' total of 5 below it, so the post count has to
  // stay at 2.
  bests->topStar = 6;
  bests->CheckTopStar();
  EXPECT_EQ(2u, PostsAfter(2).size());
  EXPECT_EQ(6, bests->topStar);
}

// Uses a value beyond 32 bits throughout, so a narrowing in the post, the stored text or the
// reload would show. The reset at the end makes the new instance read that text back.
TEST_F(TopUserManagerTest, ACombatPowerIsPostedAndStoredAsDigitsWhenAboveTheBest) {
  TopUserManager* bests = TopUserManager::GetInstance();
  bests->CheckTopCP(9000000000LL);
  bests->CheckTopCP(9000000000LL);
  bests->CheckTopCP(100);
  EXPECT_EQ((Posts{{"3", "9000000000"}}), PostsAfter(1));
  EXPECT_EQ("9000000000", PlayerPrefs::GetString("topCombatPower"));
  TopUserManager::ResetInstance();
  EXPECT_EQ(9000000000LL, TopUserManager::GetInstance()->topCombatPower);
}

// One level check while logged out sets all three bests in memory to 0 but leaves the stored ones
// alone. After a log-in the current values therefore go out even though they lie below what was
// stored, such as level 3 against 20.
TEST_F(TopUserManagerTest, AfterAChecksWhileLoggedOutTheFirstChecksOfALogInPostTheCurrentValues) {
  PlayerPrefs::SetInt("topLevel", 20);
  PlayerPrefs::SetInt("topStar", 9);
  PlayerPrefs::SetString("topCombatPower", "500");
  StoreStars(1, 1, 3);
  SetLogin(0);
  TopUserManager* bests = TopUserManager::GetInstance();
  bests->CheckTopLevel(1, 1);
  EXPECT_EQ(0, bests->topLevel);
  EXPECT_EQ(0, bests->topStar);
  EXPECT_EQ(0, bests->topCombatPower);
  bests->CheckTopStar();
  bests->CheckTopCP(400);
  EXPECT_EQ(20, PlayerPrefs::GetInt("topLevel"));
  EXPECT_EQ(9, PlayerPrefs::GetInt("topStar"));
  EXPECT_EQ("500", PlayerPrefs::GetString("topCombatPower"));

  SetLogin(1);
  bests->CheckTopLevel(3, 1);
  bests->CheckTopStar();
  bests->CheckTopCP(400);
  EXPECT_EQ((Posts{{"1", "3"}, {"2", "3"}, {"3", "400"}}), PostsAfter(3));
}

// The bests against the game service as it speaks: a best is kept once the service takes its post.
class TopUserBestsTest : public stonewatch::test::GameTest {
 public:
  static constexpr const char* kScorePath = "/GameService/UpUserPointServlet";

  void SetUp() override {
    server_.Configure();
    SaveGameController::PlayerSave = {};
    SaveGameController::PlayerSave.UserId = "u7";
    SetLogin(1);
    TopUserManager::ResetInstance();
    StoreStars(1, 1, 3);
    StoreStars(1, 2, 2);
  }
  void TearDown() override {
    TopUserManager::ResetInstance();
    SaveGameController::PlayerSave = {};
  }

  // Steps until the service has had `count` score posts and their answers are in.
  void AnsweredPosts(size_t count) {
    // The count is the total since the test began, not since the last call. Waiting for at least
    // that many and then checking for equality catches both a missing and a surplus post.
    EXPECT_TRUE(test::StepUntil(host_, [&] { return server_.PostsTo(kScorePath).size() >= count; }));
    test::StepFor(host_, 50);
    EXPECT_EQ(count, server_.PostsTo(kScorePath).size());
  }

  // One kind of best: its check, its value in memory and its stored value.
  struct Kind {
    // Plain function pointers let one loop run the same steps for all three bests. They go through
    // GetInstance on each call, so no entry holds on to an instance.
    const char* name;
    int type;
    void (*check)();
    int64_t (*best)();
    std::string (*stored)();
    int64_t value;  // what the check posts
  };
  static std::vector<Kind> Kinds() {
    // The values follow from the setup: stage 4 in zone 2 is 10 + 4 = 14, and the stored rows give
    // 3 + 2 = 5 stars. Types 2, 1 and 3 are those the posts carry.
    return {
        {"level", 2, [] { TopUserManager::GetInstance()->CheckTopLevel(4, 2); },
         [] { return int64_t{TopUserManager::GetInstance()->topLevel}; },
         [] { return std::to_string(PlayerPrefs::GetInt("topLevel", 0)); }, 14},
        {"stars", 1, [] { TopUserManager::GetInstance()->CheckTopStar(); },
         [] { return int64_t{TopUserManager::GetInstance()->topStar}; },
         [] { return std::to_string(PlayerPrefs::GetInt("topStar", 0)); }, 5},
        {"combat power", 3, [] { TopUserManager::GetInstance()->CheckTopCP(9000000000LL); },
         [] { return TopUserManager::GetInstance()->topCombatPower; },
         [] { return PlayerPrefs::GetString("topCombatPower", "0"); }, 9000000000LL},
    };
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  ::test::GameServiceServer server_;
};

// A best that was raised before the answer came would hide a refused post for good, as the same
// value would no longer count as higher. So after a refusal both the memory and the stored value
// must still read 0.
TEST_F(TopUserBestsTest, ABestIsKeptOnlyOnceTheServiceTookItSoAFailedPostIsMadeAgain) {
  size_t posts = 0;
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    // The queued status is used up by the first post, so the second check of the same kind is
    // answered normally.
    server_.QueueStatus(kScorePath, 3);  // the service refuses the first
    kind.check();
    AnsweredPosts(++posts);
    EXPECT_EQ(0, kind.best());
    EXPECT_EQ("0", kind.stored());

    kind.check();  // the same value again: made again, and taken
    AnsweredPosts(++posts);
    EXPECT_EQ(kind.value, kind.best());
    EXPECT_EQ(std::to_string(kind.value), kind.stored());
    EXPECT_EQ(std::optional<int64_t>(kind.value), server_.PostedPoint("u7", kind.type));
  }
  for (const auto& post : server_.Posts()) EXPECT_TRUE(post.valid) << post.problem;
}

// Until its answer arrives, a value on its way holds back equal and lower ones: the second 14 and
// the 13 are not posted, yet the best still reads 0.
TEST_F(TopUserBestsTest, APostOnItsWayIsNotMadeTwiceAndAStoppedOneIsMadeAgain) {
  server_.SetMode(::test::ServiceMode::Stall);
  TopUserManager* bests = TopUserManager::GetInstance();
  bests->CheckTopLevel(4, 2);
  bests->CheckTopLevel(4, 2);  // 14 is on its way
  bests->CheckTopLevel(3, 2);
  EXPECT_TRUE(test::StepUntil(host_, [&] { return server_.PostCount() >= 1; }));
  test::StepFor(host_, 50);
  EXPECT_EQ(1u, server_.PostCount());
  EXPECT_EQ(0, bests->topLevel);

  // The post dies with its object: not taken, so the next check makes it again.
  engine::Destroy(TopUserLocalServerManager::instance()->gameObject());
  host_.Step(1);
  server_.SetMode(::test::ServiceMode::Normal);
  bests->CheckTopLevel(4, 2);
  // The total is 2 because the stalled post had reached the server and stays in its record.
  AnsweredPosts(2);
  EXPECT_EQ(14, bests->topLevel);
  EXPECT_EQ(14, PlayerPrefs::GetInt("topLevel"));
}

TEST_F(TopUserBestsTest, OnceTakenAnEqualStarTotalIsPostedAgainAndAnEqualLevelOrCombatPowerIsNot) {
  // Listed in the order of Kinds, by which it is indexed. The first post is counted before the
  // second check, so n - 1 is added after it; the running totals are 1, 1 for level, 2, 3 for
  // stars and 4, 4 for combat power.
  const std::vector<size_t> postsOfTwoChecks = {1, 2, 1};  // level, stars, combat power
  const std::vector<Kind> kinds = Kinds();
  size_t posts = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    kinds[i].check();
    AnsweredPosts(++posts);
    kinds[i].check();
    posts += postsOfTwoChecks[i] - 1;
    AnsweredPosts(posts);
  }
}

// The stored level of 20 survives the logged-out checks but is no bar afterwards: the 14 posted
// after the log-in is taken and replaces it.
TEST_F(TopUserBestsTest, ChecksWhileLoggedOutPostNothingAndTheFirstOnesAfterALogInPost) {
  PlayerPrefs::SetInt("topLevel", 20);
  SetLogin(0);
  for (const Kind& kind : Kinds()) kind.check();
  test::StepFor(host_, 100);
  EXPECT_EQ(0u, server_.PostCount());
  // The first check has set the loaded 20 to 0 in memory, so all three kinds read 0 here.
  for (const Kind& kind : Kinds()) EXPECT_EQ(0, kind.best()) << kind.name;
  EXPECT_EQ(20, PlayerPrefs::GetInt("topLevel"));  // the stored best stays

  SetLogin(1);
  for (const Kind& kind : Kinds()) kind.check();
  AnsweredPosts(3);
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(kind.value, kind.best());
    EXPECT_EQ(std::optional<int64_t>(kind.value), server_.PostedPoint("u7", kind.type));
  }
  EXPECT_EQ(14, PlayerPrefs::GetInt("topLevel"));
}

// Six checks without an address give one notice and change no stored best. The address is looked
// up again on a later check, so posting starts without a new instance.
TEST_F(TopUserBestsTest, OfflineTheChecksSaySoOnceAndPostOnceTheServiceIsSet) {
  const std::string address = server_.Address();
  ::unsetenv(SaveGameConfig::kBaseAddressSetting);
  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; ++round)
    for (const Kind& kind : Kinds()) kind.check();
  test::StepFor(host_, 100);
  const std::string log = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = log.find("scores are not posted"); at != std::string::npos;
       at = log.find("scores are not posted", at + 1))
    ++lines;
  EXPECT_EQ(1u, lines) << log;
  // Nothing was accepted, so the preferences are still unset and their default of 0 is read.
  for (const Kind& kind : Kinds()) EXPECT_EQ("0", kind.stored()) << kind.name;

  ::setenv(SaveGameConfig::kBaseAddressSetting, address.c_str(), 1);
  // The values that could not be sent before are now posted, once each, which shows that the
  // offline attempts were not taken for posts still on their way.
  for (const Kind& kind : Kinds()) kind.check();
  AnsweredPosts(3);
  for (const Kind& kind : Kinds()) EXPECT_EQ(std::to_string(kind.value), kind.stored()) << kind.name;
}

}  // namespace
}  // namespace game::online
