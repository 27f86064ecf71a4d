// The social-network sign-in the game keeps: one log-in at a time once the SDK has started, the
// diagnostics of each result, the announcement of a log-in and the profile's name and picture, the
// friends' pictures, and the log-in asked for by sharing. Pictures come from a loopback server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/online/FacebookController.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using platform::SocialNetworkDouble;
using Outcome = SocialNetworkDouble::Outcome;

// A 2 x 2 PNG: a red column and a blue one.
const std::string kPicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\xff\x19\x60"
    "\x0c\x00\x43\xce\x07\xf9\x58\xed\x66\xa0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// Pictures on 127.0.0.1: "/pic.png" the picture, "/broken.png" bytes that are no picture, "/huge.png"
// more than a picture may bring, "/missing.png" a 404.
class PictureServer {
 public:
  // Binds the routes, starts the serving thread and returns once the loop runs. The three handlers
  // raise the counter before they fill in the body, so a counted request may still have its answer
  // on the way. A path without a route, such as "/missing.png", gets the library's 404 and is not
  // counted.
  PictureServer() {
    server_.Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(kPicture, "image/png");
    });
    server_.Get("/broken.png", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content("this is not a picture", "image/png");
    });
    server_.Get("/huge.png", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // The body starts with the valid 74-byte picture and goes on with kPictureMaxBytes zeros,
      // which puts it 74 bytes over the cap. A refusal therefore comes from the size and not from
      // an unknown format.
      res.set_content(kPicture + std::string(FacebookController::kPictureMaxBytes, '\0'), "image/png");
    });
    // One request per connection: an idle kept-alive connection would hold the stop for seconds.
    server_.set_keep_alive_max_count(1);
    // Binding comes before the thread, since Url needs the port, and a port picked by the system
    // keeps parallel runs apart.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the loop runs is lost, so the loop must be running first.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~PictureServer() {
    // The stop has to come before the join: listen_after_bind returns after a stop, and a join
    // without one would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Atomic because the handlers count on the server's threads while the test reads on its own.
  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// The graph answer for a profile picture, with the address nested under "data". The address goes
// in unescaped, so it must hold no quote or backslash.
std::string PictureAnswer(const std::string& url) {
  return R"({"data":{"height":128,"url":")" + url + R"("}})";
}

class FacebookControllerTest : public stonewatch::test::GameTest {
 public:
  // The raw pointer is taken before the double moves into SocialNetwork, which owns it from then
  // on. The tests script the double through sdk_.
  FacebookControllerTest() {
    auto sdk = std::make_unique<SocialNetworkDouble>();
    sdk_ = sdk.get();
    platform::SocialNetwork::Set(std::move(sdk));
    FacebookController::Loginface += [this] { ++announced_; };
  }

  /// The controller on its own object, enabled (which starts the SDK).
  FacebookController* Make() {
    controller_ = FacebookController::GetInstance();
    // This frame lets the controller start, so whatever the start must meet (a session, a failing
    // init, graph answers) has to be scripted before Make is called.
    host_.Step();
    return controller_;
  }

  /// The graph path of the profile picture of `id`.
  static std::string PicturePath(const std::string& id) {
    // Used as a key into graphAnswers, so it has to match the controller's query character for
    // character. For "10001" it gives "/10001/picture?g&width=128&height=128&redirect=false".
    return "/" + id + "/picture?g&width=128&height=128&redirect=false";
  }

  /// Steps until `done`, waiting for the loopback server between frames.
  bool Until(const std::function<bool()>& done) { return host_.StepUntil(done, 10.0); }

  engine::TestHost host_;
  SocialNetworkDouble* sdk_ = nullptr;
  FacebookController* controller_ = nullptr;
  // Counts how often Loginface is raised.
  int announced_ = 0;
};

TEST_F(FacebookControllerTest, TwoLogInsAskedWhileTheSdkStartsSendOneOnceItHasStarted) {
  // A failing init holds the SDK unstarted, so both log-ins below are asked for while the
  // controller is still waiting.
  sdk_->initSucceeds = false;
  sdk_->loginOutcome = Outcome::Stall;  // the log-in screen stays up
  Make();
  controller_->CallFBLogin();
  controller_->CallFBLogin();
  host_.Advance(2.0);
  EXPECT_TRUE(sdk_->loginPermissions.empty()) << "nothing before the SDK has started";

  // The SDK becomes ready behind the controller's back. Half a second of frames is enough for the
  // waiting log-in to notice.
  sdk_->initialized = true;
  host_.Advance(0.5);
  ASSERT_EQ(sdk_->loginPermissions.size(), 1u);
  EXPECT_EQ(sdk_->loginPermissions[0], (std::vector<std::string>{"public_profile", "email", "user_friends"}));
  // The stalled log-in is still open, so the one-at-a-time flag has to stay up.
  EXPECT_TRUE(controller_->loginOnce);
  // A further second shows that the second request was dropped and not queued behind the first.
  host_.Advance(1.0);
  EXPECT_EQ(sdk_->loginPermissions.size(), 1u);

  // Release ends the stalled log-in. No frame is stepped before the checks, so the flag and the
  // announcement must follow within the call itself.
  sdk_->Release(Outcome::Succeed);
  EXPECT_FALSE(controller_->loginOnce);
  EXPECT_EQ(announced_, 1);
}

