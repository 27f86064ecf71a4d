/*
 * Checks the timing of two banners on one panel: the stage banner, whose frame fades while its
 * texts stay opaque, and the wave banner, whose text and frame fade together. The tests show a
 * banner, advance the host to moments just before and after each change, and read the alpha and
 * the frame's active flag. Both banners run on game time, so a time scale of zero holds them and a
 * smaller scale stretches them. The later tests cover a wave banner that replaces one still
 * running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/PanelWaveStep.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;

class PanelWaveStepTest : public stonewatch::test::GameTest {
 protected:
  // Builds the panel by hand and assigns its references before the first step, so they are there
  // when the component starts. Both frames begin transparent and inactive, so a frame found active
  // later was shown by a call in the test.
  PanelWaveStepTest() {
    engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
    engine::Transform* panel = UIFactory::CreateRect("PanelWaveStep", canvas)->transform();
    step_ = panel->gameObject()->AddComponent<PanelWaveStep>();
    stageFrame_ = UIFactory::CreateImage("StageFrame", panel, {}, {700, 170}, Color::White().WithAlpha(0.0f));
    step_->_imgStageFrame = stageFrame_;
    step_->_txtStage = UIFactory::CreateText("txtStage", stageFrame_->transform(), "", 60, {}, {700, 70});
    step_->_txtStageContent =
        UIFactory::CreateText("txtStageContent", stageFrame_->transform(), "", 32, {}, {700, 70});
    stageFrame_->gameObject()->SetActive(false);
    waveFrame_ = UIFactory::CreateImage("WaveFrame", panel, {}, {560, 90}, Color::White().WithAlpha(0.0f));
    step_->_imgWaveFrame = waveFrame_;
    step_->_txtWave = UIFactory::CreateText("txtWave", waveFrame_->transform(), "", 54, {}, {540, 80});
    waveFrame_->gameObject()->SetActive(false);
    host_.Step();
  }

  // Reads the frame's own active flag, which is separate from its alpha: a shown frame can still
  // be fully transparent.
  bool StageShown() const { return stageFrame_->gameObject()->activeSelf(); }
  bool WaveShown() const { return waveFrame_->gameObject()->activeSelf(); }
  float WaveTextAlpha() const { return step_->_txtWave->color.a; }

  engine::TestHost host_;
  PanelWaveStep* step_ = nullptr;
  Image* stageFrame_ = nullptr;
  Image* waveFrame_ = nullptr;
};

TEST_F(PanelWaveStepTest, TheStageBannerHoldsItsTextsAndFadesOnlyItsFrame) {
  step_->ShowStage(4, "The orcs come down the pass");
  EXPECT_EQ("Stage 4", host_.TextOf("Canvas/PanelWaveStep/StageFrame/txtStage"));
  EXPECT_EQ("The orcs come down the pass", host_.TextOf("Canvas/PanelWaveStep/StageFrame/txtStageContent"));
  EXPECT_TRUE(StageShown());

  // Nothing fades for the first 1.5 s.
  host_.Advance(1.45);
  EXPECT_TRUE(StageShown());
  EXPECT_EQ(0.0f, stageFrame_->color.a);

  // The fade-in takes 0.8 s, and the fade-out follows it at once.
  host_.Advance(0.5);  // 1.95 s
  // The fade-in runs from 1.5 s to 2.3 s, so this moment lies a little past its middle.
  EXPECT_GT(stageFrame_->color.a, 0.0f);
  EXPECT_LT(stageFrame_->color.a, 0.99f);
  host_.Advance(0.3);  // 2.25 s
  // At 2.25 s, 0.75 of the 0.8 s have passed, about 94 percent, yet alpha is already above 0.99:
  // the fade eases out rather than running linearly.
  EXPECT_GT(stageFrame_->color.a, 0.99f);
  host_.Advance(0.25);  // 2.5 s
  EXPECT_LT(stageFrame_->color.a, 0.99f);
  EXPECT_GT(stageFrame_->color.a, 0.0f);

  // Transparent 0.5 s after that, and the frame goes when it is.
  host_.Advance(0.25);  // 2.75 s
  // The fade-out ends at 2.8 s, so the frame must still be active here and gone at 2.85 s.
  EXPECT_TRUE(StageShown());
  host_.Advance(0.1);  // 2.85 s
  EXPECT_FALSE(StageShown());
  EXPECT_EQ(0.0f, stageFrame_->color.a);

  // The fade changes the frame's own colour only, and the child texts keep theirs.
  EXPECT_EQ(1.0f, step_->_txtStage->color.a);
  EXPECT_EQ(1.0f, step_->_txtStageContent->color.a);
}

TEST_F(PanelWaveStepTest, TheLastWaveReadsFinalWave) {
  struct Case {
    int wave;
    int total;
    const char* line;
  };
  // The last wave is the one whose number equals the total, so a stage with a single wave reads
  // "Final Wave" at once.
  for (const Case& c : {Case{3, 10, "Wave 3/10"}, Case{10, 10, "Final Wave"}, Case{1, 4, "Wave 1/4"},
                        Case{1, 1, "Final Wave"}}) {
    step_->ShowWave(c.wave, c.total);
    EXPECT_EQ(c.line, host_.TextOf("Canvas/PanelWaveStep/WaveFrame/txtWave")) << c.wave << "/" << c.total;
  }
}

TEST_F(PanelWaveStepTest, TheWaveBannerFadesItsTextAndFrameInAndOutWithinOneAndAHalfSeconds) {
  // Left opaque by an earlier banner: the new one still starts from transparent.
  waveFrame_->color = Color::White();
  step_->_txtWave->color = Color::White();
  step_->ShowWave(2, 5);
  EXPECT_TRUE(WaveShown());
  // No frame has run since the call, so the alpha is reset by ShowWave itself.
  EXPECT_EQ(0.0f, waveFrame_->color.a);
  EXPECT_EQ(0.0f, WaveTextAlpha());

  host_.Advance(0.25);
  EXPECT_GT(waveFrame_->color.a, 0.0f);
  EXPECT_LT(waveFrame_->color.a, 1.0f);
  EXPECT_GT(WaveTextAlpha(), 0.0f);
  host_.Advance(0.3);  // 0.55 s
  EXPECT_EQ(1.0f, waveFrame_->color.a);
  EXPECT_EQ(1.0f, WaveTextAlpha());

  // The fade-out starts 1 s after the fade-in did.
  host_.Advance(0.4);  // 0.95 s
  EXPECT_EQ(1.0f, waveFrame_->color.a);
  host_.Advance(0.5);  // 1.45 s
  EXPECT_TRUE(WaveShown());
  EXPECT_LT(WaveTextAlpha(), 1.0f);
  host_.Advance(0.1);  // 1.55 s
  EXPECT_FALSE(WaveShown());
  EXPECT_EQ(0.0f, WaveTextAlpha());
}

TEST_F(PanelWaveStepTest, ANewWaveBannerCutsTheRunningOneShort) {
  // Cut during the hold: the first banner's fade-out never comes, the second runs its full time.
  step_->ShowWave(1, 3);
  // 0.7 s falls between the end of the fade-in and the start of the fade-out at 1 s.
  host_.Advance(0.7);
  step_->ShowWave(2, 3);
  EXPECT_EQ("Wave 2/3", host_.TextOf("Canvas/PanelWaveStep/WaveFrame/txtWave"));
  EXPECT_EQ(0.0f, waveFrame_->color.a);
  host_.Advance(0.9);  // 1.6 s after the first banner, when it would have been gone
  EXPECT_TRUE(WaveShown());
  EXPECT_EQ(1.0f, waveFrame_->color.a);
  host_.Advance(0.65);  // just past 1.5 s after the second
  EXPECT_FALSE(WaveShown());
}

TEST_F(PanelWaveStepTest, AFadeOutAlreadyUnderWayStillHidesTheFrame) {
  step_->ShowWave(1, 3);
  // At 1.2 s the fade-out that began at 1 s is running, and unlike one still waiting it is not
  // cancelled by a new banner.
  host_.Advance(1.2);  // the first banner is fading out
  step_->ShowWave(2, 3);
  EXPECT_TRUE(WaveShown());
  host_.Advance(0.4);  // the first fade-out has ended
  // The second banner is only 0.4 s old and would still show on its own; the first one's ending
  // hides the frame they share.
  EXPECT_FALSE(WaveShown());
}

TEST_F(PanelWaveStepTest, APausedBattleHoldsTheBanners) {
  step_->ShowStage(1, "");
  step_->ShowWave(1, 3);
  // Stopped before any frame runs, so both banners stay at their very start and both alphas at
  // zero.
  engine::Time::SetTimeScale(0.0f);
  host_.Advance(5.0);
  EXPECT_TRUE(StageShown());
  EXPECT_TRUE(WaveShown());
  EXPECT_EQ(0.0f, stageFrame_->color.a);
  EXPECT_EQ(0.0f, WaveTextAlpha());

  engine::Time::SetTimeScale(1.0f);
  // 1.6 s outlasts the wave banner's 1.5 s but not the stage banner's 2.8 s, which the next 1.3 s
  // complete.
  host_.Advance(1.6);
  EXPECT_FALSE(WaveShown());
  EXPECT_TRUE(StageShown());
  host_.Advance(1.3);
  EXPECT_FALSE(StageShown());
}

TEST_F(PanelWaveStepTest, SlowMotionStretchesTheWaveBanner) {
  step_->ShowWave(1, 3);
  engine::Time::SetTimeScale(0.5f);
  // At half speed 2.9 s make 1.45 s of game time, just short of the banner's 1.5 s; another 0.2 s
  // bring it to 1.55 s.
  host_.Advance(2.9);
  EXPECT_TRUE(WaveShown());
  host_.Advance(0.2);
  EXPECT_FALSE(WaveShown());
}

}  // namespace
}  // namespace game::battle
