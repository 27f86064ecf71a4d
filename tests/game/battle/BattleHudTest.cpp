/*
 * Checks the battle HUD built by BuildBattleHud on a bare canvas, without the battle scene. The
 * fixture lays a press-taking area first and the HUD over it, runs one frame, and then hands each
 * test the same host, canvas and set of HUD references. Tests reach a piece either through those
 * references or by its path, and the first test proves that both lead to the same object. Layout
 * is compared in canvas units measured from the centre, so rectangles read off the screen are
 * converted before they meet the expected numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WaveDriverSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Color.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattleHud.h"
#include "game/battle/CoinGroup.h"
#include "game/battle/PanelWaveStep.h"
#include "game/battle/ProgressBarFill.h"
#include "game/battle/SkillGroupUI.h"
#include "game/battle/WaveProgressBar.h"
#include "game/battle/WaveProgressPointer.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using heroes::SkillHeroInGameUI;

/// A rectangle in canvas units from the canvas centre, y up.
struct Box {
  // Both makers of a Box fill it by position, so this order (left, bottom, right, top) must stay
  // in step with the braces in Around and Drawn.
  float left, bottom, right, top;
  // The comparisons are strict, so two boxes that only share an edge do not overlap.
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (bottom + top) * 0.5f; }
};

// Takes the centre and the full size: Around(455, 880, 120, 110) spans 395 to 515 across and 825
// to 935 up.
Box Around(float x, float y, float width, float height) {
  return {x - width * 0.5f, y - height * 0.5f, x + width * 0.5f, y + height * 0.5f};
}

// Gives every test a freshly built HUD that has already lived through one frame.
class BattleHudTest : public stonewatch::test::GameTest {
 protected:
  BattleHudTest() {
    canvas_ = UIFactory::CreateCanvas("Canvas")->transform();
    // The battle area the HUD lies over: it takes every press nothing above it takes.
    UIFactory::CreatePanel("InGameArea", canvas_, engine::Color::Clear());
    // Comes after InGameArea, because the touch test needs the HUD to lie over the area that
    // catches the remaining presses.
    hud_ = BuildBattleHud(canvas_);
    host_.Step();
  }

  // The path starts below the canvas, while the host's own TextOf and Click need the full one with
  // "Canvas/" in front. The object has to exist, since the lookup is dereferenced at once.
  template <class T>
  T* At(const std::string& path) const {
    return host_.Get("Canvas/" + path)->GetComponent<T>();
  }
  GameObject* Object(const std::string& path) const { return host_.Get("Canvas/" + path); }
  /// Where the object at `path` is drawn, in canvas units (the test screen is the reference size).
  Box Drawn(const std::string& path) const {
    // Screen coordinates run down from the top left corner of a 1080 by 1920 screen, so x is
    // shifted by half the width and y is flipped about half the height. A piece whose screen y is
    // 310 has its top at 960 - 310 = 650.
    const engine::RectF r = At<RectTransform>(path)->ScreenRect();
    return {r.x - 540.0f, 960.0f - (r.y + r.h), r.x + r.w - 540.0f, 960.0f - r.y};
  }

  // Declared ahead of the canvas and the HUD, so it is constructed before the constructor body
  // builds anything and is destroyed after both.
  engine::TestHost host_;
  engine::Transform* canvas_ = nullptr;
  BattleHud hud_;
};

TEST_F(BattleHudTest, EveryPieceIsWiredToTheObjectAtItsPath) {
  PanelWaveStep* step = At<PanelWaveStep>("PanelWaveStep");
  EXPECT_EQ(hud_.panelWaveStep.Get(), step);
  EXPECT_EQ(step->_imgStageFrame.Get(), At<Image>("PanelWaveStep/StageFrame"));
  EXPECT_EQ(step->_txtStage.Get(), At<Text>("PanelWaveStep/StageFrame/txtStage"));
  EXPECT_EQ(step->_txtStageContent.Get(), At<Text>("PanelWaveStep/StageFrame/txtStageContent"));
  EXPECT_EQ(step->_imgWaveFrame.Get(), At<Image>("PanelWaveStep/WaveFrame"));
  EXPECT_EQ(step->_txtWave.Get(), At<Text>("PanelWaveStep/WaveFrame/txtWave"));

  WaveProgressBar* bar = At<WaveProgressBar>("WaveProgressBar");
  EXPECT_EQ(hud_.waveProgressBar.Get(), bar);
  EXPECT_EQ(bar->_bgTrans.Get(), At<RectTransform>("WaveProgressBar/Background"));
  ProgressBarFill* fill = At<ProgressBarFill>("WaveProgressBar/Fill");
  EXPECT_EQ(bar->_progressFill.Get(), fill);
  EXPECT_EQ(fill->_imgFill.Get(), At<Image>("WaveProgressBar/Fill"));
  EXPECT_EQ(Image::Type::Filled, fill->_imgFill->type);
  EXPECT_EQ(engine::FillMethod::Vertical, fill->_imgFill->fillMethod);
  WaveProgressPointer* pointer = At<WaveProgressPointer>("WaveProgressBar/Pointer");
  EXPECT_EQ(fill->_pointer.Get(), pointer);
  EXPECT_EQ(pointer->_trans.Get(), At<RectTransform>("WaveProgressBar/Pointer"));
  // The names follow the index order of _imgIcons; swapping two of them would make the test expect
  // the wrong icon in each slot.
  const char* icons[3] = {"IconNormal", "IconMiniBoss", "IconBigBoss"};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(pointer->_imgIcons[i].Get(), At<Image>(std::string("WaveProgressBar/Pointer/") + icons[i]))
        << i;
  // An assertion, not an expectation, because the loop below indexes ten entries.
  ASSERT_EQ(10u, bar->_mileStoneTrans.size());
  for (size_t i = 0; i < 10; ++i)
    EXPECT_EQ(bar->_mileStoneTrans[i].Get(),
              At<RectTransform>("WaveProgressBar/MileStone" + std::to_string(i)));

  CoinGroup* coins = At<CoinGroup>("CoinGroup");
  EXPECT_EQ(hud_.coinGroup.Get(), coins);
  EXPECT_EQ(coins->_textContent.Get(), At<Text>("CoinGroup/txtCoin"));
  EXPECT_NE(nullptr, At<Image>("CoinGroup/IconCoin"));

  SkillGroupUI* group = At<SkillGroupUI>("SkillGroup");
  EXPECT_EQ(hud_.skillGroup.Get(), group);
  EXPECT_EQ(group->_rectTransform.Get(), At<RectTransform>("SkillGroup"));
  const SkillHeroInGameUI* buttons[3] = {group->heroSkill1.Get(), group->heroSkill2.Get(),
                                         group->heroSkill3.Get()};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::string path = "SkillGroup/ButtonSkill" + std::to_string(n);
    const SkillHeroInGameUI* skill = At<SkillHeroInGameUI>(path);
    EXPECT_EQ(buttons[n - 1], skill);
    // Two null pointers would satisfy the equality above, so this stops the test before the fields
    // are read.
    ASSERT_NE(nullptr, skill);
    EXPECT_EQ(n, skill->skillID);
    EXPECT_NE(nullptr, At<engine::ui::Button>(path));
    EXPECT_EQ(skill->imgSkill.Get(), At<Image>(path + "/imgSkill"));
    EXPECT_EQ(skill->lblLevel.Get(), At<Text>(path + "/lblLevel"));
    EXPECT_EQ(skill->imgBgFill.Get(), At<Image>(path + "/imgBgFill"));
    EXPECT_EQ(Image::Type::Filled, skill->imgBgFill->type);
    EXPECT_EQ(engine::FillMethod::Radial360, skill->imgBgFill->fillMethod);
  }

  EXPECT_EQ(hud_.lblLevelName.Get(), At<Text>("lblLevelName"));
  EXPECT_EQ(hud_.lblWaveNumb.Get(), At<Text>("lblWaveNumb"));
}

// Hidden state is kept in two ways: banners and milestones have their whole object inactive, while
// the pointer's icons only have the image component disabled.
TEST_F(BattleHudTest, TheHudStartsQuiet) {
  EXPECT_FALSE(Object("PanelWaveStep/StageFrame")->activeSelf());
  EXPECT_FALSE(Object("PanelWaveStep/WaveFrame")->activeSelf());
  EXPECT_TRUE(At<Image>("WaveProgressBar/Pointer/IconNormal")->enabled);
  EXPECT_FALSE(At<Image>("WaveProgressBar/Pointer/IconMiniBoss")->enabled);
  EXPECT_FALSE(At<Image>("WaveProgressBar/Pointer/IconBigBoss")->enabled);
  EXPECT_EQ(0.0f, At<Image>("WaveProgressBar/Fill")->fillAmount);
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(Object("WaveProgressBar/MileStone" + std::to_string(i))->activeSelf());
  EXPECT_EQ("0", host_.TextOf("Canvas/CoinGroup/txtCoin"));
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(0.0f, At<Image>("SkillGroup/ButtonSkill" + std::to_string(n) + "/imgBgFill")->fillAmount);
}

TEST_F(BattleHudTest, TheHudKeepsClearOfTheBattlesOtherControlsAndOfItself) {
  // Both banners start inactive, so they are shown, and a frame is run, before anything is
  // measured.
  hud_.panelWaveStep->ShowStage(1, "");
  hud_.panelWaveStep->ShowWave(1, 3);
  host_.Step();

  // These rectangles are written out here and not read from live controls, so they must be updated
  // by hand when one of those controls moves.
  const std::vector<std::pair<std::string, Box>> controls = {
      {"pause", Around(455, 880, 120, 110)},        {"speed", Around(455, 750, 120, 110)},
      {"auto attack", Around(-445, 880, 170, 100)}, {"auto skill", Around(-445, 765, 170, 100)},
      {"castle bar", Around(0, -905, 640, 44)},     {"fps", Around(0, 920, 300, 50)},
  };
  const std::vector<std::string> pieces = {"PanelWaveStep/StageFrame",
                                           "PanelWaveStep/WaveFrame",
                                           "WaveProgressBar",
                                           "WaveProgressBar/Pointer",
                                           "CoinGroup",
                                           "lblLevelName",
                                           "lblWaveNumb",
                                           "SkillGroup/ButtonSkill1",
                                           "SkillGroup/ButtonSkill2",
                                           "SkillGroup/ButtonSkill3"};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Box piece = Drawn(pieces[i]);
    EXPECT_TRUE(piece.left >= -540 && piece.right <= 540 && piece.bottom >= -960 && piece.top <= 960)
        << pieces[i];
    for (const auto& [name, control] : controls)
      EXPECT_FALSE(piece.Overlaps(control)) << pieces[i] << " / " << name;
    // Starting at i + 1 compares each pair once and never a piece with itself.
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      // The pointer rides on its bar, so that one pair is allowed to overlap.
      if (pieces[i].rfind("WaveProgressBar", 0) == 0 && pieces[j].rfind("WaveProgressBar", 0) == 0) continue;
      EXPECT_FALSE(piece.Overlaps(Drawn(pieces[j]))) << pieces[i] << " / " << pieces[j];
    }
  }

  // The banners stand over the field's middle, the stage's above the wave's.
  EXPECT_NEAR(250.0f, Drawn("PanelWaveStep/StageFrame").CentreY(), 1.0f);
  EXPECT_NEAR(120.0f, Drawn("PanelWaveStep/WaveFrame").CentreY(), 1.0f);
  // The skill buttons sit above the wall, right of the castle's centre, one over another.
  float below = -576.0f;
  // Each button's top becomes the floor for the next, so button 1 must be the lowest and button 3
  // the highest, with a gap between neighbours. The first floor, -576, is the wall.
  for (int n = 1; n <= 3; ++n) {
    const Box button = Drawn("SkillGroup/ButtonSkill" + std::to_string(n));
    EXPECT_GT(button.bottom, below) << n;
    EXPECT_GT(button.left, 0.0f) << n;
    below = button.top;
  }
  // The pointer travels the bar from its top to its bottom.
  const Box bar = Drawn("WaveProgressBar");
  EXPECT_NEAR(650.0f, bar.top, 1.0f);
  EXPECT_NEAR(650.0f, Drawn("WaveProgressBar/Pointer").CentreY(), 1.0f);
  // The pointer was checked at the top with an empty fill; a full fill must bring its centre to
  // the bar's bottom edge by the next frame.
  At<ProgressBarFill>("WaveProgressBar/Fill")->SetFillAmount(1.0f, data::LevelType::Normal, false);
  host_.Step();
  EXPECT_NEAR(bar.bottom, Drawn("WaveProgressBar/Pointer").CentreY(), 1.0f);
}

TEST_F(BattleHudTest, OnlyTheSkillButtonsTakeTouchesFromTheBattleArea) {
  // The banners have to be visible here, as a hidden one would prove nothing about letting presses
  // through.
  hud_.panelWaveStep->ShowStage(1, "A long way down");
  hud_.panelWaveStep->ShowWave(1, 3);
  host_.Step();
  for (const char* path :
       {"PanelWaveStep/StageFrame", "PanelWaveStep/StageFrame/txtStage", "PanelWaveStep/WaveFrame",
        "WaveProgressBar", "WaveProgressBar/Pointer", "CoinGroup", "lblLevelName", "lblWaveNumb"})
    EXPECT_FALSE(host_.Click(std::string("Canvas/") + path)) << path;
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(host_.Click("Canvas/SkillGroup/ButtonSkill" + std::to_string(n))) << n;
}

TEST_F(BattleHudTest, TheHudShowsAStageAsTheWaveDriverFeedsIt) {
  // The level has to be in place before SetUp, which takes no arguments and spaces the milestones
  // by the enemies in its waves.
  test::IdleDriver(test::LevelOfWaves({3, 5, 2}, {3, 14, 14}));
  hud_.waveProgressBar->SetUp();
  // (510 − 70) / 10 enemies = 44 units an enemy.
  const float marks[3] = {-132.0f, -352.0f, -440.0f};
  // Marks stand at running totals of enemies: 3, 8 and 10 times 44 give 132, 352 and 440 units
  // down. Three waves use three marks, and the other seven stay inactive.
  for (int i = 0; i < 10; ++i) {
    RectTransform* mark = At<RectTransform>("WaveProgressBar/MileStone" + std::to_string(i));
    EXPECT_EQ(i < 3, mark->gameObject()->activeSelf()) << i;
    if (i < 3) {
      EXPECT_FLOAT_EQ(marks[i], mark->anchoredPosition().y) << i;
    }
  }

  hud_.panelWaveStep->ShowStage(2, "Mirkwood's edge");
  // When the wave number equals the wave count, the banner reads "Final Wave" in place of a
  // number.
  hud_.panelWaveStep->ShowWave(3, 3);
  EXPECT_EQ("Stage 2", host_.TextOf("Canvas/PanelWaveStep/StageFrame/txtStage"));
  EXPECT_EQ("Mirkwood's edge", host_.TextOf("Canvas/PanelWaveStep/StageFrame/txtStageContent"));
  EXPECT_EQ("Final Wave", host_.TextOf("Canvas/PanelWaveStep/WaveFrame/txtWave"));

  hud_.coinGroup->SetText(35);
  // The counter is read after a second of game time, so the test does not demand that the new
  // amount appear at once.
  host_.Advance(1.0);
  EXPECT_EQ("35", host_.TextOf("Canvas/CoinGroup/txtCoin"));

  SkillHeroInGameUI* second = At<SkillHeroInGameUI>("SkillGroup/ButtonSkill2");
  // The button is given a skill with a cooldown before the reset. ResetSkill counts from 1, so 2
  // means ButtonSkill2, and the overlay must be full as soon as the call returns, with no frame in
  // between.
  second->curSkill = std::make_shared<data::SkillModel>();
  second->curSkill->coolDown = 4.0f;
  second->curSkill->level = 1;
  hud_.skillGroup->ResetSkill(2);
  EXPECT_EQ(1.0f, At<Image>("SkillGroup/ButtonSkill2/imgBgFill")->fillAmount);

  // The preference must be written before UpdateSideArea is called, since that call is given no
  // side. With the value 1 all three buttons end up wholly left of the centre, the opposite of the
  // layout test's result.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, 1);
  hud_.skillGroup->UpdateSideArea();
  host_.Step();
  for (int n = 1; n <= 3; ++n)
    EXPECT_LT(Drawn("SkillGroup/ButtonSkill" + std::to_string(n)).right, 0.0f) << n;
}

}  // namespace
}  // namespace game::battle
