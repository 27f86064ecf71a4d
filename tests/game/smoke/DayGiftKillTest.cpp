// Day-gift claims killed half-way: a second process claims the login gift (the thirty-day window) or
// the seven-day gift and is killed (SIGKILL) at one of the two moments a claim is open on disk: once
// its mark is written and nothing of the grant yet, and once the grant and the counter are in the
// database but the mark not yet gone. The next launch settles the claim from the database and offers
// the gift again only when it was not paid: across both runs the gift is paid exactly once.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/GameTextAssets.h"
#include "game/live/DailyGiftController.h"
#include "game/live/DailyGiftScreens.h"
#include "game/live/DayGiftClaim.h"
#include "game/live/Popup7DayBonusUI.h"
#include "game/live/SevenDayGiftScreens.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameSingletons.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::data::PlayerDataModel;
using game::live::DayGift;

// Set for the claiming process only.
constexpr const char* kDirEnv = "STONEWATCH_DAYGIFT_KILL_DIR";
constexpr const char* kPipeEnv = "STONEWATCH_DAYGIFT_KILL_PIPE";
constexpr const char* kGiftEnv = "STONEWATCH_DAYGIFT_KILL_GIFT";
constexpr const char* kStopEnv = "STONEWATCH_DAYGIFT_KILL_STOP";

constexpr int kStartCoins = 1000;
// Day 1 of the thirty-day window and the first seven-day gift.
constexpr int kLoginGiftCoins = 2000;
constexpr int kSevenDayGiftCoins = 5000;

void Send(int pipe, const std::string& line) {
  const std::string text = line + "\n";
  if (::write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
}

[[noreturn]] void WaitForTheKill() {
  for (;;) ::pause();
}

// ---------------------------------------------------------------------------------------------------
// The claiming process

// Presses the claim of the window it is given once, in the frame, as the claim button would; then, by
// the stop asked for, says where the claim stands and waits to be killed.
class Claimer : public engine::ComponentOf<Claimer> {
 public:
  int pipe = -1;
  std::string stop;
  engine::ObjectRef<game::live::DailyGiftController> window;
  engine::ObjectRef<game::live::Popup7DayBonusUI> popup;
  bool done = false;

  void Update() override {
    if (done) return;
    done = true;
    if (window) window->ClaimAction();
    if (popup) popup->ClaimAction();
    if (stop == "marked") {
      // The mark is on disk; the grant only queued.
      Send(pipe, "marked");
      WaitForTheKill();
    }
    if (stop == "written") {
      // Queued after the claim's saves: once they have run, the frame's commit is the next thing to
      // save, and a handler added now runs after it, before the preferences are written.
      const int reports = pipe;
      game::services::MainThreadDispatcher::Enqueue([reports] {
        engine::App::Current().onSave += [reports] {
          Send(reports, "written");
          WaitForTheKill();
        };
      });
    }
  }
};

TEST(DayGiftKillTest, Child) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a child process by AKilledClaimIsPaidExactlyOnce";
  const int pipe = std::atoi(std::getenv(kPipeEnv));
  const DayGift gift = std::string(std::getenv(kGiftEnv)) == "seven" ? DayGift::SevenDay : DayGift::Login;
  const std::string stop = std::getenv(kStopEnv);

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
    // The first launch: past the tutorial, a known purse, today's gifts waiting.
    row.Tutorial = 9;
    row.money = kStartCoins;
    row.loginDay = 1;
    row.gift7day = 0;
    hub->playerData->SavePlayerData();
    host.Step(2);
    engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
    engine::PlayerPrefs::SetInt("Gift7DayLogin", 1);
    engine::PlayerPrefs::Save();
  }
  // As the start-up does before its daily-login check.
  game::live::DayGiftClaim::Recover(gift);

  game::live::DailyGiftScreens::Register();
  game::live::SevenDayGiftScreens::Register();
  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  engine::GameObject* shown =
      engine::ui::PopupRegistry::Open(gift == DayGift::Login ? game::live::DailyGiftScreens::kTemplate
                                                             : game::live::SevenDayGiftScreens::kTemplate,
                                      canvas->transform());
  shown->GetComponent<game::shell::PopupController>()->ShowPopup();
  host.Step();
  Claimer* claimer = engine::GameObject::Create("Claimer")->AddComponent<Claimer>();
  claimer->pipe = pipe;
  claimer->stop = stop;
  claimer->window = shown->GetComponent<game::live::DailyGiftController>();
  claimer->popup = shown->GetComponent<game::live::Popup7DayBonusUI>();
  host.Step(5);
  Send(pipe, "done");
  host.Step(2);
  stonewatch::test::DropGameSingletons();
}

