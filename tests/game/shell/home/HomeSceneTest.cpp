// The home scene as a player meets it: built by its registered builder on the shipped content, the
// tabs pressed by name, the texts and rows read back. Screenshots of each tab and of the campaign screens go
// to the build folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameConstant.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/DrawnArt.h"

namespace game::shell {
namespace {

using engine::PlayerPrefs;

constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";
// The tab's number is appended to this path, and a child's path may follow it: "2" + "/Title"
// gives Canvas/Tabbar/Buttons/Tab2/Title.
constexpr const char* kTabButton = "Canvas/Tabbar/Buttons/Tab";
constexpr const char* kWorldMap = "Canvas/WorldMap";
constexpr const char* kZoneMap = "Canvas/WorldMap/MapZone";
constexpr const char* kStageList = "Canvas/WorldMap/StageList";
constexpr const char* kFightMap = "Canvas/Panels/FightTab/Map";

// Each test gets its own test bed. The fixture sets up the app's controller and templates but
// loads no home scene, so a test can change the player, the stage records or the preferences first
// and then call Arrive, which loads the scene with them in place.
class HomeSceneTest : public ::testing::Test {
 protected:
  HomeSceneTest() : bed_(std::map<std::string, std::string>{}) {}

  // Registration comes before Instantiate because the main controller is created by its template's
  // name. English is set here so that texts compared later come from a known language, and one
  // step lets the new objects run before a test begins.
  void SetUp() override {
    MainControllerTemplate::Register();
    ScenePopupTemplates::Register();
    campaign::RaidLevelController::RegisterTemplates();
    HomeScene::Register();
    engine::Instantiate(MainController::kTemplateName);
    services::Lang::getInstance()->setLanguage("English");
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  // The first GetInstance is called only for its effect, and its result is dropped: the data
  // manager has to exist before the player record is read. The reference returned is the live
  // record, so writing to it changes what the next home scene sees.
  data::PlayerDataModel& Player() {
    data::GameDataManager::GetInstance();
    return *data::PlayerManager::GetInstance()->_playerdata;
  }

  /// A player past the tutorial at `zone`, `stage`, landing on the home screen.
  void Arrive(int zone, int stage, int tutorialStep = 9) {
    // The record is changed before LoadScene, since the scene is built from it. A change made
    // after Arrive would need another load to be sure of showing.
    data::PlayerDataModel& player = Player();
    player.Tutorial = tutorialStep;
    player.zoneID = zone;
    player.stageID = stage;
    // A value of 1 marks a return visit, on which the world map reopens at the card it last rested
    // on. With 0 it opens at the player's own zone instead, as
    // TheZoneListReopensWhereItRestedAfterABattle checks.
    PlayerPrefs::SetInt("FirstPlay", 1);
    host().LoadScene(HomeScene::kSceneName);
    host().Advance(1.0);  // the remembered tab fades in
  }

  /// The world map from the fight tab, once its zone list has come to rest.
  void OpenWorldMap() {
    // A failed ASSERT here leaves only this helper, and the calling test carries on with its next
    // line. The wait that follows gives the zone list time to settle, so that RestingCard reads a
    // stable card.
    ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonWorldMap"));
    host().Advance(0.6);
    ASSERT_TRUE(Shown(kWorldMap));
  }

  /// The card the zone list rests on (0 for zone 1).
  int RestingCard() {
    // Cards count from 0 and zones from 1, so zone 5 rests at card 4.
    return host().Get("Canvas/WorldMap/Zones")->GetComponent<engine::ui::ScrollSnap>()->ClosestChildIndex();
  }

  // True only when the button accepts input and something listens to it, so a button that looks
  // enabled but does nothing counts as not pressable. The path must lead to an object with a
  // Button, as the component is used without a check.
  bool Pressable(const std::string& path) {
    const auto* button = host().Get(path)->GetComponent<engine::ui::Button>();
    return button->IsInteractable() && button->onClick.GetListenerCount() > 0;
  }

  static std::filesystem::path Screenshots() {
    const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    std::filesystem::create_directories(shots);
    return shots;
  }

  // An object that doesn't exist counts as not shown, and so does an active one under an inactive
  // parent. An EXPECT_FALSE on this therefore also passes for a path that matches nothing, so keep
  // paths in step with the scene's names.
  bool Shown(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }

  float TabWidth(int index) {
    return host()
        .Get(kTabButton + std::to_string(index))
        ->GetComponent<engine::ui::RectTransform>()
        ->sizeDelta()
        .x;
  }

  // Looks the key up in the language set at the moment of the call, which is English unless the
  // test has changed it.
  static std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }

