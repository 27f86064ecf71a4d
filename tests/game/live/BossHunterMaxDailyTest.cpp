/*
 * Drives the popup that stops a player whose boss battles for the day are used up, with its ways
 * on: a gem reset, a rewarded video and the subscription. Each test prepares the player's row,
 * opens the popup by pressing play in the lobby and presses its buttons by path. The outcome is
 * read from the stored row, from the boss chosen in the manager and from the active scene, which
 * is BossHunterScene once a battle has started and BossScene otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "BossSceneTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/live/PopupBossHunterMaxDailyUI.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::live::test {
namespace {

/// The lobby of a player without VIP whose day's battles are used up, the limit popup opened by play.
class BossHunterMaxDailyTest : public BossLobbyFixture {
 public:
  // The numbers in the tests rest on these limits: three battles a day, 100 gems for a reset and
  // two videos a day. They are set after the base SetUp and before a lobby is opened.
  void SetUp() override {
    BossLobbyFixture::SetUp();
    remote().bossHunterDaily = 3;
    remote().gemResetBossHunter = 100;
    remote().numbAdsBossHunter = 2;
  }

  static online::RemoteSettingSaveGame& remote() { return *online::RemoteSettingSaveGame::GetInstance(); }

  /// Opens the lobby for a player with `gems` and `videos` used today, then the popup through play.
  void OpenLimit(int gems, int videos = 0) {
    OpenLobby(4, 0, [gems, videos](data::PlayerDataModel& row) {
      row.vipLevel = 1;
      // Equal to the daily limit set in SetUp, so pressing play leads to the popup and not to a
      // battle.
      row.bossHunterDaily = 3;
      row.numbAdsBossHunter = videos;
      row.diamond = gems;
    });
    // Saved before play is pressed, so the stored row starts from these values and a later
    // difference comes from the popup.
    data::PlayerManager::GetInstance()->SavePlayerData();
    ASSERT_TRUE(host().Click(kInfo + "ButtonPlay"));
    host().Advance(1.0);
    ASSERT_TRUE(Active(kLobby + "PopupBossHunterMaxDaily"));
  }
  std::string Scene() {
    // Gives a scene switch three seconds to finish. This moves the game's time on, so anything
    // that must hold right after a press has to be checked before this call.
    host().Advance(3.0);
    return engine::SceneManager::GetActiveScene().name();
  }
  bool NoGemShown() {
    // The alert may not exist at all, which counts as not shown.
    engine::GameObject* alert = app().popupNoGem.Get();
    return alert && alert->activeSelf();
  }
};

TEST_F(BossHunterMaxDailyTest, TheVideoButtonSaysHowManyVideosAreLeftToday) {
  struct Case {
    int limit;
    int used;
    const char* text;
  };
  // The text shows the limit minus the videos used: 2 - 1 leaves 1, and 3 - 3 leaves 0.
  const Case cases[] = {{2, 1, "ADS (1 left)"}, {2, 0, "ADS (2 left)"}, {3, 3, "ADS (0 left)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    remote().numbAdsBossHunter = c.limit;
    OpenLimit(0, c.used);
    EXPECT_EQ(c.text, Text(kLimitPopup + "Panel/ButtonAds/Text"));
  }
}

TEST_F(BossHunterMaxDailyTest, TooFewGemsForTheResetShowTheAlertAndSpendNothing) {
  // One gem short of the price of 100, the closest amount that must still be refused.
  OpenLimit(99);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonReset"));
  host().Advance(0.5);
  EXPECT_TRUE(NoGemShown());
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(99, stored.diamond);
  EXPECT_EQ(3, stored.bossHunterDaily);
  EXPECT_EQ(nullptr, Manager().curBossHunter);
  EXPECT_EQ("BossScene", Scene());
}

TEST_F(BossHunterMaxDailyTest, TheGemResetChargesClearsTheCountsAndStartsTheBattleInOneSave) {
  OpenLimit(150, 2);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonReset"));
  EXPECT_FALSE(NoGemShown());
  // Checked with no time advanced after the press: unlike the video, the gem reset chooses the
  // boss without a wait.
  EXPECT_EQ(&BossAt(0), Manager().curBossHunter.get());
  // The charge, the counts put back to 0 and the battle just started reach the file together.
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(50, stored.diamond);
  // The reset puts the count at 0 and the battle that starts adds one, so 1 is stored. The gems go
  // from 150 to 50.
  EXPECT_EQ(1, stored.bossHunterDaily);
  EXPECT_EQ(0, stored.numbAdsBossHunter);
  EXPECT_EQ("50", Text(kLobby + "TopBar/Gems/Amount")) << "the currency bar follows the charge";
  EXPECT_EQ("BossHunterScene", Scene());
}

TEST_F(BossHunterMaxDailyTest, AWatchedVideoGivesOneMoreBattle) {
  OpenLimit(0, 1);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonAds"));
  EXPECT_EQ(PopupBossHunterMaxDailyUI::kVideoPlacement,
            engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::RewardKey));
  EXPECT_EQ(nullptr, Manager().curBossHunter) << "the battle waits half a second after the video";
  // Just past the half second that the battle waits.
  host().Advance(0.6);
  EXPECT_EQ(&BossAt(0), Manager().curBossHunter.get());
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(2, stored.numbAdsBossHunter);
  // The video does not reset the count: the extra battle takes it from 3 to 4, above the daily
  // limit.
  EXPECT_EQ(4, stored.bossHunterDaily);
  EXPECT_EQ("BossHunterScene", Scene());
}

TEST_F(BossHunterMaxDailyTest, ThePopupClosedDuringTheHalfSecondStillGivesTheBattleTheVideoPaid) {
  OpenLimit(0, 0);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonAds"));
  // No time passes between the two presses, so the popup closes while the battle is still waiting.
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonClose"));
  host().Advance(1.0);
  EXPECT_EQ(&BossAt(0), Manager().curBossHunter.get());
  EXPECT_EQ(1, Stored().numbAdsBossHunter);
  EXPECT_EQ("BossHunterScene", Scene());
}

TEST_F(BossHunterMaxDailyTest, AVideoThatIsSkippedOrUsedUpGivesNothing) {
  struct Case {
    const char* name;
    platform::AdvertAnswer answer;
    int used;
  };
  // The second case would be granted if a video were shown, so only the used-up limit of 2 can
  // hold it back.
  const Case cases[] = {{"a skipped video", platform::AdvertAnswer::Skip, 0},
                        {"the day's videos used up", platform::AdvertAnswer::Grant, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placement_->showAnswer = c.answer;
    // Both cases share the placement and the preferences, so the traces of the skipped video are
    // wiped before the next case checks that none was asked for.
    placement_->shows.clear();
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::RewardKey, 0);
    OpenLimit(0, c.used);
    ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonAds"));
    host().Advance(1.0);
    EXPECT_EQ(nullptr, Manager().curBossHunter);
    EXPECT_EQ(c.used, Stored().numbAdsBossHunter);
    EXPECT_EQ("BossScene", Scene());
    if (c.used == 2) {
      EXPECT_TRUE(placement_->shows.empty()) << "no video is asked for";
      EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::RewardKey));
    }
  }
}

TEST_F(BossHunterMaxDailyTest, AVideoRewardWithThePopupClosedStartsNothing) {
  OpenLimit(0, 0);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonClose"));
  host().Advance(1.0);
  EXPECT_FALSE(Active(kLobby + "PopupBossHunterMaxDaily"));
  // Sets the reward key by hand and calls the reward handler directly, as if a video of this popup
  // had ended after it was closed.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::RewardKey,
                              PopupBossHunterMaxDailyUI::kVideoPlacement);
  shop::admanager::instance()->rewardOfRewardedVideo();
  host().Advance(1.0);
  EXPECT_EQ(nullptr, Manager().curBossHunter);
  EXPECT_EQ(0, Stored().numbAdsBossHunter);
}

TEST_F(BossHunterMaxDailyTest, BecomingVipOpensTheSubscriptionAndClosesThePopup) {
  OpenLimit(0);
  ASSERT_TRUE(host().Click(kLimitPopup + "Panel/ButtonVip"));
  host().Advance(1.0);
  EXPECT_TRUE(Shown("PopupIAPSubscribe"));
  EXPECT_FALSE(Active(kLobby + "PopupBossHunterMaxDaily"));
}

}  // namespace
}  // namespace game::live::test
