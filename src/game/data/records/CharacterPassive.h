/*
 * Describes a hero's passive as two nested plain records that the JSON mapping fills through their
 * field tables. `CharacterPassive` holds the activation rule and, by value, one
 * `AdditionPassiveEffect`; its table lists that member, and the inner record brings a table of its
 * own. A record made without any content has the `None` effect and the `Always` rule.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "game/services/JsonMapping.h"

namespace game::data {

/// The extra effect a hero's passive puts on the enemy.
struct AdditionPassiveEffect {
  enum class AdditionAttackEffect : int32_t {
    None = 0,
    Critical = 1,
    Fallback = 2,
    DamageByPercent = 3,
    AdditionDamage = 4,
    Burn = 5,
    Lighting = 6,
    Poison = 7
  };

  AdditionAttackEffect Type = AdditionAttackEffect::None;
  float AValue1 = 0;
  float AValue2 = 0;
  float AValue3 = 0;

  // Each string is the key in the content and each pointer the member it fills, so a member can be
  // renamed freely while its string has to keep matching the data.
  static constexpr auto JsonFields() {
    using A = AdditionPassiveEffect;
    return std::tuple{services::Field("Type", &A::Type), services::Field("AValue1", &A::AValue1),
                      services::Field("AValue2", &A::AValue2), services::Field("AValue3", &A::AValue3)};
  }
};

/// A hero's passive ability with its activation rule; its extra effect is never missing.
struct CharacterPassive {
  enum class PasiveActiveType : int32_t { Always = 0, AfterXShootTurn = 1, CastleHP = 2 };

  int32_t Id = 0;
  PasiveActiveType ActiveType = PasiveActiveType::Always;
  int32_t ValueToActive = 0;
  float BaseHeroDamagePercent = 0;
  AdditionPassiveEffect AdditionEffect;
  std::string spritePath;

  static constexpr auto JsonFields() {
    using P = CharacterPassive;
    return std::tuple{services::Field("Id", &P::Id),
                      services::Field("ActiveType", &P::ActiveType),
                      services::Field("ValueToActive", &P::ValueToActive),
                      services::Field("BaseHeroDamagePercent", &P::BaseHeroDamagePercent),
                      services::Field("AdditionEffect", &P::AdditionEffect),
                      services::Field("spritePath", &P::spritePath)};
  }
};

}  // namespace game::data
