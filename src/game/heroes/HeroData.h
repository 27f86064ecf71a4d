#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"

namespace game::heroes {

/// The stat calculator of one hero, main hero or ally: binds a hero record, loads the items its row
/// has equipped, and computes each battle stat from the hero's evolution tier, level and items. It
/// keeps no battle state and writes nothing to the database; every getter recomputes from the current
/// records. Main thread only.
class HeroData {
 public:
  /// An unbound calculator with an empty item list.
  HeroData() = default;

  /// Binds `hero` and loads the items its player row wears (an ally by `index`, a main hero by `charID`).
  void SetHeroModel(std::shared_ptr<data::CharacterModel> hero);
  /// Binds `hero` as an ally, whatever its `isSupport` says.
  void SetAlliesHeroModel(std::shared_ptr<data::CharacterModel> hero);

  /// The bound record, or null.
  const std::shared_ptr<data::CharacterModel>& GetCurHero() const { return curHero; }
  /// The bound record's passive.
  std::shared_ptr<data::CharacterPassive> GetPassive() const;
  /// The skill at `index` of the bound record's skill list; null when unbound or out of range.
  std::shared_ptr<data::SkillModel> GetHeroSkill(int32_t index) const;
  /// The bound record's slow length in seconds.
  float GetHeroTimeSlow() const;
  /// The flight speed of the bound hero's normal projectile.
  float GetBulletSpeed() const;

  // The stat getters of a bound hero read its current evolution tier; one the record lacks, or holds
  // as null, throws `services::ContentError` naming the hero and the tier.

  /// Damage per hit.
  float GetHeroDamage();
  /// Critical damage, percent.
  float GetHeroCrit();
  /// Critical chance, percent.
  float GetHeroCritRate();
  /// Armour.
  float GetHeroArmor();
  /// Hit points (added to the castle's).
  float GetHeroBlood();
  /// Attacks per second, at most 8 for an ally and 12 for a main hero.
  float GetHeroAtkRate();
  /// Attack range.
  float GetHeroAtkRange();
  /// Slow percent of a hit.
  float GetHeroslow();
  /// Stun seconds of a hit.
  float GetHeroStun();
  /// Knock-back of a hit (in hundredths of a unit).
  float GetHeroFallback();
  /// Regeneration per second (for the castle).
  float GetHeroRegain();
  /// Chance, percent, that a hit applies slow, stun and knock-back.
  float GetHeroPercentEffect();

  /// Highest attack rate of an ally.
  static constexpr float kMaxAllyAtkRate = 8.0f;
  /// Highest attack rate of a main hero.
  static constexpr float kMaxMainHeroAtkRate = 12.0f;

  /// The bound hero record; shared with the player model.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The player's row of the bound main hero; kept when a hero without a row is bound.
  std::shared_ptr<data::MainHeroesDBModel> heroDBModel;
  /// The worn items in the order weapon, armour, artifact; the records are the player model's.
  std::vector<std::shared_ptr<data::ItemModel>> listItems;
  /// Content id of the last weapon loaded; 0 until one is.
  int32_t weaponID = 0;

 private:
  /// A stat pair of an item: value at level 1 and gain per item level.
  struct ItemStat {
    float data::ItemModel::*value;
    float data::ItemModel::*gain;
  };

  /// Loads the three worn items named by a row's columns (item counter ids; 0 = none).
  void LoadItems(int32_t itemWeapon, int32_t itemArmor, int32_t itemArtifact);
  /// The bound hero's current tier row with the hero's level written into it; a tier the record lacks
  /// or holds as null throws `services::ContentError` naming the hero's content file, the hero and the tier.
  data::EvolutionLevel& TierWithLevel();
  /// Raises a tier number of 0 or less to 1 in the bound record.
  void RaiseTierToOne();
  /// tier + growth × (L − 1) + the items' flat part, then raised by the items' percent part if any.
  float Compute(float data::EvolutionLevel::*tierStat, float data::LevelUpCharacter::*growthStat,
                const ItemStat* flat, const ItemStat* percent);
};

}  // namespace game::heroes
