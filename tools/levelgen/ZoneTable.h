#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levelgen {

// The balance curve shared by every stage; see content/README.md for what each number does.
struct Curve {
  // Each enemy's hit points and damage grow by hpGrowth from stage to stage within a zone and by
  // hpZoneStep from a zone's first stage to the next zone's (hpGrowth^10 when not given).
  float hpGrowth = 1.0f;
  float hpZoneStep = 1.0f;
  // The easy-mode hit points of all ordinary waves of stage 1, together; that total grows by
  // stageHpGrowth within a zone and by stageHpZoneStep from zone to zone (stageHpGrowth^10).
  float stageHp = 1000.0f;
  float stageHpGrowth = 1.0f;
  float stageHpZoneStep = 1.0f;
  float coinGrowth = 1.0f;     // coin drops and stage bonuses grow by this factor per global stage
  float easyFactor = 1.0f;
  float normalFactor = 1.5f;
  float hardFactor = 2.0f;
  std::vector<int> bonusCoin;     // one, two, three stars at stage 1
  std::vector<int> bonusGem;      // one, two, three stars, ordinary stage
  std::vector<int> bossBonusGem;  // one, two, three stars, boss and mini-boss stages
  float bossCoinFactor = 1.0f;
  int dailyPlay = 10;
  float firstWaveDelay = 3.0f;
  float waveDelay = 14.0f;
  float waveDelayPerZone = 0.0f;
  float bossWaveDelay = 16.0f;
  int waves = 5;  // ordinary waves of every stage but the boss stage's nine
  int maxWaveSize = 14;
  std::vector<float> materialRates;  // easy, normal, hard, in percent
  std::vector<int> materialCount;    // [lowest, bound)
  std::vector<float> recipeRates;    // easy, normal, hard, in percent
  std::vector<float> raidCoin;       // [lowest, bound) as a share of the one-star coins
  std::vector<int> raidGem;          // [lowest, bound)
  int raidGemRate = 0;
  int gridColumns = 21;
  int spawnRows = 3;
};

struct Zone {
  int zone = 0;
  std::string name;
  int stamina = 0;
  int waveSize = 0;
  std::vector<int> enemies;  // in order of appearance: later kinds join later stages
  int miniBoss = 0;
  int boss = 0;
  // The mini-boss's and the boss's hit points and damage, as a multiple of what the stage's zone
  // scaling alone gives them: the bosses differ widely in strength and come back in later zones.
  float miniBossFactor = 1.0f;
  float bossFactor = 1.0f;
  // The hit points of the zone's ordinary waves, as a multiple of what the curve alone gives its
  // stages: the zones' kinds differ in how hard they press the walls for their hit points.
  float stageHpFactor = 1.0f;
  // And each stage's own, stage 1 first (all 1 when not given), on top of the rising curve: a few
  // stages' mixes of kinds press harder or softer than their hit points say.
  std::vector<float> stageFactors = std::vector<float>(10, 1.0f);
  std::vector<int> recipes;
};

struct ZoneTable {
  Curve curve;
  std::vector<Zone> zones;
  // How much each enemy kind counts toward a stage's total, per hit point (1 when not listed): a kind
  // that presses the walls harder for its hit points, by speed, range or tricks, counts for more.
  std::map<int, float> kindWeights;
  std::map<int, int> unlockAllies;                // global stage -> ally given on the first clear
  std::map<int, std::vector<int>> materialDrops;  // material id -> global stages it drops on
};

// Reads the compact zone table; throws std::runtime_error naming the file and key on bad input.
ZoneTable LoadZoneTable(const std::filesystem::path& file);

}  // namespace levelgen
