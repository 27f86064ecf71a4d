// Cost of the database saves the game makes all the time: the player row after every currency
// change, the update-or-insert of an owned item, a quest count, and a batch of item rows in one
// transaction. Runs on a real file in a temporary data folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/database/DataService.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PackagedDatabase.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"

namespace {

using namespace game::data;

class Folder {
 public:
  Folder() {
    root_ = std::filesystem::temp_directory_path() / ("stonewatch-bench-db-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets");
    PackagedDatabase::Build(root_ / "assets" / "gamedata2.sqlite");
    engine::Resources::SetRoot(root_ / "assets");
    engine::AppData::SetPath(root_ / "data");
    ds = std::make_shared<DataService>("gamedata2.sqlite");
    ds->_connection.CreateTable<PlayerDataModel>();
  }
  ~Folder() {
    ds.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::shared_ptr<DataService> ds;

 private:
  std::filesystem::path root_;
};

void BM_SavePlayerRow(benchmark::State& state) {
  Folder folder;
  PlayerDataModel player;
  player.id = 1;
  player.name = "Guest 123";
  folder.ds->_connection.Insert(player);
  for (auto _ : state) {
    ++player.money;
    benchmark::DoNotOptimize(folder.ds->_connection.Update(player));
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
  for (auto _ : state) {
    ++item.level;
    benchmark::DoNotOptimize(folder.ds->_connection.UpdateOrInsert(item));
  }
}
BENCHMARK(BM_UpsertItemRow)->Arg(10)->Arg(1000);

void BM_CountSpendForQuests(benchmark::State& state) {
  Folder folder;
  game::campaign::QuestProgressCounters quests;
  quests.BindQuestDatabase(folder.ds, engine::Clock::Now());
  for (auto _ : state) {
    quests.SaveCurrentUsingQuest(game::campaign::UsingQuestTarget::Coin, CurrencyDestination::Shop, 30);
  }
}
BENCHMARK(BM_CountSpendForQuests);

void BM_SaveItemBatchInOneTransaction(benchmark::State& state) {
  Folder folder;
  const int count = static_cast<int>(state.range(0));
  int next = 1;
  for (auto _ : state) {
    SQLiteTransaction tx(folder.ds->_connection);
    for (int i = 0; i < count; ++i) {
      ItemsDBModel item;
      item.counterID = next++;
      item.numb = 1;
      folder.ds->_connection.Insert(item);
    }
    tx.Commit();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SaveItemBatchInOneTransaction)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
