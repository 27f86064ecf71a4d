/*
 * Turns the ally template file into factories registered with engine::Templates. Register runs the
 * file's entries through one TemplateChecker, effects first, then projectiles, then allies, since
 * later entries refer to earlier ones by name. A checked entry becomes a plan: the model plus what
 * the check resolved from it, such as colours, sprites, the skeleton or the row of kKinds.
 * Registration starts after the three passes, and each factory holds its plan and hands it to a
 * Build function. The Build functions read optional parts of the model without testing them, so
 * they depend on the checks having run.
 */
#include "game/heroes/allies/AllyTemplates.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/LightningBoltLine.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/assets/TemplateListCheck.h"
#include "game/heroes/allies/AllyTemplateModel.h"
#include "game/heroes/allies/AreaSkillAllies.h"
#include "game/heroes/allies/GreenDragonHeroController.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/allies/SupportingAllies.h"
#include "game/heroes/allies/VolleyAllies.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/services/FileUtils.h"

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
  // Both arguments arrive by value, so the caller's sprite stays as it was and the returned one
  // differs in its name alone.
  sprite.name = std::move(name);
  return sprite;
}

// Drawing order: the area circle on the ground under the enemies, the ally over the castle's pads
// with its stars under its feet, its marks on top of it, the projectiles, the beam and the skill
// looks above the enemies.
constexpr int kAreaOrder = 9;
// One below the ally, so the stars are drawn behind its figure where the two overlap.
constexpr int kStarOrder = 13;
constexpr int kAllyOrder = 14;
constexpr int kMarkOrder = 16;
constexpr int kProjectileOrder = 32;
// The beam takes three neighbouring orders: the aiming line at 33, the laser at 34 and its two end
// looks at 35. Keep 33 and 35 free when adding another layer.
constexpr int kBeamOrder = 34;
// The storm's snow uses the next order, 51, to fall in front of the storm's circle.
constexpr int kEffectOrder = 50;
// Most evolution stars a template may carry.
constexpr int kMaxStars = 9;
// The radius circle is drawn with radius 1 and scaled by the skill's range.
constexpr float kAreaCircleDiameter = 2.0f;
// Where the storm strikes: round the field's middle, the world origin.
constexpr Vector2 kStormCentre{0.0f, 0.0f};

// Keeps the storm look over the field's middle whichever place on the castle its ally stands on.
class FieldMiddleAnchor : public engine::ComponentOf<FieldMiddleAnchor> {
 public:
  // The storm object is a child of the ally, so a local offset would shift with the ally's place.
  // Setting the position on enabling puts it back at the centre when the look is switched on.
  void OnEnable() override { transform()->SetPosition(kStormCentre); }
};

// The skill control each kind carries as a child.
enum class Control { kNone, kArea, kLine, kVolley, kStorm };
// Indexed by the numeric value of Control, so the order must match the enum: Control::kVolley is 3
// and gives "skill2Controll". Slot 0 stands for kNone and has no field.
constexpr std::array<std::string_view, 5> kControlKeys = {"", "aoeSkillcontrol", "skillLineControl",
                                                          "skill2Controll", "skill3Controll"};

// What a kind's fire step takes from the bullet it spawns: any hero bullet, or its own projectile.
enum class Shot { kBullet, kRock, kFireball, kLightning };

// The kind decides which component a projectile gets, which optional fields it may carry and which
// allies may fire it.
enum class ProjectileKind { kNormal, kIce, kRock, kFireball, kLightning };
// Read both ways: CheckProjectile looks up the kind by an exact match on the name, and NameOf goes
// back from kind to name for the messages.
constexpr std::array<std::pair<std::string_view, ProjectileKind>, 5> kProjectileKinds = {{
    {"BulletPlayerNormal", ProjectileKind::kNormal},
    {"IceMageBullet", ProjectileKind::kIce},
    {"EntRockByDirection", ProjectileKind::kRock},
    {"FireMageBallByDirection", ProjectileKind::kFireball},
    {"GiantGuardianLighting", ProjectileKind::kLightning},
}};

// A kBullet shot takes the four kinds that BuildBullet makes and refuses the lightning, which
// BuildLightning makes from other components. The remaining shots take one kind each: an
// IceMageHero may fire a rock, but an EntHeroController can't fire an ice bolt.
bool Fires(Shot shot, ProjectileKind projectile) {
  switch (shot) {
    case Shot::kBullet:
      return projectile != ProjectileKind::kLightning;
    case Shot::kRock:
      return projectile == ProjectileKind::kRock;
    case Shot::kFireball:
      return projectile == ProjectileKind::kFireball;
    case Shot::kLightning:
      return projectile == ProjectileKind::kLightning;
  }
  // Reached only by a value outside the enum, since each case above returns.
  return false;
}

using AddKind = SupportHeroInGameController* (*)(GameObject&);
// Gives the ally classes one common signature, so that kKinds can hold a plain function pointer
// for each. K must convert to SupportHeroInGameController.
template <class K>
SupportHeroInGameController* Add(GameObject& root) {
  return root.AddComponent<K>();
}

