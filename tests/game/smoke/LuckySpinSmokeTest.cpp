// Both lucky-spin wheels on the shipped content over a returning player's home screen: the normal wheel
// with its drawn prizes and free spins, the golden wheel with its price, and the jackpot's list of goods.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/InAppModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// Each popup is requested from MainController directly, not through a home screen button. The
// normal wheel is never hidden, so the golden one opens while it is still active, and the jackpot
// list is then laid over the golden wheel.
TEST(LuckySpinSmokeTest, ScreenshotsOfBothWheels) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-spin-" + std::to_string(::getpid()));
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
    // Stored before the normal wheel is requested, so that its picture shows a player with two
    // free spins.
    engine::PlayerPrefs::SetInt("FreeSpin", 2);

    game::shell::MainController* app = game::shell::MainController::GetInstance();
    app->ShowPopupLuckySpin();
    host.Advance(1.0);
    ASSERT_TRUE(host.Get("MainController/PopupLuckySpin")->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "lucky_spin.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    app->ShowPopupLuckySpinGold();
    host.Advance(1.0);
    ASSERT_TRUE(host.Get("MainController/PopupLuckySpinGold")->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "lucky_spin_golden.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The jackpot's list over the golden wheel: the goods of both packs of one variant.
    auto shown = std::make_shared<game::data::InAppModel>();
    // The order matters for the picture: the goods of pack 43 are listed first and those of pack
    // 40 follow.
    for (int packID : {43, 40}) {
      auto pack = game::shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID);
      // The pack is dereferenced on the next line, so an id absent from the content ends the test
      // here.
      ASSERT_NE(nullptr, pack);
      // The goods are gathered in a new model, which leaves the lists of the two packs as they
      // were.
      shown->listBonusItems.insert(shown->listBonusItems.end(), pack->listBonusItems.begin(),
                                   pack->listBonusItems.end());
    }
    // The claim panel is a child of the golden wheel's popup, so it can be seen only while that
    // popup is active. No spin is made; the panel is filled by hand.
    auto* claim =
        host.Get("MainController/PopupLuckySpinGold/PopupClaim")->GetComponent<game::shop::PopupClaimIAPUI>();
    ASSERT_NE(nullptr, claim);
    // Filled first and activated afterwards, so the panel already has its list when it appears.
    claim->ShowBonusPack(shown);
    claim->gameObject()->SetActive(true);
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "lucky_spin_golden_jackpot.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
