#include "app/GameRegistration.h"

#include <string>

#include "engine/render/ArtLibrary.h"
#include "engine/render/Screen.h"
#include "game/battle/BossHunterScene.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/TrialScene.h"
#include "game/campaign/tutorials/TutorialScene.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/live/BossSceneScreens.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/app/PlaceholderScene.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/app/SplashScene.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/home/HomeScene.h"

namespace app {

using game::shell::HomeScene;
using game::shell::PlaceholderScene;
using game::shell::ShellTemplates;
using game::shell::SplashController;
using game::shell::SplashScene;

const char* const GameRegistration::kSceneNames[7] = {SplashController::kSceneName,
                                                      game::campaign::TutorialScene::kSceneName,
                                                      HomeScene::kSceneName,
                                                      "GamePlayScene",
                                                      game::live::BossSceneScreens::kSceneName,
                                                      game::battle::BossHunterScene::kSceneName,
                                                      game::management::ShopScene::kSceneName};

void GameRegistration::RegisterAll() {
  // Every screen is laid out for a portrait phone: any other window shows it whole, fitted and centred.
  engine::Screen::SetAspect(kDesignWidth, kDesignHeight);
  ShellTemplates::Register();
  game::data::PlaceholderArt::RegisterTemplates();
  game::data::GameTextAssets::RegisterTemplate();
  // Stand-ins first: the scenes built so far replace theirs below.
  for (const char* name : kSceneNames) PlaceholderScene::Register(name);
  SplashScene::Register();
  HomeScene::Register();
  game::battle::GamePlayScene::Register();
  game::campaign::TutorialScene::Register();
  game::battle::TrialScene::Register();
  game::battle::BossHunterScene::Register();
  game::live::BossSceneScreens::Register();
  game::management::ShopScene::Register();
  // The developer tools exist only when asked for; a player's game never holds them. Names and states
  // over the figures are one of them.
  engine::ArtLibrary::SetShowLabels(game::shell::DevTools::Enabled());
  if (game::shell::DevTools::Enabled()) game::shell::DevTools::Register();
}

}  // namespace app
