#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "game/shell/components/LoadingText.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class LoadingTextTest : public stonewatch::test::GameTest {
 protected:
  // Set up while switched off, as a scene builder does, then shown.
  LoadingText* MakeLabel(float startDelay = 0.5f) {
    engine::GameObject* object = engine::GameObject::Create("TextLoading");
    object->SetActive(false);
    label = object->AddComponent<engine::ui::Text>();
    label->text = "-";
    auto* loading = object->AddComponent<LoadingText>();
    loading->_arrayString = {"Loading.", "Loading..", "Loading..."};
    loading->_startDelay = startDelay;
    object->SetActive(true);
    return loading;
  }
  // The text shown `seconds` of real time from now.
  std::string After(double seconds) {
    host.Advance(seconds);
    return label->text;
  }

  engine::TestHost host;
  engine::ui::Text* label = nullptr;
};

// Sampled in the middle of each half second, so no reading falls on a change.
TEST_F(LoadingTextTest, ACycleOfThreeTextsTakesTwoSecondsOfRealTimeEvenWhilePaused) {
  LoadingText* loading = MakeLabel();
  EXPECT_EQ(loading->_text.Get(), label);  // taken from its own object
  engine::Time::SetTimeScale(0.0f);
  const char* const expected[] = {"-",          "Loading.", "Loading..", "Loading...",
                                  "Loading...", "Loading.", "Loading..", "Loading..."};
  EXPECT_EQ(expected[0], After(0.25));
  for (int i = 1; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i], After(0.5));
  }
}

TEST_F(LoadingTextTest, ShowingTheLabelAgainStartsTheCycleOver) {
  LoadingText* loading = MakeLabel(1.0f);
  EXPECT_EQ("Loading..", After(1.75));
  loading->gameObject()->SetActive(false);
  host.Advance(5.0);
  EXPECT_EQ("Loading..", label->text);
  loading->gameObject()->SetActive(true);
  EXPECT_EQ("Loading..", After(0.75));  // the start delay again
  EXPECT_EQ("Loading.", After(0.5));
}

TEST_F(LoadingTextTest, SwitchingTheComponentOffAndOnRunsOneCycleNotTwo) {
  LoadingText* loading = MakeLabel();
  EXPECT_EQ("Loading..", After(1.25));
  // Switching a component leaves its routines running: the new cycle must replace the old one.
  loading->enabled = false;
  loading->enabled = true;
  EXPECT_EQ("Loading..", After(0.25));
  EXPECT_EQ("Loading.", After(0.5));
  EXPECT_EQ("Loading..", After(0.5));
}

TEST_F(LoadingTextTest, ALabelWithoutATextIsReportedByItsObject) {
  engine::GameObject::Create("Bare")->AddComponent<LoadingText>()->_arrayString = {"x"};
  try {
    host.Advance(1.0);
    FAIL() << "a label without a text went unnoticed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Bare"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::shell
