#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
// Shapes thinner than this are widened to it: Box2D needs some area to work with.
constexpr float kMinExtent = 0.001f;
// Pieces further apart, or further into each other, than this get the exact test's answer from their
// centres and boxes alone: the exact test's own allowance for rounding is far smaller.
constexpr float kNearSlack = b2_linearSlop;
// A moved box is widened ahead along the collider's last step (the tree takes four times what it is
// given): walkers and shots move steadily, and a box reaching eight frames ahead has to move in the
// tree about once in eight frames, which costs less than the few more pairs the larger box brings.
constexpr float kLookAhead = 2.0f;
// A collider that jumped further than this in one step (put back at the top of the field, taken from
// a pool) is not expected to go on that way.
constexpr float kLongestStride = 1.0f;
// Steps a collider's box stays put in the tree of moving colliders before it goes to the resting one.
constexpr uint32_t kStepsToRest = 30;
constexpr size_t kMoving = 0;
constexpr size_t kResting = 1;
// Colliders are kept in trees by layer, and those on a layer out of the table's range together.
constexpr size_t kOtherLayers = LayerMask::kLayerCount;
constexpr size_t kLayerGroups = LayerMask::kLayerCount + 1;

size_t GroupOf(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount ? static_cast<size_t>(layer) : kOtherLayers;
}
size_t TreeIndex(size_t group, size_t kind) { return 2 * group + kind; }
size_t KindOf(size_t tree) { return tree % 2; }
size_t GroupOfTree(size_t tree) { return tree / 2; }

// Box2D rounds polygons by b2_polygonRadius; shrinking the core by that much keeps a box's edges
// where its size says (its corners come out very slightly rounded). Returns the core's half size.
b2Vec2 BoxCore(const ColliderShape& piece) {
  constexpr float skin = b2_polygonRadius;
  float hx = std::max(std::abs(piece.halfSize.x), kMinExtent);
  float hy = std::max(std::abs(piece.halfSize.y), kMinExtent);
  if (hx > 2.0f * skin && hy > 2.0f * skin) {
    hx -= skin;
    hy -= skin;
  }
  return {hx, hy};
}

b2PolygonShape MakeBox(const ColliderShape& piece) {
  const b2Vec2 core = BoxCore(piece);
  b2PolygonShape box;
  box.SetAsBox(core.x, core.y, b2Vec2(piece.center.x, piece.center.y), 0.0f);
  return box;
}

b2CircleShape MakeCircle(const ColliderShape& piece) {
  b2CircleShape circle;
  circle.m_p.Set(piece.center.x, piece.center.y);
  circle.m_radius = std::max(std::abs(piece.radius), kMinExtent);
  return circle;
}

b2Transform MakeTransform(Vector2 position, float angleDegrees) {
  return b2Transform(b2Vec2(position.x, position.y), b2Rot(angleDegrees * kDegreesToRadians));
}

bool Near(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x - kNearSlack <= b.upperBound.x && b.lowerBound.x - kNearSlack <= a.upperBound.x &&
         a.lowerBound.y - kNearSlack <= b.upperBound.y && b.lowerBound.y - kNearSlack <= a.upperBound.y;
}

// One convex piece of an outline as Box2D shapes it, with where it lies in world space.
struct Piece {
  // What the quick answers read comes first, the Box2D shapes for the exact test last.
  bool circle = true;
  float radius = 0.0f;  // a circle's radius, or a box's skin
  b2Vec2 center;        // world space
  b2Vec2 half;          // half size of a box's core (inside its rounded skin)
  b2AABB bounds;        // world space
  b2Vec2 localCenter;   // centre in the collider's space
  b2CircleShape round;
  b2PolygonShape box;

  explicit Piece(const ColliderShape& piece)
      : circle(piece.kind == ColliderShape::Kind::Circle), localCenter(piece.center.x, piece.center.y) {
    if (circle) {
      round = MakeCircle(piece);
      radius = round.m_radius;
    } else {
      box = MakeBox(piece);
      half = BoxCore(piece);
      radius = box.m_radius;
    }
  }
  const b2Shape& shape() const {
    if (circle) return round;
    return box;
  }
  void Place(const b2Transform& xf) {
    center = b2Mul(xf, localCenter);
    if (circle) {
      bounds.lowerBound.Set(center.x - radius, center.y - radius);
      bounds.upperBound.Set(center.x + radius, center.y + radius);
    } else {
      box.ComputeAABB(&bounds, xf, 0);
    }
  }
};

// Places the pieces at `xf` and returns the box around them all.
void PlacePieces(std::vector<Piece>& pieces, const b2Transform& xf, b2AABB& bounds) {
  bool first = true;
  for (Piece& piece : pieces) {
    piece.Place(xf);
    if (first) {
      bounds = piece.bounds;
      first = false;
    } else {
      bounds.Combine(piece.bounds);
    }
  }
  if (first) bounds.lowerBound = bounds.upperBound = xf.p;
}

bool SquareToAxes(const b2Transform& xf) { return xf.q.s == 0.0f && xf.q.c == 1.0f; }

// The answer of the exact test when simple geometry already gives it: +1 touching, -1 apart, 0 when
// the pieces are so close to touching that only the exact test can tell. `gapSquared` is the square
// of the distance between the cores of two pieces whose rounded skins together are `reach` thick
// (compared as squares: the pass over all pairs would otherwise wait on a square root for each).
int Settled(float gapSquared, float reach) {
  const float inside = reach - kNearSlack;
  if (inside > 0.0f && gapSquared < inside * inside) return +1;
  const float outside = reach + kNearSlack;
  if (gapSquared > outside * outside) return -1;
  return 0;
}

