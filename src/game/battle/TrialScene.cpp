#include "game/battle/TrialScene.h"

#include "engine/core/SceneManager.h"
#include "game/battle/GamePlayScene.h"

namespace game::battle {
namespace {

void BuildTrialScene(engine::Scene&) {
  GamePlayScene::Options options;
  // A tutorial-type battle: its own level file and the lent hero, nothing of the campaign recorded.
  options.isTutorial = true;
  options.isTrial = true;
  GamePlayScene::Build(options);
}

}  // namespace

void TrialScene::Register() { engine::SceneManager::RegisterScene(kSceneName, &BuildTrialScene); }

}  // namespace game::battle