// One row per ally class that a template may name. The control must be the one whose field the
// class declares, because BuildControl casts the hero by it.
struct KindInfo {
  std::string_view name;
  AddKind add;
  Control control;
  Shot shot;
  std::string_view projectile;  // what its fire step takes, for the messages
};
// AllyPlan::kind points into this table, which lives as long as the program. A control other than
// kNone stands in one row only, and KindOfControl relies on that to name its owner.
constexpr std::array<KindInfo, 9> kKinds = {{
    {"ElftArcherHero", &Add<ElftArcherHero>, Control::kNone, Shot::kBullet, "a hero bullet"},
    {"MonkHero", &Add<MonkHero>, Control::kNone, Shot::kBullet, "a hero bullet"},
    {"IceMageHero", &Add<IceMageHero>, Control::kNone, Shot::kBullet, "a hero bullet"},
    {"WhiteMageHero", &Add<WhiteMageHero>, Control::kNone, Shot::kBullet, "a hero bullet"},
    {"FireSupportHeroController", &Add<FireSupportHeroController>, Control::kVolley, Shot::kFireball,
     "a FireMageBallByDirection"},
    {"EntHeroController", &Add<EntHeroController>, Control::kArea, Shot::kRock, "an EntRockByDirection"},
    {"GiantGuardianController", &Add<GiantGuardianController>, Control::kLine, Shot::kLightning,
     "a GiantGuardianLighting"},
    {"GreenDragonHeroController", &Add<GreenDragonHeroController>, Control::kNone, Shot::kBullet,
     "a hero bullet"},
    {"SeraphHero", &Add<SeraphHero>, Control::kStorm, Shot::kBullet, "a hero bullet"},
}};

// Returns the first row with this control. That is a clear answer for the four real controls;
// kNone is shared by several rows, and CheckControls never asks for it.
std::string_view KindOfControl(Control control) {
  for (const KindInfo& kind : kKinds)
    if (kind.control == control) return kind.name;
  return {};
}

// ---- Plans: entries that passed every check, with what their factories build from.

struct EffectPlan {
  // A copy of the entry; the factory takes the name and the size from here.
  AllyEffectModel model;
  Sprite sprite;
};

// For a bullet the colour is already inside the sprite. For a lightning the sprite stays empty,
// and the bolt is drawn from the colour and the model's width.
struct ProjectilePlan {
  AllyProjectileModel model;
  ProjectileKind kind = ProjectileKind::kNormal;
  Sprite sprite;
  Color color;
};

// Built up step by step in CheckAlly. Once that returns, kind and skeleton are set and the model
// carries the control its kind needs.
struct AllyPlan {
  AllyTemplateModel model;
  // Shared ownership keeps the skeleton alive for as long as a factory holds this plan.
  std::shared_ptr<const engine::SkeletonData> skeleton;
  // Points to a row of kKinds and isn't owned; null only until CheckAlly has found the kind.
  const KindInfo* kind = nullptr;
  // The colours of the skill control's looks.
  Color controlColor;
  // Filled for the area control alone, as the colour of its burst; the other controls need one
  // colour.
  Color controlSecondColor;
};

// ---- Building.

GameObject* Mark(GameObject& root, const char* name, Vector2 at, Sprite sprite, Vector2 size) {
  // A mark is a child of the ally, so it moves with it. The caller stores the returned object in
  // the hero, which needs it to show the mark later.
  GameObject* mark = BattleTemplates::AddChild(root, name, at);
  BattleTemplates::AddSprite(*mark, std::move(sprite), size, kMarkOrder);
  // Marks start hidden: a fresh ally is neither stunned nor shown as having its skill ready.
  mark->SetActive(false);
  return mark;
}

// With the rate at 0, the particles come from the single burst entry at time 0. The cap equals the
// count, so the whole burst fits: the Ent's area asks for 40 and may have 40 alive.
engine::ParticleSystem* AddBurstParticles(GameObject& object, Color color, float radius, int count) {
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.5f;
  particles->rateOverTime = 0.0f;
  particles->bursts = {{0.0f, count, 0.0f}};
  particles->startLifetime = 0.6f;
  particles->startSpeed = 1.5f;
  particles->startSize = 0.25f;
  particles->startColor = color;
  particles->shapeRadius = radius;
  particles->maxParticles = count;
  particles->sortingOrder = kEffectOrder;
  return particles;
}