// The square of how far the point `p` lies from a box core centred at `center` with half size
// `half`, all square to the same axes.
float GapToCoreSquared(const b2Vec2& p, const b2Vec2& center, const b2Vec2& half) {
  const float dx = std::max(std::abs(p.x - center.x) - half.x, 0.0f);
  const float dy = std::max(std::abs(p.y - center.y) - half.y, 0.0f);
  return dx * dx + dy * dy;
}

// The square of how far apart two box cores square to the axes are.
float GapBetweenCoresSquared(const b2Vec2& centerA, const b2Vec2& halfA, const b2Vec2& centerB,
                             const b2Vec2& halfB) {
  return GapToCoreSquared(centerA, centerB, halfA + halfB);
}

// True when the pieces overlap, by Box2D's exact test. Most pairs are plainly apart or plainly
// touching (an enemy deep inside a hero's range); those are answered from their centres and boxes,
// and only the ones within a hair of touching are left to the exact test.
bool PiecesTouch(const Piece& a, const b2Transform& xfA, const Piece& b, const b2Transform& xfB) {
  if (!Near(a.bounds, b.bounds)) return false;
  const float reach = a.radius + b.radius;
  int settled = 0;
  if (a.circle && b.circle) {
    settled = Settled(b2DistanceSquared(a.center, b.center), reach);
  } else if (a.circle) {
    settled = Settled(GapToCoreSquared(b2MulT(xfB, a.center), b.localCenter, b.half), reach);
  } else if (b.circle) {
    settled = Settled(GapToCoreSquared(b2MulT(xfA, b.center), a.localCenter, a.half), reach);
  } else if (SquareToAxes(xfA) && SquareToAxes(xfB)) {
    settled = Settled(GapBetweenCoresSquared(a.center, a.half, b.center, b.half), reach);
  }
  if (settled != 0) return settled > 0;
  return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, xfA, xfB);
}

// A one-piece outline as the quick answers see it without reaching for its pieces: a circle, or a
// box square to the axes.
struct Simple {
  enum class Kind : uint8_t { kNone, kCircle, kBox };
  Kind kind = Kind::kNone;
  float radius = 0.0f;  // a circle's radius, or a box's skin
  b2Vec2 center;        // world space
  b2Vec2 half;          // half size of a box's core

  static Simple Of(const std::vector<Piece>& pieces, const b2Transform& xf) {
    Simple simple;
    if (pieces.size() != 1) return simple;
    const Piece& piece = pieces.front();
    if (!piece.circle && !SquareToAxes(xf)) return simple;
    simple.kind = piece.circle ? Kind::kCircle : Kind::kBox;
    simple.radius = piece.radius;
    simple.center = piece.center;
    simple.half = piece.half;
    return simple;
  }
};

// The quick answer for two one-piece outlines (see `Settled`); 0 also when either is not simple.
int SettleSimple(const Simple& a, const Simple& b) {
  using Kind = Simple::Kind;
  if (a.kind == Kind::kNone || b.kind == Kind::kNone) return 0;
  const float reach = a.radius + b.radius;
  if (a.kind == Kind::kCircle && b.kind == Kind::kCircle) {
    return Settled(b2DistanceSquared(a.center, b.center), reach);
  }
  if (a.kind == Kind::kCircle) return Settled(GapToCoreSquared(a.center, b.center, b.half), reach);
  if (b.kind == Kind::kCircle) return Settled(GapToCoreSquared(b.center, a.center, a.half), reach);
  return Settled(GapBetweenCoresSquared(a.center, a.half, b.center, b.half), reach);
}

bool PiecesOverlap(const std::vector<Piece>& a, const b2Transform& xfA, const std::vector<Piece>& b,
                   const b2Transform& xfB) {
  for (const Piece& pa : a) {
    for (const Piece& pb : b) {
      if (PiecesTouch(pa, xfA, pb, xfB)) return true;
    }
  }
  return false;
}

void* ProxyData(uint32_t slot) { return reinterpret_cast<void*>(static_cast<uintptr_t>(slot)); }

uint32_t SlotOfProxy(const b2DynamicTree& tree, int32 proxy) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree.GetUserData(proxy)));
}

// `bounds` stretched along `ahead` the way b2DynamicTree::MoveProxy stretches a moved box.
b2AABB Stretched(b2AABB bounds, const b2Vec2& ahead) {
  const b2Vec2 d = b2_aabbMultiplier * ahead;
  (d.x < 0.0f ? bounds.lowerBound.x : bounds.upperBound.x) += d.x;
  (d.y < 0.0f ? bounds.lowerBound.y : bounds.upperBound.y) += d.y;
  return bounds;
}

}  // namespace

// What the pair, query and pair-finding passes read of every collider, kept close together.
// One cache line each: the pair pass reads them in no particular order.
struct alignas(64) PhysicsWorld::Hot {
  b2AABB fat;     // the tree's fattened box
  b2AABB bounds;  // around all pieces, world space
  Simple simple;
  int layer = 0;
  bool moved = false;      // listed in moved_
  bool refilter = false;   // listed in refiltered_
  bool hearsStay = false;  // read at the step: its object, or the body above it, listens to stays
  bool retired = false;    // its collider switched off: the pairs still naming it are dropped
};

