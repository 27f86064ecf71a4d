#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "orcChieftain" section of a EnemyBossOrcChieftian template.
struct EnemyBossOrcChieftianTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A boss that throws at the castle and boosts the enemies or weakens the heroes.
class EnemyBossOrcChieftian : public engine::ComponentOf<EnemyBossOrcChieftian, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyBossOrcChieftianTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyBossOrcChieftian& kind, const KindTemplateBuild& build, const EnemyBossOrcChieftianTemplate& section);
};

}  // namespace game::enemies
