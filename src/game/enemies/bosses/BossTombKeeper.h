#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "tombKeeper" section of a BossTombKeeper template.
struct BossTombKeeperTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A walking boss that leaps onto the castle, splits into copies, hatches sand warriors and shoots.
class BossTombKeeper : public engine::ComponentOf<BossTombKeeper, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossTombKeeperTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossTombKeeper& kind, const KindTemplateBuild& build, const BossTombKeeperTemplate& section);
};

}  // namespace game::enemies
