#include "game/online/OnlineServices.h"

#include "engine/core/GameObject.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"

namespace game::online {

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
  return object;
}

}  // namespace game::online
