#pragma once

// A returning player's home screen on the shipped content, for the tests of the thirty-day window and
// the seven-day gift: the popups opened the way the game opens them, and what the player owns read
// back from memory and from the database.

#include <gtest/gtest.h>

#include <map>
#include <memory>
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
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DailyGiftController.h"
#include "game/live/DailyGiftScreens.h"
#include "game/live/Popup7DayBonusUI.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::live::test {

inline const std::string kSevenDay = "MainController/Popup7DayGift";
inline const std::string kSevenDayButton = "/Canvas/Panels/FightTab/Button7DayGift";

class DayGiftFixture : public stonewatch::test::GameTest {
 public:
  DayGiftFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    data::GameDataManager::GetInstance();
    // The pictures and the app's templates the rewards open, as the game's start-up has them.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host());
    ASSERT_NE(stonewatch::test::OpenFreshHome(host()), nullptr);
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }

  /// The player row as the database holds it, once the frame's writes are in.
  data::PlayerDataModel Stored() {
    host().Step(2);
    return *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
  }

  /// The thirty-day window as the home scene's popup host opens it, on `loginDay` with today's gift
  /// waiting or not.
  DailyGiftController* OpenThirtyDay(int loginDay, bool waiting) {
    player().loginDay = loginDay;
    engine::PlayerPrefs::SetInt("DailyGiftLogin", waiting ? 1 : 0);
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    if (!popups) return nullptr;
    popups->popupDailyGiftTemplate = DailyGiftScreens::kTemplate;
    popups->ShowPopupDailyGift();
    host().Advance(0.6);
    if (!popups->popupDailyGift || !popups->popupDailyGift->activeInHierarchy()) return nullptr;
    return popups->popupDailyGift->GetComponent<DailyGiftController>();
  }
  /// The path of the thirty-day window's object `child` (under its panel).
  static std::string ThirtyDayPath(const std::string& child) {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    return stonewatch::test::PathOf(*popups->popupDailyGift.Get()) + "/Panel/" + child;
  }
  static DailyBonusItemUI* ThirtyDayCell(DailyGiftController& window, int day) {
    return window.listItemUIObj->transform()
        ->GetChild(day - 1)
        ->gameObject()
        ->GetComponent<DailyBonusItemUI>();
  }

  /// The seven-day popup as the home screen's button opens it.
  Popup7DayBonusUI* OpenSevenDay() {
    if (!host().Click(kSevenDayButton)) return nullptr;
    host().Advance(0.6);
    engine::GameObject* popup = host().Find(kSevenDay);
    return popup && popup->activeInHierarchy() ? popup->GetComponent<Popup7DayBonusUI>() : nullptr;
  }
  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  static bool Shown(const engine::ObjectRef<engine::GameObject>& mark) { return mark && mark->activeSelf(); }

  /// Copies of item `itemID` the player owns.
  static int OwnedCopies(int32_t itemID) {
    int copies = 0;
    for (const auto& row : data::GameDataManager::GetInstance()->playerData->GetItemCraftWithID(itemID))
      copies += row->numb;
    return copies;
  }
  /// Rows of main hero `heroID` the player owns.
  static int MainHeroRows(int heroID) {
    int rows = 0;
    for (const auto& row : data::PlayerManager::GetInstance()->listMainHeroes)
      rows += row->charID == heroID ? 1 : 0;
    return rows;
  }

  data::testing::HubTestBed bed_;
};

}  // namespace game::live::test
