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
#include "game/data/records/FileUtils.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyBandit.h"
#include "game/enemies/kinds/EnemyOrcRider.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using battle::BattleTemplates;
using data::ContentError;
using data::Indexed;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;

constexpr const char* kEnemyTag = "Enemy";

// Drawing order on the field: shadows under every figure, then the figures (in depth order among
// themselves), their burn, slow and poison visuals, the projectiles, and the bars and marks on top.
constexpr int kShadowOrder = 8;
constexpr int kBodyOrder = 10;
constexpr int kEffectOrder = 12;
constexpr int kProjectileOrder = 30;
constexpr int kBarOrder = 40;
constexpr int kMarkOrder = 42;

// The parts an enemy template may carry, by the `Enemy` field each fills.
enum Part {
  kBar,
  kShadow,
  kStunMark,
  kFootDust,
  kBuffIcon,
  kFireEffect,
  kIceEffect,
  kPoisonEffect,
  kPartCount
};
constexpr std::array<std::string_view, kPartCount> kPartNames = {"heathObj",  "_shadow",         "stunObj",
                                                                 "footDust",  "_buffController", "fireEffect",
                                                                 "iceEffect", "poisonEffect"};
using Parts = std::bitset<kPartCount>;

// The kind components by class name.
using AddKind = Enemy* (*)(GameObject&);
template <class K>
Enemy* Add(GameObject& root) {
  return root.AddComponent<K>();
}
constexpr std::array<std::pair<std::string_view, AddKind>, 9> kKinds = {{
    {"Enemy", &Add<Enemy>},
    {"EnemyGnoll", &Add<EnemyGnoll>},
    {"EnemyDevilTurtle", &Add<EnemyDevilTurtle>},
    {"EnemyWolf", &Add<EnemyWolf>},
    {"EnemyVulture", &Add<EnemyVulture>},
    {"EnemyChildSpider", &Add<EnemyChildSpider>},
    {"EnemyOrcRider", &Add<EnemyOrcRider>},
    {"EnemyBandit", &Add<EnemyBandit>},
    {"EnemyThorn", &Add<EnemyThorn>},
}};
constexpr std::string_view kThornBullet = "ThornBullet";

constexpr int kLastMove = static_cast<int>(MoveObject::Move::ZigZagMove);

std::map<int, std::string>& IdTable() {
  static std::map<int, std::string> table;
  return table;
}

// An enemy entry that passed every check: what its factory builds from.
struct EnemyPlan {
  EnemyTemplateModel model;
  std::shared_ptr<const engine::SkeletonData> skeleton;
  AddKind addKind = nullptr;
  Parts parts;
};

// A projectile entry that passed every check.
struct ProjectilePlan {
  EnemyProjectileModel model;
  Sprite sprite;
};

// ---- Building.

