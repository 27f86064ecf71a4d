#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
// Shapes thinner than this are widened to it: Box2D needs some area to work with.
constexpr float kMinExtent = 0.001f;

uint64_t IdOf(b2Fixture* fixture) { return static_cast<uint64_t>(fixture->GetBody()->GetUserData().pointer); }

// Box2D rounds polygons by b2_polygonRadius; shrinking the core by that much keeps a box's edges
// where its size says (its corners come out very slightly rounded).
b2PolygonShape MakeBox(const ColliderShape& piece) {
  constexpr float skin = b2_polygonRadius;
  float hx = std::max(std::abs(piece.halfSize.x), kMinExtent);
  float hy = std::max(std::abs(piece.halfSize.y), kMinExtent);
  if (hx > 2.0f * skin && hy > 2.0f * skin) {
    hx -= skin;
    hy -= skin;
  }
  b2PolygonShape box;
  box.SetAsBox(hx, hy, b2Vec2(piece.center.x, piece.center.y), 0.0f);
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

// Calls `use` with the Box2D shape of `piece`.
template <class F>
void WithShape(const ColliderShape& piece, F&& use) {
  if (piece.kind == ColliderShape::Kind::Circle) {
    const b2CircleShape circle = MakeCircle(piece);
    use(static_cast<const b2Shape&>(circle));
  } else {
    const b2PolygonShape box = MakeBox(piece);
    use(static_cast<const b2Shape&>(box));
  }
}

}  // namespace

// ---- Box2D callbacks: they only count touching fixture pairs; the calls are worked out after the step.

class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { Count(contact, +1); }
  void EndContact(b2Contact* contact) override { Count(contact, -1); }

 private:
  void Count(b2Contact* contact, int change) {
    const uint64_t a = IdOf(contact->GetFixtureA());
    const uint64_t b = IdOf(contact->GetFixtureB());
    const auto key = std::minmax(a, b);
    if (change > 0) {
      world_.pairs_[{key.first, key.second}].touching += 1;
      return;
    }
    // A pair already dropped because one side switched off is not in the table any more.
    auto it = world_.pairs_.find({key.first, key.second});
    if (it != world_.pairs_.end() && it->second.touching > 0) it->second.touching -= 1;
  }
  PhysicsWorld& world_;
};

class PhysicsWorld::Filter : public b2ContactFilter {
 public:
  explicit Filter(PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const Collider2D* a = world_.Registered(IdOf(fixtureA));
    const Collider2D* b = world_.Registered(IdOf(fixtureB));
    if (!a || !b) return false;
    if (a->gameObject() == b->gameObject()) return false;
    if (Physics2D::GetIgnoreLayerCollision(a->layer_, b->layer_)) return false;
    const Rigidbody2D* bodyA = a->attachedRigidbody();
    return bodyA == nullptr || bodyA != b->attachedRigidbody();
  }

 private:
  PhysicsWorld& world_;
};

// ---- The world.

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      token_(std::make_shared<PhysicsWorld*>(this)),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(filter_.get());
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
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
  world_->SetContactListener(nullptr);
  // The scene's own objects are gone by now; what is left lives on elsewhere (kept across the
  // switch) and joins its home scene's world, now or as soon as that world runs.
  std::vector<Collider2D*> left = std::move(colliders_);
  colliders_.clear();
  indexOf_.clear();
  for (Collider2D* collider : left) {
    collider->body_ = nullptr;
    collider->shapes_.clear();
    collider->world_.reset();
    Homeless().push_back(collider);
  }
}

Collider2D* PhysicsWorld::Registered(uint64_t instanceId) const {
  auto it = indexOf_.find(instanceId);
  return it == indexOf_.end() ? nullptr : colliders_[it->second];
}

int PhysicsWorld::contactCount() const {
  int count = 0;
  for (const auto& [key, pair] : pairs_) count += pair.touching > 0 ? 1 : 0;
  return count;
}

