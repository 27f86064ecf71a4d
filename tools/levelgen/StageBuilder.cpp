/*
 * Turns a zone table and an enemy table into level files and their index entries, as JSON. The
 * constructor checks every enemy a zone names, then picks the ordinary enemies of all stages once,
 * into a list the const methods only read. For one stage, Waves splits those picks into waves and
 * adds a boss wave on stages 5 and 10; BuildLevel writes the spawns, goals, rewards and totals
 * from that. BuildIndexEntry builds the level again and sums it up. Nothing is random, so equal
 * tables give equal output.
 */
#include "StageBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "game/data/records/LevelModel.h"

namespace levelgen {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int kStagesPerZone = 10;
constexpr int kMiniBossStage = 5;
constexpr int kBossStage = 10;
// The battle HUD announces a big boss when the wave at index 9 holds it, so the boss stage has nine
// ordinary waves and the boss walks in with the tenth; a mini-boss must never come with that wave.
constexpr int kBigBossWaveIndex = 9;

// Enumeration numbers of the level format.
constexpr int kLevelTypeNormal = 0;
constexpr int kLevelTypeMiniBoss = 1;
constexpr int kLevelTypeBigBoss = 2;
constexpr int kLevelModeEasy = 0;

// Rounds to `digits` decimals, halves away from zero: 1.23456 with 4 digits gives 1.2346.
double Round(double v, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::round(v * scale) / scale;
}

}  // namespace

EnemyTable LoadEnemyTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
  json root;
  // A parse error is thrown again as a runtime_error that names the file, which the library's own
  // message does not.
  try {
    root = json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  EnemyTable table;
  const auto list = root.find("listEnemy");
  if (list == root.end()) throw std::runtime_error(file.string() + ": missing key \"listEnemy\"");
  for (const json& e : *list) {
    EnemyInfo info;
    info.name = e.value("name", std::string());
    info.spritePath = e.value("spritePath", std::string());
    info.blood = e.value("blood", 0.0f);
    info.damage = e.value("damage", 0.0f);
    info.minCoin = e.value("minCoinRefund", 0);
    // value() falls back to its default when a key is missing, so a key spelt otherwise than here
    // (note the small c) quietly reads as 0.
    info.maxCoin = e.value("maxcoinRefund", 0);
    // emplace keeps the first record of an id and drops later ones; a record without charID lands
    // on id 0.
    table.emplace(e.value("charID", 0), info);
  }
  return table;
}

// Both tables are held by reference and must outlive the builder. The picks are made here once, so
// a later change to a table would not reach them.
StageBuilder::StageBuilder(const ZoneTable& table, const EnemyTable& enemies)
    : table_(table), enemies_(enemies) {
  // Every kind a stage names must be in the enemy table, or the battle has no record to spawn.
  for (const Zone& z : table_.zones) {
    std::vector<int> ids = z.enemies;
    ids.push_back(z.miniBoss);
    ids.push_back(z.boss);
    for (int id : ids) {
      const auto it = enemies_.find(id);
      if (it == enemies_.end())
        throw std::runtime_error("zone " + std::to_string(z.zone) + " names enemy " + std::to_string(id) +
                                 ", which the enemy table lacks");
      // A kind without hit points adds nothing to a stage's total, and the picking loop could run
      // forever on it.
      if (it->second.blood < 1.0f)
        throw std::runtime_error("enemy " + std::to_string(id) + " has no hit points");
    }
  }
  // Must follow the checks: the picking looks kinds up with at(), whose error would not name the
  // zone.
  ChooseEnemies();
}

