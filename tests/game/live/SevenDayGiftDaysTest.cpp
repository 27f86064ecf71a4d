// The seven-day gift over many starts of the game, the wall clock moved between them: each start's
// daily-login check offers a gift on a new online day, the home screen opens the popup and the player
// claims it. Seven online days give every gift once; an offline day gives none, and the gift waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/Popup7DayBonusUI.h"
#include "game/management/PopupCraftReward.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedBackendDouble.h"
#include "platform/PushServiceDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using data::testing::LocalTime;
using engine::PlayerPrefs;

// The launch scene's loading, and then the start button's switch to the home scene.
constexpr double kLoading = 8.0;
constexpr double kLoadingAndSwitch = 14.0;

const std::string kPopup = "MainController/Popup7DayGift";

// What the gifts may change.
struct Holdings {
  int coins = 0;
  int gems = 0;
  std::vector<int> items;  // copies of each of `kGiftItems`
  int heroRows = 0;        // of main hero 3
};

const std::vector<int32_t> kGiftItems = {209, 202, 217, 11, 2, 20, 402};

class SevenDayGiftDaysTest : public stonewatch::test::GameTest {
 protected:
  SevenDayGiftDaysTest() {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    platform::HostedBackend::Set(std::make_unique<platform::HostedBackendDouble>());
    platform::PushService::Set(std::make_unique<platform::PushServiceDouble>());
    platform::SocialNetwork::Set(std::make_unique<platform::SocialNetworkDouble>());
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(LocalTime(2026, 3, 3, 10));
    ::app::GameRegistration::RegisterAll();
  }
  ~SevenDayGiftDaysTest() override { engine::Clock::Reset(); }

  static data::PlayerDataModel& Player() {
    return *data::GameDataManager::GetInstance()->playerData->_playerdata;
  }
  void Online(bool online) {
    device_->reachability = online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                   : platform::NetworkReachability::NotReachable;
  }

  /// A new player's first launch (the tutorial), then made a player past it, on the home screen.
  void FirstLaunch() {
    host_.LoadScene(shell::SplashController::kSceneName);
    host_.Advance(kLoadingAndSwitch);
    Player().Tutorial = 9;
    data::PlayerManager::GetInstance()->SavePlayerData();
    host_.Step();
    ToHome(LocalTime(2026, 3, 3, 11));
  }
  /// Starts the game at `when` and goes on to the home screen, as the player does.
  void ToHome(engine::Clock::TimePoint when) {
    engine::Clock::SetFixed(when);
    host_.LoadScene(shell::SplashController::kSceneName);
    host_.Advance(kLoading);
    ASSERT_TRUE(host_.Click("Canvas/ButtonStart"));
    host_.Advance(kLoadingAndSwitch);
    ASSERT_NE(shell::HomeController::GetInstance(), nullptr) << "the home scene did not open";
    // What the arrival opened is put away, as the player would.
    for (engine::Transform* popup : shell::MainController::GetInstance()->transform()->children())
      popup->gameObject()->SetActive(false);
    // The scene's own (the daily gift on a new day) once its opening lock has passed.
    host_.Advance(shell::GamePopupController::kOpenLock);
    if (shell::GamePopupController* popups = shell::GamePopupController::GetInstance())
      popups->CloseCurrentPopup();
    host_.Advance(1.5);
  }
  /// Opens the popup from the home screen's button.
  Popup7DayBonusUI* Open() {
    if (!host_.Click("/Canvas/Panels/FightTab/Button7DayGift")) return nullptr;
    host_.Advance(0.6);
    engine::GameObject* popup = host_.Find(kPopup);
    return popup && popup->activeInHierarchy() ? popup->GetComponent<Popup7DayBonusUI>() : nullptr;
  }
  Holdings Held() {
    host_.Step(2);
    Holdings held;
    const data::PlayerDataModel row = *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
    held.coins = row.money;
    held.gems = row.diamond;
    for (int32_t id : kGiftItems) {
      int copies = 0;
      for (const auto& item : data::GameDataManager::GetInstance()->playerData->GetItemCraftWithID(id))
        copies += item->numb;
      held.items.push_back(copies);
    }
    for (const auto& hero : data::PlayerManager::GetInstance()->listMainHeroes)
      held.heroRows += hero->charID == Popup7DayBonusUI::kMainHeroID ? 1 : 0;
    return held;
  }

  platform::DeviceDouble* device_ = nullptr;
  engine::TestHost host_;
};