  data::testing::HubTestBed bed_;
};

// The order must match the tab numbers: the tests press Tab0 to Tab4 and use the same index here
// to find the panel, so FightTab has to stay at index 2.
const char* const kPanels[] = {"ShopTab", "CraftTab", "FightTab", "HeroesTab", "UpgradeTab"};

TEST_F(HomeSceneTest, OpensOnTheFightTabWithTheCurrencyBarFilled) {
  Arrive(2, 4);
  data::PlayerDataModel& player = Player();
  for (const char* panel : kPanels)
    EXPECT_EQ(Shown(std::string("Canvas/Panels/") + panel), std::string(panel) == "FightTab") << panel;
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Coins/Amount"), services::MPHelper::FormatGameMoney(player.money));
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Gems/Amount"), services::MPHelper::FormatGameMoney(player.diamond));
  EXPECT_EQ(host().TextOf("Canvas/TopBar/Stamina/Amount"),
            services::MPHelper::FormatGameMoney(player.stamina));
  // The open tab takes a quarter more than an even share of the 1080 wide bar, the others share the rest.
  EXPECT_FLOAT_EQ(TabWidth(2), 270.0f);
  EXPECT_FLOAT_EQ(TabWidth(0), 202.5f);
  EXPECT_EQ(host().TextOf(std::string(kTabButton) + "2/Title"), Text("battle"));
}

TEST_F(HomeSceneTest, EachTabShowsItsPanelAndIsRemembered) {
  Arrive(3, 0);
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  // The fight tab is already open on arrival, so it comes last: that way each press is a real
  // change from another tab. Zone 3 is far enough for all five tabs to be unlocked.
  for (int tab : {0, 1, 3, 4, 2}) {
    // The arrival may draw an offer (a pack or the VIP subscription; the shop's own draws move the
    // seeded sequence): put it away, as the player would.
    for (engine::Transform* popup : MainController::GetInstance()->transform()->children())
      popup->gameObject()->SetActive(false);
    ASSERT_TRUE(host().Click(kTabButton + std::to_string(tab))) << tab;
    host().Advance(1.5);  // the fade, and the fight tab's late buttons
    for (int panel = 0; panel < 5; ++panel)
      EXPECT_EQ(Shown(std::string("Canvas/Panels/") + kPanels[panel]), panel == tab) << tab << " " << panel;
    // The remembered tab uses the same numbering as the buttons, so it can be compared with the
    // loop's index directly.
    EXPECT_EQ(static_cast<int>(data::GameDataManager::GetInstance()->lastTabSelect), tab);
    EXPECT_FLOAT_EQ(TabWidth(tab), 270.0f);
    EXPECT_TRUE(host().Screenshot((shots / ("home_" + std::string(kPanels[tab]) + ".png")).string()));
    stonewatch::test::ExpectDrawnArt(host());
  }
}

TEST_F(HomeSceneTest, ALockedTabSaysWhereItOpens) {
  // Zone 1, stage 2 lies between two unlocks: the castle tab (4) is already open while the craft
  // tab (1) is still locked, so one arrival shows both cases.
  Arrive(1, 2);
  ASSERT_TRUE(host().Click(std::string(kTabButton) + "1"));
  host().Advance(1.0);
  EXPECT_TRUE(Shown("Canvas/Panels/FightTab"));
  EXPECT_FALSE(Shown("Canvas/Panels/CraftTab"));
  // The stage number is joined straight onto the translated text, with nothing added in between.
  EXPECT_EQ(host().TextOf(kAlertText),
            Text("alert_unlock") + std::to_string(HomeScene::kCraftUnlock.stageID));
  EXPECT_TRUE(Shown(std::string(kTabButton) + "1/Lock"));
  EXPECT_FALSE(Shown(std::string(kTabButton) + "4/Lock")) << "the castle opens from stage 2";
}

TEST_F(HomeSceneTest, TheShopTabHoldsEverySectionAndNoneSaysItIsStillToCome) {
  Arrive(3, 0);
  ASSERT_TRUE(host().Click(std::string(kTabButton) + "0"));
  host().Advance(1.0);
  const std::string content = "Canvas/Panels/ShopTab/Scroll/Viewport/Content";
  engine::GameObject* column = host().Find(content);
  ASSERT_NE(nullptr, column);
  // The gem packs' rows, one per pack of the catalogue, follow the gem shop's header.
  std::vector<std::string> sections;
  for (const engine::Transform* child : column->transform()->children())
    if (!child->gameObject()->name.starts_with("ItemIAP")) sections.push_back(child->gameObject()->name);
  // Comparing whole vectors checks the order of the sections as well as their presence, so a
  // section added, removed or moved in the shop must be changed here too.
  EXPECT_EQ((std::vector<std::string>{"LootBoxes", "FeatureBox", "PackList", "GemShop", "SpecialOffers",
                                      "BlackMarket"}),
            sections);
  const std::string later = Text(HomeScene::kNotAvailableKey);
  for (const engine::ui::Text* text : column->GetComponentsInChildren<engine::ui::Text>(true))
    EXPECT_NE(later, text->text) << text->gameObject()->name;
}

TEST_F(HomeSceneTest, ALanguageChosenInTheSettingsRedrawsTheFightTabAndTheTabBar) {
  Arrive(3, 0);
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  host().Advance(1.2);
  ASSERT_TRUE(Shown("GamePopupController/PopupSetting"));
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "home_Settings.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/ButtonLanguage"));
  host().Advance(0.6);
  // The toggle only picks the language, and the change button then applies it. The step after them
  // gives the open screen a frame to redraw its texts.
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/PopupLanguage/ToggleFrench"));
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/PopupLanguage/ButtonChange"));
  host().Step();

