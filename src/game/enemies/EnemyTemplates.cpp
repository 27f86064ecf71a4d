/*
 * Turns the enemy templates file into object factories registered with engine::Templates by name.
 * Register loads the list, and a TemplateChecker turns each entry into a plan; only after the last
 * check are the factories registered, each building a GameObject from its plan when run. Effects
 * are checked before projectiles and projectiles before enemies, because each later check looks up
 * names the earlier ones stored. The kKinds table links a kind's name to its component and to the
 * code that checks and builds its section. Two id tables, filled at the end of Register, answer
 * the lookups by enemy id and boss id.
 */
#include "game/enemies/EnemyTemplates.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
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
#include "engine/physics/LayerMask.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/assets/TemplateListCheck.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/enemies/bosses/BossStoneGolem.h"
#include "game/enemies/bosses/BossStoneGolemHunter.h"
#include "game/enemies/bosses/BossThorn.h"
#include "game/enemies/bosses/BossTombKeeper.h"
#include "game/enemies/bosses/EnemyBossGnoll.h"
#include "game/enemies/bosses/EnemyBossOrcChieftian.h"
#include "game/enemies/kinds/EnemyBandit.h"
#include "game/enemies/kinds/EnemyDevilFrog.h"
#include "game/enemies/kinds/EnemyHarpy.h"
#include "game/enemies/kinds/EnemyOrcRider.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/OwnHitIntakeKinds.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "game/enemies/kinds/RevivingSplittingKinds.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::enemies {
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

// A sprite named after its label, or after `fallback` when it has none.
Sprite PictureSprite(SpriteShape shape, Color color, const std::string& label, const std::string& fallback) {
  Sprite sprite = Sprite::Make(shape, color, label);
  if (label.empty()) sprite.name = fallback;
  return sprite;
}

// Serves both as the tag and as the layer name, so Register has to make the layer before
// BuildEnemy looks it up for a spawned enemy.
constexpr const char* kEnemyTag = "Enemy";

// Drawing order on the field: shadows under every figure, then the figures (in depth order among
// themselves), their burn, slow and poison visuals, the projectiles, and the bars and marks on top.
constexpr int kShadowOrder = 8;
// One step is left free above the shadows: the foot dust is drawn at kShadowOrder + 1 = 9, still
// under the body.
constexpr int kBodyOrder = 10;
// Also the order of the effect templates and of the looks that kinds add, so these cover the
// figure at 10 and stay under the projectiles at 30.
constexpr int kEffectOrder = 12;
constexpr int kProjectileOrder = 30;
// The bar's fill takes kBarOrder + 1 = 41, so the marks have to start at 42 or later to stay on
// top of it.
constexpr int kBarOrder = 40;
constexpr int kMarkOrder = 42;

// The parts an enemy template may carry, by the `Enemy` field each fills.
enum Part {
  // The values serve as indexes into kPartNames and as bit numbers in Parts, so they must run from
  // 0 without gaps.
  kBar,
  kShadow,
  kStunMark,
  kFootDust,
  kBuffIcon,
  kFireEffect,
  kIceEffect,
  kPoisonEffect,
  // Has to stay last, since it sizes both the name array and the bit set.
  kPartCount
};
// Each name stands at the index of its enumerator: "footDust" is found at index 3, which sets the
// bit kFootDust. Reordering one list without the other would build the wrong part, and an
// enumerator added without a name would leave an empty name at the end that still compiles.
constexpr std::array<std::string_view, kPartCount> kPartNames = {"heathObj",  "_shadow",         "stunObj",
                                                                 "footDust",  "_buffController", "fireEffect",
                                                                 "iceEffect", "poisonEffect"};
using Parts = std::bitset<kPartCount>;

// The kind components by class name. A kind with template fields of its own reads them from a
// section of its entry named after it, which only that kind may carry; its class checks and builds it.
using AddKind = Enemy* (*)(GameObject&);
using HasSection = bool (*)(const EnemyTemplateModel&);
using CheckSection = void (*)(const KindTemplateCheck&, const EnemyTemplateModel&);
using BuildSection = void (*)(Enemy&, const KindTemplateBuild&);

// For a kind without a section the has, check and build pointers stay null, and CheckSections and
// BuildEnemy test them before calling.
struct KindEntry {
  std::string_view name;
  AddKind add = nullptr;
  std::string_view section;
  HasSection has = nullptr;
  CheckSection check = nullptr;
  BuildSection build = nullptr;
};

// Gives every kind the same plain function signature so that it fits the table; K must derive from
// Enemy for the returned pointer to convert.
template <class K>
Enemy* Add(GameObject& root) {
  return root.AddComponent<K>();
}

template <class K>
constexpr KindEntry Plain(std::string_view name) {
  return {name, &Add<K>, {}, nullptr, nullptr, nullptr};
}

