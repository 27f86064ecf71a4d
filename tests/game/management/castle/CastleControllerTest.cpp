// The castle view and its upgrade, on a test scene built with the castle view's template and a
// line-up panel that only records how often it was filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleController.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/castle/CastleScreens.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/services/SoundManager.h"

namespace game::management {
namespace {

using hero_testing::HeroTestBed;

// Nine level steps: level, hit points, armour, regeneration, open slots, gems and coins to reach it.
// Step 2 costs nothing (the free first upgrade), step 5 costs no gems.
const char* const kCastles = R"({"listCastle": [{"castleId": 1, "name": "Stonewatch", "level": 1,
  "listLevelUp": [
    {"level": 1, "blood": 500, "armor": 0, "regain": 2, "slot": 1, "description": "A wooden wall."},
    {"level": 2, "blood": 800, "armor": 5, "regain": 4, "slot": 2, "description": "Stone at last."},
    {"level": 3, "blood": 1200, "armor": 10, "regain": 6.5, "slot": 2, "coinUpgrade": 6000},
    {"level": 4, "blood": 1700, "armor": 15, "regain": 9, "slot": 3, "gemUpgrade": 50, "coinUpgrade": 15000},
    {"level": 5, "blood": 2400, "armor": 22, "regain": 12, "slot": 3, "coinUpgrade": 35000},
    {"level": 6, "blood": 3300, "armor": 30, "regain": 16, "slot": 4, "gemUpgrade": 100, "coinUpgrade": 70000},
    {"level": 7, "blood": 4500, "armor": 40, "regain": 21, "slot": 4, "coinUpgrade": 130000},
    {"level": 8, "blood": 6000, "armor": 52, "regain": 27, "slot": 4, "gemUpgrade": 200, "coinUpgrade": 220000},
    {"level": 9, "blood": 8000, "armor": 66, "regain": 34.25, "slot": 4, "gemUpgrade": 300, "coinUpgrade": 350000}
  ]}]})";

/// A line-up panel that counts its fillings.
class LineUpDouble : public engine::ComponentOf<LineUpDouble>, public CastleLineUpView {
 public:
  // Fillings are counted instead of done: the tests expect one when the screen opens and a second
  // after an upgrade that goes through.
  void LoadHeroSlotOnCastle() override { ++loads; }
  void ReloadCP() override {}
  int loads = 0;
};

// Each test moves between `Open` and `Close` over one test bed. The wallet, the stored rows, open
// alerts and the upgrade counter outlive a `Close`, so tests that loop over cases must reset them
// or compare with a value read beforehand.
class CastleControllerTest : public ::testing::Test {
 protected:
  // The content is set before the manager is dropped, so the instance created next finds
  // `kCastles`. The unlock text ends in a space because the stage number is put straight after it,
  // giving "Unlocks at stage 5".
  void SetUp() override {
    bed_.bed().SetContent("gameCastle", kCastles);
    CastleManager::ResetInstance();
    auto& texts = services::Lang::getInstance()->languageData;
    texts["alert_unlock"] = "Unlocks at stage ";
    texts["castle_skill_shield"] = "A shield of light.";
    texts["castle_skill_lava"] = "Lava under the gate.";
    texts["castle_hp"] = "HP";
    texts["upgrade"] = "Upgrade";
    // Stage 5 of zone 1 is the earliest place where the upgrade passes its unlock check, so tests
    // that don't call `Place` get past that alert.
    Place(1, 5);
  }

  /// The player at stage `stage` of zone `zone`.
  void Place(int zone, int stage) {
    bed_.player().zoneID = zone;
    bed_.player().stageID = stage;
  }

