#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::shell {

/// The cursor under one tab of the home tab bar: shown, with its "Show" animation, under the open tab
/// and hidden under the others.
class TabbarCursor : public engine::ComponentOf<TabbarCursor> {
 public:
  /// The animation that brings the cursor in.
  static constexpr const char* ANIM_SHOW = "Show";

  /// false: hides the cursor; true: shows it and plays "Show".
  void Show(bool show);

  /// The cursor's animator; the one on the cursor's object when not set.
  engine::ObjectRef<engine::Animator> _anim;
};

}  // namespace game::shell
