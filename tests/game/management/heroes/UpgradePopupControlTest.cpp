/*
 * Opens the upgrade popup through the popup registry and checks its captions, its two tabs and its
 * back button. The captions are written when the popup becomes active, so the fixture fills the
 * language table before it opens the popup. A test that changes a text afterwards has to switch
 * the popup off and on to see it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/UpgradePopupControl.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

namespace game::management {
namespace {

const std::string kPopup = "Canvas/PopupUpgrade";
const std::string kFrame = kPopup + "/Frame";

class UpgradePopupControlTest : public stonewatch::test::GameTest {
 protected:
  UpgradePopupControlTest() {
    shell::PopupController::RegisterAnimations();
    HeroPreviewScreens::Register();
    auto& texts = services::Lang::getInstance()->languageData;
    texts["back"] = "Back";
    texts["heroes"] = "Heroes";
    texts["castle"] = "Castle";
    popup_ = engine::ui::PopupRegistry::Open(HeroPreviewScreens::kPopupUpgrade,
                                             engine::ui::UIFactory::CreateCanvas()->transform());
    popup_->GetComponent<shell::PopupController>()->ShowPopup();
    // Gives the opening time to run before a test clicks inside the popup.
    host_.Advance(0.5);
  }

  bool Shown(const std::string& path) { return host_.Get(path)->activeSelf(); }

  engine::TestHost host_;
  engine::GameObject* popup_ = nullptr;
};

TEST_F(UpgradePopupControlTest, OpeningWritesTheCaptionsInTheCurrentLanguage) {
  EXPECT_EQ("Back", host_.TextOf(kFrame + "/ButtonBack/Text"));
  // The tab captions are turned to upper case from the table's "Heroes" and "Castle", while the
  // back button keeps its text as it is.
  EXPECT_EQ("HEROES", host_.TextOf(kFrame + "/TabHeroes/Text"));
  EXPECT_EQ("CASTLE", host_.TextOf(kFrame + "/TabCastle/Text"));

  services::Lang::getInstance()->languageData["castle"] = "Burg";
  popup_->SetActive(false);
  popup_->SetActive(true);
  EXPECT_EQ("BURG", host_.TextOf(kFrame + "/TabCastle/Text"));
}

TEST_F(UpgradePopupControlTest, TheTabsSwitchThePanelsAndBackCloses) {
  EXPECT_TRUE(Shown(kFrame + "/PanelHeroes"));
  EXPECT_FALSE(Shown(kFrame + "/PanelCastle"));
  ASSERT_TRUE(host_.Click(kFrame + "/TabCastle"));
  EXPECT_FALSE(Shown(kFrame + "/PanelHeroes"));
  EXPECT_TRUE(Shown(kFrame + "/PanelCastle"));
  ASSERT_TRUE(host_.Click(kFrame + "/TabHeroes"));
  EXPECT_TRUE(Shown(kFrame + "/PanelHeroes"));
  EXPECT_FALSE(Shown(kFrame + "/PanelCastle"));

  // An index without a panel must leave the present panel on, not hide them all.
  popup_->GetComponent<UpgradePopupControl>()->ShowPanel(5);  // no such panel
  EXPECT_TRUE(Shown(kFrame + "/PanelHeroes"));

  ASSERT_TRUE(host_.Click(kFrame + "/ButtonBack"));
  // Closing takes time, so the popup is checked a second later. It is only switched off, which is
  // why the pointer can still be read.
  host_.Advance(1.0);
  EXPECT_FALSE(popup_->activeSelf());
}

}  // namespace
}  // namespace game::management