void PhysicsWorld::Add(Collider2D& collider) {
  const uint64_t id = collider.GetInstanceID();
  if (indexOf_.contains(id)) return;
  indexOf_[id] = colliders_.size();
  colliders_.push_back(&collider);
  collider.world_ = token_;
  collider.layer_ = collider.gameObject()->layer;
  BuildBody(collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  const uint64_t id = collider.GetInstanceID();
  auto found = indexOf_.find(id);
  if (found == indexOf_.end()) return;

  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const auto [a, b] = it->first;
    if (a != id && b != id) {
      ++it;
      continue;
    }
    if (it->second.entered) {
      pendingExits_.push_back({TriggerPhase::kExit, a, b});
      pendingExits_.push_back({TriggerPhase::kExit, b, a});
    }
    it = pairs_.erase(it);
  }

  if (collider.body_) world_->DestroyBody(collider.body_);
  collider.body_ = nullptr;
  collider.shapes_.clear();

  const std::size_t slot = found->second;
  indexOf_.erase(found);
  if (slot != colliders_.size() - 1) {
    colliders_[slot] = colliders_.back();
    indexOf_[colliders_[slot]->GetInstanceID()] = slot;
  }
  colliders_.pop_back();
  collider.world_.reset();
  collider.exitsWorld_ = token_;
}

void PhysicsWorld::BuildBody(Collider2D& collider) {
  Transform* transform = collider.gameObject()->transform();
  collider.bodyPosition_ = transform->position();
  collider.bodyAngle_ = transform->rotation();
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(collider.bodyPosition_.x, collider.bodyPosition_.y);
  def.angle = collider.bodyAngle_ * kDegreesToRadians;
  def.allowSleep = false;
  def.gravityScale = 0.0f;
  def.fixedRotation = true;
  def.userData.pointer = static_cast<uintptr_t>(collider.GetInstanceID());
  collider.body_ = world_->CreateBody(&def);

  collider.shapes_.clear();
  collider.AppendShapes(transform->lossyScale(), collider.shapes_);
  for (const ColliderShape& piece : collider.shapes_) {
    WithShape(piece, [&](const b2Shape& shape) {
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.isSensor = true;
      fixture.density = 0.0f;
      fixture.userData.pointer = def.userData.pointer;
      collider.body_->CreateFixture(&fixture);
    });
  }
}

