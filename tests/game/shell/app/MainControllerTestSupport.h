#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/app/CoverSceneController.h"
#include "game/shell/app/MainController.h"

namespace game::shell::testing {

/// An app-wide controller as the launch scene makes it: an object "MainController" with its canvas
/// and `popups` popup children ("Popup0", "Popup1", ...), all inactive. Its `Start` runs at the next
/// frame.
inline MainController* MakeController(int popups = 0) {
  engine::GameObject* object = engine::GameObject::Create("MainController");
  engine::ui::EnsureRectTransform(object);
  object->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
  for (int i = 0; i < popups; ++i) {
    engine::GameObject* popup = engine::GameObject::Create("Popup" + std::to_string(i), object->transform());
    engine::ui::EnsureRectTransform(popup);
    popup->SetActive(false);
  }
  return object->AddComponent<MainController>();
}

/// The popup child `index` of the controller's object.
inline engine::GameObject* PopupOf(const MainController* controller, int index) {
  return controller->transform()->Find("Popup" + std::to_string(index))->gameObject();
}

/// Registers an empty scene `name` holding one object of the same name, and the cover template.
inline void RegisterPlainScene(const std::string& name) {
  CoverSceneController::RegisterTemplate();
  engine::SceneManager::RegisterScene(name, [name](engine::Scene&) { engine::GameObject::Create(name); });
}

}  // namespace game::shell::testing
