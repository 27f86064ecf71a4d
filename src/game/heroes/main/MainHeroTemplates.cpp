/*
 * Turns the main heroes' JSON list into named object templates. Register loads the skeletons,
 * passes the bullets and then the heroes through one shared checker, and only then registers a
 * builder for each. The checker's result is a plan: the entry together with what was resolved for
 * it, such as its skeleton and its kind. The builders hold their plan by shared pointer and use
 * its values without testing them again, so whatever a builder relies on must be checked first. A
 * hero's kind picks a row of kKinds, which supplies the controller and decides which skill fields
 * are checked and which part templates exist.
 */
#include "game/heroes/main/MainHeroTemplates.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/assets/TemplateListCheck.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "game/heroes/main/MainHeroArcher.h"
#include "game/heroes/main/MainHeroCrimsonKnight.h"
#include "game/heroes/main/MainHeroIcePriest.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/main/MainHeroKnight.h"
#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/HeroSkillControll.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/services/FileUtils.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::heroes {
namespace {

using battle::BattleTemplates;
using data::Indexed;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;
using services::ContentError;

// Names a sprite after its drawn picture; the shape and colour stay as the fallback.
Sprite Named(Sprite sprite, std::string name) {
  sprite.name = std::move(name);
  return sprite;
}

// Drawing order: the hero stands over the castle's pads, its stars under its feet, its bullets above
// the enemies and the tie-up and stun looks on top of itself.
constexpr int kHeroOrder = 14;
constexpr int kStarOrder = 13;
constexpr int kMarkOrder = 16;
constexpr int kBulletOrder = 32;
// Skill effects on the field are drawn over the enemies, under the bullets.
constexpr int kEffectOrder = 30;
// Most evolution stars a template may carry, and the fewest: the highest tier shows them all.
constexpr int kMaxStars = 9;

// What a kind's skills need from its template, checked before anything is registered.
enum Need : unsigned {
  // The bits are OR-ed into KindEntry::needs, so each must stay a separate power of two; the
  // knight's row is 1 + 4 + 16 + 32 = 53. CheckKindParts reads them to demand fields, and
  // RegisterParts reads two of them again to register templates.
  kNeedsPassiveBullet = 1u << 0,
  kNeedsSkillBullet = 1u << 1,
  kNeedsSkill1Look = 1u << 2,
  kNeedsSkill2Look = 1u << 3,
  kNeedsSkill3Look = 1u << 4,
  kNeedsSkill3Areas = 1u << 5,
  // Covers a whole group at once: seven looks and the two skill-2 events.
  kNeedsPriestParts = 1u << 6,
};

// KindEntry's function takes a HeroPlan and HeroPlan points back at a KindEntry, so one of them
// has to be declared ahead.
struct HeroPlan;
using AddKind = MainHeroIngameController* (*)(GameObject&, const HeroPlan&);

// One row per value of the template's `kind` text: the function that adds the controller and its
// skill objects, and the Need bits that function relies on. A field that `add` reads without a
// test must have its bit set here.
struct KindEntry {
  std::string_view name;
  AddKind add;
  unsigned needs;
};

// Declared ahead because the table below takes their addresses, while their bodies need the full
// HeroPlan.
MainHeroIngameController* AddBase(GameObject& root, const HeroPlan&);
MainHeroIngameController* AddKnight(GameObject& root, const HeroPlan& plan);
MainHeroIngameController* AddCrimsonKnight(GameObject& root, const HeroPlan& plan);
MainHeroIngameController* AddArcher(GameObject& root, const HeroPlan& plan);
MainHeroIngameController* AddIcePriest(GameObject& root, const HeroPlan& plan);

// The array size must match the number of rows. A spare row would have an empty name and a null
// function, and a template without a kind would match it.
constexpr std::array<KindEntry, 5> kKinds = {{
    {MainHeroTemplates::kBaseKind, &AddBase, 0u},
    {MainHeroTemplates::kKnightKind, &AddKnight,
     kNeedsPassiveBullet | kNeedsSkill1Look | kNeedsSkill3Look | kNeedsSkill3Areas},
    {MainHeroTemplates::kCrimsonKnightKind, &AddCrimsonKnight,
     kNeedsPassiveBullet | kNeedsSkillBullet | kNeedsSkill1Look | kNeedsSkill2Look | kNeedsSkill3Look},
    {MainHeroTemplates::kArcherKind, &AddArcher, kNeedsSkillBullet | kNeedsSkill2Look},
    {MainHeroTemplates::kIcePriestKind, &AddIcePriest, kNeedsPriestParts},
}};

// A hero entry that passed its checks. The skeleton is held by shared pointer, so it lives as long
// as the plan; `kind` points into kKinds, which lives for the whole program. Both are null only
// while CheckHero is still filling the plan.
struct HeroPlan {
  MainHeroTemplateModel model;
  std::shared_ptr<const engine::SkeletonData> skeleton;
  const KindEntry* kind = nullptr;
};

// A bullet entry that passed its checks, with its sprite already made so that BuildBullet has no
// shape or colour left to parse.
struct BulletPlan {
  HeroBulletModel model;
  Sprite sprite;
};

// Builds a status look hidden, and returns it for the controller to keep. At order 16 it is drawn
// over the hero, which is at 14.
GameObject* Mark(GameObject& root, const char* name, Vector2 at, Sprite sprite, Vector2 size) {
  GameObject* mark = BattleTemplates::AddChild(root, name, at);
  BattleTemplates::AddSprite(*mark, std::move(sprite), size, kMarkOrder);
  mark->SetActive(false);
  return mark;
}

/// The sprite of `look` (checked before anything is built), named after its label, or `picture` when it
/// has none.
Sprite LookSprite(const HeroLookModel& look, const char* picture) {
  // The shape and colour are dereferenced without a test, so a look may come here only if the
  // kind's Need bits made CheckLook accept it.
  Sprite sprite =
      Sprite::Make(*data::SkeletonContent::ShapeByName(look.shape), *Color::Parse(look.color), look.label);
  if (look.label.empty()) sprite.name = picture;
  return sprite;
}

/// A child object `name` drawing `look` at its place, shown or hidden.
GameObject* LookChild(GameObject& parent, const char* name, const char* picture, const HeroLookModel& look,
                      bool shown, int order = kEffectOrder) {
  // The place is relative to `parent`, so the look moves along with it.
  GameObject* child = BattleTemplates::AddChild(parent, name, {look.x, look.y});
  BattleTemplates::AddSprite(*child, LookSprite(look, picture), {look.width, look.height}, order);
  child->SetActive(shown);
  return child;
}

/// A skill's hit area on the hero that carries no contact of its own: its look, hidden.
HeroSkillControll* EffectArea(GameObject& root, const char* name, const char* picture,
                              const HeroLookModel& look) {
  return LookChild(root, name, picture, look, false)->AddComponent<HeroSkillControll>();
}

MainHeroIngameController* AddBase(GameObject& root, const HeroPlan&) {
  return root.AddComponent<MainHeroIngameController>();
}

// Builds what the knight's skills switch on: one drawn area for skill 1, and for skill 3 a parent
// object with one child per hit box. All of it starts hidden, and the controller gets references
// to both.
MainHeroIngameController* AddKnight(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  auto* hero = root.AddComponent<MainHeroKnight>();
  hero->_passiveBulletPrefab = model.passiveBullet;
  // Skill 1 strikes by its own query, so its area has no contact that would strike twice.
  hero->skill1Control = EffectArea(root, "Skill1", "knight_holy_area", model.skill1Look);

  GameObject* skill3 = BattleTemplates::AddChild(root, "Skill3", {0.0f, 0.0f});
  // One body gathers the contacts of the hit areas below it for the skill's contact rule.
  skill3->AddComponent<engine::Rigidbody2D>();
  auto* areas = skill3->AddComponent<Hero1Skill3Controll>();
  // Skill3 sits at the hero's origin, so a box's place counts from the feet: x = 2 with a width of
  // 3 covers x from 0.5 to 3.5.
  for (std::size_t i = 0; i < model.skill3Areas.size(); ++i) {
    const HeroAreaModel& box = model.skill3Areas[i];
    GameObject* area =
        BattleTemplates::AddChild(*skill3, ("Area" + std::to_string(i)).c_str(), {box.x, box.y});
    area->AddComponent<engine::BoxCollider2D>()->size = {box.width, box.height};
    // The sprite takes the box's size, so the picture matches the area that hits. The look's own
    // size and place are not used here, although CheckLook still wants the size above 0.
    BattleTemplates::AddSprite(*area, LookSprite(model.skill3Look, "knight_slash_area"),
                               {box.width, box.height}, kEffectOrder);
    // Hidden on its own as well as through its parent: activating Skill3 doesn't bring up the
    // boxes, which is why the knight calls ShowListCollider2dSkill after it.
    area->SetActive(false);
    areas->listCollider2dSkill.push_back(area);
  }
  GameObject* sound = BattleTemplates::AddChild(*skill3, "Sound", {0.0f, 0.0f});
  sound->SetActive(false);
  areas->sound = sound;
  areas->soundName = model.skill3Sound;
  skill3->SetActive(false);
  hero->skill3Control = areas;
  return hero;
}

MainHeroIngameController* AddCrimsonKnight(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  auto* hero = root.AddComponent<MainHeroCrimsonKnight>();
  hero->_passiveBulletPrefab = model.passiveBullet;
  hero->skill1Prefabs = model.skillBullet;
  // Only a template's name is stored. RegisterParts registers a template under the same name
  // because this kind's row has kNeedsSkill2Look.
  hero->skill2Prefabs = MainHeroTemplates::PartName(model.heroID, MainHeroTemplates::kSkill2LookPart);
  // Shown only: the skill's damage is the wave's.
  hero->skill1Control = EffectArea(root, "Skill1", "crimson_flame_area", model.skill1Look);
  hero->skill3Prefabs = LookChild(root, "Firestorm", "crimson_firestorm", model.skill3Look, false);
  return hero;
}

MainHeroIngameController* AddArcher(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  auto* hero = root.AddComponent<MainHeroArcher>();
  hero->skill1Prefabs = model.skillBullet;
  // The name is built from the same id and part as in RegisterParts; the two must stay equal or
  // the look can't be found.
  hero->skill2Prefabs = MainHeroTemplates::PartName(model.heroID, MainHeroTemplates::kSkill2LookPart);
  return hero;
}

// Needs the SkeletonAnimation to be on `root` already, since the two event relays are tied to it;
// BuildHero adds it before calling this. Blast, flash, bolt and burst are stored as names of part
// templates, while the charge and the storm are hidden children of the hero.
MainHeroIngameController* AddIcePriest(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  const int id = model.heroID;
  auto* hero = root.AddComponent<MainHeroIcePriest>();
  hero->skill1Prefabs = MainHeroTemplates::PartName(id, MainHeroTemplates::kFrostBlastPart);
  hero->bulletStartParticle = MainHeroTemplates::PartName(id, MainHeroTemplates::kMuzzleFlashPart);

  GameObject* bolts = BattleTemplates::AddChild(root, "IceBolts", {0.0f, 0.0f});
  auto* volley = bolts->AddComponent<MageSkill2Control>();
  volley->chargeObj = LookChild(*bolts, "Charge", "frost_charge", model.chargeLook, false);
  volley->bulletPrefab = MainHeroTemplates::PartName(id, MainHeroTemplates::kIceBoltPart);
  volley->exploxePRefab = MainHeroTemplates::PartName(id, MainHeroTemplates::kIceBurstPart);
  hero->skill2Controll = volley;

  GameObject* storm = BattleTemplates::AddChild(root, "SnowStorm", {0.0f, 0.0f});
  auto* snow = storm->AddComponent<MageSkill3Control>();
  snow->iceParticle = LookChild(*storm, "Storm", "frost_storm", model.stormLook, false);
  snow->stormAudio = model.stormSound;
  hero->skill3Controll = snow;

  // The skill-2 animation charges the volley and fires it at its two events.
  auto* body = root.GetComponent<engine::SkeletonAnimation>();
  // The callbacks hold a reference and test it on each event, so an event that comes after the
  // volley is gone does nothing.
  engine::ObjectRef<MageSkill2Control> control = volley;
  auto* charge = root.AddComponent<Skill2StartEvent>();
  charge->skeletonAnimation = body;
  charge->eventName = model.chargeEvent;
  charge->eventAction.push_back([control] {
    if (control) control->StartUsedSkill();
  });
  auto* release = root.AddComponent<Skill2EndEvent>();
  release->skeletonAnimation = body;
  release->eventName = model.releaseEvent;
  release->eventAction.push_back([control] {
    if (control) control->EndUsedSkill();
  });
  return hero;
}

// Shown from the start, unlike the looks on the hero itself: a copy of such a template is made at
// the moment it should be seen.
void BuildLook(GameObject& root, const char* picture, const HeroLookModel& look) {
  LookChild(root, "Look", picture, look, true);
}

void BuildMuzzleFlash(GameObject& root, const HeroLookModel& look) {
  BuildLook(root, "frost_muzzle_flash", look);
  // Spawned from the bullet pool before every shot, it goes back there by itself.
  auto* back = root.AddComponent<shell::AutoDestroy>();
  back->_poolName = MainHeroIngameController::kBulletPool;
  back->_autoDespawn = true;
  // Above 0, because CheckKindParts asks for the flash as a timed look.
  back->_autoDespawnDuration = look.seconds;
}

// Builds the target ring and the explosion as two children, so that MageSkill1Control can handle
// them separately.
void BuildFrostBlast(GameObject& root, const MainHeroTemplateModel& model) {
  auto* blast = root.AddComponent<MageSkill1Control>();
  blast->redCycle = LookChild(root, "RedCycle", "frost_target_ring", model.blastCircle, true);
  GameObject* explosion = LookChild(root, "Explosion", "frost_blast", model.blastLook, true);
  auto* particles = explosion->AddComponent<engine::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.3f;
  // With no steady rate, the burst below is the only source of particles.
  particles->rateOverTime = 0.0f;
  particles->bursts = {{0.0f, 24, 0.0f}};
  particles->startLifetime = 0.6f;
  particles->startColor = *Color::Parse(model.blastLook.color);
  // 30 + 1 = 31 puts the particles over the explosion's own sprite and still under the bullets at
  // 32.
  particles->sortingOrder = kEffectOrder + 1;
  // Hidden last, once its particles are set up; a new copy therefore shows the ring alone.
  explosion->SetActive(false);
  blast->aoeSkill = explosion;
  blast->aoeParticle = particles;
  blast->exploreAudio = model.blastSound;
}

/// Registers the templates a kind makes copies of: the skill-2 look, and the ice priest's blast, flash,
/// bolt and burst.
void RegisterParts(const std::shared_ptr<const HeroPlan>& plan) {
  // Each builder below captures the shared pointer itself, which keeps the plan alive for as long
  // as the template stays registered.
  const MainHeroTemplateModel& model = plan->model;
  const unsigned needs = plan->kind->needs;
  const int id = model.heroID;
  if (needs & kNeedsSkill2Look)
    engine::Templates::Register(
        MainHeroTemplates::PartName(id, MainHeroTemplates::kSkill2LookPart),
        [plan](GameObject& root) { BuildLook(root, "hero_skill2_look", plan->model.skill2Look); });
  // The remaining four parts belong to the priest's group, so other kinds stop here.
  if (!(needs & kNeedsPriestParts)) return;
  engine::Templates::Register(MainHeroTemplates::PartName(id, MainHeroTemplates::kFrostBlastPart),
                              [plan](GameObject& root) { BuildFrostBlast(root, plan->model); });
  engine::Templates::Register(MainHeroTemplates::PartName(id, MainHeroTemplates::kMuzzleFlashPart),
                              [plan](GameObject& root) { BuildMuzzleFlash(root, plan->model.muzzleFlash); });
  engine::Templates::Register(
      MainHeroTemplates::PartName(id, MainHeroTemplates::kIceBoltPart),
      [plan](GameObject& root) { BuildLook(root, "frost_bolt", plan->model.boltLook); });
  engine::Templates::Register(
      MainHeroTemplates::PartName(id, MainHeroTemplates::kIceBurstPart),
      [plan](GameObject& root) { BuildLook(root, "frost_burst", plan->model.burstLook); });
}

// Puts a whole hero together on `root`: body, weapon, the kind's controller with its skill
// objects, then the points, stars and marks shared by all kinds. The body has to come before the
// controller, and the controller before whatever is stored in it.
void BuildHero(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  const float height = plan.skeleton->height;

  auto* body = root.AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = plan.skeleton->name();
  body->startingAnimation = model.idle;
  body->loop = true;
  body->sortingOrder = kHeroOrder;

  // These names were matched against this same skeleton by CheckWeapon, so the skins, slots and
  // attachments are known to exist.
  auto* weapon = root.AddComponent<HeroWeaponManager>();
  weapon->_defaultSkin = model.weapon.defaultSkin;
  weapon->_templateSkin = model.weapon.templateSkin;
  weapon->_slot = model.weapon.slot;
  weapon->_templateAttachment = model.weapon.templateAttachment;
  weapon->_slot2 = model.weapon.slot2;
  weapon->_templateAttachment2 = model.weapon.templateAttachment2;

  // The kind adds its own controller and skill parts; the fields set below are common to all kinds
  // and overwrite whatever the kind may have put in them.
  MainHeroIngameController* hero = plan.kind->add(root, plan);
  hero->skeletonAnimation = body;
  hero->_atk1Asset = model.attack;
  hero->_idleAsset = model.idle;
  hero->_skill1Asset = model.skill1;
  hero->_skill2Asset = model.skill2;
  hero->_skill3Asset = model.skill3;
  hero->bulletPrefab = model.bullet;
  hero->shakeAmt = model.shakeAmt;
  // A child of the hero, so the muzzle follows the hero as it moves.
  hero->bulletStartPos =
      BattleTemplates::AddChild(root, "BulletStartPos", {model.bulletStartPos.x, model.bulletStartPos.y});
  hero->heroPointLookUp =
      BattleTemplates::AddChild(root, "HeroPointLookUp", {model.lookUpPoint.x, model.lookUpPoint.y});

  GameObject* stars = BattleTemplates::AddChild(root, "Stars", {0.0f, -0.35f});
  // The count is between 1 and 9, as CheckHero demands. The stars all start at the same point and
  // nothing here spreads them; the controller receives them in order, Star0 first.
  for (int i = 0; i < model.stars; ++i) {
    GameObject* star = BattleTemplates::AddChild(*stars, ("Star" + std::to_string(i)).c_str(), {0.0f, 0.0f});
    BattleTemplates::AddSprite(
        *star, Named(Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 214, 64)), "rank_star"),
        {0.4f, 0.4f}, kStarOrder);
    hero->starObj.push_back(star);
  }
  hero->starParent = stars;
  // Both marks are placed by the skeleton's height: for a height of 2 the tie-up sits at 2 × 0.5 =
  // 1, mid-body, and the stun star at 2 + 0.3 = 2.3, just above the head.
  hero->tiedUpObj =
      Mark(root, "TiedUp", {0.0f, height * 0.5f},
           Sprite::Make(SpriteShape::Diamond, Color::FromBytes(120, 170, 70, 200), "tied"), {1.0f, 1.0f});
  hero->stunObj =
      Mark(root, "Stun", {0.0f, height + 0.3f},
           Named(Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 220, 60)), "stun_star"), {0.5f, 0.5f});

  // The bullet leaves when the attack animation reaches its shot event.
  auto* relay = root.AddComponent<AttackEndEvent>();
  relay->skeletonAnimation = body;
  // CheckHero made sure that the attack animation has an event of this name.
  relay->eventName = model.shotEvent;
  // Held as the base type, so the same relay serves every kind, and as a reference, so a shot
  // event after the controller is gone is ignored.
  engine::ObjectRef<MainHeroIngameController> shooter = hero;
  relay->eventAction.push_back([shooter] {
    if (shooter) shooter->SpinAttackEndEvent();
  });
}