TEST_F(FacebookControllerTest, APlayerLoggedInAtStartIsAnnouncedWithoutATapAndGetsNameAndPicture) {
  PictureServer pictures;
  // Session and answers are in place before Make, because the start finds the session and asks for
  // name and picture by itself.
  sdk_->loggedIn = true;
  sdk_->graphAnswers[PicturePath(sdk_->userId)] = PictureAnswer(pictures.Url("/pic.png"));
  sdk_->graphAnswers[FacebookController::kNameQuery] = R"({"id":"10001","first_name":"Ann"})";
  Make();
  EXPECT_EQ(announced_, 1);
  EXPECT_TRUE(sdk_->loginPermissions.empty());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::Facebook_Logged), 1);
  EXPECT_EQ(FacebookController::userID.Value(), "10001");
  EXPECT_EQ(controller_->facebookPlayerID, "10001");
  EXPECT_EQ(FacebookController::userName.Value(), "Ann");

  // The name is there after Make's frame, but the picture comes over a real connection and needs
  // frames until it lands.
  ASSERT_TRUE(Until([] { return FacebookController::profilePic.Value() != nullptr; }));
  const std::shared_ptr<engine::Texture2D> picture = FacebookController::profilePic;
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 2);
  // Both rows of the picture are alike, so these two pixels tell left from right but say nothing
  // about the row order.
  EXPECT_EQ(picture->GetPixel(0, 0), engine::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(picture->GetPixel(1, 1), engine::Color::FromBytes(0, 0, 255));
}

struct ResultCase {
  const char* name;
  // nullopt means that no result came at all, which differs from a result whose fields are all
  // empty: "Null Response" against "Empty Response".
  std::optional<platform::SocialLoginResult> result;
  const char* status;
  const char* lastResponse;
  int announced;
};

TEST_F(FacebookControllerTest, EachLogInResultLeavesItsDiagnosticsAndOnlyASuccessIsAnnounced) {
  // The fields of a result are the error text, the cancelled flag and the raw answer. An expected
  // status of "Ready" means the status was left as the loop set it.
  const ResultCase cases[] = {
      {"no result", std::nullopt, "Ready", "Null Response\n", 0},
      {"error", platform::SocialLoginResult{"log-in failed", false, ""}, "Error - Check log for details",
       "Error Response:\nlog-in failed", 0},
      {"cancelled", platform::SocialLoginResult{"", true, "{\"cancelled\":true}"},
       "Cancelled - Check log for details", "Cancelled Response:\n{\"cancelled\":true}", 0},
      {"empty", platform::SocialLoginResult{"", false, ""}, "Ready", "Empty Response\n", 0},
      {"success", platform::SocialLoginResult{"", false, "{\"user_id\":\"10001\"}"},
       "Success - Check log for details", "Success Response:\n{\"user_id\":\"10001\"}", 1},
  };
  Make();
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    announced_ = 0;
    controller_->status = "Ready";
    // Raised by hand, so the check below proves that HandleResult itself lowers it, whatever the
    // result.
    controller_->loginOnce = true;
    controller_->HandleResult(c.result);
    EXPECT_FALSE(controller_->loginOnce);
    EXPECT_EQ(controller_->Status(), c.status);
    EXPECT_EQ(controller_->LastResponse(), c.lastResponse);
    EXPECT_EQ(announced_, c.announced);
  }
}

TEST_F(FacebookControllerTest, ACancelledLogInFromTheSdkRaisesNothing) {
  // Here the cancellation travels the whole way through the SDK double, where the table test above
  // hands results straight to HandleResult.
  sdk_->loginOutcome = Outcome::Cancel;
  Make();
  controller_->CallFBLogin();
  host_.Step();
  EXPECT_EQ(controller_->Status(), "Cancelled - Check log for details");
  EXPECT_EQ(announced_, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(services::PlayerPreferDefined::Facebook_Logged));
}

TEST_F(FacebookControllerTest, ShareAsksForALogInAtTheNextFrameOnlyWithoutASession) {
  sdk_->loginOutcome = Outcome::Stall;
  Make();
  // Share raises two flags and sends nothing yet; the next frame turns LoginEnable into the log-in
  // and lowers it again.
  controller_->Share();
  EXPECT_TRUE(controller_->LoginEnable);
  EXPECT_TRUE(controller_->loginForSharing);
  EXPECT_TRUE(sdk_->loginPermissions.empty()) << "carried out at the next frame";
  host_.Step();
  EXPECT_FALSE(controller_->LoginEnable);
  EXPECT_EQ(sdk_->loginPermissions.size(), 1u);

  sdk_->Release(Outcome::Succeed);
  // Lowered by hand, so the last check can tell whether the second Share raised it again.
  controller_->loginForSharing = false;
  controller_->Share();
  EXPECT_FALSE(controller_->LoginEnable) << "logged in: nothing to do";
  EXPECT_FALSE(controller_->loginForSharing);
}

