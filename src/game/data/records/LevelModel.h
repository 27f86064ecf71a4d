#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"

namespace game::data {

/// Play mode of a stage.
enum class LevelMode : int32_t { Easy = 0, Normal = 1, Hard = 2 };

/// Kind of a stage; picks its icon on the zone map.
enum class LevelType : int32_t { Normal = 0, MiniBoss = 1, bigBoss = 2, LineUp = 3, Free = 4 };

/// Width of the spawn grid of the wave drivers.
inline constexpr int32_t kSpawnGridColumns = 21;

/// One enemy of a wave, at a spawn-grid position.
struct EnemyWaveModel {
  int32_t enemyID = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  std::string spritePath;
  bool isBoss = false;
  int64_t blood = 0;
  int64_t minCoins = 0;
  int64_t maxCoins = 0;

  /// Copies every field.
  void CopyFromOther(const EnemyWaveModel& other);
  /// The spawn point's number on the grid: posX + 21 × posY.
  int32_t GetSpawnIndex() const { return posX + kSpawnGridColumns * posY; }

  static constexpr auto JsonFields() {
    using E = EnemyWaveModel;
    return std::tuple{
        services::Field("enemyID", &E::enemyID),   services::Field("posX", &E::posX),
        services::Field("posY", &E::posY),         services::Field("spritePath", &E::spritePath),
        services::Field("isBoss", &E::isBoss),     services::Field("blood", &E::blood),
        services::Field("minCoins", &E::minCoins), services::Field("maxCoins", &E::maxCoins)};
  }
};

/// One wave: its enemies in spawn order and the wait before it is spawned.
struct WaveModel {
  int32_t waveID = 0;
  std::vector<EnemyWaveModel> listEnemy;
  float delayTime = 1;

  /// Copies `waveID` and `delayTime` and replaces the enemies by copies of the other's.
  void CopyFromOther(const WaveModel& other);

  static constexpr auto JsonFields() {
    using W = WaveModel;
    return std::tuple{services::Field("waveID", &W::waveID), services::Field("listEnemy", &W::listEnemy),
                      services::Field("delayTime", &W::delayTime)};
  }
};

/// The zone scaling of one enemy kind in a level.
struct EnemyGoal {
  int32_t enemyID = 0;
  std::string enemyName;
  float enemyZoneValue = 1;
  float moneyZoneValue = 1;

  static constexpr auto JsonFields() {
    using G = EnemyGoal;
    return std::tuple{services::Field("enemyID", &G::enemyID), services::Field("enemyName", &G::enemyName),
                      services::Field("enemyZoneValue", &G::enemyZoneValue),
                      services::Field("moneyZoneValue", &G::moneyZoneValue)};
  }
};

/// One material drop of a level; `numbMaterial` is set by the roll.
struct BonusMaterial {
  int32_t materialId = 0;
  float materialRate = 0;
  float materialRateNormal = 0;
  float materialRateHard = 0;
  int32_t numbMaterial = 0;
  int32_t maxNumbMaterial = 0;
  int32_t minNumbMaterial = 0;

  /// Copies every field.
  void GetdataFromOther(const BonusMaterial& other);

  static constexpr auto JsonFields() {
    using B = BonusMaterial;
    return std::tuple{services::Field("materialId", &B::materialId),
                      services::Field("materialRate", &B::materialRate),
                      services::Field("materialRateNormal", &B::materialRateNormal),
                      services::Field("materialRateHard", &B::materialRateHard),
                      services::Field("numbMaterial", &B::numbMaterial),
                      services::Field("maxNumbMaterial", &B::maxNumbMaterial),
                      services::Field("minNumbMaterial", &B::minNumbMaterial)};
  }
};

/// One recipe drop of a level; `numbRecipe` is set by the roll.
struct BonusRecipe {
  int32_t recipeID = 0;
  float recipeRate = 0;
  float recipeRateNormal = 0;
  float recipeRateHard = 0;
  int32_t numbRecipe = 0;
  int32_t maxNumbRecipe = 0;
  int32_t minNumbRecipe = 0;

  /// Copies every field.
  void CopyFromOther(const BonusRecipe& other);

  static constexpr auto JsonFields() {
    using B = BonusRecipe;
    return std::tuple{services::Field("recipeID", &B::recipeID),
                      services::Field("recipeRate", &B::recipeRate),
                      services::Field("recipeRateNormal", &B::recipeRateNormal),
                      services::Field("recipeRateHard", &B::recipeRateHard),
                      services::Field("numbRecipe", &B::numbRecipe),
                      services::Field("maxNumbRecipe", &B::maxNumbRecipe),
                      services::Field("minNumbRecipe", &B::minNumbRecipe)};
  }
};

/// A stage file: its waves, the zone scaling of its enemies, star rewards, raid rewards and drops.
/// The loaded record is shared through the level cache; `leveMode` is the mode about to be played.
class LevelModel {
 public:
  int32_t id = 0;
  int32_t zoneId = 0;
  LevelType Type = LevelType::Normal;
  std::string LevelDescription;
  float easyFactor = 1;
  float normalFactor = 1.5f;
  float hardFactor = 2;
  int32_t bonusCoin3Star = 0;
  int32_t bonusCoin2Star = 0;
  int32_t bonusCoin1Star = 0;
  int32_t bonusGem3Star = 0;
  int32_t bonusGem2Star = 0;
  int32_t bonusGem1star = 0;
  int32_t dailyPlay = 0;
  int32_t raidTicket = 0;
  int32_t stamina = 0;
  float raidTicketRate = 0;
  int32_t minCoinRaid = 0;
  int32_t maxCoinRaid = 0;
  int32_t coinRaidRate = 0;
  int32_t minGemRaid = 0;
  int32_t maxGemRaid = 0;
  int32_t gemRaidRate = 0;
  LevelMode leveMode = LevelMode::Easy;
  std::vector<EnemyGoal> listEnemyGoal;
  std::vector<BonusMaterial> listBonusMaterial;
  std::vector<BonusRecipe> listBonusRecipe;
  std::vector<WaveModel> listWaveLevel;
  int32_t unlockAlliesID = 0;
  int64_t totalBlood = 0;