// The Ent's area: hidden until the Ent arms it; its circle has radius 1 before the range scales it.
AllieshAOESkillControl* BuildAreaControl(GameObject& root, const AllyPlan& plan) {
  // Read without a test: CheckControls refuses an ally of this kind that lacks the entry. The
  // other control builders rely on the same rule.
  const AllyAreaSkillModel& model = *plan.model.aoeSkillcontrol;
  GameObject* object = BattleTemplates::AddChild(root, "AoeSkillControl", {0.0f, 0.0f});
  auto* control = object->AddComponent<AllieshAOESkillControl>();
  GameObject* circle = BattleTemplates::AddChild(*object, "RedCycle", {0.0f, 0.0f});
  // A size of 2 is a radius of 1, so scaling by the range gives the true circle: a range of 3
  // makes it 6 wide. The burst below uses the same size and so scales alike.
  BattleTemplates::AddSprite(
      *circle, Named(BattleTemplates::FlatSprite(SpriteShape::Circle, plan.controlColor), "ally_area_ring"),
      {kAreaCircleDiameter, kAreaCircleDiameter}, kAreaOrder);
  control->redCycle = circle;
  GameObject* burst = BattleTemplates::AddChild(*object, "AoeSkill", {0.0f, 0.0f});
  BattleTemplates::AddSprite(
      *burst,
      Named(BattleTemplates::FlatSprite(SpriteShape::Star, plan.controlSecondColor), "ally_area_burst"),
      {kAreaCircleDiameter, kAreaCircleDiameter}, kEffectOrder);
  control->aoeParticle = AddBurstParticles(*burst, plan.controlSecondColor, 1.0f, 40);
  // The burst has its own switch besides the parent's, so enabling the control shows the ring
  // without setting off the burst.
  burst->SetActive(false);
  control->aoeSkill = burst;
  control->_soundEffect = model._soundEffect;
  // Switched off last, once the children are in place and the control holds them.
  object->SetActive(false);
  return control;
}

// The guardian's beam from its muzzle, pointing up the field before the aim turns it: the aiming line
// and the laser turn side by side, and the laser's hit capsule is its child along the beam, so the
// capsule stands and turns where the beam is drawn.
AlliesSkillLineControl* BuildLineControl(GameObject& root, const AllyPlan& plan) {
  const AllyLineSkillModel& model = *plan.model.skillLineControl;
  // The same point as the ally's BulletStartPos, so the beam leaves from where its shots do.
  const Vector2 muzzle{plan.model.bulletStartPos.x, plan.model.bulletStartPos.y};
  const float length = model.length;
  GameObject* object = BattleTemplates::AddChild(root, "SkillLineControl", muzzle);
  auto* control = object->AddComponent<AlliesSkillLineControl>();
  control->textureScrollSpeed = model.textureScrollSpeed;
  control->textureLengthScale = model.textureLengthScale;
  control->_soundEffect = model._soundEffect;

  GameObject* line = BattleTemplates::AddChild(*object, "LineSkill", {0.0f, 0.0f});
  // A sprite is placed by its middle, so half the length puts its near end at the muzzle: a length
  // of 10 centres it at 5 and covers 0 to 10.
  GameObject* aim = BattleTemplates::AddChild(*line, "Aim", {0.0f, length * 0.5f});
  Color aimColor = plan.controlColor;
  // The aiming line is the beam's colour at 35 percent of its opacity, so an alpha of 1 becomes
  // 0.35.
  aimColor.a *= 0.35f;
  BattleTemplates::AddSprite(*aim,
                             Named(BattleTemplates::FlatSprite(SpriteShape::Rect, aimColor), "ally_beam_aim"),
                             {model.width * 0.25f, length}, kBeamOrder - 1);
  control->lineSkill = line;

  GameObject* lazer = BattleTemplates::AddChild(*object, "SkillLazer", {0.0f, 0.0f});
  // The laser starts 0.3 ahead of the muzzle; BeamStart below uses the same offset, so keep the
  // two equal.
  GameObject* start = BattleTemplates::AddChild(*lazer, "StartPos", {0.0f, 0.3f});
  GameObject* end = BattleTemplates::AddChild(*lazer, "EndPos", {0.0f, length});
  auto* beam = lazer->AddComponent<engine::LineRenderer>();
  beam->useWorldSpace = true;
  beam->startWidth = model.width * 0.6f;
  beam->endWidth = model.width * 0.6f;
  beam->startColor = plan.controlColor;
  beam->endColor = plan.controlColor;
  // Repeats the texture along the beam instead of stretching it: a length of 12 with a texture
  // length of 3 gives 4 repeats. CheckControls keeps the divisor above 0.
  beam->textureScale = {length / model.textureLengthScale, 1.0f};
  beam->SetPositions({start->transform()->localPosition(), end->transform()->localPosition()});
  beam->sortingOrder = kBeamOrder;
  GameObject* beamStart = BattleTemplates::AddChild(*lazer, "BeamStart", {0.0f, 0.3f});
  BattleTemplates::AddSprite(
      *beamStart,
      Named(BattleTemplates::FlatSprite(SpriteShape::Circle, plan.controlColor), "ally_beam_start"),
      {model.width, model.width}, kBeamOrder + 1);
  GameObject* beamEnd = BattleTemplates::AddChild(*lazer, "BeamEnd", {0.0f, length});
  BattleTemplates::AddSprite(
      *beamEnd, Named(BattleTemplates::FlatSprite(SpriteShape::Star, plan.controlColor), "ally_beam_end"),
      {model.width, model.width}, kBeamOrder + 1);
  GameObject* hitArea = BattleTemplates::AddChild(*lazer, "HitArea", {0.0f, length * 0.5f});
  auto* capsule = hitArea->AddComponent<engine::CapsuleCollider2D>();
  // Centred at half the length like the aiming line, so it covers the beam's full length from the
  // muzzle. Being a child of the laser, it is also active only while the laser is.
  capsule->size = {model.width, length};
  capsule->direction = engine::CapsuleDirection2D::Vertical;
  // The laser is hidden on its own while the aiming line stays on, so enabling the control shows
  // the aim first and the laser waits for its own switch.
  lazer->SetActive(false);

  control->startPos = start;
  control->endPos = end;
  control->skillLazer = lazer;
  control->lazerBeam = beam;
  control->beamStart = beamStart;
  control->beamEnd = beamEnd;
  control->_capsuleCollider = capsule;
  object->SetActive(false);
  return control;
}