// The boxes around the outlines of four slots' colliders, edge by edge, as the overlap queries read
// them (see `Query`): one cache line, tested in one go.
struct alignas(64) PhysicsWorld::Boxes {
  static constexpr uint32_t kLanes = 4;
  using Lanes = float __attribute__((vector_size(16)));
  // An empty lane (no switched-on collider) has its low edges above its high ones: it meets nothing.
  Lanes lowX = Lanes{} + b2_maxFloat;
  Lanes lowY = Lanes{} + b2_maxFloat;
  Lanes highX = Lanes{} - b2_maxFloat;
  Lanes highY = Lanes{} - b2_maxFloat;

  void Set(uint32_t lane, const b2AABB& box) {
    lowX[lane] = box.lowerBound.x;
    lowY[lane] = box.lowerBound.y;
    highX[lane] = box.upperBound.x;
    highY[lane] = box.upperBound.y;
  }
  void Clear(uint32_t lane) {
    lowX[lane] = lowY[lane] = b2_maxFloat;
    highX[lane] = highY[lane] = -b2_maxFloat;
  }
  // One bit for each lane whose box meets `box`.
  uint32_t Meeting(const b2AABB& box) const {
    using Mask = int32_t __attribute__((vector_size(16)));
    const Mask meets = (lowX <= box.upperBound.x) & (highX >= box.lowerBound.x) & (lowY <= box.upperBound.y) &
                       (highY >= box.lowerBound.y);
    return static_cast<uint32_t>((meets[0] & 1) | (meets[1] & 2) | (meets[2] & 4) | (meets[3] & 8));
  }
};

// A collider as this world knows it. A slot outlives its collider's registration while buffered calls
// still name it; `life` tells whether the collider itself still exists.
struct PhysicsWorld::Slot {
  b2Transform xf{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
  std::vector<Piece> pieces;
  GameObject* object = nullptr;       // the collider's, while registered
  Collider2D* collider = nullptr;     // while registered
  Transform* transform = nullptr;     // the collider's, while registered
  const Rigidbody2D* body = nullptr;  // the collider's rigidbody as the step found it
  std::vector<Partner> partners;      // the other slot of each entry in pairs_ naming it
  uint64_t id = 0;
  uint64_t readMark = 0;        // Transform::LatestMark() when its transform was last read
  int32_t proxy = b2_nullNode;  // in trees_[tree], while registered
  size_t tree = 0;              // see TreeIndex
  uint32_t stillSteps = 0;      // steps since its box last moved in the tree
  uint32_t listIndex = 0;       // in registered_
  Vector2 position;
  float angle = 0.0f;
  std::vector<ColliderShape> outline;
  std::shared_ptr<detail::ObjectLife> life;

  // Made fresh for another collider, keeping the room its lists had: colliders taken from a pool
  // come and go every frame, and a warm frame should not allocate for them.
  void Reset() {
    std::vector<Partner> keptPartners = std::move(partners);
    std::vector<Piece> keptPieces = std::move(pieces);
    std::vector<ColliderShape> keptOutline = std::move(outline);
    *this = Slot{};
    keptPartners.clear();
    keptPieces.clear();
    keptOutline.clear();
    partners = std::move(keptPartners);
    pieces = std::move(keptPieces);
    outline = std::move(keptOutline);
  }
};

// ---- The world.

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), token_(std::make_shared<PhysicsWorld*>(this)), trees_(2 * kLayerGroups) {}

b2DynamicTree& PhysicsWorld::Tree(size_t index) {
  std::unique_ptr<b2DynamicTree>& tree = trees_[index];
  if (!tree) tree = std::make_unique<b2DynamicTree>();
  return *tree;
}

namespace {

// Switched-on colliders whose world went away with its scene while they live on (kept objects).
std::vector<ObjectRef<Collider2D>>& Homeless() {
  static std::vector<ObjectRef<Collider2D>> homeless;
  return homeless;
}

}  // namespace

Scene* PhysicsWorld::HomeScene(const GameObject& object) {
  Scene* scene = object.scene();
  App* app = App::TryCurrent();
  if (app && scene == &app->keptScene()) return &app->activeScene();
  return scene;
}

void PhysicsWorld::AdoptHomeless() {
  auto& homeless = Homeless();
  if (homeless.empty()) return;
  std::vector<ObjectRef<Collider2D>> waiting = std::move(homeless);
  homeless.clear();
  for (auto& ref : waiting) {
    Collider2D* collider = ref.Get();
    if (!collider || !collider->isActiveAndEnabled() || !collider->world_.expired()) continue;
    Scene* home = HomeScene(*collider->gameObject());
    if (home && home->isLoaded()) {
      home->GetOrAddSystem<PhysicsWorld>().Add(*collider);
    } else {
      homeless.push_back(ref);
    }
  }
}

PhysicsWorld::~PhysicsWorld() {
  token_.reset();
  // The scene's own objects are gone by now; what is left lives on elsewhere (kept across the
  // switch) and joins its home scene's world, now or as soon as that world runs.
  for (uint32_t s : registered_) {
    Collider2D* collider = slots_[s].collider;
    collider->world_.reset();
    collider->slot_ = -1;
    Homeless().push_back(collider);
  }
}

