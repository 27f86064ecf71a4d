// Fuzz target: every loader of shipped content. The first input byte picks the content file, the rest
// is its JSON text. Plain files are mapped from a text asset, as the content hub reads them (a set top
// bit of the first byte reads them as a document from outside the package, skipping unknown keys);
// packed files (stages, the boss and skill lists, the language file) are packed into a temporary assets
// folder and read back through the game's own resource loaders, the loot-box table likewise.
// A text that does not fit must fail with a `ContentError`. Where the event reader maps a text, the
// document reader must map it too, to the same record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/DailyBonusModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListCraftRecipeModel.h"
#include "game/data/records/ListItemModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/SkillModel.h"
#include "game/data/records/SpecialOfferModel.h"
#include "game/services/CreateLanguage.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/Lang.h"
#include "game/services/StringToolbox.h"
#include "game/shop/ListTreaSureModelSave.h"
#include "game/shop/LootBoxManager.h"

namespace {

namespace fs = std::filesystem;
using namespace game::data;
using namespace game::services;
using stonewatch::fuzz::Fail;

// The temporary assets and data folders of the run, and the player database the loot-box manager
// reads its counters from.
struct Folders {
  stonewatch::fuzz::RunFolder run{"stonewatch-fuzz-content"};
  fs::path assets = run.path() / "assets";
  std::shared_ptr<DataService> database;

