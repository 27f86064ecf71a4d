// Save-heavy play killed at random moments: a second process plays purchases, upgrades, level-ups and
// rewards through the real game classes, a few a frame, and tells this one after every frame how many
// of them are saved. This process kills it (SIGKILL) at a random moment, opens the database the way the
// next launch would and checks that the file is whole, that every operation reported saved is there
// and that none is there by halves (coins gone without the item, an item without its price). The next
// run carries on from what the file holds, like a player starting the game again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/MainThreadDispatcher.h"
#include "support/GameSingletons.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::data::CurrencyDestination;
using game::data::GameDataManager;
using game::data::ItemsDBModel;
using game::data::MainHeroesDBModel;
using game::data::PlayerDataModel;
using game::data::PlayerManager;
using game::data::PlayerModel;

// Set for the playing process only.
constexpr const char* kDirEnv = "STONEWATCH_KILL_DIR";
constexpr const char* kPipeEnv = "STONEWATCH_KILL_PIPE";
constexpr const char* kSeedEnv = "STONEWATCH_KILL_SEED";

// The operations, each with a known price and a known trace in the rows, so the rows alone tell how
// many of each were saved and what they must have cost.
enum class Op { Buy, Upgrade, LevelUp, Reward };
constexpr int kBuyPrice = 30;      // coins, for one copy of kBoughtItem
constexpr int kUpgradePrice = 45;  // coins, for one level of the kUpgradedItem copy
constexpr int kLevelUpPrice = 7;   // gems, for one level of kHero
constexpr int kRewardCoins = 50;   // with kRewardGems and one copy of kRewardItem
constexpr int kRewardGems = 11;
constexpr int kBoughtItem = 1;      // a weapon
constexpr int kRewardItem = 2;      // another weapon
constexpr int kUpgradedItem = 201;  // an armour piece, owned once from the start
constexpr int kHero = 1;
constexpr int kStartCoins = 1000000;  // enough that no charge is ever cut at zero
constexpr int kStartGems = 1000000;

constexpr int kRuns = 40;
constexpr int kFramesPerRun = 120;  // a run that is not killed by then ends normally
constexpr unsigned kSeed = 20240611;

// The fixed order of operations: the nth operation ever played is always the same kind.
Op OpAt(int index) {
  std::minstd_rand draw(static_cast<unsigned>(index) + 1);
  draw.discard(3);
  return static_cast<Op>(draw() % 4);
}

// What the rows say was saved.
struct Saved {
  int bought = 0;
  int rewarded = 0;
  int upgrades = 0;
  int levelUps = 0;
  int money = 0;
  int diamond = 0;
  int Count() const { return bought + rewarded + upgrades + levelUps; }
};

Saved FromRows(const std::vector<ItemsDBModel>& items, const std::vector<MainHeroesDBModel>& heroes,
               const PlayerDataModel& player) {
  Saved saved;
  for (const auto& item : items) {
    if (item.id == kBoughtItem) ++saved.bought;
    if (item.id == kRewardItem) ++saved.rewarded;
    if (item.id == kUpgradedItem) saved.upgrades = item.level - 1;
  }
  for (const auto& hero : heroes)
    if (hero.charID == kHero) saved.levelUps = hero.level - 1;
  saved.money = player.money;
  saved.diamond = player.diamond;
  return saved;
}

// The rows that the first `count` operations leave, played whole.
Saved Expected(int count) {
  Saved want;
  for (int i = 0; i < count; ++i) {
    switch (OpAt(i)) {
      case Op::Buy:
        ++want.bought;
        break;
      case Op::Upgrade:
        ++want.upgrades;
        break;
      case Op::LevelUp:
        ++want.levelUps;
        break;
      case Op::Reward:
        ++want.rewarded;
        break;
    }
  }
  want.money =
      kStartCoins - kBuyPrice * want.bought - kUpgradePrice * want.upgrades + kRewardCoins * want.rewarded;
  want.diamond = kStartGems - kLevelUpPrice * want.levelUps + kRewardGems * want.rewarded;
  return want;
}

std::string Describe(const Saved& s) {
  return "bought " + std::to_string(s.bought) + ", rewarded " + std::to_string(s.rewarded) + ", upgrades " +
         std::to_string(s.upgrades) + ", level-ups " + std::to_string(s.levelUps) + ", coins " +
         std::to_string(s.money) + ", gems " + std::to_string(s.diamond);
}

// ---------------------------------------------------------------------------------------------------
// The playing process