// ---------------------------------------------------------------------------------------------------
// The killing process

struct Files {
  int coins = 0;
  int counter = 0;  // loginDay or gift7day
  bool marked = false;
  bool waiting = false;
};

Files ReadBack(const fs::path& dir, DayGift gift) {
  Files files;
  {
    game::data::SQLiteConnection db((dir / game::data::PlayerManager::DB_NAME).string());
    const auto players = db.Table<PlayerDataModel>().ToList();
    EXPECT_EQ(players.size(), 1u);
    if (!players.empty()) {
      files.coins = players[0].money;
      files.counter = gift == DayGift::Login ? players[0].loginDay : players[0].gift7day;
    }
  }
  std::ifstream in(dir / "prefs.json");
  const std::string prefs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string mark = gift == DayGift::Login ? "DailyGiftClaimDay" : "Gift7DayClaimDay";
  const std::string waiting = gift == DayGift::Login ? "DailyGiftLogin" : "Gift7DayLogin";
  files.marked = prefs.find("\"" + mark + "\"") != std::string::npos;
  const size_t at = prefs.find("\"" + waiting + "\"");
  if (at != std::string::npos) {
    const size_t value = prefs.find_first_of("0123456789", at + waiting.size() + 2);
    files.waiting = value != std::string::npos && prefs[value] == '1';
  }
  return files;
}

// Runs the claiming process to its end, or until it reports `killAt` and is killed there.
stonewatch::test::ChildEnd RunClaimer(const fs::path& dir, DayGift gift, const std::string& killAt) {
  stonewatch::test::KillChild child =
      stonewatch::test::LaunchKillChild("DayGiftKillTest.Child", kPipeEnv,
                                        {{kDirEnv, dir.string()},
                                         {kGiftEnv, gift == DayGift::Login ? "login" : "seven"},
                                         {kStopEnv, killAt.empty() ? "none" : killAt}});
  std::string pending;
  std::string line;
  while (stonewatch::test::ReadReportLine(child.reports, pending, line)) {
    if (!killAt.empty() && line == killAt) {
      ::kill(child.pid, SIGKILL);
      break;
    }
  }
  return stonewatch::test::ReapKillChild(child);
}

struct KillCase {
  DayGift gift;
  std::string killAt;
  bool paidBeforeRestart;  // what the files hold at the kill
};

TEST(DayGiftKillTest, AKilledClaimIsPaidExactlyOnce) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the claiming process";
  const KillCase cases[] = {
      {DayGift::Login, "marked", false},
      {DayGift::Login, "written", true},
      {DayGift::SevenDay, "marked", false},
      {DayGift::SevenDay, "written", true},
  };
  for (const KillCase& c : cases) {
    const bool login = c.gift == DayGift::Login;
    SCOPED_TRACE(std::string(login ? "login gift" : "seven-day gift") + " killed when " + c.killAt);
    const fs::path root = stonewatch::test::MakeTempDir("stonewatch-daygift-kill");
    const fs::path dir = root / "data";
    fs::create_directories(dir);
    const int gain = login ? kLoginGiftCoins : kSevenDayGiftCoins;
    const int counterAfter = login ? 2 : 1;

    ASSERT_EQ(RunClaimer(dir, c.gift, c.killAt), stonewatch::test::ChildEnd::Killed);
    const Files atKill = ReadBack(dir, c.gift);
    EXPECT_TRUE(atKill.marked) << "the claim's mark is not on disk";
    EXPECT_FALSE(atKill.waiting);
    EXPECT_EQ(atKill.coins, kStartCoins + (c.paidBeforeRestart ? gain : 0));
    EXPECT_EQ(atKill.counter, c.paidBeforeRestart ? counterAfter : counterAfter - 1);

    // The next launch settles the claim and, when it was not paid, pays it.
    ASSERT_EQ(RunClaimer(dir, c.gift, ""), stonewatch::test::ChildEnd::Exited);
    const Files restarted = ReadBack(dir, c.gift);
    EXPECT_FALSE(restarted.marked);
    EXPECT_FALSE(restarted.waiting);
    EXPECT_EQ(restarted.coins, kStartCoins + gain);
    EXPECT_EQ(restarted.counter, counterAfter);

    // And a launch after that pays nothing more.
    ASSERT_EQ(RunClaimer(dir, c.gift, ""), stonewatch::test::ChildEnd::Exited);
    const Files again = ReadBack(dir, c.gift);
    EXPECT_EQ(again.coins, kStartCoins + gain);
    EXPECT_EQ(again.counter, counterAfter);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}

}  // namespace