// The hit-point bar over the head: a dark back and a fill whose width is the full bar.
void AddBar(GameObject& root, Enemy& enemy, float width, float height) {
  GameObject* bar = BattleTemplates::AddChild(root, "HealthBar", {0.0f, height + 0.2f});
  BattleTemplates::AddSprite(
      *bar, BattleTemplates::FlatSprite(SpriteShape::Rect, Color::FromBytes(40, 20, 20, 200)),
      {width + 0.06f, 0.16f}, kBarOrder);
  GameObject* fill = BattleTemplates::AddChild(*bar, "Fill", {0.0f, 0.0f});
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

void AddBuffIcon(GameObject& root, Enemy& enemy, float width, float height) {
  GameObject* holder = BattleTemplates::AddChild(root, "BuffIcon", {width * 0.5f + 0.25f, height + 0.2f});
  auto* icons = holder->AddComponent<BuffDebuffIconController>();
  GameObject* armour = BattleTemplates::AddChild(*holder, "ArmorIcon", {0.0f, 0.0f});
  BattleTemplates::AddSprite(*armour, Sprite::Make(SpriteShape::Diamond, Color::FromBytes(90, 150, 230), "+"),
                             {0.32f, 0.32f}, kMarkOrder);
  armour->SetActive(false);
  icons->_armorIcon = armour;
  enemy._buffController = icons;
}

GameObject* AddEffect(GameObject& root, const char* name, SpriteShape shape, Color color, float width,
                      float height) {
  GameObject* effect = BattleTemplates::AddChild(root, name, {0.0f, height * 0.5f});
  BattleTemplates::AddSprite(*effect, BattleTemplates::FlatSprite(shape, color),
                             {width * 0.8f, height * 0.7f}, kEffectOrder);
  effect->SetActive(false);
  return effect;
}

void AddParts(GameObject& root, Enemy& enemy, const Parts& parts, float width, float height) {
  if (parts[kShadow]) {
    GameObject* shadow = BattleTemplates::AddChild(root, "Shadow", {0.0f, 0.0f});
    BattleTemplates::AddSprite(
        *shadow, BattleTemplates::FlatSprite(SpriteShape::Circle, Color::FromBytes(0, 0, 0, 90)),
        {width * 0.9f, std::max(0.25f, width * 0.3f)}, kShadowOrder);
    enemy._shadow = shadow;
  }
  if (parts[kFootDust]) AddFootDust(root, enemy);
  if (parts[kFireEffect])
    enemy.fireEffect = AddEffect(root, "FireEffect", SpriteShape::Triangle,
                                 Color::FromBytes(255, 120, 30, 130), width, height);
  if (parts[kIceEffect])
    enemy.iceEffect = AddEffect(root, "IceEffect", SpriteShape::Diamond, Color::FromBytes(150, 210, 255, 130),
                                width, height);
  if (parts[kPoisonEffect])
    enemy.poisonEffect = AddEffect(root, "PoisonEffect", SpriteShape::Circle,
                                   Color::FromBytes(110, 200, 60, 130), width, height);
  if (parts[kBar]) AddBar(root, enemy, width, height);
  if (parts[kStunMark]) {
    // The mark's object stands at the middle of the body, where the heroes aim; its star shows over
    // the head.
    GameObject* mark = BattleTemplates::AddChild(root, "StunMark", {0.0f, height * 0.5f});
    GameObject* star = BattleTemplates::AddChild(*mark, "Star", {0.0f, height * 0.5f + 0.5f});
    BattleTemplates::AddSprite(*star, Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 220, 60)),
                               {0.45f, 0.45f}, kMarkOrder);
    mark->SetActive(false);
    enemy.stunObj = mark;
  }
  if (parts[kBuffIcon]) AddBuffIcon(root, enemy, width, height);
}

void SetKindFields(GameObject& root, Enemy& enemy, const EnemyTemplateModel& model) {
  if (auto* rider = dynamic_cast<EnemyOrcRider*>(&enemy); rider && model._distanceToStopRun)
    rider->_distanceToStopRun = *model._distanceToStopRun;
  if (auto* bandit = dynamic_cast<EnemyBandit*>(&enemy); bandit && model._distanceToVisable)
    bandit->_distanceToVisable = *model._distanceToVisable;
  if (auto* thorn = dynamic_cast<EnemyThorn*>(&enemy)) {
    thorn->thornBulletPrefab = model.thornBulletPrefab;
    const TemplatePoint muzzle = model.thornBulletPos ? *model.thornBulletPos : TemplatePoint{};
    thorn->thornBulletPos = BattleTemplates::AddChild(root, "BulletPos", {muzzle.x, muzzle.y});
  }
}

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

  Enemy* enemy = plan.addKind(root);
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
}

