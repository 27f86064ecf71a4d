// The shop's special offers on the shipped content, as a returning player sees them: the shop tab
// scrolled to its special-offer section, with a seeded draw.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/GemPackKinds.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kContent = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content";

TEST(SpecialOfferSmokeTest, ScreenshotOfTheSpecialOffers) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-special-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    game::shop::RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    engine::Random::InitState(3);

    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab0"));
    host.Advance(1.5);  // the countdown's first tick
    // The column scrolled so that the special offers stand at the top of the view.
    auto* content = host.Get(kContent)->GetComponent<engine::ui::RectTransform>();
    auto* section =
        host.Get(std::string(kContent) + "/SpecialOffers")->GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas::ForceUpdateCanvases();
    const float scale = content->ScreenRect().w / content->sizeDelta().x;
    const float margin = content->GetComponent<engine::ui::VerticalLayoutGroup>()->padding.top;
    const float below = (section->ScreenRect().y - content->ScreenRect().y) / scale - margin;
    content->SetAnchoredPosition({content->anchoredPosition().x, std::max(0.0f, below)});
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "special_offers.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
