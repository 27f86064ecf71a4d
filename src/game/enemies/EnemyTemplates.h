#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game::enemies {

/// The enemies' object templates and skeleton kinds, made from the content: "Skeletons/Enemies"
/// (each kind's animations with their lengths and events, and its skins) and "Enemies/EnemyTemplates"
/// (per enemy id: the kind, the skeleton and skin, the animation names, the collider, the walk, the
/// parts; and the enemy projectiles). Content errors name the file and the entry.
///
/// An enemy object carries its skeleton, trigger collider, `MoveObject` and kind component on its root
/// (tag and layer "Enemy"), so the visibility calls of the body reach the kind; the parts (hit-point
/// bar, shadow, stun mark, foot dust, buff icon, burn, slow and poison visuals, muzzle) are children
/// sized to the figure. A projectile object carries its sprite, a small trigger and its projectile
/// component.
class EnemyTemplates {
 public:
  static constexpr const char* kSkeletonsResource = "Skeletons/Enemies";
  static constexpr const char* kTemplatesResource = "Enemies/EnemyTemplates";
  /// The physics layer the battle scene gives the name "Enemy"; taken when nothing has named it yet.
  static constexpr int kEnemyLayer = 8;

  /// Reads both files and registers every skeleton kind and template; throws a content error naming
  /// the file and the entry on bad content.
  static void Register();
  /// The template of enemy `enemyId`; throws `std::out_of_range` naming the id when the content has
  /// none.
  static const std::string& TemplateName(int enemyId);
  /// The templates by enemy id: element n − 1 is enemy n's, "" where the content has none.
  static std::vector<std::string> AssetList();
  /// The boss-hunter battle's boss templates by boss id (the content's hunter bosses).
  static std::map<int32_t, std::string> BossHunterAssets();
  /// Forgets the id table (tests); the registered templates and skeletons stay.
  static void Clear();
};

}  // namespace game::enemies