TEST_F(FacebookControllerTest, APictureThatIsUnsafeMissingTooBigOrBrokenLeavesTheOldOne) {
  PictureServer pictures;
  Make();
  // The session appears after Make, so the start does not fetch a picture and the request below is
  // the test's own.
  sdk_->loggedIn = true;
  sdk_->graphAnswers[PicturePath("10001")] = PictureAnswer(pictures.Url("/pic.png"));
  controller_->GetPicture("10001");
  ASSERT_TRUE(Until([] { return FacebookController::profilePic.Value() != nullptr; }));
  // Keeps the first texture alive, so the loop can compare by pointer: even an equal picture
  // loaded anew would count as a change.
  const std::shared_ptr<engine::Texture2D> first = FacebookController::profilePic;

  struct Case {
    const char* name;
    std::string answer;
    // Requests the server is expected to count. "not found" has 0 because its path has no counting
    // route.
    int requests;
  };
  const Case cases[] = {
      {"not a picture", PictureAnswer(pictures.Url("/broken.png")), 1},
      {"over the cap", PictureAnswer(pictures.Url("/huge.png")), 1},
      {"not found", PictureAnswer(pictures.Url("/missing.png")), 0},
      {"plain http to another host", PictureAnswer("http://pictures.example.com/pic.png"), 0},
      {"no address", R"({"data":{}})", 0},
      {"not JSON", "<html>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = pictures.requests;
    sdk_->graphAnswers[PicturePath("10001")] = c.answer;
    controller_->GetPicture("10001");
    // A case that expects a request stops at its arrival, within 10 s. The others use up the full
    // 0.3 s, which gives an unwanted request time to show.
    host_.StepUntil([&] { return pictures.requests > before; }, c.requests ? 10.0 : 0.3);
    host_.Step(5);
    host_.StepUntil([] { return false; }, 0.3);  // any answer on its way lands
    EXPECT_EQ(pictures.requests - before, c.requests);
    EXPECT_EQ(FacebookController::profilePic.Value(), first);
  }
}

TEST_F(FacebookControllerTest, FriendsAreKnownOnceAndOnlyKnownFriendsGetTheirPictures) {
  PictureServer pictures;
  Make();
  sdk_->loggedIn = true;
  FacebookController::AddFriend({"u1", "fb-1", nullptr, 3, {}});
  // The same user id with another Facebook id: the entry is dropped and the first one stays, so
  // two friends remain and the first keeps "fb-1".
  FacebookController::AddFriend({"u1", "fb-other", nullptr, 9, {}});
  FacebookController::AddFriend({"u2", "fb-2", nullptr, 4, {}});
  ASSERT_EQ(FacebookController::Friends.Value().size(), 2u);
  EXPECT_EQ(FacebookController::Friends.Value()[0].FacebookID, "fb-1");

  sdk_->graphAnswers[FacebookController::kFriendsQuery] =
      R"({"data":[{"id":"fb-1","picture":{"data":{"url":")" + pictures.Url("/pic.png") +
      R"("}}},{"id":"fb-unknown","picture":{"data":{"url":")" + pictures.Url("/pic.png") + R"("}}}]})";
  controller_->GetFriendsPicture();
  ASSERT_TRUE(Until([] { return FacebookController::Friends.Value()[0].picture != nullptr; }));
  // More frames after the first picture, so that a fetch for the unknown friend would be counted
  // too.
  host_.StepUntil([] { return false; }, 0.3);
  EXPECT_EQ(pictures.requests, 1) << "the unknown friend's picture is not fetched";
  EXPECT_EQ(FacebookController::Friends.Value()[1].picture, nullptr);

  auto picture = std::make_shared<engine::Texture2D>(1, 1);
  // Friends are looked up here by user id, not by Facebook id. An id that nobody has is passed
  // over.
  FacebookController::SetPicture("u2", picture);
  FacebookController::SetPicture("nobody", nullptr);
  EXPECT_EQ(FacebookController::Friends.Value()[1].picture, picture);
}

TEST_F(FacebookControllerTest, ALaterControllerRemovesItsOwnObject) {
  Make();
  engine::GameObject* second = engine::GameObject::Create("AnotherFacebook");
  // Added by hand, since GetInstance would hand back the controller that already exists.
  second->AddComponent<FacebookController>();
  host_.Step();
  // The first controller stays the shared one, and the later one goes without starting the SDK
  // again.
  EXPECT_EQ(FacebookController::THIS.Get(), controller_);
  EXPECT_EQ(engine::FindObjectsOfType<FacebookController>().size(), 1u);
  EXPECT_EQ(sdk_->inits, 1) << "the SDK is started once";
}

}  // namespace
}  // namespace game::online