// The fire support's volley: its charge look above the ally; the markers are the battle scene's.
MageSkill2Control* BuildVolleyControl(GameObject& root, const AllyPlan& plan) {
  const AllyVolleySkillModel& model = *plan.model.skill2Controll;
  GameObject* object = BattleTemplates::AddChild(root, "Skill2Controll", {0.0f, 0.0f});
  auto* control = object->AddComponent<MageSkill2Control>();
  // The charge sits at the template's own offset from the ally's origin, not at the muzzle.
  GameObject* charge = BattleTemplates::AddChild(*object, "Charge", {model.chargePos.x, model.chargePos.y});
  BattleTemplates::AddSprite(
      *charge,
      Named(BattleTemplates::FlatSprite(SpriteShape::Circle, plan.controlColor), "ally_volley_charge"),
      {0.7f, 0.7f}, kEffectOrder);
  // Shown while the volley charges.
  charge->SetActive(false);
  control->chargeObj = charge;
  // These two are template names, not objects. CheckEffectName has made sure that both are effects
  // of the same file.
  control->bulletPrefab = model.bulletPrefab;
  control->exploxePRefab = model.exploxePRefab;
  control->_soundEffect = model._soundEffect;
  // Unlike the area and the line, the control object itself stays active; only its charge look
  // starts hidden.
  return control;
}

// The seraph's storm: a look over the whole struck circle, kept at the field's middle.
MageSkill3Control* BuildStormControl(GameObject& root, const AllyPlan& plan) {
  const AllyStormSkillModel& model = *plan.model.skill3Controll;
  GameObject* object = BattleTemplates::AddChild(root, "Skill3Controll", {0.0f, 0.0f});
  auto* control = object->AddComponent<MageSkill3Control>();
  GameObject* storm = BattleTemplates::AddChild(*object, "IceParticle", {0.0f, 0.0f});
  // Must sit on the storm look and not on its parent: the look alone is moved to the middle, while
  // the control stays with the ally.
  storm->AddComponent<FieldMiddleAnchor>();
  // The circle and the snow's spread both come from the control's radius, so a change to that
  // constant resizes the look with it.
  const float diameter = 2.0f * MageSkill3Control::kRadius;
  BattleTemplates::AddSprite(
      *storm, Named(BattleTemplates::FlatSprite(SpriteShape::Circle, plan.controlColor), "ally_storm"),
      {diameter, diameter}, kEffectOrder);
  auto* snow = storm->AddComponent<engine::ParticleSystem>();
  snow->rateOverTime = 40.0f;
  snow->startLifetime = 1.2f;
  snow->startSpeed = 0.8f;
  snow->startSize = 0.2f;
  snow->startColor = Color::White();
  snow->shapeRadius = MageSkill3Control::kRadius;
  // Room to spare: 40 particles a second living 1.2 seconds make about 48 at once. Raise this cap
  // if the rate or the lifetime grows past it.
  snow->maxParticles = 80;
  snow->sortingOrder = kEffectOrder + 1;
  // Hides the look and leaves the control active, as with the volley.
  storm->SetActive(false);
  control->iceParticle = storm;
  control->stormAudio = model.stormAudio;
  return control;
}

// The casts are unchecked and hold only because kKinds pairs each control with the class that owns
// the field. A new row that reuses a control with another class would break them.
void BuildControl(GameObject& root, SupportHeroInGameController& hero, const AllyPlan& plan) {
  switch (plan.kind->control) {
    case Control::kNone:
      break;
    case Control::kArea:
      static_cast<EntHeroController&>(hero).aoeSkillcontrol = BuildAreaControl(root, plan);
      break;
    case Control::kLine:
      static_cast<GiantGuardianController&>(hero).skillLineControl = BuildLineControl(root, plan);
      break;
    case Control::kVolley:
      static_cast<FireSupportHeroController&>(hero).skill2Controll = BuildVolleyControl(root, plan);
      break;
    case Control::kStorm:
      static_cast<SeraphHero&>(hero).skill3Controll = BuildStormControl(root, plan);
      break;
  }
}

