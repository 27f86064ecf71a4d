/*
 * Builds the launch scene in code: a camera, then one canvas whose children are created from back
 * to front, then the controller that drives them. Creation order matters, since a later sibling is
 * drawn over an earlier one and meets taps first: the clear start button covers the pictures, and
 * the status line lies over the button but lets taps through. The builder fills the controller's
 * references and template names itself and ties the button's click to it.
 */
#include "game/shell/app/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::ui::UIFactory;

// The castle is drawn from a few blocks until there is art for the launch screen.
void DrawCastle(engine::Transform* parent) {
  // Block positions count from the middle of this rectangle: a tower centred at 250 and 140 wide
  // ends at 320, exactly half of the 640 width.
  engine::ui::RectTransform* castle =
      UIFactory::CreateRect("Castle", parent, {0.0f, 40.0f}, {640.0f, 560.0f});
  const Color stone = Color::FromBytes(120, 118, 128);
  const Color dark = Color::FromBytes(70, 68, 80);
  UIFactory::CreateImage("Keep", castle->transform(), {0.0f, -60.0f}, {420.0f, 380.0f}, stone);
  UIFactory::CreateImage("TowerLeft", castle->transform(), {-250.0f, -20.0f}, {140.0f, 520.0f}, stone);
  UIFactory::CreateImage("TowerRight", castle->transform(), {250.0f, -20.0f}, {140.0f, 520.0f}, stone);
  UIFactory::CreateImage("Gate", castle->transform(), {0.0f, -170.0f}, {150.0f, 160.0f}, dark);
  UIFactory::CreateImage("Banner", castle->transform(), {0.0f, 190.0f}, {90.0f, 130.0f},
                         Color::FromBytes(176, 52, 48));
  // The pictures take no taps. The loop has to follow the last block, as one created after it
  // would be missed.
  for (auto* image : castle->gameObject()->GetComponentsInChildren<engine::ui::Image>())
    image->raycastTarget = false;
}

void Build(engine::Scene&) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = Color::FromBytes(22, 26, 38);

  engine::GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  engine::Transform* root = canvas->transform();
  UIFactory::CreatePanel("Background", root, Color::FromBytes(28, 34, 50));
  UIFactory::CreateText("Title", root, "STONEWATCH", 140, {0.0f, 620.0f}, {1000.0f, 200.0f},
                        engine::TextAnchor::MiddleCenter, Color::FromBytes(236, 214, 150));
  UIFactory::CreateText("Subtitle", root, "hold the last keep", 52, {0.0f, 500.0f}, {1000.0f, 90.0f},
                        engine::TextAnchor::MiddleCenter, Color::FromBytes(190, 196, 214));
  DrawCastle(root);

  // The whole screen is the start button, so a tap anywhere starts once it is clickable.
  engine::ui::Button* start = UIFactory::CreateButton("ButtonStart", root, "", {0.0f, 0.0f},
                                                      {1080.0f, 1920.0f}, Color::FromBytes(0, 0, 0, 0));
  engine::ui::Text* loading =
      UIFactory::CreateText("txtLoading", root, "", 64, {0.0f, -640.0f}, {900.0f, 110.0f});
  // The text lies over the lower part of the full-screen button, so neither it nor its canvas
  // group may catch a tap meant for the button.
  loading->raycastTarget = false;
  loading->gameObject()->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;

  auto* splash = canvas->AddComponent<SplashController>();
  // The controller works on the button and status line through these references, and the template
  // names tell it what to make its app-wide objects from, so they belong to building the scene.
  splash->_btnStart = start;
  splash->_txtLoading = loading;
  splash->mainController = MainController::kTemplateName;
  splash->gamePrefabsManager = data::PlaceholderArt::kGamePrefabsTemplate;
  splash->gameTextAssets = data::GameTextAssets::kTemplateName;
  start->onClick.AddListener(engine::Bind(splash, &SplashController::OnButtonStartClick));
}

}  // namespace

void SplashScene::Register() { engine::SceneManager::RegisterScene(SplashController::kSceneName, &Build); }

}  // namespace game::shell
