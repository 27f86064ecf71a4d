#include "game/enemies/bosses/BossTombKeeper.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void BossTombKeeper::CheckTemplate(const KindTemplateCheck& check, const BossTombKeeperTemplate& section) {
  (void)check;
  (void)section;
}

void BossTombKeeper::BuildTemplate(BossTombKeeper& kind, const KindTemplateBuild& build, const BossTombKeeperTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
