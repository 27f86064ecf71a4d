#pragma once

#include <string>

namespace game::enemies {

/// The enemies' object templates and skeleton kinds, made from the content: "Skeletons/Enemies"
/// (each kind's animations with their lengths and events, and its skins) and "Enemies/EnemyTemplates"
/// (per enemy id: the kind, the skeleton and skin, the animation names, the collider, the walk, the
/// parts; and the enemy projectiles). Content errors name the file and the entry.
class EnemyTemplates {
 public:
  static constexpr const char* kSkeletonsResource = "Skeletons/Enemies";
  static constexpr const char* kTemplatesResource = "Enemies/EnemyTemplates";

  /// Reads both files and registers every skeleton kind and template; throws a content error naming
  /// the file and the entry on bad content.
  static void Register();
  /// The template of enemy `enemyId`; throws `std::out_of_range` naming the id when the content has
  /// none.
  static const std::string& TemplateName(int enemyId);
};

}  // namespace game::enemies
