#include "game/enemies/bosses/BossThorn.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void BossThorn::CheckTemplate(const KindTemplateCheck& check, const BossThornTemplate& section) {
  (void)check;
  (void)section;
}

void BossThorn::BuildTemplate(BossThorn& kind, const KindTemplateBuild& build, const BossThornTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