void BuildAlly(GameObject& root, const AllyPlan& plan) {
  const AllyTemplateModel& model = plan.model;
  // The figure's size comes from the skeleton and places the tap box and both marks, so a taller
  // skeleton moves them without a change to the template.
  const float width = plan.skeleton->width;
  const float height = plan.skeleton->height;

  auto* body = root.AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = plan.skeleton->name();
  body->startingAnimation = model.idle;
  body->loop = true;
  body->sortingOrder = kAllyOrder;

  // The tap on the ally: its figure, on the default layer, so no enemy query ever finds it.
  auto* tap = root.AddComponent<engine::BoxCollider2D>();
  tap->size = {width, height};
  // The ally's origin is at its feet, so the box is raised by half its height: a height of 2
  // covers 0 to 2.
  tap->offset = {0.0f, height * 0.5f};

  // The row's function adds the concrete class and returns it as the base, through which the
  // shared fields are set below.
  SupportHeroInGameController* hero = plan.kind->add(root);
  hero->skeletonAnimation = body;
  hero->idle = model.idle;
  hero->attack = model.attack;
  hero->skill = model.skill;
  // The name of a projectile template; CheckAlly has matched its kind to what this ally fires.
  hero->bulletPrefab = model.bullet;
  hero->soundShoot = model.soundShoot;
  hero->bulletStartPos =
      BattleTemplates::AddChild(root, "BulletStartPos", {model.bulletStartPos.x, model.bulletStartPos.y});

  // The stars share one parent just below the feet, so the group can be moved or hidden as a
  // whole.
  GameObject* stars = BattleTemplates::AddChild(root, "Stars", {0.0f, -0.35f});
  // The count was checked to be 1 to 9. The stars are made at the parent's own point, without any
  // spacing here.
  for (int i = 0; i < model.stars; ++i) {
    GameObject* star = BattleTemplates::AddChild(*stars, ("Star" + std::to_string(i)).c_str(), {0.0f, 0.0f});
    BattleTemplates::AddSprite(
        *star, Named(Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 214, 64)), "rank_star"),
        {0.4f, 0.4f}, kStarOrder);
    // Kept in the order they are made, so index 0 is "Star0".
    hero->starObj.push_back(star);
  }
  hero->starParent = stars;
  // At the top right corner of the figure, while the skill icon stands centred and 0.45 above it:
  // a height of 2 puts the icon at 2.45.
  hero->stunObj = Mark(root, "Stun", {width * 0.5f, height},
                       Named(Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 220, 60)), "stun_star"),
                       {0.45f, 0.45f});
  hero->iconSkill = Mark(
      root, "IconSkill", {0.0f, height + 0.45f},
      Named(Sprite::Make(SpriteShape::Circle, Color::FromBytes(90, 200, 255), "skill"), "ally_skill_ready"),
      {0.6f, 0.6f});
  // Runs after the hero component is added, because the finished control is stored in one of its
  // fields.
  BuildControl(root, *hero, plan);
}

// A hero bullet: its trigger, its rigid body where its kind moves one, its component and the looks
// "Projectile" (the picture) and "Hit".
void BuildBullet(GameObject& root, const ProjectilePlan& plan) {
  const AllyProjectileModel& model = plan.model;
  // Set on the root, where the trigger sits; the children carry looks only.
  root.layer = BulletPlayerNormal::kShotLayer;
  engine::Rigidbody2D* rigid = nullptr;
  // The plain bullet gets no rigid body. The pointer then stays null, and the kNormal case below
  // doesn't read it.
  if (plan.kind != ProjectileKind::kNormal) rigid = root.AddComponent<engine::Rigidbody2D>();
  auto* trigger = root.AddComponent<engine::CircleCollider2D>();
  trigger->radius = model.radius;
  GameObject* flying = BattleTemplates::AddChild(root, "Projectile", {0.0f, 0.0f});
  // The plan is const and shared by every projectile this factory builds, so the sprite is copied
  // and not moved.
  BattleTemplates::AddSprite(*flying, plan.sprite, {model.width, model.height}, kProjectileOrder);
  GameObject* hit = BattleTemplates::AddChild(root, "Hit", {0.0f, 0.0f});
  // The width is used on both axes to keep the flash round even for a long bullet: a width of 0.4
  // makes it 0.8 by 0.8.
  BattleTemplates::AddSprite(
      *hit,
      Named(BattleTemplates::FlatSprite(SpriteShape::Circle, Color::FromBytes(255, 240, 200, 200)),
            "bullet_hit"),
      {model.width * 2.0f, model.width * 2.0f}, kProjectileOrder);
  hit->SetActive(false);

  // One pointer to the common base, so speed and velocity are set in a single place after the
  // switch.
  BulletPlayerNormal* bullet = nullptr;
  switch (plan.kind) {
    case ProjectileKind::kNormal:
      bullet = root.AddComponent<BulletPlayerNormal>();
      break;
    case ProjectileKind::kIce: {
      auto* ice = root.AddComponent<IceMageBullet>();
      ice->_rigid = rigid;
      // For the ice bolt this field takes the splash radius, not the trigger's own radius as it
      // does for the fireball. CheckProjectile guarantees that the value is present and above 0.
      ice->_defaultColliderSize = *model.splashRadius;
      bullet = ice;
      break;
    }
    case ProjectileKind::kRock: {
      auto* rock = root.AddComponent<EntRockByDirection>();
      rock->_rigid = rigid;
      rock->_collider = trigger;
      rock->_image = flying;
      bullet = rock;
      break;
    }
    case ProjectileKind::kFireball: {
      auto* ball = root.AddComponent<FireMageBallByDirection>();
      ball->_rigid = rigid;
      ball->_collider = trigger;
      ball->_image = flying;
      // The fireball flies with the small radius and keeps the hit radius for when it widens. The
      // check allows the two to be equal but never a smaller hit radius.
      ball->_defaultColliderSize = model.radius;
      ball->_activeColliderSize = *model.hitRadius;
      bullet = ball;
      break;
    }
    // BuildProjectile sends the lightning elsewhere. Returning here keeps the null bullet pointer
    // from being used below.
    case ProjectileKind::kLightning:
      return;
  }
  bullet->speed = model.speed;
  bullet->velocity = model.velocity;
}

