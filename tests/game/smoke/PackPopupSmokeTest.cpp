// The pack popups on the shipped content and the local sandbox store: a bonus pack with coins, gems
// and items, the starter pack, and the claim panel after a purchase.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::shop::PopupBonusPackUI;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// The first three pictures reuse a single open popup, whose content is changed between them. It is
// then hidden and the starter pack opened on its own. No purchase is made: the claim panel is
// called up directly.
TEST(PackPopupSmokeTest, ScreenshotsOfThePackPopups) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-packs-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::shell::MainController* app = game::shell::MainController::GetInstance();

    app->ShowPopupBonusSpecialPack();
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "pack_popup_bonus.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // The popup's object is kept so that it can be hidden as a whole later, while the script that
    // fills it is looked up among its children.
    engine::GameObject* panel =
        host.Get(std::string("MainController/") + PopupBonusPackUI::kPopupBonusSpecialPack);
    auto* pack = panel->GetComponentInChildren<PopupBonusPackUI>();
    // Pack 31 replaces the content of the popup that is already open, so a short wait of 0.2
    // seconds is used here in place of the full second given to a newly opened one.
    pack->ShowSinglePack(game::shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(31));
    host.Advance(0.2);
    EXPECT_TRUE(host.Screenshot((Shots() / "pack_popup_items.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // Follows ShowSinglePack on the same component, so pack 31 is the last pack shown when the
    // claim panel opens.
    pack->ShowPopupClaim();
    host.Advance(0.2);
    EXPECT_TRUE(host.Screenshot((Shots() / "pack_popup_claim.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // Hidden before the starter pack is requested, so that the two popups do not overlap in the
    // last picture.
    panel->SetActive(false);

    app->ShowPopupBonusStartPack();
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "pack_popup_starter.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
