#include "game/battle/GamePlayController.h"

// Placeholder bodies; the battle controller's behaviour is being written.
namespace game::battle {
namespace {
GamePlayController* gInstance = nullptr;
InGameAreaClick* gArea = nullptr;
}  // namespace
GamePlayController* GamePlayController::GetInstance() { return gInstance; }
void GamePlayController::Start() {
  gInstance = this;
  gameStatus = GameStatus::Play;
}
void GamePlayController::Update() {}
void GamePlayController::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}
void GamePlayController::SetTimeScale(float) {}
void GamePlayController::ShowTextDamage(int32_t, bool, engine::Vector3) {}
void GamePlayController::ShowTextDamage(const std::string&, bool, engine::Vector3) {}
InGameAreaClick* InGameAreaClick::GetInstance() { return gArea; }
void InGameAreaClick::Start() { gArea = this; }
void InGameAreaClick::OnDestroy() {
  if (gArea == this) gArea = nullptr;
}
}  // namespace game::battle
namespace game::battle {
void GamePlayController::PauseGame() {}
void GamePlayController::X2SpeedAction() {}
}  // namespace game::battle