  /// The castle at `level` (as its row reads), then the screen opened on it.
  CastleController* Open(int level) {
    CastleManager* manager = CastleManager::GetInstance();
    // This has to come first: it provides the two current records that the next lines write to.
    manager->GetCastleData();
    // The level is kept in the database record and in the content record, and both must agree.
    // They are changed in memory only, so the stored row can hold another level until something
    // saves it.
    manager->curCastleDBModel->level = level;
    manager->curCastleModel->level = level;
    engine::GameObject* root = engine::GameObject::Create("Castle", bed_.Canvas());
    // The root stays inactive until the line-up panel and the built view are attached, so the
    // controller doesn't come to life with references still empty.
    root->SetActive(false);
    castle_ = root->AddComponent<CastleController>();
    lineUp_ = engine::GameObject::Create("LineUp", root->transform())->AddComponent<LineUpDouble>();
    castle_->castleSlotUI = static_cast<engine::Component*>(lineUp_);
    CastleScreens::BuildCastleView(root->transform(), 0, castle_);
    root->SetActive(true);
    host().Step();
    return castle_;
  }

  /// Leaves the screen and drops the castle, so the next `Open` reads the row again.
  void Close() {
    // The manager is dropped before the early return, so a `Close` with no screen open, as in the
    // first round of a loop, still makes the next `Open` load the castle afresh.
    CastleManager::ResetInstance();
    if (!castle_) return;
    // The flush completes the destruction before the next `Open` creates another "Castle" under
    // the same canvas; `Click` finds its buttons by that path.
    engine::Destroy(castle_->gameObject());
    host().Flush();
    castle_ = nullptr;
  }

  engine::TestHost& host() { return bed_.host(); }
  std::string Text(const engine::ObjectRef<engine::ui::Text>& label) const { return label->text; }
  bool GroupShown(const engine::ObjectRef<engine::ui::Text>& label) const {
    // The label's parent is what gets hidden, so a price can be out of sight while its text still
    // reads "0".
    return label->transform()->parent()->gameObject()->activeSelf();
  }
  bool Grey(const engine::ObjectRef<engine::ui::Image>& icon) const {
    return icon->color == engine::Color::Gray();
  }
  int Level() const { return CastleManager::GetInstance()->curCastleDBModel->level; }
  bool Click(const std::string& name) { return host().Click("Canvas/Castle/ViewCastle/" + name); }

  /// The castle row and the player row as the database file holds them now.
  data::CastleDBModel StoredCastle() {
    // Opens the database anew instead of asking the manager, so it shows only what has been
    // written. The table must hold at least one row.
    return bed_.bed().OpenDatabase()->Table<data::CastleDBModel>().ToList().back();
  }
  data::PlayerDataModel StoredPlayer() {
    return bed_.bed().OpenDatabase()->Table<data::PlayerDataModel>().First();
  }
  bool AlertShows(const std::string& content) {
    // The popup must be open as well as carry the text, since a closed one may still hold the
    // words of an earlier alert.
    return bed_.main().popupAlert->activeSelf() &&
           host().TextOf("MainController/PopupAlert/Panel/TextContent") == content;
  }
  // The count runs on through the whole test and isn't reset by `Close`.
  int CastleUpgrades() { return bed_.UpgradesCounted(campaign::UpgradeQuestTarget::Castle); }

  HeroTestBed bed_;
  CastleController* castle_ = nullptr;
  // Belongs to the screen's root and dies with it in `Close`; use it only after the next `Open`
  // has set it again.
  LineUpDouble* lineUp_ = nullptr;
};