// Plays a few operations each frame from its Update, as screens do from their buttons.
class Player : public engine::ComponentOf<Player> {
 public:
  GameDataManager* hub = nullptr;
  std::shared_ptr<ItemsDBModel> upgraded;
  std::shared_ptr<MainHeroesDBModel> hero;
  int next = 0;
  std::minstd_rand draw;
  // The count of operations whose queued saves have run; shared with the queued marker, which may
  // run after this component is gone.
  std::shared_ptr<int> queuedAndRun = std::make_shared<int>(0);

  void Update() override {
    if (!hub) return;  // not playing yet
    const int ops = 1 + static_cast<int>(draw() % 3);
    for (int i = 0; i < ops; ++i) Play(OpAt(next++));
    // Runs after the saves just queued, in the same pass of the dispatcher.
    game::services::MainThreadDispatcher::Enqueue([count = queuedAndRun, upTo = next] { *count = upTo; });
  }

 private:
  void Play(Op op) {
    PlayerModel& model = *hub->playerData;
    PlayerDataModel& player = *model._playerdata;
    switch (op) {
      case Op::Buy:
        player.DecreaseMoney(kBuyPrice, CurrencyDestination::Shop);
        model.SavePlayerData();
        model.AddNewItems(*hub->GetItemWithId(kBoughtItem));
        break;
      case Op::Upgrade:
        player.DecreaseMoney(kUpgradePrice, CurrencyDestination::UpgradingItem);
        model.SavePlayerData();
        ++upgraded->level;
        if (upgraded->_itemModel) upgraded->_itemModel->level = upgraded->level;
        PlayerManager::GetInstance()->SaveItems(upgraded);
        break;
      case Op::LevelUp:
        player.DecreaseDiamond(kLevelUpPrice, CurrencyDestination::UpgradingHero);
        model.SavePlayerData();
        ++hero->level;
        PlayerManager::GetInstance()->SaveMainHeroes(hero);
        break;
      case Op::Reward:
        player.IncreaseMoney(kRewardCoins, CurrencyDestination::Others);
        player.IncreaseDiamond(kRewardGems, CurrencyDestination::Others);
        model.AddNewItems(*hub->GetItemWithId(kRewardItem));
        model.SavePlayerData();
        break;
    }
  }
};

void Report(int pipe, int saved) {
  const std::string line = std::to_string(saved) + "\n";
  ASSERT_EQ(::write(pipe, line.data(), line.size()), static_cast<ssize_t>(line.size()));
}

// Run by the test below in a child process, once per launch.
TEST(SaveKillTest, Child) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a child process by ReportedSavesSurviveAKillWhole";
  const int pipe = std::atoi(std::getenv(kPipeEnv));
  const unsigned seed = static_cast<unsigned>(std::strtoul(std::getenv(kSeedEnv), nullptr, 10));

  engine::TestHost host;
  engine::AppData::SetPath(dirText);
  engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
  stonewatch::test::DropGameSingletons();
  engine::GameObject::Create(game::data::GameTextAssets::kTemplateName)
      ->AddComponent<game::data::GameTextAssets>()
      ->LoadFromResources();
  // A screen may come before the dispatcher in the frame or after it; the seed picks which: made before
  // the hub, the player plays before the dispatcher runs in each frame.
  Player* player = nullptr;
  if (seed % 2 == 0) player = engine::GameObject::Create("Player")->AddComponent<Player>();
  host.Step();

  GameDataManager* hub = GameDataManager::GetInstance();
  PlayerModel& model = *hub->playerData;
  PlayerDataModel& row = *model._playerdata;
  if (row.Tutorial == 0) {
    // The first launch: past the tutorial, rich, with the hero and the armour piece to improve.
    row.Tutorial = 1;
    row.money = kStartCoins;
    row.diamond = kStartGems;
    model.SavePlayerData();
    auto hero = std::make_shared<MainHeroesDBModel>();
    hero->charID = kHero;
    hero->level = 1;
    hero->evolutionLevel = 1;
    model.listMainHeroesDB[kHero] = hero;
    PlayerManager::GetInstance()->SaveMainHeroes(hero);
    model.AddNewItems(*hub->GetItemWithId(kUpgradedItem));
    host.Step(2);
  }

  if (!player) player = engine::GameObject::Create("Player")->AddComponent<Player>();
  player->hub = hub;
  player->draw.seed(seed);
  player->hero = model.listMainHeroesDB.at(kHero);
  for (const auto& [counterID, item] : model.listAllItemsDB)
    if (item->id == kUpgradedItem) player->upgraded = item;
  ASSERT_NE(player->upgraded, nullptr);
  std::vector<ItemsDBModel> items;
  for (const auto& [counterID, item] : model.listAllItemsDB) items.push_back(*item);
  const Saved start = FromRows(items, {*player->hero}, row);
  player->next = start.Count();
  *player->queuedAndRun = start.Count();
  Report(pipe, start.Count());

  for (int frame = 0; frame < kFramesPerRun; ++frame) {
    host.Step();
    Report(pipe, *player->queuedAndRun);
  }
  host.Step(2);
  stonewatch::test::DropGameSingletons();
}

