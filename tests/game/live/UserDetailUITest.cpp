// The profile card: what it shows logged out, logged in and offline, on the profile popup and on the
// leaderboard; the default picture; the link actions; the unlink through the app-wide confirm popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/GameItemManager.h"
#include "game/live/ProfileTestSupport.h"
#include "game/live/UserDetailUI.h"
#include "game/online/GoogleSigninController.h"
#include "game/online/LoginSeverControler.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/PopupConfirmController.h"

namespace game::live {
namespace {

using engine::Sprite;
using engine::SpriteShape;
using test::kAppConfirm;
using test::kProfileCard;

// Adds nothing to the profile fixture; the class only gives these tests a suite name of their own.
// The card, account and network helpers used below are inherited.
class UserDetailUITest : public test::ProfileFixture {};

// One account state and the card expected for it. The three flags after the name are the set-up:
// which screen the card is built for, whether an account is linked, and whether the game service
// is configured. The fields after them are compared with the finished card.
struct CardCase {
  const char* name;
  bool onTopUser;
  bool loggedIn;
  bool configured;
  // What the card shows.
  const char* userName;
  bool notesShown;
  const char* notes;  // a language key, a literal text in quotes ("=..."), or the offline reason ("")
  bool warning;
  bool unlink;
  bool linkButtons;
  // Compared even when the buttons are hidden, since a button's interactable flag is separate from
  // its visibility.
  bool linkUsable;
  bool offlineShown;
  // The word "unchanged" is no label text: it tells the test to skip the comparison for that row.
  const char* rank;
};

TEST_F(UserDetailUITest, TheCardShowsTheAccountStateOnTheProfileAndOnTheLeaderboard) {
  // Two rules run through the table. The link buttons show exactly when no account is linked, and
  // they are usable exactly when the service is configured. So "profile, logged in" expects hidden
  // buttons that are still interactable, and "profile, offline" expects visible buttons that are
  // not.
  const std::vector<CardCase> cases = {
      {"profile, logged out", false, false, true, "Hero", true, "link_account", true, false, true, true,
       false, "Not Rank"},
      {"profile, logged in", false, true, true, "Ann", true, "account_linked", false, true, false, true,
       false, "unchanged"},
      {"leaderboard, logged out", true, false, true, "Hero", true, "=Join Top User Now", true, false, true,
       true, false, "Not Rank"},
      {"leaderboard, logged in", true, true, true, "Ann", false, "", false, true, false, true, false,
       "unchanged"},
      {"profile, offline", false, false, false, "Hero", true, "link_account", true, false, true, false, true,
       "Not Rank"},
      {"profile, logged in and offline", false, true, false, "Ann", true, "account_linked", false, true,
       false, false, true, "unchanged"},
  };
  // The player's own name is what a logged-out card must show. A linked account carries another
  // name, "Ann", so the two sources can't be confused.
  player().name = "Hero";
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    data::PlayerSaveLoginDBModel& row = loginRow();
    // Assigning through the reference resets the live row in place. Only the id survives, so a
    // login from the case before can't leak into this one.
    row = data::PlayerSaveLoginDBModel{row.id};
    if (c.loggedIn) LoggedIn("10001", "Ann");
    if (c.configured) {
      server_.Configure();
    } else {
      Unconfigure();
    }
    // The card is built only after the account and the service are set, so its first display
    // already has to show that state.
    UserDetailUI* card = Card(c.onTopUser);
    EXPECT_EQ(c.userName, Shown(card->lblUserName));
    EXPECT_EQ(c.userName, Shown(card->lblUserName2));
    EXPECT_EQ(c.notesShown, Shown(card->lblNotes->gameObject()));
    if (c.notesShown) {
      // A leading '=' marks a literal: "=Join Top User Now" is compared from its second character
      // on. Other notes are language keys and are looked up, so the test holds whatever the
      // wording in the language table.
      const std::string notes =
          c.notes[0] == '=' ? std::string(c.notes + 1) : services::Lang::getInstance()->getString(c.notes);
      EXPECT_EQ(notes, Shown(card->lblNotes));
    }
    EXPECT_EQ(c.warning, Shown(card->lblWarning.Get()));
    EXPECT_EQ(c.unlink, Shown(card->btnUnlink.Get()));
    EXPECT_EQ(c.linkButtons, Shown(card->btnLinkFb->gameObject()));
    EXPECT_EQ(c.linkButtons, Shown(card->btnLinkGoogle->gameObject()));
    // The Apple button has no column in the table because it must stay hidden in every state.
    EXPECT_FALSE(Shown(card->btnLinkApple->gameObject()));
    EXPECT_EQ(c.linkUsable, card->btnLinkFb->interactable);
    EXPECT_EQ(c.linkUsable, card->btnLinkGoogle->interactable);
    EXPECT_EQ(c.offlineShown, Shown(card->lblOffline->gameObject()));
    if (c.offlineShown) {
      // Checked first because the next comparison would also pass with an empty reason and an
      // empty label.
      EXPECT_FALSE(online::SaveGameConfig::OfflineReason().empty());
      EXPECT_EQ(online::SaveGameConfig::OfflineReason(), Shown(card->lblOffline));
    }
    if (std::string(c.rank) != "unchanged") EXPECT_EQ(c.rank, Shown(card->lblRank));
    EXPECT_EQ(services::Lang::getInstance()->getString("account_unlink"), Shown(card->langUnlink));
    // The step gives the engine a frame after the destroy, before the next case builds its own
    // card.
    engine::Destroy(card->gameObject());
    host().Step();
  }
}

// Each zone counts ten stages, so the level is (zone - 1) * 10 + stage: zone 4 stage 3 gives 33,
// and zone 10 stage 10 gives 100. The VIP mark is absent at VIP level 1 and present at 2 and 3.
TEST_F(UserDetailUITest, TheCardShowsTheLevelTheStarsAndTheVipMark) {
  struct Case {
    int zone;
    int stage;
    int vip;
    const char* level;
    bool vipMark;
  };
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  // The rated stages lie in two zones, so the expected total of 3 + 2 + 1 = 6 is reached only if
  // the sum goes beyond one zone.
  for (const auto& [zone, stage, stars] :
       std::vector<std::tuple<int, int, int>>{{1, 1, 3}, {1, 2, 2}, {2, 5, 1}}) {
    auto row = stages->GetGameStage(zone, stage);
    row->numbStar = stars;
    stages->SaveGameStage(row);
  }
  for (const Case& c :
       std::vector<Case>{{4, 3, 1, "33", false}, {1, 1, 2, "1", true}, {10, 10, 3, "100", true}}) {
    SCOPED_TRACE(std::string("level ") + c.level);
    player().zoneID = c.zone;
    player().stageID = c.stage;
    player().vipLevel = c.vip;
    UserDetailUI* card = Card(false);
    EXPECT_EQ(c.level, Shown(card->lblLevel));
    // The same total in each case: it doesn't depend on where the player stands. At zone 1 stage 1
    // the star of zone 2 stage 5 still counts.
    EXPECT_EQ("6", Shown(card->lblTotalStar));
    EXPECT_EQ(c.vipMark, Shown(card->iconVip.Get()));
    engine::Destroy(card->gameObject());
    host().Step();
  }
}

TEST_F(UserDetailUITest, TheDefaultPictureIsTheMainHerosAmongThePicturesModuloTheirNumber) {
  struct Case {
    int mainHero;
    int pictures;
    int index;  // -1: the picture stays as it was
  };
  // Heroes count from 1 and pictures from 0, so the index is (mainHero - 1) % pictures. Hero 7 of
  // 5 gives 6 % 5 = 1, and hero 6 of 5 wraps to 0. Hero 0 and an empty picture list have no valid
  // index and must leave the picture alone.
  const std::vector<Case> cases = {{7, 5, 1},  {1, 5, 0}, {5, 5, 4}, {6, 5, 0},
                                   {0, 5, -1}, {3, 4, 2}, {2, 0, -1}};
  // One card serves all the cases: each replaces its picture list and reloads it, so a picture
  // left by the previous case has to be overwritten.
  UserDetailUI* card = Card(false);
  for (const Case& c : cases) {
    SCOPED_TRACE("hero " + std::to_string(c.mainHero) + " of " + std::to_string(c.pictures) + " pictures");
    card->avatarDefault.clear();
    for (int i = 0; i < c.pictures; ++i)
      card->avatarDefault.push_back(
          Sprite::Make(SpriteShape::Circle, engine::Color::White(), "hero " + std::to_string(i)));
    // A rectangle, unlike the circles in the list, so a picture left untouched can't pass for one
    // that was chosen.
    const Sprite before = Sprite::Make(SpriteShape::Rect, engine::Color::White(), "before");
    card->imgAvatar->sprite = before;
    player().mainHero = c.mainHero;
    card->ReloadUserData();
    // The condition also keeps the test from indexing the list when no picture is expected, as
    // with hero 2 of 0. A card that lost its sprite compares as a default Sprite instead of
    // reading an empty optional.
    EXPECT_EQ(c.index < 0 ? before : card->avatarDefault[static_cast<size_t>(c.index)],
              card->imgAvatar->sprite.value_or(Sprite{}));
  }
}

// The id "g123" is not a social one, so being logged in doesn't replace the default picture: hero
// 2 still gives the entry at index 2 - 1 = 1.
TEST_F(UserDetailUITest, ALoggedInCardShowsTheHerosPictureForAPlatformAccount) {
  player().mainHero = 2;
  LoggedIn("g123", "Platform Player");
  UserDetailUI* card = Card(false);
  // Must be an assertion that stops the test, because the next line dereferences the optional.
  ASSERT_TRUE(card->imgAvatar->sprite.has_value());
  EXPECT_EQ(card->avatarDefault[1], *card->imgAvatar->sprite);
}

TEST_F(UserDetailUITest, TheAccountsSocialPictureIsLoadedOnlyForASocialIdWhileShownAndOnline) {
  struct Case {
    const char* name;
    bool loggedIn;
    const char* fbId;
    bool reachable;
    bool shown;
    bool loads;
  };
  // The first row meets all the conditions for a download. Each later row breaks one of them, so a
  // picture request there points at the condition that was ignored.
  const std::vector<Case> cases = {
      {"social account", true, "10001", true, true, true},
      {"platform account", true, "g123", true, true, false},
      {"logged out", false, "", true, true, false},
      {"network unreachable", true, "10001", false, true, false},
      {"card hidden", true, "10001", true, false, false},
  };
  server_.ConfigurePictures();
  // Hero 1 maps to the picture at index 0, which is the one the cases below compare with.
  player().mainHero = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginRow() = data::PlayerSaveLoginDBModel{loginRow().id};
    // The hidden case is left logged out here and links its account further down, once the card is
    // inactive. Otherwise building the card, which is still shown at that moment, could already
    // start the download.
    if (c.loggedIn && c.shown) LoggedIn(c.fbId, "Ann");
    device_->reachability = c.reachable ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : platform::NetworkReachability::NotReachable;
    // Counted before the card exists, because building it may be what sends the request. The
    // server keeps its requests across cases, so only the difference means anything.
    const size_t before = server_.PictureRequests().size();
    UserDetailUI* card = Card(false);
    if (!c.shown) {
      // The account is linked while the card is hidden: the log-in change reaches it all the same.
      card->gameObject()->SetActive(false);
      LoggedIn(c.fbId, "Ann");
      // Even a direct reload must not fetch the picture while the card is inactive.
      card->ReloadUserData();
    }
    const Sprite hero = card->avatarDefault[0];
    if (c.loads) {
      // The download ends some frames later, so the test waits for the sprite to differ from the
      // hero's. A card without a sprite counts as still waiting.
      ASSERT_TRUE(Until([&] { return card->imgAvatar->sprite.value_or(hero) != hero; }));
      EXPECT_EQ("/10001/picture?type=large", server_.PictureRequests().back());
    } else {
      // A missing request can't be waited for. Half a second gives a late one time to start, and
      // the wait for pending requests lets it reach the server before the counts are compared.
      host().Advance(0.5);
      ASSERT_TRUE(Until([] { return engine::net::PendingRequests() == 0; }));
      EXPECT_EQ(before, server_.PictureRequests().size());
      EXPECT_EQ(hero, card->imgAvatar->sprite.value_or(Sprite{}));
    }
    engine::Destroy(card->gameObject());
    host().Step();
  }
}

