// The stage generator as the build runs it: build/tools/levelgen on small tables of our own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kTool = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "levelgen";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

json Enemies() {
  json list = json::array();
  auto add = [&](int id, const char* name, float blood) {
    list.push_back({{"name", name},
                    {"charID", id},
                    {"blood", blood},
                    {"damage", 10},
                    {"minCoinRefund", 2},
                    {"maxcoinRefund", 5},
                    {"spritePath", std::string("Enemies/") + name}});
  };
  add(1, "Gnoll", 100);
  add(4, "Wolf", 70);
  add(16, "Goblin", 60);
  add(25, "Warlord", 1500);
  add(26, "Elder", 900);
  return {{"listEnemy", list}};
}

json Table() {
  return json::parse(R"({
    "curve": { "hpGrowth": 1.035, "coinGrowth": 1.035, "stageHp": 1300, "stageHpGrowth": 1.057,
      "easyFactor": 1, "normalFactor": 1.5, "hardFactor": 2, "bonusCoin": [200, 300, 400],
      "bonusGem": [1, 2, 3], "bossBonusGem": [3, 5, 8], "bossCoinFactor": 2, "dailyPlay": 10,
      "firstWaveDelay": 3, "waveDelay": 14, "waveDelayPerZone": 0.3, "bossWaveDelay": 16, "maxWaveSize": 14,
      "waves": 4,
      "materialRates": [30, 40, 55], "materialCount": [1, 3], "recipeRates": [4, 6, 10],
      "raidCoin": [0.8, 1.2], "raidGem": [1, 3], "raidGemRate": 10, "gridColumns": 21, "spawnRows": 3 },
    "zones": [ { "zone": 1, "name": "Mirkwood", "stamina": 5, "waveSize": 4, "enemies": [16, 1, 4],
                 "miniBoss": 26, "boss": 25, "recipes": [3, 12] } ],
    "unlockAllies": { "5": 2 },
    "materialDrops": { "601": [4, 11], "604": [1, 6, 16] }
  })");
}

class LevelgenToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kTool)) GTEST_SKIP() << kTool << " is not built";
    dir_ = fs::temp_directory_path() / ("levelgen-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteText(dir_ / "enemies.json", Enemies().dump());
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Runs the tool on `table`; returns its exit code and keeps its error output in `errors_`.
  int Run(const json& table) {
    WriteText(dir_ / "zones.json", table.dump());
    const std::string cmd = "\"" + kTool.string() + "\" --table \"" + (dir_ / "zones.json").string() +
                            "\" --enemies \"" + (dir_ / "enemies.json").string() + "\" --out \"" +
                            (dir_ / "out").string() + "\" 2> \"" + (dir_ / "errors.txt").string() + "\"";
    const int status = std::system(cmd.c_str());
    errors_ = ReadText(dir_ / "errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  json Level(int stage, int zone = 1) {
    return json::parse(
        ReadText(dir_ / "out" / ("Level_" + std::to_string(zone) + "_" + std::to_string(stage) + ".json")));
  }

  fs::path dir_;
  std::string errors_;
};

TEST_F(LevelgenToolTest, BuildsTenStagesThatGrowHarderWithTheirIndex) {
  ASSERT_EQ(Run(Table()), 0) << errors_;
  const json index = json::parse(ReadText(dir_ / "out" / "ListAllLevel.json"));
  ASSERT_EQ(index["listLevelSaveModel"].size(), 10u);
  double previous = 0;
  for (int stage = 1; stage <= 10; ++stage) {
    const json level = Level(stage);
    const json& entry = index["listLevelSaveModel"][stage - 1];
    EXPECT_EQ(entry["levelJsonPath"], "Level_1_" + std::to_string(stage) + ".json");
    EXPECT_EQ(entry["id"], stage);
    EXPECT_EQ(entry["zoneID"], 1);
    EXPECT_EQ(level["id"], stage);
    EXPECT_EQ(level["zoneId"], 1);
    EXPECT_EQ(entry["levelType"], level["Type"]);
    // Ordinary waves only: the boss wave of stages 5 and 10 comes on top.
    double hp = 0;
    bool bossSeen = false;
    for (const json& wave : level["listWaveLevel"])
      for (const json& e : wave["listEnemy"]) {
        if (e["isBoss"].get<bool>()) bossSeen = true;
        if (!bossSeen) hp += e["blood"].get<double>();
      }
    EXPECT_GT(hp, previous) << "stage " << stage;
    previous = hp;
    EXPECT_EQ(bossSeen, stage == 5 || stage == 10) << "stage " << stage;
    // A goal for every kind the stage spawns, scaled by the stage's place on the curve.
    for (const json& wave : level["listWaveLevel"])
      for (const json& e : wave["listEnemy"]) {
        bool found = false;
        for (const json& g : level["listEnemyGoal"]) found = found || g["enemyID"] == e["enemyID"];
        EXPECT_TRUE(found) << "stage " << stage << " enemy " << e["enemyID"];
      }
    EXPECT_NEAR(level["listEnemyGoal"][0]["enemyZoneValue"].get<double>(), std::pow(1.035, stage - 1), 1e-3);
  }
  EXPECT_EQ(Level(5)["listWaveLevel"].back()["listEnemy"][0]["enemyID"], 26);
  EXPECT_EQ(Level(10)["listWaveLevel"].back()["listEnemy"][0]["enemyID"], 25);
  EXPECT_EQ(Level(5)["unlockAlliesID"], 2);
  EXPECT_EQ(Level(4)["unlockAlliesID"], 0);
  // Drops follow the material table: 604 on stages 1 and 6, 601 on stage 4, nothing on stage 2.
  EXPECT_EQ(Level(1)["listBonusMaterial"].size(), 1u);
  EXPECT_EQ(Level(1)["listBonusMaterial"][0]["materialId"], 604);
  EXPECT_EQ(Level(4)["listBonusMaterial"][0]["materialId"], 601);
  EXPECT_TRUE(Level(2)["listBonusMaterial"].empty());
  EXPECT_GT(Level(10)["bonusCoin3Star"].get<int>(), Level(9)["bonusCoin3Star"].get<int>());
}

// The zone's boss factors scale its mini-boss and its boss on their own stages, goal and wave entry
// alike, and nothing else.
TEST_F(LevelgenToolTest, BossFactorsScaleOnlyTheBossesOnTheirStages) {
  ASSERT_EQ(Run(Table()), 0) << errors_;
  const json plain4 = Level(4);
  const json plain5 = Level(5);
  const json plain10 = Level(10);
  json table = Table();
  table["zones"][0]["miniBossFactor"] = 3.0;
  table["zones"][0]["bossFactor"] = 0.5;
  ASSERT_EQ(Run(table), 0) << errors_;
  auto goal = [](const json& level, int id) {
    for (const json& g : level["listEnemyGoal"])
      if (g["enemyID"] == id) return g["enemyZoneValue"].get<double>();
    return -1.0;
  };
  auto boss = [](const json& level) { return level["listWaveLevel"].back()["listEnemy"][0]; };
  struct Row {
    int stage;
    const json& plain;
    int bossId;
    double factor;
  };
  for (const Row& row : {Row{5, plain5, 26, 3.0}, Row{10, plain10, 25, 0.5}}) {
    const json level = Level(row.stage);
    EXPECT_NEAR(goal(level, row.bossId), goal(row.plain, row.bossId) * row.factor, 1e-3)
        << "stage " << row.stage;
    EXPECT_NEAR(boss(level)["blood"].get<double>(), boss(row.plain)["blood"].get<double>() * row.factor, 1.0)
        << "stage " << row.stage;
    // The escort and the ordinary kinds keep the stage's own scaling.
    EXPECT_EQ(goal(level, 1), goal(row.plain, 1)) << "stage " << row.stage;
    EXPECT_EQ(level["listWaveLevel"][0], row.plain["listWaveLevel"][0]) << "stage " << row.stage;
  }
  EXPECT_EQ(Level(4), plain4) << "a stage without a boss is the same with or without the factors";
}

TEST_F(LevelgenToolTest, AnUnchangedTableLeavesTheFilesAlone) {
  ASSERT_EQ(Run(Table()), 0) << errors_;
  const fs::path file = dir_ / "out" / "Level_1_3.json";
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, old);
  ASSERT_EQ(Run(Table()), 0) << errors_;
  EXPECT_EQ(fs::last_write_time(file), old);

  json changed = Table();
  changed["curve"]["hpGrowth"] = 1.05;
  ASSERT_EQ(Run(changed), 0) << errors_;
  EXPECT_NE(fs::last_write_time(file), old);
}

