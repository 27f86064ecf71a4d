#pragma once

namespace game::heroes {

/// The allies' object templates and skeleton kinds, made from the content: "Skeletons/Allies" (each
/// ally's figure and its "Idle", "attack" and "skill" animations with their lengths) and
/// "Heroes/AllyTemplates" (per ally id: the controller kind, the skeleton, the animation names, the
/// bullet, the muzzle, the attack sound, the stars and the kind's skill control; the allies'
/// projectiles; the looks their skills spawn). Content errors name the file and the entry.
///
/// An ally object carries its skeleton, its controller and the trigger a tap on the ally presses
/// (not on the layer "Enemy") on its root; the muzzle, the evolution stars, the stun marker, the ready
/// icon and the skill control are children. A projectile object carries its trigger, its rigid body
/// where its kind moves one, its component and the children "Projectile" and "Hit"; the lightning
/// carries its bolt line between the children "Start" and "End".
class AllyTemplates {
 public:
  static constexpr const char* kSkeletonsResource = "Skeletons/Allies";
  static constexpr const char* kTemplatesResource = "Heroes/AllyTemplates";

  /// Reads both files and registers every skeleton kind and template, the allies under the battle's
  /// template names (`battle::BattleTemplates::Ally(allyID)`); throws a content error naming the file
  /// and the entry on bad content, registering no template then.
  static void Register();
};

}  // namespace game::heroes
