/*
 * Answers questions about a stage record and rolls its rewards. The lookups and sums only read the
 * record, while the raid and drop rolls also draw from `engine::Random`, so repeated calls can
 * differ. Recipe and material rolls pick their rate by `leveMode`, which therefore has to be set
 * before they are called. Rolled drops are copies, so the shared record keeps its own counts.
 */
#include "game/data/records/LevelModel.h"

#include <stdexcept>

#include "engine/core/Random.h"

namespace game::data {

void EnemyWaveModel::CopyFromOther(const EnemyWaveModel& other) { *this = other; }

void WaveModel::CopyFromOther(const WaveModel& other) {
  waveID = other.waveID;
  delayTime = other.delayTime;
  // The copies are gathered apart and moved in last, so copying a wave from itself does not empty
  // the source halfway.
  std::vector<EnemyWaveModel> copies;
  copies.reserve(other.listEnemy.size());
  for (const auto& entry : other.listEnemy) {
    EnemyWaveModel copy;
    copy.CopyFromOther(entry);
    copies.push_back(copy);
  }
  listEnemy = std::move(copies);
}

void BonusMaterial::GetdataFromOther(const BonusMaterial& other) { *this = other; }

void BonusRecipe::CopyFromOther(const BonusRecipe& other) { *this = other; }

const EnemyGoal* LevelModel::GetEnemyGoal(int32_t enemyID) const {
  for (const auto& goal : listEnemyGoal) {
    if (goal.enemyID == enemyID) return &goal;
  }
  return nullptr;
}

int32_t LevelModel::GetLeveEnemyAmount() const {
  int32_t amount = 0;
  for (const auto& wave : listWaveLevel) amount += static_cast<int32_t>(wave.listEnemy.size());
  return amount;
}

int32_t LevelModel::GetWaveEnemyAmount(int index) const {
  // The index is the position in `listWaveLevel` from 0, not `waveID`: with 3 waves, 0 to 2 pass
  // and 3 throws.
  if (index < 0 || static_cast<size_t>(index) >= listWaveLevel.size()) {
    throw std::out_of_range("LevelModel zone " + std::to_string(zoneId) + " stage " + std::to_string(id) +
                            ": wave " + std::to_string(index) + " is not among its " +
                            std::to_string(listWaveLevel.size()) + " waves");
  }
  return static_cast<int32_t>(listWaveLevel[static_cast<size_t>(index)].listEnemy.size());
}

bool LevelModel::CheckWaveHasBoss(int index) const {
  // Unlike `GetWaveEnemyAmount`, an index outside the list is an ordinary "no boss" answer here.
  if (index < 0 || static_cast<size_t>(index) >= listWaveLevel.size()) return false;
  for (const auto& entry : listWaveLevel[static_cast<size_t>(index)].listEnemy) {
    if (entry.isBoss) return true;
  }
  return false;
}

float LevelModel::GetAllTimeTakeToSpawn() const {
  float total = 0;
  for (const auto& wave : listWaveLevel) total += wave.delayTime;
  // Delays of 1, 2.5 and 3 give 26.5; a level without waves gives 20.
  return total + 20.0f;
}

int32_t LevelModel::GetBonusCoins(int stars) const {
  switch (stars) {
    case 1:
      return bonusCoin1Star;
    case 2:
      return bonusCoin2Star;
    case 3:
      return bonusCoin3Star;
    default:
      return 0;
  }
}

int32_t LevelModel::GetBonusGem(int stars) const {
  switch (stars) {
    case 1:
      return bonusGem1star;
    case 2:
      return bonusGem2Star;
    case 3:
      return bonusGem3Star;
    default:
      return 0;
  }
}

int32_t LevelModel::GetBonuRaidCoin() const {
  const float r = engine::Random::value();
  // With a rate of 30, r = 0.25 passes (25 < 30) and r = 0.5 fails. The amount is drawn only after
  // a pass, so a failed roll uses one random number, not two.
  if (r * 100.0f < static_cast<float>(coinRaidRate)) return engine::Random::Range(minCoinRaid, maxCoinRaid);
  return 0;
}

int32_t LevelModel::GetBonusRaidGem() const {
  const float r = engine::Random::value();
  if (r * 100.0f < static_cast<float>(gemRaidRate)) return engine::Random::Range(minGemRaid, maxGemRaid);
  return 0;
}

std::vector<BonusRecipe> LevelModel::GetBonusRecipe() const {
  std::vector<BonusRecipe> drops;
  for (const auto& entry : listBonusRecipe) {
    // Each entry gets its own roll, so one call can return several recipes or none.
    const float r = engine::Random::value();
    float rate = 0;
    switch (leveMode) {
      case LevelMode::Hard:
        rate = entry.recipeRateHard;
        break;
      case LevelMode::Normal:
        rate = entry.recipeRateNormal;
        break;
      case LevelMode::Easy:
        rate = entry.recipeRate;
        break;
    }
    // Rates are stored in percent: 25 becomes 0.25 to compare with r.
    rate /= 100.0f;
    // Recipes pass at the rate itself, unlike materials.
    if (r <= rate) {
      BonusRecipe copy;
      copy.CopyFromOther(entry);
      // Overwrites the count copied from the table entry.
      copy.numbRecipe = engine::Random::Range(entry.minNumbRecipe, entry.maxNumbRecipe);
      drops.push_back(copy);
    }
  }
  return drops;
}

std::vector<BonusMaterial> LevelModel::GetListBonusMaterial() const {
  std::vector<BonusMaterial> drops;
  for (const auto& entry : listBonusMaterial) {
    BonusMaterial copy;
    copy.GetdataFromOther(entry);
    const float r = engine::Random::value();
    float rate = 0;
    switch (leveMode) {
      case LevelMode::Hard:
        rate = entry.materialRateHard;
        break;
      case LevelMode::Normal:
        rate = entry.materialRateNormal;
        break;
      case LevelMode::Easy:
        rate = entry.materialRate;
        break;
    }
    rate /= 100.0f;
    // The strict comparison keeps a material of rate 0 from dropping even when r is exactly 0.
    if (r < rate) {
      const int32_t count = engine::Random::Range(entry.minNumbMaterial, entry.maxNumbMaterial);
      if (count > 0) {
        copy.numbMaterial = count;
        drops.push_back(copy);
      }
    }
  }
  return drops;
}

}  // namespace game::data
