/*
 * Checks the boss-loss popup against boss data written as packed text files and against the result
 * rows in the player database. The usual path is ChooseBoss, which sets the current boss and its
 * level on BossHunterManager, then ShowLoss, which opens the popup and fills it; the test then
 * reads the popup, the scene's texts and the stored row. The boss has to be chosen before the
 * popup is filled, because the loss is counted on the boss and level current at that moment.
 * BossHunterManager is a singleton shared by these steps, so TearDown resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/battle/LossPopupTestSupport.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/StringToolbox.h"
#include "game/shell/app/MainController.h"

namespace game::battle {
namespace {

using data::BossHunterDBModel;

constexpr const char* kCoinsText = "Canvas/PopupLoseBoss/Panel/itemCoins/TextNumb";

class PopupLoseBossControllerTest : public test::LossPopupTest {
 protected:
  void SetUp() override {
    // Index 0 of this list is boss 21 with three levels and index 1 is boss 22 with one;
    // ChooseBoss takes the index, StoredRow the id.
    WritePacked("Level/ListAllBoss", R"({"listBossModel": [
        {"bossID": 21, "bossName": "Mother Thorn", "listBossModel": [{"blood": 1}, {"blood": 2}, {"blood": 3}]},
        {"bossID": 22, "bossName": "Fire Golem", "listBossModel": [{"blood": 1}]}]})");
    WritePacked("Level/ListSkill", "[]");
  }

  // Drops the chosen boss and the rows held in memory, which would otherwise reach the next test
  // through the singleton.
  void TearDown() override { live::BossHunterManager::ResetInstance(); }

  void WritePacked(const std::string& path, const std::string& json) {
    const std::filesystem::path file = folders_.Assets() / (path + ".txt");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any reader opens it.
    std::ofstream(file) << services::StringToolbox::Base64ZipEncodeString(json);
  }

  /// Chooses the boss at `index` of the list at boss level `level`, as the lobby does.
  static void ChooseBoss(size_t index, int level) {
    live::BossHunterManager* bosses = live::BossHunterManager::GetInstance();
    // at() throws for an index outside the list, so a wrong index fails here and not later in the
    // popup.
    bosses->curBossHunter = bosses->_listBossModel->listBossModel.at(index);
    bosses->curBossHunter->curLevel = level;
  }

  PopupLoseBossController* ShowLoss() {
    PopupLoseBossController* popup = Open<PopupLoseBossController>(LossPopupTemplates::kPopupLoseBoss);
    popup->ShowPopupLose();
    return popup;
  }

  /// The stored result row of a boss at a level, if any.
  static std::optional<BossHunterDBModel> StoredRow(int bossID, int star) {
    // A row is found by boss and level together; star holds the level fought. The result is empty
    // when that pair has no row.
    return data::PlayerManager::GetInstance()
        ->ds->_connection.Table<BossHunterDBModel>()
        .Where(&BossHunterDBModel::bossID, bossID)
        .Where(&BossHunterDBModel::star, star)
        .FirstOrDefault();
  }
};

TEST_F(PopupLoseBossControllerTest, CountsALossAndAPlayOnTheBossAtTheLevelFoughtAndPaysNothing) {
  ChooseBoss(0, 2);
  // Gives boss 21 a second row, so that a loss counted by boss id alone would show up at level 3.
  live::BossHunterManager::GetInstance()->GetBossHunterDBModel(21, 3)->win = 4;  // another level's row
  Player().vipLevel = 2;
  const int before = StoredMoney();

  PopupLoseBossController* popup = ShowLoss();
  auto row = StoredRow(21, 2);
  ASSERT_TRUE(row);
  EXPECT_EQ(1, row->lose);
  EXPECT_EQ(1, row->numbPlay);
  EXPECT_EQ(0, row->win);
  EXPECT_EQ(popup->_bossDBModel, live::BossHunterManager::GetInstance()->GetBossHunterDBModel(21, 2));
  EXPECT_EQ(0, StoredRow(21, 3)->lose);
  EXPECT_FALSE(StoredRow(22, 2));

  EXPECT_EQ(0, popup->coinBonus) << "the VIP half of nothing is nothing";
  EXPECT_EQ("0", host_.TextOf(kCoinsText));
  EXPECT_FALSE(popup->itemGems->gameObject()->activeSelf());
  EXPECT_TRUE(popup->iconVip->activeSelf());
  EXPECT_EQ(before, StoredMoney());
  EXPECT_TRUE(Played("You Lose (3)"));

  // The next loss against the same boss and level counts on the same row.
  engine::Destroy(popup->gameObject());
  // The first popup has to be gone before another opens, since a newer popup does not take over
  // the registration from a living one.
  host_.Step();
  ShowLoss();
  row = StoredRow(21, 2);
  EXPECT_EQ(2, row->lose);
  EXPECT_EQ(2, row->numbPlay);
}

TEST_F(PopupLoseBossControllerTest, TheVideoPaysNothingButCountsOnce) {
  ChooseBoss(1, 1);
  const int before = StoredMoney();
  PopupLoseBossController* popup = ShowLoss();
  ASSERT_TRUE(Pressable(popup->btnX2Coins));

  // Called directly in place of a watched video. Twice nothing is still 0 coins, yet the use is
  // counted and the button is locked.
  popup->ClaimX2Coins();
  EXPECT_EQ("0", host_.TextOf(kCoinsText));
  EXPECT_FALSE(Pressable(popup->btnX2Coins));
  EXPECT_TRUE(popup->btnX2Coins->activeSelf());
  EXPECT_EQ(1, StoredX2CoinsOnLose());
  EXPECT_EQ(before, StoredMoney());

  popup->ClaimX2Coins();
  EXPECT_EQ(1, StoredX2CoinsOnLose());
}

TEST_F(PopupLoseBossControllerTest, TheTauntIsOneOfTheFirstFour) {
  ChooseBoss(0, 1);
  PopupLoseBossController* popup = Open<PopupLoseBossController>(LossPopupTemplates::kPopupLoseBoss);
  std::set<std::string> shown;
  // Each seed makes one repeatable pick. Comparing whole sets proves two things: the four taunts
  // all turn up within 60 picks, and the fifth does not.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    popup->ShowPopupLose();
    shown.insert(host_.TextOf("Canvas/PopupLoseBoss/Panel/lblRank"));
  }
  const std::set<std::string> firstFour(popup->bossChatStrong.begin(), popup->bossChatStrong.begin() + 4);
  EXPECT_EQ(firstFour, shown);
  EXPECT_EQ("Bring a good weapon and come back here, weak man   <sprite=2>", popup->bossChatStrong[4]);
}

TEST_F(PopupLoseBossControllerTest, NoReportNoOfferAndNoBattleCounterRule) {
  // With this flag on and two battles counted, the ordinary loss popup would raise the counter to
  // 3. The boss popup leaves it at 2 and keeps the button.
  settings_->adsHardCorePlayer = true;
  shell::MainController::GetInstance()->numbPlay = 2;
  ChooseBoss(0, 1);
  PopupLoseBossController* popup = ShowLoss();
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(2, shell::MainController::GetInstance()->numbPlay);
  EXPECT_TRUE(popup->btnX2Coins->activeSelf());
}

TEST_F(PopupLoseBossControllerTest, OffersTheUpgradeOnlyPastTheTutorialAndShowsTheSecondsPlayed) {
  StartBattle(61.2f);
  ChooseBoss(0, 1);
  // 8 and 9 lie on either side of the limit: the button is hidden at 8 and shown at 9. The 61.2
  // seconds are cut to 61 in both rounds.
  for (int tutorial : {8, 9}) {
    Player().Tutorial = tutorial;
    PopupLoseBossController* popup = ShowLoss();
    EXPECT_EQ(tutorial > 8, popup->btnUpgradeHero->activeSelf()) << tutorial;
    EXPECT_EQ("61 s", popup->lblTimePlay->text);
    engine::Destroy(popup->gameObject());
    host_.Step();
  }
}

TEST_F(PopupLoseBossControllerTest, WithoutAChosenBossThePopupStillShowsAndCountsNothing) {
  PopupLoseBossController* popup = ShowLoss();
  EXPECT_EQ(nullptr, popup->_bossDBModel);
  EXPECT_TRUE(live::BossHunterManager::GetInstance()->listBossHunterDBModel.empty());
  EXPECT_EQ("0", host_.TextOf(kCoinsText));
}

TEST_F(PopupLoseBossControllerTest, HomeLeavesForTheLobbyAndThereIsNoReplay) {
  RegisterMarkedScene("BossScene");
  GamePlayController* game = StartBattle();
  game->isSpeedUp = true;
  ChooseBoss(0, 1);
  PopupLoseBossController* popup = ShowLoss();
  host_.Step();
  EXPECT_EQ(nullptr, host_.Find("Canvas/PopupLoseBoss/Panel/ButtonReplay"));
  // The popup has no replay button, so the action is called by hand to show that it starts no
  // scene change.
  popup->ReplayAction();
  EXPECT_FALSE(shell::MainController::GetInstance()->IsSwitchingScene());

  ASSERT_TRUE(host_.Click("Canvas/PopupLoseBoss/Panel/ButtonHome"));
  EXPECT_EQ(1.5f, engine::Time::timeScale());
  // Gives the scene change time to finish; the marker then proves that the registered scene was
  // really built.
  host_.Advance(10.0);
  EXPECT_EQ("BossScene", engine::SceneManager::GetActiveScene().name());
  EXPECT_NE(nullptr, host_.Find("ArrivedMarker"));
}

TEST_F(PopupLoseBossControllerTest, TheFirstLivingPopupIsTheRegisteredOne) {
  PopupLoseBossController* first = Open<PopupLoseBossController>(LossPopupTemplates::kPopupLoseBoss);
  Open<PopupLoseBossController>(LossPopupTemplates::kPopupLoseBoss);
  EXPECT_EQ(first, PopupLoseBossController::ins());
  engine::Destroy(first->gameObject());
  host_.Step();
  // The second popup is still alive here, but it does not move up when the registered one is
  // destroyed.
  EXPECT_EQ(nullptr, PopupLoseBossController::ins());
}

}  // namespace
}  // namespace game::battle