// The collider and the BulletPlayerNormal sit on the root, while the flying picture and the hit
// picture are separate children, so one can be swapped for the other without touching the trigger.
void BuildBullet(GameObject& root, const BulletPlan& plan) {
  const HeroBulletModel& model = plan.model;
  root.layer = BulletPlayerNormal::kShotLayer;
  root.AddComponent<engine::CircleCollider2D>()->radius = model.radius;
  GameObject* flying = BattleTemplates::AddChild(root, "Projectile", {0.0f, 0.0f});
  BattleTemplates::AddSprite(*flying, plan.sprite, {model.width, model.height}, kBulletOrder);
  GameObject* hit = BattleTemplates::AddChild(root, "Hit", {0.0f, 0.0f});
  // The hit flash is a circle twice the bullet's width in both directions; the height plays no
  // part. The default width of 0.25 gives 0.5 by 0.5.
  BattleTemplates::AddSprite(
      *hit, Named(Sprite::Make(SpriteShape::Circle, Color::FromBytes(255, 240, 200, 200)), "bullet_hit"),
      {model.width * 2.0f, model.width * 2.0f}, kBulletOrder);
  hit->SetActive(false);
  auto* bullet = root.AddComponent<BulletPlayerNormal>();
  bullet->speed = model.speed;
  bullet->velocity = model.velocity;
}

