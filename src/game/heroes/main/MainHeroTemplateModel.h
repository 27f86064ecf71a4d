#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"

namespace game::heroes {

/// A point relative to a hero's feet, world units.
struct HeroTemplatePoint {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("x", &HeroTemplatePoint::x),
                      services::Field("y", &HeroTemplatePoint::y)};
  }
};

/// Where a hero's skeleton takes its weapon picture: the skin holding its own look, the skin holding
/// the template attachment, the slot and the attachment (and an optional second slot).
struct HeroWeaponModel {
  std::string defaultSkin = "default";
  std::string templateSkin;
  std::string slot;
  std::string templateAttachment;
  std::string slot2;
  std::string templateAttachment2;

  static constexpr auto JsonFields() {
    using W = HeroWeaponModel;
    return std::tuple{services::Field("defaultSkin", &W::defaultSkin),
                      services::Field("templateSkin", &W::templateSkin),
                      services::Field("slot", &W::slot),
                      services::Field("templateAttachment", &W::templateAttachment),
                      services::Field("slot2", &W::slot2),
                      services::Field("templateAttachment2", &W::templateAttachment2)};
  }
};

/// A drawn look of a hero's skill: its sprite (`shape`, `color`, `label`, size), where it stands from
/// its parent or from where it is made (`x`, `y`), and, for a look that goes back to its pool by
/// itself, the seconds it shows. A look without a shape is one the template does not have.
struct HeroLookModel {
  std::string shape;
  std::string color = "white";
  std::string label;
  float width = 1.0f;
  float height = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  float seconds = 0.0f;

  static constexpr auto JsonFields() {
    using L = HeroLookModel;
    return std::tuple{services::Field("shape", &L::shape),   services::Field("color", &L::color),
                      services::Field("label", &L::label),   services::Field("width", &L::width),
                      services::Field("height", &L::height), services::Field("x", &L::x),
                      services::Field("y", &L::y),           services::Field("seconds", &L::seconds)};
  }
};

/// One hit area of the knight's third skill: a box centred at (`x`, `y`) from the hero's feet.
struct HeroAreaModel {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr auto JsonFields() {
    using A = HeroAreaModel;
    return std::tuple{services::Field("x", &A::x), services::Field("y", &A::y),
                      services::Field("width", &A::width), services::Field("height", &A::height)};
  }
};

/// One main hero's object template: the hero id (the battle names the template after it), the controller
/// kind, the skeleton, the five animation names, the attack's shot event that releases the bullet,
/// the bullet template, the muzzle and look-up points, the camera shake, the evolution stars and the
/// weapon slot; then what the kind's skills need: its passive and skill bullets, its skills' looks, the
/// knight's hit areas, and the ice priest's blast, muzzle flash, ice bolts and storm with the skill-2
/// events that charge and fire the bolts.
struct MainHeroTemplateModel {
  int32_t heroID = 0;
  std::string kind;
  std::string skeleton;
  std::string attack = "attack";
  std::string idle = "idle";
  std::string skill1 = "skill1";
  std::string skill2 = "skill2";
  std::string skill3 = "skill3";
  std::string shotEvent = "shot";
  std::string bullet;
  HeroTemplatePoint bulletStartPos;
  HeroTemplatePoint lookUpPoint{0.0f, 2.0f};
  float shakeAmt = 0.0f;
  int32_t stars = 5;
  HeroWeaponModel weapon;
  std::string passiveBullet;
  std::string skillBullet;
  HeroLookModel skill1Look;
  HeroLookModel skill2Look;
  HeroLookModel skill3Look;
  std::vector<HeroAreaModel> skill3Areas;
  std::string skill3Sound;
  HeroLookModel blastCircle;
  HeroLookModel blastLook;
  std::string blastSound;
  HeroLookModel muzzleFlash;
  HeroLookModel chargeLook;
  HeroLookModel boltLook;
  HeroLookModel burstLook;
  std::string chargeEvent = "charge";
  std::string releaseEvent = "release";
  HeroLookModel stormLook;
  std::string stormSound;

  static constexpr auto JsonFields() {
    using T = MainHeroTemplateModel;
    return std::tuple{services::Field("heroID", &T::heroID),
                      services::Field("kind", &T::kind),
                      services::Field("skeleton", &T::skeleton),
                      services::Field("attack", &T::attack),
                      services::Field("idle", &T::idle),
                      services::Field("skill1", &T::skill1),
                      services::Field("skill2", &T::skill2),
                      services::Field("skill3", &T::skill3),
                      services::Field("shotEvent", &T::shotEvent),
                      services::Field("bullet", &T::bullet),
                      services::Field("bulletStartPos", &T::bulletStartPos),
                      services::Field("lookUpPoint", &T::lookUpPoint),
                      services::Field("shakeAmt", &T::shakeAmt),
                      services::Field("stars", &T::stars),
                      services::Field("weapon", &T::weapon),
                      services::Field("passiveBullet", &T::passiveBullet),
                      services::Field("skillBullet", &T::skillBullet),
                      services::Field("skill1Look", &T::skill1Look),
                      services::Field("skill2Look", &T::skill2Look),
                      services::Field("skill3Look", &T::skill3Look),
                      services::Field("skill3Areas", &T::skill3Areas),
                      services::Field("skill3Sound", &T::skill3Sound),
                      services::Field("blastCircle", &T::blastCircle),
                      services::Field("blastLook", &T::blastLook),
                      services::Field("blastSound", &T::blastSound),
                      services::Field("muzzleFlash", &T::muzzleFlash),
                      services::Field("chargeLook", &T::chargeLook),
                      services::Field("boltLook", &T::boltLook),
                      services::Field("burstLook", &T::burstLook),
                      services::Field("chargeEvent", &T::chargeEvent),
                      services::Field("releaseEvent", &T::releaseEvent),
                      services::Field("stormLook", &T::stormLook),
                      services::Field("stormSound", &T::stormSound)};
  }
};

/// One hero bullet template: its flight values, its trigger's radius and the sprite it is drawn as.
struct HeroBulletModel {
  std::string name;
  float speed = 0.5f;
  float velocity = 25.0f;
  float radius = 0.15f;
  std::string shape = "Diamond";
  std::string color = "white";
  std::string label;
  float width = 0.25f;
  float height = 0.5f;

  static constexpr auto JsonFields() {
    using B = HeroBulletModel;
    return std::tuple{services::Field("name", &B::name),         services::Field("speed", &B::speed),
                      services::Field("velocity", &B::velocity), services::Field("radius", &B::radius),
                      services::Field("shape", &B::shape),       services::Field("color", &B::color),
                      services::Field("label", &B::label),       services::Field("width", &B::width),
                      services::Field("height", &B::height)};
  }
};

/// The main heroes' templates file ("Heroes/MainHeroTemplates"): the heroes and their bullets.
struct ListMainHeroTemplate {
  std::vector<MainHeroTemplateModel> listMainHeroTemplate;
  std::vector<HeroBulletModel> listBullet;

  static constexpr auto JsonFields() {
    using L = ListMainHeroTemplate;
    return std::tuple{services::Field("listMainHeroTemplate", &L::listMainHeroTemplate),
                      services::Field("listBullet", &L::listBullet)};
  }
};

}  // namespace game::heroes
