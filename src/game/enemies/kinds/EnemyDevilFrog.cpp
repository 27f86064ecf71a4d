#include "game/enemies/kinds/EnemyDevilFrog.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyDevilFrog::CheckTemplate(const KindTemplateCheck& check, const EnemyDevilFrogTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyDevilFrog::BuildTemplate(EnemyDevilFrog& kind, const KindTemplateBuild& build, const EnemyDevilFrogTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
