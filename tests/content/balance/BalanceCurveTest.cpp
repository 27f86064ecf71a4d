// The balance curve of the campaign, checked on real battles: the battle simulator plays every stage of
// every zone in all three modes with the line-ups of content/balance/ (one per zone: what a player facing
// that zone's hard stages plausibly fields) and the check holds the content to the curve content/README.md
// states. For each zone, from seeds 1 and 2:
//
//  - with the zone's line-up every stage is won in every mode; on hard its ordinary stages leave the
//    castle between 40 % and 95 % of its full hit points, its boss stage leaves no more than its
//    mini-boss stage, and no battle lasts longer than 240 s;
//  - the previous zone's line-up (a new player's before zone 1) wins every easy stage and normal stages
//    1 to 4, and loses the hard boss stage;
//  - the zone's line-up is one the progression can reach: what it costs to raise the heroes and the
//    castle from a new player's to it is within what the first clears of every stage before that zone's
//    hard mode pay (star rewards and every coin the enemies drop) plus 15 minutes of replays, and its
//    allies are the ones those first clears give.
//
// One test per zone, so ctest spreads the zones over the cores; within one, the battles run as several
// simulator processes at once. Where the content fails the curve, the content is mended (levels/zones.json,
// the line-ups, the records), not this check.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "battlesim/BattleSimulator.h"
#include "battlesim/LineUp.h"
#include "engine/io/Resources.h"
#include "game/data/GameConfiguration.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/HeroData.h"
#include "game/services/FileUtils.h"
#include "game/services/TextAsset.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using battlesim::LineUp;
using battlesim::LineUpHero;
using game::data::CharacterModel;
using game::data::EvolutionLevel;
using game::data::LevelModel;
using game::services::FileUtils;

constexpr int kZones = 10;
constexpr int kStagesPerZone = 10;
constexpr int kMiniBossStage = 5;
constexpr int kBossStage = 10;
// The previous zone's line-up must win the next zone's normal stages up to this one.
constexpr int kPreviousLineUpNormalStages = 4;
// Each battle is played from these seeds; the curve must hold for every one.
constexpr std::array<uint32_t, 2> kSeeds = {1, 2};
// What the zone's line-up leaves of the castle on an ordinary hard stage, as a share of its full hit
// points: hard is felt, but won.
constexpr double kLeastCastleLeft = 0.40;
constexpr double kMostCastleLeft = 0.95;
constexpr double kLongestHardBattleSeconds = 240.0;
// The replays a player adds to the first clears before a zone's hard stages.
constexpr double kReplaySeconds = 15.0 * 60.0;
// The tutorial's win pays these gems before the first stage.
constexpr long long kTutorialGems = 100;
// Main heroes the tutorial unlocks: any of them may lead a line-up at no price.
const std::set<int> kTutorialHeroes = {1, 2, 3, 4};

using Mode = game::data::LevelMode;
constexpr std::array<Mode, 3> kModes = {Mode::Easy, Mode::Normal, Mode::Hard};
// The stars, and so the star coins, a win in `mode` pays.
int StarsOf(Mode mode) { return static_cast<int>(mode) + 1; }

fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

// The line-up file of a player facing `zone`'s hard stages; zone 0 is a new player's ("new").
std::string LineUpArgument(int zone) {
  if (zone == 0) return "new";
  return (fs::path(STONEWATCH_SOURCE_DIR) / "content" / "balance" /
          ("zone-" + std::to_string(zone) + ".json"))
      .string();
}

std::string LineUpName(int zone) {
  return zone == 0 ? "a new player's line-up" : "zone-" + std::to_string(zone) + ".json";
}

LineUp LoadLineUp(int zone) { return zone == 0 ? LineUp::NewPlayer() : LineUp::Load(LineUpArgument(zone)); }

template <class T>
std::shared_ptr<T> LoadAsset(const std::string& name) {
  const game::services::TextAsset asset{name, engine::Resources::LoadText(name)};
  return FileUtils::LoadJsonFileWithtextAsset<T>(&asset);
}

struct Price {
  long long coins = 0;
  long long gems = 0;
  Price& operator+=(const Price& other) {
    coins += other.coins;
    gems += other.gems;
    return *this;
  }
};

