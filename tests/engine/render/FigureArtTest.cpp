/*
 * Checks that a figure drawn from separate pictures is posed by its animation and put together in
 * the right place. The first test asks PoseFor for angles and body values and needs no art. The
 * others load pictures and register skeletons, set an animation on a SkeletonInstance, draw it and
 * read pixels at spots worked out from the pose. ArtLibrary and SkeletonDataRegistry are both
 * static, so the fixture fills them before a test and clears them after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/render/ArtFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FigureArt.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

using test::ArtFixture;

TEST(FigureArtPoseTest, EachAnimationHoldsThePartsAsTheArtConventionsSay) {
  using P = FigurePart;
  // One part's expected angle in degrees at a phase from 0 to 1; arm is passed on as PoseFor's
  // third argument.
  struct Case {
    const char* animation;
    float phase;
    bool arm;
    P part;
    float angle;
  };
  // Phases are picked where the motion peaks or turns: the front leg is at 20 a quarter through
  // "move" and at -20 at three quarters, with the back leg opposite. An attack draws the arm to
  // 70, swings it to -30 and ends at 0. "Idle" with a capital is posed too, and the unknown
  // "dance" leaves the arm at 0.
  const std::vector<Case> cases = {
      {"idle", 0.25f, true, P::Head, 3.0f},        {"Idle", 0.25f, true, P::ArmFront, 5.0f},
      {"idle", 0.25f, true, P::ArmBack, -5.0f},    {"idle", 0.25f, true, P::WingFront, 10.0f},
      {"move", 0.25f, true, P::LegFront, 20.0f},   {"move", 0.75f, true, P::LegFront, -20.0f},
      {"move", 0.25f, true, P::LegBack, -20.0f},   {"move", 0.25f, true, P::WingBack, -25.0f},
      {"attack", 0.0f, true, P::ArmFront, 0.0f},   {"attack", 0.4f, true, P::ArmFront, 70.0f},
      {"attack", 0.6f, true, P::ArmFront, -30.0f}, {"attack", 1.0f, true, P::ArmFront, 0.0f},
      {"attack", 0.5f, true, P::Head, 5.0f},       {"attack", 0.5f, false, P::Head, 12.0f},
      {"skill2", 0.5f, true, P::ArmFront, 120.0f}, {"showPower", 0.5f, true, P::ArmBack, -120.0f},
      {"skill", 0.0f, true, P::ArmFront, 0.0f},    {"dance", 0.5f, true, P::ArmFront, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.phase));
    EXPECT_NEAR(FigureArt::PoseFor(c.animation, c.phase, c.arm)[c.part], c.angle, 1e-3f);
  }

  // Values for the figure as a whole, beside the angles of its parts.
  struct Whole {
    const char* animation;
    float phase;
    bool arm;
    float rise, scale, tip, sink;
  };
  // Dying reaches its full tip of 80 by phase 0.6 and holds it while the sink goes on from 0.09 to
  // 0.15. "jumpUp" ends at the -0.6 where "jumpDown" begins, so the two join without a jerk. An
  // attack moves the body itself only when arm is false.
  const std::vector<Whole> wholes = {
      {"idle", 0.5f, true, 0.02f, 1.0f, 0.0f, 0.0f},     {"move", 0.25f, true, 0.04f, 1.0f, 0.0f, 0.0f},
      {"attack", 0.5f, false, -0.08f, 1.0f, 0.0f, 0.0f}, {"attack", 0.5f, true, 0.0f, 1.0f, 0.0f, 0.0f},
      {"skill1", 0.5f, true, 0.0f, 1.06f, 0.0f, 0.0f},   {"die", 0.6f, true, 0.0f, 1.0f, 80.0f, 0.09f},
      {"die", 1.0f, true, 0.0f, 1.0f, 80.0f, 0.15f},     {"jumpUp", 1.0f, true, 0.0f, 1.0f, 0.0f, -0.6f},
      {"jumpDown", 0.0f, true, 0.0f, 1.0f, 0.0f, -0.6f}, {"jumpDown", 1.0f, true, 0.0f, 1.0f, 0.0f, 0.0f},
  };
  for (const Whole& w : wholes) {
    SCOPED_TRACE(std::string(w.animation) + " at " + std::to_string(w.phase));
    const FigurePose pose = FigureArt::PoseFor(w.animation, w.phase, w.arm);
    EXPECT_NEAR(pose.bodyRise, w.rise, 1e-3f);
    EXPECT_NEAR(pose.bodyScale, w.scale, 1e-3f);
    EXPECT_NEAR(pose.tip, w.tip, 1e-3f);
    EXPECT_NEAR(pose.sink, w.sink, 1e-3f);
  }
}

class FigureArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ArtLibrary::LoadFolder(art.folder()));
    // The skeleton bears the name that precedes the slash in "Dummy/body" and "Dummy/arm_front".
    auto data = std::make_shared<SkeletonData>("Dummy");
    data->AddAnimation({"idle", 1.0f, {}});
    data->AddAnimation({"skill", 1.0f, {}});
    SkeletonDataRegistry::Register(data);
    // A registered skeleton for which there are no pictures, used by the last test.
    auto none = std::make_shared<SkeletonData>("Undrawn");
    none->AddAnimation({"idle", 1.0f, {}});
    SkeletonDataRegistry::Register(none);
    // Comes after Register, so that the name can be found in the registry.
    figure.Initialize("Dummy");
  }
  void TearDown() override {
    ArtLibrary::Clear();
    SkeletonDataRegistry::Clear();
  }

  // The figure's 40 x 60 canvas drawn at twice its size: the shoulder lands at (22, 60), the arm hangs
  // from it down to y 100 at rest.
  std::unique_ptr<SoftwareRenderer> Draw(bool flipX = false) {
    auto r = std::make_unique<SoftwareRenderer>(80, 120);
    r->BeginFrame(Color::Black());
    // EXPECT, because a fatal ASSERT may only stand in a function that returns void.
    EXPECT_TRUE(FigureArt::Draw(*r, figure, {0, 0, 80, 120}, Color::White(), 0.0f, flipX));
    r->EndFrame();
    return r;
  }

  // Alpha is left out; only the colour on the surface counts here.
  static bool Is(Color pixel, Color want) {
    return std::abs(pixel.r - want.r) < 0.08f && std::abs(pixel.g - want.g) < 0.08f &&
           std::abs(pixel.b - want.b) < 0.08f;
  }

  ArtFixture art;
  SkeletonInstance figure;
};

TEST_F(FigureArtTest, TheBodyAndArmStandWhereTheyWereDrawn) {
  EXPECT_TRUE(FigureArt::Has(figure));
  figure.SetAnimationName("idle", true);
  const auto r = Draw();
  EXPECT_TRUE(Is(r->ReadPixel(40, 100), ArtFixture::kGrey));
  // Within the arm, which hangs from y 60 to 100; (40, 30) further down lies above the body's top.
  EXPECT_TRUE(Is(r->ReadPixel(22, 90), ArtFixture::kMagenta));
  EXPECT_TRUE(Is(r->ReadPixel(40, 30), Color::Black()));
}

TEST_F(FigureArtTest, ASkillRaisesTheArmAboutItsShoulder) {
  figure.SetAnimationName("skill", false);
  // Half of the one-second animation gives phase 0.5, where the front arm is at its 120 degrees.
  figure.Update(0.5f);
  const auto r = Draw();
  // Turned 120 degrees clockwise about (22, 60), the hand points up and to the left; with the body
  // grown by 6 % about the feet the shoulder moves a little, so the checks sit well inside the arm.
  EXPECT_FALSE(Is(r->ReadPixel(22, 90), ArtFixture::kMagenta));
  // This is 14 left of and 12 above the resting shoulder, about 18 away and so well within the
  // arm's length of 40.
  EXPECT_TRUE(Is(r->ReadPixel(8, 48), ArtFixture::kMagenta));
}

TEST_F(FigureArtTest, AMirroredFigureHoldsItsArmOnTheOtherSide) {
  figure.SetAnimationName("idle", true);
  const auto r = Draw(true);
  // Mirrored across the width of 80, the shoulder's x of 22 becomes 58.
  EXPECT_TRUE(Is(r->ReadPixel(58, 90), ArtFixture::kMagenta));
  EXPECT_FALSE(Is(r->ReadPixel(22, 90), ArtFixture::kMagenta));
}

TEST_F(FigureArtTest, AKindWithoutPartsIsLeftToThePlaceholder) {
  SkeletonInstance undrawn;
  undrawn.Initialize("Undrawn");
  SoftwareRenderer r(20, 20);
  r.BeginFrame(Color::Black());
  EXPECT_FALSE(FigureArt::Has(undrawn));
  // Draw must refuse before it puts anything down, so that the caller can still draw a
  // placeholder; the frame stays one colour.
  EXPECT_FALSE(FigureArt::Draw(r, undrawn, {0, 0, 20, 20}, Color::White()));
  r.EndFrame();
  EXPECT_EQ(r.CountPixelsUnlike(0, 0), 0);
}

}  // namespace
}  // namespace engine