void BuildProjectile(GameObject& root, const ProjectilePlan& plan) {
  const EnemyProjectileModel& model = plan.model;
  BattleTemplates::AddSprite(root, plan.sprite, {model.width, model.height}, kProjectileOrder);
  root.AddComponent<engine::CircleCollider2D>()->radius = model.radius;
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
  explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

  ProjectilePlan CheckProjectile(const EnemyProjectileModel& model, const std::string& key) {
    Begin("projectile", model.name, key);
    if (model.kind != kThornBullet) Fail(key + ".kind", "unknown projectile kind \"" + model.kind + "\"");
    // A projectile that doesn't move never reaches the castle nor leaves the field.
    if (!(model.speed > 0.0f)) Fail(key + ".speed", "the speed must be above 0");
    if (!(model.velocity > 0.0f)) Fail(key + ".velocity", "the velocity must be above 0");
    for (const auto& [value, field] : {std::pair{model.damage, "damage"},
                                       {model.stun, "stun"},
                                       {model.dpsDamage, "dpsDamage"},
                                       {model.dpsTime, "dpsTime"}})
      if (value < 0.0f) Fail(key + "." + field, std::string(field) + " can't be negative");
    if (!(model.radius > 0.0f)) Fail(key + ".radius", "the trigger needs a radius above 0");
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "the sprite needs a size above 0");
    if (!model.exploreObj.empty() && !engine::Templates::Has(model.exploreObj))
      Fail(key + ".exploreObj", "no template \"" + model.exploreObj + "\" is registered");
    const auto shape = data::SkeletonContent::ShapeByName(model.shape);
    if (!shape) Fail(key + ".shape", "unknown shape \"" + model.shape + "\"");
    const auto color = Color::Parse(model.color);
    if (!color) Fail(key + ".color", "unknown colour \"" + model.color + "\"");
    projectiles_.insert(model.name);
    return {model, Sprite::Make(*shape, *color, model.label)};
  }

  EnemyPlan CheckEnemy(const EnemyTemplateModel& model, const std::string& key) {
    Begin("template", model.name, key);
    EnemyPlan plan{model, nullptr, nullptr, {}};
    if (model.enemyID < 0) Fail(key + ".enemyID", "an enemy id can't be negative");
    if (model.enemyID > 0 && !ids_.insert(model.enemyID).second)
      Fail(key + ".enemyID", "a second template for enemy id " + std::to_string(model.enemyID));

    const auto kind =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == model.kind; });
    if (kind == kKinds.end()) Fail(key + ".kind", "unknown kind \"" + model.kind + "\"");
    plan.addKind = kind->second;

    plan.skeleton = engine::SkeletonDataRegistry::Find(model.skeleton);
    if (!plan.skeleton) Fail(key + ".skeleton", "no skeleton \"" + model.skeleton + "\" is registered");
    if (!model.skin.empty() && !plan.skeleton->FindSkin(model.skin))
      Fail(key + ".skin", "skeleton \"" + model.skeleton + "\" has no skin \"" + model.skin + "\"");
    for (const auto& [animation, field] : {std::pair{&model.attack, "attack"},
                                           {&model.idle, "idle"},
                                           {&model.move, "move"},
                                           {&model.die, "die"}}) {
      if (!animation->empty() && !plan.skeleton->FindAnimation(*animation))
        Fail(key + "." + field,
             "skeleton \"" + model.skeleton + "\" has no animation \"" + *animation + "\"");
    }

    CheckCollider(model.collider, key + ".collider");
    const int move = static_cast<int>(model.walk.move);
    if (move < 0 || move > kLastMove) Fail(key + ".walk.move", "unknown path kind " + std::to_string(move));
    // The walk animation's rate is the speed divided by it.
    if (!(model.defaultSpeed > 0.0f)) Fail(key + ".defaultSpeed", "the default speed must be above 0");

    for (std::size_t i = 0; i < model.parts.size(); ++i) {
      const auto part = std::find(kPartNames.begin(), kPartNames.end(), model.parts[i]);
      if (part == kPartNames.end())
        Fail(Indexed(key + ".parts", i), "unknown part \"" + model.parts[i] + "\"");
      const auto index = static_cast<std::size_t>(part - kPartNames.begin());
      if (plan.parts[index]) Fail(Indexed(key + ".parts", i), "part \"" + model.parts[i] + "\" listed twice");
      plan.parts.set(index);
    }
    CheckKindFields(model, key);
    return plan;
  }

 private:
  void Begin(const char* what, const std::string& name, const std::string& key) {
    entry_ = std::string(what) + " \"" + name + "\"";
    if (name.empty()) Fail(key + ".name", "an entry without a name");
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
    if (circle == box) Fail(key, "give either a radius or a width and a height");
    if (box && !(collider.width > 0.0f && collider.height > 0.0f))
      Fail(key, "a box needs a width and a height");
  }

  // A kind field on another kind would be silently ignored, so it is refused.
  void CheckKindFields(const EnemyTemplateModel& model, const std::string& key) const {
    auto only = [&](bool given, const char* field, std::string_view kind) {
      if (given && model.kind != kind)
        Fail(key + "." + field,
             std::string(field) + " belongs to " + std::string(kind) + ", not to " + model.kind);
    };
    only(static_cast<bool>(model._distanceToStopRun), "_distanceToStopRun", "EnemyOrcRider");
    only(static_cast<bool>(model._distanceToVisable), "_distanceToVisable", "EnemyBandit");
    only(!model.thornBulletPrefab.empty(), "thornBulletPrefab", "EnemyThorn");
    only(static_cast<bool>(model.thornBulletPos), "thornBulletPos", "EnemyThorn");
    for (const auto& [value, field] : {std::pair{model._distanceToStopRun.get(), "_distanceToStopRun"},
                                       {model._distanceToVisable.get(), "_distanceToVisable"}})
      if (value && *value < 0.0f) Fail(key + "." + field, std::string(field) + " can't be negative");
    if (model.kind == "EnemyThorn") {
      if (model.thornBulletPrefab.empty()) Fail(key + ".thornBulletPrefab", "a thorn needs a projectile");
      if (!projectiles_.count(model.thornBulletPrefab))
        Fail(key + ".thornBulletPrefab", "no projectile \"" + model.thornBulletPrefab + "\" in the file");
    }
  }

  std::string file_;
  std::string entry_;
  std::set<std::string> names_;
  std::set<std::string> projectiles_;
  std::set<int> ids_;
};

}  // namespace

