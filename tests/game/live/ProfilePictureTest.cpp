// Profile pictures come from the picture host (the loopback server here): only for social-network ids,
// only from a usable host, capped in size, and a picture that can't be had leaves the old one.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/live/ProfilePicture.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

// Runs ProfilePicture::Load as a routine on an Image while a loopback server answers and records
// the picture requests. The loading tests build a canvas with a placeholder, step frames until the
// routine ends, then compare the image's sprite and the server's records with what was expected.
// The address test needs no request: it changes the host setting in the environment and compares
// the strings PictureAddress returns.
class ProfilePictureTest : public stonewatch::test::GameTest {
 public:
  // Tests that never set kHostSetting themselves rely on this call for their requests to reach
  // server_.
  ProfilePictureTest() { server_.ConfigurePictures(); }

  /// An image showing a placeholder, as a cell starts.
  engine::ui::Image* Placeholder() {
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::ui::Image* image = engine::ui::UIFactory::CreateImage(
        "Avatar", canvas->transform(), {}, {80, 80}, engine::Color::White(),
        engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::FromBytes(90, 90, 90), "?"));
    host_.Step();
    return image;
  }
  /// Runs the load of `userId` into `image` to its end.
  bool Load(engine::ui::Image* image, const std::string& userId) {
    engine::RoutineHandle load = image->StartRoutine(ProfilePicture::Load(userId, image));
    // False means the load was still running after 10 seconds. True says only that it ended, not
    // that a picture came, so callers check the sprite themselves.
    return host_.StepUntil([&] { return !load.IsRunning(); }, 10.0);
  }

  // Declared before server_, so it is built first and destroyed last.
  engine::TestHost host_;
  ::test::GameServiceServer server_;
};

TEST_F(ProfilePictureTest, TheAddressIsTheHostThenTheIdThenThePathForSocialIdsAndUsableHostsOnly) {
  struct Case {
    const char* host;  // null: the setting is absent
    std::string id;
    std::string address;
  };
  // The longest id accepted: 32 digits give an address, and the same string with one more digit
  // gives an empty one.
  const std::string digits32(32, '7');
  const std::vector<Case> cases = {
      {"https://graph.example.com", "1234", "https://graph.example.com/1234/picture?type=large"},
      {"https://graph.example.com/", "1234", "https://graph.example.com/1234/picture?type=large"},
      {"https://cdn.example.com/v2", "55", "https://cdn.example.com/v2/55/picture?type=large"},
      {"http://127.0.0.1:8080", "9", "http://127.0.0.1:8080/9/picture?type=large"},
      {"https://graph.example.com", digits32,
       "https://graph.example.com/" + digits32 + "/picture?type=large"},
      // Ids that are not plain numbers of bounded length never enter an address.
      {"https://graph.example.com", digits32 + "7", ""},
      {"https://graph.example.com", "", ""},
      {"https://graph.example.com", "g123456", ""},
      {"https://graph.example.com", "12a", ""},
      {"https://graph.example.com", "../12", ""},
      {"https://graph.example.com", "12?x=1", ""},
      {"https://graph.example.com", "12/34", ""},
      {"https://graph.example.com", "-12", ""},
      // Hosts the requests would refuse, or whose query would swallow the path.
      {nullptr, "1234", ""},
      {"", "1234", ""},
      {"http://graph.example.com", "1234", ""},
      {"ftp://graph.example.com", "1234", ""},
      {"https://graph.example.com/?a=1", "1234", ""},
      {"https://graph.example.com/#top", "1234", ""},
      {"https://graph.example.com/ x", "1234", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host ? c.host : "(unset)") + " + " + c.id);
    // The setting changes between calls in one process, so PictureAddress has to read it afresh
    // each time. A null host must unset it, or the previous row's host would still apply.
    if (c.host) {
      ::setenv(ProfilePicture::kHostSetting, c.host, 1);
    } else {
      ::unsetenv(ProfilePicture::kHostSetting);
    }
    EXPECT_EQ(c.address, ProfilePicture::PictureAddress(c.id));
  }
}

