// The test host's scripted input and screen reads, as game screen tests use them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui {
namespace {

// Counts clicks into its label and back-key presses.
class CounterScreen : public ComponentOf<CounterScreen> {
 public:
  // Assigned by the scene builder right after AddComponent. The click listener writes through it
  // without a null check, so it must be set before the first click.
  Text* label = nullptr;
  int clicks = 0;
  int backs = 0;
  void Start() override {
    // The lookup covers this component's own object, so the screen has to sit on the object that
    // carries the Button.
    GetComponent<Button>()->onClick.AddListener([this] {
      ++clicks;
      label->text = "<color=#ffcc00>" + std::to_string(clicks) + "</color> clicks";
    });
  }
  void Update() override {
    // Counts frames that report a press, so one press adds one only if the flag lasts a single
    // frame.
    if (Input::backPressed()) ++backs;
  }
};

void BuildCounterScene(Scene&) {
  GameObject* canvas = UIFactory::CreateCanvas();
  // Around the middle of a 1080 x 1920 screen this covers x 340 to 740 and y 1085 to 1235, since
  // canvas y points up and screen y points down.
  Button* b = UIFactory::CreateButton("ButtonPlay", canvas->transform(), "Play", {0, -200}, {400, 150});
  Text* t = UIFactory::CreateText("TextClicks", canvas->transform(), "0 clicks", 50, {0, 200}, {600, 100});
  b->gameObject()->AddComponent<CounterScreen>()->label = t;
}

class TestHostInputTest : public ::testing::Test {
 protected:
  void SetUp() override { SceneManager::RegisterScene("TestHostInputScene", BuildCounterScene); }
};

TEST_F(TestHostInputTest, ClickByPathRunsTheListenerOnceAndTextReadsBack) {
  TestHost host;
  host.LoadScene("TestHostInputScene");
  // The listener is added in Start, so a frame has to run before the first click.
  host.Step();
  EXPECT_TRUE(host.Click("Canvas/ButtonPlay"));
  auto* screen = host.Get("Canvas/ButtonPlay")->GetComponent<CounterScreen>();
  EXPECT_EQ(screen->clicks, 1);
  // The text reads back raw, with its colour markup still in it.
  EXPECT_EQ(host.TextOf("Canvas/TextClicks"), "<color=#ffcc00>1</color> clicks");
  EXPECT_EQ(host.TextOf("Canvas/ButtonPlay"), "Play");  // the label is a child of the button
  // An object without any text makes the read throw instead of giving an empty string.
  GameObject::Create("Empty");
  EXPECT_THROW(host.TextOf("Empty"), std::runtime_error);
  EXPECT_THROW(host.Click("Canvas/NoSuchButton"), std::runtime_error);
}

TEST_F(TestHostInputTest, PopupOverTheButtonSwallowsTheClick) {
  TestHost host({.screenWidth = 720, .screenHeight = 1280});
  host.LoadScene("TestHostInputScene");
  host.Step();
  UIFactory::CreatePanel("PopupAlert", host.Get("Canvas")->transform(), Color{0, 0, 0, 0.7f});
  host.Step();
  // A covered button gives false, while a path that finds nothing throws.
  EXPECT_FALSE(host.Click("Canvas/ButtonPlay"));
  EXPECT_EQ(host.Get("Canvas/ButtonPlay")->GetComponent<CounterScreen>()->clicks, 0);
  host.Get("Canvas/PopupAlert")->SetActive(false);
  // No frame runs after the panel is hidden, so the click has to see the change at once. The count
  // of 1 below also shows that the blocked click was not delivered late.
  EXPECT_TRUE(host.Click("Canvas/ButtonPlay"));
  EXPECT_EQ(host.Get("Canvas/ButtonPlay")->GetComponent<CounterScreen>()->clicks, 1);
}

TEST_F(TestHostInputTest, PointerAndBackKeyApplyAtTheNextFrame) {
  TestHost host;
  host.LoadScene("TestHostInputScene");
  host.Step();
  auto* screen = host.Get("Canvas/ButtonPlay")->GetComponent<CounterScreen>();
  // The button sits 200 canvas units below the middle of a 1080 x 1920 screen.
  host.PointerDown(540, 1160);
  host.Step();
  EXPECT_TRUE(Input::pointerHeld());
  host.PointerUp(540, 1160);
  host.Step();
  EXPECT_EQ(screen->clicks, 1);
  host.PressBack();
  // Three frames after one press: a flag that stayed set would count 3.
  host.Step(3);
  EXPECT_EQ(screen->backs, 1);
}

TEST_F(TestHostInputTest, FingersPressButtonsThroughTheFirstFingerOnly) {
  TestHost host;
  host.LoadScene("TestHostInputScene");
  host.Step();
  auto* screen = host.Get("Canvas/ButtonPlay")->GetComponent<CounterScreen>();
  // A tap of one finger on the button clicks it.
  host.TouchDown(1, 540, 1160);
  host.Step();
  host.TouchUp(1, 540, 1160);
  host.Step();
  EXPECT_EQ(screen->clicks, 1);
  // A second finger tapping the button while the first stays down elsewhere does not.
  host.TouchDown(1, 100, 100);
  host.Step();
  host.TouchDown(2, 540, 1160);
  host.Step();
  EXPECT_EQ(Input::touchCount(), 2);
  host.TouchUp(2, 540, 1160);
  host.Step();
  host.TouchUp(1, 100, 100);
  host.Step();
  // Still the 1 from the single-finger tap.
  EXPECT_EQ(screen->clicks, 1);
}

TEST_F(TestHostInputTest, ScreenshotWritesThePictureOfTheScreen) {
  TestHost host({.screenWidth = 360, .screenHeight = 640});
  host.LoadScene("TestHostInputScene");
  host.Step();
  auto file = host.dataPath() / "shot.png";
  ASSERT_TRUE(host.Screenshot(file.string()));
  SDL_Surface* s = IMG_Load(file.string().c_str());
  // Fatal on null, because the size checks below dereference the surface.
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 360);
  EXPECT_EQ(s->h, 640);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine::ui
