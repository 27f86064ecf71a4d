/*
 * Registers a scene builder that makes a camera, a canvas with the scene's name and a fixed
 * message, and a back button. Pressing the button calls the small controller on the canvas, which
 * switches to the launch scene through the GotoScene it gets from its base class.
 */
#include "game/shell/app/PlaceholderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/SplashController.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::ui::UIFactory;

// The stand-in's controller; its back button goes the way every scene switch goes.
class PlaceholderSceneController
    : public engine::ComponentOf<PlaceholderSceneController, BaseGameController> {
 public:
  void OnButtonBack() { GotoScene(SplashController::kSceneName); }
};

}  // namespace

void PlaceholderScene::Register(const std::string& sceneName) {
  // The name is captured by copy because the builder is kept and runs when the scene loads, after
  // this call has returned and the caller's string may be gone. The copy also becomes the title.
  engine::SceneManager::RegisterScene(sceneName, [sceneName](engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = Color::FromBytes(30, 30, 36);
    engine::GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    engine::Transform* root = canvas->transform();
    UIFactory::CreatePanel("Background", root, Color::FromBytes(36, 38, 48));
    UIFactory::CreateText("Title", root, sceneName, 80, {0.0f, 220.0f}, {1000.0f, 140.0f});
    UIFactory::CreateText("Message", root, kMessage, 48, {0.0f, 60.0f}, {960.0f, 140.0f});
    engine::ui::Button* back =
        UIFactory::CreateButton("ButtonBack", root, "Back", {0.0f, -200.0f}, {420.0f, 140.0f});
    auto* controller = canvas->AddComponent<PlaceholderSceneController>();
    back->onClick.AddListener(engine::Bind(controller, &PlaceholderSceneController::OnButtonBack));
  });
}

}  // namespace game::shell
