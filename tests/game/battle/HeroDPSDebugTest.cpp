/*
 * Checks a debug panel that shows damage per second, elapsed seconds and total damage as text. The
 * tests wire a panel by hand, write the total straight into the shared HeroStatManager and then
 * step the host, because the panel picks up a new total only as frames run. The panel's instance
 * and the total outlive a single panel, so the tests also check who resets and who clears them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/HeroDPSDebug.h"
#include "game/battle/HeroStatManager.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::ui::UIFactory;

class HeroDPSDebugTest : public stonewatch::test::GameTest {
 protected:
  // The labels are assigned before the caller's next step, so they are in place when the panel
  // starts on that frame.
  static HeroDPSDebug* MakePanel(const std::string& name) {
    engine::GameObject* canvas = UIFactory::CreateCanvas(name);
    auto* panel = canvas->AddComponent<HeroDPSDebug>();
    panel->lblDPS = UIFactory::CreateText("lblDPS", canvas->transform(), "", 30, {0, 0}, {300, 50});
    panel->lblTime = UIFactory::CreateText("lblTime", canvas->transform(), "", 30, {0, -50}, {300, 50});
    panel->lbTotalDamage =
        UIFactory::CreateText("lbTotalDamage", canvas->transform(), "", 30, {0, -100}, {300, 50});
    return panel;
  }
  static int64_t& Total() { return HeroStatManager::GetInstance()->totolDamage; }

  engine::TestHost host_;
};

TEST_F(HeroDPSDebugTest, AStartingPanelClearsTheRunsTotalAndShowsItEveryFrame) {
  Total() = 900;
  HeroDPSDebug* panel = MakePanel("Debug");
  EXPECT_EQ(nullptr, HeroDPSDebug::GetInstance()) << "a panel counts once it starts";
  host_.Step();
  EXPECT_EQ(panel, HeroDPSDebug::GetInstance());
  EXPECT_EQ(0, Total());
  EXPECT_EQ("0", panel->lbTotalDamage->text);

  Total() = 5000000123;  // past 32 bits
  host_.Step();
  EXPECT_EQ("5000000123", panel->lbTotalDamage->text);
}

TEST_F(HeroDPSDebugTest, SecondsCountInGameTimeFromTheFirstDamage) {
  HeroDPSDebug* panel = MakePanel("Debug");
  // Without damage the label stays empty rather than reading "0s".
  host_.Advance(3.0);
  EXPECT_FALSE(panel->isStartCounter);
  EXPECT_EQ("", panel->lblTime->text);

  Total() = 42;
  host_.Step();
  EXPECT_TRUE(panel->isStartCounter);
  // Counting from the damage frame, 0.9 s is no whole second yet, 1.1 s reads "1s" and 3.1 s reads
  // "3s".
  host_.Advance(0.9);
  EXPECT_EQ(0, panel->couterTime);
  host_.Advance(0.2);
  EXPECT_EQ("1s", panel->lblTime->text);
  host_.Advance(2.0);
  EXPECT_EQ("3s", panel->lblTime->text);

  engine::Time::SetTimeScale(0.0f);
  // Five host seconds at scale zero add no game time, so one more second afterwards gives 4.1 s
  // and not 9.1 s.
  host_.Advance(5.0);
  EXPECT_EQ("3s", panel->lblTime->text);
  engine::Time::SetTimeScale(1.0f);
  host_.Advance(1.0);
  EXPECT_EQ(4, panel->couterTime);
  EXPECT_EQ(1, panel->routineCount()) << "one counter, however many frames saw damage";
}

TEST_F(HeroDPSDebugTest, TheDamagePerSecondShowsInPlainDecimal) {
  HeroDPSDebug* panel = MakePanel("Debug");
  for (int64_t dps : {int64_t{0}, int64_t{1234567}, int64_t{9876543210}}) {
    panel->UpgradeHeroDps(dps);
    EXPECT_EQ(std::to_string(dps), panel->lblDPS->text);
  }
}

TEST_F(HeroDPSDebugTest, APanelGoingAwayForgetsOnlyItself) {
  HeroDPSDebug* first = MakePanel("First");
  host_.Step();
  HeroDPSDebug* second = MakePanel("Second");
  host_.Step();
  EXPECT_EQ(second, HeroDPSDebug::GetInstance());
  // The older panel no longer holds the instance, so its end must leave the newer one registered.
  engine::Destroy(first->gameObject());
  host_.Step();
  EXPECT_EQ(second, HeroDPSDebug::GetInstance());
  engine::Destroy(second->gameObject());
  host_.Step();
  EXPECT_EQ(nullptr, HeroDPSDebug::GetInstance());
}

}  // namespace
}  // namespace game::battle
