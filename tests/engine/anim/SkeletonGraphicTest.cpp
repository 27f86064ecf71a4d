/*
 * Plays an idle animation on a UI skeleton while the game's time scale is 0 and checks that its
 * track still advances, then that ClearState leaves it without a valid skeleton.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TEST(SkeletonGraphicTest, UiPreviewPlaysItsIdleOnRealTime) {
  TestHost::Options options;
  options.step = 1.0 / 64.0;
  TestHost host(options);
  auto data = std::make_shared<SkeletonData>("TestKnight");
  data->AddAnimation({"Idle", 1.0f});
  data->AddSkin(std::make_shared<Skin>("Skin"));
  SkeletonDataRegistry::Register(data);

  GameObject* preview = GameObject::Create("HeroPreview");
  auto* graphic = preview->AddComponent<SkeletonGraphic>();
  // Adding the graphic gave the object a RectTransform; the test never adds one itself.
  EXPECT_NE(preview->GetComponent<ui::RectTransform>(), nullptr);
  graphic->SetSkeletonData("TestKnight");
  graphic->skeleton()->SetSkin("Skin");
  graphic->SetAnimationName("Idle");
  Time::SetTimeScale(0.0f);  // the battle is paused; the preview still moves
  host.Step(16);
  EXPECT_EQ(graphic->AnimationName(), "Idle");
  // 16 steps of 1/64 s are 0.25 s of real time, although scaled time has not moved.
  EXPECT_FLOAT_EQ(graphic->state()->GetCurrent(0)->TrackTime(), 0.25f);
  Time::SetTimeScale(1.0f);
  graphic->ClearState();
  EXPECT_FALSE(graphic->valid());
  // There is no fixture here, so the test empties the shared registry itself.
  SkeletonDataRegistry::Clear();
}

}  // namespace
}  // namespace engine