uint32_t PhysicsWorld::NewSlot() {
  static_assert(sizeof(Hot) == 64, "a collider's pair data keeps to one cache line");
  if (!freeSlots_.empty()) {
    const uint32_t s = freeSlots_.back();
    freeSlots_.pop_back();
    return s;
  }
  slots_.emplace_back();
  hot_.emplace_back();
  if (slots_.size() > queryBoxes_.size() * Boxes::kLanes) queryBoxes_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

int PhysicsWorld::contactCount() const {
  return static_cast<int>(std::count_if(pairs_.begin(), pairs_.end(), [this](const Pair& p) {
    return p.touching && !hot_[p.olderSlot].retired && !hot_[p.newerSlot].retired;
  }));
}

void PhysicsWorld::Add(Collider2D& collider) {
  if (auto world = collider.world_.lock(); world && *world == this) return;
  const uint32_t s = NewSlot();
  Slot& slot = slots_[s];
  Hot& hot = hot_[s];
  slot.Reset();
  hot = Hot{};
  slot.collider = &collider;
  slot.object = collider.gameObject();
  slot.transform = slot.object->transform();
  slot.life = collider.life();
  slot.id = collider.GetInstanceID();
  hot.layer = slot.object->layer;
  slot.listIndex = static_cast<uint32_t>(registered_.size());
  registered_.push_back(s);
  collider.world_ = token_;
  collider.slot_ = static_cast<int>(s);

  collider.AppendShapes(slot.transform->lossyScale(), slot.outline);
  for (const ColliderShape& piece : slot.outline) slot.pieces.emplace_back(piece);
  slot.readMark = Transform::LatestMark();
  slot.position = slot.transform->position();
  slot.angle = slot.transform->rotation();
  slot.xf = MakeTransform(slot.position, slot.angle);
  PlacePieces(slot.pieces, slot.xf, hot.bounds);
  queryBoxes_[s / Boxes::kLanes].Set(s % Boxes::kLanes, hot.bounds);
  hot.simple = Simple::Of(slot.pieces, slot.xf);
  slot.tree = TreeIndex(GroupOf(hot.layer), kMoving);
  slot.proxy = Tree(slot.tree).CreateProxy(hot.bounds, ProxyData(s));
  hot.fat = Tree(slot.tree).GetFatAABB(slot.proxy);
  Touch(s);
  fresh_.push_back(s);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  if (auto world = collider.world_.lock(); !world || *world != this) return;
  const uint32_t s = static_cast<uint32_t>(collider.slot_);
  Slot& slot = slots_[s];
  Hot& hot = hot_[s];

  if (!slot.partners.empty()) {
    // Each partner forgets it at once. Its pairs stay in the table, naming a retired slot, for the
    // next pair pass to drop. Their Exit calls go out in the table's order, which among the pairs of
    // one collider is the order of its partners' ids.
    struct Leaving {
      uint64_t id;
      uint32_t slot;
    };
    thread_local std::vector<Leaving> leaving;
    leaving.clear();
    for (const Partner& partner : slot.partners) {
      const Link& link = links_[partner.link];
      if (link.entered) leaving.push_back({slots_[partner.slot].id, partner.slot});
      DropPartner(partner.slot, link.olderSlot == s ? link.atNewer : link.atOlder);
      freeLinks_.push_back(partner.link);
    }
    std::sort(leaving.begin(), leaving.end(), [](const Leaving& a, const Leaving& b) { return a.id < b.id; });
    for (const Leaving& other : leaving) {
      const bool older = slot.id < other.id;
      const uint32_t olderSlot = older ? s : other.slot;
      const uint32_t newerSlot = older ? other.slot : s;
      pendingExits_.push_back({olderSlot, newerSlot, TriggerPhase::kExit});
      pendingExits_.push_back({newerSlot, olderSlot, TriggerPhase::kExit});
    }
    slot.partners.clear();
  }
  hot.retired = true;
  if (hot.moved) {
    std::erase(moved_, s);
    hot.moved = false;
  }
  if (hot.refilter) {
    std::erase(refiltered_, s);
    hot.refilter = false;
  }
  std::erase(fresh_, s);
  trees_[slot.tree]->DestroyProxy(slot.proxy);
  slot.proxy = b2_nullNode;
  queryBoxes_[s / Boxes::kLanes].Clear(s % Boxes::kLanes);

  const uint32_t last = registered_.back();
  registered_[slot.listIndex] = last;
  slots_[last].listIndex = slot.listIndex;
  registered_.pop_back();

  slot.collider = nullptr;
  slot.object = nullptr;
  slot.transform = nullptr;
  slot.outline.clear();
  slot.pieces.clear();
  retired_.push_back(s);
  collider.world_.reset();
  collider.slot_ = -1;
  collider.exitsWorld_ = token_;
}

void PhysicsWorld::Touch(uint32_t s) {
  Hot& hot = hot_[s];
  if (hot.moved) return;
  hot.moved = true;
  moved_.push_back(s);
}

void PhysicsWorld::Refilter(uint32_t s) {
  Hot& hot = hot_[s];
  if (hot.refilter) return;
  hot.refilter = true;
  refiltered_.push_back(s);
}

void PhysicsWorld::Refresh(uint32_t s, bool readOutline) {
  Slot& slot = slots_[s];
  Hot& hot = hot_[s];
  bool reshaped = false;
  if (readOutline) {
    thread_local std::vector<ColliderShape> outline;
    outline.clear();
    slot.collider->AppendShapes(slot.transform->lossyScale(), outline);
    if (outline != slot.outline) {
      // The outline changed (size, radius, offset or scale). Its pairs see the filters again, as
      // they would for a new collider; a lasting contact stays lasting.
      slot.outline.swap(outline);
      slot.pieces.clear();
      for (const ColliderShape& piece : slot.outline) slot.pieces.emplace_back(piece);
      reshaped = true;
      Refilter(s);
      Touch(s);
    }
  }
  if (!reshaped && !slot.transform->MovedSince(slot.readMark)) return;
  slot.readMark = Transform::LatestMark();
  const Vector2 position = slot.transform->position();
  const float angle = slot.transform->rotation();
  if (!reshaped && position == slot.position && angle == slot.angle) return;
  const Vector2 displacement = position - slot.position;
  slot.position = position;
  if (angle != slot.angle || reshaped) {
    slot.angle = angle;
    slot.xf = MakeTransform(position, angle);
  } else {
    slot.xf.p.Set(position.x, position.y);  // the same turn: its sine and cosine stand
  }
  PlacePieces(slot.pieces, slot.xf, hot.bounds);
  queryBoxes_[s / Boxes::kLanes].Set(s % Boxes::kLanes, hot.bounds);
  hot.simple = Simple::Of(slot.pieces, slot.xf);
  // Still inside its fattened box: its pairs are all known. Box2D would also shrink a box that a
  // fast step had widened far ahead, which for a flying shot means every frame; the box is left as
  // it is until the collider leaves it (it reaches at most eight strides ahead), its outline changes
  // or it comes to rest.
  if (!reshaped && hot.fat.Contains(hot.bounds)) return;
  b2Vec2 ahead(displacement.x, displacement.y);
  ahead = ahead.LengthSquared() > kLongestStride * kLongestStride ? b2Vec2(0.0f, 0.0f) : kLookAhead * ahead;
  if (KindOf(slot.tree) == kResting) {
    // It walks again: back among the moving colliders.
    Tree(slot.tree).DestroyProxy(slot.proxy);
    slot.tree = TreeIndex(GroupOfTree(slot.tree), kMoving);
    slot.proxy = Tree(slot.tree).CreateProxy(Stretched(hot.bounds, ahead), ProxyData(s));
  } else if (!Tree(slot.tree).MoveProxy(slot.proxy, hot.bounds, ahead)) {
    return;
  }
  hot.fat = Tree(slot.tree).GetFatAABB(slot.proxy);
  slot.stillSteps = 0;
  Touch(s);
}

void PhysicsWorld::Rest(uint32_t s) {
  Slot& slot = slots_[s];
  if (KindOf(slot.tree) == kResting || ++slot.stillSteps < kStepsToRest) return;
  // Its box shrinks back to the outline and margin; it may reach a little past the old box, so it
  // looks for new neighbours once.
  Hot& hot = hot_[s];
  Tree(slot.tree).DestroyProxy(slot.proxy);
  slot.tree = TreeIndex(GroupOfTree(slot.tree), kResting);
  slot.proxy = Tree(slot.tree).CreateProxy(hot.bounds, ProxyData(s));
  hot.fat = Tree(slot.tree).GetFatAABB(slot.proxy);
  Touch(s);
}

void PhysicsWorld::Regroup(uint32_t s) {
  // Among the moving colliders of its new layer, with a box fresh around its outline.
  Slot& slot = slots_[s];
  Hot& hot = hot_[s];
  Tree(slot.tree).DestroyProxy(slot.proxy);
  slot.tree = TreeIndex(GroupOf(hot.layer), kMoving);
  slot.proxy = Tree(slot.tree).CreateProxy(hot.bounds, ProxyData(s));
  hot.fat = Tree(slot.tree).GetFatAABB(slot.proxy);
  slot.stillSteps = 0;
}

bool PhysicsWorld::Stray(const GameObject& object, const Scene* kept, const Scene* active) const {
  const Scene* scene = object.scene();
  return (scene == kept ? active : scene) != &scene_;
}

void PhysicsWorld::MoveStrays(const std::vector<Collider2D*>& strays) {
  for (Collider2D* collider : strays) {
    Remove(*collider);
    if (Scene* other = HomeScene(*collider->gameObject()))
      other->GetOrAddSystem<PhysicsWorld>().Add(*collider);
  }
}

void PhysicsWorld::SyncTransforms() {
  AdoptHomeless();
  // A collider whose object moved to another scene (kept across a switch) joins that scene's world.
  App* app = App::TryCurrent();
  const Scene* kept = app ? &app->keptScene() : nullptr;
  const Scene* active = app ? &app->activeScene() : nullptr;
  thread_local std::vector<Collider2D*> strays;
  strays.clear();
  // The colliders, their objects and outlines lie all over memory and the frame's work has pushed
  // them out of the cache: the ones a few places ahead are asked for early.
  constexpr size_t kSlotsAhead = 4;
  constexpr size_t kPartsAhead = 2;
  const size_t count = registered_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kSlotsAhead < count) __builtin_prefetch(&slots_[registered_[i + kSlotsAhead]]);
    if (i + kPartsAhead < count) {
      const Slot& ahead = slots_[registered_[i + kPartsAhead]];
      __builtin_prefetch(ahead.object);
      __builtin_prefetch(ahead.collider);
      __builtin_prefetch(ahead.outline.data());
    }
    const uint32_t s = registered_[i];
    Slot& slot = slots_[s];
    if (Stray(*slot.object, kept, active)) {
      strays.push_back(slot.collider);
      continue;
    }
    const int layer = slot.object->layer;
    if (layer != hot_[s].layer) {
      // Pairs with it see the layer table again, and it looks for colliders its new layer may touch.
      const bool regroup = GroupOf(layer) != GroupOf(hot_[s].layer);
      hot_[s].layer = layer;
      if (regroup) Regroup(s);
      Refilter(s);
      Touch(s);
    }
    Refresh(s, true);
    Rest(s);
    // Read once a step for all the pairs: nothing between here and the pair pass runs game code.
    slot.body = slot.collider->attachedRigidbody();
    const GameObject* bodyObject = slot.body ? slot.body->gameObject() : nullptr;
    hot_[s].hearsStay =
        slot.object->ListensToTriggerStay() || (bodyObject && bodyObject->ListensToTriggerStay());
  }
  if (!strays.empty()) {
    // Moved to their worlds once the loop is done with the list they leave.
    const std::vector<Collider2D*> leaving = strays;
    MoveStrays(leaving);
  }
  fresh_.clear();
  readMark_ = Transform::LatestMark();
}

