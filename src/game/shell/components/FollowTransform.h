#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::shell {

class CurvedLineRenderer;

/// Keeps a point of a curved line on an object of the scene: when it starts it moves onto `_target`,
/// and every frame it refreshes its parent's line, which redraws only when one of its points moved.
class FollowTransform : public engine::ComponentOf<FollowTransform> {
 public:
  /// The object whose position the point takes.
  engine::ObjectRef<engine::GameObject> _target;
  /// The parent's curved line (found when it starts).
  engine::ObjectRef<CurvedLineRenderer> line;

  /// Finds the parent's line and moves onto the target.
  void Start() override;
  /// Refreshes the line while both the target and the line exist.
  void Update() override;
};

}  // namespace game::shell