// A missing section is a section with every default.
template <class K, auto Member>
constexpr KindEntry Sectioned(std::string_view name, std::string_view section) {
  using S = typename std::remove_cvref_t<decltype(std::declval<EnemyTemplateModel>().*Member)>::element_type;
  // S is the section struct behind the shared_ptr that Member points to. The lambdas capture
  // nothing, since K and Member are template arguments, and that is what lets them convert to the
  // plain function pointers of KindEntry.
  return {name,
          &Add<K>,
          section,
          [](const EnemyTemplateModel& m) { return static_cast<bool>(m.*Member); },
          [](const KindTemplateCheck& check, const EnemyTemplateModel& m) {
            // The defaults go through the same check as a written section, so a kind whose
            // defaults don't pass it can't be listed without its section.
            K::CheckTemplate(check, m.*Member ? *(m.*Member) : S{});
          },
          [](Enemy& enemy, const KindTemplateBuild& build) {
            // The cast holds because BuildEnemy takes add and build from the same table entry. The
            // conditional yields a temporary copy of the section, given or default, that ends with
            // the call, so BuildTemplate mustn't keep a reference or pointer into it.
            K::BuildTemplate(static_cast<K&>(enemy), build,
                             build.model.*Member ? *(build.model.*Member) : S{});
          }};
}

using M = EnemyTemplateModel;
// A new kind needs a row here and the array size raised with it: a size larger than the number of
// rows would leave a nameless entry with a null add. The section text only forms the key of error
// messages; the field that is read from the file is named in EnemyTemplateModel::JsonFields, so
// the two must be kept the same.
const std::array<KindEntry, 23> kKinds = {{
    Plain<Enemy>("Enemy"),
    Plain<EnemyGnoll>("EnemyGnoll"),
    Plain<EnemyDevilTurtle>("EnemyDevilTurtle"),
    Plain<EnemyWolf>("EnemyWolf"),
    Plain<EnemyVulture>("EnemyVulture"),
    Plain<EnemyChildSpider>("EnemyChildSpider"),
    Plain<EnemyOrcRider>("EnemyOrcRider"),
    Plain<EnemyBandit>("EnemyBandit"),
    Plain<EnemyThorn>("EnemyThorn"),
    Sectioned<EnemyHarpy, &M::harpy>("EnemyHarpy", "harpy"),
    Sectioned<EnemyDevilFrog, &M::devilFrog>("EnemyDevilFrog", "devilFrog"),
    Sectioned<EnemyLizardRider, &M::lizardRider>("EnemyLizardRider", "lizardRider"),
    Sectioned<EnemyGargoyle, &M::gargoyle>("EnemyGargoyle", "gargoyle"),
    Sectioned<EnemyGhoul, &M::ghoul>("EnemyGhoul", "ghoul"),
    Plain<EnemySandWarrior>("EnemySandWarrior"),
    Sectioned<EnemyGiantSpider, &M::giantSpider>("EnemyGiantSpider", "giantSpider"),
    Sectioned<BossStoneGolem, &M::stoneGolem>("BossStoneGolem", "stoneGolem"),
    Sectioned<BossThorn, &M::thornBoss>("BossThorn", "thornBoss"),
    Sectioned<BossTombKeeper, &M::tombKeeper>("BossTombKeeper", "tombKeeper"),
    Sectioned<EnemyBossOrcChieftian, &M::orcChieftain>("EnemyBossOrcChieftian", "orcChieftain"),
    Sectioned<EnemyBossGnoll, &M::gnollBoss>("EnemyBossGnoll", "gnollBoss"),
    Sectioned<BossMotherThornHunter, &M::motherThornHunter>("BossMotherThornHunter", "motherThornHunter"),
    Sectioned<BossStoneGolemHunter, &M::stoneGolemHunter>("BossStoneGolemHunter", "stoneGolemHunter"),
}};
// CheckProjectile accepts just these two kinds, and BuildProjectile takes whatever isn't a
// fireball for a thorn bullet, so a third kind needs a change in both places.
constexpr std::string_view kThornBullet = "ThornBullet";
constexpr std::string_view kBigFireBall = "BigFireBall";
// Hero bullets find the fireballs they may shoot down by this tag.
constexpr const char* kFireBallTag = "BossSkillBullet";

// The upper end of the range CheckEnemy accepts; an enumerator added after ZigZagMove would be
// refused until this names it instead.
constexpr int kLastMove = static_cast<int>(MoveObject::Move::ZigZagMove);

// The run's reset empties it.
std::map<int, std::string>& IdTable() {
  // Maps an enemy id to its template name. Register stores only ids above 0, and AssetList relies
  // on that when it turns an id into an index.
  static services::ResetOnNewRun<std::map<int, std::string>> table;
  return table;
}

// The hunter bosses' templates by boss id; the run's reset empties it.
std::map<int, std::string>& HunterTable() {
  static services::ResetOnNewRun<std::map<int, std::string>> table;
  return table;
}

// An enemy entry that passed every check: what its factory builds from.
struct EnemyPlan {
  // A copy of the entry, so the plan doesn't depend on the loaded list, which is gone once
  // Register returns.
  EnemyTemplateModel model;
  // Shared ownership keeps the skeleton data alive for as long as the plan exists.
  std::shared_ptr<const engine::SkeletonData> skeleton;
  // Points into kKinds, which lives as long as the program; CheckEnemy never returns a plan with
  // this null.
  const KindEntry* kind = nullptr;
  Parts parts;
};

// An effect entry that passed every check.
struct EffectPlan {
  EnemyEffectModel model;
  // Made once during the check, so building an effect doesn't parse the shape and colour names
  // again.
  Sprite sprite;
};

// A projectile entry that passed every check.
struct ProjectilePlan {
  EnemyProjectileModel model;
  Sprite sprite;
};

// ---- Building.

