/*
 * Forwards a mouse press to a stored callback, if one is set.
 */
#include "game/shell/components/UIClickEvent.h"

namespace game::shell {

void UIClickEvent::OnMouseDown() {
  if (_action) _action();
}

}  // namespace game::shell
