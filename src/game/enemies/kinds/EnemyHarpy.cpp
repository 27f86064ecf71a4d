#include "game/enemies/kinds/EnemyHarpy.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyHarpy::CheckTemplate(const KindTemplateCheck& check, const EnemyHarpyTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyHarpy::BuildTemplate(EnemyHarpy& kind, const KindTemplateBuild& build, const EnemyHarpyTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
