#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game::management {

/// A drag widget: while the primary pointer is held it follows it (in its canvas's units inside the UI,
/// else in world units through the main camera) and reports where it is; on the frame the pointer is let go
/// it hides and reports the drop. Whoever uses it attaches both listeners; one left unattached is skipped.
class MoveHeroUI : public engine::ComponentOf<MoveHeroUI> {
 public:
  /// Told the widget's new position while the pointer is held.
  using OnMoveHero = std::function<void(engine::Vector2 position)>;
  /// Told where the pointer was let go.
  using EndMoveHero = std::function<void(engine::Vector2 position)>;

  /// Follows the held pointer, or hides and reports the drop when it was let go this frame.
  void Update() override;

  OnMoveHero onMoveHeroDelegate;
  EndMoveHero endMoveHeroDelegate;
};

}  // namespace game::management
