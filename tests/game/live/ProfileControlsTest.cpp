// Every control of the profile popup, of its account question and of the leaderboard's card answers a
// press: each is pressed once from a fresh screen, opened the way a player opens it, and one that
// leaves the screen as it was is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/live/ProfileTestSupport.h"
#include "game/live/UserDetailUI.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

class ProfileControlsTest : public test::ProfileFixture {
 public:
  /// Every app-wide popup put away, the account as `loggedIn` says, no question pending. A press of a
  /// link button is answered by the game service over the network, which a sweep on the virtual clock
  /// cannot wait for: logged out, the sweep runs without a service (the link buttons stay put), and
  /// the links themselves are pressed by the test below, which waits for the service.
  void FreshStart(bool loggedIn) {
    if (loggedIn) {
      server_.Configure();
    } else {
      Unconfigure();
    }
    for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
    host().Step();
    loginRow() = data::PlayerSaveLoginDBModel{loginRow().id};
    if (loggedIn) LoggedIn();
    online::SaveGameController::SetCloudChoicePending(false);
    social_->loggedIn = false;
  }
  engine::GameObject* FreshProfile(bool loggedIn) {
    FreshStart(loggedIn);
    return OpenProfile();
  }
  engine::GameObject* FreshQuestion() {
    FreshStart(true);
    online::SaveGameController::SetCloudChoicePending(true);
    if (!OpenProfile()) return nullptr;
    host().Advance(0.6);
    engine::GameObject* question = host().Find(test::kConfirmAccount);
    return question && question->activeInHierarchy() ? question : nullptr;
  }
  engine::GameObject* FreshBoardCard() {
    FreshStart(false);
    if (board_) engine::Destroy(board_->gameObject());
    host().Step();
    board_ = Card(true);
    return board_->gameObject();
  }

  static void ExpectPressed(const std::vector<std::string>& pressed,
                            std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not pressed";
    }
  }

  UserDetailUI* board_ = nullptr;
};

TEST_F(ProfileControlsTest, EveryControlOfTheProfilePopupAnswersAPressLoggedOutAndLoggedIn) {
  auto pressed = stonewatch::test::SweepControls(
      host(), {"profile, logged out", [this] { return FreshProfile(false); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClose"});
  pressed = stonewatch::test::SweepControls(
      host(), {"profile, logged in", [this] { return FreshProfile(true); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClose", "/UserDetail/ButtonUnlink"});
}

TEST_F(ProfileControlsTest, EveryControlOfTheAccountQuestionAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"account question", [this] { return FreshQuestion(); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonGetData", "/Panel/ButtonOverWrite"});
}

TEST_F(ProfileControlsTest, EveryControlOfTheLeaderboardCardAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"leaderboard card", [this] { return FreshBoardCard(); }, 1.5, {}});
  ExpectPressed(pressed, {"/ButtonProfile"});
}

TEST_F(ProfileControlsTest, EachLinkButtonOfEitherCardLinksANewAccount) {
  struct Case {
    const char* name;
    bool onTopUser;
    const char* button;
  };
  const std::vector<Case> cases = {{"profile, social", false, "ButtonLinkFb"},
                                   {"profile, platform", false, "ButtonLinkGoogle"},
                                   {"leaderboard, social", true, "ButtonLinkFb"},
                                   {"leaderboard, platform", true, "ButtonLinkGoogle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart(true);
    loginRow() = data::PlayerSaveLoginDBModel{loginRow().id};
    std::string cardPath;
    if (c.onTopUser) {
      FreshBoardCard();
      server_.Configure();
      board_->ReloadUserData();
      cardPath = "/Canvas/UserDetailTop";
    } else {
      ASSERT_NE(nullptr, OpenProfile());
      cardPath = test::kProfileCard;
    }
    auto* card = host().Find(cardPath)->GetComponent<UserDetailUI>();
    ASSERT_TRUE(host().Click(cardPath + "/" + c.button));
    ASSERT_TRUE(Until([&] { return Shown(card->btnUnlink.Get()); })) << "the card never showed the account";
    Settle();
    EXPECT_EQ(1, loginRow().login);
    EXPECT_FALSE(Shown(card->btnLinkFb->gameObject()));
  }
}

}  // namespace
}  // namespace game::live
