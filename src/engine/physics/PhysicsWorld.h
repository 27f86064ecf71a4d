#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

class b2DynamicTree;

namespace engine {

class Scene;

/// The trigger physics of one scene, in world units, made on demand when the scene's first collider
/// switches on and destroyed with the scene. Colliders of objects kept across scene switches join the
/// active scene's world (see `HomeScene`).
///
/// How it uses Box2D: as a collision library only - no Box2D world, bodies or solver. Every
/// switched-on collider has one proxy in a `b2DynamicTree` (the broad phase: one tree for colliders
/// that moved lately, one for those resting) holding a fattened box around its outline, and its outline as
/// Box2D circle and polygon shapes (a capsule is a box and two circles, as Box2D 2.4 has no capsule shape)
/// that `b2TestOverlap` tests exactly (the narrow phase; pieces plainly apart or plainly overlapping are
/// answered from their centres and boxes first). Each step first reads every collider's outline and layer and
/// brings the ones whose transform changed onto it, then asks the tree which colliders have come near the
/// ones whose fattened box had to move (pairs that pass the filters join a sorted table of near pairs), then
/// tests every near pair exactly and compares the result with the last step's to buffer the trigger calls. A
/// pair leaves the table when the fattened boxes part. Each collider lists its partners, and each pair has a
/// link naming where it sits in both lists, so a pair is forgotten without searching either. The filters
/// (same object, same rigidbody, `Physics2D::IgnoreLayerCollision`) are applied when a pair joins the table,
/// and again when either collider's layer or outline changed. Queries test the box around every
/// switched-on collider's outline, packed four to a cache line (cheaper than the trees for the few hundred
/// colliders a battle holds), then the same exact tests.
/// Buffered calls name colliders by slot and are checked for existence at delivery, never followed as bare
/// pointers.
///
/// Trigger calls, each delivered to the components of both colliders' objects (see `Collider2D`):
/// first the Exit calls of colliders switched off since the last delivery, in the order they were
/// switched off; then, for every pair the step found, in order of the pair's instance ids (older
/// collider first), Enter for a new pair, Stay for a lasting one, Exit for one that stopped touching.
/// Each call goes both ways: to the older collider about the newer, then the other way round. A call
/// whose receiver or other collider no longer exists is dropped.
class PhysicsWorld : public System {
 public:
  /// A world for `scene`.
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Brings the colliders onto their transforms and finds this frame's contacts (phase 3).
  void OnPhysicsStep() override;
  /// Delivers the trigger calls buffered since the last delivery (phase 4).
  void OnTriggers() override;

  /// The scene this world belongs to.
  Scene& scene() const { return scene_; }
  /// Number of colliders switched on in this world.
  int colliderCount() const { return static_cast<int>(registered_.size()); }
  /// Number of pairs of colliders touching after the last step.
  int contactCount() const;

  /// Reads every collider's outline, layer and transform now.
  void SyncTransforms();
  /// Reads the colliders whose transform or an ancestor's changed since they were last read, and the
  /// outlines of those switched on since the last step (queries call it, so they see positions set
  /// earlier in the frame and colliders sized after they were added).
  void SyncMoved();

