/*
 * Fills the registries the game draws on: object templates first, then the scenes. Every name in
 * `kSceneNames` gets a placeholder scene, and the scene classes then register themselves over that
 * base, so the order inside `RegisterAll` matters.
 */
#include "game/shell/GameRegistration.h"

#include <string>

#include "game/battle/GamePlayScene.h"
#include "game/campaign/tutorials/TutorialScene.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/HomeScene.h"
#include "game/shell/PlaceholderScene.h"
#include "game/shell/ShellTemplates.h"
#include "game/shell/SplashController.h"
#include "game/shell/SplashScene.h"

namespace game::shell {

// The size is fixed at 6: a seventh name fails to compile, while a shorter list compiles and
// leaves null pointers at the end, which the loop in `RegisterAll` would pass to
// `PlaceholderScene::Register`.
const char* const GameRegistration::kSceneNames[6] = {SplashController::kSceneName,
                                                      campaign::TutorialScene::kSceneName,
                                                      HomeScene::kSceneName,
                                                      "GamePlayScene",
                                                      "BossScene",
                                                      "BossHunterScene"};

void GameRegistration::RegisterAll() {
  ShellTemplates::Register();
  data::PlaceholderArt::RegisterTemplates();
  data::GameTextAssets::RegisterTemplate();
  // Stand-ins first: the scenes built so far replace theirs below.
  for (const char* name : kSceneNames) PlaceholderScene::Register(name);
  SplashScene::Register();
  HomeScene::Register();
  battle::GamePlayScene::Register();
  campaign::TutorialScene::Register();
}

}  // namespace game::shell
