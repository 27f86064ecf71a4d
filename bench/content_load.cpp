// Content loading: every content file of the built assets read from disk and mapped onto its record
// by the game's own loaders, against a bare JSON parse of the same text.
//
// (a) "loaders" is the start-up's path: the content holder reads its nineteen files through the
//     resource store, the configuration is mapped as the hub maps it, the hub maps its tables
//     (`GetGameData`: heroes, allies, items, enemies, level index, quests), the recipe, loot-box, castle,
//     event and prize tables are mapped from the holder's texts as their managers do, the shop catalogues not
//     held by the holder are read by resource path, and the packed files are read, unpacked and mapped: every
//     stage the level index names through the level cache (emptied first), the tutorial, trial and mini-wave
//     stages, the boss and skill lists and the English texts.
// (b) "bare parse" is only `nlohmann::json::parse` of the JSON text of exactly the files (a) reads.
//     The texts are read once before timing starts (whole file, std::ifstream) and the packed ones
//     decoded once with `StringToolbox::Base64ZipDecodeString`; so (b) holds no disk read, no
//     unpacking, no path resolution or checks and no mapping: all of that is what (a) costs beyond it.
// The ratio benchmark runs (a) and (b) alternately in every iteration, so both see the same machine
// load, and reports ratio = time (a) / time (b).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/DailyBonusModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCraftRecipeModel.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/SkillModel.h"
#include "game/data/records/SpecialOfferModel.h"
#include "game/services/FileUtils.h"
#include "game/services/Lang.h"
#include "game/services/StringToolbox.h"
#include "game/shop/ListTreaSureModelSave.h"