// The records the curve is priced from, loaded through the game's own loaders from the built assets.
class Records {
 public:
  Records() {
    engine::Resources::SetRoot(AssetsDir());
    heroes_ = LoadAsset<game::data::ListCharacter>("gameCharacters");
    allies_ = LoadAsset<game::data::ListCharacter>("gameAllies");
    castles_ = LoadAsset<game::data::ListCastle>("gameCastle");
    config_ = LoadAsset<game::data::GameConfiguration>("game_configuration");
    index_ = LoadAsset<game::data::ListLevelSave>("ListAllLevel");
    for (const auto& entry : index_->listLevelSaveModel) {
      if (entry) levels_[{entry->zoneID, entry->id}] = game::data::MapManager::GetInstance().GetLevel(entry);
    }
  }
  ~Records() { engine::Resources::SetRoot({}); }

  const CharacterModel* Hero(int id) const { return Find(*heroes_, id); }
  const CharacterModel* Ally(int id) const { return Find(*allies_, id); }
  const LevelModel* Level(int zone, int stage) const {
    auto it = levels_.find({zone, stage});
    return it == levels_.end() ? nullptr : it->second.get();
  }
  const std::vector<game::data::CastleLevelupModel>& CastleLevels() const {
    return *castles_->listCastle.at(0)->listLevelUp;
  }
  const game::data::GameConfiguration& Config() const { return *config_; }

 private:
  static const CharacterModel* Find(const game::data::ListCharacter& list, int id) {
    for (const auto& hero : list.listCharacters)
      if (hero && hero->charID == id) return hero.get();
    return nullptr;
  }

  std::shared_ptr<game::data::ListCharacter> heroes_, allies_;
  std::shared_ptr<game::data::ListCastle> castles_;
  std::shared_ptr<game::data::GameConfiguration> config_;
  std::shared_ptr<game::data::ListLevelSave> index_;
  std::map<std::pair<int, int>, std::shared_ptr<LevelModel>> levels_;
};

// One level step at level L of a tier, as the hero screens price it.
Price LevelStep(const EvolutionLevel& tier, int level) {
  if (tier.LevelUpInGems()) return {0, tier.LevelUpGems(level)};
  return {tier.LevelUpCoins(level), 0};
}

// From a new hero (tier 1, level 1) to `hero`'s tier and level: every level of every tier below, the
// levels of its own tier and the evolutions into tiers 2 and up.
Price HeroPrice(const CharacterModel& record, const LineUpHero& hero) {
  Price price;
  for (int t = 1; t <= hero.tier; ++t) {
    const EvolutionLevel& tier = *record.evolutionList->at(static_cast<size_t>(t - 1));
    const int top = t < hero.tier ? tier.maxLevel : hero.level;
    for (int level = 1; level < top; ++level) price += LevelStep(tier, level);
    if (t > 1) price += {tier.goldEvolution, tier.gemEvolution};
  }
  return price;
}

// A hero's hit points at the line-up's tier and level, by the battle's own calculator (no items).
float HeroBlood(const CharacterModel& record, const LineUpHero& hero) {
  auto copy = std::make_shared<CharacterModel>();
  copy->CopyDataFromOtherChar(record);
  copy->evolutionLevel = hero.tier;
  copy->level = hero.level;
  game::heroes::HeroData data;
  data.SetHeroModel(copy);
  return data.GetHeroBlood();
}

// The castle's full hit points in a battle with `lineUp`: the castle level's, the main hero's and each
// ally's (counted whole, as the castle adds them).
double FullCastleHp(const Records& records, const LineUp& lineUp) {
  const auto& castle = records.CastleLevels();
  double hp = castle.at(static_cast<size_t>(lineUp.castle.value_or(1) - 1)).blood;
  if (const CharacterModel* hero = records.Hero(lineUp.main.id)) hp += HeroBlood(*hero, lineUp.main);
  for (const LineUpHero& ally : lineUp.allies)
    if (const CharacterModel* record = records.Ally(ally.id))
      hp += static_cast<int32_t>(HeroBlood(*record, ally));
  return hp;
}

// The middle of the coins every enemy of a stage drops, all of which the win pays.
long long FieldCoins(const LevelModel& level) {
  long long coins = 0;
  for (const auto& wave : level.listWaveLevel)
    for (const auto& enemy : wave.listEnemy) coins += (enemy.minCoins + enemy.maxCoins) / 2;
  return coins;
}

// What the first clears pay before the hard stages of `zone`: every stage of the earlier zones in all
// three modes and the zone's own in easy and normal (each needs the mode below cleared), from the
// starting coins and gems and the tutorial's gems. Coins are each clear's star reward and every coin its
// enemies drop; gems the star rewards (each clear improves the stars by one). Also the allies those
// clears give.
struct Budget {
  Price firstClears;
  std::multiset<int> allies;
};