TEST_F(SevenDayGiftDaysTest, SevenOnlineDaysGiveEveryGiftOnce) {
  Online(true);
  FirstLaunch();
  const Holdings start = Held();
  int coins = 0;
  int gems = 0;
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day + 1));
    if (day > 0) ToHome(LocalTime(2026, 3, 3 + day, 11));
    ASSERT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 1);
    ASSERT_EQ(Player().gift7day, day);
    Popup7DayBonusUI* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(host_.TextOf(kPopup + "/Panel/ButtonClaim/Text"), "Claim");
    const Holdings before = Held();
    ASSERT_TRUE(host_.Click(kPopup + "/Panel/ButtonClaim"));
    host_.Step();
    const Holdings after = Held();
    coins += after.coins - before.coins;
    gems += after.gems - before.gems;
    EXPECT_EQ(Player().gift7day, day + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 0);
    const Popup7DayBonusUI::Gift gift = Popup7DayBonusUI::GiftOf(day);
    if (!gift.items.empty()) {
      // The items are listed on the claim panel; the popup stays.
      EXPECT_TRUE(popup->popupClaim->activeSelf());
      EXPECT_TRUE(host_.Find(kPopup)->activeSelf());
      EXPECT_TRUE(host_.Click(kPopup + "/PopupClaim/Panel/ButtonOk"));
      host_.Advance(0.5);
      EXPECT_FALSE(popup->popupClaim->activeSelf());
      EXPECT_TRUE(host_.Click(kPopup + "/Panel/ButtonClose"));
      host_.Advance(1.0);
      EXPECT_FALSE(host_.Find(kPopup)->activeSelf());
    } else {
      // Coins and gems show what was gained; the hero shows its reward.
      if (gift.mainHero > 0) {
        shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
        EXPECT_TRUE(popups->_alliesReward && popups->_alliesReward->gameObject()->activeInHierarchy());
      } else {
        engine::GameObject* gain = shell::MainController::GetInstance()->popupAddMoney.Get();
        EXPECT_TRUE(gain && gain->activeSelf());
      }
      host_.Advance(1.0);
      EXPECT_FALSE(host_.Find(kPopup)->activeSelf()) << "the popup stayed open";
    }
  }
  const Holdings end = Held();
  EXPECT_EQ(coins, 5000);
  EXPECT_EQ(gems, 400);
  for (size_t i = 0; i < kGiftItems.size(); ++i)
    EXPECT_EQ(end.items[i] - start.items[i], 1) << "item " << kGiftItems[i];
  EXPECT_EQ(start.heroRows, 0);
  EXPECT_EQ(end.heroRows, 1);

  // An eighth day offers nothing more: the popup only closes.
  ToHome(LocalTime(2026, 3, 10, 11));
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(host_.TextOf(kPopup + "/Panel/ButtonClaim/Text"), "Close");
  const Holdings before = Held();
  ASSERT_TRUE(host_.Click(kPopup + "/Panel/ButtonClaim"));
  host_.Advance(1.0);
  EXPECT_FALSE(host_.Find(kPopup)->activeSelf());
  const Holdings after = Held();
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.gems, before.gems);
  EXPECT_EQ(Player().gift7day, 7);
}

TEST_F(SevenDayGiftDaysTest, AnOfflineDayGivesNoGiftAndTheNextWaitsForAnOnlineDay) {
  Online(true);
  FirstLaunch();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(host_.Click(kPopup + "/Panel/ButtonClaim"));
  host_.Advance(1.0);
  ASSERT_EQ(Player().gift7day, 1);

  Online(false);
  ToHome(LocalTime(2026, 3, 4, 11));
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(host_.TextOf(kPopup + "/Panel/ButtonClaim/Text"), "Close");
  const Holdings before = Held();
  ASSERT_TRUE(host_.Click(kPopup + "/Panel/ButtonClaim"));
  host_.Advance(1.0);
  EXPECT_EQ(Held().gems, before.gems);
  EXPECT_EQ(Player().gift7day, 1);

  // The next day online: the second gift, and only it.
  Online(true);
  ToHome(LocalTime(2026, 3, 5, 11));
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 1);
  ASSERT_NE(Open(), nullptr);
  const Holdings waiting = Held();
  ASSERT_TRUE(host_.Click(kPopup + "/Panel/ButtonClaim"));
  host_.Step();
  EXPECT_EQ(Held().gems - waiting.gems, 100);
  EXPECT_EQ(Player().gift7day, 2);
}

}  // namespace
}  // namespace game::live
