/*
 * Checks that `ResetGame` clears what one test can leave behind for the next. The main test is
 * driven by a table: each entry dirties one static, singleton or installed service and can tell
 * whether that state reads as new. The entries are dirtied and probed one by one, a single reset
 * runs, and the entries are probed again. Two smaller tests cover work still waiting in the
 * main-thread queue and the data folder each test starts with. A new piece of game-wide state is
 * covered by adding an entry to the table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/battle/HeroStatManager.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/EnemyBulf.h"
#include "game/management/GameNotifiManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shop/SaleOffManager.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedBackendDouble.h"
#include "platform/PushService.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameReset.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Adds nothing to the fixture; `dataFolder()` and the per-test setup come from `GameTest`.
class GameResetTest : public stonewatch::test::GameTest {};

// One piece of game-wide state: how a test leaves it behind, and whether it reads as a new run's.
struct Piece {
  // Printed when a check fails, so it is what identifies the piece in the test output.
  const char* name;
  // Has to leave a value that `isFresh` rejects, otherwise the entry would pass even if the reset
  // ignored this piece.
  std::function<void()> leaveBehind;
  // Runs twice, before and after the reset, and must answer false then true. It therefore reads
  // the live state on each call and keeps no answer from the first.
  std::function<bool()> isFresh;
};

TEST_F(GameResetTest, EveryPieceOfGameWideStateReadsAsANewRunsAfterTheReset) {
  const fs::path folder = stonewatch::test::MakeTempDir("stonewatch-reset");
  // The data folder the environment names, so the reset's default never is the real one.
  stonewatch::test::ScopedEnv dataDir("STONEWATCH_DATA_DIR", (folder / "default").c_str());
  // Read before any entry runs, because the "assets root" entry changes it and its check compares
  // against this value.
  const fs::path assetsRoot = engine::Resources::Root();
  bool logged = false;
  // A sound database file that exists needs no packaged copy; opening it logs its path.
  auto openDatabase = [&] {
    {
      // The inner scope closes this connection before `DataService` opens the same file.
      data::SQLiteConnection file((engine::AppData::Path() / "reset-test.sqlite").string());
      // SQLite does not write a new database file until something is stored in it, so creating a
      // table makes the file real. `if not exists` matters because the helper runs again on the
      // same path: once when the log entry is left behind and once more in its first check.
      file.Execute("create table if not exists Marker (id integer)");
    }
    data::DataService service("reset-test.sqlite");
  };
  // Only its address is used. It is declared outside the table so that `Instance` never points to
  // a destroyed object while the entries and the resets run.
  online::SaveGameTavrelManager cloudSave;

  // Order counts: the "database log" entry opens its file under the current data folder, so it
  // stands before the entry that moves that folder.
  const std::vector<Piece> pieces = {
      {"content hub", [] { data::GameDataManager::instance = std::make_unique<data::GameDataManager>(); },
       [] { return data::GameDataManager::instance == nullptr; }},
      {"player manager", [] { data::PlayerManager::_instance = std::make_shared<data::PlayerManager>(); },
       [] { return data::PlayerManager::_instance == nullptr; }},
      {"stage manager",
       [] { data::GameStageManager::_instance = std::make_shared<data::GameStageManager>(); },
       [] { return data::GameStageManager::_instance == nullptr; }},
      {"new-content flags", [] { management::GameNotifiManager::GetInstance()->changeAllies = true; },
       [] { return !management::GameNotifiManager::GetInstance()->changeAllies; }},
      {"row hooks",
       [] {
         // The hooks do nothing, since the check only asks whether they are set.
         data::DatabaseSeams::questCounters = [] { return nullptr; };
         data::DatabaseSeams::saveMainHeroes = [](data::MainHeroesDBModel&) {};
         data::DatabaseSeams::saveAllyHeroes = [](data::AllyHeroesDBModel&) {};
       },
       [] {
         // All three must be empty, so one surviving hook is enough to fail the piece.
         return !data::DatabaseSeams::questCounters && !data::DatabaseSeams::saveMainHeroes &&
                !data::DatabaseSeams::saveAllyHeroes;
       }},
      {"level cache",
       [] {
         data::MapManager& maps = data::MapManager::GetInstance();
         maps.dictAllLevel["Level_9_9.json"] = std::make_shared<data::LevelModel>();
         // Emptied because a new manager's list is expected to hold 40 entries: the size goes from
         // 40 to 0 here and must be 40 again after the reset.
         maps.listMaterialDrop.clear();
       },
       [] {
         const data::MapManager& maps = data::MapManager::GetInstance();
         return maps.dictAllLevel.empty() && maps.listMaterialDrop.size() == 40u;
       }},
      {"language", [] { services::Lang::getInstance()->curLanguage = "Thai"; },
       [] { return services::Lang::getInstance()->curLanguage.empty(); }},
      {"sound manager", [] { services::SoundManager::GetInstance()->numbCastlAttack = 2; },
       [] { return services::SoundManager::GetInstance()->numbCastlAttack == 0; }},
      {"number culture",
       [] {
         // The check compares the group separator alone, so the culture left here has to differ
         // from "," in that field.
         services::MPHelper::SetCulture(services::NumberCulture{".", ",", "-"});
       },
       [] { return services::MPHelper::CurrentCulture().groupSeparator == ","; }},
      {"picture sheets",
       [] {
         services::SpriteSheets::Register(
             "Skills", {engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::White())});
       },
       [] { return services::SpriteSheets::LoadAll("Skills").empty(); }},
      {"cloud-save manager", [&] { online::SaveGameTavrelManager::Instance = &cloudSave; },
       [] { return online::SaveGameTavrelManager::Instance == nullptr; }},
      {"log-in row hook", [] { data::PlayerManager::onLoginRowLoaded = [](const auto&, const auto&) {}; },
       [] { return !data::PlayerManager::onLoginRowLoaded; }},
      {"picture lookups",
       [] {
         data::GamePrefabsManager::findItemWithId = [](int) { return nullptr; };
         data::GamePrefabsManager::findLootBoxWithId = [](int) { return nullptr; };
       },
       [] {
         return !data::GamePrefabsManager::findItemWithId && !data::GamePrefabsManager::findLootBoxWithId;
       }},
      {"quest window hook", [] { campaign::QuestProgressCounters::updateNewClaimable = [](int) {}; },
       [] { return !campaign::QuestProgressCounters::updateNewClaimable; }},
      {"button effect hook", [] { shell::ButtonSound::showButtonFX = [](float, float, float) {}; },
       [] { return !shell::ButtonSound::showButtonFX; }},
      {"app-wide controller calls",
       [] {
         // A reference, so the assignments below change the shared calls and not a copy.
         auto& calls = shell::BaseGameController::appCalls;
         calls.goToScecen = [](const std::string&) {};
         calls.ShowPopupMoney = [] {};
         calls.ShowPopupTopUser = [] {};
         calls.showPopupAlliesPack = [] {};
       },
       [] {
         const auto& calls = shell::BaseGameController::appCalls;
         return !calls.goToScecen && !calls.ShowPopupMoney && !calls.ShowPopupTopUser &&
                !calls.showPopupAlliesPack;
       }},
      {"database log",
       [&] {
         // The callback captures the local `logged` by reference, so it must be gone before this
         // test returns.
         data::DataService::SetLog([&](const std::string&) { logged = true; });
         openDatabase();
       },
       [&] {
         // Cleared first because opening the database while leaving the piece behind already set
         // it. With the callback installed, the next open turns it true and the piece reads as not
         // fresh; once the callback is gone it stays false.
         logged = false;
         openDatabase();
         return !logged;
       }},
      {"assets root", [&] { engine::Resources::SetRoot(folder); },
       [&] { return engine::Resources::Root() == assetsRoot; }},
      {"data folder", [&] { engine::AppData::SetPath(folder / "moved"); },
       [&] { return engine::AppData::Path() == folder / "default"; }},
      {"wall clock", [] { engine::Clock::SetFixed(engine::Clock::TimePoint{}); },
       [] { return engine::Clock::Now() > engine::Clock::TimePoint{} + std::chrono::hours(24 * 365); }},
      {"audio", [] { engine::audio::AudioManager::SetPlaylistVolume(0.25f); },
       [] { return engine::audio::AudioManager::PlaylistVolume() == 1.0f; }},
      {"device", [] { platform::Device::Set(std::make_unique<platform::DeviceDouble>()); },
       [] { return dynamic_cast<platform::DeviceDouble*>(&platform::Device::Get()) == nullptr; }},
      {"black-market lookup",
       [] { shell::DetailGameItemController::findBlackMarketItem = [](int) { return std::nullopt; }; },
       [] { return !shell::DetailGameItemController::findBlackMarketItem; }},
      {"screen refreshes", [] { data::ScreenRefresh::updatePlayerData = [] {}; },
       [] { return !data::ScreenRefresh::updatePlayerData; }},
      {"analytics", [] { platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>()); },
       [] { return dynamic_cast<platform::AnalyticsDouble*>(&platform::Analytics::Get()) == nullptr; }},
      {"hosted backend",
       [] { platform::HostedBackend::Set(std::make_unique<platform::HostedBackendDouble>()); },
       [] {
         // `Get()` returns a reference, so there is no null to test for; the type of the installed
         // object shows whether the double is still there.
         return dynamic_cast<platform::HostedBackendDouble*>(&platform::HostedBackend::Get()) == nullptr;
       }},
      {"push service", [] { platform::PushService::Get().Subscribe({}, {}); },
       [] { return platform::PushService::Get().SubscriberCount() == 0; }},
      {"social network",
       [] { platform::SocialNetwork::Set(std::make_unique<platform::SocialNetworkDouble>()); },
       [] {
         return dynamic_cast<platform::SocialNetworkDouble*>(&platform::SocialNetwork::Get()) == nullptr;
       }},
      {"scene after loading", [] { shell::SplashController::sceneAfterLoading = "Home_scene_2"; },
       [] { return !shell::SplashController::sceneAfterLoading; }},
      {"log switch", [] { engine::Log::SetEnabled(false); }, [] { return engine::Log::IsEnabled(); }},
      {"sale-off offers", [] { shop::SaleOffManager::instance = std::make_unique<shop::SaleOffManager>(); },
       [] { return shop::SaleOffManager::instance == nullptr; }},
      {"enemy modifiers", [] { enemies::EnemyBulf::GetInstance()->damageBulf = 40.0f; },
       [] { return enemies::EnemyBulf::GetInstance()->damageBulf == 0.0f; }},
      {"hero damage total", [] { battle::HeroStatManager::GetInstance()->totolDamage = 1234; },
       [] { return battle::HeroStatManager::GetInstance()->totolDamage == 0; }},
  };

  // Each piece is probed right after it is dirtied, but nothing is reset in between, so the one
  // reset below has to clear all of them together.
  for (const Piece& piece : pieces) {
    piece.leaveBehind();
    EXPECT_FALSE(piece.isFresh()) << piece.name << " was not changed by the test";
  }
  stonewatch::test::ResetGame();
  // `EXPECT_TRUE` does not stop the loop, so one run names every piece that survived.
  for (const Piece& piece : pieces) EXPECT_TRUE(piece.isFresh()) << piece.name;

  // The checks themselves touch game state: they call `GetInstance()` on singletons and open a
  // database. This second reset clears that while `logged`, `cloudSave` and the folder still
  // exist.
  stonewatch::test::ResetGame();
  fs::remove_all(folder);
}

// The action is queued before the reset, and only afterwards do a host and a dispatcher exist that
// could run it. Had it survived, the single frame stepped here would raise `ran` from 0 to 1.
TEST_F(GameResetTest, WhatIsStillQueuedIsDroppedNotRunByTheNextHost) {
  int ran = 0;
  services::MainThreadDispatcher::Enqueue([&] { ++ran; });  // queued with no dispatcher to run it
  stonewatch::test::ResetGame();
  engine::TestHost host;
  services::MainThreadDispatcher::Instance();
  host.Step();
  EXPECT_EQ(0, ran);
}

TEST_F(GameResetTest, EachTestHasItsOwnEmptyDataFolder) {
  // An assertion rather than an expectation, because `fs::is_empty` throws on a path that does not
  // exist.
  ASSERT_TRUE(fs::is_directory(dataFolder()));
  EXPECT_TRUE(fs::is_empty(dataFolder()));
  // Being empty is not enough: the engine must also be using this very folder, or files would be
  // written somewhere else.
  EXPECT_EQ(dataFolder(), engine::AppData::Path());
}

}  // namespace
