#pragma once

#include <cstdint>

// Enumerations shared by the content records. In JSON they are written as their numbers.

namespace game::data {

/// Hero class; items restricted to a class fit only heroes of that class (`All` fits every hero).
enum class CharacterType : int32_t { Knight = 0, Archer = 1, Magic = 2, All = 3, Material = 4 };

/// Damage kind of a hero, enemy or skill.
enum class DamageType : int32_t { Physic = 0, Magic = 1 };

/// Kind of an enemy; `Boss` counts for the boss-kill statistics.
enum class EnemyType : int32_t { Knight = 0, Archer = 1, Magic = 2, Boss = 3 };

/// Rarity; the rarity tables (colours, names, sell prices, pictures) are indexed by this number.
enum class GameItemsType : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

/// Whether a skill is triggered or always on.
enum class SkillKind : int32_t { Active = 0, Passive = 1 };

/// How a skill acts.
enum class SkillType : int32_t {
  Line = 0,
  CycleAoe = 1,
  BulfAll = 2,
  BulfOne = 3,
  Aura = 4,
  AOEBuyTime = 5,
  Passive = 6
};

/// Whom a skill aims at.
enum class SkillTarget : int32_t { Enemy = 0, Hero = 1 };

/// Kind of an item record (no item record carries `Recipe` or `All`).
enum class ItemType : int32_t { Weapon = 1, Armor = 2, Artifact = 3, Material = 4, Recipe = 5, All = 6 };

/// Element of an item.
enum class ItemPassiveType : int32_t { Fire = 0, Water = 1, Earth = 2, Air = 3 };

}  // namespace game::data