  // An ASSERT, because the text checks below mean nothing if the language did not change.
  ASSERT_EQ(services::Lang::getInstance()->curLanguage, "French");
  EXPECT_EQ(PlayerPrefs::GetString("save_language"), "French");
  const auto french = services::Lang::LoadLanguageFile(
      "French");  // the texts the redraw must show, read from the shipped file
  EXPECT_EQ(host().TextOf("Canvas/Panels/FightTab/ButtonDailyGift"), french.at("daily_gift"));
  EXPECT_EQ(host().TextOf("Canvas/Panels/FightTab/ButtonQuest"), french.at("quest"));
  EXPECT_EQ(host().TextOf(std::string(kTabButton) + "2/Title"), french.at("battle"));
}

TEST_F(HomeSceneTest, TheResetAsksFirstThenStartsAgainFromANewPlayer) {
  Arrive(3, 4);
  // The reset ends in the Splash scene. An empty builder gives it somewhere to land without
  // building any content.
  engine::SceneManager::RegisterScene("Splash", [](engine::Scene&) {});
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  host().Advance(1.2);
  ASSERT_TRUE(host().Click("GamePopupController/PopupSetting/ButtonResetData"));
  host().Step();
  EXPECT_EQ(Player().zoneID, 3) << "nothing is erased before the player confirms";
  ASSERT_TRUE(host().Click("MainController/PopupConfirm/Panel/ButtonYes"));
  host().Advance(3.0);

  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
  // The stored rows are read through a database opened here, so the checks cover what was saved
  // and not just what is in memory. Exactly one row must exist: the old player is replaced, not
  // kept beside the new one.
  auto db = bed_.OpenDatabase();
  const auto players = db->Table<data::PlayerDataModel>().ToList();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].zoneID, 1);
  EXPECT_EQ(players[0].stageID, 0);
  EXPECT_EQ(players[0].Tutorial, 0);
  EXPECT_EQ(players[0].stamina, 500);
  EXPECT_EQ(players[0].raidTicket, 100);
}

// Every zone's map, as a player who has reached the last zone sees them, drawn with its art.
TEST_F(HomeSceneTest, EveryZoneMapIsDrawnWithItsArt) {
  Arrive(10, 1);
  OpenWorldMap();
  auto* zones = host().Get("Canvas/WorldMap/Zones")->GetComponent<engine::ui::ScrollSnap>();
  for (int zone = 1; zone <= zones->ChildCount(); ++zone) {
    SCOPED_TRACE("zone " + std::to_string(zone));
    // Zone numbers start at 1 and cards at 0, hence the minus one. The zero duration jumps to the
    // card instead of scrolling through the ones between.
    zones->GoToChild(zone - 1, 0.0f);
    host().Advance(0.6);
    const std::string card = "Canvas/WorldMap/Zones/Content/Zone" + std::to_string(zone) + "/BG";
    EXPECT_TRUE(
        host().Screenshot((Screenshots() / ("home_WorldMap_" + std::to_string(zone) + ".png")).string()));
    stonewatch::test::ExpectDrawnArt(host());
    ASSERT_TRUE(host().Click(card + "/ButtonSelect"));
    host().Advance(1.0);
    ASSERT_TRUE(Shown(kZoneMap));
    EXPECT_TRUE(
        host().Screenshot((Screenshots() / ("home_ZoneMap_" + std::to_string(zone) + ".png")).string()));
    stonewatch::test::ExpectDrawnArt(host());
    // The zone map is closed again at the end of each pass, so the next one starts from the zone
    // list, where the next card can be photographed and pressed.
    ASSERT_TRUE(host().Click(std::string(kZoneMap) + "/Panel/ButtonClose"));
    host().Advance(0.6);
  }
}

