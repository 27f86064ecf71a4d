/*
 * Drives toggles, a toggle group and a slider through a headless app, mixing direct setter calls
 * with taps and pointer events queued for the next frame. Listeners record what each control
 * reports, so the tests check the notifications and their order as well as the final state. Each
 * check of a drawn result comes after a frame has run.
 */
#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// Builds a toggle on a background image, with a child image as the graphic that shows only while
// it is on. A null group leaves the toggle on its own.
Toggle* MakeToggle(GameObject* canvas, const std::string& name, Vector2 pos, ToggleGroup* group) {
  Image* bg = UIFactory::CreateImage(name, canvas->transform(), pos, {200, 100}, Color::Gray());
  Image* check = UIFactory::CreateImage("Checkmark", bg->transform(), {}, {50, 50}, Color::Green());
  Toggle* t = bg->gameObject()->AddComponent<Toggle>();
  t->graphic = check->gameObject();
  t->SetGroup(group);
  return t;
}

TEST(ToggleTest, GroupKeepsExactlyOneOn) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle(canvas, "TabShop", {-300, 0}, group);
  Toggle* b = MakeToggle(canvas, "TabHeroes", {0, 0}, group);
  Toggle* c = MakeToggle(canvas, "TabFight", {300, 0}, group);
  std::vector<std::pair<char, bool>> events;
  a->onValueChanged.AddListener([&](bool v) { events.push_back({'a', v}); });
  b->onValueChanged.AddListener([&](bool v) { events.push_back({'b', v}); });
  a->SetIsOn(true);
  h.Frame();
  EXPECT_TRUE(a->graphic->activeSelf());
  EXPECT_FALSE(b->graphic->activeSelf());
  h.Tap(b->gameObject());
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(a->graphic->activeSelf());
  EXPECT_TRUE(b->graphic->activeSelf());
  // Tapping the tab that is on keeps it on: the group needs one.
  h.Tap(b->gameObject());
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(group->ActiveToggle(), b);
  EXPECT_FALSE(c->isOn());
  // Tapping b reports a going off before b coming on, and the second tap on b reports nothing.
  std::vector<std::pair<char, bool>> expected = {{'a', true}, {'a', false}, {'b', true}};
  EXPECT_EQ(events, expected);
  // With this set, the same tap that was refused above turns the last toggle off.
  group->allowSwitchOff = true;
  h.Tap(b->gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(ToggleTest, LoneToggleFlipsAndSilentSetDoesNotNotify) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  Toggle* t = MakeToggle(canvas, "ToggleSound", {}, nullptr);
  int calls = 0;
  t->onValueChanged.AddListener([&](bool) { ++calls; });
  h.Frame();
  h.Tap(t->gameObject());
  EXPECT_TRUE(t->isOn());
  h.Tap(t->gameObject());
  EXPECT_FALSE(t->isOn());
  t->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t->isOn());
  // Two taps gave two calls; the silent set changed the state without a third.
  EXPECT_EQ(calls, 2);
}

TEST(ToggleTest, SliderClampsRoundsAndFollowsThePointer) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  Image* bg = UIFactory::CreateImage("SliderVolume", canvas->transform(), {}, {1000, 60}, Color::Gray());
  Image* fill = UIFactory::CreateImage("Fill", bg->transform(), {}, {0, 0}, Color::Green());
  // The fill is created with zero size, so its width comes from its anchors in the 1000-wide
  // background.
  fill->rectTransform()->Stretch();
  Slider* s = bg->gameObject()->AddComponent<Slider>();
  s->fillRect = fill->rectTransform();
  s->minValue = 0;
  s->maxValue = 10;
  std::vector<float> values;
  s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  s->SetValue(25);
  EXPECT_EQ(s->value(), 10);
  s->SetValue(-3);
  EXPECT_EQ(s->value(), 0);
  s->wholeNumbers = true;
  s->SetValue(2.6f);
  EXPECT_EQ(s->value(), 3);
  // Listeners get the value after clamping and rounding: 25 arrives as 10, -3 as 0 and 2.6 as 3.
  EXPECT_EQ(values, (std::vector<float>{10, 0, 3}));
  h.Frame();
  // Value 3 on a range of 0 to 10 fills 3/10 of 1000.
  EXPECT_NEAR(fill->rectTransform()->rect().width, 300, 0.01f);
  // A press three quarters along sets 7.5, rounded to 8.
  RectF r = bg->rectTransform()->ScreenRect();
  Input::Queue(InputEvent::Down(r.x + r.w * 0.75f, r.CenterY()));
  Input::Queue(InputEvent::Up(r.x + r.w * 0.75f, r.CenterY()));
  h.Frame();
  EXPECT_EQ(s->value(), 8);
  s->interactable = false;
  // A press at the far left would set 0 if the slider still reacted, so staying at 8 shows it was
  // ignored.
  Input::Queue(InputEvent::Down(r.x + 1, r.CenterY()));
  Input::Queue(InputEvent::Up(r.x + 1, r.CenterY()));
  h.Frame();
  EXPECT_EQ(s->value(), 8);
}

}  // namespace
}  // namespace engine::ui