// The battle announces a big boss when wave index 9 holds it: the boss stage has nine ordinary waves and
// its boss in the tenth, the mini-boss comes in the last wave of its shorter stage, and the other stages
// have the table's count of waves.
TEST_F(LevelgenToolTest, TheZonesBossComesWithTheTenthWave) {
  ASSERT_EQ(Run(Table()), 0) << errors_;
  auto bossWaves = [](const json& level) {
    std::vector<size_t> found;
    for (size_t w = 0; w < level["listWaveLevel"].size(); ++w)
      for (const json& e : level["listWaveLevel"][w]["listEnemy"])
        if (e["isBoss"].get<bool>()) found.push_back(w);
    return found;
  };
  const json boss = Level(10);
  EXPECT_EQ(boss["listWaveLevel"].size(), 10u);
  EXPECT_EQ(bossWaves(boss), std::vector<size_t>{9});
  EXPECT_EQ(boss["listWaveLevel"][9]["listEnemy"][0]["enemyID"], 25);
  const json mini = Level(5);
  EXPECT_EQ(mini["listWaveLevel"].size(), 5u);
  EXPECT_EQ(bossWaves(mini), std::vector<size_t>{4});
  for (int stage : {1, 4, 9}) EXPECT_EQ(Level(stage)["listWaveLevel"].size(), 4u) << "stage " << stage;
}

// The hit points of a stage's ordinary waves (not the boss's wave), easy mode.
double OrdinaryHp(const json& level) {
  double hp = 0;
  for (const json& wave : level["listWaveLevel"]) {
    double waveHp = 0;
    bool boss = false;
    for (const json& e : wave["listEnemy"]) {
      boss = boss || e["isBoss"].get<bool>();
      waveHp += e["blood"].get<double>();
    }
    if (!boss) hp += waveHp;
  }
  return hp;
}

// A zone's factor scales all its stages, a stage factor only its own stage, a kind's weight how much of
// that kind makes up a stage; the rest of the table keeps its stages.
TEST_F(LevelgenToolTest, ZoneStageAndKindFactorsShapeTheStageTotals) {
  ASSERT_EQ(Run(Table()), 0) << errors_;
  std::vector<json> plain;
  for (int stage = 1; stage <= 10; ++stage) plain.push_back(Level(stage));
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    int stage;        // the stage to compare
    double ratio;     // its ordinary hit points against the plain table's
    bool othersKept;  // every other stage unchanged
  };
  const std::vector<Case> cases = {
      {"zone factor 2", [](json& t) { t["zones"][0]["stageHpFactor"] = 2.0; }, 3, 2.0, false},
      {"stage 3 factor 1.5",
       [](json& t) {
         t["zones"][0]["stageFactors"] = json::array({1, 1, 1.5, 1, 1, 1, 1, 1, 1, 1});
       },
       3, 1.5, true},
      {"stage 7 factor 0.5",
       [](json& t) {
         t["zones"][0]["stageFactors"] = json::array({1, 1, 1, 1, 1, 1, 0.5, 1, 1, 1});
       },
       7, 0.5, true},
      {"every kind weighs 2",
       [](json& t) {
         t["kindWeights"] = {{"16", 2}, {"1", 2}, {"4", 2}};
       },
       3, 0.5, false},
  };
  for (const Case& c : cases) {
    json table = Table();
    c.change(table);
    ASSERT_EQ(Run(table), 0) << c.what << ": " << errors_;
    for (int stage = 1; stage <= 10; ++stage) {
      const json level = Level(stage);
      if (stage == c.stage) {
        // Whole enemies: within one enemy (at most 100 hit points) of the wanted total.
        EXPECT_NEAR(OrdinaryHp(level), OrdinaryHp(plain[stage - 1]) * c.ratio, 150.0) << c.what;
      } else if (c.othersKept) {
        EXPECT_EQ(level, plain[stage - 1]) << c.what << ", stage " << stage;
      }
    }
  }
}

