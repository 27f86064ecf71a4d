#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/TextDamage.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/management/CastleManager.h"

namespace game::enemies::testing {

/// What an enemy's content record says, for the numbers a test cares about.
struct EnemySetup {
  float blood = 1000.0f;
  float armor = 0.0f;
  float speed = 0.0f;
  float extraHighSpeed = 0.0f;
  float damage = 40.0f;
  float atkRate = 1.0f;
  data::EnemyType enemyType = data::EnemyType::Knight;
};

/// A hero stat bundle that carries a passive: the bundle reads its passive through a hero calculator
/// bound to a hero record, so the three travel together.
struct PassiveHero {
  PassiveHero() {
    record->isSupport = true;
    record->index = 9999;  // no player row: the calculator loads no items
    data.SetAlliesHeroModel(record);
    bundle._heroData = &data;
  }
  PassiveHero(const PassiveHero&) = delete;
  PassiveHero& operator=(const PassiveHero&) = delete;

  data::CharacterPassive& passive() { return *record->Passive; }

  std::shared_ptr<data::CharacterModel> record = std::make_shared<data::CharacterModel>();
  heroes::HeroData data;
  heroes::HeroDataModel bundle;
};

/// One floating damage text on screen.
struct ShownText {
  std::string label;
  bool isCrit = false;
};

/// A stage battle on the real battle scene, ready for enemies that a test spawns itself: the camera
/// (half-height 10, so the view spans y −10 .. 10 and, at the portrait screen, x −5.625 .. 5.625), the
/// castle along the bottom (its wall's top at y −6, its position (0, −8)), the pools "Enemy",
/// "VFXPool", "Bullet" and "IngameItems", and the battle in Play from the first frame. The castle's
/// hero has 100000 hit points and neither the hero nor the castle has armour or regeneration, so the
/// castle loses exactly what an enemy's blow is worth.
///
/// Enemies come from the template `kEnemy` (every part present) or `kBareEnemy` (body, collider and
/// walk only), through the pool "Enemy". Their skeleton kind `kSkeleton` has "move" 0.8 s, "attack"
/// 1.5 s, "idle" 1 s and "die" 1 s. They walk straight down (`LoopVertical`).
class EnemyField {
 public:
  static constexpr const char* kSkeleton = "FieldEnemySkeleton";
  static constexpr const char* kEnemy = "FieldEnemy";
  static constexpr const char* kBareEnemy = "FieldBareEnemy";
  /// Radius of an enemy's hit circle.
  static constexpr float kRadius = 0.3f;
  /// Width of the hit-point bar's fill.
  static constexpr float kBarWidth = 1.2f;

  EnemyField() : bed_(Content()) {
    RegisterSkeleton(kSkeleton, 1.5f);
    RegisterEnemyTemplate<Enemy>(kEnemy, true);
    RegisterEnemyTemplate<Enemy>(kBareEnemy, false);
    battle::GamePlayScene::Register();

    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->playerData->_playerdata->mainHero = 1;
    auto* castles = management::CastleManager::GetInstance();
    castles->GetCastleData();
    castles->curCastleModel->level = 1;
    castles->listSupportHero.clear();
    host().LoadScene(battle::GamePlayController::kSceneName);
    host().Step();  // the controller starts: the battle is in Play
    // The field's enemies are the test's: the main hero does not shoot at them by itself.
    if (engine::GameObject* place = host().Find("Battle/Castle/MainHero"))
      if (auto* automatic = place->GetComponent<heroes::MainHeroAuto>()) automatic->autoAttack = false;
  }

  ~EnemyField() {
    for (const std::string& name : templates_) engine::Templates::Unregister(name);
  }

  EnemyField(const EnemyField&) = delete;
  EnemyField& operator=(const EnemyField&) = delete;

  engine::TestHost& host() { return bed_.host(); }
  void Step(int frames = 1) { host().Step(frames); }
  void Advance(double seconds) { host().Advance(seconds); }

