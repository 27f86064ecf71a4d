#include "game/enemies/bosses/BossStoneGolem.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void BossStoneGolem::CheckTemplate(const KindTemplateCheck& check, const BossStoneGolemTemplate& section) {
  (void)check;
  (void)section;
}

void BossStoneGolem::BuildTemplate(BossStoneGolem& kind, const KindTemplateBuild& build, const BossStoneGolemTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