// Every entry is checked before anything is registered, so a bad file registers nothing.
class TemplateChecker {
 public:
  // One checker has to serve the whole file, since duplicates and bullet references are found
  // through the names and ids it has gathered so far.
  explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

  // Returns the entry with its finished sprite, or throws at the first rule it breaks. A name that
  // passes is remembered for the heroes' checks.
  BulletPlan CheckBullet(const HeroBulletModel& model, const std::string& key) {
    entry_ = "bullet \"" + model.name + "\"";
    if (model.name.empty()) Fail(key + ".name", "an entry without a name");
    if (!bullets_.insert(model.name).second) Fail(key + ".name", "a second bullet of this name");
    // A bullet that doesn't move never reaches an enemy nor leaves the field.
    if (!(model.speed > 0.0f)) Fail(key + ".speed", "the speed must be above 0");
    // Written as a negated comparison so that NaN is refused too, along with 0 and negative
    // values.
    if (!(model.velocity > 0.0f)) Fail(key + ".velocity", "the velocity must be above 0");
    if (!(model.radius > 0.0f)) Fail(key + ".radius", "the trigger needs a radius above 0");
    // A bad height is reported under the width's key as well.
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "the sprite needs a size above 0");
    const auto shape = data::SkeletonContent::ShapeByName(model.shape);
    if (!shape) Fail(key + ".shape", "unknown shape \"" + model.shape + "\"");
    const auto color = Color::Parse(model.color);
    if (!color) Fail(key + ".color", "unknown colour \"" + model.color + "\"");
    // Both values are present here, because Fail throws and never returns.
    Sprite sprite = Sprite::Make(*shape, *color, model.label);
    if (model.label.empty()) sprite.name = model.name;
    return {model, sprite};
  }

  // Resolves the kind and the skeleton first, as the later checks read through both. The result is
  // complete: BuildHero and RegisterParts look nothing up again.
  HeroPlan CheckHero(const MainHeroTemplateModel& model, const std::string& key) {
    entry_ = "main hero " + std::to_string(model.heroID);
    HeroPlan plan{model, nullptr, nullptr};
    if (model.heroID < 1) Fail(key + ".heroID", "a main hero id starts at 1");
    // The id names the hero's template and its parts, so two entries with one id would claim the
    // same names.
    if (!ids_.insert(model.heroID).second) Fail(key + ".heroID", "a second template for this hero");

    const auto kind =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const KindEntry& k) { return k.name == model.kind; });
    if (kind == kKinds.end()) Fail(key + ".kind", "unknown kind \"" + model.kind + "\"");
    // Points into the static table, not at a copy, so it stays valid after this call.
    plan.kind = &*kind;

    plan.skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    if (!plan.skeleton) Fail(key + ".skeleton", "no skeleton \"" + model.skeleton + "\" is registered");
    for (const auto& [animation, field] : {std::pair{&model.attack, "attack"},
                                           {&model.idle, "idle"},
                                           {&model.skill1, "skill1"},
                                           {&model.skill2, "skill2"},
                                           {&model.skill3, "skill3"}}) {
      if (!plan.skeleton->FindAnimation(*animation))
        Fail(key + "." + field,
             "skeleton \"" + model.skeleton + "\" has no animation \"" + *animation + "\"");
    }
    // Without its shot event the attack animation would never release a bullet.
    const engine::SkeletonAnimationData* attack = plan.skeleton->FindAnimation(model.attack);
    // `attack` can't be null here: the loop above has already refused a skeleton without that
    // animation.
    const bool hasShot =
        std::any_of(attack->events.begin(), attack->events.end(),
                    [&](const engine::SkeletonEventData& e) { return e.name == model.shotEvent; });
    if (!hasShot)
      Fail(key + ".shotEvent",
           "the animation \"" + model.attack + "\" has no event \"" + model.shotEvent + "\"");
    // Works only because Register checks all bullets before the first hero.
    if (!bullets_.count(model.bullet))
      Fail(key + ".bullet", "no bullet \"" + model.bullet + "\" in the file");
    if (model.stars < 1 || model.stars > kMaxStars)
      Fail(key + ".stars", "between 1 and " + std::to_string(kMaxStars) + " stars");
    if (model.shakeAmt < 0.0f) Fail(key + ".shakeAmt", "the shake can't be negative");
    CheckWeapon(model.weapon, *plan.skeleton, key + ".weapon");
    CheckKindParts(model, plan.kind->needs, *plan.skeleton, key);
    return plan;
  }

 private:
  // Throws with the entry's own name in front, as in "main hero 3: between 1 and 9 stars".
  // `entry_` must therefore be set before the first check of an entry. Being noreturn, it lets
  // callers use a value right after testing it.
  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    throw ContentError(file_, key, entry_ + ": " + message);
  }

  /// What the kind's skills need: bullets of the file, looks that can be drawn, hit areas, and the
  /// skill-2 events of the ice priest.
  void CheckKindParts(const MainHeroTemplateModel& model, unsigned needs,
                      const engine::SkeletonData& skeleton, const std::string& key) {
    const std::string kind = "the kind " + model.kind + " needs ";
    // An empty name and an unknown one get different messages: the first means that the kind's
    // field was left out, the second that the bullet isn't in this file.
    auto bullet = [&](const std::string& name, const char* field) {
      if (name.empty()) Fail(key + "." + field, kind + "a bullet here");
      if (!bullets_.count(name)) Fail(key + "." + field, "no bullet \"" + name + "\" in the file");
    };
    // An empty shape means that the template has no such look, so it is caught here with the
    // kind's name rather than as an unknown shape in CheckLook.
    auto look = [&](const HeroLookModel& look, const char* field, bool timed = false) {
      if (look.shape.empty()) Fail(key + "." + field, kind + "this look");
      CheckLook(look, key + "." + field, timed);
    };
    if (needs & kNeedsPassiveBullet) bullet(model.passiveBullet, "passiveBullet");
    if (needs & kNeedsSkillBullet) bullet(model.skillBullet, "skillBullet");
    if (needs & kNeedsSkill1Look) look(model.skill1Look, "skill1Look");
    if (needs & kNeedsSkill2Look) look(model.skill2Look, "skill2Look");
    if (needs & kNeedsSkill3Look) look(model.skill3Look, "skill3Look");
    if (needs & kNeedsSkill3Areas) {
      if (model.skill3Areas.empty()) Fail(key + ".skill3Areas", kind + "at least one hit area");
      for (std::size_t i = 0; i < model.skill3Areas.size(); ++i) {
        const HeroAreaModel& area = model.skill3Areas[i];
        // The sizes default to 0 in HeroAreaModel, so an area that leaves one at its default is
        // refused.
        if (!(area.width > 0.0f) || !(area.height > 0.0f))
          Fail(Indexed(key + ".skill3Areas", i) + ".width", "a hit area needs a size above 0");
      }
    }
    if (!(needs & kNeedsPriestParts)) return;
    look(model.blastCircle, "blastCircle");
    look(model.blastLook, "blastLook");
    // The flash goes back to the pool by itself after its seconds.
    look(model.muzzleFlash, "muzzleFlash", true);
    look(model.chargeLook, "chargeLook");
    look(model.boltLook, "boltLook");
    look(model.burstLook, "burstLook");
    look(model.stormLook, "stormLook");
    // Without them the volley is never charged nor fired.
    const engine::SkeletonAnimationData* skill2 = skeleton.FindAnimation(model.skill2);
    // CheckHero has already found the skill-2 animation in this skeleton, so `skill2` isn't null.
    for (const auto& [event, field] :
         {std::pair{&model.chargeEvent, "chargeEvent"}, {&model.releaseEvent, "releaseEvent"}}) {
      // Clang 14 can't capture a structured binding, so the name is captured through a local.
      const std::string& wanted = *event;
      const bool has =
          std::any_of(skill2->events.begin(), skill2->events.end(),
                      [&wanted](const engine::SkeletonEventData& e) { return e.name == wanted; });
      if (!has)
        Fail(key + "." + field, "the animation \"" + model.skill2 + "\" has no event \"" + *event + "\"");
    }
  }

  // Covers what LookSprite and LookChild rely on. Place and label may be anything, and the seconds
  // matter only for a timed look.
  void CheckLook(const HeroLookModel& look, const std::string& key, bool timed) {
    if (!data::SkeletonContent::ShapeByName(look.shape))
      Fail(key + ".shape", "unknown shape \"" + look.shape + "\"");
    if (!Color::Parse(look.color)) Fail(key + ".color", "unknown colour \"" + look.color + "\"");
    if (!(look.width > 0.0f) || !(look.height > 0.0f)) Fail(key + ".width", "the look needs a size above 0");
    if (timed && !(look.seconds > 0.0f)) Fail(key + ".seconds", "the look must show for more than 0 s");
  }

  // Checks that the skeleton can take a weapon picture: both skins exist, and the template skin
  // has the named attachment in the named slot.
  void CheckWeapon(const HeroWeaponModel& weapon, const engine::SkeletonData& skeleton,
                   const std::string& key) {
    if (!skeleton.FindSkin(weapon.defaultSkin))
      Fail(key + ".defaultSkin",
           "skeleton \"" + skeleton.name() + "\" has no skin \"" + weapon.defaultSkin + "\"");
    const auto templates = skeleton.FindSkin(weapon.templateSkin);
    if (!templates)
      Fail(key + ".templateSkin",
           "skeleton \"" + skeleton.name() + "\" has no skin \"" + weapon.templateSkin + "\"");
    // The attachment is looked up by the slot's index, so the slot must be found first; a negative
    // index means that it doesn't exist. Both failures are reported under the slot's key.
    auto slot = [&](const std::string& slotName, const std::string& attachment, const std::string& field) {
      const int index = skeleton.FindSlotIndex(slotName);
      if (index < 0)
        Fail(key + "." + field, "skeleton \"" + skeleton.name() + "\" has no slot \"" + slotName + "\"");
      if (!templates->GetAttachment(index, attachment))
        Fail(key + "." + field, "skin \"" + weapon.templateSkin + "\" has no attachment \"" + attachment +
                                    "\" in slot \"" + slotName + "\"");
    };
    slot(weapon.slot, weapon.templateAttachment, "slot");
    // The second slot is optional and may be left empty or set to kNoSlot. Once it names a slot,
    // its attachment must exist too.
    if (!weapon.slot2.empty() && weapon.slot2 != HeroWeaponManager::kNoSlot)
      slot(weapon.slot2, weapon.templateAttachment2, "slot2");
  }

  std::string file_;
  // Describes the entry being checked, for Fail's messages; overwritten at the start of each
  // entry.
  std::string entry_;
  // Names of the bullets accepted so far. It catches duplicates, and answers whether a hero's
  // attack, passive or skill bullet exists.
  std::set<std::string> bullets_;
  std::set<int> ids_;
};

}  // namespace