TEST_F(CastleControllerTest, TheViewShowsTheLevelItsGainsAndPricesAndTheSkills) {
  // `rowLevel` is what the records are given and `level` is what the label must read; they differ
  // when the row lies outside the steps, as 42 shown as "9". `gains` is left null when there is no
  // next step.
  struct Case {
    const char* what;
    int rowLevel;
    const char* level;
    const char* hp;
    const char* armor;
    const char* regain;
    bool nextShown;
    const char* gains[3];
    const char* gem;
    const char* coin;
    bool gemShown;
    bool coinShown;
    bool shieldOn;
    bool lavaOn;
  };
  // Gains are the next step minus the current one. From level 3 to 4 that is 1700 - 1200 = 500 hit
  // points, 15 - 10 = 5 armour and 9 - 6.5 = 2.5 regeneration, shown rounded as "+3"; from 8 to 9,
  // 7.25 becomes "+7". Gains and prices get thousands separators, the castle's own hit points
  // don't, and 350000 coins shorten to "350K" while 35000 stays "35,000".
  const std::vector<Case> cases = {
      {"level 1: the free step's prices are 0 and hidden",
       1,
       "1",
       "500",
       "0",
       "2",
       true,
       {"+300", "+5", "+2"},
       "0",
       "0",
       false,
       false,
       false,
       false},
      {"level 3: the next step costs both",
       3,
       "3",
       "1200",
       "10",
       "6.5",
       true,
       {"+500", "+5", "+3"},
       "50",
       "15,000",
       true,
       true,
       false,
       false},
      {"level 4: the shield is open, the next step costs no gems",
       4,
       "4",
       "1700",
       "15",
       "9",
       true,
       {"+700", "+7", "+3"},
       "0",
       "35,000",
       false,
       true,
       true,
       false},
      {"level 8: both skills open",
       8,
       "8",
       "6000",
       "52",
       "27",
       true,
       {"+2,000", "+14", "+7"},
       "300",
       "350K",
       true,
       true,
       true,
       true},
      {"level 9 is the highest",
       9,
       "9",
       "8000",
       "66",
       "34.25",
       false,
       {},
       "Max level",
       "Max level",
       true,
       true,
       true,
       true},
      {"a level above the steps reads the highest",
       42,
       "9",
       "8000",
       "66",
       "34.25",
       false,
       {},
       "Max level",
       "Max level",
       true,
       true,
       true,
       true},
      {"a level below 1 reads the first",
       0,
       "1",
       "500",
       "0",
       "2",
       true,
       {"+300", "+5", "+2"},
       "0",
       "0",
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Close();
    Open(c.rowLevel);
    EXPECT_EQ(Text(castle_->lblCastleName), "Stonewatch");
    EXPECT_EQ(Text(castle_->lblCastleLevel), c.level);
    EXPECT_EQ(Text(castle_->lblHP), c.hp);
    EXPECT_EQ(Text(castle_->lblArmor), c.armor);
    EXPECT_EQ(Text(castle_->lblRegain), c.regain);
    EXPECT_EQ(castle_->upgradeInfoObj->activeSelf(), c.nextShown);
    // At the highest level the expected gains are null pointers, which must not be compared with a
    // string.
    if (c.nextShown) {
      EXPECT_EQ(Text(castle_->lblUpgradeHP), c.gains[0]);
      EXPECT_EQ(Text(castle_->lblUpgradeArmor), c.gains[1]);
      EXPECT_EQ(Text(castle_->lblUpgradeRegain), c.gains[2]);
    }
    EXPECT_EQ(Text(castle_->lblUpgradeGem), c.gem);
    EXPECT_EQ(Text(castle_->lblUpgradeCoin), c.coin);
    EXPECT_EQ(GroupShown(castle_->lblUpgradeGem), c.gemShown);
    EXPECT_EQ(GroupShown(castle_->lblUpgradeCoin), c.coinShown);
    // A locked skill is grey and its label names the level that opens it: 4 for the shield, 8 for
    // the lava trap.
    EXPECT_EQ(Grey(castle_->imgSkillShield), !c.shieldOn);
    EXPECT_EQ(Text(castle_->lbbShield), c.shieldOn ? "Shield" : "Castle lv 4");
    EXPECT_EQ(Grey(castle_->imgSkillLarva), !c.lavaOn);
    EXPECT_EQ(Text(castle_->lblLarvaTrap), c.lavaOn ? "Lava Trap" : "Castle lv 8");
    // Each `Open` makes a new double, so the count starts from zero in every case.
    EXPECT_EQ(lineUp_->loads, 1);
  }
  EXPECT_EQ(Text(castle_->langCastleHP), "HP");
  EXPECT_EQ(Text(castle_->langUpgrade), "Upgrade");
}

TEST_F(CastleControllerTest, TheUnlockAlertComesBeforeEveryOtherCheck) {
  struct Case {
    const char* what;
    int zone;
    int stage;
    int level;
    bool alert;
  };
  // Each alert case would end differently if another check ran first: a free step would be
  // granted, the highest level would do nothing, and level 3 with an empty wallet would report
  // missing gems. In zone 2 even stage 1 passes, so the stage number matters only in zone 1.
  const std::vector<Case> cases = {
      {"stage 4 at the free step, whose prices are 0", 1, 4, 1, true},
      {"stage 1 at the highest level", 1, 1, 9, true},
      {"stage 4 without a coin", 1, 4, 3, true},
      {"stage 5 opens it", 1, 5, 1, false},
      {"a later zone opens it at any stage", 2, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Close();
    // Closing the castle doesn't close the main controller's popups, so an alert from the previous
    // case would be read as this one's.
    bed_.CloseAlerts();
    Place(c.zone, c.stage);
    bed_.Wallet(0, 0);
    Open(c.level);
    ASSERT_TRUE(Click("ButtonUpgrade"));
    EXPECT_EQ(AlertShows("Unlocks at stage 5"), c.alert);
    EXPECT_FALSE(bed_.NoGemAlertShown());
    // Once unlocked, the free step goes through and the level changes, so only alert cases are
    // held to the old level. The total of 0 also relies on the alert cases standing before the
    // unlocked ones in the table.
    if (c.alert) {
      EXPECT_EQ(Level(), c.level);
      EXPECT_EQ(CastleUpgrades(), 0);
    }
  }
}

TEST_F(CastleControllerTest, TheFirstUpgradeIsFreeAndBringsAFirstAllyToAPlayerWithoutOne) {
  bed_.Wallet(100, 7);
  Open(1);
  ASSERT_TRUE(Click("ButtonUpgrade"));
  // The saves run with the frame, so the stored rows are read only after this step.
  host().Step();

  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(CastleManager::GetInstance()->curCastleModel->level, 2);
  EXPECT_EQ(Text(castle_->lblCastleLevel), "2");
  EXPECT_EQ(bed_.player().money, 100);
  EXPECT_EQ(bed_.player().diamond, 7);
  // Stops the test here if no ally came, because the next line dereferences the first entry.
  ASSERT_EQ(bed_.model().listAllyHeroesDB.size(), 1u);
  const auto& [index, row] = *bed_.model().listAllyHeroesDB.begin();
  EXPECT_EQ(row->charID, CastleController::kFirstAllyID);
  EXPECT_EQ(row->level, 1);
  ASSERT_NE(bed_.model().GetAlliesHeroWithID(index), nullptr);
  // New allies are marked by their owned index, the map's key, and not by `charID`.
  const auto& marks = bed_.hub().listNewAlliesID;
  EXPECT_NE(std::find(marks.begin(), marks.end(), index), marks.end());
  EXPECT_EQ(CastleUpgrades(), 1);
  EXPECT_EQ(bed_.SoundsPlayed(services::SoundManager::LevelUpItem), 1);
  // One filling from opening the screen and one from the upgrade.
  EXPECT_EQ(lineUp_->loads, 2);
  EXPECT_EQ(StoredCastle().level, 2);
  EXPECT_EQ(bed_.StoredAlly(index).charID, CastleController::kFirstAllyID);
}

TEST_F(CastleControllerTest, APlayerWhoOwnsAnAllyGetsNoOtherFromTheFirstUpgrade) {
  bed_.OwnAlly(4);
  Open(1);
  castle_->UpgradeCastle();
  host().Step();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(bed_.model().listAllyHeroesDB.size(), 1u);
  EXPECT_TRUE(bed_.hub().listNewAlliesID.empty());
}

TEST_F(CastleControllerTest, APaidUpgradeTestsGemsBeforeCoinsAndSpendsBoth) {
  struct Case {
    const char* what;
    int level;
    int coins;
    int gems;
    bool gemAlert;
    bool coinAlert;
    int coinsLeft;
    int gemsLeft;
  };
  // The price paid is that of the step being reached: a castle at 3 pays level 4's 15000 coins and
  // 50 gems. One short of each raises only the gem alert, and a refusal takes nothing. Going from
  // 2 to 3 has no gem price, so the 3 gems remain.
  const std::vector<Case> cases = {
      {"exactly the price of level 4", 3, 15000, 50, false, false, 0, 0},
      {"short of both: only the gems are told", 3, 14999, 49, true, false, 14999, 49},
      {"short of coins", 3, 14999, 50, false, true, 14999, 50},
      {"a step without a gem price needs no gems", 4, 35000, 0, false, false, 0, 0},
      {"the second step is paid", 2, 6000, 3, false, false, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Close();
    bed_.CloseAlerts();
    const int upgradesBefore = CastleUpgrades();
    bed_.Wallet(c.coins, c.gems);
    Open(c.level);
    // The stored level needn't equal `c.level`: after the first case the file holds 4, while the
    // next case opens at 3 in memory only. A refusal must leave the file as it was.
    const int storedBefore = StoredCastle().level;
    ASSERT_TRUE(Click("ButtonUpgrade"));
    host().Step();
    const bool refused = c.gemAlert || c.coinAlert;
    EXPECT_EQ(bed_.NoGemAlertShown(), c.gemAlert);
    EXPECT_EQ(bed_.NoCoinsAlertShown(), c.coinAlert);
    EXPECT_EQ(bed_.player().money, c.coinsLeft);
    EXPECT_EQ(bed_.player().diamond, c.gemsLeft);
    EXPECT_EQ(Level(), refused ? c.level : c.level + 1);
    EXPECT_EQ(StoredCastle().level, refused ? storedBefore : c.level + 1);
    EXPECT_EQ(CastleUpgrades() - upgradesBefore, refused ? 0 : 1);
  }
  // The last paid case raised the castle to 4: the shield opened.
  Close();
  bed_.Wallet(15000, 50);
  Open(3);
  castle_->UpgradeCastle();
  // No frame is stepped in between, so the upgrade call itself must redraw the skills.
  EXPECT_FALSE(Grey(castle_->imgSkillShield));
  EXPECT_EQ(Text(castle_->lbbShield), "Shield");
  // None of the paid upgrades gave an ally, although the player owns none; only the free step
  // does.
  EXPECT_TRUE(bed_.model().listAllyHeroesDB.empty());
}

TEST_F(CastleControllerTest, TheNewLevelReachesTheFileInTheCommitOfThePaymentForIt) {
  bed_.Wallet(20000, 80);
  Open(3);
  // `Open` changes the level only in memory, so the row and the wallet are first written out to
  // give the file a known start: level 3 and 20000 coins.
  CastleManager::GetInstance()->UpdateCastle(*CastleManager::GetInstance()->curCastleDBModel);
  data::PlayerManager::GetInstance()->SavePlayerData();
  host().Step();
  ASSERT_EQ(StoredCastle().level, 3);
  castle_->UpgradeCastle();
  // Nothing yet: the frame's saves have not run.
  EXPECT_EQ(StoredCastle().level, 3);
  EXPECT_EQ(StoredPlayer().money, 20000);
  host().Step();
  // Level and payment arrive after the same frame: 20000 - 15000 = 5000 coins and 80 - 50 = 30
  // gems.
  EXPECT_EQ(StoredCastle().level, 4);
  EXPECT_EQ(StoredPlayer().money, 5000);
  EXPECT_EQ(StoredPlayer().diamond, 30);
}

TEST_F(CastleControllerTest, AtTheHighestLevelTheUpgradeDoesNothing) {
  // A full wallet rules out the price as the reason why nothing happens.
  bed_.Wallet(1000000, 1000);
  Open(9);
  castle_->UpgradeCastle();
  host().Step();
  EXPECT_EQ(Level(), 9);
  EXPECT_EQ(bed_.player().money, 1000000);
  EXPECT_EQ(CastleUpgrades(), 0);
}

TEST_F(CastleControllerTest, TheTutorialUpgradeRaisesOnlyTheFirstLevelAndBringsNoAlly) {
  // At stage 1 with an empty wallet the button would raise the unlock alert; the tutorial's
  // upgrade goes through without one.
  Place(1, 1);
  bed_.Wallet(0, 0);
  Open(1);
  castle_->UpgradeCastleTutorial();
  host().Step();
  EXPECT_EQ(Level(), 2);
  EXPECT_TRUE(bed_.model().listAllyHeroesDB.empty());
  EXPECT_FALSE(bed_.main().popupAlert->activeSelf());
  EXPECT_EQ(CastleUpgrades(), 1);
  EXPECT_EQ(StoredCastle().level, 2);

  // At level 2 a second call changes nothing, so repeating the tutorial step can't give a paid
  // level away.
  castle_->UpgradeCastleTutorial();
  host().Step();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(CastleUpgrades(), 1);
}

TEST_F(CastleControllerTest, TheSkillBubbleFollowsTheLastTapAndHidesFourSecondsAfterIt) {
  Open(5);
  engine::GameObject* bubble = castle_->infoSkillObj.Get();
  EXPECT_FALSE(bubble->activeSelf());
  ASSERT_TRUE(Click("SkillShield"));
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(Text(castle_->lblSkillDetail), "A shield of light.");
  host().Advance(0.2);
  EXPECT_EQ(bubble->transform()->localPosition(), castle_->skillPos1->transform()->localPosition());

  host().Advance(3.0);
  ASSERT_TRUE(Click("SkillLavaTrap"));
  EXPECT_EQ(Text(castle_->lblSkillDetail), "Lava under the gate.");
  host().Advance(0.2);
  EXPECT_EQ(bubble->transform()->localPosition(), castle_->skillPos2->transform()->localPosition());
  // About 3.8 seconds after the second tap but 7 after the first, so a surviving first timer would
  // have hidden the bubble by now. The next 0.3 seconds pass the second tap's four.
  host().Advance(3.6);
  EXPECT_TRUE(bubble->activeSelf()) << "the first tap's timer was stopped";
  host().Advance(0.3);
  EXPECT_FALSE(bubble->activeSelf());

  // Leaving the screen hides the bubble at once.
  castle_->ShowSkillShieldData();
  castle_->gameObject()->SetActive(false);
  EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(CastleControllerTest, ACastleWithoutLevelStepsShowsNoPricesAndUpgradesNothing) {
  bed_.bed().SetContent("gameCastle", R"({"listCastle": [{"castleId": 1, "name": "Ruin", "level": 1}]})");
  // The manager is dropped after the content is replaced, so `Open` loads the castle that has no
  // steps.
  CastleManager::ResetInstance();
  bed_.Wallet(100000, 1000);
  Open(1);
  EXPECT_EQ(Text(castle_->lblCastleName), "Ruin");
  EXPECT_FALSE(GroupShown(castle_->lblUpgradeGem));
  EXPECT_FALSE(GroupShown(castle_->lblUpgradeCoin));
  EXPECT_FALSE(castle_->upgradeInfoObj->activeSelf());
  // Both ways of upgrading must cope with an empty step list; the wallet is full, so a lack of
  // coins or gems can't be what stops them.
  castle_->UpgradeCastle();
  castle_->UpgradeCastleTutorial();
  host().Step();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(bed_.player().money, 100000);
}

}  // namespace
}  // namespace game::management
