/*
 * Checks how a TabarToggle follows the Toggle on its own object, both in colour and in position.
 * Make() builds the object tree and sets the colours, the first host step starts the tab, and
 * later steps advance its movement. Colours are compared right after a switch, while positions are
 * compared after simulated time has passed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/home/TabarToggle.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kRest{100.0f, 50.0f};

class TabarToggleTest : public stonewatch::test::GameTest {
 protected:
  // A tab toggle at rest position kRest with the three styled children, on or off; it starts at the
  // next frame.
  TabarToggle* Make(bool on, bool withToggle = true) {
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    GameObject* object =
        engine::ui::UIFactory::CreateRect("TabToggle", canvas->transform(), kRest)->gameObject();
    engine::ui::UIFactory::CreateText("title", object->transform(), "Heroes", 30, {}, {100, 40});
    engine::ui::UIFactory::CreateImage("img", object->transform(), {}, {60, 60}, Color::White());
    engine::ui::UIFactory::CreateImage("Select", object->transform(), {}, {120, 120}, Color::White());
    // The toggle gets its state before the tab component is added, so the tab finds it already on
    // or off when it starts.
    if (withToggle) object->AddComponent<engine::ui::Toggle>()->SetIsOnWithoutNotify(on);
    auto* tab = object->AddComponent<TabarToggle>();
    // The six colours all differ, so mixing up text, icon and background, or active and inactive,
    // makes ExpectLook fail.
    tab->_textActiveColor = Color::FromBytes(255, 255, 0);
    tab->_textInactiveColor = Color::FromBytes(128, 128, 0);
    tab->_iconActiveColor = Color::FromBytes(0, 255, 255);
    tab->_iconInactiveColor = Color::FromBytes(0, 128, 128);
    tab->_bgActiveColor = Color::FromBytes(255, 0, 255);
    tab->_bgInactiveColor = Color::FromBytes(128, 0, 128);
    return tab;
  }

  static void ExpectLook(const TabarToggle* tab, bool on) {
    EXPECT_EQ(on ? tab->_textActiveColor : tab->_textInactiveColor, tab->_txtTitle->color);
    EXPECT_EQ(on ? tab->_iconActiveColor : tab->_iconInactiveColor, tab->_imgIcon->color);
    EXPECT_EQ(on ? tab->_bgActiveColor : tab->_bgInactiveColor, tab->_imgBG->color);
  }
  static Vector2 At(const TabarToggle* tab) { return tab->transform()->localPosition(); }

  engine::TestHost host_;
};

TEST_F(TabarToggleTest, ItFindsItsToggleAndStyledChildrenByName) {
  TabarToggle* tab = Make(false);
  // No frame has been stepped here, so the references must already be filled in when Make()
  // returns.
  EXPECT_EQ(tab->GetComponent<engine::ui::Toggle>(), tab->_toggle.Get());
  EXPECT_EQ("title", tab->_txtTitle->gameObject()->name);
  EXPECT_EQ("img", tab->_imgIcon->gameObject()->name);
  EXPECT_EQ("Select", tab->_imgBG->gameObject()->name);
}

TEST_F(TabarToggleTest, SwitchingOnColoursItActiveAndRaisesItByMoveYOverAQuarterSecond) {
  TabarToggle* tab = Make(false);
  host_.Step();
  // The first step records the rest position, which later moves are measured from.
  EXPECT_EQ(kRest, tab->starPos);
  ExpectLook(tab, false);

  tab->_toggle->SetIsOn(true);
  ExpectLook(tab, true);
  host_.Advance(0.1);
  // After 0.1 s the tab is still under way, strictly between y 50 and y 40. The next 0.2 s bring
  // the total to 0.3 s, past the quarter second, so it rests at 50 - 10 = 40.
  EXPECT_LT(At(tab).y, kRest.y);
  EXPECT_GT(At(tab).y, kRest.y - 10.0f);
  host_.Advance(0.2);
  EXPECT_FLOAT_EQ(kRest.x, At(tab).x);
  EXPECT_FLOAT_EQ(kRest.y - 10.0f, At(tab).y);

  tab->_toggle->SetIsOn(false);
  ExpectLook(tab, false);
  host_.Advance(0.3);
  EXPECT_FLOAT_EQ(kRest.y, At(tab).y);
}

TEST_F(TabarToggleTest, AToggleThatStartsOnTakesTheOnLookAndAQuickChangeBackEndsAtRest) {
  TabarToggle* tab = Make(true);
  tab->MoveY = 20;
  host_.Step();
  ExpectLook(tab, true);
  host_.Advance(0.1);
  // The switch comes 0.1 s into the first move. Ending at y 50 shows that the way back aims at the
  // recorded rest position and not at an offset from wherever the tab was.
  tab->_toggle->SetIsOn(false);
  host_.Advance(0.3);
  EXPECT_FLOAT_EQ(kRest.y, At(tab).y);
}

TEST_F(TabarToggleTest, WithoutAToggleItNeitherRecordsNorMoves) {
  TabarToggle* tab = Make(false, false);
  host_.Step();
  host_.Advance(0.3);
  // The rest position keeps its zero default, although the object itself stands at kRest.
  EXPECT_EQ(Vector2{}, tab->starPos);
  EXPECT_EQ(kRest, At(tab));
}

}  // namespace
}  // namespace game::shell
