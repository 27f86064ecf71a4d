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

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/FileUtils.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"

namespace game::heroes {
namespace {

using battle::BattleTemplates;
using data::ContentError;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;

// Drawing order: the hero stands over the castle's pads, its stars under its feet, its bullets above
// the enemies and the tie-up and stun looks on top of itself.
constexpr int kHeroOrder = 14;
constexpr int kStarOrder = 13;
constexpr int kMarkOrder = 16;
constexpr int kBulletOrder = 32;
// Most evolution stars a template may carry, and the fewest: the highest tier shows them all.
constexpr int kMaxStars = 9;

using AddKind = MainHeroIngameController* (*)(GameObject&);
template <class K>
MainHeroIngameController* Add(GameObject& root) {
  return root.AddComponent<K>();
}
constexpr std::array<std::pair<std::string_view, AddKind>, 1> kKinds = {{
    {MainHeroTemplates::kBaseKind, &Add<MainHeroIngameController>},
}};

std::string Indexed(const std::string& key, std::size_t index) {
  return key + "[" + std::to_string(index) + "]";
}

struct HeroPlan {
  MainHeroTemplateModel model;
  std::shared_ptr<const engine::SkeletonData> skeleton;
  AddKind addKind = nullptr;
};

struct BulletPlan {
  HeroBulletModel model;
  Sprite sprite;
};

GameObject* Child(GameObject& parent, const char* name, Vector2 position) {
  GameObject* child = GameObject::Create(name, parent.transform());
  child->transform()->SetLocalPosition(position);
  return child;
}

GameObject* Mark(GameObject& root, const char* name, Vector2 at, Sprite sprite, Vector2 size) {
  GameObject* mark = Child(root, name, at);
  BattleTemplates::AddSprite(*mark, std::move(sprite), size, kMarkOrder);
  mark->SetActive(false);
  return mark;
}

void BuildHero(GameObject& root, const HeroPlan& plan) {
  const MainHeroTemplateModel& model = plan.model;
  const float height = plan.skeleton->height;

  auto* body = root.AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = plan.skeleton->name();
  body->startingAnimation = model.idle;
  body->loop = true;
  body->sortingOrder = kHeroOrder;

  auto* weapon = root.AddComponent<HeroWeaponManager>();
  weapon->_defaultSkin = model.weapon.defaultSkin;
  weapon->_templateSkin = model.weapon.templateSkin;
  weapon->_slot = model.weapon.slot;
  weapon->_templateAttachment = model.weapon.templateAttachment;
  weapon->_slot2 = model.weapon.slot2;
  weapon->_templateAttachment2 = model.weapon.templateAttachment2;

  MainHeroIngameController* hero = plan.addKind(root);
  hero->skeletonAnimation = body;
  hero->_atk1Asset = model.attack;
  hero->_idleAsset = model.idle;
  hero->_skill1Asset = model.skill1;
  hero->_skill2Asset = model.skill2;
  hero->_skill3Asset = model.skill3;
  hero->bulletPrefab = model.bullet;
  hero->shakeAmt = model.shakeAmt;
  hero->bulletStartPos = Child(root, "BulletStartPos", {model.bulletStartPos.x, model.bulletStartPos.y});
  hero->heroPointLookUp = Child(root, "HeroPointLookUp", {model.lookUpPoint.x, model.lookUpPoint.y});

  GameObject* stars = Child(root, "Stars", {0.0f, -0.35f});
  for (int i = 0; i < model.stars; ++i) {
    GameObject* star = Child(*stars, ("Star" + std::to_string(i)).c_str(), {0.0f, 0.0f});
    BattleTemplates::AddSprite(*star, Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 214, 64)),
                               {0.4f, 0.4f}, kStarOrder);
    hero->starObj.push_back(star);
  }
  hero->starParent = stars;
  hero->tiedUpObj =
      Mark(root, "TiedUp", {0.0f, height * 0.5f},
           Sprite::Make(SpriteShape::Diamond, Color::FromBytes(120, 170, 70, 200), "tied"), {1.0f, 1.0f});
  hero->stunObj = Mark(root, "Stun", {0.0f, height + 0.3f},
                       Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 220, 60)), {0.5f, 0.5f});

  // The bullet leaves when the attack animation reaches its shot event.
  auto* relay = root.AddComponent<AttackEndEvent>();
  relay->skeletonAnimation = body;
  relay->eventName = model.shotEvent;
  engine::ObjectRef<MainHeroIngameController> shooter = hero;
  relay->eventAction.push_back([shooter] {
    if (shooter) shooter->SpinAttackEndEvent();
  });
}

void BuildBullet(GameObject& root, const BulletPlan& plan) {
  const HeroBulletModel& model = plan.model;
  root.AddComponent<engine::CircleCollider2D>()->radius = model.radius;
  GameObject* flying = Child(root, "Projectile", {0.0f, 0.0f});
  BattleTemplates::AddSprite(*flying, plan.sprite, {model.width, model.height}, kBulletOrder);
  GameObject* hit = Child(root, "Hit", {0.0f, 0.0f});
  BattleTemplates::AddSprite(*hit, Sprite::Make(SpriteShape::Circle, Color::FromBytes(255, 240, 200, 200)),
                             {model.width * 2.0f, model.width * 2.0f}, kBulletOrder);
  hit->SetActive(false);
  auto* bullet = root.AddComponent<BulletPlayerNormal>();
  bullet->speed = model.speed;
  bullet->velocity = model.velocity;
}

// Every entry is checked before anything is registered, so a bad file registers nothing.
class TemplateChecker {
 public:
  explicit TemplateChecker(std::string file) : file_(std::move(file)) {}

