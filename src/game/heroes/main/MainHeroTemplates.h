#pragma once

#include <string>

namespace game::heroes {

/// The main heroes' object templates and skeleton kinds, made from the content: "Skeletons/MainHeroes"
/// (each hero's animations with their lengths and the attack's shot event, its skins with the weapon
/// template) and "Heroes/MainHeroTemplates" (per hero id: the controller kind, the skeleton, the
/// animation names, the shot event, the bullet, the muzzle and look-up points, the stars, the weapon
/// slot, what the kind's skills need; and the hero bullets). Content errors name the file and the entry.
///
/// A hero object carries its skeleton, its controller, its weapon look and the relay of the shot event
/// on its root; the muzzle, the look-up point, the evolution stars and the tie-up and stun looks are
/// children. A bullet object carries its trigger, its `BulletPlayerNormal` and the children
/// "Projectile" and "Hit".
///
/// The kinds' skill parts: the knight's skill-1 area "Skill1" and its skill-3 object "Skill3" (a rigid
/// body gathering the contacts of its hit areas "Area0", "Area1" ... and a "Sound" object); the crimson
/// knight's "Skill1" effect and "Firestorm" look; the ice priest's volley "IceBolts" (with its "Charge"
/// look) and storm "SnowStorm" (with its "Storm" look), and the relays of its skill-2 events. The looks
/// a kind makes copies of are templates of their own, named by `PartName`.
class MainHeroTemplates {
 public:
  static constexpr const char* kSkeletonsResource = "Skeletons/MainHeroes";
  static constexpr const char* kTemplatesResource = "Heroes/MainHeroTemplates";
  /// The controller kinds a template may name.
  static constexpr const char* kBaseKind = "MainHeroIngameController";
  static constexpr const char* kKnightKind = "MainHeroKnight";
  static constexpr const char* kCrimsonKnightKind = "MainHeroCrimsonKnight";
  static constexpr const char* kArcherKind = "MainHeroArcher";
  static constexpr const char* kIcePriestKind = "MainHeroIcePriest";
  /// The parts made from templates of their own: the crimson knight's and the archer's skill-2 look;
  /// the ice priest's frost blast, muzzle flash, ice bolt and burst.
  static constexpr const char* kSkill2LookPart = "Skill2Look";
  static constexpr const char* kFrostBlastPart = "FrostBlast";
  static constexpr const char* kMuzzleFlashPart = "MuzzleFlash";
  static constexpr const char* kIceBoltPart = "IceBolt";
  static constexpr const char* kIceBurstPart = "IceBurst";

  /// The template name of hero `heroID`'s part `part` (the hero's template name followed by it).
  static std::string PartName(int heroID, const char* part);

  /// Reads both files and registers every skeleton kind and template under the battle's template
  /// names (`battle::BattleTemplates::MainHero(heroID)`); throws a content error naming the file and
  /// the entry on bad content, registering nothing then.
  static void Register();
};

}  // namespace game::heroes
