#pragma once

#include <tuple>

#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {

/// A point relative to an enemy's feet, world units.
struct TemplatePoint {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("x", &TemplatePoint::x), services::Field("y", &TemplatePoint::y)};
  }
};

/// A drawn part of an enemy template (an egg, a thrown stone, a shield, a beam's impact, an effect):
/// the same format as the heroes' looks.
using EnemyLookModel = heroes::HeroLookModel;

}  // namespace game::enemies
