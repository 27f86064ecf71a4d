#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/services/JsonMapping.h"

namespace game::heroes {

/// The Ent's area skill (`AllieshAOESkillControl`): the colours of the radius circle shown while the
/// player places it and of the burst, and the burst sound ("" for none).
struct AllyAreaSkillModel {
  std::string color = "#ff403070";
  std::string burstColor = "#a07040c0";
  std::string _soundEffect;

  static constexpr auto JsonFields() {
    using M = AllyAreaSkillModel;
    return std::tuple{services::Field("color", &M::color), services::Field("burstColor", &M::burstColor),
                      services::Field("_soundEffect", &M::_soundEffect)};
  }
};

/// The giant guardian's beam (`AlliesSkillLineControl`): how far up the field it reaches and how wide
/// it strikes (world units), its colour, the scroll of its texture and the laser sound ("" for none).
struct AllyLineSkillModel {
  float length = 16.0f;
  float width = 1.0f;
  std::string color = "#a0d8ff";
  float textureScrollSpeed = 8.0f;
  float textureLengthScale = 3.0f;
  std::string _soundEffect;

  static constexpr auto JsonFields() {
    using M = AllyLineSkillModel;
    return std::tuple{services::Field("length", &M::length),
                      services::Field("width", &M::width),
                      services::Field("color", &M::color),
                      services::Field("textureScrollSpeed", &M::textureScrollSpeed),
                      services::Field("textureLengthScale", &M::textureLengthScale),
                      services::Field("_soundEffect", &M::_soundEffect)};
  }
};

/// The fire support's volley (`MageSkill2Control`): where its charge look glows (from the ally's feet)
/// and in which colour, the bolt and burst looks (effects of the same file) and the volley sound ("" for
/// none). The landing markers are the battle scene's.
struct AllyVolleySkillModel {
  HeroTemplatePoint chargePos{0.0f, 1.8f};
  std::string chargeColor = "#ff9040c0";
  std::string bulletPrefab;
  std::string exploxePRefab;
  std::string _soundEffect;

  static constexpr auto JsonFields() {
    using M = AllyVolleySkillModel;
    return std::tuple{services::Field("chargePos", &M::chargePos),
                      services::Field("chargeColor", &M::chargeColor),
                      services::Field("bulletPrefab", &M::bulletPrefab),
                      services::Field("exploxePRefab", &M::exploxePRefab),
                      services::Field("_soundEffect", &M::_soundEffect)};
  }
};

/// The seraph's snow storm (`MageSkill3Control`): the colour of the storm look over the field's middle
/// and the storm sound ("" for none).
struct AllyStormSkillModel {
  std::string color = "#e0f4ff40";
  std::string stormAudio;

  static constexpr auto JsonFields() {
    using M = AllyStormSkillModel;
    return std::tuple{services::Field("color", &M::color), services::Field("stormAudio", &M::stormAudio)};
  }
};

/// One ally's object template: the ally id (the battle names the template after it), the controller
/// kind, the skeleton and the three animation names, the bullet, the muzzle, the attack sound, the
/// evolution stars and, for the kinds that have one, their skill control.
struct AllyTemplateModel {
  int32_t allyID = 0;
  std::string kind;
  std::string skeleton;
  std::string idle = "Idle";
  std::string attack = "attack";
  std::string skill = "skill";
  std::string bullet;
  HeroTemplatePoint bulletStartPos{0.0f, 1.0f};
  std::string soundShoot;
  int32_t stars = 4;
  std::shared_ptr<AllyAreaSkillModel> aoeSkillcontrol;
  std::shared_ptr<AllyLineSkillModel> skillLineControl;
  std::shared_ptr<AllyVolleySkillModel> skill2Controll;
  std::shared_ptr<AllyStormSkillModel> skill3Controll;

  static constexpr auto JsonFields() {
    using T = AllyTemplateModel;
    return std::tuple{services::Field("allyID", &T::allyID),
                      services::Field("kind", &T::kind),
                      services::Field("skeleton", &T::skeleton),
                      services::Field("idle", &T::idle),
                      services::Field("attack", &T::attack),
                      services::Field("skill", &T::skill),
                      services::Field("bullet", &T::bullet),
                      services::Field("bulletStartPos", &T::bulletStartPos),
                      services::Field("soundShoot", &T::soundShoot),
                      services::Field("stars", &T::stars),
                      services::Field("aoeSkillcontrol", &T::aoeSkillcontrol),
                      services::Field("skillLineControl", &T::skillLineControl),
                      services::Field("skill2Controll", &T::skill2Controll),
                      services::Field("skill3Controll", &T::skill3Controll)};
  }
};

/// One projectile an ally fires: its kind (`BulletPlayerNormal`, `IceMageBullet`, `EntRockByDirection`,
/// `FireMageBallByDirection` or `GiantGuardianLighting`), its flight values, its trigger's radius, the
/// kind's own values and the sprite it is drawn as. The lightning is drawn as a bolt of `color` and
/// `width` and strikes with the impact look `impact` (an effect of the same file).
struct AllyProjectileModel {
  std::string name;
  std::string kind;
  float speed = 0.5f;
  float velocity = 25.0f;
  float radius = 0.15f;
  /// `FireMageBallByDirection` only: the hit circle's radius after its first strike.
  std::shared_ptr<float> hitRadius;
  /// `IceMageBullet` only: the radius about the impact in which enemies get its slow, stun and push.
  std::shared_ptr<float> splashRadius;
  /// `GiantGuardianLighting` only, required there.
  std::string impact;
  std::string shape = "Diamond";
  std::string color = "white";
  std::string label;
  float width = 0.25f;
  float height = 0.5f;

  static constexpr auto JsonFields() {
    using P = AllyProjectileModel;
    return std::tuple{services::Field("name", &P::name),
                      services::Field("kind", &P::kind),
                      services::Field("speed", &P::speed),
                      services::Field("velocity", &P::velocity),
                      services::Field("radius", &P::radius),
                      services::Field("hitRadius", &P::hitRadius),
                      services::Field("splashRadius", &P::splashRadius),
                      services::Field("impact", &P::impact),
                      services::Field("shape", &P::shape),
                      services::Field("color", &P::color),
                      services::Field("label", &P::label),
                      services::Field("width", &P::width),
                      services::Field("height", &P::height)};
  }
};

/// A look the skills spawn from the pool "Bullet" and move, grow and take back themselves (a volley's
/// bolt and burst, the lightning's impact): a sprite of a size.
struct AllyEffectModel {
  std::string name;
  std::string shape = "Circle";
  std::string color = "white";
  std::string label;
  float width = 0.5f;
  float height = 0.5f;

  static constexpr auto JsonFields() {
    using E = AllyEffectModel;
    return std::tuple{services::Field("name", &E::name),   services::Field("shape", &E::shape),
                      services::Field("color", &E::color), services::Field("label", &E::label),
                      services::Field("width", &E::width), services::Field("height", &E::height)};
  }
};

/// The allies' templates file ("Heroes/AllyTemplates"): the allies, their projectiles and the looks
/// their skills spawn.
struct ListAllyTemplate {
  std::vector<AllyTemplateModel> listAllyTemplate;
  std::vector<AllyProjectileModel> listProjectile;
  std::vector<AllyEffectModel> listEffect;

  static constexpr auto JsonFields() {
    using L = ListAllyTemplate;
    return std::tuple{services::Field("listAllyTemplate", &L::listAllyTemplate),
                      services::Field("listProjectile", &L::listProjectile),
                      services::Field("listEffect", &L::listEffect)};
  }
};

}  // namespace game::heroes
