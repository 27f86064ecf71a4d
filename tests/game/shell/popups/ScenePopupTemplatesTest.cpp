/*
 * Opens three popups from their templates at three portrait screen sizes, checking that each is
 * active, has the popup component and spans the screen's width, then checks how the popup canvas
 * is put together. Templates have to be registered before they are opened or instantiated, and a
 * test host has to exist before any canvas is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/management/PopupCraftReward.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupRateGame.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

// The fixture holds no host, because the screen size is fixed when a host is made and the first
// test needs several.
class ScenePopupTemplatesTest : public stonewatch::test::GameTest {};

TEST_F(ScenePopupTemplatesTest, EveryScenePopupOpensOnScreenAtPhoneResolutions) {
  ScenePopupTemplates::Register();
  const std::pair<int, int> resolutions[] = {{720, 1280}, {1080, 1920}, {1080, 2400}};
  for (const char* name : {kPopupItemDetailTemplate, PopupRateGame::kTemplateName,
                           management::PopupCraftReward::kTemplateName}) {
    for (auto [width, height] : resolutions) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      // Made anew for each pairing and gone at the end of the pass, so no canvas is carried over
      // to the next size.
      engine::TestHost host({.screenWidth = width, .screenHeight = height});
      engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
      engine::GameObject* popup = engine::ui::PopupRegistry::Open(name, canvas->transform());
      host.Step(2);
      EXPECT_TRUE(popup->activeInHierarchy());
      EXPECT_NE(popup->GetComponent<PopupController>(), nullptr);
      const engine::RectF rect = popup->GetComponent<engine::ui::RectTransform>()->ScreenRect();
      // The width must match exactly, such as 1080 on a 1080x2400 screen, while the height need
      // only be positive, which lets a popup be shorter than the screen.
      EXPECT_FLOAT_EQ(rect.w, static_cast<float>(width));
      EXPECT_GT(rect.h, 0.0f);
    }
  }
}

TEST_F(ScenePopupTemplatesTest, PopupCanvasCarriesTheHostAndItsHiddenFilterFirst) {
  ScenePopupTemplates::Register();
  engine::TestHost host;
  engine::GameObject* root = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
  host.Step();
  auto* canvas = root->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, ScenePopupTemplates::kPopupCanvasSortingOrder);
  auto* popupHost = root->GetComponent<GamePopupController>();
  ASSERT_NE(popupHost, nullptr);
  EXPECT_EQ(GamePopupController::GetInstance(), popupHost);
  // Stops the test here if the filter is missing, since the checks below dereference it.
  ASSERT_TRUE(popupHost->blackFilter);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject(), popupHost->blackFilter.Get());
  EXPECT_FALSE(popupHost->blackFilter->activeSelf());
  // The filter is hidden but already set to receive pointer hits, so it can block what lies
  // beneath once it is shown.
  EXPECT_TRUE(popupHost->blackFilter->GetComponent<engine::ui::Image>()->raycastTarget);
}

}  // namespace
}  // namespace game::shell
