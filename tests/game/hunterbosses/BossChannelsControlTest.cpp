#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/bosses/BossChannelsControl.h"

namespace game::enemies {
namespace {

constexpr float kWidth = 2.0f;

class BossChannelsControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine::GameObject::Create("Boss");
    BossChannelsTemplate section;
    section.width = kWidth;
    section.particleChanels.shape = "Circle";
    section.particleChanels.color = "white";
    static const EnemyTemplateModel model;
    bar_ = BossChannelsControl::BuildTemplate(KindTemplateBuild{*root_, model, 2.0f, 2.0f}, section);
    bar_->OnChannelsSuccesDelegate += [this] { events_.push_back({"success", Now()}); };
    bar_->OnChannelsFailDelegate += [this] { events_.push_back({"fail", Now()}); };
    host_.Step();  // the bar starts: its full width is read
  }

  struct Raised {
    std::string what;
    double at;
  };

  static std::shared_ptr<data::SkillModel> Skill(float timeProgress) {
    auto skill = std::make_shared<data::SkillModel>();
    skill->skillID = 5;
    skill->timeProgress = timeProgress;
    return skill;
  }
  static double Now() { return engine::Time::timeAsDouble(); }
  float Width() const { return bar_->sprProgress->size.x; }
  bool Shown() const { return bar_->progressObj->activeSelf() && bar_->particleChanels->activeSelf(); }
  /// Steps until an event is raised or `seconds` pass.
  void RunUntilEvent(double seconds) {
    const double start = Now();
    while (events_.empty() && Now() - start < seconds) host_.Step();
  }

  engine::TestHost host_;
  engine::GameObject* root_ = nullptr;
  BossChannelsControl* bar_ = nullptr;
  std::vector<Raised> events_;
};

TEST_F(BossChannelsControlTest, TheBarIsBuiltHiddenAndReadsItsFullWidthAtStart) {
  EXPECT_FLOAT_EQ(kWidth, bar_->progressStart);
  EXPECT_FALSE(bar_->progressObj->activeSelf());
  EXPECT_FALSE(bar_->particleChanels->activeSelf());
  EXPECT_FALSE(bar_->isProgressing);
}

