/*
 * Turns the two end points of a drag into one of four directions and writes the points, the vector
 * and the direction to the debug log. All the work happens when the drag ends: the begin and move
 * handlers are empty, and no state is kept from one drag to the next.
 */
#include "game/shell/home/SwipeDirection.h"

#include <cmath>
#include <string>

#include "game/services/MPHelper.h"

namespace game::shell {

namespace {

const char* NameOf(SwipeDirection::DraggedDirection direction) {
  switch (direction) {
    case SwipeDirection::DraggedDirection::Up:
      return "Up";
    case SwipeDirection::DraggedDirection::Down:
      return "Down";
    case SwipeDirection::DraggedDirection::Right:
      return "Right";
    case SwipeDirection::DraggedDirection::Left:
      return "Left";
  }
  // Reached only by a value outside the four enumerators.
  return "";
}

std::string Text(engine::Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

}  // namespace

SwipeDirection::DraggedDirection SwipeDirection::GetDragDirection(engine::Vector3 dragVector) {
  // A tie goes to the vertical axis, so (0.7, 0.7) is Up; a zero vector fails both tests and comes
  // out as Down.
  if (std::fabs(dragVector.x) > std::fabs(dragVector.y))
    return dragVector.x > 0.0f ? DraggedDirection::Right : DraggedDirection::Left;
  return dragVector.y > 0.0f ? DraggedDirection::Up : DraggedDirection::Down;
}

void SwipeDirection::OnBeginDrag(engine::ui::PointerEventData& /*data*/) {}

void SwipeDirection::OnDrag(engine::ui::PointerEventData& /*data*/) {}

void SwipeDirection::OnEndDrag(engine::ui::PointerEventData& data) {
  // Pointer positions count y downwards from the top of the screen; a swipe up must read as up.
  const engine::Vector2 moved = data.position - data.pressPosition;
  // A press at (100, 500) released at (130, 200) moved by (30, -300); with y flipped and
  // normalized that is about (0.10, 0.995), so Up.
  const engine::Vector2 dragVector = engine::Vector2{moved.x, -moved.y}.normalized();
  const DraggedDirection direction = GetDragDirection(engine::Vector3(dragVector));
  services::MPHelper::DebugLog("Press position: " + Text(data.pressPosition));
  services::MPHelper::DebugLog("End position: " + Text(data.position));
  services::MPHelper::DebugLog("Normalized drag vector: " + Text(dragVector));
  services::MPHelper::DebugLog(std::string("Drag direction: ") + NameOf(direction));
}

}  // namespace game::shell
