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
  particles->Stop(true);
  EXPECT_FALSE(particles->isPlaying());
  particles->Play();
  host.Step(64);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(particles->particleCount(), 10);  // 40 a second for 0.25 s
  particles->Emit(100);
  EXPECT_EQ(particles->particleCount(), 25);
  object->SetActive(false);
  EXPECT_EQ(particles->particleCount(), 0);
}

}  // namespace
}  // namespace engine