void PhysicsWorld::SyncMoved() {
  AdoptHomeless();
  // A collider is usually sized just after it is added, before any step has read it.
  for (uint32_t s : fresh_) Refresh(s, true);
  // Nothing anywhere moved since the last read: the usual case between the queries of one frame.
  if (Transform::LatestMark() == readMark_) return;
  for (uint32_t s : registered_) {
    if (slots_[s].transform->MovedSince(slots_[s].readMark)) Refresh(s, true);
  }
  readMark_ = Transform::LatestMark();
}

bool PhysicsWorld::ShouldCollide(uint32_t a, uint32_t b) const {
  if (slots_[a].object == slots_[b].object) return false;
  if (Physics2D::GetIgnoreLayerCollision(hot_[a].layer, hot_[b].layer)) return false;
  const Rigidbody2D* bodyA = slots_[a].body;
  return bodyA == nullptr || bodyA != slots_[b].body;
}

void PhysicsWorld::FindNewPairs() {
  newPairs_.clear();
  struct Finder {
    PhysicsWorld& world;
    const b2DynamicTree* tree = nullptr;
    uint32_t from = 0;
    bool QueryCallback(int32 proxy) {
      const uint32_t s = SlotOfProxy(*tree, proxy);
      if (s == from) return true;
      const Hot& hotB = world.hot_[s];
      if (hotB.moved && s < from) return true;  // both moved: the pair is found from the other side
      // A pair already near stays as it is; one the filters turn away is not kept. The layer table
      // was read for the whole tree: all in it are on one layer, or on layers off the table.
      if (world.partnerMark_[s] == world.mark_) return true;  // already near `from`
      const Slot& a = world.slots_[from];
      const Slot& b = world.slots_[s];
      if (a.object == b.object) return true;
      if (!world.ShouldCollide(from, s)) return true;
      Pair pair;
      const bool aOlder = a.id < b.id;
      pair.older = aOlder ? a.id : b.id;
      pair.newer = aOlder ? b.id : a.id;
      pair.olderSlot = aOlder ? from : s;
      pair.newerSlot = aOlder ? s : from;
      world.newPairs_.push_back(pair);
      return true;
    }
  } finder{*this};
  partnerMark_.resize(slots_.size(), 0);
  // The trees made so far, and for each moved collider those of the layers it may touch:
  // a crowd on a layer that ignores itself never walks its own tree.
  thread_local std::vector<size_t> held;
  held.clear();
  for (size_t t = 0; t < trees_.size(); ++t) {
    if (trees_[t]) held.push_back(t);
  }
  for (uint32_t s : moved_) {
    finder.from = s;
    // Its partners are marked, so telling a known neighbour from a new one takes one look.
    if (++mark_ == 0) {
      std::fill(partnerMark_.begin(), partnerMark_.end(), 0);
      mark_ = 1;
    }
    for (const Partner& partner : slots_[s].partners) partnerMark_[partner.slot] = mark_;
    const int layer = hot_[s].layer;
    for (size_t t : held) {
      const size_t group = GroupOfTree(t);
      if (group != kOtherLayers && Physics2D::GetIgnoreLayerCollision(layer, static_cast<int>(group)))
        continue;
      finder.tree = trees_[t].get();
      finder.tree->Query(&finder, hot_[s].fat);
    }
  }
  for (uint32_t s : moved_) hot_[s].moved = false;
  moved_.clear();
  if (newPairs_.empty()) return;
  SortNewPairs();
  for (Pair& pair : newPairs_) {
    pair.link = NewLink();
    std::vector<Partner>& olderPartners = slots_[pair.olderSlot].partners;
    std::vector<Partner>& newerPartners = slots_[pair.newerSlot].partners;
    links_[pair.link] = {pair.olderSlot, pair.newerSlot, static_cast<uint32_t>(olderPartners.size()),
                         static_cast<uint32_t>(newerPartners.size()), false};
    olderPartners.push_back({pair.newerSlot, pair.link});
    newerPartners.push_back({pair.olderSlot, pair.link});
  }
  // Merged into the table from its end: the table grows by the batch, and only the pairs after the
  // first new one move.
  size_t from = pairs_.size();
  size_t batch = newPairs_.size();
  size_t to = from + batch;
  pairs_.resize(to);
  while (batch > 0) {
    if (from > 0 && newPairs_[batch - 1] < pairs_[from - 1]) {
      pairs_[--to] = pairs_[--from];
    } else {
      pairs_[--to] = newPairs_[--batch];
    }
  }
}

