#include "game/shell/BaseGameController.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game::shell {

void BaseGameController::GotoScene(const std::string& sceneName) {
  if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
  // The covered switch of the app-wide controller takes this over once that controller exists; until
  // then the scene is switched directly.
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace game::shell