TEST_F(HomeSceneTest, TheWorldMapLeadsThroughAZoneMapToItsStageList) {
  Arrive(1, 0);
  EXPECT_FALSE(Shown(kWorldMap));
  OpenWorldMap();
  EXPECT_EQ(RestingCard(), 0);
  EXPECT_EQ(host().TextOf("Canvas/WorldMap/Zones/Content/Zone1/BG/Name"), data::GameConstant::zoneName[0]);
  EXPECT_EQ(host().TextOf("Canvas/WorldMap/Zones/Content/Zone1/BG/Stage"), "0/10");
  EXPECT_TRUE(Shown("Canvas/WorldMap/Zones/Content/Zone2/BG/Lock"));
  EXPECT_TRUE(host().Screenshot((Screenshots() / "home_WorldMap.png").string()));
  stonewatch::test::ExpectDrawnArt(host());

  ASSERT_TRUE(host().Click("Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect"));
  host().Advance(1.0);
  ASSERT_TRUE(Shown(kZoneMap));
  EXPECT_EQ(host().TextOf(std::string(kZoneMap) + "/Panel/Title"), data::GameConstant::zoneName[0]);
  // A player who has cleared nothing may play the first stage only.
  EXPECT_TRUE(Pressable(std::string(kZoneMap) + "/Panel/Map/Stage1"));
  EXPECT_FALSE(Pressable(std::string(kZoneMap) + "/Panel/Map/Stage2"));
  EXPECT_EQ(host().TextOf(std::string(kZoneMap) + "/Panel/Map/Stage1/Level"), "1-1");
  EXPECT_TRUE(host().Screenshot((Screenshots() / "home_ZoneMap.png").string()));
  stonewatch::test::ExpectDrawnArt(host());

  ASSERT_TRUE(host().Click(std::string(kZoneMap) + "/Panel/ButtonStageList"));
  host().Advance(1.0);
  ASSERT_TRUE(Shown(kStageList));
  const auto* list = host().Get(kStageList)->GetComponent<campaign::LevelController>();
  // This field follows the zone the list shows: it is 1 under the title of zone 1 and becomes 2
  // once NextZone is pressed.
  EXPECT_EQ(list->stageID, 1);
  EXPECT_EQ(host().TextOf(std::string(kStageList) + "/Title"),
            Text("zone") + " 1 - " + data::GameConstant::zoneName[0]);
  EXPECT_EQ(list->listLevelCell.size(), 10u);
  EXPECT_TRUE(host().Screenshot((Screenshots() / "home_StageList.png").string()));
  stonewatch::test::ExpectDrawnArt(host());

  // The pager moves the list on; each screen closes back to the one beneath.
  ASSERT_TRUE(host().Click(std::string(kStageList) + "/NextZone"));
  EXPECT_EQ(list->stageID, 2);
  // The stage list and the world map close at once, so they are checked without a wait. The zone
  // map needs time to close, hence the 0.6 seconds after its button.
  ASSERT_TRUE(host().Click(std::string(kStageList) + "/ButtonBack"));
  EXPECT_FALSE(Shown(kStageList));
  ASSERT_TRUE(host().Click(std::string(kZoneMap) + "/Panel/ButtonClose"));
  host().Advance(0.6);
  EXPECT_FALSE(Shown(kZoneMap));
  ASSERT_TRUE(host().Click("Canvas/WorldMap/ButtonBack"));
  EXPECT_FALSE(Shown(kWorldMap));
  EXPECT_TRUE(Shown("Canvas/Panels/FightTab"));
}

TEST_F(HomeSceneTest, AStageOfTheListIsRaidedThroughTheListsOwnStagePopup) {
  auto* stages = data::GameStageManager::GetInstance();
  // The record for zone 1, stage 1 is saved before Arrive, so the scene is built with the stage
  // already cleared on three stars.
  auto cleared = stages->GetGameStage(1, 1);
  cleared->numbStar = 3;
  cleared->hardMode = 1;
  stages->SaveGameStage(cleared);
  Arrive(1, 1);
  OpenWorldMap();
  ASSERT_TRUE(host().Click("Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect"));
  host().Advance(1.0);
  ASSERT_TRUE(host().Click(std::string(kZoneMap) + "/Panel/ButtonStageList"));
  host().Advance(1.0);

  // The first cell is stage 1; its header unfolds it, its raid button opens the list's stage popup.
  const std::string cell = std::string(kStageList) + "/Levels/Content/LevelCell";
  ASSERT_TRUE(host().Click(cell + "/ButtonSelect"));
  host().Advance(0.5);
  // The list has a stage popup of its own beneath it, and this path names that one. It is checked
  // as hidden first, so its showing later can only come from the raid button.
  const std::string popup = std::string(kStageList) + "/" + campaign::RaidLevelController::kSceneTemplateName;
  EXPECT_FALSE(Shown(popup));
  ASSERT_TRUE(host().Click(cell + "/Info/ButtonRaidX1"));
  host().Advance(0.5);
  ASSERT_TRUE(Shown(popup));
  const auto* raid = host().Get(popup)->GetComponent<campaign::RaidLevelController>();
  ASSERT_TRUE(raid->currentLevel);
  EXPECT_EQ(raid->currentLevel->zoneId, 1);
  EXPECT_EQ(raid->currentLevel->id, 1);
}

