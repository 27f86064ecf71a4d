#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "devilFrog" section of a EnemyDevilFrog template.
struct EnemyDevilFrogTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// An enemy that hops toward the castle and spits thorns at it.
class EnemyDevilFrog : public engine::ComponentOf<EnemyDevilFrog, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyDevilFrogTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyDevilFrog& kind, const KindTemplateBuild& build, const EnemyDevilFrogTemplate& section);
};

}  // namespace game::enemies
