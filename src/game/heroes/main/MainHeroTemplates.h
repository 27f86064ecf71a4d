#pragma once

namespace game::heroes {

/// The main heroes' object templates and skeleton kinds, made from the content: "Skeletons/MainHeroes"
/// (each hero's animations with their lengths and the attack's shot event, its skins with the weapon
/// template) and "Heroes/MainHeroTemplates" (per hero id: the controller kind, the skeleton, the
/// animation names, the shot event, the bullet, the muzzle and look-up points, the stars, the weapon
/// slot; and the hero bullets). Content errors name the file and the entry.
///
/// A hero object carries its skeleton, its controller, its weapon look and the relay of the shot event
/// on its root; the muzzle, the look-up point, the evolution stars and the tie-up and stun looks are
/// children. A bullet object carries its trigger, its `BulletPlayerNormal` and the children
/// "Projectile" and "Hit".
class MainHeroTemplates {
 public:
  static constexpr const char* kSkeletonsResource = "Skeletons/MainHeroes";
  static constexpr const char* kTemplatesResource = "Heroes/MainHeroTemplates";
  /// The controller kinds a template may name.
  static constexpr const char* kBaseKind = "MainHeroIngameController";

  /// Reads both files and registers every skeleton kind and template under the battle's template
  /// names (`battle::BattleTemplates::MainHero(heroID)`); throws a content error naming the file and
  /// the entry on bad content, registering nothing then.
  static void Register();
};

}  // namespace game::heroes
