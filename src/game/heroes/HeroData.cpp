/*
 * Binds a hero record, gathers the items that hero wears from the player model, and works out
 * battle stats on demand. Binding has to come first: an unbound calculator answers 0 or null. The
 * stat getters differ mainly in which tier, growth and item fields they hand to `Compute`, which
 * does the arithmetic for them all. Records are shared with the player model, so the few writes
 * made here are seen by its other users too.
 */
#include "game/heroes/HeroData.h"

#include <algorithm>
#include <utility>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"

namespace game::heroes {

using data::CharacterModel;
using data::EvolutionLevel;
using data::ItemModel;
using data::LevelUpCharacter;

namespace {

/// The run's player model, when the hub has one; the calculator never builds the hub itself.
data::PlayerModel* CurrentPlayerModel() {
  // Either pointer may be null, which callers treat as a hero without items.
  data::GameDataManager* hub = data::GameDataManager::instance.get();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

}  // namespace

// Support heroes are handed on because their rows live in a different map under a different key.
void HeroData::SetHeroModel(std::shared_ptr<CharacterModel> hero) {
  if (hero && hero->isSupport) {
    SetAlliesHeroModel(std::move(hero));
    return;
  }
  curHero = std::move(hero);
  data::PlayerModel* player = CurrentPlayerModel();
  if (!curHero || player == nullptr) {
    // Emptied on each early exit, so the previous hero's items can't count towards this one's
    // stats.
    listItems.clear();
    return;
  }
  auto row = player->listMainHeroesDB.find(curHero->charID);
  if (row == player->listMainHeroesDB.end() || !row->second) {
    listItems.clear();
    return;
  }
  heroDBModel = row->second;
  LoadItems(heroDBModel->itemWeapon, heroDBModel->itemArmor, heroDBModel->itemArtifact);
}

// Leaves `heroDBModel` alone, so after an ally is bound it still holds the row of the last main
// hero found.
void HeroData::SetAlliesHeroModel(std::shared_ptr<CharacterModel> hero) {
  curHero = std::move(hero);
  data::PlayerModel* player = CurrentPlayerModel();
  if (!curHero || player == nullptr) {
    listItems.clear();
    return;
  }
  auto row = player->listAllyHeroesDB.find(curHero->index);
  if (row == player->listAllyHeroesDB.end() || !row->second) {
    listItems.clear();
    return;
  }
  LoadItems(row->second->itemWeapon, row->second->itemArmor, row->second->itemArtifact);
}

// The caller must have checked that a player model exists, since it is used here without a test.
// The list is rebuilt from nothing on each call and may end up shorter than three, so a position
// in `listItems` does not tell the slot.
void HeroData::LoadItems(int32_t itemWeapon, int32_t itemArmor, int32_t itemArtifact) {
  listItems.clear();
  data::PlayerModel* player = CurrentPlayerModel();
  const int32_t worn[] = {itemWeapon, itemArmor, itemArtifact};
  for (size_t slot = 0; slot < 3; ++slot) {
    if (worn[slot] <= 0) continue;
    // A row may name an item copy that is no longer held (sold, or a damaged save): that slot counts
    // as empty rather than stopping the hero screen or the battle.
    auto owned = player->listAllItemsDB.find(worn[slot]);
    if (owned == player->listAllItemsDB.end() || !owned->second) continue;
    std::shared_ptr<ItemModel> item = owned->second->_itemModel;
    if (!item) continue;
    // Marks the shared item record itself as worn, not a private copy.
    item->equip = 1;
    listItems.push_back(item);
    // Slot 0 is the weapon column; with no usable weapon the earlier `weaponID` stays.
    if (slot == 0) weaponID = item->itemID;
  }
}

std::shared_ptr<data::CharacterPassive> HeroData::GetPassive() const {
  return curHero ? curHero->Passive : nullptr;
}

std::shared_ptr<data::SkillModel> HeroData::GetHeroSkill(int32_t index) const {
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (!curHero || !curHero->skillList || index < 0 ||
      static_cast<size_t>(index) >= curHero->skillList->size()) {
    return nullptr;
  }
  return (*curHero->skillList)[static_cast<size_t>(index)];
}

float HeroData::GetHeroTimeSlow() const { return curHero ? curHero->timeSlow : 0.0f; }

float HeroData::GetBulletSpeed() const { return curHero ? curHero->NormalBulletSpeed : 0.0f; }

EvolutionLevel& HeroData::TierWithLevel() {
  EvolutionLevel& tier = curHero->EvolutionTier();
  // This changes the shared tier row, so its `level` reflects the hero that last asked for a stat.
  tier.level = curHero->level;
  return tier;
}

// Must run before `Compute` picks the tier. The raised number stays in the record, so later
// getters see it as well.
void HeroData::RaiseTierToOne() {
  if (curHero->evolutionLevel <= 0) curHero->evolutionLevel = 1;
}

// Adds the flat bonuses before applying the percentage, so the percentage raises them too.
// Example: tier 100, growth 10 and hero level 5 give 140; an item with value 20, gain 2 and level
// 3 adds 24, making 164; a 10 percent bonus then gives 180.4.
float HeroData::Compute(float EvolutionLevel::*tierStat, float LevelUpCharacter::*growthStat,
                        const ItemStat* flat, const ItemStat* percent) {
  EvolutionLevel& tier = TierWithLevel();
  // Growth counts levels above the first, so a level 1 hero has exactly the tier's value.
  const float base = tier.*tierStat + tier._levelUpModel.*growthStat * static_cast<float>(curHero->level - 1);
  float flatSum = 0.0f;
  float percentSum = 0.0f;
  for (const auto& item : listItems) {
    const float steps = static_cast<float>(item->level - 1);
    if (flat != nullptr) flatSum += (*item).*(flat->value) + (*item).*(flat->gain) * steps;
    // Percentages of several items are summed, not compounded: two of 10 give 20 percent, not 21.
    if (percent != nullptr) percentSum += (*item).*(percent->value) + (*item).*(percent->gain) * steps;
  }
  const float x = base + flatSum;
  if (percent == nullptr) return x;
  return x + x * (percentSum / 100.0f);
}

float HeroData::GetHeroDamage() {
  if (!curHero) return 0.0f;
  RaiseTierToOne();
  static constexpr ItemStat flat{&ItemModel::damage, &ItemModel::lvUpDamage};
  static constexpr ItemStat percent{&ItemModel::inreaseDamage, &ItemModel::lvUpInCreaseDamage};
  return Compute(&EvolutionLevel::damage, &LevelUpCharacter::damage, &flat, &percent);
}

float HeroData::GetHeroCrit() {
  if (!curHero) return 0.0f;
  RaiseTierToOne();
  // The items' critical bonus counts twice here: once flat, once as a percent.
  static constexpr ItemStat critBonus{&ItemModel::critBufPecent, &ItemModel::lvUpCritBufPecent};
  // With a base of 50 and one level 1 item of 20, the result is 70 raised by 20 percent, which is
  // 84.
  return Compute(&EvolutionLevel::crit, &LevelUpCharacter::crit, &critBonus, &critBonus);
}

float HeroData::GetHeroCritRate() {
  if (!curHero) return 0.0f;
  RaiseTierToOne();
  static constexpr ItemStat flat{&ItemModel::crit, &ItemModel::lvUpCrit};
  // The same item fields feed `GetHeroCrit`, so changing them moves both stats.
  static constexpr ItemStat percent{&ItemModel::critBufPecent, &ItemModel::lvUpCritBufPecent};
  return Compute(&EvolutionLevel::critRate, &LevelUpCharacter::critRate, &flat, &percent);
}

float HeroData::GetHeroArmor() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::armorBulf, &ItemModel::lvUpArmorBulf};
  static constexpr ItemStat percent{&ItemModel::armorBulfPecent, &ItemModel::lvUpArmorBulfPecent};
  return Compute(&EvolutionLevel::armor, &LevelUpCharacter::armor, &flat, &percent);
}