void PhysicsWorld::SortNewPairs() {
  // A few hundred new pairs may come in one frame (shots flying into the crowd). They are sorted by
  // the bytes of their ids, least significant first, skipping the bytes they all share (most of
  // them, ids being far below their type's range): a few passes over the batch, and none of the
  // comparisons a comparison sort would mispredict. A small batch takes the plain sort.
  constexpr size_t kSmallBatch = 32;
  const size_t count = newPairs_.size();
  if (count <= kSmallBatch) {
    std::sort(newPairs_.begin(), newPairs_.end());
    return;
  }
  uint64_t olderBits = 0;  // the bits in which some older id differs from the first pair's
  uint64_t newerBits = 0;
  const Pair first = newPairs_.front();
  for (const Pair& pair : newPairs_) {
    olderBits |= pair.older ^ first.older;
    newerBits |= pair.newer ^ first.newer;
  }
  sortScratch_.resize(count);
  Pair* in = newPairs_.data();
  Pair* out = sortScratch_.data();
  std::array<uint32_t, 256> starts{};
  // Bytes 0 to 7 are the newer id's, 8 to 15 the older id's: the older id sorts first.
  for (int byte = 0; byte < 16; ++byte) {
    const bool ofOlder = byte >= 8;
    const int shift = 8 * (byte % 8);
    if ((((ofOlder ? olderBits : newerBits) >> shift) & 0xffu) == 0) continue;
    const auto digit = [ofOlder, shift](const Pair& pair) {
      return static_cast<size_t>(((ofOlder ? pair.older : pair.newer) >> shift) & 0xffu);
    };
    starts.fill(0);
    for (size_t i = 0; i < count; ++i) ++starts[digit(in[i])];
    uint32_t start = 0;
    for (uint32_t& bucket : starts) {
      const uint32_t size = bucket;
      bucket = start;
      start += size;
    }
    for (size_t i = 0; i < count; ++i) out[starts[digit(in[i])]++] = in[i];
    std::swap(in, out);
  }
  if (in != newPairs_.data()) newPairs_.swap(sortScratch_);
}

