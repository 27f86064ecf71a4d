#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game::battle {
class GamePlayController;
}

namespace game::campaign {

/// The tutorial battle's driver. It starts with the battle, then shows the two step panels in turn
/// (shooting by touch, then the first skill), halting the battle while a panel waits for the player,
/// and offers a skip button that ends the battle with a win. Every wait is game time.
class TutorialController : public engine::ComponentOf<TutorialController> {
 public:
  /// Seconds from the battle's start to the first panel.
  static constexpr float kFirstStepDelay = 3.0f;
  /// Seconds from a finished step to the next panel.
  static constexpr float kNextStepDelay = 12.0f;
  /// Seconds a panel has been open before the skip button shows.
  static constexpr float kSkipButtonDelay = 15.0f;
  /// The last step that has a panel.
  static constexpr int kLastStep = 1;

  /// Hides the skip button and schedules the first panel.
  void Start() override;

  /// Waits `delayTime`, then shows the overlay with the current step's panel and halts the battle;
  /// 15 s later the skip button shows. Nothing opens once the battle has ended.
  engine::Routine ShowStepGame(float delayTime);
  /// Step `finished` is done: the next one becomes current, the battle plays again and, while a step
  /// with a panel is left, its panel is scheduled.
  void FinishStep(int finished);
  /// The skip button: hides itself and the overlay and ends the battle with a win. Ignored once the
  /// battle has ended, so the win is never granted twice.
  void SkipTutorial();

  /// The battle controller; only its status is written here.
  engine::ObjectRef<battle::GamePlayController> _gamePlayController;
  /// The step panels, by step.
  std::vector<engine::ObjectRef<engine::GameObject>> stepsObj;
  /// The overlay that holds the step panels.
  engine::ObjectRef<engine::GameObject> popupTutorial;
  engine::ObjectRef<engine::GameObject> btnSkip;
  /// The step whose panel is next or on show; 2 once both are done.
  int step = 0;

 private:
  /// True once the battle is over (skipped) or won.
  bool BattleEnded() const;
};

}  // namespace game::campaign
