/*
 * Records for castles: the root lists castles, and a castle carries its own stats plus shared
 * lists of upgrade levels and skills. `level` ties them together, as it selects the upgrade entry
 * that `GetCurrentLevelUp` returns. Because the lists sit behind shared pointers, a copied castle
 * has its own stats and level but works on the same upgrade entries as its source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/SkillModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One upgrade level of a castle; a price of 0 is not offered.
struct CastleLevelupModel {
  std::string name;
  std::string description;
  // The castle has members with these same names. `GetCurrentLevelUp` hands back the entry as it
  // is and does not write its values into the castle.
  float blood = 0;
  // Not read by the lookup, which goes by position: the entry for castle level 3 must be the third
  // in the list, whatever this number holds.
  int32_t level = 0;
  float armor = 0;
  float regain = 0;
  int32_t slot = 0;
  std::string spritePath;
  int32_t gemUpgrade = 0;
  int32_t coinUpgrade = 0;

  static constexpr auto JsonFields() {
    using L = CastleLevelupModel;
    return std::tuple{services::Field("name", &L::name),
                      services::Field("description", &L::description),
                      services::Field("blood", &L::blood),
                      services::Field("level", &L::level),
                      services::Field("armor", &L::armor),
                      services::Field("regain", &L::regain),
                      services::Field("slot", &L::slot),
                      services::Field("spritePath", &L::spritePath),
                      services::Field("gemUpgrade", &L::gemUpgrade),
                      services::Field("coinUpgrade", &L::coinUpgrade)};
  }
};

/// One castle skill; carried in the castle file.
struct CastleSkillModel {
  std::string name;
  std::string description;
  int32_t skillID = 0;
  int32_t castleLevel = 0;
  // Capitalized in the mapped name as well, unlike the names around it.
  SkillKind Kind = SkillKind::Active;
  float damage = 0;
  float shield = 0;
  std::string spritePath;
  std::string prefabPath;

  static constexpr auto JsonFields() {
    using S = CastleSkillModel;
    return std::tuple{services::Field("name", &S::name),
                      services::Field("description", &S::description),
                      services::Field("skillID", &S::skillID),
                      services::Field("castleLevel", &S::castleLevel),
                      services::Field("Kind", &S::Kind),
                      services::Field("damage", &S::damage),
                      services::Field("shield", &S::shield),
                      services::Field("spritePath", &S::spritePath),
                      services::Field("prefabPath", &S::prefabPath)};
  }
};

/// One castle with its upgrade levels.
class CastleModel {
 public:
  std::string name;
  std::string description;
  int32_t castleId = 0;
  float blood = 0;
  // Starts at 0, which has no upgrade entry, so `GetCurrentLevelUp` throws until the level is at
  // least 1. Level 1 reads element 0, and with five entries level 6 throws again.
  int32_t level = 0;
  float armor = 0;
  float regain = 0;
  int32_t slot = 0;
  std::string spritePath;
  // Starts as an empty list rather than null. After `CopyFromOther`, adding or editing an entry
  // through one castle shows in the other, while pointing one castle at a new list leaves the
  // other alone. References returned by `GetCurrentLevelUp` point into this vector, so growing it
  // can invalidate them.
  std::shared_ptr<std::vector<CastleLevelupModel>> listLevelUp =
      std::make_shared<std::vector<CastleLevelupModel>>();
  std::shared_ptr<SkillList> skillList = std::make_shared<SkillList>();
  // Separate from `skillList`: this one stores castle skill records by value inside the shared
  // vector. The mapped name repeats the member's spelling.
  std::shared_ptr<std::vector<CastleSkillModel>> casltleSkillList =
      std::make_shared<std::vector<CastleSkillModel>>();
  std::string slotCastle;
  GameItemsType gameItemType = GameItemsType::Common;

  /// Copies every field; the three lists become the same objects as the source's.
  void CopyFromOther(const CastleModel& other);
  /// The current upgrade level (element `level` − 1 of `listLevelUp`); throws `std::out_of_range`
  /// naming the castle when the castle level has no upgrade entry.
  const CastleLevelupModel& GetCurrentLevelUp() const;

  // Used for mapping only; `CopyFromOther` assigns the whole object and does not depend on this
  // list.
  static constexpr auto JsonFields() {
    using C = CastleModel;
    return std::tuple{services::Field("name", &C::name),
                      services::Field("description", &C::description),
                      services::Field("castleId", &C::castleId),
                      services::Field("blood", &C::blood),
                      services::Field("level", &C::level),
                      services::Field("armor", &C::armor),
                      services::Field("regain", &C::regain),
                      services::Field("slot", &C::slot),
                      services::Field("spritePath", &C::spritePath),
                      services::Field("listLevelUp", &C::listLevelUp),
                      services::Field("skillList", &C::skillList),
                      services::Field("casltleSkillList", &C::casltleSkillList),
                      services::Field("slotCastle", &C::slotCastle),
                      services::Field("gameItemType", &C::gameItemType)};
  }
};

/// The root of the castle table.
struct ListCastle {
  // Copying this list shares the castles themselves, so a level changed through one copy is seen
  // through the other.
  std::vector<std::shared_ptr<CastleModel>> listCastle;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listCastle", &ListCastle::listCastle)};
  }
};

}  // namespace game::data