// The hit-point bar over the head: a dark back and a fill whose width is the full bar.
void AddBar(GameObject& root, Enemy& enemy, float width, float height) {
  // The bar hangs 0.2 above the figure: at height 2 it sits at y = 2.2.
  GameObject* bar = BattleTemplates::AddChild(root, "HealthBar", {0.0f, height + 0.2f});
  // The back is 0.06 larger than the fill in both directions (0.16 against 0.1 in height), which
  // leaves a dark rim around it.
  BattleTemplates::AddSprite(
      *bar, BattleTemplates::FlatSprite(SpriteShape::Rect, Color::FromBytes(40, 20, 20, 200)),
      {width + 0.06f, 0.16f}, kBarOrder);
  GameObject* fill = BattleTemplates::AddChild(*bar, "Fill", {0.0f, 0.0f});
  // Both sprites share one position, so the fill needs the higher order to be seen over the back.
  // The enemy gets the fill's renderer apart from the bar object, as one shows the hit points and
  // the other is shown or hidden.
  enemy.heathSprite = BattleTemplates::AddSprite(
      *fill, BattleTemplates::FlatSprite(SpriteShape::Rect, Color::FromBytes(214, 48, 40)), {width, 0.1f},
      kBarOrder + 1);
  enemy.heathObj = bar;
  // Hidden until the first hit that hurts.
  bar->SetActive(false);
}

void AddFootDust(GameObject& root, Enemy& enemy) {
  GameObject* dust = BattleTemplates::AddChild(root, "FootDust", {0.0f, 0.05f});
  auto* particles = dust->AddComponent<engine::ParticleSystem>();
  // With no steady rate the dust comes from the burst alone: two particles every 0.4 with a life
  // of 0.5 make at most four at a time, well under maxParticles.
  particles->rateOverTime = 0.0f;
  // The stun and the death stretch the first burst's interval to still the dust.
  particles->bursts = {{0.0f, 2, 0.4f}};
  particles->startLifetime = 0.5f;
  particles->startSpeed = 0.6f;
  particles->startSize = 0.12f;
  particles->startColor = Color::FromBytes(184, 165, 138, 150);
  particles->shapeRadius = 0.2f;
  particles->maxParticles = 12;
  particles->sortingOrder = kShadowOrder + 1;
  enemy.footDust = particles;
}

// The icon stands level with the bar and to its right: for a figure 1 wide and 2 high it is at
// (0.75, 2.2), so its 0.32 width starts at 0.59, just past the bar's edge at 0.53.
void AddBuffIcon(GameObject& root, Enemy& enemy, float width, float height) {
  GameObject* holder = BattleTemplates::AddChild(root, "BuffIcon", {width * 0.5f + 0.25f, height + 0.2f});
  auto* icons = holder->AddComponent<BuffDebuffIconController>();
  GameObject* armour = BattleTemplates::AddChild(*holder, "ArmorIcon", {0.0f, 0.0f});
  BattleTemplates::AddSprite(
      *armour, Named(Sprite::Make(SpriteShape::Diamond, Color::FromBytes(90, 150, 230), "+"), "buff_armor"),
      {0.32f, 0.32f}, kMarkOrder);
  // Only the icon starts hidden; the holder that carries the controller stays active.
  armour->SetActive(false);
  icons->_armorIcon = armour;
  enemy._buffController = icons;
}

// Builds one status visual, centred on the body and a little smaller than it: a figure of 1 × 2
// gets a sprite of 0.8 × 1.4 at y = 1. It starts hidden, and the caller stores the returned object
// in the matching Enemy field.
GameObject* AddEffect(GameObject& root, const char* name, const char* picture, SpriteShape shape, Color color,
                      float width, float height) {
  GameObject* effect = BattleTemplates::AddChild(root, name, {0.0f, height * 0.5f});
  BattleTemplates::AddSprite(*effect, Named(BattleTemplates::FlatSprite(shape, color), picture),
                             {width * 0.8f, height * 0.7f}, kEffectOrder);
  effect->SetActive(false);
  return effect;
}

// Builds just the parts whose bit is set; for a part that isn't listed the Enemy field keeps the
// value its class gave it. Width and height are the skeleton's, not the collider's.
void AddParts(GameObject& root, Enemy& enemy, const Parts& parts, float width, float height) {
  // The shadow is a flattened circle at the feet with a least height of 0.25: a width of 2 gives
  // 0.6, while a width of 0.5 would give 0.15 and is raised to 0.25.
  if (parts[kShadow]) {
    GameObject* shadow = BattleTemplates::AddChild(root, "Shadow", {0.0f, 0.0f});
    BattleTemplates::AddSprite(
        *shadow,
        Named(BattleTemplates::FlatSprite(SpriteShape::Circle, Color::FromBytes(0, 0, 0, 90)), "shadow"),
        {width * 0.9f, std::max(0.25f, width * 0.3f)}, kShadowOrder);
    enemy._shadow = shadow;
  }
  if (parts[kFootDust]) AddFootDust(root, enemy);
  if (parts[kFireEffect])
    enemy.fireEffect = AddEffect(root, "FireEffect", "status_fire", SpriteShape::Triangle,
                                 Color::FromBytes(255, 120, 30, 130), width, height);
  if (parts[kIceEffect])
    enemy.iceEffect = AddEffect(root, "IceEffect", "status_ice", SpriteShape::Diamond,
                                Color::FromBytes(150, 210, 255, 130), width, height);
  if (parts[kPoisonEffect])
    enemy.poisonEffect = AddEffect(root, "PoisonEffect", "status_poison", SpriteShape::Circle,
                                   Color::FromBytes(110, 200, 60, 130), width, height);
  if (parts[kBar]) AddBar(root, enemy, width, height);
  if (parts[kStunMark]) {
    // The mark's object stands at the middle of the body, where the heroes aim; its star shows over
    // the head.
    GameObject* mark = BattleTemplates::AddChild(root, "StunMark", {0.0f, height * 0.5f});
    // The offset counts from the mark and not from the feet: at height 2 the mark is at y = 1 and
    // the star 1.5 above it, so at 2.5, clear of the bar at 2.2.
    GameObject* star = BattleTemplates::AddChild(*mark, "Star", {0.0f, height * 0.5f + 0.5f});
    BattleTemplates::AddSprite(
        *star, Named(Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 220, 60)), "stun_star"),
        {0.45f, 0.45f}, kMarkOrder);
    mark->SetActive(false);
    enemy.stunObj = mark;
  }
  if (parts[kBuffIcon]) AddBuffIcon(root, enemy, width, height);
}

