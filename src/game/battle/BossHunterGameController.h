#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace game::battle {

/// The boss-hunter battle scene's own part: it brings up the boss-info popup shortly after the scene
/// starts, on the game clock, so a pause in between puts it off.
class BossHunterGameController : public engine::ComponentOf<BossHunterGameController> {
 public:
  /// Seconds of game time from the scene's start to the boss info.
  static constexpr float kBossInfoDelay = 3.0f;

  /// Starts the wait for the boss info.
  void Start() override;

  /// The boss-info popup standing in the scene.
  engine::ObjectRef<engine::GameObject> popupBossInfo;

 private:
  engine::Routine ShowBossInfo();
};

}  // namespace game::battle
