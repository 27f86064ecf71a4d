// The shop tab's featured box and pack list on the shipped content and the local sandbox store, as a
// returning player sees them: before the starter pack is bought (the two starter packs on the starter
// timer) and after (two bonus packs of the rotation on the bonus timer), then the pack list under it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/GemPackKinds.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";

// Moves the shop column so that `section` starts just below the top of its view.
void ScrollTo(engine::TestHost& host, const std::string& section) {
  engine::ui::Canvas::ForceUpdateCanvases();
  auto* content =
      host.Get(std::string(kShopTab) + "/Scroll/Viewport/Content")->GetComponent<engine::ui::RectTransform>();
  const auto* view =
      host.Get(std::string(kShopTab) + "/Scroll/Viewport")->GetComponent<engine::ui::RectTransform>();
  const auto* target = host.Get(std::string(kShopTab) + "/Scroll/Viewport/Content/" + section)
                           ->GetComponent<engine::ui::RectTransform>();
  const float scale = content->ScreenRect().w / content->sizeDelta().x;
  const float below = (target->ScreenRect().y - view->ScreenRect().y) / scale;
  content->SetAnchoredPosition({content->anchoredPosition().x, content->anchoredPosition().y + below - 10});
  host.Advance(1.0);
}

TEST(FeatureBoxSmokeTest, ScreenshotsOfTheFeaturedBox) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-featurebox-" + std::to_string(::getpid()));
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

    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab0"));
    host.Advance(2.0);
    ASSERT_NE(nullptr, host.Find(std::string(kShopTab) + "/Scroll/Viewport/Content/FeatureBox"));
    // The featured box lies under the loot boxes.
    ScrollTo(host, "FeatureBox");
    EXPECT_TRUE(host.Screenshot((Shots() / "featurebox_starter.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The starter pack bought: the box moves to the bonus packs when next shown.
    engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::BuyStarterPack, 1);
    engine::GameObject* tab = host.Get(kShopTab);
    tab->SetActive(false);
    host.Step();
    tab->SetActive(true);
    host.Advance(2.0);
    ScrollTo(host, "FeatureBox");
    EXPECT_TRUE(host.Screenshot((Shots() / "featurebox_bonus.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The pack list, under the featured box.
    ScrollTo(host, "PackList");
    EXPECT_TRUE(host.Screenshot((Shots() / "featurebox_packlist.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