// Copies the flat kind fields to the component. CheckKindFields has already refused them on any
// other kind, so a cast that finds nothing here loses no value from the file. A distance left out
// keeps the component's own default.
void SetKindFields(GameObject& root, Enemy& enemy, const EnemyTemplateModel& model) {
  if (auto* rider = dynamic_cast<EnemyOrcRider*>(&enemy); rider && model._distanceToStopRun)
    rider->_distanceToStopRun = *model._distanceToStopRun;
  if (auto* bandit = dynamic_cast<EnemyBandit*>(&enemy); bandit && model._distanceToVisable)
    bandit->_distanceToVisable = *model._distanceToVisable;
  if (auto* thorn = dynamic_cast<EnemyThorn*>(&enemy)) {
    thorn->thornBulletPrefab = model.thornBulletPrefab;
    // Without a given point the muzzle is at the enemy's feet, (0, 0).
    const TemplatePoint muzzle = model.thornBulletPos ? *model.thornBulletPos : TemplatePoint{};
    // The muzzle is a child object rather than a stored position, so it moves along with the
    // enemy.
    thorn->thornBulletPos = BattleTemplates::AddChild(root, "BulletPos", {muzzle.x, muzzle.y});
  }
}

// Runs each time the template's factory is called. The order matters: the body, collider and walk
// come first because the kind component is given pointers to them, and the kind's own build comes
// last because it may use all the parts.
void BuildEnemy(GameObject& root, const EnemyPlan& plan) {
  const EnemyTemplateModel& model = plan.model;
  root.tag = kEnemyTag;
  root.layer = engine::LayerMask::NameToLayer(kEnemyTag);

  // The skeleton sits on the root, so its visibility calls reach the kind component.
  auto* body = root.AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = plan.skeleton->name();
  body->initialSkinName = model.skin;
  body->startingAnimation = model.move;
  body->loop = true;
  body->sortingOrder = kBodyOrder;

  engine::Collider2D* collider = nullptr;
  // CheckCollider let exactly one form through, so a radius of 0 means that both width and height
  // are above 0.
  if (model.collider.radius > 0.0f) {
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->radius = model.collider.radius;
    collider = circle;
  } else {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->size = {model.collider.width, model.collider.height};
    collider = box;
  }
  collider->offset = {model.collider.offset.x, model.collider.offset.y};

  auto* walk = root.AddComponent<MoveObject>();
  walk->move = model.walk.move;
  walk->isMoveUp = model.walk.isMoveUp;
  walk->isMoveRight = model.walk.isMoveRight;

  // The component's concrete class comes from the table, while the fields set below are those
  // every Enemy has.
  Enemy* enemy = plan.kind->add(root);
  enemy->skeletonAnimation = body;
  enemy->_meshRenderer = body;
  enemy->_collider = collider;
  enemy->_moveObj = walk;
  enemy->attack = model.attack;
  enemy->idle = model.idle;
  enemy->move = model.move;
  enemy->die = model.die;
  enemy->defaultSpeed = model.defaultSpeed;
  enemy->_ignoreFallback = model._ignoreFallback;
  AddParts(root, *enemy, plan.parts, plan.skeleton->width, plan.skeleton->height);
  SetKindFields(root, *enemy, model);
  // Null for a kind without a section. The KindTemplateBuild is a temporary that refers to the
  // root and the plan's model, so the kind's code mustn't keep it after the call.
  if (plan.kind->build)
    plan.kind->build(*enemy, KindTemplateBuild{root, model, plan.skeleton->width, plan.skeleton->height});
}

void BuildEffect(GameObject& root, const EffectPlan& plan) {
  BattleTemplates::AddSprite(root, plan.sprite, {plan.model.width, plan.model.height}, kEffectOrder);
}

