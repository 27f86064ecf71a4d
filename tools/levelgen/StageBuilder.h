#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ZoneTable.h"

namespace levelgen {

// What the generator knows of an enemy kind: enough for names and the carried totals.
struct EnemyInfo {
  std::string name;
  std::string spritePath;
  float blood = 0.0f;
  float damage = 0.0f;
  int minCoin = 0;
  int maxCoin = 0;
};

using EnemyTable = std::map<int, EnemyInfo>;

// Reads charID, name, spritePath, blood, damage and the coin range of every enemy of the file.
EnemyTable LoadEnemyTable(const std::filesystem::path& file);

// Builds stage files from the zone table; every number of a stage follows from the table.
class StageBuilder {
 public:
  StageBuilder(const ZoneTable& table, const EnemyTable& enemies);

  // The level file of stage `stage` (1 to 10) of zone `zone` (1 to the zone count).
  nlohmann::ordered_json BuildLevel(int zone, int stage) const;
  // The level index entry that names that stage's file.
  nlohmann::ordered_json BuildIndexEntry(int zone, int stage) const;
  // File name of a stage's level file, with its ".json" extension.
  static std::string FileName(int zone, int stage);

 private:
  struct Spawn {
    int enemyID = 0;
    int posX = 0;
    int posY = 0;
    bool isBoss = false;
  };
  struct Wave {
    std::vector<Spawn> spawns;
    float delay = 0.0f;
  };

  // Picks the ordinary enemies of every stage, in order, so that each stage's total beats the last.
  void ChooseEnemies();
  std::vector<Wave> Waves(const Zone& zone, int stage) const;
  const Zone& ZoneAt(int zone) const;
  // The hit-point (and damage) factor of kind `id` on `stage` of `zone`: the stage's own, times the
  // zone's boss factor for its mini-boss or boss on their stages.
  double KindHpFactor(const Zone& zone, int stage, int id) const;
  // Each enemy's hit-point (and damage) factor on `stage` of `zone`, before any boss factor.
  double HpFactor(int zone, int stage) const;
  // How much a hit point of kind `id` counts toward a stage's total.
  double KindWeight(int id) const;
  // What one enemy of kind `id` adds to the total of `stage` of `zone`: its easy-mode hit points, weighed.
  double Weighed(const Zone& zone, int stage, int id) const;
  double CoinFactor(int globalStage) const;
  int Bonus(const std::vector<int>& base, int star, int globalStage, bool boss) const;

  const ZoneTable& table_;
  const EnemyTable& enemies_;
  std::vector<std::vector<int>> ordinary_;  // index: global stage - 1
};

}  // namespace levelgen
