// The home scene as a player meets it: built by its registered builder on the shipped content, the
// tabs pressed by name, the texts and rows read back. Screenshots of each tab go to the build folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/HomeController.h"
#include "game/shell/HomeScene.h"
#include "game/shell/Lang.h"
#include "game/shell/MPHelper.h"
#include "game/shell/MainController.h"
#include "game/shell/MainControllerTemplate.h"
#include "game/shell/ScenePopupTemplates.h"

namespace game::shell {
namespace {

using engine::PlayerPrefs;

constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";
constexpr const char* kTabButton = "Canvas/Tabbar/Buttons/Tab";

class HomeSceneTest : public ::testing::Test {
 protected:
  HomeSceneTest() : bed_(std::map<std::string, std::string>{}) {}

  // The templates are registered before Instantiate asks for the controller by name. The language
  // is fixed here because the tests build their expected texts through Lang, and the step lets the
  // new controller start.
  void SetUp() override {
    MainControllerTemplate::Register();
    ScenePopupTemplates::Register();
    HomeScene::Register();
    engine::Instantiate(MainController::kTemplateName);
    Lang::getInstance()->setLanguage("English");
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  // The first call's result is dropped; it is made for its effect, and _playerdata must be set by
  // the time it is dereferenced. The reference returned is to the manager's own player, so writes
  // through it change the state the game reads.
  data::PlayerDataModel& Player() {
    data::GameDataManager::GetInstance();
    return *data::PlayerManager::GetInstance()->_playerdata;
  }

  /// A player past the tutorial at `zone`, `stage`, landing on the home screen.
  void Arrive(int zone, int stage) {
    // The progress is written before the scene loads, so that the home screen is built from it.
    // Changing it after LoadScene would test a screen made for another player.
    data::PlayerDataModel& player = Player();
    player.Tutorial = 9;
    player.zoneID = zone;
    player.stageID = stage;
    PlayerPrefs::SetInt("FirstPlay", 1);
    host().LoadScene(HomeScene::kSceneName);
    host().Advance(1.0);  // the remembered tab fades in
  }

  // False both for an object that is missing and for one that is hidden itself or through a
  // parent. A check that expects false therefore does not prove that the path exists.
  bool Shown(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }

  // The index is appended to the button path, so 2 reads Canvas/Tabbar/Buttons/Tab2.
  float TabWidth(int index) {
    return host()
        .Get(kTabButton + std::to_string(index))
        ->GetComponent<engine::ui::RectTransform>()
        ->sizeDelta.x;
  }

  // Looks the key up in the current language, so the expected text follows the language in force
  // at the time of the call.
  static std::string Text(const char* key) { return Lang::getInstance()->getString(key); }

  data::testing::HubTestBed bed_;
};

// The order matches the numbers of the tab buttons: kPanels[1] is the panel that Tab1 opens. Tests
// use one index for both, so a reordering here breaks them.
const char* const kPanels[] = {"ShopTab", "CraftTab", "FightTab", "HeroesTab", "UpgradeTab"};

TEST_F(HomeSceneTest, OpensOnTheFightTabWithTheCurrencyBarFilled) {
  Arrive(2, 4);
  data::PlayerDataModel& player = Player();
  // Checks all five panels, so a second panel left visible beside the fight tab fails as well.
  for (const char* panel : kPanels)
    EXPECT_EQ(Shown(std::string("Canvas/Panels/") + panel), std::string(panel) == "FightTab") << panel;
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Coins/Amount"), MPHelper::FormatGameMoney(player.money));
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Gems/Amount"), MPHelper::FormatGameMoney(player.diamond));
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Stamina/Amount"), MPHelper::FormatGameMoney(player.stamina));
  // The open tab takes a quarter more than an even share of the 1080 wide bar, the others share the rest.
  EXPECT_FLOAT_EQ(TabWidth(2), 270.0f);
  // An even share is 1080 / 5 = 216 and the open tab gets 216 * 1.25 = 270. The other four split
  // 1080 - 270 = 810, which is 202.5 each.
  EXPECT_FLOAT_EQ(TabWidth(0), 202.5f);
  EXPECT_EQ(host().TextOf(std::string(kTabButton) + "2/Title"), Text("battle"));
}

TEST_F(HomeSceneTest, EachTabShowsItsPanelAndIsRemembered) {
  Arrive(3, 0);
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  // The scene opens on tab 2, so that tab is pressed last; this way each press is a real change of
  // tab.
  for (int tab : {0, 1, 3, 4, 2}) {
    ASSERT_TRUE(host().Click(kTabButton + std::to_string(tab))) << tab;
    host().Advance(1.5);  // the fade, and the fight tab's late buttons
    for (int panel = 0; panel < 5; ++panel)
      EXPECT_EQ(Shown(std::string("Canvas/Panels/") + kPanels[panel]), panel == tab) << tab << " " << panel;
    // The choice is read from the data manager and not from the scene, since that is where it is
    // remembered.
    EXPECT_EQ(static_cast<int>(data::GameDataManager::GetInstance()->lastTabSelect), tab);
    EXPECT_FLOAT_EQ(TabWidth(tab), 270.0f);
    // Taken after the wait, so the image shows the settled tab. Tab 0, for example, is saved as
    // home_ShopTab.png.
    EXPECT_TRUE(host().Screenshot((shots / ("home_" + std::string(kPanels[tab]) + ".png")).string()));
  }
}

TEST_F(HomeSceneTest, ALockedTabSaysWhereItOpens) {
  // Stage 2 of zone 1 lies between the two unlocks: tab 4 is already open, tab 1 is still locked.
  Arrive(1, 2);
  ASSERT_TRUE(host().Click(std::string(kTabButton) + "1"));
  host().Advance(1.0);
  EXPECT_TRUE(Shown("Canvas/Panels/FightTab"));
  EXPECT_FALSE(Shown("Canvas/Panels/CraftTab"));
  // The number comes from the same constant the scene exposes, so a changed unlock stage needs no
  // change here.
  EXPECT_EQ(host().TextOf(kAlertText),
            Text("alert_unlock") + std::to_string(HomeScene::kCraftUnlock.stageID));
  EXPECT_TRUE(Shown(std::string(kTabButton) + "1/Lock"));
  EXPECT_FALSE(Shown(std::string(kTabButton) + "4/Lock")) << "the castle opens from stage 2";
}

TEST_F(HomeSceneTest, ThePanelsStillToComeSaySo) {
  Arrive(3, 0);
  ASSERT_TRUE(host().Click(std::string(kTabButton) + "0"));
  host().Advance(1.0);
  ASSERT_TRUE(host().Click("Canvas/Panels/ShopTab/ButtonGemPacks"));
  host().Advance(0.5);
  EXPECT_EQ(host().TextOf(kAlertText), Text(HomeScene::kNotAvailableKey));
}

TEST_F(HomeSceneTest, ALanguageChosenInTheSettingsRedrawsTheFightTabAndTheTabBar) {
  Arrive(3, 0);
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  // The popup needs time to open before its buttons are pressed.
  host().Advance(1.2);
  ASSERT_TRUE(Shown("GamePopupController/PopupSetting"));
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "home_Settings.png").string()));
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/ButtonLanguage"));
  host().Advance(0.6);
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/PopupLanguage/ToggleFrench"));
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/PopupLanguage/ButtonChange"));
  host().Step();

