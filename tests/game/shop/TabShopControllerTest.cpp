// The home screen's shop tab on the shipped content, over the purchase layer on a scripted store:
// its jumps to the sections, the gem shortcut, the treasure lesson's pointer, and every control of
// the tab and of the gem popup answering a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/TabShopController.h"
#include "platform/Store.h"
#include "platform/StoreDouble.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shop {
namespace {

constexpr const char* kTab = "/Canvas/Panels/ShopTab";
const std::string kContent = std::string(kTab) + "/Scroll/Viewport/Content";

class TabShopControllerTest : public ::testing::Test {
 protected:
  TabShopControllerTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    platform::Store::Set(std::make_unique<platform::StoreDouble>());
    RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host());
  }
  void TearDown() override { platform::Store::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home screen with the shop tab open, the adverts not removed (every pack a sweep's press
  /// buys removes them, which hides the remove-ads button).
  engine::GameObject* FreshShopTab() {
    if (const auto& player = data::PlayerManager::GetInstance()->_playerdata) player->removeAds = 0;
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab0")) return nullptr;
    host().Advance(1.0);
    // The special offers' countdown changes the tab every second by itself; stopped, so that the tab
    // can come to rest (the countdown has tests of its own).
    if (auto* offers = host().Get(kContent + "/SpecialOffers")->GetComponent<SpecialOfferController>())
      offers->StopRoutine(offers->_counterTimer);
    return host().Find(kTab);
  }
  /// A fresh home screen with the gem popup opened by the currency bar's "+".
  engine::GameObject* FreshGemPopup() {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/TopBar/Gems/ButtonAddMoney")) return nullptr;
    host().Advance(1.0);
    engine::GameObject* popup = shell::MainController::GetInstance()->popupMoney.Get();
    return popup && popup->activeSelf() ? popup : nullptr;
  }

  float ScrolledBy() {
    return host().Get(kContent)->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
  }
  // The distance from the view's top edge to the top of `section`, in screen pixels.
  float BelowViewTop(const std::string& section) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto view =
        host().Get(std::string(kTab) + "/Scroll/Viewport")->GetComponent<engine::ui::RectTransform>();
    const auto part = host().Get(kContent + "/" + section)->GetComponent<engine::ui::RectTransform>();
    return part->ScreenRect().y - view->ScreenRect().y;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(TabShopControllerTest, TheJumpsBringTheirSectionToTheTopOfTheView) {
  ASSERT_NE(nullptr, FreshShopTab());
  EXPECT_EQ(ScrolledBy(), 0.0f);
  EXPECT_EQ(host().TextOf(kContent + "/LootBoxes/TextTitle"),
            services::Lang::getInstance()->getString("treasure_boxes"));
  // A jump puts its section where the first one sits when the tab opens, below the column's margin.
  const float margin = BelowViewTop("LootBoxes");
  EXPECT_GT(margin, 0.0f);

  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonGemPacks"));
  host().Step();
  EXPECT_GT(ScrolledBy(), 0.0f);
  EXPECT_NEAR(BelowViewTop("GemShop"), margin, 1.0f);

  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonTreasure"));
  host().Step();
  EXPECT_EQ(ScrolledBy(), 0.0f);
}

TEST_F(TabShopControllerTest, TheGemShortcutOpensTheShopTabAtTheGems) {
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  auto* home = host().Find("/Canvas")->GetComponent<shell::HomeController>();
  home->ShowShopGemAction();
  host().Advance(1.0);
  ASSERT_TRUE(host().Find(kTab)->activeSelf());
  ASSERT_GT(ScrolledBy(), 0.0f);
  const float gems = BelowViewTop("GemShop");
  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonTreasure"));
  host().Step();
  EXPECT_NEAR(gems, BelowViewTop("LootBoxes"), 1.0f);
}

TEST_F(TabShopControllerTest, TheTreasurePointerShowsAtTheTreasureLessonOnly) {
  struct Case {
    int tutorial;
    int ready;
    bool shown;
  };
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  for (const Case& c : {Case{7, 1, true}, Case{7, 0, false}, Case{6, 1, false}, Case{8, 1, false}}) {
    SCOPED_TRACE("step " + std::to_string(c.tutorial) + ", ready " + std::to_string(c.ready));
    data::PlayerManager::GetInstance()->_playerdata->Tutorial = c.tutorial;
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, c.ready);
    engine::GameObject* object = engine::GameObject::Create("Tab");
    auto* tab = object->AddComponent<TabShopController>();
    engine::GameObject* pointer = engine::GameObject::Create("Pointer", object->transform());
    pointer->SetActive(false);
    tab->tutorialTreasure = pointer;
    host().Step();
    EXPECT_EQ(pointer->activeSelf(), c.shown);
    engine::Destroy(object);
    host().Step();
  }
}

TEST_F(TabShopControllerTest, EveryControlOfTheShopTabAnswersAPress) {
  // The jumps only move the column, which the sweep's reading of the screen does not see (it lists
  // what is shown, not where): the jumps' own test above measures where they bring each section.
  auto jump = [](const std::string& path) {
    return path.ends_with("/ButtonTreasure") || path.ends_with("/ButtonGemPacks");
  };
  // The sweep presses what is in view, so the column is swept where the tab opens, at the featured box
  // below the loot boxes, and where the gem jump brings it.
  enum class At { Top, FeatureBox, Gems };
  struct Case {
    const char* name;
    At at;
    std::vector<const char*> controls;
  };
  const Case cases[] = {
      {"shop tab", At::Top, {"/ButtonGemPacks", "/LootBox0/ButtonOpenX1", "/LootBox1/ButtonOpenX10"}},
      {"shop tab at the featured box",
       At::FeatureBox,
       {"/FeatureBox/Badge1", "/FeatureBox/IapPack1/ButtonBuy"}},
      {"shop tab at the gems", At::Gems, {"/ItemIAP0/ButtonBuy", "/GemShop/ButtonRemoveAds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto open = [this, at = c.at]() -> engine::GameObject* {
      engine::GameObject* tab = FreshShopTab();
      if (!tab) return nullptr;
      if (at == At::Gems) {
        if (!host().Click(std::string(kTab) + "/ButtonGemPacks")) return nullptr;
      } else if (at == At::FeatureBox) {
        // Moves the column by the featured box's distance below the view's top.
        auto* column = tab->GetComponent<TabShopController>()->contentPanel.Get();
        engine::GameObject* box = host().Find(std::string(kTab) + "/Scroll/Viewport/Content/FeatureBox");
        engine::GameObject* view = host().Find(std::string(kTab) + "/Scroll/Viewport");
        if (!column || !box || !view) return nullptr;
        engine::ui::Canvas::ForceUpdateCanvases();
        const float below = box->GetComponent<engine::ui::RectTransform>()->ScreenRect().y -
                            view->GetComponent<engine::ui::RectTransform>()->ScreenRect().y;
        const float scale = column->ScreenRect().w / column->sizeDelta().x;
        column->SetAnchoredPosition(
            {column->anchoredPosition().x, column->anchoredPosition().y + below / scale});
      }
      host().Step();
      return tab;
    };
    const auto pressed = stonewatch::test::SweepControls(host(), {c.name, open, 1.5, jump});
    for (const char* control : c.controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not found";
    }
  }
}

TEST_F(TabShopControllerTest, EveryControlOfTheGemPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"gem popup", [this] { return FreshGemPopup(); }, 1.5, {}});
  for (const char* control : {"/Panel/ButtonClose", "/ItemIAP0/ButtonBuy"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::shop