// From one zone to the next each enemy grows by the zone step and the stage totals start afresh from
// the zone step, however far the last zone's stages rose.
TEST_F(LevelgenToolTest, TheNextZoneStepsFromTheFirstStageOfTheLast) {
  json table = Table();
  table["curve"]["hpZoneStep"] = 1.5;
  table["curve"]["stageHpZoneStep"] = 1.2;
  json second = table["zones"][0];
  second["zone"] = 2;
  second["name"] = "Dead Swamp";
  table["zones"].push_back(second);
  ASSERT_EQ(Run(table), 0) << errors_;
  const json first1 = Level(1, 1), first10 = Level(10, 1), second1 = Level(1, 2);
  EXPECT_NEAR(second1["listEnemyGoal"][0]["enemyZoneValue"].get<double>(),
              first1["listEnemyGoal"][0]["enemyZoneValue"].get<double>() * 1.5, 1e-3);
  // Zone 1 rises 5.7 % a stage, 1.65 times by its last; zone 2's first stage is 1.2 times zone 1's
  // first (within one enemy of 150 hit points), in fewer but stronger enemies.
  EXPECT_LT(OrdinaryHp(second1), OrdinaryHp(first10));
  EXPECT_NEAR(OrdinaryHp(second1), OrdinaryHp(first1) * 1.2, 160.0);
  auto count = [](const json& level) {
    size_t n = 0;
    for (const json& wave : level["listWaveLevel"]) n += wave["listEnemy"].size();
    return n;
  };
  EXPECT_LT(count(second1), count(first1));
}

TEST_F(LevelgenToolTest, BadTablesFailNamingTheFault) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"missing curve key", [](json& t) { t["curve"].erase("stageHp"); }, "stageHp"},
      {"unknown enemy", [](json& t) { t["zones"][0]["enemies"].push_back(99); }, "enemy 99"},
      {"unknown boss", [](json& t) { t["zones"][0]["boss"] = 77; }, "enemy 77"},
      {"zones out of order", [](json& t) { t["zones"][0]["zone"] = 2; }, "in order"},
      {"two values for three stars",
       [](json& t) {
         t["curve"]["bonusCoin"] = json::array({1, 2});
       },
       "bonusCoin"},
      {"wrong type", [](json& t) { t["zones"][0]["stamina"] = "five"; }, "stamina"},
      {"material key not a number", [](json& t) { t["materialDrops"]["x601"] = json::array({1}); }, "x601"},
      {"boss factor of 0", [](json& t) { t["zones"][0]["bossFactor"] = 0; }, "bossFactor"},
      {"negative mini-boss factor", [](json& t) { t["zones"][0]["miniBossFactor"] = -1; }, "miniBossFactor"},
      {"zone factor of 0", [](json& t) { t["zones"][0]["stageHpFactor"] = 0; }, "stageHpFactor"},
      {"nine stage factors",
       [](json& t) {
         t["zones"][0]["stageFactors"] = json::array({1, 1, 1, 1, 1, 1, 1, 1, 1});
       },
       "stageFactors"},
      {"a stage factor of 0",
       [](json& t) {
         t["zones"][0]["stageFactors"] = json::array({1, 1, 1, 0, 1, 1, 1, 1, 1, 1});
       },
       "stageFactors"},
      {"a kind weight of 0",
       [](json& t) {
         t["kindWeights"] = {{"4", 0}};
       },
       "kindWeights.4"},
      {"no waves", [](json& t) { t["curve"]["waves"] = 0; }, "waves"},
      {"a boss stage too small for nine waves", [](json& t) { t["curve"]["stageHp"] = 100; }, "stage 10"},
      {"a boss stage too large for nine waves", [](json& t) { t["curve"]["maxWaveSize"] = 2; }, "stage 10"},
      {"a mini-boss in wave index 9", [](json& t) { t["curve"]["waves"] = 9; }, "stage 5"},
  };
  for (const Case& c : cases) {
    json table = Table();
    c.spoil(table);
    EXPECT_EQ(Run(table), 1) << c.what;
    EXPECT_NE(errors_.find(c.mentions), std::string::npos) << c.what << ": " << errors_;
  }
}

}  // namespace