uint32_t PhysicsWorld::NewLink() {
  if (!freeLinks_.empty()) {
    const uint32_t link = freeLinks_.back();
    freeLinks_.pop_back();
    return link;
  }
  links_.emplace_back();
  return static_cast<uint32_t>(links_.size() - 1);
}

void PhysicsWorld::DropPartner(uint32_t s, uint32_t index) {
  // The last entry takes the place of the dropped one, and its link learns where it went.
  std::vector<Partner>& partners = slots_[s].partners;
  const Partner last = partners.back();
  partners.pop_back();
  if (index == partners.size()) return;
  partners[index] = last;
  Link& link = links_[last.link];
  (link.olderSlot == s ? link.atOlder : link.atNewer) = index;
}

void PhysicsWorld::Unlink(uint32_t linkIndex) {
  // Dropping one entry moves another of the same list, whose link is another pair's: this link
  // stands between the two drops.
  const Link& link = links_[linkIndex];
  DropPartner(link.olderSlot, link.atOlder);
  DropPartner(link.newerSlot, link.atNewer);
  freeLinks_.push_back(linkIndex);
}

void PhysicsWorld::UpdatePairs() {
  const bool refiltering = !refiltered_.empty();
  size_t kept = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    // Read in place and written whole to its new place before its flags are set: a pair built on
    // the side and copied back would be read just after its flags were written byte by byte.
    const Pair& pair = pairs_[i];
    const uint32_t older = pair.olderSlot;
    const uint32_t newer = pair.newerSlot;
    const uint32_t link = pair.link;
    const bool entered = pair.entered;
    const Hot& a = hot_[older];
    const Hot& b = hot_[newer];
    if (a.retired || b.retired) continue;  // one of its colliders switched off; its link is gone
    bool stays = b2TestOverlap(a.fat, b.fat);
    if (stays && refiltering && (a.refilter || b.refilter)) stays = ShouldCollide(older, newer);
    bool touching = false;
    if (stays && Near(a.bounds, b.bounds)) {
      const int settled = SettleSimple(a.simple, b.simple);
      if (settled != 0) {
        touching = settled > 0;
      } else {
        const Slot& slotA = slots_[older];
        const Slot& slotB = slots_[newer];
        touching = PiecesOverlap(slotA.pieces, slotA.xf, slotB.pieces, slotB.xf);
      }
    }
    if (touching) {
      // Stays go out only where someone listens: most pairs of a crowded field have nobody.
      if (!entered || a.hearsStay || b.hearsStay) {
        const TriggerPhase phase = entered ? TriggerPhase::kStay : TriggerPhase::kEnter;
        stepCalls_.push_back({older, newer, phase});
        stepCalls_.push_back({newer, older, phase});
      }
    } else if (entered) {
      stepCalls_.push_back({older, newer, TriggerPhase::kExit});
      stepCalls_.push_back({newer, older, TriggerPhase::kExit});
    }
    if (stays) {
      Pair& out = pairs_[kept++];
      if (&out != &pair) out = pair;
      out.entered = touching;
      out.touching = touching;
      if (touching != entered) links_[link].entered = touching;
    } else {
      Unlink(link);
    }
  }
  pairs_.resize(kept);
  for (uint32_t s : refiltered_) hot_[s].refilter = false;
  refiltered_.clear();
  retiredBeforeStep_ = retired_.size();
}

void PhysicsWorld::OnPhysicsStep() {
  SyncTransforms();
  FindNewPairs();
  UpdatePairs();
}

