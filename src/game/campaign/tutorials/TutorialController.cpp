#include "game/campaign/tutorials/TutorialController.h"

#include "engine/core/GameObject.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"

namespace game::campaign {

void TutorialController::Start() {
  if (btnSkip) btnSkip->SetActive(false);
  StartRoutine(ShowStepGame(kFirstStepDelay));
}

bool TutorialController::BattleEnded() const {
  const battle::GamePlayController* game = _gamePlayController.Get();
  return game &&
         (game->gameStatus == battle::GameStatus::GameOver || game->gameStatus == battle::GameStatus::Win);
}

engine::Routine TutorialController::ShowStepGame(float delayTime) {
  co_await engine::Wait(delayTime);
  // A panel that falls due after the skip or the win would halt a finished battle under its popup.
  if (BattleEnded()) co_return;
  if (step < 0 || step >= static_cast<int>(stepsObj.size())) co_return;
  if (popupTutorial) popupTutorial->SetActive(true);
  if (stepsObj[static_cast<size_t>(step)]) stepsObj[static_cast<size_t>(step)]->SetActive(true);
  // Enemies, heroes and skills act only in Play: the field holds still while the panel waits.
  if (battle::GamePlayController* game = _gamePlayController.Get())
    game->gameStatus = battle::GameStatus::Idle;
  co_await engine::Wait(kSkipButtonDelay);
  if (btnSkip && !BattleEnded()) btnSkip->SetActive(true);
}

void TutorialController::FinishStep(int finished) {
  step = finished + 1;
  if (battle::GamePlayController* game = _gamePlayController.Get())
    game->gameStatus = battle::GameStatus::Play;
  if (step <= kLastStep) StartRoutine(ShowStepGame(kNextStepDelay));
}

void TutorialController::SkipTutorial() {
  if (BattleEnded()) return;
  if (btnSkip) btnSkip->SetActive(false);
  if (popupTutorial) popupTutorial->SetActive(false);
  battle::GamePlayController* game = _gamePlayController.Get();
  if (!game) return;
  game->gameStatus = battle::GameStatus::GameOver;
  game->SkipTutotorialScene();
}

}  // namespace game::campaign
