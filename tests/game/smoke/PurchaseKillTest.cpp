// Purchases killed at random moments: a second process buys gem packs through the purchase layer, the
// sandbox store (which keeps its unfinished transactions in the data folder) and the grant router, a
// few a frame, and tells this one each transaction the store issued and each it was told to finish.
// This process kills it (SIGKILL) at a random moment, then reads the files the way the next launch
// would: the gems must be exactly those of the recorded transactions (no goods without their record,
// no record without its goods), every finished transaction must be recorded (never finished unpaid)
// and every issued one either recorded or still pending at the store. The next run carries on from the
// files, as a player starting again; the store delivers the pending ones again, and a last run that
// buys nothing must leave nothing pending and every issued transaction paid exactly once.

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
#include <set>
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
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/IapGrantRouter.h"
#include "platform/SandboxStore.h"
#include "support/GameSingletons.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::data::IapTransactionDBModel;
using game::data::PlayerDataModel;

// Set for the buying process only.
constexpr const char* kDirEnv = "STONEWATCH_PURCHASE_KILL_DIR";
constexpr const char* kPipeEnv = "STONEWATCH_PURCHASE_KILL_PIPE";
constexpr const char* kSeedEnv = "STONEWATCH_PURCHASE_KILL_SEED";
constexpr const char* kBuyEnv = "STONEWATCH_PURCHASE_KILL_BUY";

constexpr int kStartGems = 1000;
constexpr int kRuns = 30;
constexpr int kFramesPerRun = 90;  // a run that is not killed by then ends normally
constexpr unsigned kSeed = 20260101;
// The gem packs 1 to 6 of the catalogue, bought in turn.
constexpr int kPacks = 6;

