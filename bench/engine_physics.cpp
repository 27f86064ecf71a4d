// Frame cost of the trigger physics: 500 moving colliders touching each other and a castle line,
// with the overlap queries a busy battle makes every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/test/TestHost.h"

namespace {

constexpr int kEnemyLayer = 8;

// Walks down the field and wraps to the top, swaying a little, like an enemy column.
class Marcher : public engine::ComponentOf<Marcher> {
 public:
  float phase = 0.0f;
  void Update() override {
    phase += 0.05f;
    engine::Vector2 p = transform()->position();
    p.y -= 0.05f;
    if (p.y < -10.0f) p.y += 20.0f;
    p.x += std::sin(phase) * 0.02f;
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

void BM_MovingTriggers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::TestHost host;
  Populate(count);
  host.Step(2);
  long queried = 0;
  for (auto _ : state) {
    host.Step(1);
    if (state.range(1) != 0) {
      const int mask = 1 << kEnemyLayer;
      // Heroes aiming, area skills landing and the lava trap: 20 circles and 5 boxes a frame.
      for (int q = 0; q < 20; ++q) {
        const float x = -4.0f + static_cast<float>(q % 5) * 2.0f;
        const float y = -8.0f + static_cast<float>(q / 5) * 4.0f;
        queried += static_cast<long>(engine::Physics2D::OverlapCircleAll({x, y}, 1.5f, mask, "Enemy").size());
      }
      for (int q = 0; q < 5; ++q) {
        queried +=
            static_cast<long>(engine::Physics2D::OverlapBoxAll({0.0f, -8.0f + 4.0f * static_cast<float>(q)},
                                                               {12.0f, 2.0f}, 0.0f, mask)
                                  .size());
      }
    }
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

BENCHMARK(BM_MovingTriggers)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