// The chain lightning: its bolt drawn between the children "Start" and "End", which the chain moves
// from strike to strike.
void BuildLightning(GameObject& root, const ProjectilePlan& plan) {
  // The bolt has no trigger, rigid body or sprite child: its look is this line between two
  // objects.
  auto* line = root.AddComponent<engine::LightningBoltLine>();
  line->color = plan.color;
  line->width = plan.model.width;
  line->sortingOrder = kBeamOrder;
  GameObject* start = BattleTemplates::AddChild(root, "Start", {0.0f, 0.0f});
  // One unit above Start, so the bolt has a length even before its ends are moved.
  GameObject* end = BattleTemplates::AddChild(root, "End", {0.0f, 1.0f});
  line->startObject = start;
  line->endObject = end;
  auto* bolt = root.AddComponent<GiantGuardianLighting>();
  bolt->_lineScript = line;
  // The name of an effect template, checked to be in the same file.
  bolt->_hitImpactFX = plan.model.impact;
}

// The lightning shares no component with the bullets, hence two separate builders.
void BuildProjectile(GameObject& root, const ProjectilePlan& plan) {
  if (plan.kind == ProjectileKind::kLightning)
    BuildLightning(root, plan);
  else
    BuildBullet(root, plan);
}

// The sprite goes on the root itself, so scaling or hiding the effect acts on it directly.
void BuildEffect(GameObject& root, const EffectPlan& plan) {
  BattleTemplates::AddSprite(root, plan.sprite, {plan.model.width, plan.model.height}, kEffectOrder);
}

// ---- Checking: every entry is checked before anything is registered, so a bad file registers no
// template.

class TemplateChecker {
 public:
  // One checker must serve the whole file, because its sets gather what was accepted so far:
  // effects, then projectiles, then allies. A check either returns a finished plan or throws at
  // the first fault it meets.
  explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

