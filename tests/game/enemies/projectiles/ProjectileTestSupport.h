#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/GolemStone.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/management/CastleManager.h"
#include "support/GameTest.h"

namespace game::enemies::testing {

/// Names of the test templates.
inline constexpr const char* kThorn = "TestThorn";
inline constexpr const char* kStone = "TestStone";
inline constexpr const char* kFireBall = "TestFireBall";
inline constexpr const char* kExplosion = "TestExplosion";
/// Radius of every test projectile's trigger.
inline constexpr float kProjectileRadius = 0.25f;

/// Counts the contacts that begin on its object, so a test knows a projectile really touched it.
class ContactCounter : public engine::ComponentOf<ContactCounter> {
 public:
  void OnTriggerEnter2D(engine::Collider2D*) override { ++contacts; }
  int contacts = 0;
};

/// Marks the copies of the test explosion.
class ExplosionMark : public engine::ComponentOf<ExplosionMark> {};

/// Registers the projectile templates a test uses (and the explosion "TestExplosion") and forgets
/// them again when it ends.
class ProjectileTemplates {
 public:
  ProjectileTemplates() {
    Register(kExplosion, [](engine::GameObject& root) { root.AddComponent<ExplosionMark>(); });
  }
  ~ProjectileTemplates() {
    for (const std::string& name : names_) engine::Templates::Unregister(name);
  }
  ProjectileTemplates(const ProjectileTemplates&) = delete;
  ProjectileTemplates& operator=(const ProjectileTemplates&) = delete;

  /// Registers (or replaces) `name`: a projectile `T` with a small trigger, set up by `setUp`.
  template <class T>
  void Projectile(const std::string& name, std::function<void(T&)> setUp = {}) {
    Register(name, [setUp](engine::GameObject& root) {
      root.AddComponent<engine::CircleCollider2D>()->radius = kProjectileRadius;
      T* projectile = root.AddComponent<T>();
      if (setUp) setUp(*projectile);
    });
  }

  /// Registers (or replaces) `name` with `factory`.
  void Register(const std::string& name, engine::TemplateFactory factory) {
    engine::Templates::Register(name, std::move(factory));
    names_.push_back(name);
  }

 private:
  std::vector<std::string> names_;
};

/// The explosion copies standing in the scene.
inline std::vector<engine::GameObject*> Explosions() {
  std::vector<engine::GameObject*> found;
  for (ExplosionMark* mark : engine::FindObjectsOfType<ExplosionMark>()) found.push_back(mark->gameObject());
  return found;
}

/// A bare field: a headless host, the pool "Bullet", the layer "Enemy", and objects the test places.
class ProjectileField : public stonewatch::test::GameTest {
 protected:
  ProjectileField() {
    battle::GamePlayScene::Register();  // the game's own layers
    pool_ = engine::GameObject::Create("Bullet")->AddComponent<engine::SpawnPool>();
  }

  engine::SpawnPool& pool() { return *pool_; }

  /// A `T` spawned from the pool "Bullet" at `at` and aimed along `dir`, as shooters fire one.
  template <class T>
  T* Fire(const std::string& templateName, engine::Vector2 at, engine::Vector3 dir) {
    engine::GameObject* object = pool_->Spawn(templateName, at, 0.0f);
    T* projectile = object->GetComponent<T>();
    EXPECT_NE(nullptr, projectile) << templateName;
    if (projectile) projectile->SetDirection(dir);
    return projectile;
  }

  /// A box of `size` at `at` with `tag` on `layer` that counts what touches it.
  engine::GameObject* Obstacle(const std::string& name, const std::string& tag, engine::Vector2 at,
                               engine::Vector2 size = {1.0f, 1.0f}, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag = tag;
    object->layer = layer;
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    object->AddComponent<ContactCounter>();
    return object;
  }

  /// The field's edge: a box tagged "Boder".
  engine::GameObject* Border(engine::Vector2 at, engine::Vector2 size = {20.0f, 1.0f}) {
    return Obstacle("Border", "Boder", at, size);
  }

  static int EnemyLayer() { return engine::LayerMask::NameToLayer("Enemy"); }

  engine::TestHost host_;
  ProjectileTemplates templates_;

