#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "gnollBoss" section of a EnemyBossGnoll template.
struct EnemyBossGnollTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A walking boss that stops once to show its power.
class EnemyBossGnoll : public engine::ComponentOf<EnemyBossGnoll, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyBossGnollTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyBossGnoll& kind, const KindTemplateBuild& build, const EnemyBossGnollTemplate& section);
};

}  // namespace game::enemies