  battle::GamePlayController* game() const { return battle::GamePlayController::GetInstance(); }
  const data::GameColorSetting& colors() const { return game()->_colorSettings; }
  battle::CastleIngameController* castle() const { return battle::CastleIngameController::GetInstance(); }
  static engine::SpawnPool* Pool(const char* name) { return engine::PoolManager::Get(name); }

  /// Lets the castle put its hero up (its hit points are known then) and strips its armour.
  battle::CastleIngameController* ReadyCastle() {
    battle::CastleIngameController* c = castle();
    for (int i = 0; i < 600 && !c->isFinishLoad; ++i) Step();
    EXPECT_TRUE(c->isFinishLoad);
    c->castleArmor = 0.0f;
    c->armorBulf = 0.0f;
    return c;
  }

  /// A skeleton kind with the field's walk, idle and death and an attack of `attackSeconds`.
  static void RegisterSkeleton(const std::string& name, float attackSeconds) {
    auto data = std::make_shared<engine::SkeletonData>(name);
    data->AddAnimation({"move", 0.8f});
    data->AddAnimation({"attack", attackSeconds});
    data->AddAnimation({"idle", 1.0f});
    data->AddAnimation({"die", 1.0f});
    engine::SkeletonDataRegistry::Register(data);
  }

  /// Registers an enemy template whose enemy component is `E`, with every part or with none.
  template <class E>
  void RegisterEnemyTemplate(const std::string& name, bool withParts) {
    templates_.push_back(name);
    engine::Templates::Register(name,
                                [withParts](engine::GameObject& root) { BuildEnemy<E>(root, withParts); });
  }

  /// A content record of `setup`.
  static std::shared_ptr<data::EnemyModel> Record(const EnemySetup& setup) {
    auto record = std::make_shared<data::EnemyModel>();
    record->charID = 1;
    record->blood = setup.blood;
    record->trueBlood = setup.blood;
    record->armor = setup.armor;
    record->speed = setup.speed;
    record->extraHighSpeed = setup.extraHighSpeed;
    record->damage = setup.damage;
    record->atkRate = setup.atkRate;
    record->enemyType = setup.enemyType;
    return record;
  }

  /// An enemy of `templateName` taken from the pool "Enemy" at `position`, not yet set up.
  Enemy* Take(engine::Vector2 position, const std::string& templateName = kEnemy) {
    engine::GameObject* object = Pool("Enemy")->Spawn(templateName, position);
    Enemy* enemy = object->GetComponent<Enemy>();
    EXPECT_NE(nullptr, enemy);
    return enemy;
  }

  /// An enemy taken from the pool and set up from a record of `setup`, as a wave driver does.
  Enemy* Spawn(engine::Vector2 position, const EnemySetup& setup = {},
               const std::string& templateName = kEnemy) {
    Enemy* enemy = Take(position, templateName);
    enemy->SetEnemy(Record(setup));
    return enemy;
  }

  /// Spawns an enemy and lets it be seen on screen (collider on, update routine running).
  Enemy* SpawnSeen(engine::Vector2 position, const EnemySetup& setup = {},
                   const std::string& templateName = kEnemy) {
    Enemy* enemy = Spawn(position, setup, templateName);
    Step(2);
    EXPECT_TRUE(enemy->_isShowOnScene);
    return enemy;
  }

  /// The damage texts showing now, oldest first.
  static std::vector<ShownText> Texts() {
    std::vector<ShownText> texts;
    engine::SpawnPool* pool = Pool(battle::GamePlayController::kDamageTextPool);
    for (engine::Transform* child : pool->transform()->children()) {
      engine::GameObject* object = child->gameObject();
      if (!object->activeSelf()) continue;
      auto* text = object->GetComponent<battle::TextDamage>();
      if (!text || !text->_txtNumber) continue;
      texts.push_back({text->_txtNumber->sprite.label, text->_txtNumber->color == text->_colorCrit});
    }
    return texts;
  }

  /// Takes every damage text off the screen.
  static void ClearTexts() { Pool(battle::GamePlayController::kDamageTextPool)->DespawnAll(); }

