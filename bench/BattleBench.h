// The battle scene as the battle benchmarks start it: a freshly reset game with its registrations,
// the content holder and the hub, and the stage battle loaded with its castle standing.
#pragma once

#include <memory>

#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "platform/AnalyticsDouble.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace stonewatch::bench {

/// Resets the game and registers its scenes and templates; call before making the host.
inline void PrepareGame() {
  stonewatch::test::ResetGame();
  engine::Resources::SetRoot({});
  platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
  app::GameRegistration::RegisterAll();
}

/// Loads the content and the stage battle on `host` and waits until the castle stands.
inline void LoadBattle(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();  // the content holder becomes the instance when it starts
  game::data::GameDataManager::GetInstance();
  host.LoadScene(game::battle::GamePlayController::kSceneName);
  host.Advance(4.0);  // the castle stands
}

/// What the launch scene leaves for the screens: the content holder and the picture registry, then the
/// home scene's registrations and the app-wide controller (`PrepareHome`), on `host`.
inline void PrepareScreens(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  stonewatch::test::PrepareHome(host);
}

}  // namespace stonewatch::bench
