/*
 * Drives a popup component on a simulated clock and checks which animator state, sound and
 * visibility follow a show or a close. The fixture builds one hidden popup of a chosen kind; a
 * parameterized suite runs the same show, close and button-close sequence over four kinds, and
 * further cases cover an unknown kind, a missing animator, destruction, reopening and a stopped
 * game clock. A close starts the hide state at once but deactivates the object half a second
 * later, so tests advance to just short of that moment and then past it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using Kind = PopupController::PoopupType;

class PopupControllerTest : public stonewatch::test::GameTest {
 protected:
  // `host_` is built before this body runs, so a host exists when the animations are registered,
  // and they are in place before an animator names their controller.
  PopupControllerTest() { PopupController::RegisterAnimations(); }

  // A hidden popup as the templates make one: animator first, then the popup component.
  PopupController* MakePopup(Kind kind, bool withAnimator = true) {
    engine::GameObject* object = engine::GameObject::Create("Popup");
    // Deactivated before components are added, so the popup's start-up work waits for its first
    // activation; the update-mode test depends on this order.
    object->SetActive(false);
    if (withAnimator)
      object->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
    auto* popup = object->AddComponent<PopupController>();
    popup->curPopupType = kind;
    return popup;
  }

  // The list grows over the whole test and is not reset by reading, so a check after a close also
  // has to name the opening sound.
  static std::vector<std::string> Played() { return engine::audio::AudioManager::Null()->PlayedClips(); }
  // Dereferences the animator, so it must not be used on a popup made with `withAnimator` false.
  static std::string State(PopupController* popup) {
    return popup->GetComponent<engine::Animator>()->currentStateName();
  }
  static float Alpha(PopupController* popup) { return popup->GetComponent<engine::ui::CanvasGroup>()->alpha; }

  engine::TestHost host_;
};

struct KindCase {
  Kind kind;
  std::string show;
  std::string hide;
  std::string hideFromButton;  // ClosePopup(int)
};

// GoogleTest finds this by argument-dependent lookup and prints the state names of a failing case
// instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.show << "/" << c.hide; }

class PopupKindTest : public PopupControllerTest, public testing::WithParamInterface<KindCase> {};

TEST_P(PopupKindTest, ShowAndClosePlayTheStatesOfTheKindWithTheirSounds) {
  const KindCase& c = GetParam();
  PopupController* popup = MakePopup(c.kind);
  popup->ShowPopup();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(c.show, State(popup));
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx"}), Played());
  // As long as the longest state the shared controller may hold, so the show state has ended
  // before alpha and scale are read.
  host_.Advance(0.5);
  EXPECT_FLOAT_EQ(1.0f, Alpha(popup));
  EXPECT_FLOAT_EQ(1.0f, popup->transform()->localScale().y);

  popup->ClosePopup();
  EXPECT_EQ(c.hide, State(popup));
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx", "Close_sfx"}), Played());
  // The two advances straddle the 0.5 s delay: still active at 0.45 s, inactive at 0.55 s.
  host_.Advance(0.45);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the hide falls due 0.5 s after the close";
  EXPECT_FLOAT_EQ(0.0f, Alpha(popup)) << "the hide state has faded the popup out by then";
  host_.Advance(0.1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // The same popup is used again, which also proves that a hidden popup can be reopened before the
  // integer overload closes it.
  popup->ShowPopup();
  popup->ClosePopup(1);
  EXPECT_EQ(c.hideFromButton, State(popup));
  host_.Advance(0.55);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ("Close_sfx", Played().back());
}

// `ClosePopup()` and `ClosePopup(1)` agree for the centre and scale-height kinds but part for the
// other two: a full-scene popup plays HidePopup from the first and HidePopupCenter from the
// second.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PopupKindTest,
    testing::Values(KindCase{Kind::PopupCenter, "ShowPopup", "HidePopup", "HidePopup"},
                    KindCase{Kind::PopupFullScene, "ShowPopup", "HidePopup", "HidePopupCenter"},
                    KindCase{Kind::PopupScaleHeight, "ShowPopupCenter", "HidePopupCenter", "HidePopupCenter"},
                    // A scene popup of the bottom kind closed by its button's variant folds from the centre.
                    KindCase{Kind::PopupBottom, "ShowPopupBottom", "HidePopupBottom", "HidePopupCenter"}));

TEST_F(PopupControllerTest, TheSharedControllerHasSixStatesOfAPopupsLength) {
  auto controller = engine::AnimatorController::Find(PopupController::kAnimatorController);
  ASSERT_NE(nullptr, controller);
  std::vector<std::string> names;
  for (const auto& state : controller->states()) {
    names.push_back(state.name);
    EXPECT_GE(state.length, 0.3f) << state.name;
    // A hide state longer than 0.5 s would be cut off, because the popup is deactivated by then.
    EXPECT_LE(state.length, 0.5f) << state.name;
    EXPECT_FALSE(state.loop) << state.name;
  }
  // Comparing whole vectors fixes the order of the states as well as their names.
  EXPECT_EQ((std::vector<std::string>{"ShowPopup", "HidePopup", "ShowPopupCenter", "HidePopupCenter",
                                      "ShowPopupBottom", "HidePopupBottom"}),
            names);
}

TEST_F(PopupControllerTest, AnUnknownKindPlaysNoStateButStillSoundsAndHides) {
  // The cast gives a value for which no state is chosen; the sounds and the delayed hide do not
  // depend on the kind.
  PopupController* popup = MakePopup(static_cast<Kind>(9));
  popup->ShowPopup();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ("", State(popup));
  popup->ClosePopup();
  EXPECT_EQ("", State(popup));
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx", "Close_sfx"}), Played());
  host_.Advance(0.55);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupControllerTest, APopupWithoutAnimatorOpensSilentlyAndStillHidesAfterItsClose) {
  PopupController* popup = MakePopup(Kind::PopupCenter, /*withAnimator=*/false);
  popup->ShowPopup();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // The opening sound is missing without an animator, while the closing sound below is still
  // played.
  EXPECT_TRUE(Played().empty());
  popup->ClosePopup();
  EXPECT_EQ((std::vector<std::string>{"Close_sfx"}), Played());
  host_.Advance(0.45);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  host_.Advance(0.1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupControllerTest, AnimatorFollowsRealTimeFromCreation) {
  PopupController* popup = MakePopup(Kind::PopupCenter);
  auto* animator = popup->GetComponent<engine::Animator>();
  // Read before the first activation, since activating the popup is what switches the animator to
  // unscaled time.
  EXPECT_EQ(engine::AnimatorUpdateMode::Normal, animator->updateMode);
  popup->gameObject()->SetActive(true);
  EXPECT_EQ(animator, popup->_anim.Get());
  EXPECT_EQ(engine::AnimatorUpdateMode::UnscaledTime, animator->updateMode);
}

