/*
 * Answers overlap queries and holds the table of layer pairs that ignore each other. Each query
 * describes its area as a position, an angle and outline pieces, and Run puts it to the worlds of
 * the active and kept scenes. Run first brings those worlds up to date with moved transforms, then
 * merges their hits into one list ordered by age. PhysicsWorld reads the ignore table when it
 * looks for pairs; the queries here do not consult it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Row a has bit b set when the two layers ignore each other. The table is kept symmetric, so a
// reader may look from either side.
std::array<uint32_t, LayerMask::kLayerCount>& IgnoreTable() {
  static std::array<uint32_t, LayerMask::kLayerCount> table{};
  return table;
}

// The worlds of the loaded scenes (the active scene, then the kept objects'), without allocating:
// queries come many times a frame.
struct Worlds {
  std::array<PhysicsWorld*, 2> worlds{};
  std::size_t count = 0;
  Worlds() {
    App* app = App::TryCurrent();
    if (!app) return;
    // Adopting may create a world in its home scene, so it has to come before the lookup below.
    PhysicsWorld::AdoptHomeless();
    for (Scene* scene : {&app->activeScene(), &app->keptScene()}) {
      // A scene that has no physics world yet is skipped, and count covers just the worlds found.
      if (PhysicsWorld* world = scene->GetSystem<PhysicsWorld>()) worlds[count++] = world;
    }
  }
  PhysicsWorld** begin() { return worlds.data(); }
  PhysicsWorld** end() { return worlds.data() + count; }
};

std::vector<Collider2D*> Run(const PhysicsWorld::QueryShape& shape, int layerMask, std::string_view tag) {
  // Kept between calls so its capacity is reused; it must be cleared, as it still holds the last
  // query's hits.
  thread_local std::vector<PhysicsWorld::Found> found;
  found.clear();
  for (PhysicsWorld* world : Worlds()) {
    world->SyncMoved();
    world->Query(shape, layerMask, tag, found);
  }
  // Each world reports hits in slot order, and slots are reused, so only sorting by id gives the
  // order of creation across both worlds.
  std::sort(found.begin(), found.end(),
            [](const PhysicsWorld::Found& a, const PhysicsWorld::Found& b) { return a.id < b.id; });
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (const PhysicsWorld::Found& f : found) {
    // Equal ids are neighbours after the sort, so comparing with the last entry is enough to drop
    // repeats.
    if (out.empty() || out.back() != f.collider) out.push_back(f.collider);
  }
  return out;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                                     std::string_view tag) {
  PhysicsWorld::QueryShape shape;
  shape.position = point;
  ColliderShape circle;
  circle.kind = ColliderShape::Kind::Circle;
  circle.radius = radius;
  shape.pieces.push_back(circle);
  return Run(shape, layerMask, tag);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask,
                                                  std::string_view tag) {
  PhysicsWorld::QueryShape shape;
  shape.position = point;
  shape.angleDegrees = angle;
  ColliderShape box;
  box.kind = ColliderShape::Kind::Box;
  // Outline boxes are stored as half sizes: a size of (4, 2) becomes (2, 1).
  box.halfSize = size * 0.5f;
  shape.pieces.push_back(box);
  return Run(shape, layerMask, tag);
}

std::vector<Collider2D*> Physics2D::OverlapCapsuleAll(Vector2 point, Vector2 size,
                                                      CapsuleDirection2D direction, float angle,
                                                      int layerMask, std::string_view tag) {
  PhysicsWorld::QueryShape shape;
  shape.position = point;
  shape.angleDegrees = angle;
  // The capsule is built around zero because the query's position and angle place it afterwards.
  CapsuleCollider2D::AppendCapsule(Vector2::zero(), size, direction, shape.pieces);
  return Run(shape, layerMask, tag);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, std::string_view tag) {
  // A point is a circle too small to matter (Box2D's own tolerance is of the same order).
  return OverlapCircleAll(point, 0.0f, layerMask, tag);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto found = OverlapPointAll(point, layerMask);
  // Run sorts oldest first, so the front is the oldest hit.
  return found.empty() ? nullptr : found.front();
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
  auto& table = IgnoreTable();
  const uint32_t bitA = 1u << static_cast<unsigned>(a);
  const uint32_t bitB = 1u << static_cast<unsigned>(b);
  // Both rows change together to keep the table symmetric. For layers 8 and 9, row 8 gets bit 9
  // and row 9 gets bit 8.
  if (ignore) {
    table[static_cast<std::size_t>(a)] |= bitB;
    table[static_cast<std::size_t>(b)] |= bitA;
  } else {
    table[static_cast<std::size_t>(a)] &= ~bitB;
    table[static_cast<std::size_t>(b)] &= ~bitA;
  }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  // A layer outside the table is never ignored.
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
  return (IgnoreTable()[static_cast<std::size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

void Physics2D::ResetLayerCollisions() { IgnoreTable().fill(0); }

void Physics2D::SyncTransforms() {
  // Unlike the sync before a query, this rereads every registered collider, and each call counts
  // as a step towards moving a still collider to the resting tree.
  for (PhysicsWorld* world : Worlds()) world->SyncTransforms();
}

}  // namespace engine