Budget FirstClearsBefore(const Records& records, int zone) {
  Budget budget;
  budget.firstClears = {records.Config().initialCoins, records.Config().initialDiamond + kTutorialGems};
  for (int z = 1; z <= zone; ++z) {
    for (int stage = 1; stage <= kStagesPerZone; ++stage) {
      const LevelModel* level = records.Level(z, stage);
      if (!level) continue;
      const long long drops = FieldCoins(*level);
      const int topStars = z < zone ? 3 : 2;
      for (int stars = 1; stars <= topStars; ++stars)
        budget.firstClears += {level->GetBonusCoins(stars) + drops, level->GetBonusGem(stars)};
      if (level->unlockAlliesID > 0) budget.allies.insert(level->unlockAlliesID);
    }
  }
  return budget;
}

// What `lineUp` costs over a new player's, and the errors that keep the progression from reaching it.
Price LineUpPrice(const Records& records, const LineUp& lineUp, const Budget& budget,
                  std::vector<std::string>& errors) {
  Price price;
  if (!kTutorialHeroes.count(lineUp.main.id))
    errors.push_back("main hero " + std::to_string(lineUp.main.id) + " is not one the tutorial unlocks");
  if (const CharacterModel* hero = records.Hero(lineUp.main.id)) {
    price += HeroPrice(*hero, lineUp.main);
  } else {
    errors.push_back("no main hero " + std::to_string(lineUp.main.id));
  }
  std::multiset<int> given = budget.allies;
  for (const LineUpHero& ally : lineUp.allies) {
    auto it = given.find(ally.id);
    if (it == given.end()) {
      errors.push_back("ally " + std::to_string(ally.id) +
                       " is not given by a first clear before this zone's hard stages");
    } else {
      given.erase(it);
    }
    if (const CharacterModel* record = records.Ally(ally.id)) price += HeroPrice(*record, ally);
  }
  const auto& castle = records.CastleLevels();
  const int castleLevel = lineUp.castle.value_or(1);
  for (int level = 2; level <= castleLevel; ++level) {
    const auto& step = castle.at(static_cast<size_t>(level - 1));
    price += {step.coinUpgrade, step.gemUpgrade};
  }
  if (static_cast<int>(lineUp.allies.size()) > castle.at(static_cast<size_t>(castleLevel - 1)).slot) {
    errors.push_back("castle level " + std::to_string(castleLevel) +
                     " has fewer ally slots than the line-up's " + std::to_string(lineUp.allies.size()) +
                     " allies");
  }
  // Items come from drops and recipes by chance; the line-ups wear none, so the price leaves them out.
  bool items = !lineUp.main.items.empty();
  for (const LineUpHero& ally : lineUp.allies) items = items || !ally.items.empty();
  if (items) errors.push_back("the line-up wears items, which this check does not price");
  return price;
}

// One battle's result, as the simulator prints it.
struct Battle {
  bool won = false;
  double seconds = 0.0;
  double castleHpLeft = 0.0;
  std::string line;  // the simulator's own line, for messages
};

// Who plays what: a line-up on stages `first` to `last` of a zone in one mode from one seed, played
// one after another by one simulator process.
struct Run {
  int lineUpZone = 0;
  int zone = 0;
  Mode mode = Mode::Easy;
  uint32_t seed = 0;
  int first = 1;
  int last = 1;
};

struct BattleKey {
  int lineUpZone;
  Mode mode;
  int stage;
  uint32_t seed;
  auto operator<=>(const BattleKey&) const = default;
};

