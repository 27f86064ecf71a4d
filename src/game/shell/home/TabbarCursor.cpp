/*
 * Switches a tab's cursor object on or off and plays its entrance each time it is shown.
 */
#include "game/shell/home/TabbarCursor.h"

#include "engine/core/GameObject.h"

namespace game::shell {

void TabbarCursor::Show(bool show) {
  gameObject()->SetActive(show);
  if (!show) return;
  if (!_anim) _anim = GetComponent<engine::Animator>();
  if (engine::Animator* anim = _anim.Get()) anim->Play(ANIM_SHOW);
}

}  // namespace game::shell