namespace {

using namespace game::data;
using namespace game::services;
using Clock = std::chrono::steady_clock;

template <class T>
void Keep(T&& value) {
  benchmark::DoNotOptimize(value);
}

// Shop catalogues read by resource path rather than from the holder (each mapped onto its record in
// `LoadThroughLoaders`).
constexpr const char* kPlainResources[] = {"BlackMarket", "IAPConfig", "SpecialPack", "DailyGift"};
// Packed files besides the stages of the level index.
constexpr const char* kPackedStages[] = {"Level/Level_0_0", "Level/Level_1_0", "Level/MiniWave_1_0"};

// A headless run with the content holder on its object, started so the hub finds it.
class ContentRun {
 public:
  ContentRun() {
    engine::Resources::SetRoot({});  // the built assets (or STONEWATCH_ASSETS_DIR)
    engine::GameObject* object = engine::GameObject::Create(GameTextAssets::kTemplateName);
    holder_ = object->AddComponent<GameTextAssets>();
    holder_->LoadFromResources();
    host_.Step();
    if (GameTextAssets::GetInstance() != holder_) throw std::logic_error("the content holder did not start");
    for (const auto& file : FilesReadByLoaders()) {
      std::ifstream in(file.path, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      texts_.push_back(file.packed ? StringToolbox::Base64ZipDecodeString(bytes) : std::move(bytes));
    }
  }

  // (a): everything the loaders read and map, from disk.
  void LoadThroughLoaders() {
    holder_->LoadFromResources();
    Keep(FileUtils::LoadJsonFileWithtextAsset<GameConfiguration>(holder_->GetGameConfig()));
    GameDataManager hub;
    hub.GetGameData();
    for (const TextAsset* recipes :
         {holder_->GetGame_craft_weapon_recipe(), holder_->GetGame_craft_armor_recipe(),
          holder_->GetGame_craft_artifact_recipe(), holder_->GetGame_craft_material_recipe()}) {
      Keep(FileUtils::LoadJsonFileWithtextAsset<ListCraftRecipeModel>(recipes));
    }
    Keep(FileUtils::LoadJsonFileWithtextAsset<game::shop::ListTreaSureModelSave>(holder_->GetTreasureBox()));
    Keep(FileUtils::LoadJsonFileWithtextAsset<ListCastle>(holder_->GetGameCastle()));
    Keep(FileUtils::LoadJsonFileWithtextAsset<ListDailyEventModel>(holder_->GetDailyEvent()));
    Keep(FileUtils::LoadJsonFileWithtextAsset<ListPrizeDetailModel>(holder_->GetListEventPrize()));
    Keep(FileUtils::LoadJsonFile<BlackMarketModel>("BlackMarket"));
    Keep(FileUtils::LoadJsonFile<ListInAppIAPSave>("IAPConfig"));
    Keep(FileUtils::LoadJsonFile<ListSpecialOfferModel>("SpecialPack"));
    Keep(FileUtils::LoadJsonFile<ListDailyGiftModel>("DailyGift"));

    MapManager& levels = MapManager::GetInstance();
    levels.dictAllLevel.clear();
    for (const auto& entry : hub._listLevelSave->listLevelSaveModel) Keep(levels.GetLevel(entry));
    for (const char* stage : kPackedStages) Keep(FileUtils::LoadTextEncodeFile<LevelModel>(stage));
    Keep(FileUtils::LoadTextEncodeFile<ListBossModel>("Level/ListAllBoss"));
    Keep(FileUtils::LoadTextEncodeFile<std::vector<SkillModel>>("Level/ListSkill"));
    Keep(game::services::Lang::LoadLanguageFile(game::services::Lang::kEnglish));
  }

  // (b): the JSON text of the same files, parsed; nothing read, unpacked or mapped.
  void ParseBare() const {
    for (const auto& text : texts_) Keep(nlohmann::json::parse(text));
  }

  size_t FileCount() const { return texts_.size(); }
  size_t TextBytes() const {
    size_t bytes = 0;
    for (const auto& text : texts_) bytes += text.size();
    return bytes;
  }

 private:
  struct File {
    std::filesystem::path path;
    bool packed;
  };

  static std::filesystem::path Resolved(const std::string& resource) {
    auto path = engine::Resources::Resolve(resource);
    if (!path) throw std::runtime_error("bench: no resource " + resource);
    return *path;
  }

  // The files `LoadThroughLoaders` reads, in its order.
  std::vector<File> FilesReadByLoaders() const {
    std::vector<File> files;
    for (const char* name :
         {"game_configuration", "gameCharacters", "gameAllies", "GameItemsWeapon", "GameItemsArmor",
          "GameItemsArtifact", "GameItemsMaterial", "gameEnemies", "ListAllLevel", "ListCompleteQuest",
          "ListDailyQuest", "game_craft_weapon_recipe", "game_craft_armor_recipe",
          "game_craft_artifact_recipe", "game_craft_material_recipe", "TreasureBox", "gameCastle",
          "dailyEvent", "eventPrize"}) {
      files.push_back({Resolved(name), false});
    }
    for (const char* name : kPlainResources) files.push_back({Resolved(name), false});
    auto index = FileUtils::LoadJsonFileWithtextAsset<ListLevelSave>(holder_->GetListAllLevel());
    for (const auto& entry : index->listLevelSaveModel) {
      std::string file = entry->levelJsonPath;
      for (size_t at = file.find(".json"); at != std::string::npos; at = file.find(".json", at))
        file.erase(at, 5);
      files.push_back({Resolved("Level/" + file), true});
    }
    for (const char* stage : kPackedStages) files.push_back({Resolved(stage), true});
    for (const char* name : {"Level/ListAllBoss", "Level/ListSkill", "Language/English"}) {
      files.push_back({Resolved(name), true});
    }
    return files;
  }

  engine::TestHost host_;
  GameTextAssets* holder_ = nullptr;
  std::vector<std::string> texts_;
};

void BM_ContentLoadThroughLoaders(benchmark::State& state) {
  ContentRun run;
  for (auto _ : state) run.LoadThroughLoaders();
  state.counters["files"] = static_cast<double>(run.FileCount());
}
BENCHMARK(BM_ContentLoadThroughLoaders)->Unit(benchmark::kMillisecond);

void BM_ContentBareParse(benchmark::State& state) {
  ContentRun run;
  for (auto _ : state) run.ParseBare();
  state.counters["files"] = static_cast<double>(run.FileCount());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * run.TextBytes()));
}
BENCHMARK(BM_ContentBareParse)->Unit(benchmark::kMillisecond);

// Reported time is (a); counters give (a) and (b) per iteration in milliseconds and their ratio.
void BM_ContentLoadRatio(benchmark::State& state) {
  ContentRun run;
  double loaders = 0;
  double bare = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    run.LoadThroughLoaders();
    const auto middle = Clock::now();
    run.ParseBare();
    const auto end = Clock::now();
    const double a = std::chrono::duration<double>(middle - start).count();
    loaders += a;
    bare += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(a);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["loaders_ms"] = loaders / n * 1e3;
  state.counters["bare_parse_ms"] = bare / n * 1e3;
  state.counters["ratio"] = bare > 0 ? loaders / bare : 0;
}
BENCHMARK(BM_ContentLoadRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