  Folders() {
    fs::create_directories(assets / "Level");
    fs::create_directories(assets / "Language");
    engine::Resources::SetRoot(assets);
    engine::AppData::SetPath(run.path() / "data");
    // The database the player manager would open, with the game's tables and no rows.
    {
      SQLiteConnection file((engine::AppData::Path() / PlayerManager::DB_NAME).string());
      for (const TableMapping* table : GameTables()) file.CreateTable(*table);
    }
    database = std::make_shared<DataService>(PlayerManager::DB_NAME);
    game::shop::LootBoxManager::SetDataService(database);
  }
};

Folders& Run() {
  static Folders folders;
  return folders;
}

// The event reader (the loaders' first try) and the document reader (their fallback, which names
// faults) must agree on every text the event reader maps.
template <class T>
void CheckReadersAgree(std::string_view text, const std::string& file, UnknownKeys unknownKeys) {
  T streamed{};
  if (!json_detail::MapTextDirectly(text, streamed, unknownKeys)) return;
  T read{};
  try {
    Json document = ParseJsonText(text, file);
    FromJson(document, read, file, unknownKeys);
  } catch (const ContentError& e) {
    Fail(std::string("the event reader mapped a text the document reader refuses: ") + e.what());
  }
  if (ToJson(streamed) != ToJson(read)) Fail(file + ": the event reader and the document reader differ");
}

// A plain content file, read from the content holder's text asset.
template <class T>
void LoadPlain(std::string_view text, const char* name, UnknownKeys unknownKeys) {
  const TextAsset asset{name, std::string(text)};
  try {
    FileUtils::LoadJsonFileWithtextAsset<T>(&asset, unknownKeys);
  } catch (const ContentError&) {
  }
  CheckReadersAgree<T>(text, name, unknownKeys);
}

// Writes the text packed as the resource `path` of the assets folder.
void ShipPacked(std::string_view text, const std::string& path) {
  stonewatch::fuzz::WriteFile(Run().assets / (path + ".txt"), StringToolbox::Base64ZipEncodeString(text));
}

// A packed content file read through `FileUtils::LoadTextEncodeFile`.
template <class T>
void LoadPacked(std::string_view text, const std::string& path) {
  ShipPacked(text, path);
  try {
    FileUtils::LoadTextEncodeFile<T>(path);
  } catch (const ContentError&) {
  }
  CheckReadersAgree<T>(text, path, UnknownKeys::Reject);
}

// A stage file, through the level cache the battle asks.
void LoadStage(std::string_view text, UnknownKeys) {
  ShipPacked(text, "Level/Level_fuzz");
  MapManager& maps = MapManager::GetInstance();
  maps.dictAllLevel.clear();
  LevelSaveModel entry;
  entry.levelJsonPath = "Level_fuzz.json";
  try {
    maps.GetLevel(&entry);
  } catch (const ContentError&) {
  }
  CheckReadersAgree<LevelModel>(text, "Level/Level_fuzz", UnknownKeys::Reject);
}

void LoadBosses(std::string_view text, UnknownKeys) { LoadPacked<ListBossModel>(text, "Level/ListAllBoss"); }

void LoadSkills(std::string_view text, UnknownKeys) {
  LoadPacked<std::vector<SkillModel>>(text, "Level/ListSkill");
}

// The English language file, which every other language falls back to.
void LoadLanguage(std::string_view text, UnknownKeys) {
  ShipPacked(text, "Language/English");
  try {
    game::services::Lang::LoadLanguageFile(game::services::Lang::kEnglish);
  } catch (const ContentError&) {
  }
}

// The loot-box table, read by the loot-box manager at start-up (no content holder: from the resource).
void LoadLootBoxes(std::string_view text, UnknownKeys) {
  stonewatch::fuzz::WriteFile(Run().assets / "TreasureBox.json", text);
  game::shop::LootBoxManager::ResetInstance();
  try {
    game::shop::LootBoxManager::GetInstance();
  } catch (const ContentError&) {
  }
  CheckReadersAgree<game::shop::ListTreaSureModelSave>(text, "TreasureBox", UnknownKeys::Reject);
}

template <class T, const char* Name>
void Plain(std::string_view text, UnknownKeys unknownKeys) {
  LoadPlain<T>(text, Name, unknownKeys);
}

constexpr char kConfiguration[] = "game_configuration";
constexpr char kHeroes[] = "gameCharacters";
constexpr char kItems[] = "GameItemsWeapon";
constexpr char kEnemies[] = "gameEnemies";
constexpr char kLevelIndex[] = "ListAllLevel";
constexpr char kQuests[] = "ListCompleteQuest";
constexpr char kRecipes[] = "game_craft_weapon_recipe";
constexpr char kCastles[] = "gameCastle";
constexpr char kEvents[] = "dailyEvent";
constexpr char kPrizes[] = "eventPrize";
constexpr char kBlackMarket[] = "BlackMarket";
constexpr char kPacks[] = "IAPConfig";
constexpr char kOffers[] = "SpecialPack";
constexpr char kDailyGift[] = "DailyGift";
constexpr char kAllLanguages[] = "all_language";

using Loader = void (*)(std::string_view text, UnknownKeys unknownKeys);

// In the order of the first byte: the seeds of the corpus depend on it, so append new files at the end.
constexpr std::array<Loader, 20> kLoaders = {
    &Plain<GameConfiguration, kConfiguration>,
    &Plain<ListCharacter, kHeroes>,
    &Plain<ListItemModel, kItems>,
    &Plain<ListEnemy, kEnemies>,
    &Plain<ListLevelSave, kLevelIndex>,
    &Plain<ListQuestModel, kQuests>,
    &Plain<ListCraftRecipeModel, kRecipes>,
    &Plain<ListCastle, kCastles>,
    &Plain<ListDailyEventModel, kEvents>,
    &Plain<ListPrizeDetailModel, kPrizes>,
    &Plain<BlackMarketModel, kBlackMarket>,
    &Plain<ListInAppIAPSave, kPacks>,
    &Plain<ListSpecialOfferModel, kOffers>,
    &Plain<ListDailyGiftModel, kDailyGift>,
    &Plain<game::services::AllLanguage, kAllLanguages>,
    &LoadStage,
    &LoadBosses,
    &LoadSkills,
    &LoadLanguage,
    &LoadLootBoxes,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Run();
  const Loader load = kLoaders[(data[0] & 0x7F) % kLoaders.size()];
  const UnknownKeys unknownKeys = (data[0] & 0x80) != 0 ? UnknownKeys::Ignore : UnknownKeys::Reject;
  load(stonewatch::fuzz::Text(data + 1, size - 1), unknownKeys);
  return 0;
}