TEST_F(ProfilePictureTest, ADownloadedPictureReplacesThePlaceholder) {
  server_.SetPicture(::test::MakePng(24, 12, 0xD04020FF));
  engine::ui::Image* image = Placeholder();
  ASSERT_TRUE(Load(image, "100200300"));
  EXPECT_EQ(std::vector<std::string>{"/100200300/picture?type=large"}, server_.PictureRequests());
  ASSERT_TRUE(image->sprite.has_value());
  ASSERT_NE(nullptr, image->sprite->picture);
  EXPECT_EQ(24, image->sprite->picture->width);
  EXPECT_EQ(12, image->sprite->picture->height);
  // MakePng takes the colour with alpha last and the decoded pixel has it first: 0xD04020FF
  // becomes 0xFFD04020.
  EXPECT_EQ(0xFFD04020u, image->sprite->picture->argb.front());
}

TEST_F(ProfilePictureTest, APictureThatCannotBeHadLeavesTheOldOne) {
  struct Case {
    const char* name;
    ::test::PictureMode mode;
  };
  const std::vector<Case> cases = {
      {"HTTP 404", ::test::PictureMode::NotFound},
      {"bytes that are no picture", ::test::PictureMode::NotAnImage},
      {"a body over the cap", ::test::PictureMode::HugeBody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.SetPictureMode(c.mode);
    engine::ui::Image* image = Placeholder();
    // Copied by value, because a reference would compare the image's sprite with itself after the
    // load.
    const engine::Sprite before = *image->sprite;
    ASSERT_TRUE(Load(image, "42"));
    EXPECT_EQ(before, *image->sprite);
  }
  // One request per mode shows that the server's answer caused each failure, not a refused id. It
  // is counted before the host is pointed elsewhere.
  EXPECT_EQ(cases.size(), server_.PictureRequests().size());

  // A host where nothing listens.
  server_.SetPictureMode(::test::PictureMode::Normal);
  ::setenv(ProfilePicture::kHostSetting, "http://127.0.0.1:1", 1);
  engine::ui::Image* image = Placeholder();
  const engine::Sprite before = *image->sprite;
  ASSERT_TRUE(Load(image, "42"));
  EXPECT_EQ(before, *image->sprite);
}

TEST_F(ProfilePictureTest, AnIdThatIsNoSocialIdMakesNoRequest) {
  engine::ui::Image* image = Placeholder();
  const engine::Sprite before = *image->sprite;
  for (const char* id : {"g1234", "../../GameService/LoginServlet", "1234?type=small", ""}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(Load(image, id));
    EXPECT_EQ(before, *image->sprite);
  }
  // Unchanged sprites would not prove this, since a failed request leaves the old sprite too; the
  // server's own records do.
  EXPECT_TRUE(server_.PictureRequests().empty());
  EXPECT_EQ(0u, server_.PostCount());
}

TEST_F(ProfilePictureTest, APictureArrivingAfterItsImageWentAwayIsDropped) {
  engine::ui::Image* image = Placeholder();
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  host_.Step();
  // The routine runs on the owner's image and only refers to this one, so destroying the target
  // does not destroy the object that runs the load.
  engine::ObjectRef<engine::ui::Image> target = image;
  engine::RoutineHandle load =
      owner->AddComponent<engine::ui::Image>()->StartRoutine(ProfilePicture::Load("77", target));
  engine::Destroy(image->gameObject());
  ASSERT_TRUE(host_.StepUntil([&] { return !load.IsRunning(); }, 10.0));
  // The reference reads as empty once its object is destroyed, which is how a holder can tell that
  // the image is gone.
  EXPECT_FALSE(target);
}

}  // namespace
}  // namespace game::live