// Plays `runs` with several simulator processes at once; every battle's result by its key, and the
// errors of runs that failed.
std::map<BattleKey, Battle> PlayAll(const std::vector<Run>& runs, std::vector<std::string>& errors) {
  const fs::path tool = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "battlesim";
  std::map<BattleKey, Battle> battles;
  std::mutex lock;
  std::atomic<size_t> next = 0;
  auto work = [&] {
    for (size_t i = next++; i < runs.size(); i = next++) {
      const Run& run = runs[i];
      const stonewatch::test::ProgramRun played = stonewatch::test::RunProgram(
          tool,
          {"--zone", std::to_string(run.zone), "--stage", std::to_string(run.first), "--to-stage",
           std::to_string(run.last), "--mode", battlesim::ModeName(run.mode), "--seed",
           std::to_string(run.seed), "--lineup", LineUpArgument(run.lineUpZone)},
          fs::temp_directory_path());
      std::vector<std::pair<BattleKey, Battle>> results;
      std::string error;
      if (played.status != 0) {
        error = tool.string() + " failed on zone " + std::to_string(run.zone) + ", stages " +
                std::to_string(run.first) + " to " + std::to_string(run.last) + " (" +
                battlesim::ModeName(run.mode) + ", seed " + std::to_string(run.seed) + "):\n" + played.err;
      } else {
        std::istringstream lines(played.out);
        for (std::string line; std::getline(lines, line);) {
          if (line.empty()) continue;
          try {
            const nlohmann::json j = nlohmann::json::parse(line);
            Battle b;
            b.won = j.at("outcome") == "win";
            b.seconds = j.at("battle_seconds").get<double>();
            b.castleHpLeft = j.at("castle_hp_left").get<double>();
            b.line = line;
            results.push_back({{run.lineUpZone, run.mode, j.at("stage").get<int>(), run.seed}, b});
          } catch (const nlohmann::json::exception& e) {
            error = tool.string() + " printed a line that is not a battle (" + e.what() + "): " + line;
          }
        }
      }
      const std::lock_guard<std::mutex> guard(lock);
      if (!error.empty()) errors.push_back(error);
      for (auto& [key, battle] : results) battles[key] = std::move(battle);
    }
  };
  // A few processes per zone: ctest runs the zones side by side as well.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < std::min<size_t>(workers, runs.size()); ++w) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return battles;
}

// The battles the check plays for `zone`: its line-up on every stage in every mode, and the previous
// line-up on the easy stages, the first normal ones and the hard boss stage. Stages are split in two
// runs so the processes take turns evenly; the long runs come first.
std::vector<Run> RunsOf(int zone) {
  std::vector<Run> runs;
  for (uint32_t seed : kSeeds) {
    for (Mode mode : {Mode::Hard, Mode::Normal, Mode::Easy}) {
      runs.push_back({zone, zone, mode, seed, 1, kMiniBossStage});
      runs.push_back({zone, zone, mode, seed, kMiniBossStage + 1, kBossStage});
    }
    runs.push_back({zone - 1, zone, Mode::Hard, seed, kBossStage, kBossStage});
    runs.push_back({zone - 1, zone, Mode::Easy, seed, 1, kMiniBossStage});
    runs.push_back({zone - 1, zone, Mode::Easy, seed, kMiniBossStage + 1, kBossStage});
    if (zone > 1) runs.push_back({zone - 1, zone, Mode::Normal, seed, 1, kPreviousLineUpNormalStages});
  }
  return runs;
}

bool IsBossStage(int stage) { return stage == kMiniBossStage || stage == kBossStage; }

class BalanceCurve : public ::testing::TestWithParam<int> {};

