#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/SkillModel.h"

namespace game::data {

/// A boss-hunter boss at one boss level.
struct BossModel {
  int32_t bossLevel = 0;
  float speed = 0;
  float extraHighSpeed = 0;
  float damage = 0;
  float atkRate = 0;
  float crit = 0;
  float blood = 0;
  float slow = 0;
  float stun = 0;
  float armor = 0;
  float atkRange = 0;
  float regain = 0;
  EnemyType enemyType = EnemyType::Knight;
  int32_t coinRefund = 0;
  int32_t gemRefund = 0;
  float trueBlood = 0;
  float trueDamage = 0;
  float enemyZoneValue = 1;
  float minWaveBlood = 0;
  float maxWaveBlood = 0;
  int32_t numbSkill = 0;
  float commonPrizeRate = 0;
  float rarePrizeRate = 0;
  float epicPrizeRate = 0;
  float legendDaryPrizeRate = 0;

  static constexpr auto JsonFields() {
    using B = BossModel;
    return std::tuple{Field("bossLevel", &B::bossLevel),
                      Field("speed", &B::speed),
                      Field("extraHighSpeed", &B::extraHighSpeed),
                      Field("damage", &B::damage),
                      Field("atkRate", &B::atkRate),
                      Field("crit", &B::crit),
                      Field("blood", &B::blood),
                      Field("slow", &B::slow),
                      Field("stun", &B::stun),
                      Field("armor", &B::armor),
                      Field("atkRange", &B::atkRange),
                      Field("regain", &B::regain),
                      Field("enemyType", &B::enemyType),
                      Field("coinRefund", &B::coinRefund),
                      Field("gemRefund", &B::gemRefund),
                      Field("trueBlood", &B::trueBlood),
                      Field("trueDamage", &B::trueDamage),
                      Field("enemyZoneValue", &B::enemyZoneValue),
                      Field("minWaveBlood", &B::minWaveBlood),
                      Field("maxWaveBlood", &B::maxWaveBlood),
                      Field("numbSkill", &B::numbSkill),
                      Field("commonPrizeRate", &B::commonPrizeRate),
                      Field("rarePrizeRate", &B::rarePrizeRate),
                      Field("epicPrizeRate", &B::epicPrizeRate),
                      Field("legendDaryPrizeRate", &B::legendDaryPrizeRate)};
  }
};

/// One boss of the boss-hunter mode, with one stat row per boss level; `curLevel` is the level
/// chosen for the next fight and stays on the shared record.
class BossHunterModel {
 public:
  int32_t bossID = 0;
  std::string bossName;
  std::string bossDescription;
  std::vector<BossModel> listBossModel;
  EnemyGoal enemyGoal;
  int32_t curLevel = 1;
  int32_t levelRequest = 0;
  SkillList skillList;
  bool unlock = false;

  /// The stat row of `curLevel` (row curLevel − 1); throws `std::out_of_range` naming the boss when
  /// the level has no row.
  const BossModel& GetCurrentBossModel() const;

  static constexpr auto JsonFields() {
    using H = BossHunterModel;
    return std::tuple{Field("bossID", &H::bossID),
                      Field("bossName", &H::bossName),
                      Field("bossDescription", &H::bossDescription),
                      Field("listBossModel", &H::listBossModel),
                      Field("enemyGoal", &H::enemyGoal),
                      Field("curLevel", &H::curLevel),
                      Field("levelRequest", &H::levelRequest),
                      Field("skillList", &H::skillList),
                      Field("unlock", &H::unlock)};
  }
};

/// The root of the boss list.
struct ListBossModel {
  std::vector<std::shared_ptr<BossHunterModel>> listBossModel;

  static constexpr auto JsonFields() {
    return std::tuple{Field("listBossModel", &ListBossModel::listBossModel)};
  }
};

}  // namespace game::data
