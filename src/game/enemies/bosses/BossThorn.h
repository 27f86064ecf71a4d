#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "thornBoss" section of a BossThorn template.
struct BossThornTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A standing boss that shoots fans of thorns, ties up the main hero, hatches thorns and moves between boss positions.
class BossThorn : public engine::ComponentOf<BossThorn, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossThornTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossThorn& kind, const KindTemplateBuild& build, const BossThornTemplate& section);
};

}  // namespace game::enemies
