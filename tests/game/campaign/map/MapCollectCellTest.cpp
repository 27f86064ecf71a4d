/*
 * Checks one row of the drop list: how it turns a global stage number into a zone and stage, when
 * its two buttons are enabled, and what pressing them opens. Each test places the player and the
 * stage records first and then calls SetLevelData, which reads them to fill the label and set the
 * buttons. The actions go on from the stage found there to the shared stage popup and lower the
 * "ShowMapTutorial" flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/StageListTestBed.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using testing::StageListTestBed;

class MapCollectCellTest : public stonewatch::test::GameTest {
 protected:
  /// A row of the drop list: the stage's name and its play and raid buttons.
  MapCollectCell* MakeCell() {
    using engine::ui::UIFactory;
    engine::Transform* row = UIFactory::CreateRect("Stage", bed_.canvas(), {}, {800, 80})->transform();
    auto* cell = row->gameObject()->AddComponent<MapCollectCell>();
    cell->lblMapName = UIFactory::CreateText("TextMapName", row, "", 30, {-150, 0}, {450, 80});
    cell->btnPlay = UIFactory::CreateButton("ButtonPlay", row, "Play", {200, 0}, {140, 60});
    cell->btnRaid = UIFactory::CreateButton("ButtonRaid", row, "Raid", {350, 0}, {140, 60});
    return cell;
  }

  StageListTestBed bed_;
};

TEST_F(MapCollectCellTest, NamesTheZoneAndStageOfAGlobalStageNumber) {
  struct Case {
    int number;
    int zone, stage;
  };
  // Zones hold ten stages and both numbers count from 1, so the cases sit on the edges: 10 is
  // still 1-10 while 11 is already 2-1. For 49, four full zones are passed and the ninth stage of
  // zone 5 remains.
  const Case cases[] = {{1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {49, 5, 9}, {91, 10, 1}, {100, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    MapCollectCell* cell = MakeCell();
    cell->SetLevelData(c.number);
    EXPECT_EQ(cell->zoneID, c.zone);
    EXPECT_EQ(cell->stageID, c.stage);
    EXPECT_EQ(cell->lblMapName->text, "Zone: <color=yellow>" + std::to_string(c.zone) +
                                          "</color>  Map: <color=yellow>" + std::to_string(c.stage) +
                                          "</color>");
    // The raw text carries the colour tags; the displayed text is what is left once they are taken
    // out.
    EXPECT_EQ(cell->lblMapName->displayedText(),
              "Zone: " + std::to_string(c.zone) + "  Map: " + std::to_string(c.stage));
  }
}

TEST_F(MapCollectCellTest, PlayIsOpenWithTheStageAndRaidOnlyOnceTheStageWasWonOnHard) {
  struct Case {
    const char* name;
    int number;
    int hardMode;
    bool play, raid;
  };
  // The second number is the last stage won, so 4-6, number 36, is the next to play and still
  // open, while 4-8 and 5-2 are locked.
  bed_.At(4, 5);
  const Case cases[] = {
      {"open, not won on hard", 33, 0, true, false},  {"open, won on hard", 33, 1, true, true},
      {"the next stage to play", 36, 0, true, false}, {"locked, in the player's zone", 38, 1, false, false},
      {"locked, a later zone", 42, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before SetLevelData, since the row takes its button states from the record at that
    // moment. Each case sets its own value, so the two for stage 33 do not disturb each other.
    StageListTestBed::Stage(data::ZoneOfLevelNumber(c.number), data::StageOfLevelNumber(c.number))->hardMode =
        c.hardMode;
    MapCollectCell* cell = MakeCell();
    cell->SetLevelData(c.number);
    EXPECT_EQ(cell->btnPlay->interactable, c.play);
    EXPECT_EQ(cell->btnRaid->interactable, c.raid);
  }
}

TEST_F(MapCollectCellTest, BothButtonsOpenTheStagePopupOfTheCellsStageAndEndTheMapLesson) {
  bed_.At(3, 0);
  for (bool raid : {false, true}) {
    SCOPED_TRACE(raid ? "raid" : "play");
    // The first pass lowers the flag and leaves the popup open. Raising the one and hiding the
    // other again makes the second pass prove that the raid action does both by itself.
    engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
    if (bed_.StagePopup()) bed_.StagePopup()->SetActive(false);
    MapCollectCell* cell = MakeCell();
    cell->SetLevelData(24);
    if (raid) {
      // Called directly and not through the buttons, so the result does not depend on whether 3-4
      // is enabled for this player.
      cell->RaidAction();
    } else {
      cell->PlayAction();
    }
    EXPECT_EQ(cell->_levelSaveInfo, bed_.Entry(3, 4));
    EXPECT_EQ(cell->currentLevel, bed_.Level(3, 4));
    ASSERT_NE(bed_.StagePopup(), nullptr);
    EXPECT_TRUE(bed_.StagePopup()->activeSelf());
    EXPECT_EQ(StageListTestBed::ShowMapTutorial(), 0);
  }
  // Skipping leaves the test here, after the checks that hold for either kind of popup have run.
  if (!bed_.StagePopupKeepsItsStage()) GTEST_SKIP() << "the stage popup of this build keeps nothing";
  auto* popup = bed_.StagePopup()->GetComponent<RaidLevelController>();
  EXPECT_EQ(popup->currentLevel, bed_.Level(3, 4));
  EXPECT_EQ(popup->curLevelModel, bed_.Entry(3, 4));
}

TEST_F(MapCollectCellTest, AStageTheCampaignLacksOpensNothing) {
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  MapCollectCell* cell = MakeCell();
  // Number 100 is 10-10, the last stage, so 101 has no entry. The action must then leave the flag
  // raised as well as open no popup.
  cell->SetLevelData(101);
  cell->PlayAction();
  EXPECT_EQ(cell->_levelSaveInfo, nullptr);
  EXPECT_EQ(bed_.StagePopup(), nullptr);
  EXPECT_EQ(StageListTestBed::ShowMapTutorial(), 1);
}

}  // namespace
}  // namespace game::campaign
