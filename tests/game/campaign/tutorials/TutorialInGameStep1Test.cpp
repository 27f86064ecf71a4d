// The tutorial battle's intro: three texts, the path and the hand, and the touch that starts the battle.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/tutorials/TutorialTestSupport.h"
#include "game/services/Lang.h"

namespace game::campaign {
namespace {

using tutorial_test::kIntro;
using IntroTest = tutorial_test::TutorialTest;

// Plays the intro through the host's clicks and clock, then reads back its texts, what is shown
// and whether the castle is enabled. The fixture has already loaded the scene and run one frame,
// so a test starts on the first text. ButtonNext leads to the third text, where TouchArea hides
// the intro and switches on the controller object and the castle. Expected texts come from the
// same Lang instance that the fixture set to English.
std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }
std::string InIntro(const char* path) { return std::string(kIntro) + "/" + path; }

TEST_F(IntroTest, OnlyTheTouchOnTheThirdTextStartsTheBattle) {
  struct Row {
    const char* key;  // the text on show
    bool path;        // the enemies' path is marked
    bool hand;
    bool next;
  };
  const Row rows[] = {{"tutorial_1", false, false, true},
                      {"tutorial_2", true, false, true},
                      {"tutorial_3", true, true, false}};
  for (int step = 0; step < 3; ++step) {
    const Row& row = rows[step];
    SCOPED_TRACE(row.key);
    // The first text is already on show, so only the second and third rows click: two clicks in
    // all, as in PassIntro.
    if (step > 0) host().Click(InIntro("ButtonNext"));
    EXPECT_EQ(step, Intro().step);
    // If the lookup gave back the key itself, the next check could pass with the raw key on
    // screen.
    EXPECT_NE(row.key, Text(row.key)) << "the language file has no text for it";
    EXPECT_EQ(Text(row.key), host().TextOf(InIntro("ChatBox/lblChat")));
    EXPECT_EQ(row.path, Shown(InIntro("EnemyLine")));
    EXPECT_EQ(row.hand, Shown(InIntro("Hand")));
    EXPECT_EQ(row.next, Shown(InIntro("ButtonNext")));
    if (step < 2) {
      // Before the third text a touch changes nothing.
      host().Click(InIntro("TouchArea"));
      EXPECT_TRUE(Shown(kIntro));
      EXPECT_FALSE(ControllerObject()->activeSelf());
      EXPECT_FALSE(Castle().enabled);
    }
  }

  host().Click(InIntro("TouchArea"));
  EXPECT_FALSE(Shown(kIntro));
  EXPECT_TRUE(ControllerObject()->activeSelf());
  EXPECT_TRUE(Castle().enabled);
  // The controller's instance and the battle status are read only after the newly active object
  // has had a frame.
  host().Step();
  EXPECT_EQ(&Game(), battle::GamePlayController::GetInstance());
  EXPECT_EQ(tutorial_test::GameStatus::Play, Status());
}

TEST_F(IntroTest, TheBubbleSlidesInAfterASecondAndTheFixedLabelsAreSet) {
  engine::Transform* bubble = host().Get(InIntro("ChatBox"))->transform();
  const float start = bubble->localPosition().y;
  const float rest = host().Get(InIntro("ChatPos"))->transform()->localPosition().y;
  // With equal heights, the checks below could not tell a sliding bubble from a still one.
  ASSERT_NE(start, rest);
  host().Advance(TutorialInGameStep1::kChatDelay - 0.1);
  EXPECT_FLOAT_EQ(start, bubble->localPosition().y);
  // The clock stood 0.1 s before the delay's end, so 0.3 s more lands about 0.2 s into the slide.
  host().Advance(0.3);
  const float midway = bubble->localPosition().y;
  EXPECT_TRUE(midway != start && midway != rest) << midway;
  host().Advance(TutorialInGameStep1::kChatSlide);
  EXPECT_FLOAT_EQ(rest, bubble->localPosition().y);

  EXPECT_EQ(Text("touch_scene"), host().TextOf(InIntro("Hand/lblTouchScene")));
  EXPECT_EQ(Text("enemy_way"), host().TextOf(InIntro("EnemyLine/lblEnemyWay")));
}

TEST_F(IntroTest, TheFieldWaitsBehindTheIntroAndTheHeroesComeWithTheBattle) {
  // Ten seconds without a touch show that time alone does not begin the battle; after PassIntro,
  // 2.5 s are enough.
  host().Advance(10.0);
  EXPECT_TRUE(Shown("Battle/Castle")) << "the field shows behind the intro";
  EXPECT_FALSE(Castle().isFinishLoad) << "the heroes took their places before the battle began";
  EXPECT_FALSE(Shown("Battle/EnemyWaveManager"));
  EXPECT_EQ(nullptr, battle::GamePlayController::GetInstance());

  PassIntro();
  host().Advance(2.5);
  EXPECT_TRUE(Castle().isFinishLoad);
  EXPECT_TRUE(Shown("Battle/EnemyWaveManager"));
}

}  // namespace
}  // namespace game::campaign
