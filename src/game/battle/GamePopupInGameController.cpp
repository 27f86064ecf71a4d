#include "game/battle/GamePopupInGameController.h"

#include "engine/core/ObjectRef.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStats.h"

namespace game::battle {
namespace {

engine::ObjectRef<GamePopupInGameController>& Running() {
  static engine::ObjectRef<GamePopupInGameController> running;
  return running;
}

}  // namespace

GamePopupInGameController* GamePopupInGameController::GetInstance() { return Running().Get(); }

void GamePopupInGameController::Start() { Running() = this; }

void GamePopupInGameController::OnDestroy() {
  if (Running().Get() == this) Running() = nullptr;
}

void GamePopupInGameController::ShowPopupWin() {
  GamePlayController* game = GamePlayController::GetInstance();
  if (game) game->gameStatus = GameStatus::Win;
  if (CastleIngameController* castle = CastleIngameController::GetInstance()) castle->ResetWarningImage();
  if (game && game->isTutorial) return;
  if (GameStats* stats = GameStats::Instance()) stats->SaveIngameStats();
}

void GamePopupInGameController::ShowPopupLose() {
  if (GameStats* stats = GameStats::Instance()) stats->SaveIngameStats();
}

}  // namespace game::battle
