// The scene popups together with the popup component and the app-wide controller: closing through
// `PopupController`, the rate popup's thank-you alert and the template buttons that close their popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupRateGame.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

/// Every text under `object`, inactive ones included.
std::vector<std::string> TextsUnder(const engine::GameObject& object) {
  std::vector<std::string> texts;
  for (const engine::ui::Text* text : object.GetComponentsInChildren<engine::ui::Text>(true)) {
    texts.push_back(text->text);
  }
  return texts;
}

class ScenePopupsAppShellTest : public stonewatch::test::GameTest {
 protected:
  // Registration has to come first: the popup canvas is instantiated from a template by name. The
  // one frame at the end lets the canvas and its host start up before a test uses them.
  void SetUp() override {
    ShellTemplates::Register();
    canvas_ = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
    popupHost_ = canvas_->GetComponent<GamePopupController>();
    host_.Step();
  }

  engine::TestHost host_;
  engine::GameObject* canvas_ = nullptr;
  GamePopupController* popupHost_ = nullptr;
};

TEST_F(ScenePopupsAppShellTest, HostClosesAPopupThroughItsPopupComponent) {
  engine::GameObject* popup = engine::ui::PopupRegistry::Open(kPopupItemDetailTemplate, canvas_->transform());
  // The popup was opened straight from the registry, so the host is told about it here;
  // `CloseCurrentPopup` works on this popup. The filter is likewise switched on by hand so that
  // its hiding can be seen.
  popupHost_->SetCurPopup(popup);
  popupHost_->blackFilter->SetActive(true);
  EXPECT_TRUE(popupHost_->CloseCurrentPopup());
  host_.Step();
  EXPECT_FALSE(popupHost_->blackFilter->activeSelf());
  EXPECT_TRUE(popup->activeSelf());  // the hide animation plays first
  // Built from the component's own delay, so the wait still passes the hide if that delay changes.
  host_.Advance(PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(ScenePopupsAppShellTest, TemplateCloseAndLaterButtonsCloseTheirPopup) {
  engine::GameObject* rate =
      engine::ui::PopupRegistry::Open(PopupRateGame::kTemplateName, canvas_->transform());
  engine::GameObject* detail =
      engine::ui::PopupRegistry::Open(kPopupItemDetailTemplate, canvas_->transform());
  host_.Step();
  // The detail popup was opened second and is closed first, so it is already inactive when the
  // rate popup's button is clicked.
  EXPECT_TRUE(host_.Click("GamePopupController/PopupItemDetail/ButtonClose"));
  host_.Advance(PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(detail->activeSelf());
  EXPECT_TRUE(host_.Click("GamePopupController/PopupRate/ButtonLater"));
  host_.Advance(PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(rate->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::Show_later), 1);
}

TEST_F(ScenePopupsAppShellTest, RatingThanksThePlayerWithTheAppWideAlert) {
  // The app-wide controller with its alert, made from its template before anything asks for it (a
  // controller asked for first would be a bare one, and the template's copy would then remove itself).
  engine::Instantiate(MainController::kTemplateName);
  host_.Step();
  // Confirms that the instance in use is the one with an alert before the rating relies on it.
  ASSERT_TRUE(MainController::GetInstance()->popupAlert);
  // Keeps device calls made by the rating away from the real platform; no pointer is kept because
  // this test does not read the double.
  platform::Device::Set(std::make_unique<platform::DeviceDouble>());
  engine::GameObject* popup =
      engine::ui::PopupRegistry::Open(PopupRateGame::kTemplateName, canvas_->transform());
  host_.Step();
  // Choice 3 is four stars, which gives thanks without opening the store page.
  popup->GetComponent<PopupRateGame>()->SelectStar(3);
  popup->GetComponent<PopupRateGame>()->RateAction();
  host_.Step();
  const engine::GameObject* alert = MainController::GetInstance()->popupAlert.Get();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->activeSelf());
  // Searching all texts of the alert keeps the check independent of which text object holds the
  // title and which the message.
  const std::vector<std::string> texts = TextsUnder(*alert);
  EXPECT_NE(std::find(texts.begin(), texts.end(), PopupRateGame::kThanksTitle), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), PopupRateGame::kThanksText), texts.end());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::isShowRating), 1);
  // Nothing in this test closes the rate popup itself, so its hiding here comes from `RateAction`.
  // The alert was already checked as visible before this delay had passed.
  host_.Advance(PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace game::shell
