#include "game/online/OnlineServices.h"

#include <exception>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/online/LeaderBoardControl.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/PushNotificationManager.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"

namespace game::online {
namespace {

// The reminders are made as the player leaves, so they count from the latest state of the game; a
// failure there is only logged, since it must never stop the app from going away.
void SetUpReminders() {
  try {
    PushNotificationManager::GetInstance()->SetUpPushLocal();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("notifications: not set up: ") + error.what());
  }
}

}  // namespace

engine::GameObject* OnlineServices::Make() {
  if (SaveGameTavrelManager* scheduler = SaveGameTavrelManager::Instance) return scheduler->gameObject();
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  // The client first: the controller and the scheduler listen to it when they start.
  auto* client = object->AddComponent<SaveGameManager>();
  auto* controller = object->AddComponent<SaveGameController>();
  auto* login = object->AddComponent<LoginSeverControler>();
  auto* scheduler = object->AddComponent<SaveGameTavrelManager>();
  scheduler->_saveGameManager = client;
  scheduler->_saveGameController = controller;
  scheduler->_loginSeverControler = login;
  // Its sign-in runs when it starts.
  object->AddComponent<LeaderBoardControl>();
  // The database mirror, and through it the hosted backend's sign-in it follows; the mirror stays
  // idle while the remote settings keep it off.
  services::Singleton<SaveGameFirebaseManager>::Instance();

  // Once a start: the come-back reminders count from here.
  PushNotificationManager::WriteLastTimeOpenApp();
  engine::App& app = engine::App::Current();
  app.onApplicationPause += [](bool paused) {
    if (paused) SetUpReminders();
  };
  app.onApplicationQuit += [] { SetUpReminders(); };
  return object;
}

}  // namespace game::online
