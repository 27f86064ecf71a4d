// The account question of the profile card: a log-in to an account that already has a cloud copy asks
// the player, through the card's conflict popup, to take that copy (download, replacement, restart)
// or to overwrite it with this device's tables; a question left open is asked when the card shows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/database/CloudSaveTables.h"
#include "game/live/ProfileTestSupport.h"
#include "game/live/UserDetailUI.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/StringToolbox.h"

namespace game::live {
namespace {

using test::kConfirmAccount;
using test::kProfileCard;

constexpr const char* kSetConfig = "/GameService/SetConfigServlet";
constexpr const char* kGetConfig = "/GameService/GetConfigServlet";
constexpr const char* kPostScore = "/GameService/UpUserPointServlet";
constexpr const char* kAccount = "10001";  // the social double's user id

class ProfileAccountQuestionTest : public test::ProfileFixture {
 public:
  /// Each cloud-saved table as this device would upload it now.
  std::map<std::string, std::string> LocalBlobs() {
    players().FlushSaves();
    std::map<std::string, std::string> blobs;
    for (std::string_view name : online::SaveGameTavrelManager::kCloudSaveTables) {
      std::string inner;
      for (const nlohmann::json& row : data::CloudSaveTables::ReadAll(*players().ds, std::string(name)))
        inner += online::ZipDataToolbox::GetZipJsonData(row) + "#";
      blobs[std::string(name)] = services::StringToolbox::Base64ZipEncodeString(inner);
    }
    return blobs;
  }

  /// The account exists on the service with a cloud copy whose player row holds 4321 coins; this
  /// device's row holds 7. Returns the account's user id.
  std::string AccountWithCloudCopy() {
    player().money = 4321;
    players().SavePlayerData();
    const std::string userId = server_.AddAccount(kAccount);
    for (const auto& [name, blob] : LocalBlobs()) server_.StoreValue(userId, name, blob);
    player().money = 7;
    players().SavePlayerData();
    players().FlushSaves();
    return userId;
  }

