#pragma once

#include "engine/core/Component.h"

namespace game::heroes {

/// Sits on a hero's stun look; switching it on does nothing more than show the look.
class StunController : public engine::ComponentOf<StunController> {
 public:
  /// Nothing to do when the look is switched on.
  void OnEnable() override {}
};

}  // namespace game::heroes