TEST_F(HomeSceneTest, TheZoneListReopensWhereItRestedAfterABattle) {
  // The player's own zone is 6, which is card 5. Resting the list on card 4 keeps the remembered
  // place apart from the player's zone, so the later checks can tell which of the two was used.
  Arrive(6, 0);
  OpenWorldMap();
  // The player swipes on to zone 5 and the list comes to rest there.
  host().Get("Canvas/WorldMap/Zones")->GetComponent<engine::ui::ScrollSnap>()->GoToChild(4);
  host().Advance(0.5);
  ASSERT_EQ(RestingCard(), 4);
  EXPECT_EQ(data::GameStageManager::GetInstance()->curZonePlay, 5);

  // A stage of zone 2 is played and won; the battle brings the player back to a new home scene.
  auto* stages = data::GameStageManager::GetInstance();
  // The battle is in zone 2, which is neither the remembered zone nor the player's own. If the
  // list followed the last stage won, it would rest on card 1 instead of 4.
  auto won = stages->GetGameStage(2, 3);
  won->numbStar = 3;
  stages->SaveGameStage(won);
  host().LoadScene(HomeScene::kSceneName);
  host().Advance(1.0);
  OpenWorldMap();
  EXPECT_EQ(RestingCard(), 4);

  // The first home visit after the app starts ("FirstPlay" 0) opens at the player's own zone.
  PlayerPrefs::SetInt("FirstPlay", 0);
  host().LoadScene(HomeScene::kSceneName);
  host().Advance(1.0);
  OpenWorldMap();
  // Card 5 is zone 6, the player's own, although the list last rested on card 4.
  EXPECT_EQ(RestingCard(), 5);
}

TEST_F(HomeSceneTest, TheFightTabsMapOpensAtTheNextStageToPlay) {
  Arrive(2, 3);
  const engine::GameObject* map = host().Get(kFightMap);
  const engine::GameObject* next = host().Get(std::string(kFightMap) + "/Content/StageMap2/Stage4");
  // The stage's position is converted into the map's own space, because the snap offset is
  // measured from the map. With stage 3 reached in zone 2, the next to play is Stage4 of
  // StageMap2.
  const float above = map->transform()->InverseTransformPoint(next->transform()->position()).y;
  EXPECT_NEAR(above, campaign::MapController::kSnapOffset, 0.5f);
}

TEST_F(HomeSceneTest, TheMapLessonPointsAtTheNextStageAndHoldsTheTabs) {
  // This flag and the tutorial step of 3, passed in place of the default 9, must both be set
  // before the scene loads for the lesson to be there on arrival.
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  Arrive(1, 2, 3);
  ASSERT_TRUE(Shown("Canvas/Panels/FightTab"));
  EXPECT_TRUE(Shown(std::string(kFightMap) + "/Content/StageMap1/Stage3/Hand2"));
  EXPECT_FALSE(Shown(std::string(kFightMap) + "/Content/StageMap1/Stage2/Hand1"));
  EXPECT_EQ(PlayerPrefs::GetInt("ShowMapTutorial"), 1);
  // Scrolling is switched off during the lesson, so the stage the hand points at stays in place.
  EXPECT_FALSE(host().Get(kFightMap)->GetComponent<engine::ui::ScrollRect>()->enabled);
  // The tab bar no longer changes tabs.
  ASSERT_TRUE(host().Click(std::string(kTabButton) + "0"));
  // The button still takes the press, and only the change of tab is held back. The wait lasts as
  // long as a real change would need, so a late one would be noticed.
  host().Advance(1.0);
  EXPECT_TRUE(Shown("Canvas/Panels/FightTab"));
  EXPECT_FALSE(Shown("Canvas/Panels/ShopTab"));
}

}  // namespace
}  // namespace game::shell
