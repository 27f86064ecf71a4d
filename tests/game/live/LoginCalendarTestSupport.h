#pragma once

// The login calendar as a returning player opens it: the home screen on the shipped content, with the
// picture registry and the allies' skeletons, and the calendar opened by the home screen's Daily Gift
// button on a chosen login day.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/LiveScreens.h"
#include "game/live/NewDailyGiftUI.h"
#include "game/management/PopupCraftReward.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::live::test {

inline constexpr const char* kDailyGiftButton = "/Canvas/Panels/FightTab/ButtonDailyGift";
// Longer than the host's lock after an opening, so the window's own close is not dropped.
inline constexpr double kSettle = 1.5;

class LoginCalendarFixture : public stonewatch::test::GameTest {
 public:
  LoginCalendarFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    data::GameDataManager::GetInstance();
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    data::SkeletonContent::Register("Skeletons/Allies");
    stonewatch::test::PrepareHome(host());
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
    player().mainHero = 1;
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::GamePopupController& popups() { return *shell::GamePopupController::GetInstance(); }

  /// The calendar window once it was made; null before.
  static engine::GameObject* Window() { return popups().popupDailyGift.Get(); }
  static NewDailyGiftUI& Calendar() { return *Window()->GetComponent<NewDailyGiftUI>(); }
  /// The path of `child` under the calendar window ("" for the window itself).
  static std::string PathIn(const std::string& child) {
    const std::string window = stonewatch::test::PathOf(*Window());
    return child.empty() ? window : window + "/" + child;
  }
  bool Shown(const std::string& child) {
    engine::GameObject* object = host().Find(PathIn(child));
    return object && object->activeInHierarchy();
  }

  /// Puts away what is open, sets the player's `loginDay` and whether today's gift waits, then presses
  /// the home screen's Daily Gift button as the player does. Returns the open calendar, or null.
  NewDailyGiftUI* Open(int loginDay, bool waiting) {
    if (Window() && Window()->activeSelf()) {
      popups().ClosePopup();
      host().Advance(kSettle);
    }
    for (engine::Transform* popup : shell::MainController::GetInstance()->transform()->children())
      popup->gameObject()->SetActive(false);
    player().loginDay = loginDay;
    engine::PlayerPrefs::SetInt("DailyGiftLogin", waiting ? 1 : 0);
    if (!host().Click(kDailyGiftButton)) return nullptr;
    host().Advance(kSettle);
    if (!Window() || !Window()->activeInHierarchy()) return nullptr;
    return &Calendar();
  }

  /// The player row as the database holds it, once the frame's writes are in.
  data::PlayerDataModel Stored() {
    host().Step(2);
    return *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
  }

  static int OwnedAllies(int32_t allyID) {
    int copies = 0;
    for (const auto& [index, row] : data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB)
      copies += row && row->charID == allyID ? 1 : 0;
    return copies;
  }
  static int OwnedCopies(int32_t itemID) {
    int copies = 0;
    for (const auto& row : data::GameDataManager::GetInstance()->playerData->GetItemCraftWithID(itemID))
      copies += row->numb;
    return copies;
  }

  data::testing::HubTestBed bed_;
};

}  // namespace game::live::test