 private:
  engine::SpawnPool* pool_ = nullptr;
};

/// An ally on the castle that records the stuns the castle hands on.
class StunRecorder : public engine::ComponentOf<StunRecorder, heroes::SupportHeroInGameController> {
 public:
  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>&, bool) override {}
  heroes::HeroDataModel& GetHeroDataModel() override { return bundle; }
  void StunHero(float time) override { stuns.push_back(time); }
  void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>&) override {}
  void UsedSkillBulf(const heroes::HeroDataModel&) override {}

  heroes::HeroDataModel bundle;
  std::vector<float> stuns;
};

/// The real battle scene with a castle that neither regenerates nor softens hits: 1500 hit points
/// (1000 of the main hero, 500 of its level), armour 0, and one ally in slot 1 that records stuns.
class ProjectileBattle : public ::testing::Test {
 protected:
  static constexpr float kCastleBlood = 1500.0f;
  static constexpr const char* kAllyTemplate = "TestStunRecorder";

  ProjectileBattle() : bed_(Content()) {}

  void SetUp() override {
    templates_.Register(kAllyTemplate, [](engine::GameObject& root) { root.AddComponent<StunRecorder>(); });
    battle::GamePlayScene::Register();

    data::GameDataManager* game = data::GameDataManager::GetInstance();
    game->playerData->_playerdata->mainHero = 1;
    auto* castles = management::CastleManager::GetInstance();
    castles->GetCastleData();
    castles->curCastleModel->level = 1;
    castles->listSupportHero.clear();
    castles->listSupportHero[1] = game->GetAlliesHeroWithID(1);
    host().LoadScene(battle::GamePlayController::kSceneName);
    host().Get("Battle/PrefabsInGame")->GetComponent<data::PrefabsInGame>()->prefabsSupport[0] =
        kAllyTemplate;
    host().Advance(4.0);  // every hero stands
    castle_ = battle::CastleIngameController::GetInstance();
    ASSERT_NE(nullptr, castle_);
    ASSERT_TRUE(castle_->isFinishLoad);
    ASSERT_FLOAT_EQ(kCastleBlood, castle_->curBlood);
    ally_ = host().Get("Battle/Castle/LeftHero1")->GetComponentInChildren<StunRecorder>();
    ASSERT_NE(nullptr, ally_);
  }

  engine::TestHost& host() { return bed_.host(); }
  battle::CastleIngameController& castle() { return *castle_; }
  StunRecorder& ally() { return *ally_; }
  engine::SpawnPool& pool() { return *engine::PoolManager::Get("Bullet"); }

  /// A `T` spawned from the battle's pool "Bullet" at `at` and aimed along `dir`.
  template <class T>
  T* Fire(const std::string& templateName, engine::Vector2 at, engine::Vector3 dir) {
    T* projectile = pool().Spawn(templateName, at, 0.0f)->GetComponent<T>();
    EXPECT_NE(nullptr, projectile) << templateName;
    if (projectile) projectile->SetDirection(dir);
    return projectile;
  }

  /// Just above the castle's wall, in the middle of the field.
  static constexpr engine::Vector2 kAboveWall{0.0f, battle::GamePlayScene::kWallTop + 1.0f};

 private:
  static std::map<std::string, std::string> Content() {
    auto content = data::testing::FixtureContent();
    content["gameCharacters"] = R"({"listCharacters": [
      {"charID": 1, "name": "Ranger", "level": 1, "evolutionLevel": 1,
       "evolutionList": [{"evolutionID": 1, "blood": 1000, "armor": 0, "regain": 0, "atkRate": 1}]}]})";
    content["gameAllies"] = R"({"listCharacters": [
      {"charID": 1, "index": 1, "name": "Ally", "level": 1, "evolutionLevel": 1, "isSupport": true,
       "evolutionList": [{"evolutionID": 1}]}]})";
    content["gameCastle"] = R"({"listCastle": [{"castleId": 1, "name": "Stonewatch", "level": 1,
      "listLevelUp": [{"level": 1, "blood": 500, "armor": 0, "regain": 0}]}]})";
    return content;
  }

  data::testing::HubTestBed bed_;

 protected:
  ProjectileTemplates templates_;  // after the bed, whose reset comes first

 private:
  battle::CastleIngameController* castle_ = nullptr;
  StunRecorder* ally_ = nullptr;
};

}  // namespace game::enemies::testing