  /// The first zone scaling entry of that enemy kind, or null.
  const EnemyGoal* GetEnemyGoal(int32_t enemyID) const;
  /// The number of enemy entries over all waves.
  int32_t GetLeveEnemyAmount() const;
  /// The number of enemy entries of one wave; throws `std::out_of_range` naming the level past the waves.
  int32_t GetWaveEnemyAmount(int index) const;
  /// Whether any entry of wave `index` is a boss; false past the waves.
  bool CheckWaveHasBoss(int index) const;
  /// The sum of every wave's delay plus 20 seconds.
  float GetAllTimeTakeToSpawn() const;
  /// The coins for 1, 2 or 3 stars; 0 for any other number.
  int32_t GetBonusCoins(int stars) const;
  /// The gems for 1, 2 or 3 stars; 0 for any other number.
  int32_t GetBonusGem(int stars) const;
  /// Rolls the raid coins: a chance of `coinRaidRate` percent, then an amount in [min, max).
  int32_t GetBonuRaidCoin() const;
  /// Rolls the raid gems the same way with the gem values.
  int32_t GetBonusRaidGem() const;
  /// Rolls the recipe drops of the current mode into new records (a passed chance is listed even at count 0).
  std::vector<BonusRecipe> GetBonusRecipe() const;
  /// Rolls the material drops of the current mode into new records (only counts above 0 are listed).
  std::vector<BonusMaterial> GetListBonusMaterial() const;

  static constexpr auto JsonFields() {
    using L = LevelModel;
    return std::tuple{services::Field("id", &L::id),
                      services::Field("zoneId", &L::zoneId),
                      services::Field("Type", &L::Type),
                      services::Field("LevelDescription", &L::LevelDescription),
                      services::Field("easyFactor", &L::easyFactor),
                      services::Field("normalFactor", &L::normalFactor),
                      services::Field("hardFactor", &L::hardFactor),
                      services::Field("bonusCoin3Star", &L::bonusCoin3Star),
                      services::Field("bonusCoin2Star", &L::bonusCoin2Star),
                      services::Field("bonusCoin1Star", &L::bonusCoin1Star),
                      services::Field("bonusGem3Star", &L::bonusGem3Star),
                      services::Field("bonusGem2Star", &L::bonusGem2Star),
                      services::Field("bonusGem1star", &L::bonusGem1star),
                      services::Field("dailyPlay", &L::dailyPlay),
                      services::Field("raidTicket", &L::raidTicket),
                      services::Field("stamina", &L::stamina),
                      services::Field("raidTicketRate", &L::raidTicketRate),
                      services::Field("minCoinRaid", &L::minCoinRaid),
                      services::Field("maxCoinRaid", &L::maxCoinRaid),
                      services::Field("coinRaidRate", &L::coinRaidRate),
                      services::Field("minGemRaid", &L::minGemRaid),
                      services::Field("maxGemRaid", &L::maxGemRaid),
                      services::Field("gemRaidRate", &L::gemRaidRate),
                      services::Field("leveMode", &L::leveMode),
                      services::Field("listEnemyGoal", &L::listEnemyGoal),
                      services::Field("listBonusMaterial", &L::listBonusMaterial),
                      services::Field("listBonusRecipe", &L::listBonusRecipe),
                      services::Field("listWaveLevel", &L::listWaveLevel),
                      services::Field("unlockAlliesID", &L::unlockAlliesID),
                      services::Field("totalBlood", &L::totalBlood)};
  }
};

/// The level number of a stage, also called its global stage number: 10 × zone + stage − 10, the same
/// as 10 × (zone − 1) + stage (zone 1 stage 1 is 1, zone 10 stage 10 is 100). Of the player row's
/// `zoneID` and `stageID` (stage 0 = none cleared yet in that zone) it is the player's progress number.
inline constexpr int32_t LevelNumber(int32_t zone, int32_t stage) { return 10 * zone + stage - 10; }
/// The zone of a level number n from 1 on: (n − 1) / 10 + 1.
inline constexpr int32_t ZoneOfLevelNumber(int32_t n) { return (n - 1) / 10 + 1; }
/// The stage within its zone of a level number n from 1 on: (n − 1) mod 10 + 1.
inline constexpr int32_t StageOfLevelNumber(int32_t n) { return (n - 1) % 10 + 1; }

}  // namespace game::data
