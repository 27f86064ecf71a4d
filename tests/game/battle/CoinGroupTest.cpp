/*
 * Checks the animated coin total: a new total makes the label count to it over half a second while
 * the group briefly grows. The fixture builds the group by hand on a canvas, and the tests step
 * frame by frame and compare label, stored score and scale. The score follows the shown value
 * during a count, which lets a later count go on from wherever an earlier one was replaced or
 * stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/CoinGroup.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::ui::UIFactory;

// A step that adds up exactly, so the count's values can be worked out by hand: a 0.5 s count takes
// 16 frames.
engine::TestHost::Options ExactSteps() {
  // A step of 1/32 is exact in binary, so adding it up brings no rounding error that could shift a
  // truncated label by one.
  engine::TestHost::Options options;
  options.step = 1.0 / 32.0;
  return options;
}

class CoinGroupTest : public stonewatch::test::GameTest {
 protected:
  CoinGroupTest() {
    engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
    engine::Transform* rect = UIFactory::CreateRect("CoinGroup", canvas, {-180, 880}, {220, 80})->transform();
    group_ = rect->gameObject()->AddComponent<CoinGroup>();
    // The label is wired by hand, as no prefab does it here, and has to be set before the first
    // frame and the first SetText.
    group_->_textContent = UIFactory::CreateText("txtCoin", rect, "0", 44, {}, {150, 70});
    host_.Step();
  }

  std::string Label() const { return group_->_textContent->text; }
  float Scale() const { return group_->transform()->localScale().x; }
  /// The label after each of the next `frames` frames.
  std::vector<std::string> LabelsOver(int frames) {
    std::vector<std::string> labels;
    for (int i = 0; i < frames; ++i) {
      host_.Step();
      labels.push_back(Label());
    }
    return labels;
  }

  engine::TestHost host_{ExactSteps()};
  CoinGroup* group_ = nullptr;
};

TEST_F(CoinGroupTest, TheLabelCountsInTruncatedStepsAndEndsExactlyOnTheTotal) {
  struct Case {
    const char* name;
    int from;
    int to;
    std::vector<std::string> labels;  // one a frame
  };
  const Case cases[] = {
      // 100 × k/16: 6.25, 12.5, 18.75, ... never rounded up.
      {"0 to 100",
       0,
       100,
       {"6", "12", "18", "25", "31", "37", "43", "50", "56", "62", "68", "75", "81", "87", "93", "100"}},
      // 40 + 7 × k/16.
      {"40 to 47",
       40,
       47,
       {"40", "40", "41", "41", "42", "42", "43", "43", "43", "44", "44", "45", "45", "46", "46", "47"}},
      // The whole value is truncated toward zero: 100 − 6.25 shows 93.
      {"100 to 0",
       100,
       0,
       {"93", "87", "81", "75", "68", "62", "56", "50", "43", "37", "31", "25", "18", "12", "6", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the start of the count directly; the label still shows the previous case until the
    // first frame.
    group_->_score = c.from;
    group_->SetText(c.to);
    EXPECT_EQ(c.labels, LabelsOver(16));
    EXPECT_EQ(c.to, group_->_score);
    // Waits past the end to show that the count has really stopped and does not run beyond the
    // total.
    host_.Advance(0.5);
    EXPECT_EQ(std::to_string(c.to), Label());
  }
}

TEST_F(CoinGroupTest, EveryCountPopsTheGroupEvenWhenTheTotalIsUnchanged) {
  group_->SetText(0);
  float highest = 1.0f;
  for (int i = 0; i < 16; ++i) {
    host_.Step();
    // The peak can fall between two frames, so the highest scale seen is compared with a range
    // just below 1.4 and not with one value.
    highest = std::max(highest, Scale());
  }
  EXPECT_GT(highest, 1.35f);
  EXPECT_LE(highest, 1.4f);
  EXPECT_EQ(1.0f, Scale());  // 0.4 s: back to its size
  EXPECT_EQ("0", Label());
}

TEST_F(CoinGroupTest, ANewTotalCountsOnFromTheShownValue) {
  group_->SetText(100);
  // Eight of 16 frames reach 50. If the first count kept running beside the second, the label
  // would jump between the two, with 56 as its next value.
  host_.Step(8);
  ASSERT_EQ("50", Label());
  group_->SetText(60);
  // 50 + 10 × k/16; the first count would have gone on past 60.
  EXPECT_EQ((std::vector<std::string>{"50", "51", "51", "52", "53", "53", "54", "55", "55", "56", "56", "57",
                                      "58", "58", "59", "60"}),
            LabelsOver(16));
  host_.Advance(1.0);
  EXPECT_EQ("60", Label());
}

TEST_F(CoinGroupTest, ACountStopsWhereItIsWhenTheGroupIsSwitchedOffOrHidden) {
  struct Case {
    const char* name;
    void (*stop)(CoinGroup*);
  };
  const Case cases[] = {
      {"switched off", [](CoinGroup* group) { group->enabled = false; }},
      {"hidden", [](CoinGroup* group) { group->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves 25 behind, so the start is set back for the same four frames to give
    // 25 again.
    group_->_score = 0;
    group_->SetText(100);
    host_.Step(4);
    ASSERT_EQ("25", Label());
    c.stop(group_);
    host_.Advance(1.0);
    EXPECT_EQ("25", Label());
    EXPECT_EQ(25, group_->_score);
    // Switches both back on, whichever was off. The count must not resume, and the next case needs
    // a working group.
    group_->enabled = true;
    group_->gameObject()->SetActive(true);
    host_.Advance(1.0);
    EXPECT_EQ("25", Label());
  }
}

TEST_F(CoinGroupTest, ATotalThatArrivesWhileTheGroupIsHiddenIsDropped) {
  group_->gameObject()->SetActive(false);
  // The total is dropped entirely: the score stays 0 as well, so the next count starts at 0 and
  // its first frame shows 4. Had 50 been kept, that frame would show 51.
  group_->SetText(50);
  host_.Step(3);
  group_->gameObject()->SetActive(true);
  EXPECT_EQ(1.0f, Scale());  // no pop either
  host_.Advance(1.0);
  EXPECT_EQ("0", Label());
  EXPECT_EQ(0, group_->_score);
  EXPECT_EQ(0, host_.app().errorCount());

  // The next total after it is shown again counts from what the label showed.
  group_->SetText(70);
  host_.Step();
  EXPECT_EQ("4", Label());  // 70 × 1/16
  host_.Advance(1.0);
  EXPECT_EQ("70", Label());
}

}  // namespace
}  // namespace game::battle
