// The shop's screens on the shipped content and the local sandbox store, as a returning player sees
// them: the home screen's shop tab (at its top and at its gems), the gem popup and the purchase claim
// popup listing a bonus pack's goods.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// A starter pack of the shipped catalogue, with four goods to list.
constexpr int kStarterPack = 21;

TEST(ShopScreensSmokeTest, ScreenshotsOfTheShopScreens) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-shop-" + std::to_string(::getpid()));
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
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "shop_tab.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    ASSERT_TRUE(host.Click("/Canvas/Panels/ShopTab/ButtonGemPacks"));
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "shop_tab_gems.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click("/Canvas/TopBar/Gems/ButtonAddMoney"));
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "gem_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    game::shell::MainController::GetInstance()->popupMoney->SetActive(false);

    engine::GameObject* claim = engine::ui::PopupRegistry::Open(
        game::shop::PopupClaimIAPUI::kTemplateName, game::shell::MainController::GetInstance()->transform());
    claim->GetComponent<game::shell::PopupController>()->ShowPopup();
    claim->GetComponent<game::shop::PopupClaimIAPUI>()->ShowBonusPack(
        game::shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(kStarterPack));
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "claim_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
