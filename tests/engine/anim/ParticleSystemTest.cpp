/*
 * Counts live particles after a known number of 1/64 s steps to check emission rate, lifetime,
 * duration, bursts and the particle cap. The particle tests set a system's public fields and let
 * the fixture's host move time. The sprite sheet test needs no host, because it works on the
 * settings module alone.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TestHost::Options ExactSteps() {
  TestHost::Options options;
  options.step = 1.0 / 64.0;
  return options;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  TestHost host{ExactSteps()};
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  GameObject* object = GameObject::Create("Channel");
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->rateOverTime = 16.0f;
  particles->startLifetime = 0.5f;
  EXPECT_TRUE(particles->isPlaying());  // plays when switched on
  host.Step(32);                        // 0.5 s: 8 emitted, none old enough to die yet
  EXPECT_EQ(particles->particleCount(), 8);
  host.Step(64);  // steady state: what half a second emits
  EXPECT_EQ(particles->particleCount(), 8);
  particles->Stop();
  // 33 steps are 0.516 s, just over the 0.5 s lifetime, so even a particle emitted right before
  // Stop is gone.
  host.Step(33);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_TRUE(particles->isStopped());
}

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDurationAndBurstsAndCapsWork) {
  GameObject* object = GameObject::Create("Upgrade");
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->playOnAwake = false;
  particles->loop = false;
  particles->duration = 0.25f;
  particles->rateOverTime = 40.0f;
  particles->startLifetime = 2.0f;
  particles->maxParticles = 25;
  // A new system plays at once, as the test above shows, so it is stopped before Play starts the
  // run that is measured.
  particles->Stop(true);
  EXPECT_FALSE(particles->isPlaying());
  particles->Play();
  // One second is well past the 0.25 s duration but short of the 2 s lifetime, so all that was
  // emitted is still alive to be counted.
  host.Step(64);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(particles->particleCount(), 10);  // 40 a second for 0.25 s
  // 10 are alive and 100 more are asked for, but maxParticles lets only 15 of them in.
  particles->Emit(100);
  EXPECT_EQ(particles->particleCount(), 25);
  object->SetActive(false);
  EXPECT_EQ(particles->particleCount(), 0);
}

TEST(ParticleSheetTest, StartFrameIsTheFractionOfTheSheetKeptWithinIt) {
  struct Case {
    int tilesX;
    int tilesY;
    float startFrame;
    int frame;
  };
  // The frame is startFrame times the tile count, rounded down and held within the sheet: 0.9999 *
  // 64 = 63.99 gives 63, 1.0 would give 64 and is held at 63, and 0.5 on a 4 x 2 sheet gives 4.
  const Case cases[] = {
      {8, 8, 0.0f, 0},  {8, 8, 10.0f / 64.0f, 10}, {8, 8, 63.0f / 64.0f, 63}, {8, 8, 0.9999f, 63},
      {8, 8, 1.0f, 63}, {8, 8, 2.0f, 63},          {8, 8, -0.5f, 0},          {4, 2, 0.5f, 4},
      {1, 1, 0.7f, 0},  {0, 0, 0.5f, 0},  // no tiles set: one frame
  };
  for (const Case& c : cases) {
    ParticleSystem::TextureSheetAnimationModule sheet;
    sheet.numTilesX = c.tilesX;
    sheet.numTilesY = c.tilesY;
    sheet.startFrame = c.startFrame;
    EXPECT_EQ(c.frame, sheet.StartFrameIndex()) << c.tilesX << " x " << c.tilesY << " at " << c.startFrame;
  }
}

TEST_F(ParticleSystemTest, BurstsComeAtTheirTimeAndRepeatByTheirIntervalReadAtEachEmission) {
  GameObject* object = GameObject::Create("Dust");
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->rateOverTime = 0.0f;
  // Nothing dies during the test, so each rise in the count is a burst.
  particles->startLifetime = 100.0f;
  particles->bursts.push_back({0.25f, 3, 0.5f});
  particles->bursts.push_back({0.0f, 1, 0.0f});  // once, at the start
  particles->Play();
  host.Step(1);
  EXPECT_EQ(particles->particleCount(), 1);
  host.Step(16);  // 0.27 s: the first burst
  EXPECT_EQ(particles->particleCount(), 4);
  host.Step(32);  // 0.77 s: its repeat
  EXPECT_EQ(particles->particleCount(), 7);
  // A longer interval counts from the last emission: next at 0.75 + 2.
  particles->bursts[0].repeatInterval = 2.0f;
  // With the old interval of 0.5 s, bursts at 1.25 s and 1.75 s would have brought the count to
  // 13.
  host.Step(64);  // 1.77 s
  EXPECT_EQ(particles->particleCount(), 7);
  host.Step(64);  // 2.77 s
  EXPECT_EQ(particles->particleCount(), 10);
}

}  // namespace
}  // namespace engine