// Without hits the bar starts at half, gains a tenth of the total per second of fill time every
// 0.1 s, and the success comes at the test after the filling step: timeProgress / 2 seconds after
// the opening, or 0.1 s later when float sums leave it a hair short.
TEST_F(BossChannelsControlTest, WithoutHitsTheChannelSucceedsHalfItsFillTimeAfterOpening) {
  struct Case {
    float timeProgress;
    float total;
  };
  const Case cases[] = {
      {10.0f, 200000.0f}, {10.0f, 1000.0f}, {10.0f, 3333.0f}, {4.0f, 200000.0f}, {6.0f, 777777.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("timeProgress " + std::to_string(c.timeProgress) + ", total " + std::to_string(c.total));
    events_.clear();
    const double opened = Now();
    bar_->SetChannelsData(Skill(c.timeProgress), c.total);
    // The first step is taken at once.
    EXPECT_NEAR(c.total * 0.5f + c.total / (c.timeProgress * 10.0f), bar_->curDefence, c.total * 1e-5f);
    EXPECT_TRUE(bar_->isProgressing);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(kWidth * bar_->curDefence / c.total, Width(), 1e-4f);
    RunUntilEvent(c.timeProgress);
    ASSERT_EQ(1u, events_.size());
    EXPECT_EQ("success", events_[0].what);
    const double after = events_[0].at - opened;
    const double expected = c.timeProgress / 2.0;
    EXPECT_TRUE(std::abs(after - expected) < 0.02 || std::abs(after - expected - 0.1) < 0.02) << after;
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(c.total, bar_->curDefence);
    host_.Advance(0.5);
    EXPECT_EQ(1u, events_.size()) << "one event per channel";
  }
}

TEST_F(BossChannelsControlTest, HitsPushTheBarBackAndOneOfAtLeastTheFillFailsTheChannelInsideTheHit) {
  bar_->SetChannelsData(Skill(10.0f), 1000.0f);  // 500 + 10 at once
  bar_->OnHitDamage(110.0f);
  EXPECT_FLOAT_EQ(400.0f, bar_->curDefence);
  EXPECT_FLOAT_EQ(kWidth * 0.4f, Width());
  EXPECT_TRUE(events_.empty());

  bar_->OnHitDamage(400.0f);  // exactly what is left
  ASSERT_EQ(1u, events_.size());
  EXPECT_EQ("fail", events_[0].what);
  EXPECT_FLOAT_EQ(0.0f, bar_->curDefence);
  EXPECT_FLOAT_EQ(0.0f, Width());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(bar_->isProgressing);

  // The routine ends without a second event; the width stays 0 until the next channel sets half.
  host_.Advance(1.0);
  EXPECT_EQ(1u, events_.size());
  EXPECT_FLOAT_EQ(0.0f, Width());
  bar_->SetChannelsData(Skill(10.0f), 1000.0f);
  EXPECT_FLOAT_EQ(kWidth * 0.51f, Width());
}

TEST_F(BossChannelsControlTest, HitsBetweenChannelsAndAfterTheFillingStepChangeNothing) {
  bar_->OnHitDamage(1e9f);  // before any channel
  EXPECT_TRUE(events_.empty());
  EXPECT_FLOAT_EQ(0.0f, bar_->curDefence);

  bar_->SetChannelsData(Skill(1.5f), 1000.0f);  // steps of 66.7: full after eight
  while (bar_->isProgressing) host_.Step();
  ASSERT_TRUE(events_.empty()) << "the success comes at the next test";
  EXPECT_FLOAT_EQ(1000.0f, bar_->curDefence);
  bar_->OnHitDamage(5000.0f);  // between the filling step and the success
  EXPECT_FLOAT_EQ(1000.0f, bar_->curDefence);
  RunUntilEvent(1.0);
  ASSERT_EQ(1u, events_.size());
  EXPECT_EQ("success", events_[0].what);

  bar_->OnHitDamage(5000.0f);  // after the channel
  EXPECT_EQ(1u, events_.size());
  EXPECT_FLOAT_EQ(1000.0f, bar_->curDefence);
}

TEST_F(BossChannelsControlTest, AChannelThatCannotFillInTwentySecondsFailsByTime) {
  const double opened = Now();
  bar_->SetChannelsData(Skill(40.0f), 1000.0f);
  RunUntilEvent(25.0);
  ASSERT_EQ(1u, events_.size());
  EXPECT_EQ("fail", events_[0].what);
  EXPECT_NEAR(20.0, events_[0].at - opened, 0.05);
  EXPECT_FLOAT_EQ(0.0f, bar_->curDefence);
  EXPECT_FALSE(Shown());
}

TEST_F(BossChannelsControlTest, ANewChannelRestartsFromHalfWithoutAnEventForTheOldOne) {
  bar_->SetChannelsData(Skill(10.0f), 1000.0f);
  host_.Advance(2.0);
  bar_->SetChannelsData(Skill(4.0f), 2000.0f);
  EXPECT_FLOAT_EQ(1050.0f, bar_->curDefence);
  EXPECT_TRUE(events_.empty());
  const double opened = Now();
  RunUntilEvent(5.0);
  ASSERT_EQ(1u, events_.size());
  EXPECT_EQ("success", events_[0].what);
  EXPECT_NEAR(2.0, events_[0].at - opened, 0.13);
}

// A channel with nothing to fill or no time to fill it in fails at once rather than dividing by 0.
TEST_F(BossChannelsControlTest, ATotalOrAFillTimeOfZeroFailsTheChannelAtOnce) {
  struct Case {
    const char* name;
    float timeProgress;
    float total;
  };
  for (const Case& c : {Case{"no total", 10.0f, 0.0f}, Case{"no fill time", 0.0f, 1000.0f}}) {
    SCOPED_TRACE(c.name);
    events_.clear();
    bar_->SetChannelsData(Skill(c.timeProgress), c.total);
    ASSERT_EQ(1u, events_.size());
    EXPECT_EQ("fail", events_[0].what);
    EXPECT_FALSE(bar_->isProgressing);
    EXPECT_FALSE(Shown());
    host_.Advance(1.0);
    EXPECT_EQ(1u, events_.size());
  }
}

TEST_F(BossChannelsControlTest, RaisingFindsAHandlerEvenWithNobodySubscribed) {
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<BossChannelsControl>();
  EXPECT_EQ(1, lone->OnChannelsSuccesDelegate.count());
  EXPECT_EQ(1, lone->OnChannelsFailDelegate.count());
  lone->SetChannelsData(Skill(0.0f), 0.0f);  // a failure raised to nobody
  EXPECT_FALSE(lone->isProgressing);
}

}  // namespace
}  // namespace game::enemies
