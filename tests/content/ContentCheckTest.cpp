// The content check: every shipped content file maps onto its record through the game's own loaders
// (which refuse a key the record does not know), every id one file names exists in the file that
// defines it, the level index names every stage file, and the packaged database passes SQLite's quick
// check and holds a castle row of the castle table, and every enemy id has an object template that builds
// headless with its kind, skeleton, animations and parts, and every language the game offers has a file
// that translates exactly the English file's keys. It reads the built assets folder, so it checks
// exactly what the game will load.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/LightningBoltLine.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayScene.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameConfiguration.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BonusItems.h"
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
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/enemies/bosses/BossStoneGolemHunter.h"
#include "game/enemies/kinds/EnemyBandit.h"
#include "game/enemies/kinds/EnemyOrcRider.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/allies/AllyTemplateModel.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/allies/AreaSkillAllies.h"
#include "game/heroes/allies/GreenDragonHeroController.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/allies/SupportingAllies.h"
#include "game/heroes/allies/VolleyAllies.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "game/heroes/main/MainHeroArcher.h"
#include "game/heroes/main/MainHeroCrimsonKnight.h"
#include "game/heroes/main/MainHeroIcePriest.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/main/MainHeroKnight.h"
#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "game/heroes/skills/HeroSkillControll.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/services/FileUtils.h"
#include "game/services/Lang.h"
#include "game/shop/ListTreaSureModelSave.h"
#include "game/shop/TreaSureModel.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace game::data;
using namespace game::services;
using game::shop::ListTreaSureModelSave;
using game::shop::TreaSureModel;
using Kind = BonusItems::BonusItemType;
using game::campaign::QuestSequenceType;
using game::campaign::QuestType;

fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

// What SQLite's quick check finds wrong with the database file at `path` (or that it holds no table),
// empty when it is sound. The file is opened read-only, so checking never changes it.
std::string DatabaseFault(const fs::path& path) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection, &sqlite3_close);
  if (opened != SQLITE_OK) {
    return "cannot be opened: " +
           std::string(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened));
  }
  // Each query's rows as lines of text, or the error that stopped it.
  auto rows = [&](const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
      out = sqlite3_errmsg(connection);
      return false;
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      if (!out.empty()) out += '\n';
      out += text ? reinterpret_cast<const char*>(text) : "";
    }
    if (step != SQLITE_DONE) {
      out = sqlite3_errmsg(connection);
      return false;
    }
    return true;
  };
  std::string report;
  if (!rows("PRAGMA quick_check", report)) return report;
  if (report != "ok") return report;
  std::string tables;
  if (!rows("SELECT name FROM sqlite_master WHERE type = 'table'", tables)) return tables;
  return tables.empty() ? "holds no table" : "";
}

// What keeps the castle row of the database file at `path` from loading as the player's castle, empty
// when it loads. The castle manager takes the row read last and looks its id up among the castles
// of `castles`, and the castle screen shows the level step of the row's level; a new player owns no
// ally, so no slot may name one.
std::string CastleRowFault(const fs::path& path, const ListCastle& castles) {
  SQLiteConnection db(path.string(), SQLITE_OPEN_READONLY);
  const std::vector<CastleDBModel> rows = db.Table<CastleDBModel>().ToList();
  if (rows.empty()) return "CastleDBModel holds no row";
  const CastleDBModel& row = rows.back();
  const std::string named = "CastleDBModel row id " + std::to_string(row.id);
  for (const auto& castle : castles.listCastle) {
    if (!castle || castle->castleId != row.id) continue;
    const std::size_t steps = castle->listLevelUp ? castle->listLevelUp->size() : 0;
    if (row.level < 1 || static_cast<std::size_t>(row.level) > steps)
      return named + ": level " + std::to_string(row.level) + " is not among the castle's " +
             std::to_string(steps) + " levels";
    if (row.leftHero1 != 0 || row.rightHero1 != 0 || row.leftHero2 != 0 || row.rightHero2 != 0)
      return named + ": a slot names an ally, but a new player owns none";
    return "";
  }
  return named + " names no castle of gameCastle";
}

// The names of the language files in the assets ("French" for Language/French.txt), sorted; English
// among them.
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(AssetsDir() / "Language"))
    if (file.is_regular_file()) names.push_back(file.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- The language files' check.

using TextTable = std::map<std::string, std::string, std::less<>>;

// The texts content/README.md's "## Texts kept as in English" keeps, by key: one "- `key`" bullet
// each, kept in every language, or "- `key`: French, German (why)", kept in the languages named (the
// rest of the section is prose).
using KeptTexts = std::map<std::string, std::set<std::string>, std::less<>>;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

KeptTexts KeptAsEnglish(std::string_view readme) {
  KeptTexts kept;
  bool inSection = false;
  size_t at = 0;
  while (at < readme.size()) {
    size_t end = readme.find('\n', at);
    if (end == std::string_view::npos) end = readme.size();
    std::string_view line = readme.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("## ")) {
      inSection = line == "## Texts kept as in English";
      continue;
    }
    if (!inSection || !line.starts_with("- ")) continue;
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(' ', 1)));
    if (!line.starts_with('`')) continue;
    const size_t close = line.find('`', 1);
    if (close == std::string_view::npos || close == 1) continue;
    std::set<std::string>& languages = kept[std::string(line.substr(1, close - 1))];
    std::string_view rest = line.substr(close + 1);
    if (!rest.starts_with(':')) continue;
    rest.remove_prefix(1);
    rest = rest.substr(0, std::min(rest.find('('), rest.size()));
    while (!rest.empty()) {
      const size_t comma = std::min(rest.find(','), rest.size());
      if (std::string_view name = Trimmed(rest.substr(0, comma)); !name.empty()) languages.emplace(name);
      rest.remove_prefix(std::min(rest.size(), comma + 1));
    }
  }
  return kept;
}

bool IsKept(const KeptTexts& kept, std::string_view key, const std::string& language) {
  const auto it = kept.find(key);
  return it != kept.end() && (it->second.empty() || it->second.count(language));
}

// True when the text as shown (tags removed) has a letter of any script: a text of numbers, marks and
// placeholders alone ("{4} {0}{1}/{2}{3}") reads the same in every language.
bool HasLetter(std::string_view text) {
  const std::string shown = engine::StripRichText(text);
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    if (c < 0x80) {
      if (std::isalpha(c)) return true;
      continue;
    }
    // Any other script's letter: a lead byte, outside Latin-1's signs (U+0080-U+00BF, × and ÷), the
    // punctuation, arrows, mathematical signs and shapes of U+2000-U+2FFF and the CJK marks
    // (U+3000-U+303F).
    if ((c & 0xC0) != 0xC0) continue;
    const auto next = static_cast<unsigned char>(i + 1 < shown.size() ? shown[i + 1] : 0);
    if (c == 0xC2) continue;
    if (c == 0xC3 && (next == 0x97 || next == 0xB7)) continue;  // the signs × and ÷
    if (c == 0xE2) continue;
    if (c == 0xE3 && next == 0x80) continue;
    return true;
  }
  return false;
}

// What is wrong with the language file `language` against the English texts, one line per fault,
// naming the file and the key: a key English has and the file lacks (a text that would show in
// English), a key English lacks (a misspelling no screen asks for), an empty text, and a text with a
// letter that is the English text itself, unless `kept` keeps it in this language.
std::vector<std::string> TranslationFaults(const std::string& language, const TextTable& texts,
                                           const TextTable& english, const KeptTexts& kept) {
  std::vector<std::string> faults;
  const std::string file = "Language/" + language + ": ";
  for (const auto& [key, text] : english)
    if (!texts.count(key)) faults.push_back(file + "no text for the English key " + key);
  for (const auto& [key, text] : texts) {
    const auto inEnglish = english.find(key);
    if (inEnglish == english.end()) {
      faults.push_back(file + key + " is not an English key");
    } else if (text.empty()) {
      faults.push_back(file + key + " is empty");
    } else if (text == inEnglish->second && HasLetter(text) && !IsKept(kept, key, language)) {
      faults.push_back(file + key + " is the English text \"" + text +
                       "\" (content/README.md lists the texts kept as in English)");
    }
  }
  return faults;
}

// Text assets reach the loaders the way the content holder hands them over: name and whole text.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& name) {
  const TextAsset asset{name, engine::Resources::LoadText(name)};
  return FileUtils::LoadJsonFileWithtextAsset<T>(&asset);
}

// Every content table, loaded once for the whole suite.
struct Content {
  std::shared_ptr<GameConfiguration> config;
  std::shared_ptr<ListCharacter> heroes, allies;
  std::shared_ptr<ListItemModel> weapons, armour, artifacts, materials;
  std::shared_ptr<ListEnemy> enemies;
  std::shared_ptr<ListLevelSave> levelIndex;
  std::shared_ptr<ListQuestModel> storyQuests, dailyQuests;
  std::shared_ptr<ListCraftRecipeModel> weaponRecipes, armourRecipes, artifactRecipes, materialRecipes;
  std::shared_ptr<ListTreaSureModelSave> lootBoxes;
  std::shared_ptr<ListCastle> castles;
  std::shared_ptr<ListDailyEventModel> events;
  std::shared_ptr<ListPrizeDetailModel> prizes;
  std::shared_ptr<BlackMarketModel> blackMarket;
  std::shared_ptr<ListInAppIAPSave> packs;
  std::shared_ptr<ListSpecialOfferModel> specialOffers;
  std::shared_ptr<ListDailyGiftModel> dailyGift;
  std::shared_ptr<ListBossModel> hunterBosses;
  std::shared_ptr<std::vector<SkillModel>> hunterSkills;
  std::shared_ptr<LevelModel> tutorial, trial, miniWave;
  std::map<std::string, std::string, std::less<>> english;
  std::vector<std::shared_ptr<const engine::SkeletonData>> enemySkeletons;
  std::shared_ptr<game::enemies::ListEnemyTemplate> enemyTemplates;
  std::vector<std::shared_ptr<const engine::SkeletonData>> heroSkeletons;
  std::shared_ptr<game::heroes::ListMainHeroTemplate> heroTemplates;
  std::vector<std::shared_ptr<const engine::SkeletonData>> allySkeletons;
  std::shared_ptr<game::heroes::ListAllyTemplate> allyTemplates;
};

// One content file with the loader the game uses for it.
struct ContentFile {
  const char* path;
  std::function<void(Content&)> load;
};

