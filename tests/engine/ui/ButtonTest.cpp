/*
 * Tests buttons through the whole input path: taps go in as pointer events, a frame handles them,
 * and counters filled by onClick listeners show which button answered. Press is the direct way,
 * calling the listeners at once without a frame. The tests cover what may stop a click, such as
 * something lying on top, a flag that is off or a release elsewhere, and that the hit area matches
 * the layout.
 */
#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// The listener captures `this`, so a ButtonScene must stay where it was built; a copy's counter
// would never move. The canvas has to be declared before the button, which uses it as parent.
struct ButtonScene {
  GameObject* canvas = UIFactory::CreateCanvas();
  Button* button = UIFactory::CreateButton("ButtonPlay", canvas->transform(), "Play", {0, 0}, {300, 120});
  int clicks = 0;
  ButtonScene() {
    button->onClick.AddListener([this] { ++clicks; });
  }
};

TEST(ButtonTest, TapRunsTheListenerOnce) {
  UiHarness h;
  ButtonScene s;
  h.Frame();
  h.Tap(s.button->gameObject());
  EXPECT_EQ(s.clicks, 1);
  // Further frames without input must not repeat the click.
  h.Frame(3);
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, PopupOverTheButtonSwallowsTheTap) {
  UiHarness h;
  ButtonScene s;
  // A popup: a full-screen background (even a see-through one) with its own button elsewhere.
  Image* popup = UIFactory::CreatePanel("PopupInfo", s.canvas->transform(), Color{0, 0, 0, 0});
  Button* close = UIFactory::CreateButton("ButtonClose", popup->transform(), "X", {0, 600}, {120, 120});
  int closes = 0;
  close->onClick.AddListener([&] { ++closes; });
  h.Frame();
  h.Tap(s.button->gameObject());
  EXPECT_EQ(s.clicks, 0);
  h.Tap(close->gameObject());
  EXPECT_EQ(closes, 1);
  // Once the popup closes the button beneath answers again.
  popup->gameObject()->SetActive(false);
  h.Tap(s.button->gameObject());
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, SeeThroughGroupLetsTapsPass) {
  UiHarness h;
  ButtonScene s;
  Image* overlay = UIFactory::CreatePanel("Overlay", s.canvas->transform(), Color{0, 0, 0, 0.5f});
  CanvasGroup* g = overlay->gameObject()->AddComponent<CanvasGroup>();
  // With this flag off the panel is still there but no longer catches taps, so they reach the
  // button below.
  g->blocksRaycasts = false;
  h.Frame();
  h.Tap(s.button->gameObject());
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, NotInteractableIgnoresTapsAndPress) {
  UiHarness h;
  ButtonScene s;
  h.Frame();
  s.button->interactable = false;
  h.Tap(s.button->gameObject());
  EXPECT_FALSE(s.button->Press());
  EXPECT_EQ(s.clicks, 0);
  s.button->interactable = true;
  // The group sits on the canvas, so its flag reaches the button through the hierarchy; the
  // button's own flag is back on by then.
  CanvasGroup* g = s.canvas->AddComponent<CanvasGroup>();
  g->interactable = false;
  h.Tap(s.button->gameObject());
  EXPECT_EQ(s.clicks, 0);
  g->interactable = true;
  EXPECT_TRUE(s.button->Press());
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, ListenersAddedRemovedAndReplaced) {
  UiHarness h;
  ButtonScene s;
  int other = 0;
  auto token = s.button->onClick.AddListener([&] { ++other; });
  s.button->Press();
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(other, 1);
  s.button->onClick.RemoveListener(token);
  s.button->Press();
  EXPECT_EQ(other, 1);
  // Replaced: everything before is gone, only the new listener runs.
  s.button->onClick.RemoveAllListeners();
  s.button->onClick.AddListener([&] { other += 10; });
  s.button->Press();
  EXPECT_EQ(s.clicks, 2);
  EXPECT_EQ(other, 11);
}

TEST(ButtonTest, PressAndReleaseOffTheButtonIsNoClick) {
  UiHarness h;
  ButtonScene s;
  h.Frame();
  Vector2 c = UiHarness::CenterOf(s.button->gameObject());
  Input::Queue(InputEvent::Down(c.x, c.y));
  // The frame in between lets the button take the press first, so only the place of the release
  // decides.
  h.Frame();
  Input::Queue(InputEvent::Up(c.x + 400, c.y));
  h.Frame();
  EXPECT_EQ(s.clicks, 0);
}

TEST(ButtonTest, HitRectangleIsTheDrawnRectangle) {
  UiHarness h(720, 1280);
  ButtonScene s;
  h.Frame();
  RectF r = s.button->GetComponent<RectTransform>()->ScreenRect();
  // 300 x 120 canvas units at 720 / 1080 scale, centred.
  EXPECT_NEAR(r.w, 200.0f, 0.01f);
  EXPECT_NEAR(r.h, 80.0f, 0.01f);
  EXPECT_NEAR(r.CenterX(), 360.0f, 0.01f);
  EXPECT_NEAR(r.CenterY(), 640.0f, 0.01f);
  // The half width is 100 pixels, so 99 to either side hits and 101 misses. Press and release
  // queued for the same frame still make a click.
  for (float dx : {-99.0f, 99.0f}) {
    Input::Queue(InputEvent::Down(360 + dx, 640));
    Input::Queue(InputEvent::Up(360 + dx, 640));
    h.Frame();
  }
  EXPECT_EQ(s.clicks, 2);
  Input::Queue(InputEvent::Down(360 + 101, 640));
  Input::Queue(InputEvent::Up(360 + 101, 640));
  h.Frame();
  EXPECT_EQ(s.clicks, 2);
}

}  // namespace
}  // namespace engine::ui
