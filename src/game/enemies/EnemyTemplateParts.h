#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/heroes/main/MainHeroTemplateModel.h"

namespace game::enemies {

/// A point relative to an enemy's feet, world units.
struct TemplatePoint {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr auto JsonFields() {
    return std::tuple{data::Field("x", &TemplatePoint::x), data::Field("y", &TemplatePoint::y)};
  }
};

/// A drawn part of an enemy template (an egg, a thrown stone, a shield, a beam's impact, an effect):
/// the same format as the heroes' looks.
using EnemyLookModel = heroes::HeroLookModel;

}  // namespace game::enemies
