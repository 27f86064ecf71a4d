// The account reset on a real player database that holds a player well into the game: what the reset
// leaves in the file and in the preferences, and that it is all or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/management/CastleManager.h"
#include "game/management/CraftManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BlackMarketManager.h"

namespace game::data {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;

// A recipe of the shipped weapon recipes, owned by the seeded player.
constexpr int kOwnedRecipe = 3;

// Runs what a test gives it from its Update, as a button's handler runs during a frame.
class DuringFrame : public engine::ComponentOf<DuringFrame> {
 public:
  std::function<void()> run;
  void Update() override {
    if (run) std::exchange(run, nullptr)();
  }
};

// A player well into the game: coins, heroes, items, allies, recipes, quests, statistics, offers,
// boss-hunter results, stages and zones, a built-up castle, a black market in use, opened loot boxes
// and a signed-in account.
void SeedAccount(SQLiteConnection& db) {
  PlayerDataModel player;
  player.id = 1;
  player.money = 12345;
  player.diamond = 678;
  player.stamina = 42;
  player.level = 7;
  player.vipLevel = 3;
  player.mainHero = 2;
  player.name = "Hero";
  player.stageID = 4;
  player.raidTicket = 9;
  player.zoneID = 3;
  player.lastTimePlay = "03/01/2026 10:00:00";
  player.loginDay = 12;
  player.Quest = "1.1";
  player.DailyQuest = "2.1_3.1";
  player.Tutorial = 9;
  player.starBonus = 3;
  player.gift7day = 4;
  player.bossHunterDaily = 2;
  db.Insert(player);

  for (int charID : {1, 2}) {
    MainHeroesDBModel hero;
    hero.charID = charID;
    hero.level = 5;
    hero.evolutionLevel = 1;
    db.Insert(hero);
  }
  ItemsDBModel item;
  item.counterID = 1;
  item.id = 1;
  item.level = 2;
  item.numb = 1;
  db.Insert(item);
  for (int index : {1, 2}) {
    AllyHeroesDBModel ally;
    ally.indexHero = index;
    ally.charID = index;
    ally.level = 3;
    ally.evolutionLevel = 1;
    ally.skillLevel = "1";
    db.Insert(ally);
  }
  CraftDBModel recipe;
  recipe.id = kOwnedRecipe;
  recipe.craftID = kOwnedRecipe;
  recipe.craftNumb = 2;
  db.Insert(recipe);
  PlayerQuestData quest;
  quest.Type = "KillEnemy";
  quest.Value1 = 10;
  db.Insert(quest);
  GameStatsDBModel stats;
  stats.id = 1;
  stats.enemyKill = 50;
  stats.dayActive = 12;
  db.Insert(stats);
  PackSaleOffDBModel pack;
  pack.id = 1;
  pack.packID = 2;
  db.Insert(pack);
  BossHunterDBModel boss;
  boss.id = 1;
  boss.bossID = 1;
  boss.win = 2;
  db.Insert(boss);
  BossHunterDetailModel bossDetail;
  bossDetail.bossId = 1;
  bossDetail.star = 3;
  db.Insert(bossDetail);
  for (int stage = 1; stage <= 3; ++stage) {
    GameStageDBModel row;
    row.zoneID = 1;
    row.stageID = stage;
    row.numbStar = 3;
    db.Insert(row);
  }
  db.Execute("update \"ZoneDBModel\" set \"treasureClaim\" = 2, \"stageID\" = 7, \"numbStage\" = 7");
  db.Execute(
      "update \"CastleDBModel\" set \"level\" = 5, \"heroes\" = '1#2', \"leftHero1\" = 1, \"rightHero2\" = "
      "2");
  db.Execute(
      "update \"BlackMarketDBModel\" set \"openTime\" = '3/1/2026 10:00:00 AM', \"numbOpen\" = 2, "
      "\"slotExpand\" = 2, \"numbReset\" = 3, \"listItemID\" = '12#7_1#30'");
  for (int id : {2, 3, 4}) {
    LootBoxDBModel box;
    box.id = id;
    box.numbOpen = 12;
    box.numbMediumOpen = 3;
    box.numbHardOpen = 4;
    box.numbSuperHardOpen = 5;
    db.Insert(box);
  }
  PlayerSaveLoginDBModel login;
  login.id = 1;
  login.login = 1;
  login.sessionKey = "session";
  login.userId = "user-7";
  login.fbId = "fb-7";
  login.userName = "Hero";
  db.Insert(login);
}

class GameDataResetTest : public ::testing::Test {
 protected:
  GameDataResetTest() {
    bed_.SeedDatabase(SeedAccount);
    PlayerPrefs::SetString("save_language", "Japanese");
    PlayerPrefs::SetInt("totalCoins", 40000);
    PlayerPrefs::SetInt("ReadyTutorial", 0);
    PlayerPrefs::SetInt("FreeSpin", 2);
    PlayerPrefs::Save();
    // Loaded as a start leaves them for the home screen.
    hub_ = GameDataManager::GetInstance();
    PlayerManager::GetInstance()->GetPlayerData();
    GameStageManager::GetInstance();
    management::CastleManager::GetInstance()->GetCastleData();
    shop::BlackMarketManager::GetInstance();
    bed_.host().Step(2);  // the start's own saves land first
  }

