#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "harpy" section of a EnemyHarpy template.
struct EnemyHarpyTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A flying enemy that stops 6 units from the castle and swoops on it, strikes, climbs back and hovers.
class EnemyHarpy : public engine::ComponentOf<EnemyHarpy, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyHarpyTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyHarpy& kind, const KindTemplateBuild& build, const EnemyHarpyTemplate& section);
};

}  // namespace game::enemies
