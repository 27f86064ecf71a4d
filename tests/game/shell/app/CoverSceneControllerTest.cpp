/*
 * Checks the loading cover from its template to its removal. Activating the cover draws a tip and
 * fills the labels; ShowCoverScene then plays the show or hide animation, and a hide first clears
 * the tip and later deactivates the object. The tests move the host's clock to points just before
 * and after those moments. They also check that the cover outlives a scene change, blocks touches
 * while it is up and copes with missing parts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameConstant.h"
#include "game/services/Lang.h"
#include "game/shell/app/CoverSceneController.h"
#include "game/shell/app/MainController.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class CoverSceneControllerTest : public stonewatch::test::GameTest {
 protected:
  // The template has to be registered before MakeCover can instantiate it by name.
  CoverSceneControllerTest() { CoverSceneController::RegisterTemplate(); }

  static CoverSceneController* MakeCover() {
    return engine::Instantiate(MainController::kCoverTemplateName)->GetComponent<CoverSceneController>();
  }

  engine::TestHost host;
};

TEST_F(CoverSceneControllerTest, TheCoverShowsALocalizedTipAndLoadingAndOutlivesTheScene) {
  // Set before the cover is made, because the labels are filled when it is activated. Each tip
  // gets its own text, so the one shown can be told apart from an untranslated key.
  services::Lang::getInstance()->languageData = {{"loading_tip1", "Upgrade your castle"},
                                                 {"loading_tip2", "Allies fight on their own"},
                                                 {"loading_tip3", "Raids need tickets"},
                                                 {"loading_tip4", "Bosses come with the second wave"},
                                                 {"Loading", "Chargement"}};
  engine::SceneManager::RegisterScene("CoverNext", [](engine::Scene&) {});
  CoverSceneController* cover = MakeCover();
  ASSERT_NE(nullptr, cover);
  ASSERT_TRUE(cover->lblNotes && cover->lblLoading && cover->_anim);
  EXPECT_EQ(CoverSceneController::kAnimatorController, cover->_anim->controllerName);
  EXPECT_EQ(CoverSceneController::kSortingOrder, cover->GetComponent<engine::ui::Canvas>()->sortingOrder);
  EXPECT_EQ("Chargement", cover->lblLoading->text);
  const std::string tip = cover->lblNotes->text;
  // The tip is drawn at random, so any of the four is accepted.
  EXPECT_TRUE(tip == "Upgrade your castle" || tip == "Allies fight on their own" ||
              tip == "Raids need tickets" || tip == "Bosses come with the second wave")
      << tip;

  // Loading another scene destroys what belongs to the old one, so finding the cover afterwards
  // shows that it was kept.
  host.LoadScene("CoverNext");
  host.Step();
  EXPECT_NE(nullptr, host.Find(MainController::kCoverTemplateName)) << "kept across scenes";
}

TEST_F(CoverSceneControllerTest, TheFourthTipIsDrawnTwiceAsOftenAsEachOther) {
  CoverSceneController* cover = MakeCover();
  std::map<std::string, int> shown;
  const int draws = 1000;
  for (int i = 0; i < draws; ++i) {
    // Each switch off and on activates the cover again, which draws a new tip without building a
    // new object.
    cover->gameObject()->SetActive(false);
    cover->gameObject()->SetActive(true);
    ++shown[cover->lblNotes->text];
  }
  // Seeded draws: 2 in 5 are "loading_tip4", 1 in 5 each of the others (untranslated keys show as such).
  ASSERT_EQ(4u, shown.size()) << "only the four tip keys are shown";
  for (const char* tip : {"loading_tip1", "loading_tip2", "loading_tip3"}) {
    SCOPED_TRACE(tip);
    // With 1000 draws the expected count is 200, and 141 to 259 passes.
    EXPECT_GT(shown[tip], draws / 5 - 60);
    EXPECT_LT(shown[tip], draws / 5 + 60);
  }
  // The expected count is 400, and 331 to 469 passes.
  EXPECT_GT(shown["loading_tip4"], 2 * draws / 5 - 70);
  EXPECT_LT(shown["loading_tip4"], 2 * draws / 5 + 70);
}

TEST_F(CoverSceneControllerTest, HidingClearsTheTipAndThenDeactivatesTheCover) {
  CoverSceneController* cover = MakeCover();
  cover->ShowCoverScene(true);
  EXPECT_EQ(CoverSceneController::SHOW_ANIM, cover->_anim->currentStateName());
  host.Advance(1.0);
  ASSERT_FALSE(cover->lblNotes->text.empty());

  cover->ShowCoverScene(false);
  EXPECT_EQ(CoverSceneController::HIDE_ANIM, cover->_anim->currentStateName());
  // The waits add up from the start of the hide: 0.2 s is before the tip is cleared, 0.3 s after
  // it, 0.7 s is before the cover is deactivated and 0.8 s after it.
  host.Advance(0.2);
  EXPECT_FALSE(cover->lblNotes->text.empty());
  host.Advance(0.1);
  EXPECT_TRUE(cover->lblNotes->text.empty()) << "the tip goes 0.25 s into the hide";
  host.Advance(0.4);
  EXPECT_TRUE(cover->gameObject()->activeSelf());
  host.Advance(0.1);
  EXPECT_FALSE(cover->gameObject()->activeSelf()) << "the cover goes 0.75 s into the hide";
}

TEST_F(CoverSceneControllerTest, ShowingAgainDuringTheHideKeepsTheCoverUp) {
  CoverSceneController* cover = MakeCover();
  cover->ShowCoverScene(true);
  host.Advance(1.0);
  cover->ShowCoverScene(false);
  // At 0.3 s the hide is under way: the tip has been cleared, but the deactivation at 0.75 s is
  // still to come.
  host.Advance(0.3);
  cover->ShowCoverScene(true);
  // Runs to 1.3 s after the hide began, well past the moment when it would have deactivated the
  // cover. A hide that was not cancelled would show here.
  host.Advance(1.0);
  EXPECT_TRUE(cover->gameObject()->activeSelf());
  EXPECT_EQ(CoverSceneController::SHOW_ANIM, cover->_anim->currentStateName());
}

TEST_F(CoverSceneControllerTest, ACoverWithoutAnimatorOrLabelsSkipsWhatItLacks) {
  engine::GameObject* object = engine::GameObject::Create("BareCover");
  auto* cover = object->AddComponent<CoverSceneController>();  // its activation finds no labels
  EXPECT_FALSE(cover->_anim);
  cover->ShowCoverScene(true);
  cover->ShowCoverScene(false);
  host.Advance(1.0);
  EXPECT_TRUE(object->activeSelf()) << "without an animator nothing is played or hidden";
  // The missing parts must be skipped quietly; an error logged along the way fails the test.
  EXPECT_EQ(0, host.app().errorCount());
}

TEST_F(CoverSceneControllerTest, TheCoverCatchesTouchesWhileItIsUp) {
  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas", 10);
  engine::ui::Button* button =
      engine::ui::UIFactory::CreateButton("Play", canvas->transform(), "Play", {0, 0}, {300, 120});
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  host.Step();
  // Shows first that the button can be clicked without a cover, so the refused clicks below can
  // only be due to the cover.
  EXPECT_TRUE(host.Click("Canvas/Play"));
  EXPECT_EQ(1, clicks);

  CoverSceneController* cover = MakeCover();
  cover->ShowCoverScene(true);
  EXPECT_FALSE(host.Click("Canvas/Play")) << "caught even while the cover is still fading in";
  host.Advance(1.0);
  EXPECT_FALSE(host.Click("Canvas/Play"));
  // The counter confirms that the refused clicks did not reach the listener either.
  EXPECT_EQ(1, clicks);

  cover->ShowCoverScene(false);
  // Longer than the 0.75 s the hide takes, so the cover is gone when the button is pressed again.
  host.Advance(1.0);
  EXPECT_TRUE(host.Click("Canvas/Play"));
  EXPECT_EQ(2, clicks);
}

}  // namespace
}  // namespace game::shell
