#include "game/enemies/bosses/EnemyBossOrcChieftian.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyBossOrcChieftian::CheckTemplate(const KindTemplateCheck& check, const EnemyBossOrcChieftianTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyBossOrcChieftian::BuildTemplate(EnemyBossOrcChieftian& kind, const KindTemplateBuild& build, const EnemyBossOrcChieftianTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