void BuildProjectile(GameObject& root, const ProjectilePlan& plan) {
  const EnemyProjectileModel& model = plan.model;
  BattleTemplates::AddSprite(root, plan.sprite, {model.width, model.height}, kProjectileOrder);
  root.AddComponent<engine::CircleCollider2D>()->radius = model.radius;
  // A fireball takes neither dpsDamage nor dpsTime from its entry; those two values count for
  // thorn bullets only.
  if (model.kind == kBigFireBall) {
    root.tag = kFireBallTag;
    auto* ball = root.AddComponent<BigFireBall>();
    ball->speed = model.speed;
    ball->velocity = model.velocity;
    ball->damage = model.damage;
    ball->stun = model.stun;
    ball->explorePrefabs = model.exploreObj;
    return;
  }
  // Only the thorn kind is left here, as CheckProjectile refused every name but the two known
  // ones.
  auto* bullet = root.AddComponent<ThornBullet>();
  bullet->speed = model.speed;
  bullet->velocity = model.velocity;
  bullet->damage = model.damage;
  bullet->stun = model.stun;
  bullet->dpsDamage = model.dpsDamage;
  bullet->dpsTime = model.dpsTime;
  bullet->exploreObj = model.exploreObj;
}

// ---- Checking: every entry is checked before anything is registered, so a bad file registers nothing.

class TemplateChecker {
 public:
  // One checker serves one load of the file: its sets grow with every entry and are never emptied,
  // so checking the same entry twice would fail as a duplicate.
  explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

  // Enemy templates may name each other in any order.
  void KnowEnemyNames(const std::vector<EnemyTemplateModel>& list) {
    // The names are taken in unchecked; an empty or repeated one is refused when its own entry is
    // checked.
    for (const auto& model : list) enemyNames_.insert(model.name);
  }

