#include "game/enemies/kinds/OwnHitIntakeKinds.h"

#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

void EnemyLizardRider::CheckTemplate(const KindTemplateCheck& check, const EnemyLizardRiderTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyLizardRider::BuildTemplate(EnemyLizardRider& kind, const KindTemplateBuild& build, const EnemyLizardRiderTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

void EnemyGargoyle::CheckTemplate(const KindTemplateCheck& check, const EnemyGargoyleTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyGargoyle::BuildTemplate(EnemyGargoyle& kind, const KindTemplateBuild& build, const EnemyGargoyleTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

void EnemyGhoul::CheckTemplate(const KindTemplateCheck& check, const EnemyGhoulTemplate& section) {
  (void)check;
  (void)section;
}

void EnemyGhoul::BuildTemplate(EnemyGhoul& kind, const KindTemplateBuild& build, const EnemyGhoulTemplate& section) {
  (void)kind;
  (void)build;
  (void)section;
}

}  // namespace game::enemies
