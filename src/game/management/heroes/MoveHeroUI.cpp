#include "game/management/heroes/MoveHeroUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace game::management {

namespace {

/// The pointer where the widget lives: in its canvas's units inside the UI, else in world units
/// through the main camera.
engine::Vector2 PointerPlace(const MoveHeroUI& widget) {
  if (const auto* canvas = widget.GetComponentInParent<engine::ui::Canvas>(true))
    return canvas->ScreenToWorld(engine::Input::pointerPosition());
  return engine::Input::pointerWorldPosition();
}

}  // namespace

void MoveHeroUI::Update() {
  if (engine::Input::pointerHeld()) {
    const engine::Vector2 position = PointerPlace(*this);
    transform()->SetPosition(position);
    if (onMoveHeroDelegate) onMoveHeroDelegate(position);
    return;
  }
  if (!engine::Input::pointerUp()) return;
  gameObject()->SetActive(false);
  if (endMoveHeroDelegate) endMoveHeroDelegate(PointerPlace(*this));
}

}  // namespace game::management