  EffectPlan CheckEffect(const AllyEffectModel& model, const std::string& key) {
    Begin("effect", model.name, key);
    // Written as "not above 0" instead of "at most 0", so a NaN fails as well. The other size and
    // speed checks use the same form.
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "the sprite needs a size above 0");
    EffectPlan plan{model, Sprite::Make(Shape(model.shape, key + ".shape"),
                                        ColorOf(model.color, key + ".color"), model.label)};
    // An effect without a label takes its template name as the name of its picture.
    if (model.label.empty()) plan.sprite.name = model.name;
    // From here on projectiles and volleys may refer to this effect.
    effects_.insert(model.name);
    return plan;
  }

  ProjectilePlan CheckProjectile(const AllyProjectileModel& model, const std::string& key) {
    Begin("projectile", model.name, key);
    const auto kind = std::find_if(kProjectileKinds.begin(), kProjectileKinds.end(),
                                   [&](const auto& k) { return k.first == model.kind; });
    // Fail throws, so the iterator points to a real row in the lines below.
    if (kind == kProjectileKinds.end()) Fail(key + ".kind", "unknown projectile kind \"" + model.kind + "\"");
    ProjectilePlan plan{model, kind->second, {}, {}};

    // Refuses an optional field that the kind wouldn't read, instead of ignoring it silently: a
    // hitRadius on an IceMageBullet fails with "hitRadius belongs to FireMageBallByDirection, not
    // to IceMageBullet".
    auto only = [&](bool given, const char* field, ProjectileKind owner) {
      if (given && plan.kind != owner)
        Fail(key + "." + field,
             std::string(field) + " belongs to " + std::string(NameOf(owner)) + ", not to " + model.kind);
    };
    only(static_cast<bool>(model.hitRadius), "hitRadius", ProjectileKind::kFireball);
    only(static_cast<bool>(model.splashRadius), "splashRadius", ProjectileKind::kIce);
    only(!model.impact.empty(), "impact", ProjectileKind::kLightning);

    plan.color = ColorOf(model.color, key + ".color");
    // BuildLightning reads only the colour, the width and the impact, so speed, velocity, radius,
    // height and shape go unchecked for this kind.
    if (plan.kind == ProjectileKind::kLightning) {
      if (!(model.width > 0.0f)) Fail(key + ".width", "the bolt needs a width above 0");
      if (model.impact.empty()) Fail(key + ".impact", "a lightning needs its impact look");
      if (!effects_.count(model.impact))
        Fail(key + ".impact", "no effect \"" + model.impact + "\" in the file");
    } else {
      // A bullet that doesn't move never reaches an enemy nor leaves the field.
      if (!(model.speed > 0.0f)) Fail(key + ".speed", "the speed must be above 0");
      if (!(model.velocity > 0.0f)) Fail(key + ".velocity", "the velocity must be above 0");
      if (!(model.radius > 0.0f)) Fail(key + ".radius", "the trigger needs a radius above 0");
      if (!(model.width > 0.0f) || !(model.height > 0.0f))
        Fail(key + ".width", "the sprite needs a size above 0");
      if (plan.kind == ProjectileKind::kFireball) {
        if (!model.hitRadius) Fail(key + ".hitRadius", "a fireball needs the radius it widens to");
        // With a radius of 0.3, a hitRadius of 0.3 passes and 0.2 fails.
        if (!(*model.hitRadius >= model.radius))
          Fail(key + ".hitRadius", "the hit circle widens: not below the radius");
      }
      // Covers both a missing splash radius and one that isn't above 0.
      if (plan.kind == ProjectileKind::kIce && !(model.splashRadius && *model.splashRadius > 0.0f))
        Fail(key + ".splashRadius", "an ice bolt needs a splash radius above 0");
      plan.sprite = Sprite::Make(Shape(model.shape, key + ".shape"), plan.color, model.label);
      if (model.label.empty()) plan.sprite.name = model.name;
    }
    // The kind is stored with the name, so CheckAlly can tell whether an ally may fire this
    // projectile.
    projectiles_[model.name] = plan.kind;
    return plan;
  }

  AllyPlan CheckAlly(const AllyTemplateModel& model, const std::string& key) {
    // Allies are told apart by number and not by name, so Begin isn't used; ids_ does the work of
    // names_ for them.
    entry_ = "ally " + std::to_string(model.allyID);
    AllyPlan plan{model, nullptr, nullptr, {}, {}};
    if (model.allyID < 1 || model.allyID > BattleTemplates::kAllies)
      Fail(key + ".allyID",
           "the battle holds templates for allies 1 to " + std::to_string(BattleTemplates::kAllies));
    // The insert reports false when the number is already in the set, which makes the second entry
    // the one that fails.
    if (!ids_.insert(model.allyID).second) Fail(key + ".allyID", "a second template for this ally");

    const auto kind =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const KindInfo& k) { return k.name == model.kind; });
    if (kind == kKinds.end()) Fail(key + ".kind", "unknown kind \"" + model.kind + "\"");
    plan.kind = &*kind;

    // Looks in the registry and not in this file, so the skeletons have to be registered before
    // the allies are checked.
    plan.skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    if (!plan.skeleton) Fail(key + ".skeleton", "no skeleton \"" + model.skeleton + "\" is registered");
    // Each animation is paired with its field name, so the error points at the very field that is
    // wrong.
    for (const auto& [animation, field] :
         {std::pair{&model.idle, "idle"}, {&model.attack, "attack"}, {&model.skill, "skill"}}) {
      if (!plan.skeleton->FindAnimation(*animation))
        Fail(key + "." + field,
             "skeleton \"" + model.skeleton + "\" has no animation \"" + *animation + "\"");
    }
    // Every attack ends by playing this animation by name, whatever the template's idle.
    const std::string back = SupportHeroInGameController::kIdleAnimation;
    if (!plan.skeleton->FindAnimation(back))
      Fail(key + ".skeleton", "skeleton \"" + model.skeleton + "\" has no animation \"" + back +
                                  "\", which every attack ends with");

    // Finds projectiles of this file only, so the projectile pass must come first.
    const auto bullet = projectiles_.find(model.bullet);
    if (bullet == projectiles_.end())
      Fail(key + ".bullet", "no projectile \"" + model.bullet + "\" in the file");
    // For example, an EntHeroController given a fireball fails with "EntHeroController fires an
    // EntRockByDirection, not the FireMageBallByDirection", followed by the projectile's name.
    if (!Fires(plan.kind->shot, bullet->second))
      Fail(key + ".bullet", model.kind + " fires " + std::string(plan.kind->projectile) + ", not the " +
                                std::string(NameOf(bullet->second)) + " \"" + model.bullet + "\"");
    if (model.stars < 1 || model.stars > kMaxStars)
      Fail(key + ".stars", "between 1 and " + std::to_string(kMaxStars) + " stars");
    // Needs plan.kind, and completes the plan by filling in the control's colours.
    CheckControls(model, plan, key);
    return plan;
  }

 private:
  void Begin(const char* what, const std::string& name, const std::string& key) {
    // Set before the first Fail, so that even the message about an empty name says what sort of
    // entry it is.
    entry_ = std::string(what) + " \"" + name + "\"";
    if (name.empty()) Fail(key + ".name", "an entry without a name");
    // Projectiles and effects are templates of one namespace.
    if (!names_.insert(name).second) Fail(key + ".name", "a second template of this name");
  }

  // Being noreturn, it lets callers use a looked-up value right after the test. Replacing the
  // throw with a plain return would let them go on with missing values.
  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    throw ContentError(file_, key, entry_ + ": " + message);
  }

  static std::string_view NameOf(ProjectileKind kind) {
    for (const auto& [name, k] : kProjectileKinds)
      if (k == kind) return name;
    return {};
  }

  // Turns an unknown name into an error on the given key, so a plan never holds an unresolved
  // shape. ColorOf does the same for colours.
  SpriteShape Shape(const std::string& name, const std::string& key) const {
    const auto shape = data::SkeletonContent::ShapeByName(name);
    if (!shape) Fail(key, "unknown shape \"" + name + "\"");
    return *shape;
  }

  Color ColorOf(const std::string& name, const std::string& key) const {
    const auto color = Color::Parse(name);
    if (!color) Fail(key, "unknown colour \"" + name + "\"");
    return *color;
  }

  // Separates an empty name from an unknown one, so the message tells whether to fill the field in
  // or to correct it.
  void CheckEffectName(const std::string& name, const std::string& key) const {
    if (name.empty()) Fail(key, "a look is needed");
    if (!effects_.count(name)) Fail(key, "no effect \"" + name + "\" in the file");
  }

  // The kind's own skill control is required; one of another kind would never be used.
  void CheckControls(const AllyTemplateModel& model, AllyPlan& plan, const std::string& key) const {
    // The positions follow the values of Control, like kControlKeys. A new control needs its place
    // in the enum and in both arrays.
    const std::array<bool, 5> given = {
        false, static_cast<bool>(model.aoeSkillcontrol), static_cast<bool>(model.skillLineControl),
        static_cast<bool>(model.skill2Controll), static_cast<bool>(model.skill3Controll)};
    // Starts at 1 because kNone has no field. An ally of a kind without a control therefore passes
    // only if all four fields are absent.
    for (std::size_t i = 1; i < given.size(); ++i) {
      const auto control = static_cast<Control>(i);
      const std::string field(kControlKeys[i]);
      // For example, an EntHeroController with a skill2Controll fails with "skill2Controll belongs
      // to FireSupportHeroController, not to EntHeroController".
      if (given[i] && control != plan.kind->control)
        Fail(key + "." + field,
             field + " belongs to " + std::string(KindOfControl(control)) + ", not to " + model.kind);
      if (!given[i] && control == plan.kind->control)
        Fail(key + "." + field, model.kind + " needs its " + field);
    }
    const std::string at =
        key + "." + std::string(kControlKeys[static_cast<std::size_t>(plan.kind->control)]);
    // The loop above has proved that the kind's own field is present, so the cases read it without
    // a test.
    switch (plan.kind->control) {
      case Control::kNone:
        break;
      case Control::kArea:
        plan.controlColor = ColorOf(model.aoeSkillcontrol->color, at + ".color");
        plan.controlSecondColor = ColorOf(model.aoeSkillcontrol->burstColor, at + ".burstColor");
        break;
      case Control::kLine: {
        const AllyLineSkillModel& line = *model.skillLineControl;
        if (!(line.length > 0.0f)) Fail(at + ".length", "the beam needs a length above 0");
        if (!(line.width > 0.0f)) Fail(at + ".width", "the beam needs a width above 0");
        // The beam's texture repeats once every this many units.
        if (!(line.textureLengthScale > 0.0f))
          Fail(at + ".textureLengthScale", "the texture length must be above 0");
        plan.controlColor = ColorOf(line.color, at + ".color");
        break;
      }
      // Both looks must be effects of this file, which is why the effect pass comes before the
      // allies.
      case Control::kVolley:
        CheckEffectName(model.skill2Controll->bulletPrefab, at + ".bulletPrefab");
        CheckEffectName(model.skill2Controll->exploxePRefab, at + ".exploxePRefab");
        plan.controlColor = ColorOf(model.skill2Controll->chargeColor, at + ".chargeColor");
        break;
      case Control::kStorm:
        plan.controlColor = ColorOf(model.skill3Controll->color, at + ".color");
        break;
    }
  }

  std::string file_;
  // Describes the entry being checked and opens the text of its errors; set anew for each entry.
  std::string entry_;
  // Shared by effects and projectiles, so one of each with the same name also clashes. Both are
  // registered under that bare name.
  std::set<std::string> names_;
  std::set<std::string> effects_;
  std::map<std::string, ProjectileKind> projectiles_;
  std::set<int> ids_;
};

}  // namespace

