#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/LevelModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One stage of the level index, naming its level file.
struct LevelSaveModel {
  int32_t id = 0;
  std::string levelMode;
  std::string levelJsonPath;
  int32_t zoneID = 0;
  int64_t totalBlood = 0;
  int64_t totalMinCoins = 0;
  int64_t totalMaxCoins = 0;
  int64_t totalEnemy = 0;
  LevelType levelType = LevelType::Normal;
  std::vector<int32_t> materialID;

  static constexpr auto JsonFields() {
    using S = LevelSaveModel;
    return std::tuple{services::Field("id", &S::id),
                      services::Field("levelMode", &S::levelMode),
                      services::Field("levelJsonPath", &S::levelJsonPath),
                      services::Field("zoneID", &S::zoneID),
                      services::Field("totalBlood", &S::totalBlood),
                      services::Field("totalMinCoins", &S::totalMinCoins),
                      services::Field("totalMaxCoins", &S::totalMaxCoins),
                      services::Field("totalEnemy", &S::totalEnemy),
                      services::Field("levelType", &S::levelType),
                      services::Field("materialID", &S::materialID)};
  }
};

/// The level index: every stage with the name of its level file.
class ListLevelSave {
 public:
  std::vector<std::shared_ptr<LevelSaveModel>> listLevelSaveModel;

  /// The first entry of that zone and stage, or null.
  std::shared_ptr<LevelSaveModel> GetLevel(int32_t zone, int32_t level) const;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listLevelSaveModel", &ListLevelSave::listLevelSaveModel)};
  }
};

}  // namespace game::data
