// The balance curve of the campaign, checked on real battles: the battle simulator plays a sample of
// stages with the line-ups of content/balance/ (one per zone: what a player facing that zone's hard
// stages plausibly fields) and the check holds the content to the curve content/README.md states:
//
//  - zone 1 easy is won by a new player's line-up;
//  - each zone's sampled hard stages (its mini-boss and boss stages) are won by that zone's line-up
//    and lost with the previous zone's;
//  - each zone's line-up is one the progression can reach: what it costs to raise the heroes and the
//    castle from a new player's to it, in coins and gems, is within what the first clears of every
//    stage before that zone's hard mode pay (star rewards and the coins the enemies drop), and its
//    allies are the ones those first clears give.
//
// Where the content fails the curve, the content is mended (levels/zones.json, the records), not this
// check.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battlesim/LineUp.h"
#include "engine/io/Resources.h"
#include "game/data/GameConfiguration.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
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
// The sampled hard stages of every zone: its mini-boss and its boss stage.
constexpr std::array<int, 2> kHardStages = {5, 10};
// The sampled easy stages of zone 1.
constexpr std::array<int, 3> kFirstZoneEasyStages = {1, 5, 10};
// Each battle is played from these seeds; the curve must hold for every one.
constexpr std::array<int, 2> kSeeds = {1, 2};
// The tutorial's win pays these gems before the first stage.
constexpr long long kTutorialGems = 100;
// Main heroes the tutorial unlocks: any of them may lead a line-up at no price.
const std::set<int> kTutorialHeroes = {1, 2, 3, 4};

fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

fs::path LineUpFile(int zone) {
  return fs::path(STONEWATCH_SOURCE_DIR) / "content" / "balance" / ("zone-" + std::to_string(zone) + ".json");
}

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

// What the first clears pay before the hard stages of `zone`: every stage of the earlier zones in all
// three modes and the zone's own in easy and normal (each needs the mode below cleared). Coins are the
// star reward and about what the enemies drop (the middle of each drop range); gems the star rewards.
// Also the allies those clears give.
struct Budget {
  Price paid;
  std::multiset<int> allies;
};

Budget BudgetBefore(const Records& records, int zone) {
  Budget budget;
  budget.paid = {records.Config().initialCoins, records.Config().initialDiamond + kTutorialGems};
  for (int z = 1; z <= zone; ++z) {
    for (int stage = 1; stage <= kStagesPerZone; ++stage) {
      const LevelModel* level = records.Level(z, stage);
      if (!level) continue;
      long long drops = 0;
      for (const auto& wave : level->listWaveLevel)
        for (const auto& enemy : wave.listEnemy) drops += (enemy.minCoins + enemy.maxCoins) / 2;
      const int topStars = z < zone ? 3 : 2;
      for (int stars = 1; stars <= topStars; ++stars)
        budget.paid += {level->GetBonusCoins(stars) + drops, level->GetBonusGem(stars)};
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

// The JSON line of one battle, played by the simulator in a child process.
nlohmann::json Battle(int zone, int stage, const char* mode, int seed, const std::string& lineUp) {
  const fs::path tool = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "battlesim";
  const stonewatch::test::ProgramRun run =
      stonewatch::test::RunProgram(tool,
                                   {"--zone", std::to_string(zone), "--stage", std::to_string(stage),
                                    "--mode", mode, "--seed", std::to_string(seed), "--lineup", lineUp},
                                   fs::temp_directory_path());
  if (run.status != 0) {
    throw std::runtime_error(tool.string() + " failed on zone " + std::to_string(zone) + ", stage " +
                             std::to_string(stage) + ":\n" + run.err);
  }
  return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
}

TEST(BalanceCurve, ZoneOneEasyIsWonByANewPlayer) {
  for (int stage : kFirstZoneEasyStages) {
    for (int seed : kSeeds) {
      const nlohmann::json battle = Battle(1, stage, "easy", seed, "new");
      EXPECT_EQ("win", battle["outcome"]) << battle.dump();
    }
  }
}

class BalanceCurveByZone : public ::testing::TestWithParam<int> {};

TEST_P(BalanceCurveByZone, TheZonesLineUpIsWithinWhatTheProgressionPays) {
  const int zone = GetParam();
  Records records;
  const LineUp lineUp = LineUp::Load(LineUpFile(zone).string());
  const Budget budget = BudgetBefore(records, zone);
  std::vector<std::string> errors;
  const Price price = LineUpPrice(records, lineUp, budget, errors);
  for (const std::string& error : errors) ADD_FAILURE() << LineUpFile(zone).filename() << ": " << error;
  EXPECT_LE(price.coins, budget.paid.coins)
      << "zone " << zone << "'s line-up costs more coins than the progression pays";
  EXPECT_LE(price.gems, budget.paid.gems)
      << "zone " << zone << "'s line-up costs more gems than the progression pays";
  std::printf("zone %d line-up: %lld coins and %lld gems of %lld coins and %lld gems paid\n", zone,
              price.coins, price.gems, budget.paid.coins, budget.paid.gems);
}

TEST_P(BalanceCurveByZone, HardStagesAreWonByTheZonesLineUpAndLostWithThePreviousZones) {
  const int zone = GetParam();
  for (int stage : kHardStages) {
    for (int seed : kSeeds) {
      const nlohmann::json won = Battle(zone, stage, "hard", seed, LineUpFile(zone).string());
      EXPECT_EQ("win", won["outcome"]) << "with " << LineUpFile(zone).filename() << ": " << won.dump();
      if (zone == 1) continue;
      const nlohmann::json lost = Battle(zone, stage, "hard", seed, LineUpFile(zone - 1).string());
      EXPECT_EQ("loss", lost["outcome"]) << "with " << LineUpFile(zone - 1).filename() << ": " << lost.dump();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, BalanceCurveByZone, ::testing::Range(1, kZones + 1),
                         [](const auto& info) { return "Zone" + std::to_string(info.param); });

}  // namespace