const std::vector<ContentFile>& ContentFiles() {
  static const std::vector<ContentFile> files = {
      {"game_configuration",
       [](Content& c) { c.config = LoadAsset<GameConfiguration>("game_configuration"); }},
      {"gameCharacters", [](Content& c) { c.heroes = LoadAsset<ListCharacter>("gameCharacters"); }},
      {"gameAllies", [](Content& c) { c.allies = LoadAsset<ListCharacter>("gameAllies"); }},
      {"GameItemsWeapon", [](Content& c) { c.weapons = LoadAsset<ListItemModel>("GameItemsWeapon"); }},
      {"GameItemsArmor", [](Content& c) { c.armour = LoadAsset<ListItemModel>("GameItemsArmor"); }},
      {"GameItemsArtifact", [](Content& c) { c.artifacts = LoadAsset<ListItemModel>("GameItemsArtifact"); }},
      {"GameItemsMaterial", [](Content& c) { c.materials = LoadAsset<ListItemModel>("GameItemsMaterial"); }},
      {"gameEnemies", [](Content& c) { c.enemies = LoadAsset<ListEnemy>("gameEnemies"); }},
      {"ListAllLevel", [](Content& c) { c.levelIndex = LoadAsset<ListLevelSave>("ListAllLevel"); }},
      {"ListCompleteQuest",
       [](Content& c) { c.storyQuests = LoadAsset<ListQuestModel>("ListCompleteQuest"); }},
      {"ListDailyQuest", [](Content& c) { c.dailyQuests = LoadAsset<ListQuestModel>("ListDailyQuest"); }},
      {"game_craft_weapon_recipe",
       [](Content& c) { c.weaponRecipes = LoadAsset<ListCraftRecipeModel>("game_craft_weapon_recipe"); }},
      {"game_craft_armor_recipe",
       [](Content& c) { c.armourRecipes = LoadAsset<ListCraftRecipeModel>("game_craft_armor_recipe"); }},
      {"game_craft_artifact_recipe",
       [](Content& c) { c.artifactRecipes = LoadAsset<ListCraftRecipeModel>("game_craft_artifact_recipe"); }},
      {"game_craft_material_recipe",
       [](Content& c) { c.materialRecipes = LoadAsset<ListCraftRecipeModel>("game_craft_material_recipe"); }},
      {"TreasureBox", [](Content& c) { c.lootBoxes = LoadAsset<ListTreaSureModelSave>("TreasureBox"); }},
      {"gameCastle", [](Content& c) { c.castles = LoadAsset<ListCastle>("gameCastle"); }},
      {"dailyEvent", [](Content& c) { c.events = LoadAsset<ListDailyEventModel>("dailyEvent"); }},
      {"eventPrize", [](Content& c) { c.prizes = LoadAsset<ListPrizeDetailModel>("eventPrize"); }},
      {"BlackMarket",
       [](Content& c) { c.blackMarket = FileUtils::LoadJsonFile<BlackMarketModel>("BlackMarket"); }},
      {"IAPConfig", [](Content& c) { c.packs = FileUtils::LoadJsonFile<ListInAppIAPSave>("IAPConfig"); }},
      {"SpecialPack",
       [](Content& c) { c.specialOffers = FileUtils::LoadJsonFile<ListSpecialOfferModel>("SpecialPack"); }},
      {"DailyGift",
       [](Content& c) { c.dailyGift = FileUtils::LoadJsonFile<ListDailyGiftModel>("DailyGift"); }},
      {"Level/ListAllBoss",
       [](Content& c) {
         c.hunterBosses = FileUtils::LoadTextEncodeFile<ListBossModel>("Level/ListAllBoss");
       }},
      {"Level/ListSkill",
       [](Content& c) {
         c.hunterSkills = FileUtils::LoadTextEncodeFile<std::vector<SkillModel>>("Level/ListSkill");
       }},
      {"Level/Level_0_0",
       [](Content& c) { c.tutorial = FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_0_0"); }},
      {"Level/Level_1_0",
       [](Content& c) { c.trial = FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_1_0"); }},
      {"Level/MiniWave_1_0",
       [](Content& c) { c.miniWave = FileUtils::LoadTextEncodeFile<LevelModel>("Level/MiniWave_1_0"); }},
      {"Language/English",
       [](Content& c) {
         c.english = game::services::Lang::LoadLanguageFile(game::services::Lang::kEnglish);
       }},
      {game::enemies::EnemyTemplates::kSkeletonsResource,
       [](Content& c) {
         c.enemySkeletons = SkeletonContent::Load(game::enemies::EnemyTemplates::kSkeletonsResource);
       }},
      {game::enemies::EnemyTemplates::kTemplatesResource,
       [](Content& c) {
         c.enemyTemplates = FileUtils::LoadJsonFile<game::enemies::ListEnemyTemplate>(
             game::enemies::EnemyTemplates::kTemplatesResource);
       }},
      {game::heroes::MainHeroTemplates::kSkeletonsResource,
       [](Content& c) {
         c.heroSkeletons = SkeletonContent::Load(game::heroes::MainHeroTemplates::kSkeletonsResource);
       }},
      {game::heroes::MainHeroTemplates::kTemplatesResource,
       [](Content& c) {
         c.heroTemplates = FileUtils::LoadJsonFile<game::heroes::ListMainHeroTemplate>(
             game::heroes::MainHeroTemplates::kTemplatesResource);
       }},
      {game::heroes::AllyTemplates::kSkeletonsResource,
       [](Content& c) {
         c.allySkeletons = SkeletonContent::Load(game::heroes::AllyTemplates::kSkeletonsResource);
       }},
      {game::heroes::AllyTemplates::kTemplatesResource,
       [](Content& c) {
         c.allyTemplates = FileUtils::LoadJsonFile<game::heroes::ListAllyTemplate>(
             game::heroes::AllyTemplates::kTemplatesResource);
       }},
  };
  return files;
}

class ContentCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Resources::SetRoot(AssetsDir());
    content_ = std::make_unique<Content>();
    for (const ContentFile& f : ContentFiles()) {
      try {
        f.load(*content_);
      } catch (const std::exception& e) {
        loadErrors_[f.path] = e.what();
      }
    }
  }
  static void TearDownTestSuite() {
    content_.reset();
    engine::Resources::SetRoot({});
  }

  void SetUp() override {
    if (!loadErrors_.empty()) GTEST_SKIP() << "content files fail to load; see EveryFileMapsOntoItsRecord";
  }

  static const Content& C() { return *content_; }

  static std::set<int> Ids(const std::vector<std::shared_ptr<ItemModel>>& list) {
    std::set<int> ids;
    for (const auto& i : list) ids.insert(i->itemID);
    return ids;
  }
  static std::set<int> RecipeIds(const ListCraftRecipeModel& list) {
    std::set<int> ids;
    for (const auto& r : list.listCraftModel) ids.insert(r->craftId);
    return ids;
  }
  static bool HasItem(int id) {
    for (const auto* list : {&C().weapons->listItemModel, &C().armour->listItemModel,
                             &C().artifacts->listItemModel, &C().materials->listItemModel})
      if (Ids(*list).count(id)) return true;
    return false;
  }
  static bool HasEnemy(int id) {
    return std::any_of(C().enemies->listEnemy.begin(), C().enemies->listEnemy.end(),
                       [&](const auto& e) { return e->charID == id; });
  }
  static bool HasHero(const ListCharacter& list, int id) {
    return std::any_of(list.listCharacters.begin(), list.listCharacters.end(),
                       [&](const auto& h) { return h->charID == id; });
  }
  // Recipe lookups go to a table by id range alone, as the crafting manager does.
  static bool HasRecipe(int id) {
    const ListCraftRecipeModel* table = id <= 200    ? C().weaponRecipes.get()
                                        : id <= 400  ? C().armourRecipes.get()
                                        : id <= 600  ? C().artifactRecipes.get()
                                        : id <= 1000 ? C().materialRecipes.get()
                                                     : nullptr;
    return table && RecipeIds(*table).count(id);
  }
  static bool HasLootBox(int id) {
    return std::any_of(C().lootBoxes->listTreaSureModel.begin(), C().lootBoxes->listTreaSureModel.end(),
                       [&](const auto& b) { return b->id == id; });
  }
  // The item of a reward of an item kind, looked up only in the file that kind is paid from; null
  // for another kind or an id that file does not hold.
  static const ItemModel* ItemOfKind(Kind kind, int id) {
    const ListItemModel* file = kind == Kind::ItemWeapon     ? C().weapons.get()
                                : kind == Kind::ItemArmor    ? C().armour.get()
                                : kind == Kind::ItemArtifact ? C().artifacts.get()
                                : kind == Kind::Material     ? C().materials.get()
                                                             : nullptr;
    if (file == nullptr) return nullptr;
    for (const auto& item : file->listItemModel)
      if (item->itemID == id) return item.get();
    return nullptr;
  }
  static const ItemModel* AnyItem(int id) {
    for (Kind kind : {Kind::ItemWeapon, Kind::ItemArmor, Kind::ItemArtifact, Kind::Material})
      if (const ItemModel* item = ItemOfKind(kind, id)) return item;
    return nullptr;
  }

  // Every reward entry of the tables that pay rewards, with where it sits.
  static std::vector<std::pair<std::string, const BonusItems*>> RewardEntries() {
    std::vector<std::pair<std::string, const BonusItems*>> rewards;
    auto add = [&](const std::string& where, const BonusItems& r) { rewards.push_back({where, &r}); };
    for (const auto& box : C().lootBoxes->listTreaSureModel)
      for (const auto* tier :
           {&box->listItemsNormal, &box->listItemsMedium, &box->listItemsHard, &box->listItemsSuperHard})
        for (const auto& e : *tier) add("loot box " + std::to_string(box->id), e.items);
    for (const auto& p : C().prizes->listPrizeModel)
      for (const auto& e : p->listItemsNormal) add("event prize " + std::to_string(p->id), e.items);
    for (const auto* quests : {C().storyQuests.get(), C().dailyQuests.get()})
      for (const auto& q : quests->listQuestModel)
        for (const auto& t : q->listQuestType)
          for (const auto& r : t->RewardItems) add("quest " + std::to_string(q->id), r.items);
    for (const auto& e : C().blackMarket->listItems)
      add("black market " + std::to_string(e->itemID), e->items);
    for (const auto& p : C().packs->listInAppModel)
      for (const auto& r : p->listBonusItems) add("pack " + std::to_string(p->packID), r);
    for (const auto& o : C().specialOffers->listSpecialModel)
      add("special offer " + std::to_string(o->id), o->items);
    for (const auto& d : C().dailyGift->listDailyBonusModel)
      add("daily gift day " + std::to_string(d->day), d->bonusItem);
    return rewards;
  }

  // Why a reward entry points at nothing, or empty when it is sound.
  static std::string CheckReward(const BonusItems& r) {
    const int id = r.itemID;
    // An entry with id -1 is paid out as raid tickets whatever its kind.
    if (id == -1) return r.bonusItemTypes == Kind::RaidTicket ? "" : "id -1 on a kind other than RaidTicket";
    auto range = [&](int lo, int hi) { return id >= lo && id <= hi && HasItem(id); };
    switch (r.bonusItemTypes) {
      case Kind::ItemWeapon:
        return range(1, 200) ? "" : "no weapon " + std::to_string(id);
      case Kind::ItemArmor:
        return range(201, 400) ? "" : "no armour " + std::to_string(id);
      case Kind::ItemArtifact:
        return range(401, 600) ? "" : "no artifact " + std::to_string(id);
      case Kind::Material:
        return range(601, 1000) ? "" : "no material " + std::to_string(id);
      case Kind::AllyHero:
        return HasHero(*C().allies, id) ? "" : "no ally " + std::to_string(id);
      case Kind::MainHero:
        return HasHero(*C().heroes, id) ? "" : "no main hero " + std::to_string(id);
      case Kind::LootBox:
        return HasLootBox(id) ? "" : "no loot box " + std::to_string(id);
      case Kind::Recipe:
        return HasRecipe(id) ? "" : "no recipe " + std::to_string(id);
      case Kind::BlackMarketItem:
        return std::any_of(C().blackMarket->listItems.begin(), C().blackMarket->listItems.end(),
                           [&](const auto& e) { return e->itemID == id; })
                   ? ""
                   : "no black-market entry " + std::to_string(id);
      case Kind::IAPPack:
        return std::any_of(C().packs->listInAppModel.begin(), C().packs->listInAppModel.end(),
                           [&](const auto& p) { return p->packID == id; })
                   ? ""
                   : "no pack " + std::to_string(id);
      case Kind::RaidTicket:
      case Kind::Coins:
      case Kind::Gem:
        return r.numbItems > 0 ? "" : "an amount of 0";
    }
    return "unknown kind";
  }

  static std::vector<std::shared_ptr<LevelModel>> StageLevels() {
    std::vector<std::shared_ptr<LevelModel>> levels;
    for (const auto& entry : C().levelIndex->listLevelSaveModel)
      levels.push_back(MapManager::GetInstance().GetLevel(entry));
    return levels;
  }

  static std::unique_ptr<Content> content_;
  static std::map<std::string, std::string> loadErrors_;
};

std::unique_ptr<Content> ContentCheckTest::content_;
std::map<std::string, std::string> ContentCheckTest::loadErrors_;

// Not a fixture test: it must run (and say why) when loading fails.
TEST(ContentFiles, EveryFileMapsOntoItsRecord) {
  engine::Resources::SetRoot(AssetsDir());
  for (const ContentFile& f : ContentFiles()) {
    Content c;
    try {
      f.load(c);
    } catch (const std::exception& e) {
      ADD_FAILURE() << f.path << ": " << e.what();
    }
  }
  engine::Resources::SetRoot({});
}

// The files of the drawn art the engine reads: the atlas index, the pages it lists and the art build's
// stamp. The index must load, or no page it names counts as read.
std::set<std::string> ArtFiles() {
  const fs::path folder = AssetsDir() / "art";
  if (!fs::exists(folder / "atlas.json")) return {};
  std::set<std::string> files = {"art/atlas", "art/art"};
  const bool loaded = engine::ArtLibrary::LoadFolder(folder.string());
  engine::ArtLibrary::Clear();
  EXPECT_TRUE(loaded) << "art/atlas.json does not load";
  if (!loaded) return files;
  std::ifstream in(folder / "atlas.json");
  const nlohmann::json index = nlohmann::json::parse(in);
  for (const auto& page : index["pages"])
    files.insert("art/" + fs::path(page["file"].get<std::string>()).stem().string());
  return files;
}

// Every file the build puts into the assets is read by this check, so none ships unchecked: the
// content files through the loaders above, the stage files through the level index, the packaged
// database through its quick check, the art's pages through its index. The sounds are generated
// tones, not content.
TEST(ContentFiles, EveryShippedFileIsChecked) {
  std::set<std::string> checked = {"gamedata2"};
  checked.merge(ArtFiles());
  for (const ContentFile& f : ContentFiles()) checked.insert(f.path);
  for (const std::string& language : ShippedLanguages()) checked.insert("Language/" + language);
  engine::Resources::SetRoot(AssetsDir());
  try {
    const auto index = LoadAsset<ListLevelSave>("ListAllLevel");
    for (const auto& entry : index->listLevelSaveModel)
      checked.insert("Level/" + fs::path(entry->levelJsonPath).stem().string());
  } catch (const std::exception& e) {
    ADD_FAILURE() << "ListAllLevel: " << e.what();
  }
  engine::Resources::SetRoot({});
  std::size_t shipped = 0;
  for (const auto& file : fs::recursive_directory_iterator(AssetsDir())) {
    if (!file.is_regular_file()) continue;
    const fs::path relative = fs::relative(file.path(), AssetsDir());
    if (*relative.begin() == "Sounds") continue;
    ++shipped;
    const std::string resource = (relative.parent_path() / relative.stem()).generic_string();
    EXPECT_TRUE(checked.count(resource)) << relative << " ships, but the content check does not read it";
  }
  EXPECT_GT(shipped, 0u);
}

TEST(PackagedDatabase, PassesSqlitesQuickCheck) {
  EXPECT_EQ(DatabaseFault(AssetsDir() / "gamedata2.sqlite"), "");
}

// The check above on copies of the database: an intact one passes, every damaged one fails.
TEST(PackagedDatabase, TheQuickCheckFailsADamagedCopy) {
  std::ifstream in(AssetsDir() / "gamedata2.sqlite", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 3 * 4096u);
  std::string scribbled = bytes;
  std::fill(scribbled.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3),
            scribbled.begin() + static_cast<std::ptrdiff_t>(2 * bytes.size() / 3), '\xAB');

  const fs::path folder = stonewatch::test::MakeTempDir("stonewatch-database-check");
  const fs::path copy = folder / "gamedata2.sqlite";
  auto write = [&](const std::string& content) {
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << content;
  };
  write(bytes);
  EXPECT_EQ(DatabaseFault(copy), "") << "an intact copy";
  const std::pair<const char*, std::string> damaged[] = {
      {"cut in half", bytes.substr(0, bytes.size() / 2)},
      {"cut after its header", bytes.substr(0, 100)},
      {"its middle third overwritten", scribbled},
      {"emptied", ""},
  };
  for (const auto& [what, content] : damaged) {
    write(content);
    EXPECT_NE(DatabaseFault(copy), "") << what;
  }
  fs::remove_all(folder);
}

TEST_F(ContentCheckTest, ThePackagedCastleRowIsACastleOfTheCastleTable) {
  EXPECT_EQ(CastleRowFault(AssetsDir() / "gamedata2.sqlite", *C().castles), "");
}

// The check above on changed copies of the database: each castle row that would not load fails it.
TEST_F(ContentCheckTest, TheCastleRowCheckFailsEveryRowThatWouldNotLoad) {
  const fs::path folder = stonewatch::test::MakeTempDir("stonewatch-castle-check");
  const fs::path copy = folder / "gamedata2.sqlite";
  auto castle = [](int id, int level, int rightHero2 = 0) {
    CastleDBModel row;
    row.id = id;
    row.level = level;
    row.rightHero2 = rightHero2;
    return row;
  };
  const int firstCastle = C().castles->listCastle.front()->castleId;
  const int topLevel = static_cast<int>(C().castles->listCastle.front()->listLevelUp->size());
  const std::pair<const char*, std::vector<CastleDBModel>> cases[] = {
      {"no row", {}},
      {"an id of no castle", {castle(999, 1)}},
      {"a sound row read first, one of no castle last", {castle(firstCastle, 1), castle(999, 1)}},
      {"level 0", {castle(firstCastle, 0)}},
      {"a level above the castle's last", {castle(firstCastle, topLevel + 1)}},
      {"an ally placed", {castle(firstCastle, 1, 3)}},
  };
  for (const auto& [what, rows] : cases) {
    fs::copy_file(AssetsDir() / "gamedata2.sqlite", copy, fs::copy_options::overwrite_existing);
    {
      SQLiteConnection db(copy.string());
      db.DeleteAll<CastleDBModel>();
      for (CastleDBModel row : rows) db.Insert(row);
    }
    EXPECT_NE(CastleRowFault(copy, *C().castles), "") << what;
  }
  fs::copy_file(AssetsDir() / "gamedata2.sqlite", copy, fs::copy_options::overwrite_existing);
  EXPECT_EQ(CastleRowFault(copy, *C().castles), "") << "an unchanged copy";
  fs::remove_all(folder);
}

TEST_F(ContentCheckTest, ConfigurationHoldsTheNewPlayerStartValues) {
  const GameConfiguration& config = *C().config;
  EXPECT_GT(config.initialCoins, 0);
  EXPECT_GT(config.initialDiamond, 0);
  // Stamina regenerates only below 20 x zone + 80, so a new player starts at most at that cap.
  EXPECT_GT(config.initialEnergy, 0);
  EXPECT_LE(config.initialEnergy, 100);
  EXPECT_EQ(config.initialLevel, 1);
  EXPECT_GE(config.initialViplevel, 1);
}

// Every language file in the assets translates exactly the English file's keys, each text in its
// own words unless content/README.md keeps it as in English on purpose (a name, a word the
// language borrows). Not a fixture test: a language file that fails to load fails here, by name.
TEST(LanguageFiles, EveryLanguageHasExactlyTheEnglishKeysEachTranslated) {
  std::ifstream in(fs::path(STONEWATCH_SOURCE_DIR) / "content" / "README.md");
  ASSERT_TRUE(in) << "content/README.md";
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const KeptTexts kept = KeptAsEnglish(readme);
  engine::Resources::SetRoot(AssetsDir());
  const std::vector<std::string> languages = ShippedLanguages();
  EXPECT_EQ(languages.size(), Lang::KnownLanguages().size()) << "one file for each language the game offers";
  try {
    const TextTable english = Lang::LoadLanguageFile(Lang::kEnglish);
    for (const std::string& language : languages) {
      if (language == Lang::kEnglish) continue;
      EXPECT_TRUE(Lang::IsKnownLanguage(language))
          << "Language/" << language << " is no language the game offers";
      try {
        for (const std::string& fault :
             TranslationFaults(language, Lang::LoadLanguageFile(language), english, kept))
          ADD_FAILURE() << fault;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "Language/" << language << ": " << e.what();
      }
    }
    for (const auto& [key, keptIn] : kept) {
      EXPECT_TRUE(english.count(key)) << "content/README.md keeps " << key << ", which is no English key";
      for (const std::string& language : keptIn)
        EXPECT_TRUE(Lang::IsKnownLanguage(language)) << "content/README.md keeps " << key << " in "
                                                     << language << ", which is no language the game offers";
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << "Language/English: " << e.what();
  }
  engine::Resources::SetRoot({});
}

// The check above on small tables: each fault is found and named, and nothing else is.
TEST(LanguageFiles, TheTranslationCheckNamesEachMissingExtraEmptyOrEnglishText) {
  const TextTable english = {{"battle", "Battle"},
                             {"quest_des_chest", "{4} {0}{1}/{2}{3}"},
                             {"raid", "Raid"},
                             {"settings", "Settings"},
                             {"win", "<color=#FFD700>{0}</color>"}};
  const TextTable complete = {{"battle", "Bataille"},
                              {"quest_des_chest", "{4} {0}{1}/{2}{3}"},
                              {"raid", "Raid"},
                              {"settings", "Paramètres"},
                              {"win", "<color=#FFD700>{0}</color>"}};
  const KeptTexts kept = {{"raid", {}}};
  auto with = [&](std::function<void(TextTable&)> change) {
    TextTable texts = complete;
    change(texts);
    return texts;
  };
  const struct {
    const char* what;
    TextTable texts;
    KeptTexts kept;
    std::vector<std::string> faults;
  } cases[] = {
      {"complete, the kept name and the texts without a letter as in English", complete, kept, {}},
      {"a key missing",
       with([](TextTable& t) { t.erase("settings"); }),
       kept,
       {"Language/French: no text for the English key settings"}},
      {"a key English lacks",
       with([](TextTable& t) { t["setings"] = "Réglages"; }),
       kept,
       {"Language/French: setings is not an English key"}},
      {"an empty text",
       with([](TextTable& t) { t["battle"] = ""; }),
       kept,
       {"Language/French: battle is empty"}},
      {"a text left in English",
       with([](TextTable& t) { t["settings"] = "Settings"; }),
       kept,
       {"Language/French: settings is the English text \"Settings\" (content/README.md lists the texts kept "
        "as in English)"}},
      {"kept in French by name", complete, {{"raid", {"German", "French"}}}, {}},
      {"kept only in another language",
       complete,
       {{"raid", {"German"}}},
       {"Language/French: raid is the English text \"Raid\" (content/README.md lists the texts kept as in "
        "English)"}},
      {"a name as in English that the list does not keep",
       complete,
       {},
       {"Language/French: raid is the "
        "English text \"Raid\" (content/"
        "README.md lists the texts kept as "
        "in English)"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TranslationFaults("French", c.texts, english, c.kept), c.faults) << c.what;

  EXPECT_FALSE(HasLetter("{4} {0}{1}/{2}{3}"));
  EXPECT_FALSE(HasLetter("<color=#FFD700>{0}</color> × 2 — 3…"));
  EXPECT_TRUE(HasLetter("x{0}"));
  EXPECT_TRUE(HasLetter("設定"));
  EXPECT_TRUE(HasLetter("{0} ตั้งค่า"));
}

TEST(LanguageFiles, TheKeptTextsAreTheBulletsOfTheirOwnSection) {
  const char* readme =
      "# Content\n"
      "- `not_this`\n"
      "## Texts kept as in English\n"
      "Names that read the same in every language.\n"
      "\n"
      "- `raid`\n"
      "- `raid_x1`: French, German (a button, and the languages say Raid too)\r\n"
      "-  `spaced`:Thai,\n"
      "- ``\n"
      "## Ids the game refers to by number\n"
      "- `nor_this`\n";
  EXPECT_EQ(KeptAsEnglish(readme),
            (KeptTexts{{"raid", {}}, {"raid_x1", {"French", "German"}}, {"spaced", {"Thai"}}}));
  EXPECT_EQ(KeptAsEnglish("## Texts kept as in English\nNone yet.\n"), KeptTexts{});
}

TEST_F(ContentCheckTest, LevelIndexListsEveryStageFileAndEveryLevelLoadsThroughMapManager) {
  std::set<std::string> listed;
  std::set<std::pair<int, int>> stages;
  for (const auto& entry : C().levelIndex->listLevelSaveModel) {
    listed.insert(entry->levelJsonPath);
    stages.insert({entry->zoneID, entry->id});
    const auto level = MapManager::GetInstance().GetLevel(entry);
    ASSERT_NE(level, nullptr) << entry->levelJsonPath;
    EXPECT_EQ(level->zoneId, entry->zoneID) << entry->levelJsonPath;
    EXPECT_EQ(level->id, entry->id) << entry->levelJsonPath;
    EXPECT_EQ(static_cast<int>(level->Type), static_cast<int>(entry->levelType)) << entry->levelJsonPath;
    EXPECT_FALSE(level->listWaveLevel.empty()) << entry->levelJsonPath;
  }
  for (int zone = 1; zone <= 10; ++zone)
    for (int stage = 1; stage <= 10; ++stage) {
      EXPECT_TRUE(stages.count({zone, stage})) << "no index entry for zone " << zone << " stage " << stage;
      ASSERT_NE(C().levelIndex->GetLevel(zone, stage), nullptr);
    }
  EXPECT_EQ(C().levelIndex->listLevelSaveModel.size(), 100u);

  // Every stage file in the assets is in the index; the hand-made ones are loaded by name instead.
  const std::set<std::string> byName = {"Level_0_0.json", "Level_1_0.json", "MiniWave_1_0.json",
                                        "ListAllBoss.json", "ListSkill.json"};
  for (const auto& file : fs::directory_iterator(AssetsDir() / "Level")) {
    const std::string name = file.path().stem().string() + ".json";
    if (byName.count(name)) continue;
    EXPECT_TRUE(listed.count(name)) << file.path() << " is not in the level index";
  }
}

TEST_F(ContentCheckTest, LevelsNameOnlyKnownEnemiesAndScaleEveryKindTheySpawn) {
  std::vector<std::pair<std::string, std::shared_ptr<LevelModel>>> levels = {{"Level_0_0", C().tutorial},
                                                                             {"Level_1_0", C().trial}};
  for (const auto& level : StageLevels())
    levels.push_back({"Level_" + std::to_string(level->zoneId) + "_" + std::to_string(level->id), level});
  for (const auto& [name, level] : levels) {
    for (const auto& wave : level->listWaveLevel) {
      EXPECT_FALSE(wave.listEnemy.empty()) << name;
      for (const auto& e : wave.listEnemy) {
        EXPECT_TRUE(HasEnemy(e.enemyID)) << name << " spawns unknown enemy " << e.enemyID;
        // Without a goal the battle would hit the castle with the kind's unscaled damage.
        EXPECT_NE(level->GetEnemyGoal(e.enemyID), nullptr) << name << " has no goal for enemy " << e.enemyID;
        EXPECT_GE(e.posX, 0) << name;
        EXPECT_LT(e.posX, 21) << name;
        EXPECT_GE(e.posY, 0) << name;
      }
    }
    for (const auto& goal : level->listEnemyGoal) EXPECT_TRUE(HasEnemy(goal.enemyID)) << name;
  }
  // The boss-hunter templates: placeholders 1, 2, 3, 16 and 14, every wave with living enemies.
  ASSERT_FALSE(C().miniWave->listWaveLevel.empty());
  for (const auto& wave : C().miniWave->listWaveLevel) {
    ASSERT_FALSE(wave.listEnemy.empty());
    for (const auto& e : wave.listEnemy) EXPECT_TRUE(HasEnemy(e.enemyID)) << "mini wave enemy " << e.enemyID;
  }
}

TEST_F(ContentCheckTest, StageDropsNameRealMaterialsAndRecipesAndFollowTheDropTable) {
  MapManager& maps = MapManager::GetInstance();
  for (const auto& level : StageLevels()) {
    const std::string name = "Level_" + std::to_string(level->zoneId) + "_" + std::to_string(level->id);
    const int n = LevelNumber(level->zoneId, level->id);
    std::set<int> dropped;
    for (const auto& m : level->listBonusMaterial) {
      EXPECT_TRUE(m.materialId >= 601 && m.materialId <= 640 && HasItem(m.materialId))
          << name << " " << m.materialId;
      EXPECT_LT(m.minNumbMaterial, m.maxNumbMaterial) << name;
      dropped.insert(m.materialId);
    }
    // The material screen sends the player to the stages of the fixed table; they must really drop it.
    std::set<int> expected;
    for (int k = 0; k < 40; ++k) {
      const auto& stagesOfMaterial = maps.listMaterialDrop[k];
      if (std::find(stagesOfMaterial.begin(), stagesOfMaterial.end(), n) != stagesOfMaterial.end())
        expected.insert(601 + k);
    }
    EXPECT_EQ(dropped, expected) << name;
    for (const auto& r : level->listBonusRecipe)
      EXPECT_TRUE(HasRecipe(r.recipeID)) << name << " recipe " << r.recipeID;
    if (level->unlockAlliesID != 0) {
      EXPECT_TRUE(HasHero(*C().allies, level->unlockAlliesID)) << name;
    }
  }
}

TEST_F(ContentCheckTest, HeroesAlliesEnemiesAndCastleCoverTheIdsTheGameUses) {
  for (int id = 1; id <= 4; ++id) {
    ASSERT_TRUE(HasHero(*C().heroes, id)) << "main hero " << id;
  }
  for (const auto& h : C().heroes->listCharacters) {
    EXPECT_EQ(h->skillList->size(), 3u) << h->name;
    EXPECT_GE(h->evolutionList->size(), 3u) << h->name;
    for (std::size_t i = 0; i < h->skillList->size(); ++i)
      EXPECT_EQ((*h->skillList)[i]->skillID, static_cast<int>(i) + 1);
    for (const auto& tier : *h->evolutionList) EXPECT_GT(tier->maxLevel, 1) << h->name;
  }
  for (int id = 1; id <= 9; ++id) ASSERT_TRUE(HasHero(*C().allies, id)) << "ally " << id;
  for (const auto& a : C().allies->listCharacters) {
    EXPECT_FALSE(a->skillList->empty()) << a->name;
    EXPECT_GE(a->evolutionList->size(), 2u) << a->name;
  }
  // The twenty kinds with death sounds, the boss-hunter pools and the bosses.
  for (int id = 1; id <= 29; ++id) EXPECT_TRUE(HasEnemy(id)) << "enemy " << id;
  for (const auto& e : C().enemies->listEnemy) {
    EXPECT_GT(e->blood, 0) << e->name;
    EXPECT_LT(e->minCoinRefund, e->maxcoinRefund) << e->name;
  }
  ASSERT_FALSE(C().castles->listCastle.empty());
  const auto& castle = *C().castles->listCastle.front();
  EXPECT_EQ(castle.castleId, 1);
  ASSERT_GE(castle.listLevelUp->size(), 10u);  // the shield needs level 4, the lava trap level 8
  for (std::size_t i = 1; i < castle.listLevelUp->size(); ++i) {
    const auto& prev = (*castle.listLevelUp)[i - 1];
    const auto& step = (*castle.listLevelUp)[i];
    EXPECT_GT(step.blood, prev.blood) << "castle level " << i + 1;
    EXPECT_GE(step.slot, prev.slot) << "castle level " << i + 1;
    EXPECT_TRUE(step.coinUpgrade > 0 || step.gemUpgrade > 0) << "castle level " << i + 1 << " has no price";
  }
  EXPECT_EQ(castle.listLevelUp->back().slot, 4);
}

TEST_F(ContentCheckTest, ItemsSitInTheirIdRangesAndRecipesUseRealItems) {
  struct Range {
    const ListItemModel* list;
    int first, last;
  };
  for (const Range& r : {Range{C().weapons.get(), 1, 200}, Range{C().armour.get(), 201, 400},
                         Range{C().artifacts.get(), 401, 600}, Range{C().materials.get(), 601, 1000}})
    for (const auto& item : r.list->listItemModel) {
      EXPECT_GE(item->itemID, r.first) << item->name;
      EXPECT_LE(item->itemID, r.last) << item->name;
    }
  for (int id = 601; id <= 640; ++id) EXPECT_TRUE(HasItem(id)) << "material " << id;

  for (const auto* table : {C().weaponRecipes.get(), C().armourRecipes.get(), C().artifactRecipes.get(),
                            C().materialRecipes.get()})
    for (const auto& recipe : table->listCraftModel) {
      EXPECT_TRUE(HasRecipe(recipe->craftId)) << recipe->name << " sits outside its table's id range";
      EXPECT_TRUE(HasItem(recipe->itemID)) << recipe->name << " makes unknown item " << recipe->itemID;
      EXPECT_FALSE(recipe->listCraftItems.empty()) << recipe->name;
      EXPECT_LE(recipe->listCraftItems.size(), 6u) << recipe->name;
      for (const auto& ing : recipe->listCraftItems) {
        EXPECT_TRUE(HasItem(ing.itemId)) << recipe->name << " needs unknown item " << ing.itemId;
        EXPECT_GT(ing.numbItem, 0) << recipe->name;
      }
    }
  // Recipes the game grants by id: the craft tutorial's, and those of the early win rewards.
  for (int id : {10, 401, 402, 408}) EXPECT_TRUE(HasRecipe(id)) << "recipe " << id;
  const auto& tutorial =
      *std::find_if(C().weaponRecipes->listCraftModel.begin(), C().weaponRecipes->listCraftModel.end(),
                    [](const auto& r) { return r->craftId == 10; });
  std::map<int, int> needs;
  for (const auto& ing : tutorial->listCraftItems) needs[ing.itemId] += ing.numbItem;
  EXPECT_EQ(needs, (std::map<int, int>{{604, 2}, {605, 2}})) << "the tutorial grants two each of 604 and 605";
}

TEST_F(ContentCheckTest, ItemsTheGameGrantsByIdExistWithTheirNamesAndRarities) {
  auto item = [&](int id) -> const ItemModel* {
    for (const auto* list :
         {&C().weapons->listItemModel, &C().armour->listItemModel, &C().artifacts->listItemModel})
      for (const auto& i : *list)
        if (i->itemID == id) return i.get();
    return nullptr;
  };
  // The weekly login gift's rare sets and epic items name these items and show these names.
  const std::vector<std::tuple<int, const char*, GameItemsType>> named = {
      {12, "Steel Hunter Bow", GameItemsType::Rare},    {209, "Steel Light Armor", GameItemsType::Rare},
      {408, "Silver Ring", GameItemsType::Rare},        {3, "Silver Sword", GameItemsType::Rare},
      {203, "Silver Armor", GameItemsType::Rare},       {21, "Silver Staff", GameItemsType::Rare},
      {217, "Silver Robe", GameItemsType::Rare},        {218, "Black Wizard Robe", GameItemsType::Epic},
      {204, "Black Knight Armor", GameItemsType::Epic}, {211, "Dark Elf Armor", GameItemsType::Epic},
      {25, "Staff of Life", GameItemsType::Epic},       {5, "Silvermoon Blade", GameItemsType::Epic},
      {13, "Valyrian Bow", GameItemsType::Epic},        {403, "Nenya", GameItemsType::Epic}};
  for (const auto& [id, name, rarity] : named) {
    const ItemModel* i = item(id);
    ASSERT_NE(i, nullptr) << "item " << id;
    EXPECT_EQ(i->name, name) << "item " << id;
    EXPECT_EQ(i->gameItemType, rarity) << "item " << id;
  }
  // The lucky spin's item slots by class, and the class each of those items is for.
  const std::vector<std::pair<CharacterType, std::vector<int>>> spin = {
      {CharacterType::Knight, {3, 4, 5, 6, 7, 204, 205}},
      {CharacterType::Archer, {12, 13, 14, 15, 16, 211, 212}},
      {CharacterType::Magic, {21, 22, 23, 24, 25, 218, 219}},
      {CharacterType::All, {401, 402, 403, 404, 405}}};
  for (const auto& [cls, ids] : spin)
    for (int id : ids) {
      const ItemModel* i = item(id);
      ASSERT_NE(i, nullptr) << "item " << id;
      EXPECT_EQ(i->characterType, cls) << "item " << id;
    }
  // The hero classes those gifts assume: hero 2 wears knight gear, hero 3 mage gear.
  auto heroClass = [&](int id) {
    for (const auto& h : C().heroes->listCharacters)
      if (h->charID == id) return h->characterTypes;
    return CharacterType::Material;
  };
  EXPECT_EQ(heroClass(2), CharacterType::Knight);
  EXPECT_EQ(heroClass(3), CharacterType::Magic);
}

TEST_F(ContentCheckTest, EveryRewardEntryPointsAtRealContent) {
  const auto rewards = RewardEntries();
  ASSERT_FALSE(rewards.empty());
  for (const auto& [where, r] : rewards) {
    const std::string why = CheckReward(*r);
    EXPECT_TRUE(why.empty()) << where << ": " << why;
  }
}

// The seven-day gift pays these items by kind and id, one gift index at a time, and the inventory
// shows each under its item's own name: the item must be in the file its kind is paid from and carry
// the name the gift gives it.
TEST_F(ContentCheckTest, TheSevenDayGiftsItemsExistUnderTheirNames) {
  struct Gift {
    int index;
    Kind kind;
    int id;
    const char* name;
  };
  const Gift gifts[] = {
      {2, Kind::ItemArmor, 209, "Steel Light Armor"}, {2, Kind::ItemArmor, 202, "Plate Mail"},
      {2, Kind::ItemArmor, 217, "Silver Robe"},       {3, Kind::ItemWeapon, 11, "Elvish Wooden Bow"},
      {3, Kind::ItemWeapon, 2, "Broad Sword"},        {3, Kind::ItemWeapon, 20, "Elvish Wooden Staff"},
      {4, Kind::ItemArtifact, 402, "Vilya"},
  };
  for (const Gift& g : gifts) {
    const ItemModel* item = ItemOfKind(g.kind, g.id);
    ASSERT_NE(item, nullptr) << "gift " << g.index << ": no item " << g.id << " of its kind";
    EXPECT_EQ(item->name, g.name) << "gift " << g.index << ": item " << g.id;
  }
}

// A reward entry or an ingredient that names an item shows that name beside the item the player then
// holds, and a recipe is named after what it makes: a renamed item must be renamed everywhere.
TEST_F(ContentCheckTest, EveryEntryThatNamesAnItemUsesTheItemsOwnName) {
  auto recipeOf = [&](int id) -> const CraftModel* {
    for (const auto* table : {C().weaponRecipes.get(), C().armourRecipes.get(), C().artifactRecipes.get(),
                              C().materialRecipes.get()})
      for (const auto& r : table->listCraftModel)
        if (r->craftId == id) return r.get();
    return nullptr;
  };
  for (const auto& [where, r] : RewardEntries()) {
    if (r->itemName.empty()) continue;
    if (const ItemModel* item = ItemOfKind(r->bonusItemTypes, r->itemID)) {
      EXPECT_EQ(r->itemName, item->name) << where << ": item " << r->itemID;
    } else if (r->bonusItemTypes == Kind::Recipe) {
      const CraftModel* recipe = recipeOf(r->itemID);
      ASSERT_NE(recipe, nullptr) << where << ": recipe " << r->itemID;
      EXPECT_EQ(r->itemName, recipe->name) << where << ": recipe " << r->itemID;
    }
  }
  for (const auto* table : {C().weaponRecipes.get(), C().armourRecipes.get(), C().artifactRecipes.get(),
                            C().materialRecipes.get()})
    for (const auto& recipe : table->listCraftModel) {
      const ItemModel* made = AnyItem(recipe->itemID);
      ASSERT_NE(made, nullptr) << recipe->name;
      EXPECT_EQ(recipe->name, made->name + " Recipe") << "recipe " << recipe->craftId;
      for (const auto& ing : recipe->listCraftItems) {
        const ItemModel* item = AnyItem(ing.itemId);
        ASSERT_NE(item, nullptr) << recipe->name << " needs unknown item " << ing.itemId;
        if (!ing.itemName.empty()) {
          EXPECT_EQ(ing.itemName, item->name) << recipe->name;
        }
      }
    }
}

// One spelling of every item name: each word capitalised but "of" and "the" after the first, so a
// player reads "Broad Sword" and "Staff of Life" alike everywhere; the English description keys follow.
TEST_F(ContentCheckTest, ItemNamesAreInTitleCaseWithSmallOfAndThe) {
  auto titleCase = [](const std::string& name) {
    std::string expected;
    size_t start = 0;
    for (bool first = true; start <= name.size(); first = false) {
      const size_t end = std::min(name.find(' ', start), name.size());
      std::string word = name.substr(start, end - start);
      if (!first && (word == "Of" || word == "The" || word == "of" || word == "the")) {
        word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
      } else if (!word.empty()) {
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      }
      expected += (first ? "" : " ") + word;
      start = end + 1;
    }
    return expected;
  };
  for (const auto* list : {&C().weapons->listItemModel, &C().armour->listItemModel,
                           &C().artifacts->listItemModel, &C().materials->listItemModel})
    for (const auto& item : *list) {
      EXPECT_EQ(titleCase(item->name), item->name) << "item " << item->itemID;
      EXPECT_TRUE(C().english.count(item->name)) << item->name << " has no English description";
    }
  for (const auto* table : {C().weaponRecipes.get(), C().armourRecipes.get(), C().artifactRecipes.get(),
                            C().materialRecipes.get()})
    for (const auto& recipe : table->listCraftModel)
      EXPECT_EQ(titleCase(recipe->name), recipe->name) << "recipe " << recipe->craftId;
}

TEST_F(ContentCheckTest, ShopAndLiveTablesHoldWhatTheScreensAskFor) {
  // Star chests and the golden lucky spin open boxes 2, 3 and 4.
  for (int id : {2, 3, 4}) EXPECT_TRUE(HasLootBox(id)) << "loot box " << id;
  for (const auto& box : C().lootBoxes->listTreaSureModel) {
    EXPECT_NEAR(box->normalRare + box->mediumRare + box->hardRare + box->superHardRate, 100.0f, 0.01f)
        << box->name;
    EXPECT_TRUE(box->x1Coin > 0 || box->x1Gem > 0) << box->name;
    for (const auto* tier :
         {&box->listItemsNormal, &box->listItemsMedium, &box->listItemsHard, &box->listItemsSuperHard}) {
      float sum = 0;
      for (const auto& e : *tier) sum += e.dropRate;
      EXPECT_LE(sum, 100.01f) << box->name;
    }
  }
  // Pack ids by range: gem packs 1-9 (7 removes adverts), starter, bonus and hero packs, special
  // packs, VIP, ally packs 201-209 and sale-off packs.
  std::set<int> packIds;
  for (const auto& p : C().packs->listInAppModel) {
    EXPECT_TRUE(packIds.insert(p->packID).second) << "pack " << p->packID << " twice";
    EXPECT_GT(p->priceUSD, 0) << p->packID;
    EXPECT_FALSE(p->storePackName.empty()) << p->packID;
    EXPECT_LT(p->salePecent, 100) << p->packID;
  }
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 34, 36, 37, 100})
    EXPECT_TRUE(packIds.count(id)) << "pack " << id;
  for (int id = 40; id <= 50; ++id) EXPECT_TRUE(packIds.count(id)) << "pack " << id;
  for (int ally = 1; ally <= 9; ++ally) {
    ASSERT_TRUE(packIds.count(200 + ally)) << "ally pack " << 200 + ally;
    const auto& pack = *std::find_if(C().packs->listInAppModel.begin(), C().packs->listInAppModel.end(),
                                     [&](const auto& p) { return p->packID == 200 + ally; });
    ASSERT_FALSE(pack->listBonusItems.empty());
    EXPECT_EQ(pack->listBonusItems.front().bonusItemTypes, Kind::AllyHero);
    EXPECT_EQ(pack->listBonusItems.front().itemID, ally);
  }
  // The daily sale-off offer picks from fixed groups: coins 300-301, gems 302-303, allies 304-307,
  // epic items 308-310 and legendary items 311-313 (one pack each for main heroes 1, 2 and 3).
  const auto packWithId = [&](int id) {
    return *std::find_if(C().packs->listInAppModel.begin(), C().packs->listInAppModel.end(),
                         [&](const auto& p) { return p->packID == id; });
  };
  for (int id = 300; id <= 313; ++id) ASSERT_TRUE(packIds.count(id)) << "sale-off pack " << id;
  for (int id : {300, 301}) EXPECT_GT(packWithId(id)->coins, packWithId(id)->gem * 100) << "coin pack " << id;
  for (int id : {302, 303}) EXPECT_GT(packWithId(id)->gem * 100, packWithId(id)->coins) << "gem pack " << id;
  for (int id = 304; id <= 307; ++id) {
    const auto& goods = packWithId(id)->listBonusItems;
    ASSERT_FALSE(goods.empty()) << "ally pack " << id;
    EXPECT_EQ(goods.front().bonusItemTypes, Kind::AllyHero) << id;
    EXPECT_GE(goods.front().gameItemRate, GameItemsType::Epic) << id;
  }
  for (int id = 308; id <= 313; ++id) {
    const auto hero = std::find_if(C().heroes->listCharacters.begin(), C().heroes->listCharacters.end(),
                                   [&](const auto& h) { return h->charID == (id - 308) % 3 + 1; });
    const GameItemsType rarity = id <= 310 ? GameItemsType::Epic : GameItemsType::Legendary;
    const auto& goods = packWithId(id)->listBonusItems;
    ASSERT_FALSE(goods.empty()) << "item pack " << id;
    for (const auto& g : goods) {
      std::shared_ptr<ItemModel> item;
      for (const auto* list :
           {&C().weapons->listItemModel, &C().armour->listItemModel, &C().artifacts->listItemModel})
        for (const auto& i : *list)
          if (i->itemID == g.itemID && !item) item = i;
      ASSERT_NE(item, nullptr) << "pack " << id << " item " << g.itemID;
      EXPECT_EQ(item->gameItemType, rarity) << "pack " << id << " item " << g.itemID;
      EXPECT_TRUE(item->characterType == (*hero)->characterTypes || item->characterType == CharacterType::All)
          << "pack " << id << " item " << g.itemID << " does not fit main hero " << (*hero)->charID;
    }
  }
  const auto removeAds = std::find_if(C().packs->listInAppModel.begin(), C().packs->listInAppModel.end(),
                                      [](const auto& p) { return p->packID == 7; });
  EXPECT_EQ((*removeAds)->storePackName, "tavrel.linesorve.pack7");
  EXPECT_TRUE((*removeAds)->removeAds);

  EXPECT_EQ(C().dailyGift->listDailyBonusModel.size(), 30u);
  const auto& market = *C().blackMarket;
  EXPECT_EQ(static_cast<int>(market.listSlotPruchase.size()), market.slotExpand);
  EXPECT_GE(static_cast<int>(market.listItems.size()), market.defaultSlot + market.slotExpand);
  EXPECT_GE(C().specialOffers->listSpecialModel.size(),
            static_cast<std::size_t>(C().specialOffers->numbItem) + 1);

  // Up to five events a day, each of its tasks with a prize chance.
  EXPECT_GE(C().events->listDailyEventModel.size(), 5u);
  for (const auto& e : C().events->listDailyEventModel) {
    EXPECT_FALSE(e->listEventType.empty()) << e->name;
    for (const auto& t : e->listEventType) EXPECT_GT(t->RequestValue1, 0) << e->name;
  }
  // A rarity's draw never takes the last prize of its list, so each rarity needs two or more, and the
  // boss-win draw (which skips coin and gem prizes) needs a box prize among the drawable ones.
  for (int rarity = 0; rarity <= 3; ++rarity) {
    std::vector<std::shared_ptr<EventPrizeModel>> list;
    for (const auto& p : C().prizes->listPrizeModel)
      if (static_cast<int>(p->PrizeRare) == rarity) list.push_back(p);
    ASSERT_GE(list.size(), 2u) << "rarity " << rarity;
    EXPECT_TRUE(std::any_of(list.begin(), list.end() - 1,
                            [](const auto& p) {
                              return p->prizeType != EventPrizeType::coins &&
                                     p->prizeType != EventPrizeType::gem;
                            }))
        << "rarity " << rarity;
  }

  for (const auto* quests : {C().storyQuests.get(), C().dailyQuests.get()})
    for (const auto& q : quests->listQuestModel) {
      EXPECT_FALSE(q->listQuestType.empty()) << q->name;
      for (const auto& t : q->listQuestType) {
        EXPECT_GT(t->RequestValue1, 0) << q->name;
        if (t->questType == QuestType::Kill && t->TargetID > 0) {
          EXPECT_TRUE(HasEnemy(t->TargetID)) << q->name;
        }
      }
    }
  for (const auto& q : C().dailyQuests->listQuestModel)
    EXPECT_EQ(q->SequenceType, QuestSequenceType::Daily) << q->name;
  for (const auto& q : C().storyQuests->listQuestModel)
    EXPECT_EQ(q->SequenceType, QuestSequenceType::Complete) << q->name;
}

TEST_F(ContentCheckTest, HunterBossesAreEnemiesWithNineLevelsAndSkillsTheyKnow) {
  ASSERT_FALSE(C().hunterBosses->listBossModel.empty());
  bool anyUnlocked = false;
  for (const auto& boss : C().hunterBosses->listBossModel) {
    EXPECT_TRUE(HasEnemy(boss->bossID)) << boss->bossName;
    EXPECT_GE(boss->listBossModel.size(), 9u) << boss->bossName;  // the fight caps the level at 9
    for (const auto& level : boss->listBossModel) {
      EXPECT_GT(level.blood, 0) << boss->bossName;
      EXPECT_GE(level.minWaveBlood, 1) << boss->bossName;
      EXPECT_LE(level.minWaveBlood, level.maxWaveBlood) << boss->bossName;
      EXPECT_NEAR(
          level.commonPrizeRate + level.rarePrizeRate + level.epicPrizeRate + level.legendDaryPrizeRate, 100,
          0.01);
    }
    anyUnlocked = anyUnlocked || boss->unlock;
  }
  EXPECT_TRUE(anyUnlocked);
  // The lobby draws from all but the last skill; every drawable one must be a skill the bosses know.
  ASSERT_GE(C().hunterSkills->size(), 2u);
  for (const auto& s : *C().hunterSkills) {
    EXPECT_GE(s.skillID, 1) << s.name;
    EXPECT_LE(s.skillID, 12) << s.name;
  }
}

// The quest counters key their rows by the task's target, so a target outside what the counters
// write (an enemy that does not exist, a chest kind no box has, a spin kind never counted) leaves the
// task at 0 for ever.
TEST_F(ContentCheckTest, QuestTasksTargetWhatTheCountersCount) {
  std::set<int> chestKinds;
  for (const auto& box : C().lootBoxes->listTreaSureModel)
    chestKinds.insert(static_cast<int>(box->treasureType));
  int maxTier = 0;
  for (const auto* list : {C().heroes.get(), C().allies.get()})
    for (const auto& h : list->listCharacters)
      maxTier = std::max(maxTier, static_cast<int>(h->evolutionList->size()));
  for (const auto* quests : {C().storyQuests.get(), C().dailyQuests.get()})
    for (const auto& q : quests->listQuestModel)
      for (const auto& t : q->listQuestType) {
        const int target = t->TargetID;
        const std::string where = q->name + " task " + std::to_string(t->Id);
        switch (t->questType) {
          case QuestType::Kill:
            EXPECT_TRUE(target <= 0 || HasEnemy(target)) << where;
            break;
          case QuestType::CompleteStage:
            EXPECT_TRUE(target >= 1 && target <= 100) << where << ": level " << target;
            break;
          case QuestType::Gather:
            EXPECT_TRUE(target >= 0 && target <= 2) << where;
            break;
          case QuestType::Using:
            EXPECT_TRUE(target == 0 || target == 1) << where;
            break;
          case QuestType::Developement:
            EXPECT_TRUE(target == 0 || target == 1) << where;
            EXPECT_TRUE(t->RequestValue2 >= 1 && t->RequestValue2 <= maxTier)
                << where << ": tier " << t->RequestValue2;
            break;
          case QuestType::Evovle:
            EXPECT_TRUE(target == 0 || target == 1) << where;
            break;
          case QuestType::Upgrade:
            EXPECT_TRUE(target >= 0 && target <= 4) << where;
            break;
          case QuestType::Chest:
            EXPECT_TRUE(chestKinds.count(target)) << where << ": no box of kind " << target;
            break;
          case QuestType::Shop:
            EXPECT_TRUE(target >= 0 && target <= 2) << where;
            EXPECT_TRUE(t->RequestValue2 == 0 || t->RequestValue2 == 1) << where;
            break;
          case QuestType::LuckySpin:
            EXPECT_EQ(target, 0) << where << ": only the first spin kind is counted";
            break;
          case QuestType::CompleteAllDaily:  // measured by the quest window, no target
            break;
        }
      }
}

// A floor under the curve, from the records alone: the starting Ranger and the tutorial's Elf Archer
// (tier 1, level 1, every shot a hit, no volleys, skills or castle hit points counted) must be able to
// shoot down zone 1 stage 1 in easy mode well within the time its waves take to arrive, and in hard
// mode within half as long again, while the walls hold the last waves.
TEST_F(ContentCheckTest, TheStartingHeroesCanClearTheFirstStageInEasyAndHard) {
  auto tierOne = [](const ListCharacter& list, int id) {
    for (const auto& h : list.listCharacters)
      if (h->charID == id) return (*h->evolutionList)[0];
    return std::shared_ptr<EvolutionLevel>();
  };
  const auto ranger = tierOne(*C().heroes, 1);
  const auto elf = tierOne(*C().allies, 1);
  ASSERT_TRUE(ranger && elf);
  const double dps = ranger->damage * ranger->atkRate + elf->damage * elf->atkRate;
  const auto level = MapManager::GetInstance().GetLevel(C().levelIndex->GetLevel(1, 1));
  std::map<int, float> trueBlood;
  for (const auto& e : C().enemies->listEnemy) trueBlood[e->charID] = e->blood;
  double hp = 0;
  for (const auto& wave : level->listWaveLevel)
    for (const auto& e : wave.listEnemy)
      hp += trueBlood[e.enemyID] * level->GetEnemyGoal(e.enemyID)->enemyZoneValue;
  const double time = level->GetAllTimeTakeToSpawn();
  EXPECT_LT(hp * level->easyFactor / dps, time * 0.75) << "easy should leave room to spare";
  EXPECT_LT(hp * level->hardFactor / dps, time * 1.5) << "hard should still be within reach";
}

// Each zone's stages are tuned to the line-up that faces them (content/README.md, the balance curve), so
// a stage may carry fewer hit points than the one before; zone by zone the enemies and the stages'
// hit points grow.
TEST_F(ContentCheckTest, EveryZoneIsHarderThanTheLast) {
  std::vector<std::shared_ptr<LevelModel>> levels = StageLevels();
  std::map<int, float> trueBlood;
  for (const auto& e : C().enemies->listEnemy) trueBlood[e->charID] = e->blood;
  std::map<int, double> zoneHp;          // the ordinary waves of all a zone's stages
  std::map<int, double> zoneMultiplier;  // the highest goal of a zone's ordinary kinds
  for (const auto& level : levels) {
    const int n = LevelNumber(level->zoneId, level->id);
    // The ordinary waves, as the battle scales them; the boss wave of a boss stage comes on top.
    for (const auto& wave : level->listWaveLevel) {
      const bool bossWave =
          std::any_of(wave.listEnemy.begin(), wave.listEnemy.end(), [](const auto& x) { return x.isBoss; });
      if (bossWave) continue;
      for (const auto& e : wave.listEnemy) {
        const float value = level->GetEnemyGoal(e.enemyID)->enemyZoneValue;
        zoneHp[level->zoneId] += trueBlood[e.enemyID] * level->easyFactor * value;
        zoneMultiplier[level->zoneId] = std::max<double>(zoneMultiplier[level->zoneId], value);
      }
    }
    EXPECT_LT(level->easyFactor, level->normalFactor) << "stage " << n;
    EXPECT_LT(level->normalFactor, level->hardFactor) << "stage " << n;
    EXPECT_LT(level->bonusCoin1Star, level->bonusCoin3Star) << "stage " << n;
  }
  for (const auto& [zone, hp] : zoneHp) {
    if (!zoneHp.count(zone - 1)) continue;
    EXPECT_GT(hp, zoneHp[zone - 1]) << "zone " << zone << "'s stages are not harder than zone " << zone - 1
                                    << "'s";
    EXPECT_GT(zoneMultiplier[zone], zoneMultiplier[zone - 1])
        << "zone " << zone << "'s enemies are no stronger than zone " << zone - 1 << "'s";
  }
}

// ---- The enemies' templates.

// The kind each enemy id walks and strikes as: its own kind where the game has one, the kind that fits
// its record for the ids without one (an orc rider's charge for the raider, a thorn's shots for the archer,
// a boss's skills for the bosses without a kind of their own), and the base enemy only for the plain
// walkers.
const std::map<int, std::string>& ExpectedEnemyKinds() {
  static const std::map<int, std::string> kinds = {{1, "EnemyGnoll"},
                                                   {2, "EnemyThorn"},
                                                   {3, "EnemyDevilTurtle"},
                                                   {4, "EnemyWolf"},
                                                   {5, "EnemyVulture"},
                                                   {6, "EnemyGiantSpider"},
                                                   {7, "EnemyGargoyle"},
                                                   {8, "EnemyDevilFrog"},
                                                   {9, "Enemy"},
                                                   {10, "EnemyGhoul"},
                                                   {11, "EnemyBandit"},
                                                   {12, "EnemyHarpy"},
                                                   {13, "EnemyThorn"},
                                                   {14, "EnemySandWarrior"},
                                                   {15, "EnemyLizardRider"},
                                                   {16, "Enemy"},
                                                   {17, "Enemy"},
                                                   {18, "EnemyOrcRider"},
                                                   {19, "EnemyOrcRider"},
                                                   {20, "Enemy"},
                                                   {21, "BossThorn"},
                                                   {22, "BossStoneGolem"},
                                                   {23, "BossTombKeeper"},
                                                   {24, "EnemyBossOrcChieftian"},
                                                   {25, "EnemyBossGnoll"},
                                                   {26, "BossStoneGolem"},
                                                   {27, "EnemyBossGnoll"},
                                                   {28, "EnemyBossGnoll"},
                                                   {29, "BossTombKeeper"}};
  return kinds;
}

// The ids that have no kind of their own and walk and strike as the base enemy by design.
bool IsPlainWalker(int id) { return id == 9 || id == 16 || id == 17 || id == 20; }

std::string KindOf(const game::enemies::Enemy& enemy) {
  using namespace game::enemies;
  // Most derived first: the class names as the templates give them.
  const std::pair<bool, const char*> kinds[] = {
      {dynamic_cast<const EnemyGnoll*>(&enemy) != nullptr, "EnemyGnoll"},
      {dynamic_cast<const EnemyThorn*>(&enemy) != nullptr, "EnemyThorn"},
      {dynamic_cast<const EnemyDevilTurtle*>(&enemy) != nullptr, "EnemyDevilTurtle"},
      {dynamic_cast<const EnemyWolf*>(&enemy) != nullptr, "EnemyWolf"},
      {dynamic_cast<const EnemyVulture*>(&enemy) != nullptr, "EnemyVulture"},
      {dynamic_cast<const EnemyChildSpider*>(&enemy) != nullptr, "EnemyChildSpider"},
      {dynamic_cast<const EnemyOrcRider*>(&enemy) != nullptr, "EnemyOrcRider"},
      {dynamic_cast<const EnemyBandit*>(&enemy) != nullptr, "EnemyBandit"},
      {dynamic_cast<const EnemyHarpy*>(&enemy) != nullptr, "EnemyHarpy"},
      {dynamic_cast<const EnemyDevilFrog*>(&enemy) != nullptr, "EnemyDevilFrog"},
      {dynamic_cast<const EnemyLizardRider*>(&enemy) != nullptr, "EnemyLizardRider"},
      {dynamic_cast<const EnemyGargoyle*>(&enemy) != nullptr, "EnemyGargoyle"},
      {dynamic_cast<const EnemyGhoul*>(&enemy) != nullptr, "EnemyGhoul"},
      {dynamic_cast<const EnemySandWarrior*>(&enemy) != nullptr, "EnemySandWarrior"},
      {dynamic_cast<const EnemyGiantSpider*>(&enemy) != nullptr, "EnemyGiantSpider"},
      {dynamic_cast<const BossMotherThornHunter*>(&enemy) != nullptr, "BossMotherThornHunter"},
      {dynamic_cast<const BossStoneGolemHunter*>(&enemy) != nullptr, "BossStoneGolemHunter"},
      {dynamic_cast<const BossStoneGolem*>(&enemy) != nullptr, "BossStoneGolem"},
      {dynamic_cast<const BossThorn*>(&enemy) != nullptr, "BossThorn"},
      {dynamic_cast<const BossTombKeeper*>(&enemy) != nullptr, "BossTombKeeper"},
      {dynamic_cast<const EnemyBossOrcChieftian*>(&enemy) != nullptr, "EnemyBossOrcChieftian"},
      {dynamic_cast<const EnemyBossGnoll*>(&enemy) != nullptr, "EnemyBossGnoll"},
  };
  for (const auto& [is, name] : kinds)
    if (is) return name;
  return "Enemy";
}

// The templates registered the way the battle registers them, built on a headless host.
class EnemyTemplateCheck : public ContentCheckTest {
 protected:
  void SetUp() override {
    ContentCheckTest::SetUp();
    if (IsSkipped()) return;
    host_ = std::make_unique<engine::TestHost>();
    engine::Resources::SetRoot(AssetsDir());
    game::enemies::EnemyTemplates::Register();
  }
  void TearDown() override {
    host_.reset();
    game::enemies::EnemyTemplates::Clear();
    engine::Resources::SetRoot({});
  }

  static const game::enemies::EnemyTemplateModel* Model(const std::string& name) {
    for (const auto& t : C().enemyTemplates->listEnemyTemplate)
      if (t.name == name) return &t;
    return nullptr;
  }

  // Builds template `name` and checks that it is an enemy of `kind` with its skeleton, its four
  // animations, its hit collider, its walk and every part the enemy code looks after.
  static void CheckEnemyObject(const std::string& name, const std::string& kind, const std::string& where) {
    engine::GameObject* object = engine::Instantiate(name);
    EXPECT_EQ("Enemy", object->tag) << where;
    EXPECT_EQ(engine::LayerMask::NameToLayer("Enemy"), object->layer) << where;
    auto* enemy = object->GetComponent<game::enemies::Enemy>();
    ASSERT_NE(nullptr, enemy) << where;
    EXPECT_EQ(kind, KindOf(*enemy)) << where;
    auto* body = object->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(body && body->valid()) << where;
    EXPECT_EQ(body, enemy->skeletonAnimation.Get()) << where;
    for (const std::string* animation : {&enemy->attack, &enemy->idle, &enemy->move, &enemy->die}) {
      EXPECT_FALSE(animation->empty()) << where;
      EXPECT_NE(nullptr, body->skeleton()->data().FindAnimation(*animation)) << where << ": " << *animation;
    }
    auto* collider = object->GetComponent<engine::Collider2D>();
    ASSERT_NE(nullptr, collider) << where;
    EXPECT_EQ(collider, enemy->_collider.Get()) << where;
    EXPECT_NE(nullptr, object->GetComponent<game::enemies::MoveObject>()) << where;
    EXPECT_TRUE(enemy->heathObj) << where;
    ASSERT_TRUE(enemy->heathSprite) << where;
    EXPECT_GT(enemy->heathSprite->size.x, 0.0f) << where;
    EXPECT_TRUE(enemy->_shadow) << where;
    EXPECT_TRUE(enemy->stunObj) << where;
    ASSERT_TRUE(enemy->footDust) << where;
    EXPECT_FALSE(enemy->footDust->bursts.empty()) << where;
    ASSERT_TRUE(enemy->_buffController) << where;
    EXPECT_TRUE(enemy->_buffController->_armorIcon) << where;
    EXPECT_TRUE(enemy->fireEffect && enemy->iceEffect && enemy->poisonEffect) << where;
  }

  std::unique_ptr<engine::TestHost> host_;
};

TEST_F(EnemyTemplateCheck, EveryShippedLevelPassesTheBattlesOwnLevelCheck) {
  const std::vector<std::string> assets = game::enemies::EnemyTemplates::AssetList();
  const int cells = game::battle::GamePlayScene::kGridColumns * game::battle::GamePlayScene::kGridRows;
  auto check = [&](const std::string& file) {
    auto entry = std::make_shared<LevelSaveModel>();
    entry->levelJsonPath = file;
    const std::shared_ptr<LevelModel> level = MapManager::GetInstance().GetLevel(entry);
    EXPECT_NO_THROW(game::battle::EnemyWaveManager::CheckLevel(*level, file, cells, assets,
                                                               [](int32_t id) { return HasEnemy(id); }));
  };
  check(game::battle::EnemyWaveManager::kTutorialLevelFile);
  check(game::battle::EnemyWaveManager::kTrialLevelFile);
  for (const auto& entry : C().levelIndex->listLevelSaveModel) check(entry->levelJsonPath);
}

// A stage that sends an enemy whose kind is still the base enemy's would play it as a plain walker: a
// boss that never walks would stand above the top edge forever. Only the plain walkers may be base
// enemies.
TEST_F(EnemyTemplateCheck, EveryEnemyALevelSendsHasAKindOfItsOwnOrIsAPlainWalker) {
  std::set<int> used;
  auto collect = [&](const std::string& file) {
    auto entry = std::make_shared<LevelSaveModel>();
    entry->levelJsonPath = file;
    const std::shared_ptr<LevelModel> level = MapManager::GetInstance().GetLevel(entry);
    for (const auto& wave : level->listWaveLevel)
      for (const auto& spawn : wave.listEnemy) used.insert(spawn.enemyID);
  };
  collect(game::battle::EnemyWaveManager::kTutorialLevelFile);
  collect(game::battle::EnemyWaveManager::kTrialLevelFile);
  for (const auto& entry : C().levelIndex->listLevelSaveModel) collect(entry->levelJsonPath);
  ASSERT_FALSE(used.empty());
  for (const int id : used) {
    const auto* model = Model(game::enemies::EnemyTemplates::TemplateName(id));
    ASSERT_NE(nullptr, model) << "enemy " << id;
    if (!IsPlainWalker(id)) {
      EXPECT_NE("Enemy", model->kind) << "enemy " << id << " has no kind of its own";
    }
  }
}

TEST_F(EnemyTemplateCheck, EveryEnemyIdHasATemplateOfItsKindWithSkeletonAnimationsAndParts) {
  for (const auto& record : C().enemies->listEnemy) {
    const std::string where = "enemy " + std::to_string(record->charID) + " " + record->name;
    std::string name;
    ASSERT_NO_THROW(name = game::enemies::EnemyTemplates::TemplateName(record->charID)) << where;
    const auto* model = Model(name);
    ASSERT_NE(nullptr, model) << where;
    const auto expected = ExpectedEnemyKinds().find(record->charID);
    ASSERT_NE(ExpectedEnemyKinds().end(), expected) << where << " is missing from the table of kinds";
    const std::string kind = expected->second;
    EXPECT_EQ(kind, model->kind) << where;
    CheckEnemyObject(name, kind, where);
  }
  // The giant spider's small spiders are set up from its record with a template of their own.
  ASSERT_NE(nullptr, Model(game::enemies::EnemyChildSpider::kObjectName));
  CheckEnemyObject(game::enemies::EnemyChildSpider::kObjectName, "EnemyChildSpider", "the child spider");
}

// The thorn lets its projectile go at the attack animation's length ÷ 1.1 from the muzzle its template
// names; the attack's "shot" event marks that moment in the animation.
TEST_F(EnemyTemplateCheck, TheThornKindsShootAThornBulletFromTheirMuzzleAtTheirShotMoment) {
  int shooters = 0;
  for (const auto& model : C().enemyTemplates->listEnemyTemplate) {
    if (model.kind != "EnemyThorn") continue;
    ++shooters;
    auto* thorn = engine::Instantiate(model.name)->GetComponent<game::enemies::EnemyThorn>();
    ASSERT_NE(nullptr, thorn) << model.name;
    EXPECT_TRUE(thorn->thornBulletPos) << model.name;
    engine::GameObject* projectile = engine::Instantiate(thorn->thornBulletPrefab);
    auto* bullet = projectile->GetComponent<game::enemies::ThornBullet>();
    ASSERT_NE(nullptr, bullet) << model.name << ": " << thorn->thornBulletPrefab;
    EXPECT_GT(bullet->speed * bullet->velocity, 0.0f) << thorn->thornBulletPrefab;
    auto* trigger = projectile->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(nullptr, trigger) << thorn->thornBulletPrefab;
    EXPECT_GT(trigger->radius, 0.0f) << thorn->thornBulletPrefab;
    EXPECT_LT(trigger->radius, 0.5f) << thorn->thornBulletPrefab;
    EXPECT_NE(nullptr, projectile->GetComponent<engine::SpriteRenderer>()) << thorn->thornBulletPrefab;

    const auto skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    ASSERT_NE(nullptr, skeleton) << model.name;
    const engine::SkeletonAnimationData* attack = skeleton->FindAnimation(model.attack);
    ASSERT_NE(nullptr, attack) << model.name;
    const auto shot = std::find_if(attack->events.begin(), attack->events.end(),
                                   [](const auto& e) { return e.name == "shot"; });
    ASSERT_NE(attack->events.end(), shot) << model.name;
    EXPECT_NEAR(attack->duration / game::enemies::EnemyThorn::kShotFraction, shot->time, 0.01f) << model.name;
    if (model.enemyID > 0) {
      const auto record = std::find_if(C().enemies->listEnemy.begin(), C().enemies->listEnemy.end(),
                                       [&](const auto& e) { return e->charID == model.enemyID; });
      ASSERT_NE(C().enemies->listEnemy.end(), record) << model.name;
      EXPECT_GT((*record)->atkRange, 1.0f) << model.name << " shoots from its range";
    }
  }
  EXPECT_EQ(2, shooters) << "the thorn and the shadow archer";
}

// Enemies stand about a unit tall, bosses two to three; walks loop in under a second, a blow lands within
// a second and a half, a death takes about a second. A slip of the decimal point shows here.
TEST_F(EnemyTemplateCheck, EnemyFiguresAndAnimationsHavePlausibleSizesAndLengths) {
  std::map<int, bool> isBoss;
  for (const auto& e : C().enemies->listEnemy) isBoss[e->charID] = e->enemyType == EnemyType::Boss;
  for (const auto& model : C().enemyTemplates->listEnemyTemplate) {
    const auto skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    ASSERT_NE(nullptr, skeleton) << model.name;
    const float size = std::max(skeleton->width, skeleton->height);
    if (isBoss[model.enemyID] || model.bossHunterID > 0) {
      EXPECT_GE(size, 2.0f) << model.name;
      EXPECT_LE(size, 3.0f) << model.name;
    } else {
      EXPECT_GE(size, 0.8f) << model.name;
      EXPECT_LE(size, 1.4f) << model.name;
    }
    const std::tuple<const std::string*, float, float> lengths[] = {{&model.move, 0.6f, 1.0f},
                                                                    {&model.attack, 0.5f, 1.5f},
                                                                    {&model.die, 0.8f, 1.5f},
                                                                    {&model.idle, 0.5f, 2.0f}};
    for (const auto& [name, shortest, longest] : lengths) {
      const engine::SkeletonAnimationData* animation = skeleton->FindAnimation(*name);
      ASSERT_NE(nullptr, animation) << model.name << ": " << *name;
      EXPECT_GE(animation->duration, shortest) << model.name << ": " << *name;
      EXPECT_LE(animation->duration, longest) << model.name << ": " << *name;
    }
  }
}

TEST_F(EnemyTemplateCheck, EverySkeletonOfTheEnemiesIsWornByATemplate) {
  std::set<std::string> worn;
  for (const auto& model : C().enemyTemplates->listEnemyTemplate) worn.insert(model.skeleton);
  ASSERT_FALSE(C().enemySkeletons.empty());
  for (const auto& skeleton : C().enemySkeletons)
    EXPECT_TRUE(worn.count(skeleton->name())) << skeleton->name() << " is not worn by any template";
}

// Enemies come in above the top edge and walk down to the castle at the bottom; a template whose path
// walks up or stands still would never reach the walls.
TEST_F(EnemyTemplateCheck, EveryEnemyWalksDownTheFieldTowardTheCastle) {
  constexpr engine::Vector2 kStart{0.0f, 5.0f};
  // The devil frog's path moves nothing: it hops by itself.
  auto walks = [](const game::enemies::EnemyTemplateModel& model) {
    return model.walk.move != game::enemies::MoveObject::Move::FrogMove;
  };
  for (const auto& model : C().enemyTemplates->listEnemyTemplate) {
    if (!walks(model)) continue;
    engine::GameObject* object = engine::Instantiate(model.name, nullptr, kStart);
    object->GetComponent<game::enemies::MoveObject>()->SetMoveSpeed(8.0f, 0.0f);
  }
  host_->Advance(0.5);
  for (const auto& model : C().enemyTemplates->listEnemyTemplate) {
    if (!walks(model)) continue;
    engine::GameObject* object = engine::GameObject::Find(model.name);
    ASSERT_NE(nullptr, object) << model.name;
    const engine::Vector2 at = object->transform()->position();
    // A speed of 8 covers 0.4 units in half a second, a zigzag's diagonal leg 0.4 ÷ 1.4 of them down.
    EXPECT_LT(at.y, kStart.y - 0.25f) << model.name;
    EXPECT_LE(std::fabs(at.x), 5.625f) << model.name;
  }
}

// Every open boss of the boss-hunter lobby comes to its battle as a hunter boss of its kind, with the
// channel bar its channels need, a volley of thorns, a fireball the heroes can shoot down, a laser, a
// clone and the evolution effect.
TEST_F(EnemyTemplateCheck, EveryOpenHunterBossHasATemplateOfItsKindWithEveryPartItsSkillsUse) {
  const std::map<int32_t, std::string> kinds = {{21, "BossMotherThornHunter"}, {22, "BossStoneGolemHunter"}};
  const std::map<int32_t, std::string> assets = game::enemies::EnemyTemplates::BossHunterAssets();
  int open = 0;
  for (const auto& boss : C().hunterBosses->listBossModel) {
    if (!boss->unlock) continue;
    ++open;
    const std::string where = "boss " + std::to_string(boss->bossID) + " " + boss->bossName;
    const auto found = assets.find(boss->bossID);
    ASSERT_NE(assets.end(), found) << where << " has no hunter template";
    const auto kind = kinds.find(boss->bossID);
    ASSERT_NE(kinds.end(), kind) << where << " is missing from the table of hunter kinds";
    CheckEnemyObject(found->second, kind->second, where);
    auto* hunter = engine::Instantiate(found->second)->GetComponent<game::enemies::EnemyBossHunter>();
    ASSERT_NE(nullptr, hunter) << where;
    ASSERT_TRUE(hunter->bossChannelsControl) << where;
    EXPECT_TRUE(hunter->bossChannelsControl->sprProgress) << where;
    EXPECT_FALSE(hunter->bossChannelsControl->progressObj->activeSelf()) << where;
    EXPECT_TRUE(hunter->protectShield && !hunter->protectShield->activeSelf()) << where;
    EXPECT_TRUE(hunter->skillLaser && !hunter->skillLaser->gameObject()->activeSelf()) << where;
    EXPECT_NE(nullptr, engine::Instantiate(hunter->skill1Bullet)->GetComponent<game::enemies::ThornBullet>())
        << where;
    engine::GameObject* ball = engine::Instantiate(hunter->skill2Bullet);
    EXPECT_NE(nullptr, ball->GetComponent<game::enemies::BigFireBall>()) << where;
    EXPECT_EQ("BossSkillBullet", ball->tag) << where;
    EXPECT_NE(nullptr, engine::Instantiate(hunter->bossClone)->GetComponent<game::enemies::Enemy>()) << where;
    EXPECT_TRUE(engine::Templates::Has(hunter->showBossEvolution)) << where;
  }
  EXPECT_EQ(2, open) << "Mother Thorn and Stone Golem";
  EXPECT_EQ(2u, assets.size());
}

// The main heroes' templates registered the way the battle registers them, built on a headless host.
class MainHeroTemplateCheck : public ContentCheckTest {
 protected:
  void SetUp() override {
    ContentCheckTest::SetUp();
    if (IsSkipped()) return;
    host_ = std::make_unique<engine::TestHost>();
    engine::Resources::SetRoot(AssetsDir());
    game::heroes::MainHeroTemplates::Register();
  }
  void TearDown() override {
    host_.reset();
    engine::Resources::SetRoot({});
  }

  std::unique_ptr<engine::TestHost> host_;
};

// Every main hero the content has is built from its template into a fighting hero: its controller on
// a valid skeleton with every animation it plays, the attack's shot event relayed to the controller,
// a bullet template that flies, enough evolution stars for the hero's highest tier, and a weapon slot
// whose template attachment exists.
TEST_F(MainHeroTemplateCheck, EveryMainHeroHasAFightingTemplateWithItsShotEventBulletStarsAndWeaponSlot) {
  ASSERT_FALSE(C().heroes->listCharacters.empty());
  for (const auto& hero : C().heroes->listCharacters) {
    const std::string where = "main hero " + std::to_string(hero->charID) + " " + hero->name;
    const std::string name = game::battle::BattleTemplates::MainHero(hero->charID);
    ASSERT_TRUE(engine::Templates::Has(name)) << where;
    engine::GameObject* object = engine::Instantiate(name);
    auto* controller = object->GetComponent<game::heroes::MainHeroIngameController>();
    ASSERT_NE(nullptr, controller) << where;
    ASSERT_TRUE(controller->skeletonAnimation && controller->skeletonAnimation->valid()) << where;
    const engine::SkeletonData& skeleton = controller->skeletonAnimation->skeleton()->data();
    for (const std::string* animation :
         {&controller->_atk1Asset, &controller->_idleAsset, &controller->_skill1Asset,
          &controller->_skill2Asset, &controller->_skill3Asset})
      EXPECT_NE(nullptr, skeleton.FindAnimation(*animation)) << where << ": " << *animation;

    auto* relay = object->GetComponent<game::heroes::AttackEndEvent>();
    ASSERT_NE(nullptr, relay) << where;
    EXPECT_FALSE(relay->eventAction.empty()) << where;
    const engine::SkeletonAnimationData* attack = skeleton.FindAnimation(controller->_atk1Asset);
    ASSERT_NE(nullptr, attack) << where;
    const auto shot = std::find_if(attack->events.begin(), attack->events.end(),
                                   [&](const auto& e) { return e.name == relay->eventName; });
    ASSERT_NE(attack->events.end(), shot) << where;
    // The shot comes within the animation, after its first third: the arm is drawn back first.
    EXPECT_GT(shot->time, attack->duration / 3.0f) << where;
    EXPECT_LT(shot->time, attack->duration) << where;

    ASSERT_FALSE(controller->bulletPrefab.empty()) << where;
    engine::GameObject* bulletObject = engine::Instantiate(controller->bulletPrefab);
    auto* bullet = bulletObject->GetComponent<game::heroes::BulletPlayerNormal>();
    ASSERT_NE(nullptr, bullet) << where;
    EXPECT_GT(bullet->velocity * hero->NormalBulletSpeed, 5.0f)
        << where << ": the shot must outrun the enemies";
    auto* trigger = bulletObject->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(nullptr, trigger) << where;
    EXPECT_GT(trigger->radius, 0.0f) << where;
    EXPECT_TRUE(bulletObject->transform()->Find("Projectile") && bulletObject->transform()->Find("Hit"))
        << where;

    EXPECT_GE(controller->starObj.size(), hero->evolutionList->size()) << where;
    EXPECT_TRUE(controller->starParent && controller->bulletStartPos && controller->heroPointLookUp) << where;
    EXPECT_TRUE(controller->tiedUpObj && controller->stunObj) << where;

    auto* weapon = object->GetComponent<game::heroes::HeroWeaponManager>();
    ASSERT_NE(nullptr, weapon) << where;
    const int slot = skeleton.FindSlotIndex(weapon->_slot);
    ASSERT_GE(slot, 0) << where;
    const auto templates = skeleton.FindSkin(weapon->_templateSkin);
    ASSERT_NE(nullptr, templates) << where;
    EXPECT_NE(nullptr, templates->GetAttachment(slot, weapon->_templateAttachment)) << where;
  }
  EXPECT_EQ(C().heroes->listCharacters.size(), C().heroTemplates->listMainHeroTemplate.size())
      << "a template for a hero the content doesn't have";
}

// Each main hero fights as its kind (1 Ranger an archer, 2 Paladin a knight, 3 Ice Priest a mage,
// 4 Crimson Knight a crimson knight) with what its skills reach for: bullets that fly, the knight's
// hit areas, the looks a kind makes copies of, and the ice priest's blast, flash, bolts, storm and the
// skill-2 events that charge and fire its volley.
TEST_F(MainHeroTemplateCheck, EveryMainHeroFightsAsItsKindWithTheSkillPartsItNeeds) {
  namespace heroes = game::heroes;
  auto isBullet = [](const std::string& name) {
    if (!engine::Templates::Has(name)) return false;
    return engine::Instantiate(name)->GetComponent<heroes::BulletPlayerNormal>() != nullptr;
  };
  for (const auto& hero : C().heroes->listCharacters) {
    const std::string where = "main hero " + std::to_string(hero->charID) + " " + hero->name;
    engine::GameObject* object = engine::Instantiate(game::battle::BattleTemplates::MainHero(hero->charID));
    switch (hero->charID) {
      case 1: {
        auto* archer = object->GetComponent<heroes::MainHeroArcher>();
        ASSERT_NE(nullptr, archer) << where;
        EXPECT_TRUE(isBullet(archer->skill1Prefabs)) << where;
        EXPECT_TRUE(engine::Templates::Has(archer->skill2Prefabs)) << where;
        break;
      }
      case 2: {
        auto* knight = object->GetComponent<heroes::MainHeroKnight>();
        ASSERT_NE(nullptr, knight) << where;
        EXPECT_TRUE(isBullet(knight->_passiveBulletPrefab)) << where;
        ASSERT_TRUE(knight->skill1Control && knight->skill3Control) << where;
        EXPECT_FALSE(knight->skill3Control->listCollider2dSkill.empty()) << where;
        EXPECT_NE(nullptr, knight->skill3Control->GetComponent<engine::Rigidbody2D>()) << where;
        break;
      }
      case 3: {
        auto* priest = object->GetComponent<heroes::MainHeroIcePriest>();
        ASSERT_NE(nullptr, priest) << where;
        ASSERT_TRUE(engine::Templates::Has(priest->skill1Prefabs)) << where;
        EXPECT_NE(nullptr,
                  engine::Instantiate(priest->skill1Prefabs)->GetComponent<heroes::MageSkill1Control>())
            << where;
        EXPECT_TRUE(engine::Templates::Has(priest->bulletStartParticle)) << where;
        ASSERT_TRUE(priest->skill2Controll && priest->skill3Controll) << where;
        EXPECT_TRUE(engine::Templates::Has(priest->skill2Controll->bulletPrefab)) << where;
        EXPECT_TRUE(engine::Templates::Has(priest->skill2Controll->exploxePRefab)) << where;
        // The volley is charged and fired by events of the skill-2 animation, in that order.
        const engine::SkeletonData& skeleton = priest->skeletonAnimation->skeleton()->data();
        const engine::SkeletonAnimationData* skill2 = skeleton.FindAnimation(priest->_skill2Asset);
        ASSERT_NE(nullptr, skill2) << where;
        auto* charge = object->GetComponent<heroes::Skill2StartEvent>();
        auto* release = object->GetComponent<heroes::Skill2EndEvent>();
        ASSERT_TRUE(charge && release) << where;
        auto at = [&](const std::string& name) {
          for (const auto& e : skill2->events)
            if (e.name == name) return e.time;
          return -1.0f;
        };
        EXPECT_GE(at(charge->eventName), 0.0f) << where;
        EXPECT_GT(at(release->eventName), at(charge->eventName)) << where;
        EXPECT_LT(at(release->eventName), skill2->duration) << where;
        break;
      }
      case 4: {
        auto* crimson = object->GetComponent<heroes::MainHeroCrimsonKnight>();
        ASSERT_NE(nullptr, crimson) << where;
        EXPECT_TRUE(isBullet(crimson->_passiveBulletPrefab)) << where;
        EXPECT_TRUE(isBullet(crimson->skill1Prefabs)) << where;
        EXPECT_TRUE(engine::Templates::Has(crimson->skill2Prefabs)) << where;
        EXPECT_TRUE(crimson->skill1Control && crimson->skill3Prefabs) << where;
        break;
      }
      default:
        ADD_FAILURE() << where << ": a main hero without a kind";
    }
  }
}

TEST_F(MainHeroTemplateCheck, EverySkeletonOfTheMainHeroesIsWornByATemplate) {
  std::set<std::string> worn;
  for (const auto& model : C().heroTemplates->listMainHeroTemplate) worn.insert(model.skeleton);
  ASSERT_FALSE(C().heroSkeletons.empty());
  for (const auto& skeleton : C().heroSkeletons)
    EXPECT_TRUE(worn.count(skeleton->name())) << skeleton->name() << " is not worn by any template";
}

// The allies' templates registered the way the battle registers them, built on a headless host.
class AllyTemplateCheck : public ContentCheckTest {
 protected:
  void SetUp() override {
    ContentCheckTest::SetUp();
    if (IsSkipped()) return;
    host_ = std::make_unique<engine::TestHost>();
    engine::Resources::SetRoot(AssetsDir());
    if (engine::LayerMask::NameToLayer("Enemy") < 0)
      engine::LayerMask::Register("Enemy", game::enemies::EnemyTemplates::kEnemyLayer);
    game::heroes::AllyTemplates::Register();
  }
  void TearDown() override {
    host_.reset();
    engine::Resources::SetRoot({});
  }

  // The kind of each ally id, as the allies' chapters of the game name them.
  static const std::map<int, std::string>& ExpectedAllyKinds() {
    static const std::map<int, std::string> kinds = {{1, "ElftArcherHero"},
                                                     {2, "MonkHero"},
                                                     {3, "IceMageHero"},
                                                     {4, "WhiteMageHero"},
                                                     {5, "FireSupportHeroController"},
                                                     {6, "EntHeroController"},
                                                     {7, "GiantGuardianController"},
                                                     {8, "GreenDragonHeroController"},
                                                     {9, "SeraphHero"}};
    return kinds;
  }

  static std::string KindOf(const game::heroes::SupportHeroInGameController& hero) {
    using namespace game::heroes;
    if (dynamic_cast<const ElftArcherHero*>(&hero)) return "ElftArcherHero";
    if (dynamic_cast<const MonkHero*>(&hero)) return "MonkHero";
    if (dynamic_cast<const IceMageHero*>(&hero)) return "IceMageHero";
    if (dynamic_cast<const WhiteMageHero*>(&hero)) return "WhiteMageHero";
    if (dynamic_cast<const FireSupportHeroController*>(&hero)) return "FireSupportHeroController";
    if (dynamic_cast<const EntHeroController*>(&hero)) return "EntHeroController";
    if (dynamic_cast<const GiantGuardianController*>(&hero)) return "GiantGuardianController";
    if (dynamic_cast<const GreenDragonHeroController*>(&hero)) return "GreenDragonHeroController";
    if (dynamic_cast<const SeraphHero*>(&hero)) return "SeraphHero";
    return "SupportHeroInGameController";
  }

  // A sound the battle plays must ship as a clip, or it plays silent.
  static void ExpectSound(const std::string& sound, const std::string& where) {
    EXPECT_FALSE(sound.empty()) << where;
    EXPECT_TRUE(engine::Resources::ResolveFile("Sounds/" + sound + ".wav").has_value())
        << where << ": no clip \"" << sound << "\"";
  }

  // The bullet `name` flies at `speed` and carries the projectile component its kind's fire step takes.
  static void CheckBullet(const std::string& name, const std::string& kind, float speed,
                          const std::string& where) {
    engine::GameObject* object = engine::Instantiate(name);
    auto* bullet = object->GetComponent<game::heroes::BulletPlayerNormal>();
    ASSERT_NE(nullptr, bullet) << where << ": " << name;
    if (kind == "EntHeroController") {
      EXPECT_NE(nullptr, object->GetComponent<game::heroes::EntRockByDirection>()) << where;
    } else if (kind == "FireSupportHeroController") {
      EXPECT_NE(nullptr, object->GetComponent<game::heroes::FireMageBallByDirection>()) << where;
    } else if (kind == "IceMageHero") {
      EXPECT_NE(nullptr, object->GetComponent<game::heroes::IceMageBullet>()) << where;
    }
    // The speed the shot flies at: its own for the normal attack, the record's for the volleys.
    EXPECT_GT(bullet->speed * bullet->velocity, 5.0f) << where << ": the shot must outrun the enemies";
    EXPECT_GT(speed * bullet->velocity, 5.0f) << where << ": the volley must outrun the enemies";
    auto* trigger = object->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(nullptr, trigger) << where;
    EXPECT_GT(trigger->radius, 0.0f) << where;
    EXPECT_LT(trigger->radius, 0.5f) << where;
    EXPECT_TRUE(object->transform()->Find("Projectile") && object->transform()->Find("Hit")) << where;
  }

  // The guardian's chain lightning: its bolt line between two ends of its own, and an impact look.
  static void CheckLightning(const std::string& name, const std::string& where) {
    engine::GameObject* object = engine::Instantiate(name);
    auto* bolt = object->GetComponent<game::heroes::GiantGuardianLighting>();
    ASSERT_NE(nullptr, bolt) << where << ": " << name;
    ASSERT_TRUE(bolt->_lineScript) << where;
    EXPECT_TRUE(bolt->_lineScript->startObject && bolt->_lineScript->endObject) << where;
    EXPECT_GT(bolt->_lineScript->width, 0.0f) << where;
    EXPECT_TRUE(engine::Templates::Has(bolt->_hitImpactFX)) << where << ": " << bolt->_hitImpactFX;
  }

  // The skill control each kind carries, with the parts it works with, and its sound.
  static void CheckSkillControl(const game::heroes::SupportHeroInGameController& hero,
                                const std::string& where) {
    using namespace game::heroes;
    if (auto* ent = dynamic_cast<const EntHeroController*>(&hero)) {
      ASSERT_TRUE(ent->aoeSkillcontrol) << where;
      EXPECT_TRUE(ent->aoeSkillcontrol->redCycle && ent->aoeSkillcontrol->aoeSkill) << where;
      ExpectSound(ent->aoeSkillcontrol->_soundEffect, where + " area");
    } else if (auto* guardian = dynamic_cast<const GiantGuardianController*>(&hero)) {
      ASSERT_TRUE(guardian->skillLineControl) << where;
      const AlliesSkillLineControl& line = *guardian->skillLineControl;
      ASSERT_TRUE(line.lineSkill && line.startPos && line.endPos && line.skillLazer && line.lazerBeam &&
                  line.beamStart && line.beamEnd && line._capsuleCollider)
          << where;
      // The beam's hit shape turns with the laser it is drawn as.
      EXPECT_TRUE(line._capsuleCollider->transform()->IsChildOf(line.skillLazer->transform())) << where;
      EXPECT_GT(line._capsuleCollider->size.y, 10.0f) << where << ": the beam reaches up the field";
      EXPECT_GT(line.textureLengthScale, 0.0f) << where;
      ExpectSound(line._soundEffect, where + " beam");
    } else if (auto* fire = dynamic_cast<const FireSupportHeroController*>(&hero)) {
      ASSERT_TRUE(fire->skill2Controll) << where;
      EXPECT_TRUE(fire->skill2Controll->chargeObj) << where;
      EXPECT_TRUE(engine::Templates::Has(fire->skill2Controll->bulletPrefab)) << where;
      EXPECT_TRUE(engine::Templates::Has(fire->skill2Controll->exploxePRefab)) << where;
      ExpectSound(fire->skill2Controll->_soundEffect, where + " volley");
    } else if (auto* seraph = dynamic_cast<const SeraphHero*>(&hero)) {
      ASSERT_TRUE(seraph->skill3Controll) << where;
      EXPECT_TRUE(seraph->skill3Controll->iceParticle) << where;
      ExpectSound(seraph->skill3Controll->stormAudio, where + " storm");
    }
  }

  std::unique_ptr<engine::TestHost> host_;
};

// Every ally the content has is built from its template into a fighter of its kind: its controller on
// a valid skeleton with the animations it plays (the attack marking its shot where the bullet leaves,
// at the attack's length ÷ 1.5, and the "Idle" every attack ends with), a bullet that flies (or the
// guardian's lightning), enough stars for every evolution tier, its stun and ready marks, its kind's
// skill control, the sounds it plays, and a tap collider over its figure off the enemies' layer.
TEST_F(AllyTemplateCheck, EveryAllyHasAFightingTemplateOfItsKindWithBulletStarsSkillControlAndTap) {
  ASSERT_FALSE(C().allies->listCharacters.empty());
  for (const auto& ally : C().allies->listCharacters) {
    const std::string where = "ally " + std::to_string(ally->charID) + " " + ally->name;
    const std::string name = game::battle::BattleTemplates::Ally(ally->charID);
    ASSERT_TRUE(engine::Templates::Has(name)) << where;
    engine::GameObject* object =
        engine::Instantiate(name, nullptr, game::battle::GamePlayScene::kAllyPlaces[0]);
    auto* hero = object->GetComponent<game::heroes::SupportHeroInGameController>();
    ASSERT_NE(nullptr, hero) << where;
    const auto expected = ExpectedAllyKinds().find(ally->charID);
    ASSERT_NE(ExpectedAllyKinds().end(), expected) << where << ": an ally id the game has no kind for";
    EXPECT_EQ(expected->second, KindOf(*hero)) << where;

    ASSERT_TRUE(hero->skeletonAnimation && hero->skeletonAnimation->valid()) << where;
    const engine::SkeletonData& skeleton = hero->skeletonAnimation->skeleton()->data();
    for (const std::string* animation : {&hero->idle, &hero->attack, &hero->skill})
      EXPECT_NE(nullptr, skeleton.FindAnimation(*animation)) << where << ": " << *animation;
    EXPECT_NE(nullptr, skeleton.FindAnimation(game::heroes::SupportHeroInGameController::kIdleAnimation))
        << where;
    const engine::SkeletonAnimationData* attack = skeleton.FindAnimation(hero->attack);
    ASSERT_NE(nullptr, attack) << where;
    const auto shot = std::find_if(attack->events.begin(), attack->events.end(),
                                   [](const auto& e) { return e.name == "shot"; });
    ASSERT_NE(attack->events.end(), shot) << where;
    EXPECT_NEAR(attack->duration / game::heroes::SupportHeroInGameController::kFireFit, shot->time, 0.01f)
        << where;

    ASSERT_FALSE(hero->bulletPrefab.empty()) << where;
    if (expected->second == "GiantGuardianController")
      CheckLightning(hero->bulletPrefab, where);
    else
      CheckBullet(hero->bulletPrefab, expected->second, ally->NormalBulletSpeed, where);
    ExpectSound(hero->soundShoot, where);

    EXPECT_GE(hero->starObj.size(), ally->evolutionList->size()) << where;
    EXPECT_TRUE(hero->starParent && hero->bulletStartPos && hero->stunObj && hero->iconSkill) << where;
    EXPECT_FALSE(ally->skillList->empty()) << where << ": the skill cycle uses the first skill";
    CheckSkillControl(*hero, where);

    auto* tap = object->GetComponent<engine::Collider2D>();
    ASSERT_NE(nullptr, tap) << where << ": a tap on the ally reaches nothing";
    EXPECT_NE(engine::LayerMask::NameToLayer("Enemy"), object->layer) << where;
    host_->Step();
    const engine::Vector2 feet = object->transform()->position();
    EXPECT_TRUE(tap->OverlapPoint(feet + engine::Vector2{0.0f, skeleton.height * 0.5f}))
        << where << ": the middle of the figure";
    engine::Destroy(object);
    host_->Step();
  }
  EXPECT_EQ(C().allies->listCharacters.size(), C().allyTemplates->listAllyTemplate.size())
      << "a template for an ally the content doesn't have";
}

// Each ally reads as itself on the castle: its own label, and a figure that fits its place (about as
// big as the main hero, no slip of the decimal point).
TEST_F(AllyTemplateCheck, EverySkeletonOfTheAlliesIsWornAndReadsAsItsOwnFigure) {
  std::set<std::string> worn;
  for (const auto& model : C().allyTemplates->listAllyTemplate) worn.insert(model.skeleton);
  ASSERT_FALSE(C().allySkeletons.empty());
  std::set<std::string> labels;
  for (const auto& skeleton : C().allySkeletons) {
    EXPECT_TRUE(worn.count(skeleton->name())) << skeleton->name() << " is not worn by any template";
    EXPECT_FALSE(skeleton->look.label.empty()) << skeleton->name();
    EXPECT_TRUE(labels.insert(skeleton->look.label).second)
        << skeleton->name() << ": a second " << skeleton->look.label;
    EXPECT_GE(skeleton->width, 0.8f) << skeleton->name();
    EXPECT_LE(skeleton->width, 1.4f) << skeleton->name();
    EXPECT_GE(skeleton->height, 1.0f) << skeleton->name();
    EXPECT_LE(skeleton->height, 1.7f) << skeleton->name();
  }
}

}  // namespace