  BulletPlan CheckBullet(const HeroBulletModel& model, const std::string& key) {
    entry_ = "bullet \"" + model.name + "\"";
    if (model.name.empty()) Fail(key + ".name", "an entry without a name");
    if (!bullets_.insert(model.name).second) Fail(key + ".name", "a second bullet of this name");
    // A bullet that doesn't move never reaches an enemy nor leaves the field.
    if (!(model.speed > 0.0f)) Fail(key + ".speed", "the speed must be above 0");
    if (!(model.velocity > 0.0f)) Fail(key + ".velocity", "the velocity must be above 0");
    if (!(model.radius > 0.0f)) Fail(key + ".radius", "the trigger needs a radius above 0");
    if (!(model.width > 0.0f) || !(model.height > 0.0f))
      Fail(key + ".width", "the sprite needs a size above 0");
    const auto shape = data::SkeletonContent::ShapeByName(model.shape);
    if (!shape) Fail(key + ".shape", "unknown shape \"" + model.shape + "\"");
    const auto color = Color::Parse(model.color);
    if (!color) Fail(key + ".color", "unknown colour \"" + model.color + "\"");
    return {model, Sprite::Make(*shape, *color, model.label)};
  }

  HeroPlan CheckHero(const MainHeroTemplateModel& model, const std::string& key) {
    entry_ = "main hero " + std::to_string(model.heroID);
    HeroPlan plan{model, nullptr, nullptr};
    if (model.heroID < 1) Fail(key + ".heroID", "a main hero id starts at 1");
    if (!ids_.insert(model.heroID).second) Fail(key + ".heroID", "a second template for this hero");

    const auto kind =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == model.kind; });
    if (kind == kKinds.end()) Fail(key + ".kind", "unknown kind \"" + model.kind + "\"");
    plan.addKind = kind->second;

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
    const bool hasShot =
        std::any_of(attack->events.begin(), attack->events.end(),
                    [&](const engine::SkeletonEventData& e) { return e.name == model.shotEvent; });
    if (!hasShot)
      Fail(key + ".shotEvent",
           "the animation \"" + model.attack + "\" has no event \"" + model.shotEvent + "\"");
    if (!bullets_.count(model.bullet))
      Fail(key + ".bullet", "no bullet \"" + model.bullet + "\" in the file");
    if (model.stars < 1 || model.stars > kMaxStars)
      Fail(key + ".stars", "between 1 and " + std::to_string(kMaxStars) + " stars");
    if (model.shakeAmt < 0.0f) Fail(key + ".shakeAmt", "the shake can't be negative");
    CheckWeapon(model.weapon, *plan.skeleton, key + ".weapon");
    return plan;
  }

 private:
  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    throw ContentError(file_, key, entry_ + ": " + message);
  }

  void CheckWeapon(const HeroWeaponModel& weapon, const engine::SkeletonData& skeleton,
                   const std::string& key) {
    if (!skeleton.FindSkin(weapon.defaultSkin))
      Fail(key + ".defaultSkin",
           "skeleton \"" + skeleton.name() + "\" has no skin \"" + weapon.defaultSkin + "\"");
    const auto templates = skeleton.FindSkin(weapon.templateSkin);
    if (!templates)
      Fail(key + ".templateSkin",
           "skeleton \"" + skeleton.name() + "\" has no skin \"" + weapon.templateSkin + "\"");
    auto slot = [&](const std::string& slotName, const std::string& attachment, const std::string& field) {
      const int index = skeleton.FindSlotIndex(slotName);
      if (index < 0)
        Fail(key + "." + field, "skeleton \"" + skeleton.name() + "\" has no slot \"" + slotName + "\"");
      if (!templates->GetAttachment(index, attachment))
        Fail(key + "." + field, "skin \"" + weapon.templateSkin + "\" has no attachment \"" + attachment +
                                    "\" in slot \"" + slotName + "\"");
    };
    slot(weapon.slot, weapon.templateAttachment, "slot");
    if (!weapon.slot2.empty() && weapon.slot2 != HeroWeaponManager::kNoSlot)
      slot(weapon.slot2, weapon.templateAttachment2, "slot2");
  }

  std::string file_;
  std::string entry_;
  std::set<std::string> bullets_;
  std::set<int> ids_;
};

}  // namespace

void MainHeroTemplates::Register() {
  data::SkeletonContent::Register(kSkeletonsResource);

  const std::string file = kTemplatesResource;
  const auto list = data::FileUtils::LoadJsonFile<ListMainHeroTemplate>(file);
  TemplateChecker checker(file);
  std::vector<std::shared_ptr<const BulletPlan>> bullets;
  for (std::size_t i = 0; i < list->listBullet.size(); ++i)
    bullets.push_back(std::make_shared<const BulletPlan>(
        checker.CheckBullet(list->listBullet[i], Indexed("listBullet", i))));
  std::vector<std::shared_ptr<const HeroPlan>> heroes;
  for (std::size_t i = 0; i < list->listMainHeroTemplate.size(); ++i)
    heroes.push_back(std::make_shared<const HeroPlan>(
        checker.CheckHero(list->listMainHeroTemplate[i], Indexed("listMainHeroTemplate", i))));

  for (const auto& plan : bullets)
    engine::Templates::Register(plan->model.name, [plan](GameObject& root) { BuildBullet(root, *plan); });
  for (const auto& plan : heroes)
    engine::Templates::Register(BattleTemplates::MainHero(plan->model.heroID),
                                [plan](GameObject& root) { BuildHero(root, *plan); });
}

}  // namespace game::heroes