TEST_F(PopupControllerTest, DestroyingPopupIsGoneAfterItsClose) {
  PopupController* popup = MakePopup(Kind::PopupCenter);
  popup->_destroy = true;
  // A tracking reference turns false once the object is destroyed; a raw pointer would dangle and
  // could not be tested.
  engine::ObjectRef<engine::GameObject> object = popup->gameObject();
  popup->ShowPopup();
  popup->ClosePopup();
  host_.Advance(0.45);
  EXPECT_TRUE(object);
  host_.Advance(0.1);
  EXPECT_FALSE(object);
}

TEST_F(PopupControllerTest, ReopeningBeforeTheHideIsDueKeepsThePopupOpen) {
  PopupController* popup = MakePopup(Kind::PopupCenter);
  popup->ShowPopup();
  host_.Advance(0.5);
  popup->ClosePopup();
  // The reopening comes at 0.3 s, while the first hide is still pending for 0.5 s. The 1 s advance
  // below runs well past that time, so a hide left in force would show.
  host_.Advance(0.3);
  popup->ShowPopup();
  EXPECT_EQ("ShowPopup", State(popup));
  host_.Advance(1.0);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the close before the reopening hid the popup";
  EXPECT_FLOAT_EQ(1.0f, Alpha(popup));

  // A later close still hides it.
  popup->ClosePopup();
  host_.Advance(0.55);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupControllerTest, WhilePausedTheHideWaitsButTheAnimationRuns) {
  PopupController* popup = MakePopup(Kind::PopupCenter);
  engine::Time::SetTimeScale(0.0f);
  popup->ShowPopup();
  host_.Advance(0.5);
  EXPECT_FLOAT_EQ(1.0f, Alpha(popup)) << "the show state moves on real time";

  popup->ClosePopup();
  // Six times the hide delay in real time, yet with a time scale of zero none of it counts towards
  // the hide.
  host_.Advance(3.0);
  EXPECT_FLOAT_EQ(0.0f, Alpha(popup)) << "the hide state moves on real time";
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the hide is on the game clock, which stands still";

  engine::Time::SetTimeScale(1.0f);
  // The delay starts to count only now that the scale is 1 again, so the full 0.5 s has to pass.
  host_.Advance(0.55);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::shell
