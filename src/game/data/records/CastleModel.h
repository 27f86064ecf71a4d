#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"
#include "game/data/records/SkillModel.h"

namespace game::data {

/// One upgrade level of a castle; a price of 0 is not offered.
struct CastleLevelupModel {
  std::string name;
  std::string description;
  float blood = 0;
  int32_t level = 0;
  float armor = 0;
  float regain = 0;
  int32_t slot = 0;
  std::string spritePath;
  int32_t gemUpgrade = 0;
  int32_t coinUpgrade = 0;

  static constexpr auto JsonFields() {
    using L = CastleLevelupModel;
    return std::tuple{Field("name", &L::name),
                      Field("description", &L::description),
                      Field("blood", &L::blood),
                      Field("level", &L::level),
                      Field("armor", &L::armor),
                      Field("regain", &L::regain),
                      Field("slot", &L::slot),
                      Field("spritePath", &L::spritePath),
                      Field("gemUpgrade", &L::gemUpgrade),
                      Field("coinUpgrade", &L::coinUpgrade)};
  }
};

/// One castle skill; carried in the castle file.
struct CastleSkillModel {
  std::string name;
  std::string description;
  int32_t skillID = 0;
  int32_t castleLevel = 0;
  SkillKind Kind = SkillKind::Active;
  float damage = 0;
  float shield = 0;
  std::string spritePath;
  std::string prefabPath;

  static constexpr auto JsonFields() {
    using S = CastleSkillModel;
    return std::tuple{Field("name", &S::name),
                      Field("description", &S::description),
                      Field("skillID", &S::skillID),
                      Field("castleLevel", &S::castleLevel),
                      Field("Kind", &S::Kind),
                      Field("damage", &S::damage),
                      Field("shield", &S::shield),
                      Field("spritePath", &S::spritePath),
                      Field("prefabPath", &S::prefabPath)};
  }
};

/// One castle with its upgrade levels.
class CastleModel {
 public:
  std::string name;
  std::string description;
  int32_t castleId = 0;
  float blood = 0;
  int32_t level = 0;
  float armor = 0;
  float regain = 0;
  int32_t slot = 0;
  std::string spritePath;
  std::shared_ptr<std::vector<CastleLevelupModel>> listLevelUp =
      std::make_shared<std::vector<CastleLevelupModel>>();
  std::shared_ptr<SkillList> skillList = std::make_shared<SkillList>();
  std::shared_ptr<std::vector<CastleSkillModel>> casltleSkillList =
      std::make_shared<std::vector<CastleSkillModel>>();
  std::string slotCastle;
  GameItemsType gameItemType = GameItemsType::Common;

  /// Copies every field; the three lists become the same objects as the source's.
  void CopyFromOther(const CastleModel& other);
  /// The current upgrade level (element `level` − 1 of `listLevelUp`); throws `std::out_of_range`
  /// naming the castle when the castle level has no upgrade entry.
  const CastleLevelupModel& GetCurrentLevelUp() const;

  static constexpr auto JsonFields() {
    using C = CastleModel;
    return std::tuple{Field("name", &C::name),
                      Field("description", &C::description),
                      Field("castleId", &C::castleId),
                      Field("blood", &C::blood),
                      Field("level", &C::level),
                      Field("armor", &C::armor),
                      Field("regain", &C::regain),
                      Field("slot", &C::slot),
                      Field("spritePath", &C::spritePath),
                      Field("listLevelUp", &C::listLevelUp),
                      Field("skillList", &C::skillList),
                      Field("casltleSkillList", &C::casltleSkillList),
                      Field("slotCastle", &C::slotCastle),
                      Field("gameItemType", &C::gameItemType)};
  }
};

/// The root of the castle table.
struct ListCastle {
  std::vector<std::shared_ptr<CastleModel>> listCastle;

  static constexpr auto JsonFields() { return std::tuple{Field("listCastle", &ListCastle::listCastle)}; }
};

}  // namespace game::data
