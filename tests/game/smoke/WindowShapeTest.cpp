// The game in windows of other shapes than a phone's: the home screen, a stage's popup and a running
// battle, at each size, keep their portrait layout whole inside the window, and every control shown
// answers a press at its centre. The road between them is clicked through the window as a player
// would. A screenshot of each screen at each size goes to the build folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/HomeScene.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::RectF;

constexpr const char* kZoneCard1 = "Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect";
constexpr const char* kStageNode1 = "Canvas/WorldMap/MapZone/Panel/Map/Stage1";
constexpr const char* kStagePopup = "MainController/PopupRaidLevel";

struct WindowSize {
  int width;
  int height;
};

std::string Name(const WindowSize& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

engine::TestHost::Options Window(const WindowSize& size) {
  engine::TestHost::Options options;
  options.screenWidth = size.width;
  options.screenHeight = size.height;
  return options;
}

std::string PathOf(const GameObject* object) {
  std::string path = object->name;
  for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// The part of `object`'s rectangle that its masks let show, in the game area's pixels.
RectF ShownRect(GameObject* object) {
  RectF shown = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent()) {
    if (!t->gameObject()->GetComponent<engine::ui::Mask>()) continue;
    if (auto* rect = t->gameObject()->GetComponent<engine::ui::RectTransform>())
      shown = shown.Intersect(rect->ScreenRect());
  }
  return shown;
}

class WindowShapeTest : public ::testing::TestWithParam<WindowSize> {
 protected:
  WindowShapeTest() : bed_(std::map<std::string, std::string>{}, Window(GetParam())) {
    app::GameRegistration::RegisterAll();
    engine::Instantiate(game::shell::MainController::kTemplateName);
    game::services::Lang::getInstance()->setLanguage("English");
    host().Step();
    fs::create_directories(Shots());
  }

  engine::TestHost& host() { return bed_.host(); }
  static fs::path Shots() { return STONEWATCH_BUILD_DIR "/screenshots"; }
  void Shot(const std::string& screen) {
    EXPECT_TRUE(
        host().Screenshot((Shots() / ("window_" + Name(GetParam()) + "_" + screen + ".png")).string()));
  }

  bool Shown(const std::string& path) {
    GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }

  /// Runs frames until `done` or `seconds` have passed; true when `done`.
  bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames && !done(); ++i) host().Step();
    return done();
  }
  static bool Arrived() { return !game::shell::MainController::GetInstance()->IsSwitchingScene(); }

  /// Every control under `root` that shows now (active, interactable, not masked away) and does not
  /// lie whole inside the window or does not take a press at its centre, one line each.
  std::string Faults(GameObject* root) {
    const RectF window{0.0f, 0.0f, static_cast<float>(GetParam().width),
                       static_cast<float>(GetParam().height)};
    engine::ui::Canvas::ForceUpdateCanvases();
    std::ostringstream faults;
    int checked = 0;
    for (auto* control : root->GetComponentsInChildren<engine::ui::Selectable>()) {
      GameObject* object = control->gameObject();
      if (!control->IsInteractable() || !object->GetComponent<engine::ui::RectTransform>()) continue;
      const RectF shown = ShownRect(object);
      if (shown.w <= 0.0f || shown.h <= 0.0f) continue;
      ++checked;
      const RectF full = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
      const engine::Vector2 topLeft = engine::Screen::AreaToWindow({full.x, full.y});
      const RectF inWindow{topLeft.x, topLeft.y, full.w, full.h};
      if (inWindow.Intersect(window).w < full.w - 1.0f || inWindow.Intersect(window).h < full.h - 1.0f)
        faults << PathOf(object) << " lies partly outside the window\n";
      GameObject* hit = engine::ui::UISystem::Raycast({shown.CenterX(), shown.CenterY()});
      if (!hit || !hit->transform()->IsChildOf(object->transform()))
        faults << PathOf(object) << " does not take a press at its centre ("
               << (hit ? PathOf(hit) : "nothing") << " does)\n";
    }
    if (checked == 0) faults << "no control of " << PathOf(root) << " shows\n";
    return faults.str();
  }

  game::data::testing::HubTestBed bed_;
};

TEST_P(WindowShapeTest, HomeStagePopupAndBattleFitTheWindowAndEveryControlTakesItsPress) {
  // A player past the tutorial, at the first stage.
  game::data::GameDataManager::GetInstance();
  game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
  player.Tutorial = 9;
  player.zoneID = 1;
  player.stageID = 0;
  engine::PlayerPrefs::SetInt("FirstPlay", 1);
  host().LoadScene(game::shell::HomeScene::kSceneName);
  host().Advance(1.5);
  ASSERT_NE(nullptr, game::shell::HomeController::GetInstance());

  Shot("home");
  EXPECT_EQ("", Faults(host().Get("Canvas")));

  // World map, zone 1, stage 1: each press goes through the window.
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonWorldMap"));
  host().Advance(0.6);
  ASSERT_TRUE(host().Click(kZoneCard1));
  host().Advance(1.0);
  ASSERT_TRUE(host().Click(kStageNode1));
  host().Advance(1.0);
  ASSERT_TRUE(Shown(kStagePopup));
  Shot("stage_popup");
  EXPECT_EQ("", Faults(host().Get(kStagePopup)));

  ASSERT_TRUE(host().Click(std::string(kStagePopup) + "/BtnPlay"));
  ASSERT_TRUE(AdvanceUntil(
      [] { return game::battle::GamePlayController::GetInstance() != nullptr && Arrived(); }, 20.0))
      << "the stage's battle did not open";
  host().Advance(4.0);
  Shot("battle");
  EXPECT_EQ("", Faults(host().Get("Canvas")));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapeTest,
                         ::testing::Values(WindowSize{960, 540}, WindowSize{320, 400}, WindowSize{444, 960},
                                           WindowSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return Name(info.param); });

}  // namespace