// Adds enemies to each stage until their weighed hit points reach the curve's target, then
// corrects the number by the stage's own factor. Lists are appended zone by zone, ten stages each,
// and read back by global stage number, so the zones must stand in the table in order, numbered
// from 1.
void StageBuilder::ChooseEnemies() {
  const Curve& c = table_.curve;
  for (const Zone& zone : table_.zones) {
    // The stages of one zone are held to rise; a zone's first stage starts afresh, since from one zone
    // to the next every enemy grows and the zone step carries the curve.
    double previous = 0.0;
    for (int stage = 1; stage <= kStagesPerZone; ++stage) {
      // Later stages of a zone bring in its later kinds.
      const int kinds = std::min<int>(zone.enemies.size(), 2 + (stage - 1) / 2);
      const double target = c.stageHp * std::pow(c.stageHpZoneStep, zone.zone - 1) *
                            std::pow(c.stageHpGrowth, stage - 1) * zone.stageHpFactor;
      std::vector<int> picked;
      double total = 0.0;
      int i = 0;
      auto pick = [&] {
        // The i / kinds part keeps the mix moving. With three kinds, i * 3 is always a multiple of
        // 3, so without it a stage would hold one kind only; with it stage 3 picks index 0 three
        // times, then 1 three times, then 2.
        const int id = zone.enemies[(i * 3 + i / kinds + stage) % kinds];
        ++i;
        picked.push_back(id);
        total += Weighed(zone, stage, id);
      };
      while (total < target || total <= previous) pick();
      // Taken before the stage's own factor, so a stage made lighter or heavier by it does not
      // shift the floor for the next one.
      previous = total;
      // The stage's own factor then adds enemies of its mix or takes the last ones away.
      const double wanted = total * zone.stageFactors[static_cast<size_t>(stage - 1)];
      while (total < wanted) pick();
      // Takes an enemy away only while the rest still reaches `wanted`, and never the last one.
      // Ten enemies of 10 with factor 0.75 want 75: two go, leaving 80, since a third would leave
      // 70.
      while (picked.size() > 1 && total - Weighed(zone, stage, picked.back()) >= wanted) {
        total -= Weighed(zone, stage, picked.back());
        picked.pop_back();
      }
      ordinary_.push_back(std::move(picked));
    }
  }
}

// Uses the stage's plain factor, without any boss factor, because only ordinary enemies are
// weighed.
double StageBuilder::Weighed(const Zone& zone, int stage, int id) const {
  return enemies_.at(id).blood * KindWeight(id) * HpFactor(zone.zone, stage) * table_.curve.easyFactor;
}

std::string StageBuilder::FileName(int zone, int stage) {
  return "Level_" + std::to_string(zone) + "_" + std::to_string(stage) + ".json";
}

// Finds the zone by its place in the table, not by its own number, so the two must agree.
const Zone& StageBuilder::ZoneAt(int zone) const {
  if (zone < 1 || zone > static_cast<int>(table_.zones.size()))
    throw std::out_of_range("zone " + std::to_string(zone) + " is not in the table");
  return table_.zones[zone - 1];
}

// The stage exponent starts again in each zone. With hpZoneStep 2 and hpGrowth 1.1, stage 3 of
// zone 2 gives 2 * 1.21 = 2.42.
double StageBuilder::HpFactor(int zone, int stage) const {
  const Curve& c = table_.curve;
  return Round(std::pow(c.hpZoneStep, zone - 1) * std::pow(c.hpGrowth, stage - 1), 4);
}

// Goes by kind, not by single spawn, since a level carries one goal value per kind: an ordinary
// enemy of the boss's kind on that stage would get the boss factor too.
double StageBuilder::KindHpFactor(const Zone& zone, int stage, int id) const {
  const double factor = HpFactor(zone.zone, stage);
  if (stage == kBossStage && id == zone.boss) return Round(factor * zone.bossFactor, 4);
  if (stage == kMiniBossStage && id == zone.miniBoss) return Round(factor * zone.miniBossFactor, 4);
  return factor;
}

// A kind the table gives no weight counts in full.
double StageBuilder::KindWeight(int id) const {
  const auto it = table_.kindWeights.find(id);
  return it == table_.kindWeights.end() ? 1.0 : it->second;
}

// Takes the global stage number, so coins keep growing across zones where the hit-point factor's
// stage part starts again.
double StageBuilder::CoinFactor(int n) const { return Round(std::pow(table_.curve.coinGrowth, n - 1), 4); }

int StageBuilder::Bonus(const std::vector<int>& base, int star, int n, bool boss) const {
  const double v = base[star - 1] * CoinFactor(n) * (boss ? table_.curve.bossCoinFactor : 1.0);
  // Whole tens read better on the win popup.
  return static_cast<int>(std::lround(v / 10.0) * 10);
}

