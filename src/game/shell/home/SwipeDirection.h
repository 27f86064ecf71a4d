#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerEvents.h"

namespace game::shell {

/// A swipe detector: when a drag on its object ends it classifies the drag as up, down, right or
/// left and writes it to the debug log; nothing else reacts to it.
class SwipeDirection : public engine::ComponentOf<SwipeDirection>,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
 public:
  /// The four directions of a swipe.
  enum class DraggedDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

  /// The direction of a drag vector (y up): along x when |x| > |y| (Right for x > 0, else Left),
  /// otherwise along y (Up for y > 0, else Down).
  static DraggedDirection GetDragDirection(engine::Vector3 dragVector);

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  /// Classifies the normalised vector from the press to the release and logs it.
  void OnEndDrag(engine::ui::PointerEventData& data) override;
};

}  // namespace game::shell
