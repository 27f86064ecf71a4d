/*
 * Moves a curve point onto its target once at start, then asks the parent's line to refresh on
 * each update.
 */
#include "game/shell/components/FollowTransform.h"

#include "engine/core/GameObject.h"
#include "game/shell/components/CurvedLineRenderer.h"

namespace game::shell {

void FollowTransform::Start() {
  engine::Transform* parent = transform()->parent();
  // A point without a parent gets no line, and Update then does nothing.
  line = parent ? parent->gameObject()->GetComponent<CurvedLineRenderer>() : nullptr;
  engine::GameObject* target = _target.Get();
  if (!target) return;
  const engine::Vector2 at = target->transform()->position();
  if (!(transform()->position() == at)) transform()->SetPosition(at);
}

void FollowTransform::Update() {
  if (!_target || !line) return;
  line->UpdateLine();
}

}  // namespace game::shell
