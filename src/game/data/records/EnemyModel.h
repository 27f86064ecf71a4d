/*
 * Holds the stats, rewards and growth lists of one enemy kind, and the root record that lists all
 * kinds. The JSON mapping fills the records through their field tables; battle code then takes
 * working copies of them. Such a copy has its own numbers and strings but shares the three list
 * objects with its source, so a list changed through one is changed for both.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/SkillModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One enemy kind. Battle code works on copies made with `CopyByOther`.
class EnemyModel {
 public:
  std::string name;
  std::string description;
  int32_t charID = 0;
  int32_t level = 0;
  int32_t evolutionLevel = 0;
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
  float fallBack = 0;
  float percentEffect = 0;
  float regain = 0;
  std::string spritePath;
  EnemyType enemyType = EnemyType::Knight;
  DamageType damageType = DamageType::Physic;
  bool isSelect = false;
  int32_t coinRefund = 0;
  int32_t minCoinRefund = 0;
  int32_t maxcoinRefund = 0;
  float trueBlood = 0;
  // Copied from the source along with the other stats, unlike `replayValue`, so a value set on a
  // working copy is lost when `CopyByOther` runs on it again.
  float enemyZoneValue = 1;
  float trueDamage = 0;
  float moneyZoneValue = 1;
  // A divisor, so the default of 1 changes nothing and zero must not be stored. `CopyByOther`
  // keeps the target's value: a copy holding 2 still holds 2 after copying from a source that
  // holds 1. Plain assignment or copy construction does carry the source's value over.
  float replayValue = 1;
  // A new record starts with empty lists, not null ones. `CopyByOther` drops the target's own
  // lists and takes shared ownership of the source's, so they live on even if the source record is
  // destroyed.
  std::shared_ptr<EvolutionList> evolutionList = std::make_shared<EvolutionList>();
  std::shared_ptr<std::vector<LevelUpCharacter>> levelUpList =
      std::make_shared<std::vector<LevelUpCharacter>>();
  std::shared_ptr<SkillList> skillList = std::make_shared<SkillList>();

  /// Copies every field but `replayValue`; the three lists become the same objects as the source's.
  void CopyByOther(const EnemyModel& other);

  // Every member has an entry here, including `replayValue`, so content may set that on a table
  // record even though `CopyByOther` will not pass it on. A new member needs its own entry to be
  // read from JSON, while `CopyByOther` picks it up by itself.
  static constexpr auto JsonFields() {
    using E = EnemyModel;
    return std::tuple{services::Field("name", &E::name),
                      services::Field("description", &E::description),
                      services::Field("charID", &E::charID),
                      services::Field("level", &E::level),
                      services::Field("evolutionLevel", &E::evolutionLevel),
                      services::Field("speed", &E::speed),
                      services::Field("extraHighSpeed", &E::extraHighSpeed),
                      services::Field("damage", &E::damage),
                      services::Field("atkRate", &E::atkRate),
                      services::Field("crit", &E::crit),
                      services::Field("blood", &E::blood),
                      services::Field("slow", &E::slow),
                      services::Field("stun", &E::stun),
                      services::Field("armor", &E::armor),
                      services::Field("atkRange", &E::atkRange),
                      services::Field("fallBack", &E::fallBack),
                      services::Field("percentEffect", &E::percentEffect),
                      services::Field("regain", &E::regain),
                      services::Field("spritePath", &E::spritePath),
                      services::Field("enemyType", &E::enemyType),
                      services::Field("damageType", &E::damageType),
                      services::Field("isSelect", &E::isSelect),
                      services::Field("coinRefund", &E::coinRefund),
                      services::Field("minCoinRefund", &E::minCoinRefund),
                      services::Field("maxcoinRefund", &E::maxcoinRefund),
                      services::Field("trueBlood", &E::trueBlood),
                      services::Field("enemyZoneValue", &E::enemyZoneValue),
                      services::Field("trueDamage", &E::trueDamage),
                      services::Field("moneyZoneValue", &E::moneyZoneValue),
                      services::Field("replayValue", &E::replayValue),
                      services::Field("evolutionList", &E::evolutionList),
                      services::Field("levelUpList", &E::levelUpList),
                      services::Field("skillList", &E::skillList)};
  }
};

/// The root of the enemy table.
struct ListEnemy {
  // Entries are shared pointers, so copying this list copies no enemy: both lists then point at
  // the same records, and a change to one shows in the other.
  std::vector<std::shared_ptr<EnemyModel>> listEnemy;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listEnemy", &ListEnemy::listEnemy)};
  }
};

}  // namespace game::data