std::vector<StageBuilder::Wave> StageBuilder::Waves(const Zone& zone, int stage) const {
  const Curve& c = table_.curve;
  const std::vector<int>& picked = ordinary_[game::data::LevelNumber(zone.zone, stage) - 1];
  const int cols = c.gridColumns;
  const int count = static_cast<int>(picked.size());
  // Rounds up: 17 enemies with maxWaveSize 8 need (17 + 7) / 8 = 3 waves.
  const int neededWaves = (count + c.maxWaveSize - 1) / c.maxWaveSize;
  const int waveCount = stage == kBossStage ? kBigBossWaveIndex : std::max(c.waves, neededWaves);
  const std::string where = "zone " + std::to_string(zone.zone) + ", stage " + std::to_string(stage) + ": ";
  // With fewer than nine enemies some waves would be left out, and the boss would come before
  // index 9.
  if (stage == kBossStage && (neededWaves > waveCount || count < waveCount))
    throw std::runtime_error(where + std::to_string(count) + " ordinary enemies do not fill " +
                             std::to_string(waveCount) + " waves of 1 to maxWaveSize each");
  // The mini-boss wave follows the ordinary ones, so its index equals waveCount.
  if (stage == kMiniBossStage && waveCount == kBigBossWaveIndex)
    throw std::runtime_error(where + "the mini-boss would come with wave index " +
                             std::to_string(kBigBossWaveIndex) +
                             ", which the battle announces as the zone's boss");

  auto place = [&](std::vector<Spawn>& out, const std::vector<int>& ids, int wave) {
    const int n = static_cast<int>(ids.size());
    for (int i = 0; i < n; ++i) {
      Spawn s;
      // Columns run from 1 to cols - 2: four enemies on 9 columns stand at 1, 3, 5 and 7, or
      // mirrored at 7, 5, 3 and 1. A lone enemy takes the middle, which also avoids dividing by n
      // - 1 = 0.
      s.enemyID = ids[i];
      // Spread the wave over the inner columns; odd waves mirror so no two waves start alike.
      s.posX = n > 1 ? 1 + (i * (cols - 3)) / (n - 1) : cols / 2;
      if (wave % 2 == 1) s.posX = cols - 1 - s.posX;
      s.posY = i % c.spawnRows;
      out.push_back(s);
    }
  };

  // Waves grow toward the end of the stage: wave w takes a share in proportion to w + 2.
  std::vector<int> sizes(waveCount, 0);
  int weightSum = 0;
  for (int w = 0; w < waveCount; ++w) weightSum += w + 2;
  int given = 0;
  for (int w = 0; w < waveCount; ++w) {
    // The division rounds down, and a share of 0 is raised to 1. Twenty enemies in three waves
    // have weights 2, 3 and 4 of 9 and get 4, 6 and 8, leaving two over.
    sizes[w] = std::max(1, count * (w + 2) / weightSum);
    given += sizes[w];
  }
  // Should the shares raised to 1 overshoot, the surplus comes off the last waves first, none
  // going below 1.
  for (int w = waveCount - 1; given > count && w >= 0; --w)
    while (sizes[w] > 1 && given > count) --sizes[w], --given;
  // Leftovers go out one each from the last wave backwards, round again if needed: 4, 6, 8 becomes
  // 4, 7, 9.
  for (int w = waveCount - 1; given < count; w = (w + waveCount - 1) % waveCount) ++sizes[w], ++given;

  std::vector<Wave> waves;
  int next = 0;
  // With fewer enemies than waves the loop stops when they run out, so no wave is empty: two
  // enemies in three waves make two waves.
  for (int w = 0; w < waveCount && next < count; ++w) {
    Wave wave;
    wave.delay = w == 0 ? c.firstWaveDelay : c.waveDelay + c.waveDelayPerZone * (zone.zone - 1);
    const int take = std::min(sizes[w], count - next);
    place(wave.spawns, std::vector<int>(picked.begin() + next, picked.begin() + next + take), w);
    next += take;
    waves.push_back(std::move(wave));
  }
  if (stage == kMiniBossStage || stage == kBossStage) {
    // The boss walks in last, with an escort of the zone's first kinds, after its own longer delay.
    Wave wave;
    wave.delay = c.bossWaveDelay;
    Spawn boss;
    boss.enemyID = stage == kBossStage ? zone.boss : zone.miniBoss;
    boss.posX = cols / 2;
    boss.posY = 0;
    boss.isBoss = true;
    wave.spawns.push_back(boss);
    // The mini-boss gets half the escort, rounded down: a waveSize of 5 gives 2.
    const int escort = stage == kBossStage ? zone.waveSize : zone.waveSize / 2;
    std::vector<int> ids;
    for (int i = 0; i < escort; ++i) ids.push_back(zone.enemies[i % std::min<int>(3, zone.enemies.size())]);
    std::vector<Spawn> guards;
    place(guards, ids, waveCount);
    for (Spawn& g : guards) {
      // A guard on the boss's own cell moves to row 1, or stays in row 0 if the grid has one spawn
      // row.
      if (g.posX == boss.posX && g.posY == boss.posY) g.posY = std::min(c.spawnRows - 1, 1);
      wave.spawns.push_back(g);
    }
    waves.push_back(std::move(wave));
  }
  return waves;
}