  EffectPlan CheckEffect(const EnemyEffectModel& model, const std::string& key) {
    Begin("effect", model.name, key);
    const auto shape = data::SkeletonContent::ShapeByName(model.shape);
    // Fail throws and never returns, so the values can be dereferenced further down without
    // another test.
    if (!shape) Fail(key + ".shape", "unknown shape \"" + model.shape + "\"");
    const auto color = Color::Parse(model.color);
    if (!color) Fail(key + ".color", "unknown colour \"" + model.color + "\"");
    // Written as a negated comparison so that NaN is refused along with 0 and negative sizes.
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "an effect needs a size above 0");
    // Stored only once the entry has passed; the projectiles' exploreObj and the kinds'
    // RequireEffect look the name up here.
    effects_.insert(model.name);
    return {model, PictureSprite(*shape, *color, model.label, model.name)};
  }

  ProjectilePlan CheckProjectile(const EnemyProjectileModel& model, const std::string& key) {
    Begin("projectile", model.name, key);
    if (model.kind != kThornBullet && model.kind != kBigFireBall)
      Fail(key + ".kind", "unknown projectile kind \"" + model.kind + "\"");
    // A projectile that doesn't move never reaches the castle nor leaves the field.
    if (!(model.speed > 0.0f)) Fail(key + ".speed", "the speed must be above 0");
    if (!(model.velocity > 0.0f)) Fail(key + ".velocity", "the velocity must be above 0");
    // Unlike the speeds above, these may be 0, which is the default for the stun and the two dps
    // values.
    for (const auto& [value, field] : {std::pair{model.damage, "damage"},
                                       {model.stun, "stun"},
                                       {model.dpsDamage, "dpsDamage"},
                                       {model.dpsTime, "dpsTime"}})
      if (value < 0.0f) Fail(key + "." + field, std::string(field) + " can't be negative");
    if (!(model.radius > 0.0f)) Fail(key + ".radius", "the trigger needs a radius above 0");
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "the sprite needs a size above 0");
    // An empty name means no effect. This file's effects aren't registered yet at this point, so
    // they are looked up in the checker's own set; engine::Templates answers for templates
    // registered earlier from elsewhere.
    if (!model.exploreObj.empty() && !effects_.count(model.exploreObj) &&
        !engine::Templates::Has(model.exploreObj))
      Fail(key + ".exploreObj",
           "no effect \"" + model.exploreObj + "\" in the file nor a template of that name");
    const auto shape = data::SkeletonContent::ShapeByName(model.shape);
    if (!shape) Fail(key + ".shape", "unknown shape \"" + model.shape + "\"");
    const auto color = Color::Parse(model.color);
    if (!color) Fail(key + ".color", "unknown colour \"" + model.color + "\"");
    // The kind is kept with the name so that a boss's section can ask for a thorn bullet or a
    // fireball in particular.
    projectiles_[model.name] = model.kind;
    return {model, PictureSprite(*shape, *color, model.label, model.name)};
  }

  EnemyPlan CheckEnemy(const EnemyTemplateModel& model, const std::string& key) {
    Begin("template", model.name, key);
    EnemyPlan plan{model, nullptr, nullptr, {}};
    if (model.enemyID < 0) Fail(key + ".enemyID", "an enemy id can't be negative");
    // insert reports false when the id is already in the set. Id 0 means none and skips the test,
    // so many templates may have it, while a second template with id 7 fails.
    if (model.enemyID > 0 && !ids_.insert(model.enemyID).second)
      Fail(key + ".enemyID", "a second template for enemy id " + std::to_string(model.enemyID));
    if (model.bossHunterID < 0) Fail(key + ".bossHunterID", "a boss id can't be negative");
    // Boss ids have a set of their own, so the same number may serve as one template's enemy id
    // and another's boss id.
    if (model.bossHunterID > 0 && !hunterIds_.insert(model.bossHunterID).second)
      Fail(key + ".bossHunterID", "a second hunter boss for boss id " + std::to_string(model.bossHunterID));

    const auto kind =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const KindEntry& k) { return k.name == model.kind; });
    if (kind == kKinds.end()) Fail(key + ".kind", "unknown kind \"" + model.kind + "\"");
    plan.kind = &*kind;
    // Only a hunter boss can stand as the boss of the boss-hunter battle.
    if (model.bossHunterID > 0 && model.kind != "BossMotherThornHunter" &&
        model.kind != "BossStoneGolemHunter")
      Fail(key + ".bossHunterID", "kind " + model.kind + " is not a hunter boss");

    // Looks among the registered skeletons, which is why Register loads the skeleton content
    // before it checks enemies.
    plan.skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    if (!plan.skeleton) Fail(key + ".skeleton", "no skeleton \"" + model.skeleton + "\" is registered");
    if (!model.skin.empty() && !plan.skeleton->FindSkin(model.skin))
      Fail(key + ".skin", "skeleton \"" + model.skeleton + "\" has no skin \"" + model.skin + "\"");
    for (const auto& [animation, field] : {std::pair{&model.attack, "attack"},
                                           {&model.idle, "idle"},
                                           {&model.move, "move"},
                                           {&model.die, "die"}}) {
      // An animation may be left out; only a name that is given has to exist in the skeleton.
      if (!animation->empty() && !plan.skeleton->FindAnimation(*animation))
        Fail(key + "." + field,
             "skeleton \"" + model.skeleton + "\" has no animation \"" + *animation + "\"");
    }

    CheckCollider(model.collider, key + ".collider");
    // An enum variable can hold a number that no enumerator has, so the range is tested before the
    // value reaches MoveObject.
    const int move = static_cast<int>(model.walk.move);
    if (move < 0 || move > kLastMove) Fail(key + ".walk.move", "unknown path kind " + std::to_string(move));
    // The walk animation's rate is the speed divided by it.
    if (!(model.defaultSpeed > 0.0f)) Fail(key + ".defaultSpeed", "the default speed must be above 0");

    for (std::size_t i = 0; i < model.parts.size(); ++i) {
      const auto part = std::find(kPartNames.begin(), kPartNames.end(), model.parts[i]);
      if (part == kPartNames.end())
        Fail(Indexed(key + ".parts", i), "unknown part \"" + model.parts[i] + "\"");
      // The position in kPartNames is also the Part value: the list "_shadow", "stunObj" sets bits
      // 1 and 2.
      const auto index = static_cast<std::size_t>(part - kPartNames.begin());
      if (plan.parts[index]) Fail(Indexed(key + ".parts", i), "part \"" + model.parts[i] + "\" listed twice");
      plan.parts.set(index);
    }
    CheckKindFields(model, key);
    CheckSections(model, key, *plan.kind, *plan.skeleton);
    return plan;
  }

 private:
  // Starts every entry's check. The entry's description is set before anything can fail, because
  // Fail puts it at the head of each message; otherwise an error would name the entry checked
  // before.
  void Begin(const char* what, const std::string& name, const std::string& key) {
    entry_ = std::string(what) + " \"" + name + "\"";
    if (name.empty()) Fail(key + ".name", "an entry without a name");
    // One set covers effects, projectiles and enemies alike, since all three are registered by
    // name in engine::Templates; an effect and an enemy can't share a name.
    if (!names_.insert(name).second) Fail(key + ".name", "a second template of this name");
  }

  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    throw ContentError(file_, key, entry_ + ": " + message);
  }

  void CheckCollider(const EnemyColliderModel& collider, const std::string& key) const {
    if (collider.radius < 0.0f || collider.width < 0.0f || collider.height < 0.0f)
      Fail(key, "a collider's size can't be negative");
    const bool circle = collider.radius > 0.0f;
    const bool box = collider.width > 0.0f || collider.height > 0.0f;
    // Equal flags cover both wrong cases: a radius of 0.5 with a width of 1 makes both true, and a
    // collider with no size at all makes both false.
    if (circle == box) Fail(key, "give either a radius or a width and a height");
    // A width of 1 with a height of 0 counts as a box above and is refused here.
    if (box && !(collider.width > 0.0f && collider.height > 0.0f))
      Fail(key, "a box needs a width and a height");
  }

  // A kind field on another kind would be silently ignored, so it is refused.
  void CheckKindFields(const EnemyTemplateModel& model, const std::string& key) const {
    // Fails when a field is given and the entry is of another kind than the one that owns it; a
    // field left out passes on any kind.
    auto only = [&](bool given, const char* field, std::string_view kind) {
      if (given && model.kind != kind)
        Fail(key + "." + field,
             std::string(field) + " belongs to " + std::string(kind) + ", not to " + model.kind);
    };
    only(static_cast<bool>(model._distanceToStopRun), "_distanceToStopRun", "EnemyOrcRider");
    only(static_cast<bool>(model._distanceToVisable), "_distanceToVisable", "EnemyBandit");
    only(!model.thornBulletPrefab.empty(), "thornBulletPrefab", "EnemyThorn");
    only(static_cast<bool>(model.thornBulletPos), "thornBulletPos", "EnemyThorn");
    // The pointers are null for a distance left out, so each is tested before it is read.
    for (const auto& [value, field] : {std::pair{model._distanceToStopRun.get(), "_distanceToStopRun"},
                                       {model._distanceToVisable.get(), "_distanceToVisable"}})
      if (value && *value < 0.0f) Fail(key + "." + field, std::string(field) + " can't be negative");
    if (model.kind == "EnemyThorn") {
      if (model.thornBulletPrefab.empty()) Fail(key + ".thornBulletPrefab", "a thorn needs a projectile");
      // Works only because the projectiles were checked, and so stored, before the first enemy.
      if (!projectiles_.count(model.thornBulletPrefab))
        Fail(key + ".thornBulletPrefab", "no projectile \"" + model.thornBulletPrefab + "\" in the file");
    }
  }

  // The check a kind's own code runs on its section, failing under the section's key.
  class SectionCheck : public KindTemplateCheck {
   public:
    // Holds references to the checker and the skeleton, so it is good only for the length of the
    // kind's check call and mustn't be kept.
    SectionCheck(const TemplateChecker& owner, std::string key, const engine::SkeletonData& skeleton)
        : owner_(owner), key_(std::move(key)), skeleton_(skeleton) {}
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
      // An empty field name puts the error on the section itself, without a trailing dot in the
      // key.
      owner_.Fail(field.empty() ? key_ : key_ + "." + field, message);
    }
    const engine::SkeletonData& Skeleton() const override { return skeleton_; }
    bool HasProjectile(const std::string& name) const override { return owner_.projectiles_.count(name) > 0; }
    std::string ProjectileKind(const std::string& name) const override {
      const auto found = owner_.projectiles_.find(name);
      return found == owner_.projectiles_.end() ? std::string() : found->second;
    }
    // Knows the effects of this file alone, whereas a projectile's exploreObj may also name a
    // template registered earlier.
    bool HasEffect(const std::string& name) const override { return owner_.effects_.count(name) > 0; }
    bool HasEnemyTemplate(const std::string& name) const override {
      return owner_.enemyNames_.count(name) > 0;
    }

   private:
    const TemplateChecker& owner_;
    std::string key_;
    const engine::SkeletonData& skeleton_;
  };

  void CheckSections(const EnemyTemplateModel& model, const std::string& key, const KindEntry& kind,
                     const engine::SkeletonData& skeleton) const {
    // Refuses a section that belongs to another kind: an EnemyGhoul entry with a "harpy" section
    // fails under the key ending in ".harpy".
    for (const KindEntry& other : kKinds)
      if (other.has && other.has(model) && other.name != kind.name)
        Fail(key + "." + std::string(other.section), "the section \"" + std::string(other.section) +
                                                         "\" belongs to " + std::string(other.name) +
                                                         ", not to " + model.kind);
    // Runs for every kind that has a section, even when the entry leaves it out; the defaults are
    // then checked under the same key.
    if (kind.check) kind.check(SectionCheck(*this, key + "." + std::string(kind.section), skeleton), model);
  }

  std::string file_;
  // The entry now being checked, such as: effect "Burst". Begin replaces it for each entry.
  std::string entry_;
  std::set<std::string> names_;
  // Projectile name to kind name, holding only the projectiles that passed their check.
  std::map<std::string, std::string> projectiles_;
  std::set<std::string> effects_;
  std::set<std::string> enemyNames_;
  std::set<int> ids_;
  std::set<int> hunterIds_;
};

}  // namespace

