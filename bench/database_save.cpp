// Cost of the database saves the game makes all the time: the player row after every currency
// change, the update-or-insert of an owned item, a quest count, and a batch of item rows in one
// transaction; then a whole purchase and a whole reward as the game makes them, each played in one
// frame of a headless run. Runs on real files in a temporary data folder. Every benchmark also
// reports how many times per operation a file was flushed to disk ("fsyncs"): the database's and the
// preferences store's flushes are what a player waits for on a phone.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PackagedDatabase.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/records/GameTextAssets.h"
#include "support/GameSingletons.h"

// Every flush of a file to disk made by this program, SQLite's and the preferences store's alike: the
// two calls are taken over here and passed on to the C library.
namespace {
std::atomic<long> flushes{0};
}

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  ++flushes;
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
  ++flushes;
  return real(fd);
}

namespace {

using namespace game::data;
using namespace game::services;

// Counts the flushes of each iteration; reports their mean and the most any one iteration made.
class FlushCount {
 public:
  explicit FlushCount(benchmark::State& state) : state_(state), start_(flushes.load()), last_(start_) {}
  ~FlushCount() {
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["fsyncs"] = static_cast<double>(flushes.load() - start_) / iterations;
    state_.counters["max_fsyncs"] = static_cast<double>(most_);
  }
  /// Marks the end of one iteration.
  void Lap() {
    const long now = flushes.load();
    most_ = std::max(most_, now - last_);
    last_ = now;
  }

 private:
  benchmark::State& state_;
  long start_;
  long last_;
  long most_ = 0;
};

class Folder {
 public:
  Folder() {
    root_ = std::filesystem::temp_directory_path() / ("stonewatch-bench-db-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets");
    PackagedDatabase::Build(root_ / "assets" / "gamedata2.sqlite");
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(root_ / "assets");
    engine::AppData::SetPath(root_ / "data");
    ds = std::make_shared<DataService>("gamedata2.sqlite");
    ds->_connection.CreateTable<PlayerDataModel>();
  }
  ~Folder() {
    ds.reset();
    engine::Resources::SetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::shared_ptr<DataService> ds;

 private:
  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
};

void BM_SavePlayerRow(benchmark::State& state) {
  Folder folder;
  PlayerDataModel player;
  player.id = 1;
  player.name = "Guest 123";
  folder.ds->_connection.Insert(player);
  FlushCount count(state);
  for (auto _ : state) {
    ++player.money;
    benchmark::DoNotOptimize(folder.ds->_connection.Update(player));
    count.Lap();
  }
}
BENCHMARK(BM_SavePlayerRow);

void BM_UpsertItemRow(benchmark::State& state) {
  Folder folder;
  const int held = static_cast<int>(state.range(0));
  {
    SQLiteTransaction tx(folder.ds->_connection);
    for (int i = 1; i <= held; ++i) {
      ItemsDBModel item;
      item.counterID = i;
      item.id = 1 + i % 200;
      item.level = 1;
      item.numb = 1;
      folder.ds->_connection.Insert(item);
    }
    tx.Commit();
  }
  ItemsDBModel item;
  item.counterID = held / 2 + 1;
  FlushCount count(state);
  for (auto _ : state) {
    ++item.level;
    benchmark::DoNotOptimize(folder.ds->_connection.UpdateOrInsert(item));
    count.Lap();
  }
}
BENCHMARK(BM_UpsertItemRow)->Arg(10)->Arg(1000);

void BM_CountSpendForQuests(benchmark::State& state) {
  Folder folder;
  game::campaign::QuestProgressCounters quests;
  quests.BindQuestDatabase(folder.ds, engine::Clock::Now());
  FlushCount count(state);
  for (auto _ : state) {
    quests.SaveCurrentUsingQuest(game::campaign::UsingQuestTarget::Coin, CurrencyDestination::Shop, 30);
    count.Lap();
  }
}
BENCHMARK(BM_CountSpendForQuests);

void BM_SaveItemBatchInOneTransaction(benchmark::State& state) {
  Folder folder;
  const int count = static_cast<int>(state.range(0));
  int next = 1;
  FlushCount flushCount(state);
  for (auto _ : state) {
    SQLiteTransaction tx(folder.ds->_connection);
    for (int i = 0; i < count; ++i) {
      ItemsDBModel item;
      item.counterID = next++;
      item.numb = 1;
      folder.ds->_connection.Insert(item);
    }
    tx.Commit();
    flushCount.Lap();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SaveItemBatchInOneTransaction)->Arg(100);

// A screen's button: plays its operation once in the frame after it is armed. Made before the data
// singletons, it runs before the dispatcher in the frame, as a press read in the input phase does, so
// the saves it queues land in the same frame.
class Button : public engine::ComponentOf<Button> {
 public:
  std::function<void()> onPress;
  bool armed = false;
  void Update() override {
    if (!armed) return;
    armed = false;
    onPress();
  }
};

// A headless run of the game on the built content with a player past the tutorial and rich enough
// for any number of purchases.
class GameRun {
 public:
  GameRun() {
    button = engine::GameObject::Create("Button")->AddComponent<Button>();
    engine::GameObject::Create(GameTextAssets::kTemplateName)
        ->AddComponent<GameTextAssets>()
        ->LoadFromResources();
    host.Step();
    hub = GameDataManager::GetInstance();
    PlayerDataModel& player = *hub->playerData->_playerdata;
    player.Tutorial = 1;
    player.money = 2000000000;
    player.diamond = 1000000000;
    hub->playerData->SavePlayerData();
    host.Step(2);
  }
  ~GameRun() {
    host.Step(2);
    stonewatch::test::DropGameSingletons();
  }
  /// Presses the button and runs the frame.
  void Press() {
    button->armed = true;
    host.Step();
  }

  engine::TestHost host;
  Button* button = nullptr;
  GameDataManager* hub = nullptr;
};

constexpr int kShopPrice = 30;
constexpr int kShopItem = 1;

// A purchase in the shop: the coins go, the player row and the new item's row are saved.
void BM_PurchaseInOneFrame(benchmark::State& state) {
  GameRun run;
  PlayerModel& model = *run.hub->playerData;
  const ItemModel& item = *run.hub->GetItemWithId(kShopItem);
  run.button->onPress = [&] {
    model._playerdata->DecreaseMoney(kShopPrice, CurrencyDestination::Shop);
    model.SavePlayerData();
    model.AddNewItems(item);
    run.hub->listNewItemID.clear();  // the bag screen would show and clear them
  };
  FlushCount count(state);
  for (auto _ : state) {
    run.Press();
    count.Lap();
  }
}
BENCHMARK(BM_PurchaseInOneFrame)->UseRealTime();

// A reward: coins and gems are added and the player row is saved.
void BM_RewardInOneFrame(benchmark::State& state) {
  GameRun run;
  PlayerModel& model = *run.hub->playerData;
  run.button->onPress = [&] {
    model._playerdata->IncreaseMoney(50, CurrencyDestination::Others);
    model._playerdata->IncreaseDiamond(5, CurrencyDestination::Others);
    model.SavePlayerData();
  };
  FlushCount count(state);
  for (auto _ : state) {
    run.Press();
    count.Lap();
  }
}
BENCHMARK(BM_RewardInOneFrame)->UseRealTime();

// An empty frame of the same run, the floor under the two above.
void BM_FrameWithoutSaves(benchmark::State& state) {
  GameRun run;
  run.button->onPress = [] {};
  FlushCount count(state);
  for (auto _ : state) {
    run.Press();
    count.Lap();
  }
}
BENCHMARK(BM_FrameWithoutSaves)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