  /// A shape for overlap queries, in world space (engine use).
  struct QueryShape {
    std::vector<ColliderShape> pieces;
    Vector2 position;
    float angleDegrees = 0.0f;
  };
  /// A collider a query found, with its instance id (the order of the answers).
  struct Found {
    uint64_t id;
    Collider2D* collider;
  };
  /// Appends to `out` every collider on a layer of `layerMask` (and tagged `tag` unless it is empty)
  /// that overlaps `shape` (engine use: `Physics2D` merges and orders the worlds' answers).
  void Query(const QueryShape& shape, int layerMask, std::string_view tag, std::vector<Found>& out);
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
  struct Slot;
  struct Hot;
  struct Boxes;
  // Two colliders whose fattened boxes overlap and that may touch, by (older id, newer id). A pair
  // naming a retired slot (a collider of it switched off) is dropped by the next pair pass.
  struct Pair {
    uint64_t older = 0;
    uint64_t newer = 0;
    uint32_t olderSlot = 0;
    uint32_t newerSlot = 0;
    uint32_t link = 0;      // in links_
    bool touching = false;  // found touching by the last step
    bool entered = false;   // its Enter call went out and its Exit call not yet
    bool operator<(const Pair& other) const {
      return older != other.older ? older < other.older : newer < other.newer;
    }
  };
  // One entry of a collider's partner list: the other collider of a pair, and the pair's link.
  struct Partner {
    uint32_t slot = 0;
    uint32_t link = 0;
  };
  // Where a pair sits in its colliders' partner lists, and whether its Enter call went out (what a
  // collider switching off needs of its pairs, without looking them up in the table).
  struct Link {
    uint32_t olderSlot = 0;
    uint32_t newerSlot = 0;
    uint32_t atOlder = 0;  // index in the older collider's partner list
    uint32_t atNewer = 0;
    bool entered = false;
  };
  struct Call {
    uint32_t receiver;  // slots
    uint32_t other;
    TriggerPhase phase;
  };

  uint32_t NewSlot();
  void Refresh(uint32_t slot, bool readOutline);
  void Touch(uint32_t slot);
  void Rest(uint32_t slot);
  void Regroup(uint32_t slot);
  b2DynamicTree& Tree(size_t index);
  void Refilter(uint32_t slot);
  bool Stray(const GameObject& object, const Scene* kept, const Scene* active) const;
  void MoveStrays(const std::vector<Collider2D*>& strays);
  void FindNewPairs();
  void SortNewPairs();
  void UpdatePairs();
  uint32_t NewLink();
  void DropPartner(uint32_t slot, uint32_t index);
  void Unlink(uint32_t link);
  bool ShouldCollide(uint32_t a, uint32_t b) const;
  void ReleaseRetiredSlots();
  Collider2D* Living(uint32_t slot) const;
  void Deliver(const std::vector<Call>& calls);

  Scene& scene_;
  std::shared_ptr<PhysicsWorld*> token_;
  // By layer, colliders that moved lately and those that have not (the castle, hero ranges, enemies at
  // the wall): the big resting boxes would otherwise widen every branch the walkers are searched in,
  // and a collider looks for new neighbours only among the layers it may touch. Made when first used.
  std::vector<std::unique_ptr<b2DynamicTree>> trees_;
  std::vector<Slot> slots_;  // by slot number; unused ones listed in freeSlots_
  std::vector<Hot> hot_;     // by slot number: what the passes over all pairs read
  std::vector<Boxes> queryBoxes_;     // slot s in lane s % 4 of block s / 4
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> registered_;  // slots of the switched-on colliders
  std::vector<uint32_t> retired_;     // slots of colliders switched off, kept while calls or pairs name them
  size_t retiredBeforeStep_ = 0;      // how many of retired_ (the first ones) the last pair pass has seen
  std::vector<uint32_t> moved_;       // slots whose fattened box moved since the last step
  std::vector<uint32_t> refiltered_;  // slots whose pairs see the filters again at the next step
  std::vector<uint32_t> fresh_;       // slots registered since the last step, read before each query
  std::vector<Pair> pairs_;           // sorted
  std::vector<Pair> newPairs_;
  std::vector<Pair> sortScratch_;  // the other buffer of the new pairs' sort
  std::vector<Link> links_;        // by link number; unused ones listed in freeLinks_
  std::vector<uint32_t> freeLinks_;
  std::vector<Call> pendingExits_;
  std::vector<Call> stepCalls_;
  std::vector<Call> delivering_;
  // By slot: `mark_` on the partners of the collider whose neighbours are being looked for (and on
  // the slots named by waiting Exit calls while retired slots are released).
  std::vector<uint32_t> partnerMark_;
  uint32_t mark_ = 0;
  uint64_t readMark_ = 0;  // `Transform::LatestMark()` when the colliders were last read
};

}  // namespace engine
