#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"
#include "game/data/records/SkillModel.h"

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
  float enemyZoneValue = 1;
  float trueDamage = 0;
  float moneyZoneValue = 1;
  float replayValue = 1;
  std::shared_ptr<EvolutionList> evolutionList = std::make_shared<EvolutionList>();
  std::shared_ptr<std::vector<LevelUpCharacter>> levelUpList =
      std::make_shared<std::vector<LevelUpCharacter>>();
  std::shared_ptr<SkillList> skillList = std::make_shared<SkillList>();

  /// Copies every field but `replayValue`; the three lists become the same objects as the source's.
  void CopyByOther(const EnemyModel& other);

  static constexpr auto JsonFields() {
    using E = EnemyModel;
    return std::tuple{Field("name", &E::name),
                      Field("description", &E::description),
                      Field("charID", &E::charID),
                      Field("level", &E::level),
                      Field("evolutionLevel", &E::evolutionLevel),
                      Field("speed", &E::speed),
                      Field("extraHighSpeed", &E::extraHighSpeed),
                      Field("damage", &E::damage),
                      Field("atkRate", &E::atkRate),
                      Field("crit", &E::crit),
                      Field("blood", &E::blood),
                      Field("slow", &E::slow),
                      Field("stun", &E::stun),
                      Field("armor", &E::armor),
                      Field("atkRange", &E::atkRange),
                      Field("fallBack", &E::fallBack),
                      Field("percentEffect", &E::percentEffect),
                      Field("regain", &E::regain),
                      Field("spritePath", &E::spritePath),
                      Field("enemyType", &E::enemyType),
                      Field("damageType", &E::damageType),
                      Field("isSelect", &E::isSelect),
                      Field("coinRefund", &E::coinRefund),
                      Field("minCoinRefund", &E::minCoinRefund),
                      Field("maxcoinRefund", &E::maxcoinRefund),
                      Field("trueBlood", &E::trueBlood),
                      Field("enemyZoneValue", &E::enemyZoneValue),
                      Field("trueDamage", &E::trueDamage),
                      Field("moneyZoneValue", &E::moneyZoneValue),
                      Field("replayValue", &E::replayValue),
                      Field("evolutionList", &E::evolutionList),
                      Field("levelUpList", &E::levelUpList),
                      Field("skillList", &E::skillList)};
  }
};

/// The root of the enemy table.
struct ListEnemy {
  std::vector<std::shared_ptr<EnemyModel>> listEnemy;

  static constexpr auto JsonFields() { return std::tuple{Field("listEnemy", &ListEnemy::listEnemy)}; }
};

}  // namespace game::data
