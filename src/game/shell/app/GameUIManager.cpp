#include "game/shell/app/GameUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/Input.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::shell {
namespace {

using Holder = services::ComponentHolder<GameUIManager>;

}  // namespace

GameUIManager* GameUIManager::GetInstance() {
  if (GameUIManager* manager = Holder::Get()) return manager;
  engine::GameObject* object = engine::GameObject::Create("GameUIManager");
  engine::DontDestroyOnLoad(object);
  auto* manager = object->AddComponent<GameUIManager>();
  Holder::Held() = manager;
  return manager;
}

void GameUIManager::ResetInstance() { Holder::Reset(); }

void GameUIManager::Update() {
  if (!engine::Input::backPressed()) return;
  // Before the launch scene has made the app-wide controller there is nothing to route to.
  if (!MainController::Exists()) return;
  MainController* app = MainController::GetInstance();
  // An app-wide popup was closed, or a switch is under way and the key is swallowed.
  if (app->CloseCurrentPopup()) return;
  if (inGamePlay) return;
  GamePopupController* scenePopups = GamePopupController::GetInstance();
  if (!scenePopups) return;
  if (scenePopups->CloseCurrentPopup()) return;
  app->ShowPopupQuitGame();
}

void GameUIManager::OnDestroy() {
  if (Holder::Get() == this) Holder::Reset();
}

}  // namespace game::shell
