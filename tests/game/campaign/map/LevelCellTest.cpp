/*
 * Tests one cell of the stage list: what it shows for a stage, when it is open, how it folds and
 * what its play button does. Tests set up the player, the level definition and the stage row
 * through the test bed, then fill a cell, which reads them at that moment. Changes made afterwards
 * appear only when the cell is told to redraw. The play tests follow a press through to the
 * stamina, the chosen stage, the scene switch and the stored rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/StageListTestBed.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

// The bed hands out the same level and stage objects on each request, so a test can change them
// before or after filling a cell and the cell sees the change.
class LevelCellTest : public stonewatch::test::GameTest {
 protected:
  /// A cell filled with stage (zone, stage).
  LevelCell* Filled(int zone, int stage) {
    // Anything the cell should show must be set before this call; each call also makes a new cell,
    // so cases do not share one.
    LevelCell* cell = bed_.MakeCell();
    cell->SetLevelData(bed_.Level(zone, stage), bed_.Entry(zone, stage));
    return cell;
  }
  static std::vector<bool> StarsOn(const LevelCell& cell) {
    std::vector<bool> on;
    for (const auto& star : cell.listStar) on.push_back(star->isOn());
    return on;
  }
  static bool Shown(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell) {
    return cell->gameObject()->activeSelf();
  }

  testing::StageListTestBed bed_;
};

TEST_F(LevelCellTest, ShowsTheStageWithItsCostPlaysTicketsStarsAndThreeStarRewards) {
  // Zone 3 with four stages cleared, so stage 2 of that zone is open.
  bed_.At(3, 4);
  auto level = bed_.Level(3, 2);
  level->bonusCoin3Star = 60000;
  // Differs from the three-star amount, so showing the wrong reward would change the text below.
  level->bonusCoin1Star = 100;  // only the three-star reward is offered
  level->bonusGem3Star = 0;
  testing::StageListTestBed::Stage(3, 2)->dailyPlay = 2;
  testing::StageListTestBed::Stage(3, 2)->numbStar = 2;

  LevelCell* cell = Filled(3, 2);
  EXPECT_EQ(cell->lblLevel->text, "Stage 2");
  EXPECT_EQ(cell->lblStamina->text, "6");
  EXPECT_EQ(cell->lblRaidTicket->text, "7");
  EXPECT_EQ(cell->lblDailyPlay->text, "2/5");
  EXPECT_EQ(StarsOn(*cell), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(Shown(cell->itemCoins));
  // Large amounts are shortened, 60000 to "60K", while small ones such as the 7 tickets are
  // written out.
  EXPECT_EQ(cell->itemCoins->lblNumb->text, "60K");
  EXPECT_EQ(cell->itemCoins->lblNumbTMP->text, "60K");
  EXPECT_FALSE(Shown(cell->itemGems)) << "no gems for three stars: no gem cell";
  EXPECT_TRUE(cell->canPlay);
  EXPECT_FALSE(cell->lockObj->activeSelf());
  EXPECT_EQ(cell->currentLevel, level);
  EXPECT_EQ(cell->_levelModel, bed_.Entry(3, 2));
  // The cell keeps the stage row itself, not a copy, which is what lets a later redraw pick up new
  // values.
  EXPECT_EQ(cell->gameStageDBModel, testing::StageListTestBed::Stage(3, 2));
}

TEST_F(LevelCellTest, ANeverPlayedStageShowsNoStarAndNoPlayAgainstItsLimit) {
  LevelCell* cell = Filled(1, 1);
  EXPECT_EQ(StarsOn(*cell), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(cell->lblDailyPlay->text, "0/5");
  EXPECT_FALSE(cell->btnRaidX1->interactable);
  // A stage without any play still has a row behind its cell, so the reference can be followed.
  EXPECT_EQ(cell->gameStageDBModel->numbStar, 0);
}

TEST_F(LevelCellTest, RaidButtonsAnswerOnlyAtExactlyThreeStars) {
  // The buttons are set while the cell is filled, so the stars are written first and each value
  // gets a new cell.
  for (int stars : {0, 1, 2, 3}) {
    SCOPED_TRACE(stars);
    testing::StageListTestBed::Stage(1, 1)->numbStar = stars;
    LevelCell* cell = Filled(1, 1);
    EXPECT_EQ(cell->btnRaidX1->interactable, stars == 3);
    EXPECT_EQ(cell->btnRaidX10->interactable, stars == 3);
  }
}

TEST_F(LevelCellTest, OnlyOpenStagesAreShownAndAnsweredTheLockedOnesAreHidden) {
  struct Case {
    const char* name;
    int playerZone, playerStage;
    int zone, stage;
    bool open;
  };
  // A stage is open in any earlier zone, or in the player's own zone up to one past the last
  // cleared stage. With zone 3 and stage 4, stage 5 is open (4 + 1) and stage 6 is not; with stage
  // 0 only stage 1 of that zone is open.
  const Case cases[] = {
      {"earlier zone, first stage", 3, 4, 1, 1, true},
      {"earlier zone, last stage", 3, 4, 2, 10, true},
      {"own zone, a cleared stage", 3, 4, 3, 4, true},
      {"own zone, the next stage", 3, 4, 3, 5, true},
      {"own zone, one past the next", 3, 4, 3, 6, false},
      {"own zone, last stage", 3, 4, 3, 10, false},
      {"later zone", 3, 4, 4, 1, false},
      {"last zone", 3, 4, 10, 10, false},
      {"nothing cleared: the first stage", 3, 0, 3, 1, true},
      {"nothing cleared: the second stage", 3, 0, 3, 2, false},
      {"nothing cleared: the earlier zone", 3, 0, 2, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bed_.At(c.playerZone, c.playerStage);
    LevelCell* cell = Filled(c.zone, c.stage);
    EXPECT_EQ(cell->canPlay, c.open);
    // A locked cell is switched off as a whole, so its lock, though set active, is not seen.
    EXPECT_EQ(cell->gameObject()->activeSelf(), c.open);
    EXPECT_EQ(cell->lockObj->activeSelf(), !c.open);
  }
}

TEST_F(LevelCellTest, DropCellsShowTheEntriesTheyHaveRoomForRecipesAtTheirMostCopies) {
  auto level = bed_.Level(1, 1);
  data::BonusRecipe sword;
  sword.recipeID = 3;
  sword.minNumbRecipe = 1;
  sword.maxNumbRecipe = 4;
  data::BonusRecipe blade = sword;
  blade.recipeID = 4;
  blade.maxNumbRecipe = 2;
  // A third recipe for a cell with room for two; its count must stay as it was.
  data::BonusRecipe third = sword;
  level->listBonusRecipe = {sword, blade, third};
  data::BonusMaterial iron;
  iron.materialId = 601;
  iron.numbMaterial = 5;
  iron.maxNumbMaterial = 9;
  level->listBonusMaterial = {iron};

  LevelCell* cell = Filled(1, 1);
  ASSERT_TRUE(Shown(cell->listRecipeItemUI[0]));
  ASSERT_TRUE(Shown(cell->listRecipeItemUI[1]));
  EXPECT_EQ(cell->listRecipeItemUI[0]->lblName->text, "Silver Sword Recipe");
  EXPECT_EQ(cell->listRecipeItemUI[0]->lblNumb->text, "X4");
  EXPECT_EQ(cell->listRecipeItemUI[1]->lblName->text, "Knight Blade Recipe");
  EXPECT_EQ(cell->listRecipeItemUI[1]->lblNumb->text, "X2");
  // Filling the cell writes to the level definition: the count becomes the maximum, 4, not the
  // minimum, 1. Code that reads the entry later gets that number.
  EXPECT_EQ(level->listBonusRecipe[0].numbRecipe, 4) << "the entry keeps the count shown";
  EXPECT_EQ(level->listBonusRecipe[2].numbRecipe, 0) << "an entry without a cell is left alone";

  ASSERT_TRUE(Shown(cell->listMaterialsItemUI[0]));
  EXPECT_EQ(cell->listMaterialsItemUI[0]->lblName->text, "Iron");
  // The stored 5 is shown, not the maximum of 9, so materials and recipes follow different rules.
  EXPECT_EQ(cell->listMaterialsItemUI[0]->lblNumb->text, "X5") << "a material shows its entry as stored";
  EXPECT_FALSE(Shown(cell->listMaterialsItemUI[1]));

  // The same cell given a stage with fewer drops hides what it no longer needs.
  cell->SetLevelData(bed_.Level(1, 2), bed_.Entry(1, 2));
  EXPECT_FALSE(Shown(cell->listRecipeItemUI[0]));
  EXPECT_FALSE(Shown(cell->listMaterialsItemUI[0]));
}

TEST_F(LevelCellTest, ACellGivenNoLevelDefinitionRemovesItself) {
  LevelCell* cell = bed_.MakeCell();
  // The reference notices when the object is destroyed; the raw pointer does not and must not be
  // used after the step below.
  const engine::ObjectRef<LevelCell> held = cell;
  cell->SetLevelData(nullptr, bed_.Entry(1, 1));
  // Removal is only requested at this point; the object remains until the host takes its next
  // step.
  EXPECT_TRUE(cell->gameObject()->destroyRequested());
  bed_.host().Step();
  EXPECT_FALSE(held);
}

TEST_F(LevelCellTest, RedrawsPlaysRaidButtonsAndTicketsAfterAPlayOrARaid) {
  LevelCell* cell = Filled(1, 1);
  auto row = testing::StageListTestBed::Stage(1, 1);
  // The row changes after the cell was filled, so the texts below can be right only if the redraw
  // reads the row again.
  row->dailyPlay = 4;
  row->numbStar = 3;
  bed_.player().raidTicket = 12;

  cell->UpdateRaidTicket();
  EXPECT_EQ(cell->lblRaidTicket->text, "12");
  EXPECT_EQ(cell->lblDailyPlay->text, "4/5");
  // The row already has three stars here, so a redraw of the buttons would have switched them on.
  EXPECT_FALSE(cell->btnRaidX1->interactable) << "the ticket redraw leaves the raid buttons";

  bed_.player().raidTicket = 60000;
  // The full redraw covers the buttons as well as the ticket text.
  cell->ReloadData();
  EXPECT_EQ(cell->lblRaidTicket->text, "60K");
  EXPECT_TRUE(cell->btnRaidX1->interactable);
  EXPECT_TRUE(cell->btnRaidX10->interactable);
}

TEST_F(LevelCellTest, ExpandingShowsTheDetailAndTweensTheHeightKeepingTheWidth) {
  LevelCell* cell = Filled(1, 1);
  auto* rect = cell->GetComponent<engine::ui::RectTransform>();
  cell->ShowHideLevel();
  EXPECT_TRUE(cell->isShow);
  EXPECT_TRUE(cell->titleObj->activeSelf());
  EXPECT_TRUE(cell->infoPlayObj->activeSelf());
  // Partway through the tween the height lies strictly between the two ends, which shows that it
  // does not jump. By 0.35 seconds it has arrived.
  bed_.host().Advance(0.15);
  EXPECT_GT(rect->sizeDelta().y, LevelCell::kFoldedHeight);
  EXPECT_LT(rect->sizeDelta().y, LevelCell::kExpandedHeight);
  bed_.host().Advance(0.2);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, LevelCell::kExpandedHeight);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1000.0f);

  cell->ShowHideLevel();
  EXPECT_FALSE(cell->isShow);
  // The title and detail go at once, while the height still takes its time to shrink.
  EXPECT_FALSE(cell->titleObj->activeSelf());
  EXPECT_FALSE(cell->infoPlayObj->activeSelf());
  bed_.host().Advance(0.35);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, LevelCell::kFoldedHeight);

  // A fold pressed while the cell is still opening decides the height.
  cell->ShowLevelDetail(true);
  bed_.host().Advance(0.1);
  cell->ShowLevelDetail(false);
  // Long enough for both tweens to run out, so an opening tween that was still alive would leave
  // the cell at the wrong height.
  bed_.host().Advance(0.5);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, LevelCell::kFoldedHeight);
}

TEST_F(LevelCellTest, PlayWithoutEnoughStaminaOrWithThePlaysUsedUpAlertsAndChangesNothing) {
  struct Case {
    const char* name;
    int stamina;
    int playsToday;
    bool noCoins;
    const char* alert;
  };
  // The stage costs 6 stamina and allows 5 plays a day, so stamina 5 is one short and 5 plays are
  // the limit. The last case fails both checks and fixes their order.
  const Case cases[] = {
      {"stamina below the cost", 5, 0, true, ""},
      {"plays used up", 100, 5, false, "Maximum daily play"},
      {"both: the stamina is told first", 5, 5, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An alert stays open after its case, so both are closed before the next one is judged.
    bed_.main().popupAlert->SetActive(false);
    bed_.main().popupNoMoney->SetActive(false);
    bed_.player().stamina = c.stamina;
    testing::StageListTestBed::Stage(1, 1)->dailyPlay = c.playsToday;
    LevelCell* cell = Filled(1, 1);

    cell->SelectLevel();
    EXPECT_EQ(bed_.NoCoinsAlertShown(), c.noCoins);
    EXPECT_EQ(bed_.main().popupAlert->activeSelf(), *c.alert != '\0');
    if (*c.alert) {
      EXPECT_TRUE(bed_.AlertShows(c.alert));
    }
    // A refused play must cost nothing, choose no stage and start no scene switch.
    EXPECT_EQ(bed_.player().stamina, c.stamina);
    EXPECT_EQ(bed_.hub().levelSelect, nullptr);
    EXPECT_FALSE(bed_.main().IsSwitchingScene());
  }
}

TEST_F(LevelCellTest, PlaySpendsTheStaminaChoosesTheStageSwitchesToTheBattleAndSaves) {
  bed_.At(2, 3);
  auto level = bed_.Level(2, 4);
  level->leveMode = data::LevelMode::Hard;  // as last chosen in a stage popup
  // One play below the limit of 5, so this is the last one the day allows.
  testing::StageListTestBed::Stage(2, 4)->dailyPlay = 4;
  LevelCell* cell = Filled(2, 4);

  cell->SelectLevel();
  // The bed starts the player with 100 stamina, and 100 - 6 = 94.
  EXPECT_EQ(bed_.player().stamina, 94);
  EXPECT_EQ(bed_.hub().curLevelSelect, bed_.Entry(2, 4));
  EXPECT_EQ(bed_.hub().levelSelect, level);
  // Choosing the stage passes on the mode already set in the level instead of resetting it.
  EXPECT_EQ(bed_.hub().levelSelect->leveMode, data::LevelMode::Hard);
  EXPECT_TRUE(bed_.main().IsSwitchingScene());
  // Asks the database itself, by zone and stage together, since a stage number repeats in every
  // zone.
  const auto stored = data::GameStageManager::GetInstance()
                          ->ds->_connection.Table<data::GameStageDBModel>()
                          .Where(&data::GameStageDBModel::zoneID, 2)
                          .Where(&data::GameStageDBModel::stageID, 4)
                          .ToList();
  ASSERT_EQ(stored.size(), 1u) << "the stage row is written";
  // Starting the battle writes the row but does not count the play, so the number is still 4.
  EXPECT_EQ(stored[0].dailyPlay, 4);
  EXPECT_EQ(bed_.StoredPlayer().stamina, 94);

  // The switch has only begun when SelectLevel returns; the battle scene becomes active while the
  // host advances.
  bed_.host().Advance(10.0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GamePlayScene");
  EXPECT_NE(bed_.host().Find("BattleArrived"), nullptr);
}

TEST_F(LevelCellTest, ALockedCellDoesNotPlay) {
  // With nothing cleared only stage 1 is open. Stamina is full and no play is used, so the lock
  // alone stops stage 3.
  bed_.At(1, 0);
  LevelCell* cell = Filled(1, 3);
  cell->SelectLevel();
  EXPECT_EQ(bed_.player().stamina, 100);
  EXPECT_EQ(bed_.hub().levelSelect, nullptr);
  EXPECT_FALSE(bed_.main().IsSwitchingScene());
}

}  // namespace
}  // namespace game::campaign