  // An assertion, because the label checks below mean nothing if the language did not change.
  ASSERT_EQ(Lang::getInstance()->curLanguage, "French");
  EXPECT_EQ(PlayerPrefs::GetString("save_language"), "French");
  const auto french =
      Lang::LoadLanguageFile("French");  // the texts the redraw must show, read from the shipped file
  // The map's at() throws for a key the file lacks, so a missing translation fails the test
  // instead of being compared as an empty text.
  EXPECT_EQ(host().TextOf("Canvas/Panels/FightTab/ButtonDailyGift"), french.at("daily_gift"));
  EXPECT_EQ(host().TextOf("Canvas/Panels/FightTab/ButtonQuest"), french.at("quest"));
  EXPECT_EQ(host().TextOf(std::string(kTabButton) + "2/Title"), french.at("battle"));
}

TEST_F(HomeSceneTest, TheResetAsksFirstThenStartsAgainFromANewPlayer) {
  Arrive(3, 4);
  // The reset ends in this scene, so its name has to be registered. An empty builder is enough
  // because only the name of the active scene is checked.
  engine::SceneManager::RegisterScene("Splash", [](engine::Scene&) {});
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  host().Advance(1.2);
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/ButtonResetData"));
  host().Step();
  EXPECT_EQ(Player().zoneID, 3) << "nothing is erased before the player confirms";
  ASSERT_TRUE(host().Click("MainController/PopupConfirm/Panel/ButtonYes"));
  // Leaves time for the reset and the scene change that follows it.
  host().Advance(3.0);

  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
  // The rows are read from the database and not through Player(), so the check covers what was
  // stored and not only what is in memory.
  auto db = bed_.OpenDatabase();
  const auto players = db->Table<data::PlayerDataModel>().ToList();
  // Exactly one row means that the new player replaced the old one and was not added beside it.
  // The assertion also guards the players[0] reads below.
  ASSERT_EQ(players.size(), 1u);
  // Arrive had set zone 3, stage 4 and Tutorial 9, so these three values can only match if the
  // progress was really reset.
  EXPECT_EQ(players[0].zoneID, 1);
  EXPECT_EQ(players[0].stageID, 0);
  EXPECT_EQ(players[0].Tutorial, 0);
  EXPECT_EQ(players[0].stamina, 500);
  EXPECT_EQ(players[0].raidTicket, 100);
}

}  // namespace
}  // namespace game::shell
