// Every control of the shop tab's special offers answers a press: the tab opened on a returning
// player's home screen and scrolled to the offers, with a seeded draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/HubTestSupport.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/SpecialOfferManager.h"
#include "platform/Store.h"
#include "platform/StoreDouble.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shop {
namespace {

const std::string kContent = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content";
const std::string kSection = kContent + "/SpecialOffers";

class SpecialOfferControlsTest : public ::testing::Test {
 public:
  SpecialOfferControlsTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    platform::Store::Set(std::make_unique<platform::StoreDouble>());
    RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host());
  }
  void TearDown() override { platform::Store::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home screen with the shop tab open, scrolled so that the special offers stand at the
  /// top of the view, their countdown stopped (it changes the screen every second by itself).
  engine::GameObject* FreshOffers() {
    engine::Random::InitState(5);
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab0")) return nullptr;
    host().Advance(1.0);
    engine::GameObject* section = host().Find(kSection);
    if (!section) return nullptr;
    auto* content = host().Get(kContent)->GetComponent<engine::ui::RectTransform>();
    auto* rect = section->GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas::ForceUpdateCanvases();
    const float scale = content->ScreenRect().w / content->sizeDelta().x;
    const float margin = content->GetComponent<engine::ui::VerticalLayoutGroup>()->padding.top;
    const float below = (rect->ScreenRect().y - content->ScreenRect().y) / scale - margin;
    content->SetAnchoredPosition({content->anchoredPosition().x, std::max(0.0f, below)});
    auto* offers = section->GetComponent<SpecialOfferController>();
    offers->StopRoutine(offers->_counterTimer);
    host().Step();
    return section;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(SpecialOfferControlsTest, EveryControlOfTheSpecialOffersAnswersAPress) {
  const std::vector<std::string> pressed =
      stonewatch::test::SweepControls(host(), {"special offers", [this] { return FreshOffers(); }, 1.5, {}});
  // Every cell of the draw: its picture and its buy button.
  const int cells = SpecialOfferManager::GetInstance()->listSpecialOfferModel->numbItem;
  ASSERT_GT(cells, 0);
  for (int i = 0; i < cells; ++i) {
    for (const char* control : {"/ButtonInfo", "/ButtonBuy"}) {
      const std::string path = kSection + "/Offers/SpecialOffer" + std::to_string(i) + control;
      EXPECT_TRUE(std::find(pressed.begin(), pressed.end(), path) != pressed.end())
          << path << " was not found";
    }
  }
}

}  // namespace
}  // namespace game::shop
