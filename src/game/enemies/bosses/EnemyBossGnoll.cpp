#include "game/enemies/bosses/EnemyBossGnoll.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyBossGnoll::CheckTemplate(const KindTemplateCheck& check, const EnemyBossGnollTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyBossGnoll::BuildTemplate(EnemyBossGnoll& kind, const KindTemplateBuild& build, const EnemyBossGnollTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
