#pragma once

#include <tuple>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "lizardRider" section of a EnemyLizardRider template.
struct EnemyLizardRiderTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// Dodges hits.
class EnemyLizardRider : public engine::ComponentOf<EnemyLizardRider, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyLizardRiderTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyLizardRider& kind, const KindTemplateBuild& build, const EnemyLizardRiderTemplate& section);
};

/// The "gargoyle" section of a EnemyGargoyle template.
struct EnemyGargoyleTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// Rages once per life into a short immortality at half its hit points.
class EnemyGargoyle : public engine::ComponentOf<EnemyGargoyle, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGargoyleTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyGargoyle& kind, const KindTemplateBuild& build, const EnemyGargoyleTemplate& section);
};

/// The "ghoul" section of a EnemyGhoul template.
struct EnemyGhoulTemplate {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

/// Can be made skill-proof.
class EnemyGhoul : public engine::ComponentOf<EnemyGhoul, Enemy> {
 public:
  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGhoulTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyGhoul& kind, const KindTemplateBuild& build, const EnemyGhoulTemplate& section);
};

}  // namespace game::enemies
