// The tutorial battle's step panels: the shooting step's touch, the skill step's button, the hand and
// the heroes' automatic attack while a panel is open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/SkillGroupUI.h"
#include "game/campaign/tutorials/TutorialTestSupport.h"
#include "game/heroes/main/AutoGunShot.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/services/Lang.h"

namespace game::campaign {
namespace {

using tutorial_test::GameStatus;
using tutorial_test::kSkillButton;
using tutorial_test::kSteps;
using tutorial_test::kStepShoot;
using tutorial_test::kStepSkill;

// Takes the battle through its two step panels and checks what each one halts and releases. The
// fixture's helpers pass the intro and open or finish the shooting panel; the skill panel follows
// by itself after a delay. While a panel is open the status is Idle and the automatic attacks are
// off, and closing it restores both. The order is fixed: the skill panel is reached only by way of
// a finished shooting panel.
std::string Text(const std::string& key) { return services::Lang::getInstance()->getString(key); }

class StepPanelTest : public tutorial_test::TutorialTest {
 protected:
  heroes::MainHeroAuto* MainHeroAuto() {
    return host().Get("Battle/Castle/MainHero")->GetComponent<heroes::MainHeroAuto>();
  }
  std::vector<heroes::AutoGunShot*> AlliesAuto() {
    std::vector<heroes::AutoGunShot*> all;
    for (const char* place : {"LeftHero1", "RightHero1", "LeftHero2", "RightHero2"})
      all.push_back(host().Get(std::string("Battle/Castle/") + place)->GetComponent<heroes::AutoGunShot>());
    return all;
  }
  /// Whether every automatic attack is switched `on`.
  ::testing::AssertionResult AutoAttack(bool on) {
    // The first attack that differs ends the check and is named in the failure message, the main
    // hero before the allies.
    if (MainHeroAuto()->enabled != on) return ::testing::AssertionFailure() << "the main hero's";
    for (heroes::AutoGunShot* ally : AlliesAuto())
      if (ally->enabled != on) return ::testing::AssertionFailure() << ally->gameObject()->name << "'s";
    return ::testing::AssertionSuccess();
  }
  heroes::SkillHeroInGameUI& HudSkill1() {
    return *host().Get("Canvas/SkillGroup/ButtonSkill1")->GetComponent<heroes::SkillHeroInGameUI>();
  }
  // The position is relative to the object's parent, so two results compare only for siblings, as
  // the hand and its two markers under SkillGroup are.
  engine::Vector2 LocalOf(const std::string& path) { return host().Get(path)->transform()->localPosition(); }
};

TEST_F(StepPanelTest, TheShootingPanelIgnoresATouchUntilItsHandHasPointedForASecond) {
  OpenShootPanel();
  EXPECT_EQ(GameStatus::Idle, Status());
  EXPECT_TRUE(AutoAttack(false));
  EXPECT_EQ(Text("tutorial_" + std::to_string(TutorialScene::kShootChat)),
            host().TextOf(std::string(kStepShoot) + "/ChatBox/lblChat"));
  EXPECT_EQ(Text("touch_shoot"), host().TextOf(std::string(kStepShoot) + "/Hand/lblTouchShoot"));
  EXPECT_FALSE(Shown(std::string(kStepShoot) + "/Hand")) << "the hand waits for the bubble";

  // The bubble arrives after 0.4 s, the hand shows; a second later the panel takes the touch.
  host().Advance(TutorialInGameStep2::kChatSlide);
  EXPECT_TRUE(Shown(std::string(kStepShoot) + "/Hand"));
  // OpenShootPanel returns about 0.1 s after the panel opened. With the 0.4 s slide and 0.8 s here
  // the clock is near 1.3 s, just short of the 1.4 s at which a touch counts.
  host().Advance(TutorialInGameStep2::kFinishDelay - 0.2);
  host().Click(std::string(kStepShoot) + "/TouchArea");
  EXPECT_TRUE(Shown(kStepShoot)) << "a touch within the first second finished the panel";
  EXPECT_FALSE(Panel(kStepShoot).finish);
  EXPECT_EQ(GameStatus::Idle, Status());

  // Now near 1.6 s, past the 1.4 s mark, so the same touch closes the panel.
  host().Advance(0.3);
  EXPECT_TRUE(Panel(kStepShoot).finish);
  host().Click(std::string(kStepShoot) + "/TouchArea");
  EXPECT_FALSE(Shown(kStepShoot));
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_EQ(GameStatus::Play, Status());
  // The driver's step goes up as a panel is finished: 1 here, 2 after the skill panel.
  EXPECT_EQ(1, Driver().step);
  EXPECT_TRUE(AutoAttack(true));
}

TEST_F(StepPanelTest, TheSkillPanelFiresTheFirstSkillOnceTheBattlePlaysAgain) {
  OpenShootPanel();
  FinishShootPanel();
  // The extra 0.1 s leaves the panel open but its bubble still sliding, so the button can be
  // checked as hidden first.
  host().Advance(TutorialController::kNextStepDelay + 0.1);
  ASSERT_TRUE(Shown(kStepSkill));
  ASSERT_EQ(GameStatus::Idle, Status());
  EXPECT_TRUE(AutoAttack(false));
  EXPECT_EQ(Text("tutorial_" + std::to_string(TutorialScene::kSkillChat)),
            host().TextOf(std::string(kStepSkill) + "/ChatBox/lblChat"));
  EXPECT_FALSE(Shown(kSkillButton)) << "the button comes with the bubble";
  host().Advance(TutorialInGameStep2::kChatSlide + 0.05);
  ASSERT_TRUE(Shown(kSkillButton));

  // The highlighted button lies over the HUD's first skill button.
  host().Step();
  // The two buttons have different parents, so they are compared by screen rectangles and not by
  // local positions.
  const engine::RectF copy =
      host().Get(kSkillButton)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF hud = HudSkill1().GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(hud.x, copy.x, 0.5f);
  EXPECT_NEAR(hud.y, copy.y, 0.5f);
  EXPECT_NEAR(hud.w, copy.w, 0.5f);
  EXPECT_NEAR(hud.h, copy.h, 0.5f);

  // A skill still cooling down could also leave the list below empty, so readiness is settled
  // before the press.
  ASSERT_TRUE(HudSkill1().IsUsable()) << "the tutorial hero's first skill is not ready";
  // The status is noted at the moment of firing, because after the click it reads Play whichever
  // came first. The list's size also shows that the skill fired exactly once.
  std::vector<GameStatus> statusAtFire;
  engine::Event<engine::Vector2>& fired = HudSkill1()._skillInGameController->UsedSkill1;
  const engine::EventToken listening = fired += [&](engine::Vector2) { statusAtFire.push_back(Status()); };
  EXPECT_TRUE(host().Click(kSkillButton));
  // The listener holds a reference to the local list, so it has to be removed before the test
  // returns.
  fired -= listening;
  ASSERT_EQ(1u, statusAtFire.size()) << "the skill did not fire";
  EXPECT_EQ(GameStatus::Play, statusAtFire[0]) << "the skill fired while the battle was halted";
  EXPECT_TRUE(HudSkill1().isUsedSkill) << "its cool-down did not start";
  EXPECT_FALSE(Shown(kStepSkill));
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_EQ(GameStatus::Play, Status());
  EXPECT_EQ(2, Driver().step);
  EXPECT_TRUE(AutoAttack(true));

  // No panel follows the last step.
  host().Advance(TutorialController::kNextStepDelay + 1.0);
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_EQ(GameStatus::Play, Status());
}

TEST_F(StepPanelTest, TheSkillPanelsHandTapsFromTheFirstMarkerToTheSecondAndBack) {
  OpenShootPanel();
  FinishShootPanel();
  // Stopping on the first frame that shows the panel makes that frame time zero for the table
  // below. A fixed wait with 0.1 s to spare would use up the margin of its checks.
  ASSERT_TRUE(AdvanceUntil([&] { return Shown(kStepSkill); }, TutorialController::kNextStepDelay + 0.1));
  const std::string group = std::string(kStepSkill) + "/SkillGroup/";
  const engine::Vector2 from = LocalOf(group + "SkillPos1");
  const engine::Vector2 to = LocalOf(group + "SkillPos2");
  // The checks below allow 0.5 either way, so markers lying close together would match both
  // answers.
  ASSERT_GT(std::hypot(from.x - to.x, from.y - to.y), 10.0f);

  // From the panel's opening: the hand shows on the first marker with the bubble at 0.4 s, rests
  // until 1.4 s, glides to the second marker by 1.9 s, waits, is back by 2.4 s and taps again from
  // 2.6 s (each check 0.1 s inside its span).
  struct Check {
    double at;
    bool onSecond;
  };
  // One round lasts 1.2 s, from 1.4 s to 2.6 s, so the last two rows repeat the two before them:
  // 2.0 becomes 3.2 and 2.5 becomes 3.7.
  const Check checks[] = {{0.5, false}, {1.3, false}, {2.0, true}, {2.5, false}, {3.2, true}, {3.7, false}};
  double now = 0.0;
  for (const Check& check : checks) {
    SCOPED_TRACE(check.at);
    // The table holds times since the opening, so only the difference is run: 0.5 s, then 0.8 s,
    // then 0.7 s.
    host().Advance(check.at - now);
    now = check.at;
    const engine::Vector2 hand = LocalOf(group + "Hand");
    const engine::Vector2 expected = check.onSecond ? to : from;
    EXPECT_NEAR(expected.x, hand.x, 0.5f);
    EXPECT_NEAR(expected.y, hand.y, 0.5f);
  }
}

}  // namespace
}  // namespace game::campaign
