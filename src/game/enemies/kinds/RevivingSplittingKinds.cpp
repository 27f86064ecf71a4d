#include "game/enemies/kinds/RevivingSplittingKinds.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyGiantSpider::CheckTemplate(const KindTemplateCheck& check, const EnemyGiantSpiderTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyGiantSpider::BuildTemplate(EnemyGiantSpider& kind, const KindTemplateBuild& build, const EnemyGiantSpiderTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