void Send(int pipe, const std::string& line) {
  const std::string text = line + "\n";
  if (::write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
}

// ---------------------------------------------------------------------------------------------------
// The buying process

// The sandbox store with every issued and finished transaction told to the other process: issued
// once the store has kept it (before the game hears of it), finished once the store has let it go.
class ToldStore : public platform::Store, public platform::StoreListener {
 public:
  explicit ToldStore(int pipe) : pipe_(pipe), store_(platform::SandboxStore::Approval::Approve) {}

  void Initialize(const std::vector<platform::ProductDefinition>& products,
                  StoreListener* listener) override {
    listener_ = listener;
    store_.Initialize(products, this);
  }
  bool IsInitialized() const override { return store_.IsInitialized(); }
  std::vector<platform::StoreProduct> products() const override { return store_.products(); }
  void InitiatePurchase(const std::string& productId) override { store_.InitiatePurchase(productId); }
  void ConfirmPendingPurchase(const std::string& transactionID) override {
    store_.ConfirmPendingPurchase(transactionID);
    Send(pipe_, "finished " + transactionID);
  }
  std::vector<std::string> PendingTransactions() const override { return store_.PendingTransactions(); }

  void OnInitialized(const std::vector<platform::StoreProduct>& products) override {
    listener_->OnInitialized(products);
  }
  void OnInitializeFailed(const std::string& reason) override { listener_->OnInitializeFailed(reason); }
  void ProcessPurchase(const platform::StorePurchase& purchase) override {
    Send(pipe_, "issued " + purchase.transactionID);
    listener_->ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override {
    listener_->OnPurchaseFailed(productId, reason);
  }

 private:
  int pipe_;
  platform::SandboxStore store_;
  StoreListener* listener_ = nullptr;
};

// Buys up to three packs a frame once the store is ready, as a shop's buttons would.
class Buyer : public engine::ComponentOf<Buyer> {
 public:
  game::shop::IAPMoneyController* layer = nullptr;
  std::minstd_rand draw;
  int next = 0;
  void Update() override {
    if (!layer || !layer->IsInitialized()) return;
    const int buys = static_cast<int>(draw() % 4);
    for (int i = 0; i < buys; ++i)
      layer->BuyConsumable("tavrel.linesorve.pack" + std::to_string(1 + next++ % kPacks));
  }
};

TEST(PurchaseKillTest, Child) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a child process by PaidPurchasesSurviveAKillWhole";
  const int pipe = std::atoi(std::getenv(kPipeEnv));
  const unsigned seed = static_cast<unsigned>(std::strtoul(std::getenv(kSeedEnv), nullptr, 10));
  const bool buy = std::getenv(kBuyEnv) && std::string(std::getenv(kBuyEnv)) == "1";

  engine::TestHost host;
  engine::AppData::SetPath(dirText);
  engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
  stonewatch::test::DropGameSingletons();
  engine::GameObject::Create(game::data::GameTextAssets::kTemplateName)
      ->AddComponent<game::data::GameTextAssets>()
      ->LoadFromResources();
  host.Step();
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  PlayerDataModel& row = *hub->playerData->_playerdata;
  if (row.Tutorial == 0) {
    // The first launch: past the tutorial, with a known number of gems.
    row.Tutorial = 1;
    row.diamond = kStartGems;
    hub->playerData->SavePlayerData();
    host.Step(2);
  }
  game::shop::IapGrantRouter::Get().RegisterKind(
      {"gem", 1, 9, false, [](game::shop::IapGrantContext& context) {
         game::data::PlayerManager::GetInstance()->_playerdata->IncreaseDiamond(
             context.pack.gem, game::data::CurrencyDestination::IAP);
         context.payout.gems = context.pack.gem;
       }});
  platform::Store::Set(std::make_unique<ToldStore>(pipe));
  engine::GameObject* app = engine::GameObject::Create("IAP");
  auto* layer = app->AddComponent<game::shop::IAPMoneyController>();
  if (buy) {
    Buyer* buyer = app->AddComponent<Buyer>();
    buyer->layer = layer;
    buyer->draw.seed(seed);
  }
  Send(pipe, "ready");
  for (int frame = 0; frame < kFramesPerRun; ++frame) {
    host.Step();
    Send(pipe, "frame");
  }
  host.Step(2);
  platform::Store::Set(nullptr);
  stonewatch::test::DropGameSingletons();
}

// ---------------------------------------------------------------------------------------------------
// The killing process

stonewatch::test::KillChild Launch(const fs::path& dir, unsigned seed, bool buy) {
  return stonewatch::test::LaunchKillChild(
      "PurchaseKillTest.Child", kPipeEnv,
      {{kDirEnv, dir.string()}, {kSeedEnv, std::to_string(seed)}, {kBuyEnv, buy ? "1" : "0"}});
}

// What the next launch finds.
struct Files {
  bool started = false;  // the first launch's set-up reached the file
  int gems = 0;
  std::vector<IapTransactionDBModel> records;
  std::set<std::string> pending;
};

std::optional<Files> ReadBack(const fs::path& dir, std::string& problem) {
  Files files;
  {
    game::data::SQLiteConnection db((dir / game::data::PlayerManager::DB_NAME).string());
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
    files.started = players[0].Tutorial != 0;
    files.gems = players[0].diamond;
    if (db.TableExists(IapTransactionDBModel::Mapping().TableName()))
      files.records = db.Table<IapTransactionDBModel>().ToList();
  }
  for (const platform::StorePurchase& purchase : platform::SandboxStore::ReadPendingFile(dir))
    files.pending.insert(purchase.transactionID);
  return files;
}

// Every way the files can be wrong, one line each; empty when they are whole.
std::vector<std::string> Problems(const Files& files, const std::set<std::string>& issued,
                                  const std::set<std::string>& finished) {
  std::vector<std::string> problems;
  if (!files.started) {
    if (!files.records.empty()) problems.push_back("records before the player's first launch was saved");
    return problems;
  }
  std::set<std::string> recorded;
  int recordedGems = 0;
  for (const IapTransactionDBModel& record : files.records) {
    recorded.insert(record.transactionID);
    recordedGems += record.gems;
  }
  if (files.gems != kStartGems + recordedGems)
    problems.push_back("the player holds " + std::to_string(files.gems) + " gems, the records account for " +
                       std::to_string(kStartGems + recordedGems));
  for (const std::string& id : finished)
    if (!recorded.count(id)) problems.push_back("transaction " + id + " was finished at the store unpaid");
  for (const std::string& id : issued)
    if (!recorded.count(id) && !files.pending.count(id))
      problems.push_back("transaction " + id + " is neither paid nor pending");
  return problems;
}

TEST(PurchaseKillTest, PaidPurchasesSurviveAKillWhole) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the buying process";
  const fs::path root = stonewatch::test::MakeTempDir("stonewatch-purchase-kill");
  const fs::path dir = root / "data";
  fs::create_directories(dir);
  std::mt19937 draw(kSeed);
  std::set<std::string> issued;
  std::set<std::string> finished;
  int kills = 0;
  int pendingAfterKill = 0;

  auto run = [&](bool buy, bool kill, int runNumber) {
    stonewatch::test::KillChild child = Launch(dir, draw(), buy);
    const int framesBeforeKill = std::uniform_int_distribution<int>(1, 40)(draw);
    const int microseconds = std::uniform_int_distribution<int>(0, 15000)(draw);
    std::string pending;
    std::string line;
    int frames = 0;
    bool killed = false;
    while (stonewatch::test::ReadReportLine(child.reports, pending, line)) {
      if (line.starts_with("issued ")) issued.insert(line.substr(7));
      if (line.starts_with("finished ")) finished.insert(line.substr(9));
      if (line == "frame" && kill && !killed && ++frames == framesBeforeKill) {
        ::usleep(static_cast<useconds_t>(microseconds));
        ::kill(child.pid, SIGKILL);
        killed = true;
      }
    }
    const stonewatch::test::ChildEnd end = stonewatch::test::ReapKillChild(child);
    ASSERT_NE(end, stonewatch::test::ChildEnd::Failed) << "the buying process failed in run " << runNumber;
    if (end == stonewatch::test::ChildEnd::Killed) ++kills;
    std::string problem;
    const std::optional<Files> files = ReadBack(dir, problem);
    ASSERT_TRUE(files) << "run " << runNumber << ": " << problem;
    for (const std::string& p : Problems(*files, issued, finished))
      ADD_FAILURE() << "run " << runNumber << ": " << p;
    if (killed) pendingAfterKill += static_cast<int>(files->pending.size());
  };

  for (int r = 0; r < kRuns; ++r) {
    run(true, true, r);
    if (HasFatalFailure()) return;
  }
  // A last launch that buys nothing: the store delivers what is pending, and all of it is paid once.
  run(false, false, kRuns);
  std::string problem;
  const std::optional<Files> files = ReadBack(dir, problem);
  ASSERT_TRUE(files) << problem;
  EXPECT_TRUE(files->pending.empty()) << files->pending.size() << " transactions still pending";
  std::set<std::string> recorded;
  for (const IapTransactionDBModel& record : files->records) recorded.insert(record.transactionID);
  EXPECT_EQ(recorded.size(), files->records.size());
  EXPECT_EQ(recorded, issued);
  std::printf("%d runs, %d killed, %zu purchases issued, %zu paid, %d left pending by a kill\n", kRuns, kills,
              issued.size(), files->records.size(), pendingAfterKill);
  EXPECT_GT(kills, kRuns / 2) << "most runs should end in a kill";
  EXPECT_GT(issued.size(), static_cast<size_t>(kRuns)) << "the runs should buy";
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
