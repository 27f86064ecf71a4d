#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/JsonMapping.h"

namespace game::heroes {

/// A point relative to a hero's feet, world units.
struct HeroTemplatePoint {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr auto JsonFields() {
    return std::tuple{data::Field("x", &HeroTemplatePoint::x), data::Field("y", &HeroTemplatePoint::y)};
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
    return std::tuple{data::Field("defaultSkin", &W::defaultSkin),
                      data::Field("templateSkin", &W::templateSkin),
                      data::Field("slot", &W::slot),
                      data::Field("templateAttachment", &W::templateAttachment),
                      data::Field("slot2", &W::slot2),
                      data::Field("templateAttachment2", &W::templateAttachment2)};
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
    return std::tuple{data::Field("shape", &L::shape),   data::Field("color", &L::color),
                      data::Field("label", &L::label),   data::Field("width", &L::width),
                      data::Field("height", &L::height), data::Field("x", &L::x),
                      data::Field("y", &L::y),           data::Field("seconds", &L::seconds)};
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
    return std::tuple{data::Field("x", &A::x), data::Field("y", &A::y), data::Field("width", &A::width),
                      data::Field("height", &A::height)};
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
    return std::tuple{data::Field("heroID", &T::heroID),
                      data::Field("kind", &T::kind),
                      data::Field("skeleton", &T::skeleton),
                      data::Field("attack", &T::attack),
                      data::Field("idle", &T::idle),
                      data::Field("skill1", &T::skill1),
                      data::Field("skill2", &T::skill2),
                      data::Field("skill3", &T::skill3),
                      data::Field("shotEvent", &T::shotEvent),
                      data::Field("bullet", &T::bullet),
                      data::Field("bulletStartPos", &T::bulletStartPos),
                      data::Field("lookUpPoint", &T::lookUpPoint),
                      data::Field("shakeAmt", &T::shakeAmt),
                      data::Field("stars", &T::stars),
                      data::Field("weapon", &T::weapon),
                      data::Field("passiveBullet", &T::passiveBullet),
                      data::Field("skillBullet", &T::skillBullet),
                      data::Field("skill1Look", &T::skill1Look),
                      data::Field("skill2Look", &T::skill2Look),
                      data::Field("skill3Look", &T::skill3Look),
                      data::Field("skill3Areas", &T::skill3Areas),
                      data::Field("skill3Sound", &T::skill3Sound),
                      data::Field("blastCircle", &T::blastCircle),
                      data::Field("blastLook", &T::blastLook),
                      data::Field("blastSound", &T::blastSound),
                      data::Field("muzzleFlash", &T::muzzleFlash),
                      data::Field("chargeLook", &T::chargeLook),
                      data::Field("boltLook", &T::boltLook),
                      data::Field("burstLook", &T::burstLook),
                      data::Field("chargeEvent", &T::chargeEvent),
                      data::Field("releaseEvent", &T::releaseEvent),
                      data::Field("stormLook", &T::stormLook),
                      data::Field("stormSound", &T::stormSound)};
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
    return std::tuple{data::Field("name", &B::name),         data::Field("speed", &B::speed),
                      data::Field("velocity", &B::velocity), data::Field("radius", &B::radius),
                      data::Field("shape", &B::shape),       data::Field("color", &B::color),
                      data::Field("label", &B::label),       data::Field("width", &B::width),
                      data::Field("height", &B::height)};
  }
};

/// The main heroes' templates file ("Heroes/MainHeroTemplates"): the heroes and their bullets.
struct ListMainHeroTemplate {
  std::vector<MainHeroTemplateModel> listMainHeroTemplate;
  std::vector<HeroBulletModel> listBullet;

  static constexpr auto JsonFields() {
    using L = ListMainHeroTemplate;
    return std::tuple{data::Field("listMainHeroTemplate", &L::listMainHeroTemplate),
                      data::Field("listBullet", &L::listBullet)};
  }
};

}  // namespace game::heroes