ordered_json StageBuilder::BuildLevel(int zoneId, int stage) const {
  // Checked before Waves, which uses the stage to index the picks without a check of its own.
  if (stage < 1 || stage > kStagesPerZone) throw std::out_of_range("stage " + std::to_string(stage));
  const Zone& zone = ZoneAt(zoneId);
  const Curve& c = table_.curve;
  const int n = game::data::LevelNumber(zoneId, stage);
  const bool boss = stage == kMiniBossStage || stage == kBossStage;
  const std::vector<Wave> waves = Waves(zone, stage);

  // ordered_json keeps keys in the order they are set, so the order of these lines is the order in
  // the file.
  ordered_json level;
  level["id"] = stage;
  level["zoneId"] = zoneId;
  level["Type"] = stage == kBossStage       ? kLevelTypeBigBoss
                  : stage == kMiniBossStage ? kLevelTypeMiniBoss
                                            : kLevelTypeNormal;
  std::string desc = zone.name;
  if (stage == kBossStage && enemies_.count(zone.boss)) desc += ": " + enemies_.at(zone.boss).name;
  if (stage == kMiniBossStage && enemies_.count(zone.miniBoss))
    desc += ": " + enemies_.at(zone.miniBoss).name;
  level["LevelDescription"] = desc;
  level["easyFactor"] = c.easyFactor;
  level["normalFactor"] = c.normalFactor;
  level["hardFactor"] = c.hardFactor;
  // Both gem lists start with one star, so index 2 is the three-star prize.
  const std::vector<int>& gems = boss ? c.bossBonusGem : c.bonusGem;
  level["bonusCoin3Star"] = Bonus(c.bonusCoin, 3, n, boss);
  level["bonusCoin2Star"] = Bonus(c.bonusCoin, 2, n, boss);
  level["bonusCoin1Star"] = Bonus(c.bonusCoin, 1, n, boss);
  level["bonusGem3Star"] = gems[2];
  level["bonusGem2Star"] = gems[1];
  level["bonusGem1star"] = gems[0];
  level["dailyPlay"] = c.dailyPlay;
  level["raidTicket"] = 1;
  level["stamina"] = zone.stamina;
  level["raidTicketRate"] = 0;
  // The raid range is a share of the one-star bonus after its rounding to tens: a bonus of 110
  // with raidCoin 0.2 gives 22.
  const int oneStar = Bonus(c.bonusCoin, 1, n, boss);
  level["minCoinRaid"] = static_cast<int>(std::lround(oneStar * c.raidCoin[0]));
  level["maxCoinRaid"] = static_cast<int>(std::lround(oneStar * c.raidCoin[1]));
  level["coinRaidRate"] = 100;
  level["minGemRaid"] = c.raidGem[0];
  level["maxGemRaid"] = c.raidGem[1];
  level["gemRaidRate"] = c.raidGemRate;
  level["leveMode"] = kLevelModeEasy;

  // A goal for every kind of the stage: without one the battle would use the kind's unscaled damage.
  std::vector<int> kinds;
  for (const Wave& w : waves)
    for (const Spawn& s : w.spawns)
      if (std::find(kinds.begin(), kinds.end(), s.enemyID) == kinds.end()) kinds.push_back(s.enemyID);
  ordered_json goals = ordered_json::array();
  // Each kind appears once, in order of first spawn, with the same factor that scales its blood
  // below.
  for (int id : kinds) {
    ordered_json g;
    g["enemyID"] = id;
    g["enemyName"] = enemies_.count(id) ? enemies_.at(id).name : std::string();
    g["enemyZoneValue"] = KindHpFactor(zone, stage, id);
    g["moneyZoneValue"] = CoinFactor(n);
    goals.push_back(g);
  }
  level["listEnemyGoal"] = goals;

  ordered_json materials = ordered_json::array();
  for (const auto& [material, stages] : table_.materialDrops) {
    // The table lists global stage numbers, not stages within a zone.
    if (std::find(stages.begin(), stages.end(), n) == stages.end()) continue;
    ordered_json m;
    m["materialId"] = material;
    m["materialRate"] = c.materialRates[0];
    m["materialRateNormal"] = c.materialRates[1];
    m["materialRateHard"] = c.materialRates[2];
    // The count the stage screens show beside the drop: the most one drop brings (the roll's upper
    // bound is not reached). A battle or raid rolls its own count.
    m["numbMaterial"] = std::max(c.materialCount[1] - 1, c.materialCount[0]);
    m["maxNumbMaterial"] = c.materialCount[1];
    m["minNumbMaterial"] = c.materialCount[0];
    materials.push_back(m);
  }
  level["listBonusMaterial"] = materials;

  ordered_json recipes = ordered_json::array();
  const int recipeCount = boss ? 2 : 1;
  for (int k = 0; k < recipeCount; ++k) {
    ordered_json rcp;
    // Walks the zone's recipes in a circle. With four of them stage 5 takes indexes 0 and 1, and
    // stage 10 takes 1 and 2.
    rcp["recipeID"] = zone.recipes[(stage - 1 + k) % zone.recipes.size()];
    // Boss stages pay out recipes twice as often.
    const float scale = boss ? 2.0f : 1.0f;
    rcp["recipeRate"] = c.recipeRates[0] * scale;
    rcp["recipeRateNormal"] = c.recipeRates[1] * scale;
    rcp["recipeRateHard"] = c.recipeRates[2] * scale;
    rcp["numbRecipe"] = 0;
    rcp["maxNumbRecipe"] = 2;
    rcp["minNumbRecipe"] = 1;
    recipes.push_back(rcp);
  }
  level["listBonusRecipe"] = recipes;

  long long totalBlood = 0;
  ordered_json waveList = ordered_json::array();
  for (std::size_t w = 0; w < waves.size(); ++w) {
    ordered_json wave;
    // Counts from 1, so the boss wave at index 9 has waveID 10.
    wave["waveID"] = static_cast<int>(w) + 1;
    ordered_json entries = ordered_json::array();
    for (const Spawn& s : waves[w].spawns) {
      const auto info = enemies_.find(s.enemyID);
      const bool known = info != enemies_.end();
      ordered_json e;
      e["enemyID"] = s.enemyID;
      e["posX"] = s.posX;
      e["posY"] = s.posY;
      e["spritePath"] = known ? info->second.spritePath : std::string();
      e["isBoss"] = s.isBoss;
      // Easy-mode hit points, rounded per enemy before they are summed, so totalBlood equals the
      // sum of the entries: 120 * 2.42 * 0.5 = 145.2 is written as 145.
      const long long blood =
          known ? std::llround(info->second.blood * KindHpFactor(zone, stage, s.enemyID) * c.easyFactor) : 0;
      e["blood"] = blood;
      // The cast cuts the fraction off: 7 coins at factor 1.1025 make 7.7, written as 7.
      e["minCoins"] = known ? static_cast<long long>(info->second.minCoin * CoinFactor(n)) : 0;
      e["maxCoins"] = known ? static_cast<long long>(info->second.maxCoin * CoinFactor(n)) : 0;
      totalBlood += blood;
      entries.push_back(e);
    }
    wave["listEnemy"] = entries;
    wave["delayTime"] = waves[w].delay;
    waveList.push_back(wave);
  }
  level["listWaveLevel"] = waveList;
  const auto ally = table_.unlockAllies.find(n);
  // 0 stands for a stage that unlocks no ally.
  level["unlockAlliesID"] = ally == table_.unlockAllies.end() ? 0 : ally->second;
  level["totalBlood"] = totalBlood;
  return level;
}

ordered_json StageBuilder::BuildIndexEntry(int zone, int stage) const {
  // Summing the finished level rather than the tables keeps the index equal to the level file,
  // rounding included.
  const ordered_json level = BuildLevel(zone, stage);
  long long minCoins = 0, maxCoins = 0, count = 0;
  for (const auto& wave : level["listWaveLevel"])
    for (const auto& e : wave["listEnemy"]) {
      minCoins += e["minCoins"].get<long long>();
      maxCoins += e["maxCoins"].get<long long>();
      ++count;
    }
  ordered_json materials = ordered_json::array();
  for (const auto& m : level["listBonusMaterial"]) materials.push_back(m["materialId"]);
  ordered_json entry;
  entry["id"] = stage;
  entry["levelMode"] = "Easy,Normal,Hard";
  entry["levelJsonPath"] = FileName(zone, stage);
  entry["zoneID"] = zone;
  entry["totalBlood"] = level["totalBlood"];
  entry["totalMinCoins"] = minCoins;
  entry["totalMaxCoins"] = maxCoins;
  entry["totalEnemy"] = count;
  entry["levelType"] = level["Type"];
  entry["materialID"] = materials;
  return entry;
}

}  // namespace levelgen