void EnemyTemplates::Register() {
  if (engine::LayerMask::NameToLayer(kEnemyTag) < 0) engine::LayerMask::Register(kEnemyTag, kEnemyLayer);
  data::SkeletonContent::Register(kSkeletonsResource);

  const std::string file = kTemplatesResource;
  const auto list = data::FileUtils::LoadJsonFile<ListEnemyTemplate>(file);
  TemplateChecker checker(file);
  const auto projectiles = data::CheckEach<ProjectilePlan>(
      list->listProjectile, "listProjectile",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckProjectile(entry, key); });
  const auto enemies = data::CheckEach<EnemyPlan>(
      list->listEnemyTemplate, "listEnemyTemplate",
      [&checker](const auto& entry, const std::string& key) { return checker.CheckEnemy(entry, key); });

  for (const auto& plan : projectiles)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildProjectile(root, *plan); });
  std::map<int, std::string> table;
  for (const auto& plan : enemies) {
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildEnemy(root, *plan); });
    if (plan->model.enemyID > 0) table[plan->model.enemyID] = plan->model.name;
  }
  IdTable() = std::move(table);
}

const std::string& EnemyTemplates::TemplateName(int enemyId) {
  const auto found = IdTable().find(enemyId);
  if (found == IdTable().end())
    throw std::out_of_range("EnemyTemplates: no template for enemy id " + std::to_string(enemyId));
  return found->second;
}

std::vector<std::string> EnemyTemplates::AssetList() {
  const std::map<int, std::string>& table = IdTable();
  std::vector<std::string> list(table.empty() ? 0 : static_cast<size_t>(std::max(0, table.rbegin()->first)));
  for (const auto& [id, name] : table) list[static_cast<size_t>(id - 1)] = name;
  return list;
}

void EnemyTemplates::Clear() { IdTable().clear(); }

}  // namespace game::enemies
