#pragma once

// The app-wide controller with both lucky-spin wheels on the shipped content, for the tests of the
// wheels: a scripted store, advert networks and analytics, the remote settings started.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/InAppModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shop/GoldenSpinKind.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/LuckySpinWheel.h"
#include "game/shop/ShopVipTestSupport.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsDouble.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/SandboxStore.h"
#include "platform/StoreDouble.h"

namespace game::shop::test {

inline const std::string kNormal = "MainController/PopupLuckySpin";
inline const std::string kGolden = "MainController/PopupLuckySpinGold";

// The app-wide controller with both wheels, a scripted store, advert networks and analytics; a player
// past the tutorial in zone 2 who has spun once before.
class LuckySpinFixture : public ShopVipFixture {
 public:
  void SetUp() override {
    auto store = std::make_unique<platform::StoreDouble>();
    store_ = store.get();
    platform::Store::Set(std::move(store));
    auto events = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = events.get();
    platform::Analytics::Set(std::move(events));
    auto adUnit = std::make_unique<platform::AdUnitAdvertsDouble>();
    adUnit_ = adUnit.get();
    platform::AdUnitAdverts::Set(std::move(adUnit));
    auto placement = std::make_unique<platform::PlacementAdvertsDouble>();
    placement_ = placement.get();
    platform::PlacementAdverts::Set(std::move(placement));
    ShopVipFixture::SetUp();
    admanager::GetInstance();
    // The remote settings load their defaults when they start: let them, before the test sets its own.
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    player().Tutorial = 9;
    player().zoneID = 2;
    player().vipLevel = 1;
    online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = true;
    online::RemoteSettingSaveGame::GetInstance()->listNumbLuckySpinByZone = {20, 15, 10, 5, 5, 5, 5, 5, 5, 5};
    engine::PlayerPrefs::SetInt("FreeSpin", 0);
    // The wall clock stands still unless a test moves it, so the wait is counted by the frames.
    engine::Clock::SetFixed(engine::Clock::Now());
  }
  void TearDown() override {
    engine::Clock::Reset();
    platform::AdUnitAdverts::Set(nullptr);
    platform::PlacementAdverts::Set(nullptr);
    platform::Analytics::Set(nullptr);
    platform::Store::Set(nullptr);
  }

  LuckySpinWheel& OpenNormal() {
    app().ShowPopupLuckySpin();
    host().Advance(0.6);
    return *host().Get(kNormal)->GetComponent<LuckySpinWheel>();
  }
  LuckySpinWheel& OpenGolden() {
    app().ShowPopupLuckySpinGold();
    host().Advance(0.6);
    return *host().Get(kGolden)->GetComponent<LuckySpinWheel>();
  }
  /// Until the wheel rests, and the reward counter put away.
  void Rest() {
    host().Advance(LuckySpinWheel::kSpinSeconds + 0.5);
    if (engine::GameObject* counter = app().popupAddMoney.Get()) counter->SetActive(false);
  }
  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  int Logged(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics_->events) count += event.name == name ? 1 : 0;
    return count;
  }
  static int OwnedCopies(int32_t itemID) {
    int copies = 0;
    for (const auto& row : data::GameDataManager::GetInstance()->playerData->GetItemCraftWithID(itemID))
      copies += row->numb;
    return copies;
  }
  std::shared_ptr<data::InAppModel> GoldenPack() {
    return ListIAPManager::GetInstance()->GetInAppModelWithPackID(kGoldenSpinPackID);
  }
  platform::StorePurchase Purchase(const std::string& id) {
    platform::StorePurchase purchase;
    purchase.transactionID = id;
    purchase.productId = GoldenPack()->storePackName;
    purchase.receipt = platform::SandboxStore::MakeReceipt(id, purchase.productId);
    return purchase;
  }

  platform::StoreDouble* store_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  platform::AdUnitAdvertsDouble* adUnit_ = nullptr;
  platform::PlacementAdvertsDouble* placement_ = nullptr;
};

}  // namespace game::shop::test
