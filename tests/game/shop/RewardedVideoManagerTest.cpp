/*
 * Runs the rewarded video manager on a test host with a double in place of the device. The tests
 * hold it to one object that outlives a scene load, to a request that sets isShowAds without
 * raising the reward event, and to no mark while the network is unreachable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/shop/RewardedVideoManager.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

class RewardedVideoManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    // The scene's builder adds nothing, so the tests create the manager themselves through
    // GetInstance.
    engine::SceneManager::RegisterScene("RewardedVideoManagerTest", [](engine::Scene&) {});
    host_.LoadScene("RewardedVideoManagerTest");
  }

  engine::TestHost host_;
  platform::DeviceDouble* device_ = nullptr;
};

TEST_F(RewardedVideoManagerTest, GetInstanceMakesOneObjectKeptAcrossScenes) {
  RewardedVideoManager* made = RewardedVideoManager::GetInstance();
  ASSERT_NE(nullptr, made);
  EXPECT_EQ("RewardedVideoManager", made->gameObject()->name);
  EXPECT_EQ(made, RewardedVideoManager::GetInstance());
  host_.Step();
  host_.LoadScene("RewardedVideoManagerTest");
  host_.Step();
  EXPECT_EQ(made, RewardedVideoManager::instance());
}

TEST_F(RewardedVideoManagerTest, RequestOnlyMarksItselfPendingAndNeverRewards) {
  RewardedVideoManager* manager = RewardedVideoManager::GetInstance();
  int rewards = 0;
  // The handler is added before the first request, so a reward raised during the call would be
  // counted too.
  manager->rewardedVideoManagerVideoRewarded += [&rewards] { ++rewards; };
  manager->ShowRewardedVideoAds();
  EXPECT_TRUE(manager->isShowAds);
  host_.Advance(10.0);
  manager->ShowRewardedVideoAds();
  EXPECT_TRUE(manager->isShowAds);
  EXPECT_EQ(0, rewards);
}

TEST_F(RewardedVideoManagerTest, OfflineRequestIsNotMarked) {
  // The network is cut before the manager is made, so no earlier online state can reach it.
  device_->reachability = platform::NetworkReachability::NotReachable;
  RewardedVideoManager* manager = RewardedVideoManager::GetInstance();
  manager->ShowRewardedVideoAds();
  EXPECT_FALSE(manager->isShowAds);
}

}  // namespace
}  // namespace game::shop
