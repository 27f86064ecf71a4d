#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::battle {

/// The object templates of the battle field: the floating damage text, the dropped coin, the zones'
/// backdrops, the hit and appearance effects, and stand-in figures for the heroes until their battle objects
/// exist (a stand-in stands on its place and does not fight).
class BattleTemplates {
 public:
  static constexpr const char* kTextDamage = "TextDamage";
  static constexpr const char* kShowHeroEffect = "ShowHeroEffect";
  static constexpr const char* kEnemyHitBlood = "EnemyHitBlood";
  static constexpr const char* kEnemyDie = "EnemyDie";
  static constexpr const char* kCritDamage = "CritDamage";
  /// The coin a dead enemy drops.
  static constexpr const char* kEnemyCoin = "EnemyCoin";
  /// Backdrops, one per zone.
  static constexpr int kBackdrops = 10;
  /// Stand-in heroes: the main heroes' and the allies' content ids.
  static constexpr int kMainHeroes = 4;
  static constexpr int kAllies = 9;

  /// Name of zone `zone`'s backdrop template (zones from 1).
  static std::string Backdrop(int zone);
  /// Name of main hero `heroId`'s battle template.
  static std::string MainHero(int heroId);
  /// Name of ally `allyId`'s battle template.
  static std::string Ally(int allyId);

  /// A child object of `parent` named `name` at local `position`, for the templates' parts.
  static engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 position);
  /// A drawn shape without the outline the UI's sprites have: the look of the field's effects and marks.
  static engine::Sprite FlatSprite(engine::SpriteShape shape, engine::Color color, std::string label = {});
  /// Puts a drawn `sprite` of `size` world units on `object`, drawn in `order` among the field's things.
  static engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::Sprite sprite,
                                           engine::Vector2 size, int order = 0);

  /// Registers every template above. The hero figures are registered only where no battle template
  /// of that hero exists yet.
  static void Register();
};

}  // namespace game::battle
