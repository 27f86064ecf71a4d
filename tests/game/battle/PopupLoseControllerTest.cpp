/*
 * Checks what a lost stage pays, shows, reports and saves. The popup tests set up an idle stage
 * driver with LoseStage, fill the popup through ShowLoss and compare the coins with the stored
 * money; ClaimX2Coins then plays the part of a watched video. Two further fixtures run the real
 * battle scene and bring the castle down, to check coins still in flight and that kills and coins
 * are saved as one unit. The driver must exist before the popup is filled, because its curMoney
 * and level supply the reward, the zone and the report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/battle/BattleEndTestSupport.h"
#include "game/battle/GameStats.h"
#include "game/battle/LossPopupTestSupport.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/records/LevelModel.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/shell/app/MainController.h"

namespace game::battle {
namespace {

using Events = std::vector<platform::AnalyticsDouble::Event>;

constexpr const char* kCoinsText = "Canvas/PopupLose/Panel/itemCoins/TextNumb";

// Adds the stage driver to the shared loss fixture. LoseStage comes before ShowLoss in a test, as
// the popup takes its numbers from the driver.
class PopupLoseControllerTest : public test::LossPopupTest {
 protected:
  /// The stage driver of the lost battle, with `collected` coins picked up, in `zone`.
  static EnemyWaveManager* LoseStage(int collected, int zone = 1,
                                     data::LevelMode mode = data::LevelMode::Easy, int dailyPlay = 0) {
    auto level = std::make_shared<data::LevelModel>();
    level->id = 4;
    level->zoneId = zone;
    level->leveMode = mode;
    level->dailyPlay = dailyPlay;
    // What a win would pay must not leak into the loss.
    level->bonusCoin1Star = 500;
    level->bonusGem1star = 5;
    // The driver runs no waves, so curMoney stays at the value set here until the popup reads it.
    EnemyWaveManager* driver = test::IdleDriver(level);
    driver->curMoney = collected;
    return driver;
  }

  PopupLoseController* ShowLoss() {
    PopupLoseController* popup = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
    popup->ShowPopupLose();
    return popup;
  }
};

// For a VIP the collected coins grow by half, rounded down: 101 + 50 = 151. The video pays the
// same sum once more, so the text and the total gain become 302.
TEST_F(PopupLoseControllerTest, PaysTheCollectedCoinsHalfAgainForVipAndAVideoDoublesThemOnce) {
  struct Case {
    const char* name;
    int collected;
    int vipLevel;
    int paid;
    std::string shown;
    std::string doubled;
  };
  const Case cases[] = {
      {"normal player", 101, 1, 101, "101", "202"},
      {"VIP player", 101, 2, 151, "151", "302"},
      {"no coin collected", 0, 1, 0, "0", "0"},
      {"VIP with no coin", 0, 2, 0, "0", "0"},
  };
  // Runs on over the cases because the stored count is not reset between them. A doubled loss of 0
  // coins counts as well.
  int doubledLosses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().vipLevel = c.vipLevel;
    LoseStage(c.collected);
    // Read afresh in each round, as the money paid in earlier rounds stays with the player.
    const int before = StoredMoney();

    PopupLoseController* popup = ShowLoss();
    EXPECT_EQ(c.paid, popup->coinBonus);
    EXPECT_EQ(c.shown, host_.TextOf(kCoinsText));
    EXPECT_EQ(c.shown, popup->itemCoins->lblNumb->text);
    EXPECT_TRUE(popup->itemCoins->gameObject()->activeSelf());
    EXPECT_FALSE(popup->itemGems->gameObject()->activeSelf()) << "a loss pays no gems";
    EXPECT_EQ(c.vipLevel > 1, popup->iconVip->activeSelf());
    EXPECT_EQ(before + c.paid, StoredMoney());
    ASSERT_TRUE(Pressable(popup->btnX2Coins));

    popup->ClaimX2Coins();
    ++doubledLosses;
    EXPECT_EQ(c.doubled, host_.TextOf(kCoinsText));
    EXPECT_EQ(before + 2 * c.paid, StoredMoney());
    EXPECT_FALSE(Pressable(popup->btnX2Coins));
    EXPECT_TRUE(popup->btnX2Coins->activeSelf()) << "the button stays in sight";
    EXPECT_EQ(doubledLosses, StoredX2CoinsOnLose());

    // A second tap or a video that answers twice pays and counts nothing more.
    popup->ClaimX2Coins();
    EXPECT_EQ(c.doubled, host_.TextOf(kCoinsText));
    EXPECT_EQ(before + 2 * c.paid, StoredMoney());
    EXPECT_EQ(doubledLosses, StoredX2CoinsOnLose());

    engine::Destroy(popup->gameObject());
    // The driver goes along with the popup, and the step completes both removals, so the next case
    // starts with a pair of its own.
    engine::Destroy(EnemyWaveManager::Instance()->gameObject());
    host_.Step();
  }
}

// The loss on the real battle scene: the castle falls while a kill's coin is still in the air.
using LossInBattleTest = battle_end::BattleEndTest;

TEST_F(LossInBattleTest, TheCoinOfAKillStillInTheAirAsTheCastleFallsIsPaidOnce) {
  battle_end::OneCoinGnolls(Select(1, 2, data::LevelMode::Easy), 2);
  // Keeps the VIP half out of the sum; with it, 11 coins would become 16.
  Player().vipLevel = 1;
  host().Step();
  // The file and the player in memory get separate baselines, because the test checks that both
  // gain the same 11 coins.
  const int saved = SavedPlayer().money;
  const int money = Player().money;
  StartBattle();
  ASSERT_FALSE(HasFatalFailure());
  CastleIngameController* castle = CastleIngameController::GetInstance();
  // Enemies must not end the battle while the test waits for both of them to appear.
  castle->_imortalMode = true;
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  driver->curMoney = 10;  // picked up earlier in the battle
  ASSERT_TRUE(RunUntil([driver] { return driver->listEnemy.size() == 2; }, 5.0));

  // The kill, the end of immortality and the fatal hit follow each other without a frame between
  // them, so the dropped coin has no time to land before the popup opens.
  driver->listEnemy[0]->DestroyEnemy();
  castle->_imortalMode = false;
  castle->EnemyAttack(1.0e9f, 0.0f);
  ASSERT_EQ(GameStatus::GameOver, GamePlayController::GetInstance()->gameStatus);
  PopupLoseController* popup = PopupLoseController::ins();
  ASSERT_NE(nullptr, popup);
  // The 10 picked up and the flying coin's 1; a loss earns no star coins.
  EXPECT_EQ(11, popup->coinBonus);
  EXPECT_EQ(11, Player().money - money);

  // The coin had been counted: the end of its flight pays nothing more.
  host().Advance(3.0);
  EXPECT_EQ(11, Player().money - money);
  EXPECT_EQ(11, driver->curMoney);
  EXPECT_EQ("11", host().TextOf(battle_end::kCoinCounter)) << "the counter ends on what was paid";
  EXPECT_EQ(saved + 11, SavedPlayer().money);
}

// ---- The loss is one transaction ----

// The kill count the file holds for the quests of `enemyId`, read through a second connection.
int SavedKills(data::testing::HubTestBed& bed, int enemyId) {
  auto db = bed.OpenDatabase();
  int kills = 0;
  for (const auto& row : db->Table<data::PlayerQuestData>().ToList()) {
    if (row.Type == "Kill" && row.TargetID == enemyId) kills += row.Value1;
  }
  return kills;
}

// A loss on the real battle scene after three kills of enemy 1, with 10 coins picked up.
class LossWritesTest : public battle_end::BattleEndTest {
 protected:
  /// Starts stage 1-2 and counts the kills and coins; the file's money and kills before them.
  void StartWithKills() {
    Select(1, 2, data::LevelMode::Easy);
    host().Step();
    savedMoney_ = SavedPlayer().money;
    StartBattle();
    ASSERT_FALSE(HasFatalFailure());
    // Read after the battle has started but before the three kills are added, so the difference
    // later on is exactly those kills.
    savedKills_ = SavedKills(bed_, 1);
    GameStats::Instance()->AddNewKillStat(1, 3);
    EnemyWaveManager::Instance()->curMoney = 10;
  }
  /// The castle falls between frames: nothing waits for a frame's end to be written.
  static void Fall() { CastleIngameController::GetInstance()->EnemyAttack(1.0e9f, 0.0f); }

  // Both baselines come from the file and not from memory, since the tests ask what was really
  // written.
  int savedMoney_ = 0;
  int savedKills_ = 0;
};

// No frame is stepped between the fall and the reads, so a save that waited for the end of the
// frame would be found missing.
TEST_F(LossWritesTest, TheKillsAndTheCoinsOfALossReachTheFileTogether) {
  // An ASSERT inside a helper leaves just the helper; this wrapper also stops the test when the
  // setup fails.
  ASSERT_NO_FATAL_FAILURE(StartWithKills());
  Fall();
  ASSERT_EQ(GameStatus::GameOver, GamePlayController::GetInstance()->gameStatus);
  EXPECT_EQ(savedKills_ + 3, SavedKills(bed_, 1));
  EXPECT_EQ(savedMoney_ + 10, SavedPlayer().money) << "the kills were saved without the loss's coins";
}

TEST_F(LossWritesTest, ALossThatCannotBeWrittenWholeLeavesNoneOfItInTheFile) {
  ASSERT_NO_FATAL_FAILURE(StartWithKills());
  {
    // The player row is written after the kills: the file refuses it.
    auto db = bed_.OpenDatabase();
    // ABORT undoes the refused statement alone and leaves earlier writes of the transaction
    // standing. The kills therefore vanish from the file only if the popup's error path rolls the
    // whole transaction back.
    db->Execute(
        "CREATE TRIGGER refuse_player BEFORE UPDATE ON PlayerDataModel BEGIN SELECT RAISE(ABORT, 'disk says "
        "no'); END");
  }
  // The failure is caught and logged under the popup's name, so the log is the sign that the
  // refusal was met. The battle still ends as GameOver.
  testing::internal::CaptureStderr();
  Fall();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("ShowPopupLose ex:")) << log;
  EXPECT_EQ(GameStatus::GameOver, GamePlayController::GetInstance()->gameStatus);
  EXPECT_EQ(savedKills_, SavedKills(bed_, 1)) << "the kills were counted for a loss that was not saved";
  EXPECT_EQ(savedMoney_, SavedPlayer().money);
}

// X2GoldAction merely asks for a video; payment happens in ClaimX2Coins. Without an answer the 40
// coins already paid stand, nothing is counted, and the button can be pressed again.
TEST_F(PopupLoseControllerTest, AVideoThatNeverAnswersLeavesThePlainRewardPaid) {
  LoseStage(40);
  const int before = StoredMoney();
  PopupLoseController* popup = ShowLoss();
  // No advert service answers here: asking for the video changes nothing.
  popup->X2GoldAction();
  host_.Advance(5.0);
  EXPECT_EQ(before + 40, StoredMoney());
  EXPECT_EQ("40", host_.TextOf(kCoinsText));
  EXPECT_TRUE(Pressable(popup->btnX2Coins));
  EXPECT_EQ(0, StoredX2CoinsOnLose());
}

// An early claim must neither pay nor use up the single claim. After the popup is filled the
// normal path still works: 40 for the loss and 40 for the video make 80.
TEST_F(PopupLoseControllerTest, AVideoRewardBeforeThePopupIsFilledPaysNothing) {
  LoseStage(40);
  const int before = StoredMoney();
  PopupLoseController* popup = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
  popup->ClaimX2Coins();
  EXPECT_EQ(before, StoredMoney());
  EXPECT_EQ(0, StoredX2CoinsOnLose());
  popup->ShowPopupLose();
  popup->ClaimX2Coins();
  EXPECT_EQ(before + 80, StoredMoney());
}

TEST_F(PopupLoseControllerTest, TheX2ButtonCanBePressedOnlyOnline) {
  struct Case {
    platform::NetworkReachability reachability;
    bool pressable;
  };
  const Case cases[] = {{platform::NetworkReachability::NotReachable, false},
                        {platform::NetworkReachability::ReachableViaCarrierDataNetwork, true},
                        {platform::NetworkReachability::ReachableViaLocalAreaNetwork, true}};
  LoseStage(10);
  for (const Case& c : cases) {
    // Set before the popup is filled, since the button's state is checked right after ShowLoss
    // without a further step.
    device_->reachability = c.reachability;
    PopupLoseController* popup = ShowLoss();
    EXPECT_EQ(c.pressable, Pressable(popup->btnX2Coins)) << static_cast<int>(c.reachability);
    engine::Destroy(popup->gameObject());
    host_.Step();
  }
}

// The loss is counted first and the new count decides. In zone 3 from 0 the counts 1, 2, 3, 4 give
// hidden, shown, hidden, shown; starting from 1 the first loss is battle 2, so the pattern shifts
// by one. Zones 4 and 5 show the button on multiples of three, zones 7 and 10 on multiples of
// four.
TEST_F(PopupLoseControllerTest, RarelyWatchingPlayersSeeTheX2ButtonOnSomeBattlesOfTheRunByZone) {
  struct Case {
    const char* name;
    int zone;
    int earlierBattles;  // battles of the run already counted (wins count too)
    std::string shown;   // one mark per loss from here: x shown, . hidden
  };
  const Case cases[] = {
      {"zone 1: always", 1, 0, "xxxx"},
      {"zone 2: always", 2, 0, "xxxx"},
      {"zone 3: every second battle", 3, 0, ".x.x"},
      {"zone 3 after a win", 3, 1, "x.x."},
      {"zone 4: every third battle", 4, 0, "..x..x"},
      {"zone 5: every third battle", 5, 0, "..x..x"},
      {"zone 7: every fourth battle", 7, 0, "...x...x"},
      {"zone 10: every fourth battle", 10, 0, "...x...x"},
  };
  settings_->adsHardCorePlayer = true;
  shell::MainController* main = shell::MainController::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->numbPlay = c.earlierBattles;
    LoseStage(5, c.zone);
    PopupLoseController* popup = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
    std::string shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      // Filling the same popup again counts as another battle. It also proves that the button is
      // switched in both directions and not just hidden once.
      popup->ShowPopupLose();
      shown += popup->btnX2Coins->activeSelf() ? 'x' : '.';
    }
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.earlierBattles + static_cast<int>(c.shown.size()), main->numbPlay);
    engine::Destroy(popup->gameObject());
    engine::Destroy(EnemyWaveManager::Instance()->gameObject());
    host_.Step();
  }

  // With the rule off the counter stays and the button keeps the template's visibility.
  settings_->adsHardCorePlayer = false;
  // With the rule on, this loss would be battle 3 in zone 7 and hide the button. With it off, the
  // count stays at 2 and the button stays visible.
  main->numbPlay = 2;
  LoseStage(5, 7);
  PopupLoseController* popup = ShowLoss();
  EXPECT_TRUE(popup->btnX2Coins->activeSelf());
  EXPECT_EQ(2, main->numbPlay);
}

TEST_F(PopupLoseControllerTest, ReportsTheLossAndPlaysTheLossSound) {
  LoseStage(12, 4, data::LevelMode::Hard, 3);
  ShowLoss();
  // Compares the complete event list, so an extra event, a changed order of parameters or a number
  // sent in another text form fails the test.
  EXPECT_EQ((Events{{"lose_level", {{"daily_play", "3"}, {"zone_id", "4"}, {"level_mode", "Hard"}}}}),
            analytics_->events);
  EXPECT_TRUE(Played("You Lose (3)"));

  // Without this the second comparison would also find the first report.
  analytics_->events.clear();
  LoseStage(12, 2, data::LevelMode::Normal, 0);
  ShowLoss();
  EXPECT_EQ((Events{{"lose_level", {{"daily_play", "0"}, {"zone_id", "2"}, {"level_mode", "Normal"}}}}),
            analytics_->events);
}

TEST_F(PopupLoseControllerTest, OffersTheUpgradeOnlyPastTheTutorial) {
  LoseStage(1);
  // The button appears from 9 on; 8 is the last value that hides it, and 0 and 12 lie well to
  // either side.
  for (int tutorial : {0, 8, 9, 12}) {
    Player().Tutorial = tutorial;
    PopupLoseController* popup = ShowLoss();
    EXPECT_EQ(tutorial > 8, popup->btnUpgradeHero->activeSelf()) << tutorial;
    engine::Destroy(popup->gameObject());
    host_.Step();
  }
}

TEST_F(PopupLoseControllerTest, ShowsTheWholeSecondsPlayedAndSetsTheCaptionsAtNormalSpeed) {
  // 37.9 seconds must read 37: the fraction is cut off, not rounded.
  GamePlayController* game = StartBattle(37.9f);
  game->isSpeedUp = true;
  LoseStage(1);
  // Starts from slow motion with the speed-up chosen, so the 1.0 found later can be neither a
  // leftover nor the 1.5 of the speed-up.
  engine::Time::SetTimeScale(0.05f);
  ShowLoss();
  EXPECT_EQ("37 s", host_.TextOf("Canvas/PopupLose/Panel/lblTimePlay"));

  host_.Step();
  // Set directly: the speed-up the player chose is not restored behind the popup.
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_EQ("REWARDS", host_.TextOf("Canvas/PopupLose/Panel/TextTitle"));
  EXPECT_EQ("Upgrade", host_.TextOf("Canvas/PopupLose/Panel/btnUpgradeHero"));
  EXPECT_EQ("Replay", host_.TextOf("Canvas/PopupLose/Panel/ButtonReplay"));
  EXPECT_EQ("Home", host_.TextOf("Canvas/PopupLose/Panel/ButtonHome"));
  EXPECT_EQ("Train more", host_.TextOf("Canvas/PopupLose/Panel/langTips"));
}

TEST_F(PopupLoseControllerTest, TheFirstLivingPopupIsTheRegisteredOne) {
  EXPECT_EQ(nullptr, PopupLoseController::ins());
  PopupLoseController* first = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
  EXPECT_EQ(first, PopupLoseController::ins());
  PopupLoseController* second = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
  EXPECT_EQ(first, PopupLoseController::ins());

  engine::Destroy(first->gameObject());
  host_.Step();
  // The second popup is still alive but is not promoted. A popup opened once both are gone
  // registers again.
  EXPECT_EQ(nullptr, PopupLoseController::ins());
  engine::Destroy(second->gameObject());
  host_.Step();
  PopupLoseController* next = Open<PopupLoseController>(LossPopupTemplates::kPopupLose);
  EXPECT_EQ(next, PopupLoseController::ins());
}

TEST_F(PopupLoseControllerTest, HomeAndReplayLeaveTheBattleAtTheRestoredSpeed) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {{"ButtonHome", "Home_scene_2"}, {"ButtonReplay", "GamePlayScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The marker placed in this scene tells a finished change from one that was merely requested.
    RegisterMarkedScene(c.scene);
    GamePlayController* game = StartBattle();
    // Leaving by a button restores the chosen speed of 1.5, whereas the popup itself holds the
    // clock at 1.0.
    game->isSpeedUp = true;
    LoseStage(1);
    ShowLoss();
    host_.Step();
    ASSERT_TRUE(host_.Click(std::string("Canvas/PopupLose/Panel/") + c.button));
    EXPECT_EQ(1.5f, engine::Time::timeScale()) << "the speed-up choice is back";
    host_.Advance(10.0);
    EXPECT_EQ(c.scene, engine::SceneManager::GetActiveScene().name());
    EXPECT_NE(nullptr, host_.Find("ArrivedMarker"));
    // The fixture's canvas belonged to the scene just left, so the next case needs a fresh one to
    // open its popup on.
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
  }
}

TEST_F(PopupLoseControllerTest, TheUpgradeButtonOpensTheInBattleUpgrade) {
  bool opened = false;
  // The builder holds a reference to the local flag, so the template has to be unregistered before
  // the test returns.
  engine::Templates::Register("TestUpgradePopup", [&](engine::GameObject&) { opened = true; });
  GamePlayController* game = StartBattle();
  game->popupUpgradeTemplate = "TestUpgradePopup";
  // The upgrade button is hidden up to 8, and a hidden button could not be clicked.
  Player().Tutorial = 9;
  LoseStage(1);
  ShowLoss();
  host_.Step();
  host_.Click("Canvas/PopupLose/Panel/btnUpgradeHero");
  EXPECT_TRUE(opened);
  engine::Templates::Unregister("TestUpgradePopup");
}

}  // namespace
}  // namespace game::battle