void PhysicsWorld::Sync(Collider2D& collider) {
  GameObject* object = collider.gameObject();
  Transform* transform = object->transform();
  thread_local std::vector<ColliderShape> pieces;
  pieces.clear();
  collider.AppendShapes(transform->lossyScale(), pieces);
  if (!collider.body_ || pieces != collider.shapes_) {
    // The outline changed (size, radius, offset or scale): build the body again. The contact counts
    // go down and back up within this step, so lasting contacts stay lasting.
    if (collider.body_) world_->DestroyBody(collider.body_);
    BuildBody(collider);
  }
  const Vector2 position = transform->position();
  const float angle = transform->rotation();
  if (position != collider.bodyPosition_ || angle != collider.bodyAngle_) {
    collider.bodyPosition_ = position;
    collider.bodyAngle_ = angle;
    collider.body_->SetTransform(b2Vec2(position.x, position.y), angle * kDegreesToRadians);
  }
  if (object->layer != collider.layer_) {
    collider.layer_ = object->layer;
    for (b2Fixture* f = collider.body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

void PhysicsWorld::SyncTransforms() {
  // A collider whose object moved to another scene (kept across a switch) joins that scene's world.
  AdoptHomeless();
  std::vector<Collider2D*> moved;
  for (Collider2D* collider : colliders_) {
    if (HomeScene(*collider->gameObject()) != &scene_) moved.push_back(collider);
  }
  for (Collider2D* collider : moved) {
    Remove(*collider);
    if (Scene* other = HomeScene(*collider->gameObject()))
      other->GetOrAddSystem<PhysicsWorld>().Add(*collider);
  }
  for (Collider2D* collider : colliders_) Sync(*collider);
}

void PhysicsWorld::OnPhysicsStep() {
  SyncTransforms();
  world_->Step(std::max(Time::deltaTime(), 0.0f), 1, 1);
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const auto [a, b] = it->first;
    Pair& pair = it->second;
    if (pair.touching > 0) {
      const TriggerPhase phase = pair.entered ? TriggerPhase::kStay : TriggerPhase::kEnter;
      pair.entered = true;
      stepCalls_.push_back({phase, a, b});
      stepCalls_.push_back({phase, b, a});
      ++it;
      continue;
    }
    if (pair.entered) {
      stepCalls_.push_back({TriggerPhase::kExit, a, b});
      stepCalls_.push_back({TriggerPhase::kExit, b, a});
    }
    it = pairs_.erase(it);
  }
}

void PhysicsWorld::OnTriggers() {
  std::vector<Call> calls = std::move(pendingExits_);
  pendingExits_.clear();
  calls.insert(calls.end(), stepCalls_.begin(), stepCalls_.end());
  stepCalls_.clear();
  Deliver(calls);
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

Collider2D* FindCollider(uint64_t instanceId) {
  App* app = App::TryCurrent();
  return app ? app->FindObject<Collider2D>(instanceId) : nullptr;
}

}  // namespace

void PhysicsWorld::Deliver(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    Collider2D* receiver = FindCollider(call.receiver);
    Collider2D* other = FindCollider(call.other);
    if (!receiver || !other) continue;  // one side is gone: the call is dropped
    SendTo(*receiver, call.phase, other);
  }
}

void PhysicsWorld::FlushExitsOf(Collider2D& dying) {
  const uint64_t id = dying.GetInstanceID();
  std::vector<Call> now;
  std::erase_if(pendingExits_, [&](const Call& call) {
    if (call.receiver != id && call.other != id) return false;
    now.push_back(call);
    return true;
  });
  for (const Call& call : now) {
    // The dying collider may no longer be found by id, but it is still whole while it is destroyed.
    Collider2D* receiver = call.receiver == id ? &dying : FindCollider(call.receiver);
    Collider2D* other = call.other == id ? &dying : FindCollider(call.other);
    if (!receiver || !other) continue;
    SendTo(*receiver, call.phase, other);
  }
}

void PhysicsWorld::Query(const QueryShape& shape, int layerMask, std::string_view tag,
                         std::vector<Collider2D*>& out) {
  if (shape.pieces.empty()) return;
  const b2Transform xf = MakeTransform(shape.position, shape.angleDegrees);
  b2AABB bounds;
  bool first = true;
  for (const ColliderShape& piece : shape.pieces) {
    WithShape(piece, [&](const b2Shape& s) {
      b2AABB box;
      s.ComputeAABB(&box, xf, 0);
      if (first) {
        bounds = box;
        first = false;
      } else {
        bounds.Combine(box);
      }
    });
  }

  struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
      fixtures.push_back(fixture);
      return true;
    }
  } candidates;
  world_->QueryAABB(&candidates, bounds);

  for (b2Fixture* fixture : candidates.fixtures) {
    Collider2D* collider = Registered(IdOf(fixture));
    if (!collider) continue;
    GameObject* object = collider->gameObject();
    if ((layerMask & LayerMask::LayerBit(object->layer)) == 0) continue;
    if (!tag.empty() && !object->CompareTag(tag)) continue;
    bool hit = false;
    for (const ColliderShape& piece : shape.pieces) {
      WithShape(piece, [&](const b2Shape& s) {
        if (!hit) hit = b2TestOverlap(&s, 0, fixture->GetShape(), 0, xf, fixture->GetBody()->GetTransform());
      });
      if (hit) break;
    }
    if (hit) out.push_back(collider);
  }
}

bool PhysicsWorld::TestPoint(const Collider2D& collider, Vector2 point) {
  if (!collider.body_) return false;
  for (b2Fixture* f = collider.body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  }
  return false;
}

}  // namespace engine
