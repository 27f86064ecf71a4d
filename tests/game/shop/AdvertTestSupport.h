#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/shop/AdmobAds.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsDouble.h"
#include "support/GameTest.h"

namespace game::shop::test {

/// A host with both advert networks replaced by doubles, the advert objects made and started, and
/// the placements that rewards reach recorded in `paid` instead of paying the popups.
class AdvertFixture : public stonewatch::test::GameTest {
 protected:
  static constexpr const char* kScene = "AdvertFixtureScene";

  void SetUp() override {
    auto adUnit = std::make_unique<platform::AdUnitAdvertsDouble>();
    adUnit_ = adUnit.get();
    platform::AdUnitAdverts::Set(std::move(adUnit));
    auto placement = std::make_unique<platform::PlacementAdvertsDouble>();
    placement_ = placement.get();
    platform::PlacementAdverts::Set(std::move(placement));
    admanager::claimForTests = [this](int placementNumber) { paid.push_back(placementNumber); };
    engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {});
    host_ = std::make_unique<engine::TestHost>();
    host_->LoadScene(kScene);
    ads_ = admanager::GetInstance();
    host_->Step();
  }

  void TearDown() override {
    host_.reset();
    admanager::claimForTests = {};
    platform::AdUnitAdverts::Set(nullptr);
    platform::PlacementAdverts::Set(nullptr);
  }

  std::unique_ptr<engine::TestHost> host_;
  platform::AdUnitAdvertsDouble* adUnit_ = nullptr;
  platform::PlacementAdvertsDouble* placement_ = nullptr;
  admanager* ads_ = nullptr;
  std::vector<int> paid;
};

}  // namespace game::shop::test
