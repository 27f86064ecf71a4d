#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other) : Component(other), offset(other.offset) {}

Collider2D::~Collider2D() {
  // Normally gone already (OnDisable); a collider removed without its calls must not leave a body.
  if (auto world = world_.lock()) (*world)->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  const GameObject* object = gameObject();
  if (!object) return nullptr;
  // Every contact asks for it twice, so it is looked up again only after a re-parenting, or a
  // component added or a rigidbody destroyed, on this object or above it.
  if (!bodyKnown_ || object->transform()->HierarchyChangedSince(bodyMark_)) {
    bodyMark_ = Transform::LatestMark();
    body_ = object->GetComponentInParent<Rigidbody2D>(true);
    bodyKnown_ = true;
  }
  return body_;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  auto world = world_.lock();
  if (!world) return false;
  (*world)->SyncMoved();
  return (*world)->TestPoint(*this, point);
}

void Collider2D::OnEnable() {
  Scene* scene = gameObject() ? PhysicsWorld::HomeScene(*gameObject()) : nullptr;
  if (!scene) return;
  scene->GetOrAddSystem<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDisable() {
  if (auto world = world_.lock()) (*world)->Remove(*this);
}

void Collider2D::OnDestroy() {
  if (auto world = world_.lock()) (*world)->Remove(*this);
  if (auto world = exitsWorld_.lock()) (*world)->FlushExitsOf(*this);
  exitsWorld_.reset();
}

}  // namespace engine
