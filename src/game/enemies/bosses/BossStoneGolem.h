#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "stoneGolem" section of a BossStoneGolem template.
struct BossStoneGolemTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// A walking boss that throws stones and rotates an eye beam, a stunning stone and a shield.
class BossStoneGolem : public engine::ComponentOf<BossStoneGolem, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossStoneGolemTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossStoneGolem& kind, const KindTemplateBuild& build, const BossStoneGolemTemplate& section);
};

}  // namespace game::enemies