// ---------------------------------------------------------------------------------------------------
// The killing process

stonewatch::test::KillChild Launch(const fs::path& dir, unsigned seed) {
  return stonewatch::test::LaunchKillChild("SaveKillTest.Child", kPipeEnv,
                                           {{kDirEnv, dir.string()}, {kSeedEnv, std::to_string(seed)}});
}

// Reads whole report lines; false at the end of the pipe. `latest` is the last count reported.
bool ReadReport(int fd, std::string& pending, int& latest) {
  std::string line;
  if (!stonewatch::test::ReadReportLine(fd, pending, line)) return false;
  latest = std::stoi(line);
  return true;
}

// The next launch's view of the file: null, with the reason, when it is damaged or has no player.
std::optional<Saved> ReadBack(const fs::path& file, std::string& problem) {
  game::data::SQLiteConnection db(file.string());
  const std::string check = game::data::DbValueText(db.ExecuteScalar("pragma integrity_check"));
  if (check != "ok") {
    problem = "integrity check: " + check;
    return std::nullopt;
  }
  const auto players = db.Table<PlayerDataModel>().ToList();
  if (players.size() != 1) {
    problem = std::to_string(players.size()) + " player rows";
    return std::nullopt;
  }
  return FromRows(db.Table<ItemsDBModel>().ToList(), db.Table<MainHeroesDBModel>().ToList(), players[0]);
}

TEST(SaveKillTest, ReportedSavesSurviveAKillWhole) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the playing process";
  const fs::path root = stonewatch::test::MakeTempDir("stonewatch-kill");
  const fs::path dir = root / "data";
  std::mt19937 draw(kSeed);
  int reportedSaved = 0;
  int kills = 0;
  int halfSaved = 0;
  int lost = 0;
  int played = 0;  // operations found saved over all runs

  for (int run = 0; run < kRuns; ++run) {
    fs::create_directories(dir);
    stonewatch::test::KillChild child = Launch(dir, draw());
    // Killed after a random number of frames and a random part of the next one.
    const int framesBeforeKill = std::uniform_int_distribution<int>(1, 25)(draw);
    const int microseconds = std::uniform_int_distribution<int>(0, 20000)(draw);
    std::string pending;
    int latest = -1;
    int frames = 0;
    bool killed = false;
    while (ReadReport(child.reports, pending, latest)) {
      reportedSaved = std::max(reportedSaved, latest);
      if (!killed && ++frames == framesBeforeKill) {
        ::usleep(static_cast<useconds_t>(microseconds));
        ::kill(child.pid, SIGKILL);
        killed = true;
      }
    }
    const stonewatch::test::ChildEnd end = stonewatch::test::ReapKillChild(child);
    ASSERT_NE(end, stonewatch::test::ChildEnd::Failed) << "the playing process failed in run " << run;
    if (end == stonewatch::test::ChildEnd::Killed) ++kills;

    std::string problem;
    const std::optional<Saved> read = ReadBack(dir / PlayerManager::DB_NAME, problem);
    ASSERT_TRUE(read) << "run " << run << ": " << problem;
    const Saved& saved = *read;
    const Saved want = Expected(saved.Count());
    const bool whole = saved.bought == want.bought && saved.rewarded == want.rewarded &&
                       saved.upgrades == want.upgrades && saved.levelUps == want.levelUps &&
                       saved.money == want.money && saved.diamond == want.diamond;
    if (saved.Count() < reportedSaved) {
      ++lost;
      ADD_FAILURE() << "run " << run << ": " << reportedSaved
                    << " operations were reported saved, the file holds " << saved.Count();
    }
    if (!whole) {
      ++halfSaved;
      ADD_FAILURE() << "run " << run
                    << ": the file holds an operation by halves\n  saved:    " << Describe(saved)
                    << "\n  expected: " << Describe(want);
    }
    played = std::max(played, saved.Count());
    if (!whole || saved.Count() < reportedSaved) {
      // Start again from a new game, so the later runs still say something.
      fs::remove_all(dir);
      reportedSaved = 0;
    }
  }
  std::printf(
      "%d runs, %d killed, up to %d operations saved: %d left an operation by halves, %d lost reported "
      "saves\n",
      kRuns, kills, played, halfSaved, lost);
  EXPECT_GT(kills, kRuns / 2) << "most runs should end in a kill";
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
