// Frame cost of the trigger physics: 500 moving colliders touching each other and a castle line,
// and the trigger load of the heaviest battle wave, each with and without the overlap queries a busy
// battle makes every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/test/TestHost.h"

namespace {

constexpr int kEnemyLayer = 8;
constexpr int kHeroLayer = 9;
constexpr int kBulletLayer = 10;
constexpr int kCastleLayer = 11;

// Walks down the field and wraps to the top, swaying a little, like an enemy column.
class Marcher : public engine::ComponentOf<Marcher> {
 public:
  float phase = 0.0f;
  float speed = 0.05f;  // units a frame
  void Update() override {
    phase += 0.05f;
    engine::Vector2 p = transform()->position();
    p.y -= speed;
    if (p.y < -10.0f) p.y += 20.0f;
    p.x += std::sin(phase) * 0.02f;
    transform()->SetPosition(p);
  }
};

// Flies straight up the field from the castle and starts again from the castle, like a hero's shot.
class Shot : public engine::ComponentOf<Shot> {
 public:
  float speed = 0.25f;  // units a frame: 15 units a second
  float startY = -7.0f;
  void Update() override {
    engine::Vector2 p = transform()->position();
    p.y += speed;
    if (p.y > 10.0f) p.y = startY + (p.y - 10.0f);
    transform()->SetPosition(p);
  }
};

// Counts the calls so the work can't be skipped.
class Counter : public engine::ComponentOf<Counter> {
 public:
  static inline long calls = 0;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++calls; }
  void OnTriggerStay2D(engine::Collider2D*) override { ++calls; }
  void OnTriggerExit2D(engine::Collider2D*) override { ++calls; }
};

void Populate(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->layer = kEnemyLayer;
    enemy->tag = "Enemy";
    enemy->transform()->SetPosition(
        {-5.0f + static_cast<float>(i % 21) * 0.5f, -10.0f + static_cast<float>(i / 21) * 0.85f});
    enemy->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    enemy->AddComponent<Marcher>()->phase = static_cast<float>(i);
    enemy->AddComponent<Counter>();
  }
  engine::GameObject* castle = engine::GameObject::Create("Castle");
  castle->tag = "Castle";
  castle->transform()->SetPosition({0.0f, -8.0f});
  castle->AddComponent<engine::BoxCollider2D>()->size = {12.0f, 1.0f};
}

// The heaviest wave: 300 enemies walking down (boxes and capsules), 5 heroes on the castle whose
// range circles reach past the middle of the field, 200 shots flying up, and the castle's box. The
// layers touch as a battle sets them up: enemies meet hero ranges, shots and the castle; nothing
// else meets.
void PopulateWave() {
  engine::Physics2D::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kHeroLayer);
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kBulletLayer);
  engine::Physics2D::IgnoreLayerCollision(kHeroLayer, kCastleLayer);
  engine::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  engine::Physics2D::IgnoreLayerCollision(kBulletLayer, kCastleLayer);

  engine::GameObject* castle = engine::GameObject::Create("Castle");
  castle->tag = "Castle";
  castle->layer = kCastleLayer;
  castle->transform()->SetPosition({0.0f, -8.5f});
  castle->AddComponent<engine::BoxCollider2D>()->size = {12.0f, 2.0f};
  castle->AddComponent<Counter>();

  for (int i = 0; i < 5; ++i) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->tag = "Hero";
    hero->layer = kHeroLayer;
    hero->transform()->SetPosition({-4.0f + 2.0f * static_cast<float>(i), -8.0f});
    hero->AddComponent<engine::CircleCollider2D>()->radius = 8.0f + 0.5f * static_cast<float>(i);
    hero->AddComponent<Counter>();
  }

  for (int i = 0; i < 300; ++i) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->layer = kEnemyLayer;
    enemy->tag = "Enemy";
    // 15 lanes across the field, 20 ranks spread over its whole height.
    enemy->transform()->SetPosition(
        {-5.6f + static_cast<float>(i % 15) * 0.8f, -7.0f + static_cast<float>(i / 15) * 0.9f});
    if (i % 2 == 0) {
      enemy->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 1.0f};
    } else {
      enemy->AddComponent<engine::CapsuleCollider2D>()->size = {0.6f, 1.0f};
    }
    auto* marcher = enemy->AddComponent<Marcher>();
    marcher->phase = static_cast<float>(i);
    marcher->speed = 0.02f + 0.005f * static_cast<float>(i % 4);
    enemy->AddComponent<Counter>();
  }

  for (int i = 0; i < 200; ++i) {
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    shot->layer = kBulletLayer;
    shot->tag = "Bullet";
    shot->transform()->SetPosition(
        {-4.0f + static_cast<float>(i % 5) * 2.0f, -7.0f + static_cast<float>(i / 5) * 0.425f});
    shot->AddComponent<engine::CircleCollider2D>()->radius = 0.15f;
    shot->AddComponent<Shot>();
    shot->AddComponent<Counter>();
  }
}

// Heroes aiming, area skills landing and the lava trap: 20 circles and 5 boxes a frame.
long Query() {
  long found = 0;
  const int mask = 1 << kEnemyLayer;
  for (int q = 0; q < 20; ++q) {
    const float x = -4.0f + static_cast<float>(q % 5) * 2.0f;
    const float y = -8.0f + static_cast<float>(q / 5) * 4.0f;
    found += static_cast<long>(engine::Physics2D::OverlapCircleAll({x, y}, 1.5f, mask, "Enemy").size());
  }
  for (int q = 0; q < 5; ++q) {
    found += static_cast<long>(engine::Physics2D::OverlapBoxAll({0.0f, -8.0f + 4.0f * static_cast<float>(q)},
                                                                {12.0f, 2.0f}, 0.0f, mask)
                                   .size());
  }
  return found;
}

void Run(benchmark::State& state, engine::TestHost& host, bool withQueries) {
  host.Step(2);
  long queried = 0;
  Counter::calls = 0;
  for (auto _ : state) {
    host.Step(1);
    if (withQueries) queried += Query();
  }
  auto* world = host.app().activeScene().GetSystem<engine::PhysicsWorld>();
  state.counters["colliders"] = world ? world->colliderCount() : 0;
  state.counters["contacts"] = world ? world->contactCount() : 0;
  state.counters["found/frame"] =
      benchmark::Counter(static_cast<double>(queried), benchmark::Counter::kAvgIterations);
  state.counters["calls/frame"] =
      benchmark::Counter(static_cast<double>(Counter::calls), benchmark::Counter::kAvgIterations);
  Counter::calls = 0;
}

void BM_MovingTriggers(benchmark::State& state) {
  engine::TestHost host;
  Populate(static_cast<int>(state.range(0)));
  Run(state, host, state.range(1) != 0);
}

void BM_HeaviestWave(benchmark::State& state) {
  engine::TestHost host;
  PopulateWave();
  Run(state, host, state.range(0) != 0);
  engine::Physics2D::ResetLayerCollisions();
}

BENCHMARK(BM_MovingTriggers)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeaviestWave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
