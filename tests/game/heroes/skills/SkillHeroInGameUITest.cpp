#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using engine::ui::UIFactory;

/// A button that can start the battle-start cool-down, which the hero's set-up starts in the game.
class StartingSkillButton : public engine::ComponentOf<StartingSkillButton, SkillHeroInGameUI> {
 public:
  void StartBattleCooldown() {
    isUsedSkill = true;
    counterTimeReset = StartRoutine(CounterMandSkillStart());
  }
};

std::shared_ptr<data::SkillModel> Skill(float coolDown, float lvUpCoolDown, int level) {
  auto skill = std::make_shared<data::SkillModel>();
  skill->coolDown = coolDown;
  skill->lvUpCoolDown = lvUpCoolDown;
  skill->level = level;
  return skill;
}

class SkillHeroInGameUITest : public stonewatch::test::GameTest {
 protected:
  SkillHeroInGameUITest() {
    engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
    engine::ui::Image* image = UIFactory::CreateImage("ButtonSkill1", canvas, {}, {130, 130}, {});
    button_ = image->gameObject()->AddComponent<StartingSkillButton>();
    button_->skillID = 1;
    button_->readyToUsed = true;
    button_->imgBgFill = UIFactory::CreateImage("imgBgFill", image->transform(), {}, {116, 116}, {});
    button_->imgBgFill->type = engine::ui::Image::Type::Filled;
    button_->imgBgFill->fillAmount = 0.0f;
    host_.Step();
  }

  float Cover() const { return button_->imgBgFill->fillAmount; }

  engine::TestHost host_;
  StartingSkillButton* button_ = nullptr;
};

TEST_F(SkillHeroInGameUITest, TheCooldownShortensWithTheSkillsLevel) {
  struct Case {
    float coolDown;
    float lvUpCoolDown;
    int level;
    float seconds;
  };
  for (const Case& c : {Case{10, 1, 1, 10}, Case{10, 1, 4, 7}, Case{10, 0.5f, 3, 9}, Case{8, 0.25f, 9, 6},
                        Case{3, 1, 4, 0}, Case{2, 1, 5, 0.2f}, Case{0, 0.1f, 2, 0.2f}}) {
    SCOPED_TRACE(testing::Message() << c.coolDown << " - " << c.lvUpCoolDown << " x (" << c.level << " - 1)");
    button_->curSkill = Skill(c.coolDown, c.lvUpCoolDown, c.level);
    EXPECT_FLOAT_EQ(c.seconds, button_->CooldownSeconds());
  }
  button_->curSkill = nullptr;
  EXPECT_EQ(0.0f, button_->CooldownSeconds());
}

TEST_F(SkillHeroInGameUITest, TheCoverEmptiesInTenthsOfASecondAndThenTheSkillIsUsable) {
  button_->curSkill = Skill(2, 0, 1);
  ASSERT_TRUE(button_->IsUsable());
  button_->CoundownSkill();
  EXPECT_TRUE(button_->isUsedSkill);
  EXPECT_FALSE(button_->IsUsable());
  EXPECT_EQ(1.0f, Cover());

  // Between two steps the cover shows what was left at the last one: (2 − 0.1 k) / 2.
  host_.Advance(0.05);
  EXPECT_NEAR(1.0f, Cover(), 1e-4f);
  host_.Advance(0.1);  // 0.15 s
  EXPECT_NEAR(0.95f, Cover(), 1e-4f);
  host_.Advance(0.9);  // 1.05 s
  EXPECT_NEAR(0.5f, Cover(), 1e-4f);
  host_.Advance(0.8);  // 1.85 s
  EXPECT_NEAR(0.1f, Cover(), 1e-4f);
  EXPECT_FALSE(button_->IsUsable());

  host_.Advance(0.3);  // 2.15 s
  EXPECT_EQ(0.0f, Cover());
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillHeroInGameUITest, ACooldownRunsInGameTime) {
  struct Case {
    float timeScale;
    double realSeconds;  // a 1 s cool-down at that speed
  };
  // Slow motion while aiming stretches it fivefold; the doubled speed halves it.
  for (const Case& c : {Case{0.2f, 5.0}, Case{2.0f, 0.5}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    button_->curSkill = Skill(1, 0, 1);
    button_->CoundownSkill();
    host_.Advance(c.realSeconds * 0.9);
    EXPECT_FALSE(button_->IsUsable());
    host_.Advance(c.realSeconds * 0.3);
    EXPECT_TRUE(button_->IsUsable());
  }
}

TEST_F(SkillHeroInGameUITest, UsingTheSkillAgainRestartsTheCoverFromFull) {
  button_->curSkill = Skill(1, 0, 1);
  button_->CoundownSkill();
  host_.Advance(0.55);
  ASSERT_NEAR(0.5f, Cover(), 1e-4f);

  button_->CoundownSkill();
  EXPECT_EQ(1.0f, Cover());
  EXPECT_EQ(1, button_->routineCount());
  host_.Advance(0.65);  // 1.2 s after the first use: the first cool-down would have ended
  EXPECT_FALSE(button_->IsUsable());
  EXPECT_NEAR(0.4f, Cover(), 1e-4f);
  host_.Advance(0.6);
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillHeroInGameUITest, ResetCooldownMakesTheSkillUsableAtOnce) {
  button_->curSkill = Skill(30, 0, 1);
  button_->CoundownSkill();
  host_.Advance(1.0);
  button_->ResetCooldown();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());
  EXPECT_EQ(0, button_->routineCount());
  host_.Advance(1.0);
  EXPECT_EQ(0.0f, Cover());
}

TEST_F(SkillHeroInGameUITest, TheBattleStartCooldownLastsFiveSecondsWhateverTheSkill) {
  button_->curSkill = Skill(30, 0, 1);
  button_->StartBattleCooldown();
  host_.Advance(4.95);
  EXPECT_FALSE(button_->IsUsable());
  EXPECT_NEAR(0.02f, Cover(), 1e-4f);
  host_.Advance(0.2);
  EXPECT_TRUE(button_->IsUsable());

  // Ended early from the developer panel.
  button_->StartBattleCooldown();
  host_.Advance(2.0);
  button_->ResetCooldown();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());
}

TEST_F(SkillHeroInGameUITest, AZeroCooldownEndsAtOnceAndANegativeOneLastsAFifthOfASecond) {
  button_->curSkill = Skill(3, 1, 4);
  button_->CoundownSkill();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());

  button_->curSkill = Skill(2, 1, 5);
  button_->CoundownSkill();
  EXPECT_FALSE(button_->IsUsable());
  host_.Advance(0.15);
  EXPECT_NEAR(0.5f, Cover(), 1e-4f);
  host_.Advance(0.25);
  EXPECT_TRUE(button_->IsUsable());
}

}  // namespace
}  // namespace game::heroes