TEST_P(BalanceCurve, HoldsForTheZone) {
  const int zone = GetParam();
  const int previous = zone - 1;
  Records records;
  const LineUp lineUp = LoadLineUp(zone);
  const LineUp previousLineUp = LoadLineUp(previous);
  const double fullHp = FullCastleHp(records, lineUp);
  const double previousFullHp = FullCastleHp(records, previousLineUp);
  ASSERT_GT(fullHp, 0.0);

  std::vector<std::string> errors;
  const std::map<BattleKey, Battle> battles = PlayAll(RunsOf(zone), errors);
  for (const std::string& error : errors) ADD_FAILURE() << error;
  ASSERT_TRUE(errors.empty());
  auto battle = [&](int lineUpZone, Mode mode, int stage, uint32_t seed) -> const Battle& {
    return battles.at({lineUpZone, mode, stage, seed});
  };

  // The zone's line-up: every stage won in every mode, hard felt but not lost.
  std::map<int, double> leastLeft;  // hard, by stage: the lowest share of the castle left over the seeds
  double longestHard = 0.0;
  for (Mode mode : kModes)
    for (int stage = 1; stage <= kStagesPerZone; ++stage)
      for (uint32_t seed : kSeeds) {
        const Battle& b = battle(zone, mode, stage, seed);
        EXPECT_TRUE(b.won) << "with " << LineUpName(zone) << ": " << b.line;
        if (mode != Mode::Hard) continue;
        const double left = b.won ? b.castleHpLeft / fullHp : 0.0;
        leastLeft[stage] = leastLeft.count(stage) ? std::min(leastLeft[stage], left) : left;
        longestHard = std::max(longestHard, b.seconds);
        EXPECT_LE(b.seconds, kLongestHardBattleSeconds) << "with " << LineUpName(zone) << ": " << b.line;
      }
  for (int stage = 1; stage <= kStagesPerZone; ++stage) {
    if (IsBossStage(stage)) continue;
    EXPECT_GE(leastLeft[stage], kLeastCastleLeft)
        << "with " << LineUpName(zone) << ", zone " << zone << " stage " << stage
        << " on hard leaves too little of " << fullHp << " hit points";
    EXPECT_LE(leastLeft[stage], kMostCastleLeft)
        << "with " << LineUpName(zone) << ", zone " << zone << " stage " << stage
        << " on hard leaves too much of " << fullHp << " hit points";
  }
  EXPECT_LE(leastLeft[kBossStage], leastLeft[kMiniBossStage])
      << "zone " << zone << "'s boss stage leaves more of the castle than its mini-boss stage";

  // The previous line-up: the zone's easy stages and first normal stages won, its hard boss stage lost.
  // The best-paying of those wins, per second of its longer battle, is what a replay pays in the budget
  // below.
  double replayCoinsPerSecond = 0.0;
  for (int stage = 1; stage <= kStagesPerZone; ++stage) {
    const std::vector<Mode> modes = stage <= kPreviousLineUpNormalStages && zone > 1
                                        ? std::vector{Mode::Easy, Mode::Normal}
                                        : std::vector{Mode::Easy};
    for (Mode mode : modes) {
      bool won = true;
      double seconds = 0.0;
      for (uint32_t seed : kSeeds) {
        const Battle& b = battle(previous, mode, stage, seed);
        EXPECT_TRUE(b.won) << "with " << LineUpName(previous) << ": " << b.line;
        won = won && b.won;
        seconds = std::max(seconds, b.seconds);
      }
      const LevelModel* level = records.Level(zone, stage);
      if (won && level && seconds > 0.0) {
        const double paid = level->GetBonusCoins(StarsOf(mode)) + static_cast<double>(FieldCoins(*level));
        replayCoinsPerSecond = std::max(replayCoinsPerSecond, paid / seconds);
      }
    }
  }
  for (uint32_t seed : kSeeds) {
    const Battle& boss = battle(previous, Mode::Hard, kBossStage, seed);
    EXPECT_FALSE(boss.won) << "with " << LineUpName(previous) << " (castle " << previousFullHp
                           << "): " << boss.line;
  }

  // The price: the first clears before the zone's hard stages and 15 minutes of replays. Replays pay no
  // gems (those come with improved stars, which the first clears count), and raids, which need tickets,
  // are left out.
  const Budget budget = FirstClearsBefore(records, zone);
  const Price replays{static_cast<long long>(replayCoinsPerSecond * kReplaySeconds), 0};
  Price paid = budget.firstClears;
  paid += replays;
  std::vector<std::string> priceErrors;
  const Price price = LineUpPrice(records, lineUp, budget, priceErrors);
  for (const std::string& error : priceErrors) ADD_FAILURE() << LineUpName(zone) << ": " << error;
  EXPECT_LE(price.coins, paid.coins) << LineUpName(zone) << " costs more coins than the progression pays";
  EXPECT_LE(price.gems, paid.gems) << LineUpName(zone) << " costs more gems than the progression pays";

  auto percent = [](double share) { return static_cast<int>(share * 100.0 + 0.5); };
  double least1to4 = 1.0, least6to9 = 1.0;
  for (int stage = 1; stage <= 4; ++stage) least1to4 = std::min(least1to4, leastLeft[stage]);
  for (int stage = 6; stage <= 9; ++stage) least6to9 = std::min(least6to9, leastLeft[stage]);
  std::printf(
      "zone %d on hard, castle left (lowest): stages 1-4 %d %%, 5 %d %%, 6-9 %d %%, 10 %d %%; "
      "longest %.0f s; line-up %lld coins / %lld gems of %lld / %lld paid (first clears %lld / %lld, "
      "replays %lld coins at %.1f a second)\n",
      zone, percent(least1to4), percent(leastLeft[kMiniBossStage]), percent(least6to9),
      percent(leastLeft[kBossStage]), longestHard, price.coins, price.gems, paid.coins, paid.gems,
      budget.firstClears.coins, budget.firstClears.gems, replays.coins, replayCoinsPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Zones, BalanceCurve, ::testing::Range(1, kZones + 1),
                         [](const auto& info) { return "Zone" + std::to_string(info.param); });

}  // namespace