void EnemyTemplates::Register() {
  // A negative number means the layer doesn't exist yet, so calling Register again doesn't add it
  // twice.
  if (engine::LayerMask::NameToLayer(kEnemyTag) < 0) engine::LayerMask::Register(kEnemyTag, kEnemyLayer);
  data::SkeletonContent::Register(kSkeletonsResource);

  const std::string file = kTemplatesResource;
  const auto list = services::FileUtils::LoadJsonFile<ListEnemyTemplate>(file);
  TemplateChecker checker(file);
  // Has to come before the enemies are checked, as a section may name an enemy that stands later
  // in the list.
  checker.KnowEnemyNames(list->listEnemyTemplate);
  // The three passes must stay in this order: projectiles look up effects, and enemies look up
  // both.
  const auto effects = data::CheckEach<EffectPlan>(
      list->listEffect, "listEffect",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckEffect(entry, key); });
  const auto projectiles = data::CheckEach<ProjectilePlan>(
      list->listProjectile, "listProjectile",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckProjectile(entry, key); });
  const auto enemies = data::CheckEach<EnemyPlan>(
      list->listEnemyTemplate, "listEnemyTemplate",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckEnemy(entry, key); });

  // The plan is captured by value because the factory runs long after the loop variable is gone.
  for (const auto& plan : effects)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildEffect(root, *plan); });
  for (const auto& plan : projectiles)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildProjectile(root, *plan); });
  // The tables are filled here and moved into place at the end, so they replace the old ones whole
  // and no id from an earlier load remains.
  std::map<int, std::string> table;
  std::map<int, std::string> hunters;
  for (const auto& plan : enemies) {
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildEnemy(root, *plan); });
    // CheckEnemy refused repeated ids, so no name is overwritten here; a template with id 0 can
    // still be made by its name.
    if (plan->model.enemyID > 0) table[plan->model.enemyID] = plan->model.name;
    if (plan->model.bossHunterID > 0) hunters[plan->model.bossHunterID] = plan->model.name;
  }
  IdTable() = std::move(table);
  HunterTable() = std::move(hunters);
}

// Throws std::out_of_range for an id without a template, including 0. The returned reference
// points into the table and is good only until the table is cleared or replaced.
const std::string& EnemyTemplates::TemplateName(int enemyId) {
  const auto found = IdTable().find(enemyId);
  if (found == IdTable().end())
    throw std::out_of_range("EnemyTemplates: no template for enemy id " + std::to_string(enemyId));
  return found->second;
}

