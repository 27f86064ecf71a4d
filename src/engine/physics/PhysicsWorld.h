#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

class b2World;

namespace engine {

class Scene;

/// The trigger physics of one scene: a Box2D world in metres (one world unit is one metre) with no
/// gravity, made on demand when the scene's first collider switches on and destroyed with the scene.
/// Colliders of objects kept across scene switches join the active scene's world (see `HomeScene`).
///
/// How it uses Box2D: every switched-on collider is a zero-gravity dynamic body that never sleeps,
/// its outline made of sensor fixtures (a capsule is a box and two circles, as Box2D 2.4 has no
/// capsule shape). Each step first moves the bodies onto their transforms, then lets Box2D find the
/// touching pairs (broad phase and exact sensor tests), and buffers what changed. Queries use Box2D's
/// broad-phase tree and exact shape tests. Bodies carry the collider's instance id, never a pointer.
///
/// Trigger calls, each delivered to the components of both colliders' objects (see `Collider2D`):
/// first the Exit calls of colliders switched off since the last delivery, in the order they were
/// switched off; then, for every pair the step found, in order of the pair's instance ids (older
/// collider first), Enter for a new pair, Stay for a lasting one, Exit for one that stopped touching.
/// A call whose receiver or other collider no longer exists is dropped.
class PhysicsWorld : public System {
 public:
  /// A world for `scene`.
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Moves the bodies onto their transforms and finds this frame's contacts (phase 3).
  void OnPhysicsStep() override;
  /// Delivers the trigger calls buffered since the last delivery (phase 4).
  void OnTriggers() override;

  /// The scene this world belongs to.
  Scene& scene() const { return scene_; }
  /// Number of colliders switched on in this world.
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  /// Number of pairs of colliders touching after the last step.
  int contactCount() const;

  /// Moves every body onto its transform now (queries call it, so they see this frame's positions).
  void SyncTransforms();

  /// A shape for overlap queries, in world space (engine use).
  struct QueryShape {
    std::vector<ColliderShape> pieces;
    Vector2 position;
    float angleDegrees = 0.0f;
  };
  /// Appends to `out` every collider on a layer of `layerMask` (and tagged `tag` unless it is empty)
  /// that overlaps `shape`, possibly more than once (engine use: `Physics2D` merges and orders them).
  void Query(const QueryShape& shape, int layerMask, std::string_view tag, std::vector<Collider2D*>& out);
  /// True when the world point lies inside `collider` (engine use).
  bool TestPoint(const Collider2D& collider, Vector2 point);

  /// Registers a collider that switched on (engine use).
  void Add(Collider2D& collider);
  /// Unregisters a collider that switched off, buffering the Exit calls of its contacts (engine use).
  void Remove(Collider2D& collider);
  /// Delivers now the buffered Exit calls involving `dying`, which is being destroyed (engine use).
  void FlushExitsOf(Collider2D& dying);
  /// The scene whose world `object`'s colliders belong to: its own scene, or the active scene for an
  /// object kept across switches, so kept objects touch the objects of whatever scene is running.
  static Scene* HomeScene(const GameObject& object);
  /// Gives colliders left without a world (their world's scene unloaded) to the world of their home
  /// scene, making it if needed (engine use).
  static void AdoptHomeless();
  /// The token colliders keep to find this world while it exists (engine use).
  const std::shared_ptr<PhysicsWorld*>& token() const { return token_; }

 private:
  struct Pair {
    int touching = 0;  // fixture pairs touching now
    bool entered = false;
  };
  struct Call {
    TriggerPhase phase;
    uint64_t receiver;
    uint64_t other;
  };
  class Listener;
  class Filter;

  void Sync(Collider2D& collider);
  void BuildBody(Collider2D& collider);
  void Deliver(const std::vector<Call>& calls);
  Collider2D* Registered(uint64_t instanceId) const;

  Scene& scene_;
  std::shared_ptr<PhysicsWorld*> token_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;                   // registered, in registration order
  std::unordered_map<uint64_t, std::size_t> indexOf_;    // instance id -> slot in colliders_
  std::map<std::pair<uint64_t, uint64_t>, Pair> pairs_;  // (older id, newer id)
  std::vector<Call> pendingExits_;
  std::vector<Call> stepCalls_;
};

}  // namespace engine