  /// The profile popup opened, then the social link pressed with a social session already there: the
  /// log-in goes to the service, which knows the account.
  void LinkFromTheProfile() {
    social_->loggedIn = true;
    ASSERT_NE(nullptr, OpenProfile());
    ASSERT_TRUE(host().Click(kProfileCard + "/ButtonLinkFb"));
    ASSERT_TRUE(Until([&] { return Active(kConfirmAccount); })) << "the question was not asked";
    host().Advance(0.6);  // past the question's show animation
  }
};

TEST_F(ProfileAccountQuestionTest, TakingTheCloudCopyReplacesTheTablesAndRestartsTheGame) {
  const std::string userId = AccountWithCloudCopy();
  LinkFromTheProfile();
  EXPECT_TRUE(online::SaveGameController::CloudChoicePending());
  // The card already shows the account it is asking about.
  UserDetailUI* card = ProfileCard();
  EXPECT_EQ("Test Player", Shown(card->lblUserName));
  EXPECT_TRUE(Shown(card->btnUnlink.Get()));
  EXPECT_EQ(services::Lang::getInstance()->getString("account_alert"),
            TextOf(kConfirmAccount + "/Panel/TextContent"));
  EXPECT_TRUE(server_.PostsTo(kSetConfig).empty()) << "nothing goes up before the player chooses";

  ASSERT_TRUE(host().Click(kConfirmAccount + "/Panel/ButtonGetData"));
  ASSERT_TRUE(Until([&] { return !scenes_.empty(); }, 20.0));
  EXPECT_EQ((std::vector<std::string>{"Splash"}), scenes_);
  EXPECT_EQ(11u, server_.PostsTo(kGetConfig).size());
  EXPECT_EQ(4321, players().GetSavePlayerDataModel()->money) << "the cloud copy's row replaced this device's";
  EXPECT_FALSE(online::SaveGameController::CloudChoicePending());
  EXPECT_TRUE(LoggedEvent("get_save_data"));
  EXPECT_FALSE(LoggedEvent("overwrite_data"));
  EXPECT_TRUE(server_.PostsTo(kSetConfig).empty());
  // The player's level and stars go to the leaderboards of the account.
  Settle();
  EXPECT_FALSE(server_.PostsTo(kPostScore).empty());
  EXPECT_FALSE(Active(kConfirmAccount));
}

TEST_F(ProfileAccountQuestionTest, OverwritingUploadsEveryTableOfThisDeviceOverTheCloudCopy) {
  const std::string userId = AccountWithCloudCopy();
  LinkFromTheProfile();
  ASSERT_TRUE(host().Click(kConfirmAccount + "/Panel/ButtonOverWrite"));
  ASSERT_TRUE(Until([&] { return server_.PostsTo(kSetConfig).size() == 11u; }, 20.0));
  Settle();
  EXPECT_FALSE(online::SaveGameController::CloudChoicePending());
  const std::map<std::string, std::string> local = LocalBlobs();
  const std::map<std::string, std::string> stored = server_.StoredValues(userId);
  for (const auto& [name, blob] : local) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(stored.contains(name));
    EXPECT_EQ(blob, stored.at(name));
  }
  EXPECT_TRUE(server_.PostsTo(kGetConfig).empty());
  EXPECT_TRUE(scenes_.empty());
  EXPECT_EQ(7, players().GetSavePlayerDataModel()->money);
  EXPECT_TRUE(LoggedEvent("overwrite_data"));
  EXPECT_FALSE(LoggedEvent("get_save_data"));
  EXPECT_FALSE(Active(kConfirmAccount));
}

TEST_F(ProfileAccountQuestionTest, AQuestionLeftOpenIsAskedWhenTheProfileCardShows) {
  LoggedIn();
  // The log-in asked while no card was shown (or before a restart): the choice waits.
  online::SaveGameController::SetCloudChoicePending(true);
  online::LoginSeverControler::onAskCloudChoice.Raise();
  host().Step();
  UserDetailUI* board = Card(true);
  EXPECT_EQ(nullptr, board->popupConfirmp.Get()) << "the leaderboard card never asks";

  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_TRUE(Active(kConfirmAccount));

  // Closed unanswered, it is asked again at the next opening.
  app().CloseCurrentPopup();
  host().Advance(0.6);
  ASSERT_FALSE(Active(test::kProfilePopup));
  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_TRUE(Active(kConfirmAccount));
}

TEST_F(ProfileAccountQuestionTest, TheQuestionIsOnlyAskedByTheShownProfileCard) {
  LoggedIn();
  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_FALSE(Active(kConfirmAccount)) << "no choice is pending";
  UserDetailUI* card = ProfileCard();
  ASSERT_EQ(card, UserDetailUI::instance.Get());

  // While the profile is closed, the question waits.
  app().CloseCurrentPopup();
  host().Advance(0.6);
  online::SaveGameController::SetCloudChoicePending(true);
  online::LoginSeverControler::onAskCloudChoice.Raise();
  host().Step();
  EXPECT_FALSE(card->popupConfirmp->activeSelf());

  // Shown, the registered card asks at once.
  ASSERT_NE(nullptr, OpenProfile());
  card->popupConfirmp->SetActive(false);
  online::LoginSeverControler::onAskCloudChoice.Raise();
  host().Advance(0.6);
  EXPECT_TRUE(Active(kConfirmAccount));
}

TEST_F(ProfileAccountQuestionTest, UnlinkingDropsAQuestionLeftOpenAndALoggedOutCardNeverAsksIt) {
  LoggedIn();
  online::SaveGameController::SetCloudChoicePending(true);
  ASSERT_NE(nullptr, OpenProfile());
  ASSERT_TRUE(Active(kConfirmAccount));
  ProfileCard()->popupConfirmp->SetActive(false);  // put aside to reach the card's buttons
  ProfileCard()->UnLinkAccount();
  host().Advance(0.6);
  ASSERT_TRUE(host().Click(test::kAppConfirm + "/Panel/ButtonYes"));
  host().Advance(0.6);
  EXPECT_FALSE(online::SaveGameController::CloudChoicePending());

  // A choice found pending while logged out (a save from before the account was unlinked) waits for
  // the next log-in, which asks it again.
  online::SaveGameController::SetCloudChoicePending(true);
  app().CloseCurrentPopup();
  host().Advance(0.6);
  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_FALSE(Active(kConfirmAccount));
}

}  // namespace
}  // namespace game::live
