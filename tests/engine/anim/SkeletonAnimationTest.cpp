/*
 * Plays animations on a skeleton built from data registered by name, and checks event times, track
 * changes, skins and cloning. SetUp registers a small "TestOrc" set, and MakeOrc creates an object
 * that uses it. The tests then drive the animation state and step the host, while the skin test
 * works on the pose without moving time. The registry is reached through static calls, so TearDown
 * clears it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TestHost::Options ExactSteps() {
  TestHost::Options options;
  // An exact binary fraction, so event times such as 0.5 s fall right on a step, here the 32nd.
  options.step = 1.0 / 64.0;
  return options;
}

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto data = std::make_shared<SkeletonData>("TestOrc");
    data->AddAnimation({"move", 1.0f, {{"footstep", 0.5f}}});
    // The 7 is the event's integer value; the time scale test counts only events that carry it.
    data->AddAnimation({"attack", 0.5f, {{"hit", 0.25f, 7}}});
    data->AddAnimation({"die", 0.75f, {}});
    // Skins store attachments by slot index and name, so the index returned here is needed for the
    // SetAttachment calls below.
    const int weapon = data->AddSlot("weapon", "axe");
    data->AddSlot("shadow");
    data->DefaultSkin()->SetAttachment(weapon, "axe",
                                       {"axe", Sprite::Make(SpriteShape::Diamond, Color::Gray(), "Axe")});
    // This skin answers to the same name "axe" with another sprite, so a change of skin shows
    // without changing the slot's attachment name. "sword" exists only here.
    auto red = std::make_shared<Skin>("red");
    red->SetAttachment(weapon, "axe", {"axe", Sprite::Make(SpriteShape::Diamond, Color::Red(), "Red axe")});
    red->SetAttachment(weapon, "sword", {"sword", Sprite::Make(SpriteShape::Diamond, Color::Red(), "Sword")});
    data->AddSkin(red);
    SkeletonDataRegistry::Register(data);
  }
  void TearDown() override { SkeletonDataRegistry::Clear(); }

  SkeletonAnimation* MakeOrc() {
    GameObject* object = GameObject::Create("Orc");
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData("TestOrc");
    return skeleton;
  }

  TestHost host{ExactSteps()};
};

TEST_F(SkeletonAnimationTest, AnimationEventFiresOncePerLoopAtItsTime) {
  SkeletonAnimation* orc = MakeOrc();
  std::vector<float> at;
  orc->state()->Event += [&](TrackEntry&, const SkeletonEventData& e) {
    if (e.name == "footstep") at.push_back(Time::time());
  };
  orc->loop = true;
  orc->SetAnimationName("move");
  host.Step(64 * 3);  // three loops
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.5f, 1e-4f);
  EXPECT_NEAR(at[1], 1.5f, 1e-4f);
  EXPECT_NEAR(at[2], 2.5f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsTheFigureAndAZeroScaleFreezesIt) {
  SkeletonAnimation* orc = MakeOrc();
  int hits = 0;
  orc->state()->Event += [&](TrackEntry&, const SkeletonEventData& e) { hits += e.intValue == 7 ? 1 : 0; };
  orc->timeScale = 2.0f;
  orc->SetAnimationName("attack");
  host.Step(8);  // 0.125 s at double speed reaches the hit at 0.25
  EXPECT_EQ(hits, 1);
  orc->timeScale = 0.0f;  // stunned
  // Read after the scale is set to 0 but before any further step, so it is the exact time the
  // track must keep.
  const float frozen = orc->state()->GetCurrent(0)->TrackTime();
  host.Step(64);
  EXPECT_EQ(orc->state()->GetCurrent(0)->TrackTime(), frozen);
}

TEST_F(SkeletonAnimationTest, SettingThePlayingNameAgainDoesNotRestartIt) {
  SkeletonAnimation* orc = MakeOrc();
  orc->loop = true;
  orc->SetAnimationName("move");
  host.Step(16);
  // The track entry serves as the identity of one playback: the same entry means the animation ran
  // on, a different one means it was started again.
  auto entry = orc->state()->GetCurrent(0);
  orc->SetAnimationName("move");
  EXPECT_EQ(orc->state()->GetCurrent(0), entry);
  orc->loop = false;  // the same name with another loop flag starts it again
  orc->SetAnimationName("move");
  EXPECT_NE(orc->state()->GetCurrent(0), entry);
  orc->SetAnimationName("fly");  // unknown: reported, nothing changes
  EXPECT_EQ(orc->AnimationName(), "move");
}

TEST_F(SkeletonAnimationTest, CompleteAndEndEventsOfAOneShotThenQueuedIdle) {
  SkeletonAnimation* orc = MakeOrc();
  std::vector<std::string> log;
  orc->state()->Complete += [&](TrackEntry& e) { log.push_back("complete:" + e.AnimationName()); };
  orc->state()->End += [&](TrackEntry& e) { log.push_back("end:" + e.AnimationName()); };
  orc->state()->SetAnimation(0, "attack", false);
  // With a delay of 0 the queued animation takes over when the attack is done, not at once.
  orc->state()->AddAnimation(0, "move", true, 0.0f);
  // 40 steps are 0.625 s: the attack ends at 0.5 s and "move" has run for only 0.125 s of its 1 s,
  // so it has logged nothing yet.
  host.Step(40);
  EXPECT_EQ(orc->AnimationName(), "move");
  EXPECT_EQ(log, (std::vector<std::string>{"complete:attack", "end:attack"}));
}

TEST_F(SkeletonAnimationTest, SkinsAttachmentsAndSetupPose) {
  SkeletonAnimation* orc = MakeOrc();
  Skeleton* pose = orc->skeleton();
  const int weapon = pose->FindSlotIndex("weapon");
  EXPECT_EQ(pose->GetAttachment(weapon)->sprite.label, "Axe");
  pose->SetSkin("red");
  EXPECT_EQ(pose->GetAttachment(weapon)->sprite.label, "Red axe");
  // Works only while the red skin is set, as the default skin has no "sword".
  pose->SetAttachment("weapon", "sword");
  EXPECT_EQ(pose->GetAttachment(weapon)->sprite.label, "Sword");
  // An unknown attachment, slot or skin name throws, unlike an unknown animation name, which
  // leaves the current animation playing.
  EXPECT_THROW(pose->SetAttachment("weapon", "bow"), std::invalid_argument);
  EXPECT_THROW(pose->SetAttachment("hat", "axe"), std::invalid_argument);
  EXPECT_THROW(pose->SetSkin("blue"), std::invalid_argument);
  // Puts back the attachment name that AddSlot was given, "axe" in place of "sword". The "shadow"
  // slot was added without one, so its attachment is null.
  pose->SetSlotsToSetupPose();
  EXPECT_EQ(pose->GetAttachmentName(weapon), "axe");
  EXPECT_EQ(pose->GetAttachment(pose->FindSlotIndex("shadow")), nullptr);

  // A skin built at run time (the hero's working skin with the equipped weapon).
  auto working = std::make_shared<Skin>("Skin");
  working->AddSkin(*orc->skeleton()->data().FindSkin("red"));
  // Same slot and name as the entry taken over from "red", so the weapon sprite becomes this one
  // while the slot still asks for "axe".
  working->SetAttachment(weapon, "axe", {"axe", Sprite::Make(SpriteShape::Diamond, Color::Blue(), "Bow")});
  pose->SetSkin(working);
  EXPECT_EQ(pose->GetAttachment(weapon)->sprite.label, "Bow");
}

TEST_F(SkeletonAnimationTest, TemplateSettingsBuildOnAwakeAndACloneGetsItsOwnState) {
  GameObject* object = GameObject::Create("Harpy");
  auto* skeleton = object->AddComponent<SkeletonAnimation>();
  // Without skeleton data the component is not usable yet; the three fields below only hold
  // settings until Initialize builds from them.
  EXPECT_FALSE(skeleton->valid());
  skeleton->skeletonDataName = "TestOrc";
  skeleton->startingAnimation = "move";
  skeleton->loop = true;
  skeleton->Initialize();
  GameObject* copy = Instantiate(object);
  auto* copied = copy->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(copied->valid());
  EXPECT_EQ(copied->AnimationName(), "move");
  EXPECT_NE(copied->state(), skeleton->state());
  // If the clone shared the original's state, this change would show in it too.
  skeleton->SetAnimationName("die");
  EXPECT_EQ(copied->AnimationName(), "move");
  EXPECT_THROW(skeleton->SetSkeletonData("Nobody"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