// Puts the part after the hero's own template name, so the parts of two heroes never share a name
// as long as their ids differ.
std::string MainHeroTemplates::PartName(int heroID, const char* part) {
  return BattleTemplates::MainHero(heroID) + part;
}

void MainHeroTemplates::Register() {
  // Has to come first: CheckHero looks each hero's skeleton up in the registry.
  data::SkeletonContent::Register(kSkeletonsResource);

  const std::string file = kTemplatesResource;
  const auto list = services::FileUtils::LoadJsonFile<ListMainHeroTemplate>(file);
  TemplateChecker checker(file);
  // Bullets go before heroes, because this pass fills the set of names that the heroes' bullets
  // are matched against.
  const auto bullets = data::CheckEach<BulletPlan>(
      list->listBullet, "listBullet",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckBullet(entry, key); });
  const auto heroes = data::CheckEach<HeroPlan>(
      list->listMainHeroTemplate, "listMainHeroTemplate",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckHero(entry, key); });

  // Both lists have passed by now. The lambda's copy of the shared pointer keeps the plan alive
  // after this function's own lists are gone.
  for (const auto& plan : bullets)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildBullet(root, *plan); });
  for (const auto& plan : heroes) {
    engine::Templates::Register(BattleTemplates::MainHero(plan->model.heroID),
                                [plan](GameObject& root) { BuildHero(root, *plan); });
    // Registers nothing for a kind that needs neither a skill-2 look nor the priest's parts, such
    // as the knight.
    RegisterParts(plan);
  }
}

}  // namespace game::heroes