// The skeletons come first because CheckAlly looks them up in the registry.
void AllyTemplates::Register() {
  data::SkeletonContent::Register(kSkeletonsResource);

  const std::string file = kTemplatesResource;
  const auto list = services::FileUtils::LoadJsonFile<ListAllyTemplate>(file);
  TemplateChecker checker(file);
  // The order of the three passes matters: a projectile may name an effect, and an ally may name a
  // projectile or effects.
  const auto effects = data::CheckEach<EffectPlan>(
      list->listEffect, "listEffect",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckEffect(entry, key); });
  const auto projectiles = data::CheckEach<ProjectilePlan>(
      list->listProjectile, "listProjectile",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckProjectile(entry, key); });
  const auto allies = data::CheckEach<AllyPlan>(
      list->listAllyTemplate, "listAllyTemplate",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckAlly(entry, key); });

  // The factories outlive this function, so the lambda holds plan by value and not by reference to
  // the local list. The loops below do the same.
  for (const auto& plan : effects)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildEffect(root, *plan); });
  for (const auto& plan : projectiles)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildProjectile(root, *plan); });
  // Allies are registered under the name BattleTemplates derives from their number, so the battle
  // can ask for one by its ID.
  for (const auto& plan : allies)
    engine::Templates::Register(BattleTemplates::Ally(plan->model.allyID),
                                [plan](GameObject& root) { BuildAlly(root, *plan); });
}

}  // namespace game::heroes