  /// The effects out of the pool "VFXPool" now.
  static std::vector<engine::GameObject*> Effects() {
    std::vector<engine::GameObject*> effects;
    for (engine::Transform* child : Pool("VFXPool")->transform()->children())
      if (child->gameObject()->activeSelf()) effects.push_back(child->gameObject());
    return effects;
  }

  static engine::Color SkeletonColor(const Enemy* enemy) {
    return enemy->skeletonAnimation->skeleton()->color;
  }
  static engine::Vector2 Position(const Enemy* enemy) { return enemy->transform()->position(); }
  static void Place(Enemy* enemy, engine::Vector2 position) { enemy->transform()->SetPosition(position); }

 private:
  template <class E>
  static void BuildEnemy(engine::GameObject& root, bool withParts) {
    root.tag = "Enemy";
    root.layer = engine::LayerMask::NameToLayer("Enemy");
    root.AddComponent<engine::CircleCollider2D>()->radius = kRadius;
    auto* body = root.AddComponent<engine::SkeletonAnimation>();
    body->skeletonDataName = kSkeleton;
    auto* walk = root.AddComponent<MoveObject>();
    walk->move = MoveObject::Move::LoopVertical;
    walk->isMoveUp = false;
    auto* enemy = root.AddComponent<E>();
    enemy->skeletonAnimation = body;
    enemy->attack = "attack";
    enemy->idle = "idle";
    enemy->move = "move";
    enemy->die = "die";
    if (!withParts) return;

    engine::GameObject* bar = Child(root, "Health", {0.0f, 0.8f});
    auto* fill = bar->AddComponent<engine::SpriteRenderer>();
    fill->size = {kBarWidth, 0.15f};
    enemy->heathObj = bar;
    enemy->heathSprite = fill;

    engine::GameObject* stun = Child(root, "Stun", {0.0f, 1.0f});
    stun->SetActive(false);
    enemy->stunObj = stun;
    enemy->_shadow = Child(root, "Shadow", {0.0f, -0.4f});

    auto* dust = Child(root, "FootDust", {0.0f, -0.4f})->AddComponent<engine::ParticleSystem>();
    dust->bursts.push_back({0.0f, 3, 0.5f});
    enemy->footDust = dust;

    engine::GameObject* icons = Child(root, "BuffIcon", {0.0f, 1.2f});
    auto* controller = icons->AddComponent<BuffDebuffIconController>();
    engine::GameObject* armorIcon = Child(*icons, "Armor", {0.0f, 0.0f});
    armorIcon->SetActive(false);
    controller->_armorIcon = armorIcon;
    enemy->_buffController = controller;

    enemy->iceEffect = Child(root, "Ice", {0.0f, 0.0f});
    enemy->fireEffect = Child(root, "Fire", {0.0f, 0.0f});
    enemy->poisonEffect = Child(root, "Poison", {0.0f, 0.0f});
  }

  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(at);
    return child;
  }

  /// The test content: main heroes 1 and 3 with 100000 hit points and no armour or regeneration, and
  /// castle 1 whose ten level steps add nothing.
  static std::map<std::string, std::string> Content() {
    auto content = data::testing::FixtureContent();
    content["gameCharacters"] = R"({"listCharacters": [
      {"charID": 1, "name": "Ranger", "level": 1, "evolutionLevel": 1,
       "evolutionList": [{"evolutionID": 1, "blood": 100000, "armor": 0, "regain": 0, "atkRate": 1}]},
      {"charID": 3, "name": "Ice Priest", "level": 1, "evolutionLevel": 1,
       "evolutionList": [{"evolutionID": 1, "blood": 100000}]}
    ]})";
    std::string steps;
    for (int n = 1; n <= 10; ++n) {
      if (!steps.empty()) steps += ",";
      steps += R"({"level": )" + std::to_string(n) + R"(, "blood": 0, "armor": 0, "regain": 0})";
    }
    content["gameCastle"] =
        R"({"listCastle": [{"castleId": 1, "name": "Stonewatch", "level": 1, "listLevelUp": [)" + steps +
        "]}]}";
    return content;
  }

  data::testing::HubTestBed bed_;
  std::vector<std::string> templates_;
};

}  // namespace game::enemies::testing