float HeroData::GetHeroBlood() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::bloodBulf, &ItemModel::lvUpBloodBulf};
  static constexpr ItemStat percent{&ItemModel::bloodBulfPecent, &ItemModel::lvUpBloodBulfPecent};
  return Compute(&EvolutionLevel::blood, &LevelUpCharacter::blood, &flat, &percent);
}

float HeroData::GetHeroAtkRate() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::atkRate, &ItemModel::lvUpAtkRate};
  static constexpr ItemStat percent{&ItemModel::atkRateBulfPecent, &ItemModel::lvUpAtkRateBulfPecent};
  const float rate = Compute(&EvolutionLevel::atkRate, &LevelUpCharacter::atkRate, &flat, &percent);
  // The cap comes after the item bonuses: a main hero at 10 with 50 percent extra reaches 15 and
  // is held to 12, while an ally would be held to 8.
  return std::min(rate, curHero->isSupport ? kMaxAllyAtkRate : kMaxMainHeroAtkRate);
}

float HeroData::GetHeroAtkRange() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::atkRange, &ItemModel::lvUpAtkRange};
  // The null percent makes `Compute` stop after the flat sum, so items can only add to this stat;
  // slow, stun, knock-back and regeneration work the same way.
  return Compute(&EvolutionLevel::atkRange, &LevelUpCharacter::atkRange, &flat, nullptr);
}

float HeroData::GetHeroslow() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::slow, &ItemModel::lvUpSlow};
  return Compute(&EvolutionLevel::slow, &LevelUpCharacter::slow, &flat, nullptr);
}

float HeroData::GetHeroStun() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::stun, &ItemModel::lvUpStun};
  return Compute(&EvolutionLevel::stun, &LevelUpCharacter::stun, &flat, nullptr);
}

float HeroData::GetHeroFallback() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::fallBack, &ItemModel::lvUpFallBack};
  return Compute(&EvolutionLevel::fallBack, &LevelUpCharacter::fallBack, &flat, nullptr);
}

float HeroData::GetHeroRegain() {
  if (!curHero) return 0.0f;
  static constexpr ItemStat flat{&ItemModel::regainBulf, &ItemModel::lvUpRegainBulf};
  return Compute(&EvolutionLevel::regain, &LevelUpCharacter::regain, &flat, nullptr);
}

float HeroData::GetHeroPercentEffect() {
  if (!curHero) return 0.0f;
  // Items carry no effect chance.
  return Compute(&EvolutionLevel::percentEffect, &LevelUpCharacter::percentEffect, nullptr, nullptr);
}

}  // namespace game::heroes
