#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// Gets up once after its first death with a third of its hit points.
class EnemySandWarrior : public engine::ComponentOf<EnemySandWarrior, Enemy> {
 public:
};

/// The "giantSpider" section of a EnemyGiantSpider template.
struct EnemyGiantSpiderTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// Bursts into child spiders when it dies.
class EnemyGiantSpider : public engine::ComponentOf<EnemyGiantSpider, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGiantSpiderTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyGiantSpider& kind, const KindTemplateBuild& build, const EnemyGiantSpiderTemplate& section);
};

}  // namespace game::enemies
