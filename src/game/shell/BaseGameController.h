#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game::shell {

/// Base of the scene and tab controllers (splash, home, battle, stage list, map, upgrade tab, ally
/// evolution). Each overrides `Start`, the operation run when its scene starts; the base's does
/// nothing. Derive with `engine::ComponentOf<HomeController, BaseGameController>`.
class BaseGameController : public engine::Component {
 public:
  /// The scene-start operation; empty here.
  void Start() override {}

  /// Switches to the scene `sceneName`, first putting the game's time scale back to 1 so the next
  /// scene never starts in slow motion.
  void GotoScene(const std::string& sceneName);
};

}  // namespace game::shell