std::vector<std::string> EnemyTemplates::AssetList() {
  const std::map<int, std::string>& table = IdTable();
  // The map is sorted, so its last key is the highest id and gives the length; the empty test
  // comes first because an empty map has no last element to read. The list is as long as the
  // highest id, however few ids are in use.
  std::vector<std::string> list(table.empty() ? 0 : static_cast<size_t>(std::max(0, table.rbegin()->first)));
  // Id 1 goes to index 0, and ids without a template leave an empty string: ids 1 and 3 give three
  // entries with the middle one empty.
  for (const auto& [id, name] : table) list[static_cast<size_t>(id - 1)] = name;
  return list;
}

// Returns a copy that stays valid after Clear. Unlike AssetList it keeps the boss ids as keys, so
// it has no empty entries for unused ids.
std::map<int32_t, std::string> EnemyTemplates::BossHunterAssets() {
  std::map<int32_t, std::string> assets;
  for (const auto& [id, name] : HunterTable()) assets[id] = name;
  return assets;
}

// Empties the two id tables only; the factories registered with engine::Templates aren't touched
// here.
void EnemyTemplates::Clear() {
  IdTable().clear();
  HunterTable().clear();
}

// ---- What a kind's own template code calls.

void KindTemplateCheck::RequireAnimation(const std::string& field, const std::string& name) const {
  // An empty name gets its own message, so a key left out of the file isn't reported as an unknown
  // animation.
  if (name.empty()) Fail(field, "an animation is required");
  if (!Skeleton().FindAnimation(name))
    Fail(field, "skeleton \"" + Skeleton().name() + "\" has no animation \"" + name + "\"");
}

void KindTemplateCheck::RequireProjectile(const std::string& field, const std::string& name) const {
  if (name.empty()) Fail(field, "a projectile is required");
  // Has to come before the kind test: an unknown name has an empty kind and would otherwise be
  // reported as a projectile of the wrong kind.
  if (!HasProjectile(name)) Fail(field, "no projectile \"" + name + "\" in the file");
  if (ProjectileKind(name) != kThornBullet)
    Fail(field, "projectile \"" + name + "\" is a " + ProjectileKind(name) + ", not a ThornBullet");
}

void KindTemplateCheck::RequireFireBall(const std::string& field, const std::string& name) const {
  if (name.empty()) Fail(field, "a fireball is required");
  if (!HasProjectile(name)) Fail(field, "no projectile \"" + name + "\" in the file");
  // A check that keeps the base class's ProjectileKind can't pass here, because it takes every
  // known projectile for a ThornBullet.
  if (ProjectileKind(name) != kBigFireBall)
    Fail(field, "projectile \"" + name + "\" is a " + ProjectileKind(name) + ", not a BigFireBall");
}

void KindTemplateCheck::RequireEffect(const std::string& field, const std::string& name) const {
  if (name.empty()) Fail(field, "an effect is required");
  if (!HasEffect(name)) Fail(field, "no effect \"" + name + "\" in the file");
}

void KindTemplateCheck::RequireEnemyTemplate(const std::string& field, const std::string& name) const {
  if (name.empty()) Fail(field, "an enemy template is required");
  if (!HasEnemyTemplate(name)) Fail(field, "no enemy template \"" + name + "\" in the file");
}

// Tests only what drawing the look depends on; its position and label aren't checked.
void KindTemplateCheck::RequireLook(const std::string& field, const EnemyLookModel& look) const {
  if (!data::SkeletonContent::ShapeByName(look.shape))
    Fail(field + ".shape", "unknown shape \"" + look.shape + "\"");
  if (!Color::Parse(look.color)) Fail(field + ".color", "unknown colour \"" + look.color + "\"");
  // A wrong height is reported under ".width" as well, since the two are tested together.
  if (!(look.width > 0.0f) || !(look.height > 0.0f)) Fail(field + ".width", "a look needs a size above 0");
}

// 0 passes. The field name is used both as the key and as the start of the message.
void KindTemplateCheck::RequireNotNegative(const std::string& field, float value) const {
  if (value < 0.0f) Fail(field, field + " can't be negative");
}

GameObject* KindTemplateBuild::AddLook(GameObject& parent, const std::string& name,
                                       const EnemyLookModel& look, bool shown) const {
  // The look's x and y count from the parent, so a look hung under another part is shifted along
  // with that part.
  GameObject* child = BattleTemplates::AddChild(parent, name, {look.x, look.y});
  const auto shape = data::SkeletonContent::ShapeByName(look.shape);
  const auto color = Color::Parse(look.color);
  // An unlabelled look is named after the boss's skeleton and its part ("StoneGolem_BigStone").
  BattleTemplates::AddSprite(*child,
                             PictureSprite(shape.value_or(SpriteShape::Rect), color.value_or(Color::White()),
                                           look.label, model.skeleton + "_" + name),
                             {look.width, look.height}, kEffectOrder);
  // Set either way, so the caller's choice decides whether the look is visible from the start.
  child->SetActive(shown);
  return child;
}

// Adds no sprite: the child only marks a place that follows its parent, with the position given
// relative to that parent.
GameObject* KindTemplateBuild::AddPoint(GameObject& parent, const std::string& name, TemplatePoint at) const {
  return BattleTemplates::AddChild(parent, name, {at.x, at.y});
}

}  // namespace game::enemies
