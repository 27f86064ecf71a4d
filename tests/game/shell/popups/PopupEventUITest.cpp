/*
 * Checks that a popup's VIP button follows the player's VIP level whenever the popup is activated,
 * and that pressing it reports one analytics event. The fixture installs a recording analytics
 * double and builds the popup inactive, so each test decides when it shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/popups/PopupEventUI.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

using engine::GameObject;

class PopupEventUITest : public ::testing::Test {
 protected:
  PopupEventUITest() {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // Taken before the move, because ownership passes to `Analytics` and the fixture keeps just
    // this view.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::GameDataManager::GetInstance();
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    popup_ = engine::ui::UIFactory::CreateRect("PopupEvent", canvas->transform())->gameObject();
    // Inactive before the component is added, so its button field is filled before the popup first
    // shows.
    popup_->SetActive(false);
    ui_ = popup_->AddComponent<PopupEventUI>();
    ui_->btnBeComeVip = engine::ui::UIFactory::CreateRect("BtnVip", popup_->transform())->gameObject();
  }

  // Declared first, so it is built before the constructor body creates any objects and destroyed
  // after the other members.
  data::testing::HubTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  GameObject* popup_ = nullptr;
  PopupEventUI* ui_ = nullptr;
};

TEST_F(PopupEventUITest, TheVipOfferIsOfferedBelowVipLevelTwoEachTimeThePopupShows) {
  // The closing return from level 3 to 1 proves that a button hidden earlier is shown again.
  for (const auto& [level, shown] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false},
                                     std::pair{3, false}, std::pair{1, true}}) {
    SCOPED_TRACE(level);
    data::PlayerManager::_instance->_playerdata->vipLevel = level;
    popup_->SetActive(true);
    EXPECT_EQ(shown, ui_->btnBeComeVip->activeSelf());
    popup_->SetActive(false);
  }
}

TEST_F(PopupEventUITest, TheVipButtonReportsItsPress) {
  ui_->BeComeVipAction();
  ASSERT_EQ(1u, analytics_->events.size());
  EXPECT_EQ("vip_pack_acvite", analytics_->events[0].name);
}

}  // namespace
}  // namespace game::shell