void PhysicsWorld::OnTriggers() {
  delivering_.clear();
  delivering_.swap(pendingExits_);
  delivering_.insert(delivering_.end(), stepCalls_.begin(), stepCalls_.end());
  stepCalls_.clear();
  Deliver(delivering_);
  delivering_.clear();
  ReleaseRetiredSlots();
}

void PhysicsWorld::ReleaseRetiredSlots() {
  // A slot retired since the last pair pass is still named by pairs in the table, which that pass
  // drops; one still named by an Exit call waiting for the next delivery is kept until then.
  if (retiredBeforeStep_ == 0) return;
  if (++mark_ == 0) {
    std::fill(partnerMark_.begin(), partnerMark_.end(), 0);
    mark_ = 1;
  }
  partnerMark_.resize(slots_.size(), 0);
  for (const Call& call : pendingExits_) partnerMark_[call.receiver] = partnerMark_[call.other] = mark_;
  const auto seen = retired_.begin() + static_cast<std::ptrdiff_t>(retiredBeforeStep_);
  const auto waiting = std::remove_if(retired_.begin(), seen, [this](uint32_t s) {
    if (partnerMark_[s] == mark_) return false;
    slots_[s].Reset();
    hot_[s] = Hot{};
    freeSlots_.push_back(s);
    return true;
  });
  retired_.erase(waiting, seen);
  retiredBeforeStep_ = static_cast<size_t>(waiting - retired_.begin());
}

namespace {

void SendTo(Collider2D& receiver, TriggerPhase phase, Collider2D* other) {
  GameObject* object = receiver.gameObject();
  if (!object) return;
  object->SendTrigger(phase, other);
  // The object carrying the rigidbody hears about its children's contacts too.
  if (Rigidbody2D* body = receiver.attachedRigidbody()) {
    if (body->gameObject() != object) body->gameObject()->SendTrigger(phase, other);
  }
}

}  // namespace

Collider2D* PhysicsWorld::Living(uint32_t s) const {
  const Object* object = slots_[s].life ? slots_[s].life->object : nullptr;
  return object ? static_cast<Collider2D*>(const_cast<Object*>(object)) : nullptr;
}

void PhysicsWorld::Deliver(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    Collider2D* receiver = Living(call.receiver);
    Collider2D* other = Living(call.other);
    if (!receiver || !other) continue;  // one side is gone: the call is dropped
    SendTo(*receiver, call.phase, other);
  }
}

void PhysicsWorld::FlushExitsOf(Collider2D& dying) {
  const uint64_t id = dying.GetInstanceID();
  std::vector<Call> now;
  std::erase_if(pendingExits_, [&](const Call& call) {
    if (slots_[call.receiver].id != id && slots_[call.other].id != id) return false;
    now.push_back(call);
    return true;
  });
  for (const Call& call : now) {
    Collider2D* receiver = slots_[call.receiver].id == id ? &dying : Living(call.receiver);
    Collider2D* other = slots_[call.other].id == id ? &dying : Living(call.other);
    if (!receiver || !other) continue;
    SendTo(*receiver, call.phase, other);
  }
}

void PhysicsWorld::Query(const QueryShape& shape, int layerMask, std::string_view tag,
                         std::vector<Found>& out) {
  if (shape.pieces.empty()) return;
  thread_local std::vector<Piece> pieces;
  pieces.clear();
  for (const ColliderShape& piece : shape.pieces) pieces.emplace_back(piece);
  const b2Transform xf = MakeTransform(shape.position, shape.angleDegrees);
  b2AABB bounds;
  PlacePieces(pieces, xf, bounds);

  const Simple simple = Simple::Of(pieces, xf);

  // Every switched-on collider's box is tested against the query's, four at a time: for the few
  // hundred colliders a battle holds this costs a fraction of a walk down the trees, whose boxes are
  // fattened for the pair search and whose nodes lie all over memory.
  b2AABB reach = bounds;  // what `Near` accepts
  reach.lowerBound -= b2Vec2(kNearSlack, kNearSlack);
  reach.upperBound += b2Vec2(kNearSlack, kNearSlack);
  for (uint32_t block = 0; block < queryBoxes_.size(); ++block) {
    for (uint32_t bits = queryBoxes_[block].Meeting(reach); bits != 0; bits &= bits - 1) {
      const uint32_t s = block * Boxes::kLanes + static_cast<uint32_t>(std::countr_zero(bits));
      const int settled = SettleSimple(simple, hot_[s].simple);
      if (settled < 0) continue;
      const Slot& slot = slots_[s];
      const GameObject* object = slot.object;
      const int layer = object->layer;  // as it is now: it may have changed since the step
      if (layer < 0 || layer >= LayerMask::kLayerCount || (layerMask & (1 << layer)) == 0) continue;
      if (!tag.empty() && !object->CompareTag(tag)) continue;
      if (settled > 0 || PiecesOverlap(pieces, xf, slot.pieces, slot.xf))
        out.push_back({slot.id, slot.collider});
    }
  }
}

bool PhysicsWorld::TestPoint(const Collider2D& collider, Vector2 point) {
  if (collider.slot_ < 0) return false;
  const Slot& slot = slots_[static_cast<size_t>(collider.slot_)];
  for (const Piece& piece : slot.pieces) {
    if (piece.shape().TestPoint(slot.xf, b2Vec2(point.x, point.y))) return true;
  }
  return false;
}

}  // namespace engine
