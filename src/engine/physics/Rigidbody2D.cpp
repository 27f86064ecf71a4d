#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The colliders on this object and below it remember which body they belong to; a body going away
// must make them look again.
void ForgetBody(const Rigidbody2D& body) {
  if (GameObject* object = body.gameObject()) object->transform()->MarkHierarchyChanged();
}

}  // namespace

// Forgotten twice over: a body never woken is destroyed without OnDestroy, and one that had it is
// still on its object's list of components until it is freed.
Rigidbody2D::~Rigidbody2D() { ForgetBody(*this); }

void Rigidbody2D::OnDestroy() { ForgetBody(*this); }

}  // namespace engine
