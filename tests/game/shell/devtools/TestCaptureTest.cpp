/*
 * Drives the picture-taking scene through its button and the V key, and checks the texture it
 * makes, the image that shows it and the text with its two times. Every test starts from a freshly
 * loaded scene that has run for half a second. Input goes through the host, either as a click or
 * as queued key events followed by a step, and the results are read from both the scene objects
 * and the component's own state. Pictures are told apart by comparing the component's texture
 * handle before and after a press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/TestCapture.h"
#include "support/ControlSweep.h"

namespace game::shell {
namespace {

class TestCaptureTest : public ::testing::Test {
 public:
  void SetUp() override {
    CurveScenes::Register();
    host.LoadScene(CurveScenes::kCaptureTest);
    host.Advance(0.5);
  }

  TestCapture& capture() { return *host.Get("Canvas")->GetComponent<TestCapture>(); }
  engine::GameObject* image() { return host.Get("Canvas/Image"); }

  // Press and release fall in separate frames, so the key is up again on return and a second call
  // counts as a new press.
  void PressV() {
    engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::V));
    host.Step();
    engine::Input::Queue(engine::InputEvent::KeyRelease(engine::KeyCode::V));
    host.Step();
  }

  /// The two times of the text, "Before: b --- After: a".
  std::pair<float, float> Times() {
    // With "Before: 0.5 --- After: 0.5" the prefix is 8 characters long and the separator starts
    // at 11, so the first number is the 3 characters from 8 and the second starts at 23.
    const std::string text = host.TextOf("Canvas/TextTime");
    const std::string before = "Before: ";
    const std::string after = " --- After: ";
    EXPECT_EQ(text.rfind(before, 0), 0u) << text;
    const size_t split = text.find(after);
    EXPECT_NE(split, std::string::npos) << text;
    // EXPECT_NE does not end the method, so without this return std::stof would be handed text cut
    // at a meaningless position and could throw.
    if (split == std::string::npos) return {-1, -1};
    return {std::stof(text.substr(before.size(), split - before.size())),
            std::stof(text.substr(split + after.size()))};
  }

  /// The host's window takes another size, as a resized window or a turned phone does.
  void ResizeWindow(int width, int height) {
    // A cast to a reference throws std::bad_cast when the host runs another renderer, so the test
    // fails here instead of going on with a null pointer.
    dynamic_cast<engine::NullRenderer&>(host.app().GetSystem<engine::RenderSystem>()->renderer())
        .Resize(width, height);
  }

  engine::TestHost host;
};

TEST_F(TestCaptureTest, CaptureOrCloseTakesAPictureOfTheCameraAndShowsItWithItsTimes) {
  EXPECT_FALSE(image()->activeSelf());
  // Capturing has to begin before the click, because the message is logged while the click is
  // handled.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(host.Click("Canvas/CaptureOrClose"));
  // Read before the host steps again, so it is still the time of the frame in which the picture
  // was taken.
  const float now = engine::Time::time();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Took screenshot"), std::string::npos) << log;

  // Asked and done in the same frame: the picture is taken at its end.
  const auto [before, after] = Times();
  EXPECT_FLOAT_EQ(before, now);
  EXPECT_FLOAT_EQ(after, now);

  ASSERT_TRUE(image()->activeSelf());
  EXPECT_TRUE(capture()._captured);
  const engine::Texture2D& picture = *capture()._screenShot;
  EXPECT_EQ(picture.width(), 1080);
  EXPECT_EQ(picture.height(), 1920);
  EXPECT_EQ(picture.format(), engine::TextureFormat::RGB24);
  // Compares addresses: the image must show the very texture the component holds, not an equal
  // copy.
  EXPECT_EQ(image()->GetComponent<engine::ui::RawImage>()->texture.get(), &picture);
  EXPECT_EQ(image()->GetComponent<engine::ui::RectTransform>()->sizeDelta(), (engine::Vector2{1080, 1920}));

  // The picture is what the camera sees: the figures on its background.
  const engine::Camera& camera = *engine::Camera::main();
  // The figures carry no tag of their own, so the search also returns other untagged objects;
  // those without a sprite are skipped.
  for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
    const auto* sprite = figure->GetComponent<engine::SpriteRenderer>();
    if (!sprite) continue;
    SCOPED_TRACE(sprite->sprite.name);
    const engine::Vector2 at = camera.WorldToScreenPoint(figure->transform()->position());
    // The figure's world position is projected to the screen and cut to a whole pixel, which must
    // have the sprite's plain colour. This works because picture and screen have the same size
    // here, 1080 by 1920.
    EXPECT_EQ(picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), sprite->sprite.color);
  }
  EXPECT_EQ(picture.GetPixel(5, 5), camera.backgroundColor);
}

TEST_F(TestCaptureTest, ASecondPressHidesThePictureAndAThirdTakesANewOne) {
  ASSERT_TRUE(host.Click("Canvas/CaptureOrClose"));
  const auto first = capture()._screenShot;
  host.Advance(0.5);
  ASSERT_TRUE(host.Click("Canvas/CaptureOrClose"));
  EXPECT_FALSE(image()->activeSelf());
  EXPECT_FALSE(capture()._captured);
  EXPECT_EQ(capture()._screenShot, first);  // hiding takes no picture

  host.Advance(0.5);
  ASSERT_TRUE(host.Click("Canvas/CaptureOrClose"));
  EXPECT_TRUE(image()->activeSelf());
  EXPECT_NE(capture()._screenShot, first);
  // The text is renewed along with the picture: its first time is that of the third press, a good
  // half second after the second.
  EXPECT_FLOAT_EQ(Times().first, engine::Time::time());
}

TEST_F(TestCaptureTest, TheVKeyTakesAPictureEvenWhileOneIsShown) {
  PressV();
  ASSERT_TRUE(image()->activeSelf());
  const auto first = capture()._screenShot;
  const float firstTime = Times().first;
  host.Advance(0.5);
  // Unlike the button, which would hide the picture now, the key replaces it and leaves the image
  // showing.
  PressV();
  EXPECT_TRUE(image()->activeSelf());
  EXPECT_NE(capture()._screenShot, first);
  EXPECT_GT(Times().first, firstTime);
  // Another key takes none.
  const auto second = capture()._screenShot;
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::C));
  host.Step(2);
  EXPECT_EQ(capture()._screenShot, second);
}

TEST_F(TestCaptureTest, ThePictureKeepsTheScreenSizeItStartedWith) {
  // The scene has already started at 1080 by 1920 in SetUp, so a size read at the moment of
  // capture would give 720 by 1280 and fail below.
  ResizeWindow(720, 1280);
  host.Step();
  PressV();
  EXPECT_EQ(capture()._screenShot->width(), 1080);
  EXPECT_EQ(capture()._screenShot->height(), 1920);
}

TEST_F(TestCaptureTest, ItsButtonAnswersAPress) {
  auto fresh = [this]() -> engine::GameObject* {
    host.LoadScene(CurveScenes::kCaptureTest);
    host.Step();
    return host.Find("Canvas");
  };
  const auto pressed = stonewatch::test::SweepControls(host, {"picture test", fresh, 0.5, {}});
  // The whole list is compared, so a further control that gets pressed fails the test just as a
  // silent button does.
  EXPECT_EQ(pressed, std::vector<std::string>{"/Canvas/CaptureOrClose"});
}

}  // namespace
}  // namespace game::shell