TEST_F(UserDetailUITest, TheLinkActionsStartALogInOnlyWhileLoggedOutAndOnline) {
  struct Case {
    const char* name;
    bool platform;
    bool loggedIn;
    bool configured;
    bool starts;
  };
  // A start is expected only when the account is logged out and the service configured, for both
  // kinds of account alike.
  const std::vector<Case> cases = {
      {"social, logged out", false, false, true, true}, {"platform, logged out", true, false, true, true},
      {"social, logged in", false, true, true, false},  {"platform, logged in", true, true, true, false},
      {"social, offline", false, false, false, false},  {"platform, offline", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginRow() = data::PlayerSaveLoginDBModel{loginRow().id};
    if (c.loggedIn) LoggedIn();
    if (c.configured) {
      server_.Configure();
    } else {
      Unconfigure();
    }
    // The log-in is held where it starts, so each case sees only its own start.
    social_->loginOutcome = platform::SocialNetworkDouble::Outcome::Stall;
    signIn_->outcome = platform::PlatformSignInDouble::Outcome::Stall;
    social_->loginPermissions.clear();
    // The sign-in double only counts upwards, so a start shows as a rise above this value. The
    // social double keeps a list instead, which is simply emptied for each case.
    const int signInsBefore = signIn_->signIns;
    analytics_->events.clear();
    UserDetailUI* card = Card(false);
    if (c.platform) {
      // The action is called directly and not through its button, so the refusal has to come from
      // the method itself and not from a hidden or disabled button.
      card->LinkAccountWithGG();
    } else {
      card->LinkAccountWithFb();
    }
    const bool started = c.platform ? signIn_->signIns > signInsBefore : !social_->loginPermissions.empty();
    EXPECT_EQ(c.starts, started);
    // The analytics event must go with the start: a refused log-in logs nothing.
    EXPECT_EQ(c.starts, LoggedEvent(c.platform ? "login_google" : "login_facebook"));
    // The stalled log-ins are dropped before the card is destroyed, so none of them is still held
    // when the next case begins.
    social_->heldLogins.clear();
    signIn_->held.clear();
    engine::Destroy(card->gameObject());
    host().Step();
  }
}

TEST_F(UserDetailUITest, UnlinkingAsksFirstThenClearsTheAccountButItsNameAndRefreshesEveryCard) {
  player().name = "Hero";
  LoggedIn("10001", "Ann");
  // Set to 1 beforehand so that the 0 expected after the unlink proves a write.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::loginfacebooked, 1);
  // Built while the account is still linked and never touched again, so its new look at the end
  // can only come from the unlink refreshing it.
  UserDetailUI* board = Card(true);
  ASSERT_NE(nullptr, OpenProfile());
  // Signed in once the controller has started (its start clears the flag).
  online::GoogleSigninController* google = online::GoogleSigninController::GetInstance();
  host().Step();
  google->IsSignin = true;
  UserDetailUI* card = ProfileCard();
  ASSERT_TRUE(Shown(card->btnUnlink.Get()));

  ASSERT_TRUE(host().Click(kProfileCard + "/ButtonUnlink"));
  host().Advance(0.6);
  ASSERT_TRUE(Active(kAppConfirm));
  auto* confirm = host().Find(kAppConfirm)->GetComponent<shell::PopupConfirmController>();
  EXPECT_EQ("", Shown(confirm->lblTitle));
  EXPECT_EQ(services::Lang::getInstance()->getString("unlink_account_msg"), Shown(confirm->lblContent));
  EXPECT_EQ(services::Lang::getInstance()->getString("unlink"), Shown(confirm->lblBtnYes));
  EXPECT_EQ(1, loginRow().login) << "nothing changes before the player says yes";

  ASSERT_TRUE(host().Click(kAppConfirm + "/Panel/ButtonYes"));
  host().Advance(0.6);
  EXPECT_FALSE(Active(kAppConfirm));
  EXPECT_EQ(0, loginRow().login);
  EXPECT_EQ("", loginRow().fbId);
  EXPECT_EQ("", loginRow().userId);
  EXPECT_EQ("", loginRow().sessionKey);
  EXPECT_EQ("Ann", loginRow().userName);
  // Fetched again through the player manager, so the cleared account is not just a change to the
  // row the test already holds.
  const auto stored = players().GetPlayerSaveLoginDBModel();
  EXPECT_EQ(0, stored->login);
  EXPECT_EQ("", stored->sessionKey);
  EXPECT_EQ("Ann", stored->userName);
  // The default of -1 tells a stored 0 from a key that was deleted.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::loginfacebooked, -1));
  EXPECT_FALSE(online::SaveGameController::Instance->CanSaveData);
  EXPECT_EQ(1, signIn_->signOuts);
  EXPECT_FALSE(online::GoogleSigninController::GetInstance()->IsSignin);

  // Checks both the card whose button was pressed and the one that took no part. Both fall back to
  // "Hero" although the login row still holds "Ann", so the name shown has to depend on the login
  // flag and not on whether a user name is present.
  for (UserDetailUI* shown : {card, board}) {
    SCOPED_TRACE(shown->profileOnTopUser ? "leaderboard card" : "profile card");
    EXPECT_EQ("Hero", Shown(shown->lblUserName));
    EXPECT_FALSE(Shown(shown->btnUnlink.Get()));
    EXPECT_TRUE(Shown(shown->btnLinkFb->gameObject()));
    EXPECT_TRUE(Shown(shown->btnLinkGoogle->gameObject()));
    EXPECT_TRUE(Shown(shown->lblWarning.Get()));
  }
  EXPECT_EQ(UserDetailUI::kJoinTopUser, Shown(board->lblNotes));
}

// The counterpart of the test above: the same question answered with no must leave the login, the
// id and the unlink button as they were.
TEST_F(UserDetailUITest, SayingNoToTheUnlinkKeepsTheAccount) {
  LoggedIn();
  ASSERT_NE(nullptr, OpenProfile());
  ASSERT_TRUE(host().Click(kProfileCard + "/ButtonUnlink"));
  host().Advance(0.6);
  ASSERT_TRUE(host().Click(kAppConfirm + "/Panel/ButtonNo"));
  host().Advance(0.6);
  EXPECT_EQ(1, loginRow().login);
  EXPECT_EQ("10001", loginRow().fbId);
  EXPECT_TRUE(Shown(ProfileCard()->btnUnlink.Get()));
}

// The shared instance belongs to the profile popup's card. A leaderboard card must neither claim
// it nor hold a confirm popup, or the unlink answer could reach the wrong card.
TEST_F(UserDetailUITest, TheLeaderboardCardOpensTheProfilePopupAndNeverTakesTheAccountQuestion) {
  UserDetailUI* board = Card(true);
  EXPECT_EQ(nullptr, board->popupConfirmp.Get());
  EXPECT_NE(board, UserDetailUI::instance.Get());
  ASSERT_TRUE(host().Click("/Canvas/UserDetailTop/ButtonProfile"));
  host().Advance(0.6);
  EXPECT_TRUE(Active(test::kProfilePopup));
  EXPECT_TRUE(LoggedEvent("show_popup_profile"));
  // Opening the popup is what puts its own card into the shared instance, even though a
  // leaderboard card was there first.
  EXPECT_EQ(ProfileCard(), UserDetailUI::instance.Get());
}

}  // namespace
}  // namespace game::live