  /// Every row of every table, as the file holds it, read through a connection of its own.
  std::map<std::string, json> Tables() {
    std::unique_ptr<SQLiteConnection> db = bed_.OpenDatabase();
    std::map<std::string, json> tables;
    for (const TableMapping* table : GameTables()) {
      if (db->TableExists(table->TableName())) tables[table->TableName()] = db->QueryJson(*table);
    }
    return tables;
  }
  json Rows(const TableMapping& table) { return bed_.OpenDatabase()->QueryJson(table); }

  /// The preferences file as it is on disk.
  static json PreferencesOnDisk() {
    PlayerPrefs::WaitForWrites();
    std::ifstream in(engine::AppData::Path() / "prefs.json");
    if (!in) return json::object();
    return json::parse(in);
  }

  /// Runs `run` from a component's Update in the next frame.
  void InAFrame(std::function<void()> run) {
    auto* during = engine::GameObject::Create("DuringFrame")->AddComponent<DuringFrame>();
    during->run = std::move(run);
    bed_.host().Step();
  }

  testing::HubTestBed bed_;
  GameDataManager* hub_ = nullptr;
};

TEST_F(GameDataResetTest, ThePlayerRowHoldsANewPlayersValuesAndKeepsTheRest) {
  hub_->ResetData();

  const json player = Rows(PlayerDataModel::Mapping()).at(0);
  const std::vector<std::pair<const char*, json>> expected = {
      {"money", 0},
      {"diamond", 0},
      {"stamina", 500},
      {"level", 1},
      {"stageID", 0},
      {"zoneID", 1},
      {"raidTicket", 100},
      {"mainHero", 1},
      {"loginDay", 1},
      {"lastTimePlay", ""},
      {"Tutorial", 0},
      {"coinLootBox", 5},
      {"gemLootBox", 1},
      {"DailyQuest", ""},
      {"starBonus", 0},
      {"fixBug", 1},
      {"gift7day", 0},
      {"removeAds", 1},
      // Not part of a new player's values: left as they were.
      {"vipLevel", 3},
      {"name", "Hero"},
      {"Quest", "1.1"},
      {"bossHunterDaily", 2},
  };
  for (const auto& [field, value] : expected) EXPECT_EQ(player.at(field), value) << field;
  EXPECT_EQ(Rows(PlayerDataModel::Mapping()).size(), 1u);
}

TEST_F(GameDataResetTest, EveryOwnedThingIsGoneAndEveryKeptRowStartsOver) {
  hub_->ResetData();

  for (const TableMapping* wiped :
       {&MainHeroesDBModel::Mapping(), &ItemsDBModel::Mapping(), &AllyHeroesDBModel::Mapping(),
        &CraftDBModel::Mapping(), &PlayerQuestData::Mapping(), &GameStatsDBModel::Mapping(),
        &PackSaleOffDBModel::Mapping(), &BossHunterDBModel::Mapping(), &BossHunterDetailModel::Mapping(),
        &GameStageDBModel::Mapping()}) {
    EXPECT_TRUE(Rows(*wiped).empty()) << wiped->TableName();
  }

  const json zones = Rows(ZoneDBModel::Mapping());
  ASSERT_FALSE(zones.empty());
  for (const json& zone : zones) {
    for (const char* field : {"treasureClaim", "stageID", "numbStage"})
      EXPECT_EQ(zone.at(field), 0) << "zone " << zone.at("zoneID") << " " << field;
  }

  struct KeptRow {
    const TableMapping* table;
    std::vector<std::pair<const char*, json>> fields;
  };
  const std::vector<KeptRow> kept = {
      {&CastleDBModel::Mapping(),
       {{"level", 1},
        {"heroes", ""},
        {"leftHero1", 0},
        {"rightHero1", 0},
        {"leftHero2", 0},
        {"rightHero2", 0}}},
      {&BlackMarketDBModel::Mapping(),
       {{"openTime", ""}, {"numbOpen", 0}, {"slotExpand", 0}, {"numbReset", 0}, {"listItemID", ""}}},
      {&PlayerSaveLoginDBModel::Mapping(),
       {{"sessionKey", ""}, {"userId", ""}, {"login", 0}, {"fbId", ""}, {"userName", "Hero"}}},
  };
  for (const KeptRow& row : kept) {
    const json rows = Rows(*row.table);
    ASSERT_EQ(rows.size(), 1u) << row.table->TableName();
    for (const auto& [field, value] : row.fields)
      EXPECT_EQ(rows[0].at(field), value) << row.table->TableName() << "." << field;
  }

  const json boxes = Rows(LootBoxDBModel::Mapping());
  ASSERT_EQ(boxes.size(), 3u);
  for (const json& box : boxes) {
    for (const char* counter : {"numbOpen", "numbMediumOpen", "numbHardOpen", "numbSuperHardOpen"})
      EXPECT_EQ(box.at(counter), 0) << "box " << box.at("id") << " " << counter;
  }
}

TEST_F(GameDataResetTest, OnlyTheLanguageIsLeftInThePreferences) {
  struct Case {
    const char* name;
    std::optional<std::string> language;
    std::string kept;
  };
  // A language never chosen is stored as the empty text, which the next start reads as "use the
  // device's".
  const Case cases[] = {{"chosen", "Japanese", "Japanese"}, {"never chosen", std::nullopt, ""}};
  for (const Case& c : cases) {
    if (c.language) {
      PlayerPrefs::SetString("save_language", *c.language);
    } else {
      PlayerPrefs::DeleteKey("save_language");
    }
    PlayerPrefs::Save();
    hub_ = GameDataManager::GetInstance();
    hub_->ResetData();
    EXPECT_EQ(PreferencesOnDisk(), json({{"save_language", c.kept}})) << c.name;
    EXPECT_FALSE(GameDataManager::IsResetPending()) << c.name;
    // The next case resets the account again, as a later reset would.
    bed_.Restart();
    management::CastleManager::GetInstance()->GetCastleData();
  }
}

TEST_F(GameDataResetTest, TheManagersAreDroppedSoTheNextStartReadsTheResetData) {
  ASSERT_TRUE(management::CraftManager::GetInstance()->GetCraftModelByID(kOwnedRecipe)->isHave);
  hub_->ResetData();
  EXPECT_EQ(PlayerManager::_instance, nullptr);
  EXPECT_EQ(GameStageManager::_instance, nullptr);

  // A new hub, as the start-up builds one: the crafting manager is made again from the new player.
  GameDataManager::instance.reset();
  GameDataManager* hub = GameDataManager::GetInstance();
  EXPECT_FALSE(management::CraftManager::GetInstance()->GetCraftModelByID(kOwnedRecipe)->isHave);
  // Its tutorial back at 0, the player is taken as a new one.
  EXPECT_EQ(hub->playerData->_playerdata->raidTicket, 100);
  EXPECT_EQ(hub->playerData->_playerdata->Tutorial, 0);
  EXPECT_EQ(GameStageManager::GetInstance()->TotalStar, 0);
  EXPECT_EQ(management::CastleManager::GetInstance()->ds, PlayerManager::GetInstance()->ds);
  EXPECT_EQ(shop::BlackMarketManager::GetInstance()->ds, PlayerManager::GetInstance()->ds);
  EXPECT_EQ(shop::LootBoxManager::GetInstance()->listLootBoxDBModel.at(2)->numbOpen, 0);
}

TEST_F(GameDataResetTest, DuringAFrameTheMarkerStaysOnDiskUntilTheFrameHasWrittenTheReset) {
  json duringPreferences;
  json duringPlayer;
  InAFrame([&] {
    hub_->ResetData();
    duringPreferences = PreferencesOnDisk();
    duringPlayer = Rows(PlayerDataModel::Mapping()).at(0);
  });
  // Within the frame: the file still had the old player, and the preferences on disk the marker.
  EXPECT_EQ(duringPlayer.at("money"), 12345);
  EXPECT_EQ(duringPreferences.value(services::PlayerPreferDefined::DataResetPending, 0), 1);
  EXPECT_EQ(duringPreferences.value("totalCoins", 0), 40000);
  // After it: the reset is in the file and the marker gone.
  EXPECT_EQ(Rows(PlayerDataModel::Mapping()).at(0).at("money"), 0);
  EXPECT_TRUE(Rows(GameStageDBModel::Mapping()).empty());
  EXPECT_EQ(PreferencesOnDisk(), json({{"save_language", "Japanese"}}));
  EXPECT_FALSE(GameDataManager::IsResetPending());
}

TEST_F(GameDataResetTest, AFrameWhoseCommitFailsKeepsTheMarkerSoTheNextStartFinishesTheReset) {
  // The file back in its own journal, where a reader's open read keeps the frame from committing.
  SQLiteConnection& game = PlayerManager::GetInstance()->ds->_connection;
  ASSERT_EQ(DbValueText(game.ExecuteScalar("pragma journal_mode=delete")), "delete");
  std::unique_ptr<SQLiteConnection> reader = bed_.OpenDatabase();
  reader->Execute("begin");
  reader->Table<PlayerDataModel>().Count();

  EXPECT_ANY_THROW(InAFrame([&] { hub_->ResetData(); }));
  reader->Execute("commit");
  EXPECT_EQ(PreferencesOnDisk(),
            json({{"save_language", "Japanese"}, {services::PlayerPreferDefined::DataResetPending, 1}}));
  EXPECT_TRUE(GameDataManager::IsResetPending());
}

TEST_F(GameDataResetTest, AResetTheFileRefusesAtItsLastWriteLeavesEveryRowAsItWasAndTheMarkerSet) {
  const std::map<std::string, json> before = Tables();
  PlayerManager* players = PlayerManager::GetInstance();
  // The loot-box counters are the reset's last write: the file refuses them.
  bed_.OpenDatabase()->Execute(
      "create trigger refuse_boxes before update on \"LootBoxDBModel\" begin select raise(abort, 'disk says "
      "no'); end");

  EXPECT_ANY_THROW(hub_->ResetData());
  EXPECT_EQ(Tables(), before);
  const json preferences = PreferencesOnDisk();
  EXPECT_EQ(preferences.value(services::PlayerPreferDefined::DataResetPending, 0), 1);
  EXPECT_EQ(preferences.value("totalCoins", 0), 40000);
  EXPECT_TRUE(GameDataManager::IsResetPending());
  // The game goes on as the file has it: the same managers, the rows as stored.
  EXPECT_EQ(PlayerManager::GetInstance(), players);
  EXPECT_EQ(players->_playerdata->money, 12345);
  EXPECT_EQ(players->_playerSaveLoginDBModel->userId, "user-7");
  EXPECT_EQ(GameStageManager::GetInstance()->listZoneID.begin()->second->stageID, 7);
  EXPECT_EQ(shop::BlackMarketManager::GetInstance()->blackmarketDBModel->numbReset, 3);
  EXPECT_EQ(shop::LootBoxManager::GetInstance()->listLootBoxDBModel.at(2)->numbOpen, 12);
  bed_.host().Step(2);
  EXPECT_EQ(Tables(), before) << "a save left queued by the failed reset reached the file";

  // Tried again once the file takes it, the reset goes through and the marker goes.
  bed_.OpenDatabase()->Execute("drop trigger refuse_boxes");
  hub_->ResetData();
  EXPECT_EQ(Rows(PlayerDataModel::Mapping()).at(0).at("stamina"), 500);
  EXPECT_EQ(Rows(LootBoxDBModel::Mapping()).at(0).at("numbOpen"), 0);
  EXPECT_FALSE(GameDataManager::IsResetPending());
}

TEST_F(GameDataResetTest, AResetThatFailsInTheCastleKeepsTheCastleAsStored) {
  bed_.OpenDatabase()->Execute(
      "create trigger refuse_castle before update on \"CastleDBModel\" begin select raise(abort, 'no'); end");
  EXPECT_ANY_THROW(hub_->ResetData());
  management::CastleManager* castle = management::CastleManager::GetInstance();
  EXPECT_EQ(castle->curCastleDBModel->level, 5);
  EXPECT_EQ(castle->curCastleDBModel->leftHero1, 1);
  EXPECT_EQ(castle->GetListSupportHero().size(), 2u);
  EXPECT_EQ(Rows(CastleDBModel::Mapping()).at(0).at("level"), 5);
  EXPECT_TRUE(GameDataManager::IsResetPending());
}

}  // namespace
}  // namespace game::data
