/*
 * Records for the boss-hunter mode, nested three deep: the root lists bosses, a boss lists its
 * stat rows, and a row holds the numbers for one level. The boss's `curLevel` selects the row that
 * `GetCurrentBossModel` returns, so it has to be set before the stats are read. Bosses are held by
 * shared pointer, which makes that choice visible to everyone holding the same boss.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/SkillModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// A boss-hunter boss at one boss level.
struct BossModel {
  // Plain data: the row lookup goes by position in the boss's list and does not read this number,
  // so the rows must be stored in level order, starting with level 1.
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
  // The one number in this record that starts at 1 and not 0.
  float enemyZoneValue = 1;
  float minWaveBlood = 0;
  float maxWaveBlood = 0;
  int32_t numbSkill = 0;
  float commonPrizeRate = 0;
  float rarePrizeRate = 0;
  float epicPrizeRate = 0;
  // The odd capital is part of the mapped name too; the quoted text and the member are separate,
  // and changing the text changes which key is read.
  float legendDaryPrizeRate = 0;

  // Names are paired with member pointers, so adding a stat takes two edits: the member above and
  // its entry here.
  static constexpr auto JsonFields() {
    using B = BossModel;
    return std::tuple{services::Field("bossLevel", &B::bossLevel),
                      services::Field("speed", &B::speed),
                      services::Field("extraHighSpeed", &B::extraHighSpeed),
                      services::Field("damage", &B::damage),
                      services::Field("atkRate", &B::atkRate),
                      services::Field("crit", &B::crit),
                      services::Field("blood", &B::blood),
                      services::Field("slow", &B::slow),
                      services::Field("stun", &B::stun),
                      services::Field("armor", &B::armor),
                      services::Field("atkRange", &B::atkRange),
                      services::Field("regain", &B::regain),
                      services::Field("enemyType", &B::enemyType),
                      services::Field("coinRefund", &B::coinRefund),
                      services::Field("gemRefund", &B::gemRefund),
                      services::Field("trueBlood", &B::trueBlood),
                      services::Field("trueDamage", &B::trueDamage),
                      services::Field("enemyZoneValue", &B::enemyZoneValue),
                      services::Field("minWaveBlood", &B::minWaveBlood),
                      services::Field("maxWaveBlood", &B::maxWaveBlood),
                      services::Field("numbSkill", &B::numbSkill),
                      services::Field("commonPrizeRate", &B::commonPrizeRate),
                      services::Field("rarePrizeRate", &B::rarePrizeRate),
                      services::Field("epicPrizeRate", &B::epicPrizeRate),
                      services::Field("legendDaryPrizeRate", &B::legendDaryPrizeRate)};
  }
};

/// One boss of the boss-hunter mode, with one stat row per boss level; `curLevel` is the level
/// chosen for the next fight and stays on the shared record.
class BossHunterModel {
 public:
  int32_t bossID = 0;
  std::string bossName;
  std::string bossDescription;
  // Held by value, so copying a boss duplicates its rows. `GetCurrentBossModel` returns a
  // reference into this vector, which stops being valid if the vector reallocates.
  std::vector<BossModel> listBossModel;
  EnemyGoal enemyGoal;
  // Counts from 1, so the default picks the first row; with three rows, 1 to 3 are accepted and 0
  // or 4 throws. It is also a mapped field, so loaded content can replace the default.
  int32_t curLevel = 1;
  int32_t levelRequest = 0;
  SkillList skillList;
  bool unlock = false;

  /// The stat row of `curLevel` (row curLevel − 1); throws `std::out_of_range` naming the boss when
  /// the level has no row.
  const BossModel& GetCurrentBossModel() const;

  static constexpr auto JsonFields() {
    using H = BossHunterModel;
    return std::tuple{services::Field("bossID", &H::bossID),
                      services::Field("bossName", &H::bossName),
                      services::Field("bossDescription", &H::bossDescription),
                      services::Field("listBossModel", &H::listBossModel),
                      services::Field("enemyGoal", &H::enemyGoal),
                      services::Field("curLevel", &H::curLevel),
                      services::Field("levelRequest", &H::levelRequest),
                      services::Field("skillList", &H::skillList),
                      services::Field("unlock", &H::unlock)};
  }
};

/// The root of the boss list.
struct ListBossModel {
  // Shares its name with the list inside a boss but holds whole bosses, not stat rows. Copying
  // this list shares the bosses, including their `curLevel`.
  std::vector<std::shared_ptr<BossHunterModel>> listBossModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listBossModel", &ListBossModel::listBossModel)};
  }
};

}  // namespace game::data
