// The castle screen's main-hero list: the owned main heroes in owned order with the player's main hero
// selected and shown on the hero panel, the content's first hero on the panel for a player without
// one, a tap selecting a cell, and the list following the main place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "game/management/castle/HeroCellTabCastleUI.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::kCrimson;
using castle_testing::kPaladin;
using castle_testing::kPriest;
using castle_testing::kRanger;
using castle_testing::PlacePath;
using data::CharacterModel;

// Each test sets up the owned heroes and player().mainHero on the bed before BuildScreen(), then
// opens the list and compares its cells with the hero panel.
class ListMainHeroTest : public ::testing::Test {
 protected:
  void Show() {
    bed_.mainList->gameObject()->SetActive(true);
    bed_.host().Step();
  }
  // Gives charIDs in cell order. Null and inactive cells are skipped, so the result can be shorter
  // than listMainHeroCell.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& cell : bed_.mainList->listMainHeroCell)
      if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell->GetCurrentHero()->charID);
    return shown;
  }
  // Null when no cell is current, so a test that dereferences the result relies on a cell being
  // selected.
  std::shared_ptr<CharacterModel> Selected() const {
    return bed_.mainList->currentCell ? bed_.mainList->currentCell->GetCurrentHero() : nullptr;
  }
  // Counts the selection marks over every cell, hidden ones included, so a result of 1 also proves
  // that the previously selected cell lost its mark.
  int Marks() const {
    int marks = 0;
    for (const auto& cell : bed_.mainList->listMainHeroCell) marks += cell->selectHero->activeSelf() ? 1 : 0;
    return marks;
  }

  CastleTestBed bed_;
};

TEST_F(ListMainHeroTest, ShowingTheListShowsThePlayersMainHeroSelectedOnTheHeroPanel) {
  bed_.OwnHero(kPriest);
  auto ranger = bed_.OwnHero(kRanger);
  auto paladin = bed_.OwnHero(kPaladin);
  // The paladin is owned last, so its selection cannot come from falling back to the first cell.
  bed_.player().mainHero = kPaladin;
  bed_.BuildScreen();
  // Hidden beforehand so that the check after Show() proves the list itself brought the panel up.
  bed_.heroPanel->gameObject()->SetActive(false);
  Show();
  EXPECT_TRUE(bed_.heroPanel->gameObject()->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<int>{kPriest, kRanger, kPaladin})) << "in owned order";
  EXPECT_EQ(Selected(), paladin);
  EXPECT_EQ(Marks(), 1);
  EXPECT_EQ(bed_.heroPanel->GetCurentHero(), paladin);
  // Cell 1 holds the ranger, the second hero owned; the click below finds the cell by this name.
  EXPECT_EQ(bed_.mainList->listMainHeroCell[1]->gameObject()->name, "Hero1");

  ASSERT_TRUE(bed_.host().Click("Canvas/ListMainHero/Content/Hero1"));
  EXPECT_EQ(Selected(), ranger);
  EXPECT_EQ(Marks(), 1);
  EXPECT_EQ(bed_.heroPanel->GetCurentHero(), ranger);

  bed_.mainList->gameObject()->SetActive(false);
  EXPECT_FALSE(bed_.heroPanel->gameObject()->activeSelf());
}

TEST_F(ListMainHeroTest, APlayerWithoutAMainHeroSeesTheContentsFirstAndNoCells) {
  bed_.player().mainHero = 0;
  bed_.BuildScreen();
  Show();
  ASSERT_NE(bed_.heroPanel->GetCurentHero(), nullptr);
  // This hero comes from the hub's character list, not from the owned heroes, so the panel is
  // filled although no cell exists.
  EXPECT_EQ(bed_.heroPanel->GetCurentHero(), bed_.hub().GetListMainCharacter()->listCharacters.front());
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(bed_.mainList->currentCell);
}

TEST_F(ListMainHeroTest, WithoutTheMainHeroOwnedTheFirstCellIsSelected) {
  bed_.OwnHero(kPriest);
  auto crimson = bed_.OwnHero(kCrimson);
  // No cell matches this charID, so the selection falls to cell 0, the priest.
  bed_.player().mainHero = kRanger;  // not owned
  bed_.BuildScreen();
  Show();
  EXPECT_EQ(Shown(), (std::vector<int>{kPriest, kCrimson}));
  EXPECT_EQ(Selected()->charID, kPriest);
  (void)crimson;
}

TEST_F(ListMainHeroTest, PickingTheMainPlaceLoadsTheListAndANewMainHeroMovesTheSelection) {
  bed_.OwnHero(kRanger);
  auto priest = bed_.OwnHero(kPriest);
  bed_.player().mainHero = kRanger;
  bed_.BuildScreen();
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotMain")));
  ASSERT_EQ(bed_.mainList->listMainHeroCell.size(), 2u) << "filled while hidden, for the lead to show";
  EXPECT_EQ(Selected()->charID, kRanger);

  // A visible tilt, so that the reset to 0 after place 0 is selected can be observed.
  bed_.mainList->listMainHeroCell[1]->transform()->SetLocalRotation(30.0f);
  bed_.lineUp->SelectHeroInLineUp(0);
  EXPECT_EQ(bed_.mainList->listMainHeroCell[1]->transform()->localRotation(), 0.0f);

  Show();
  // Puts the priest on the panel without tapping its cell, so the selection can only move through
  // EquipMainHero(), which is handed this panel.
  bed_.heroPanel->SetHeroData(priest);
  bed_.lineUp->EquipMainHero(bed_.heroPanel);
  EXPECT_EQ(Selected(), priest);
  EXPECT_EQ(Marks(), 1);
  // The check mark moves from cell 0 to cell 1 along with the selection, while the cells keep
  // their owned order.
  EXPECT_EQ(bed_.mainList->listMainHeroCell[1]->checkMarkObj->activeSelf(), true);
  EXPECT_EQ(bed_.mainList->listMainHeroCell[0]->checkMarkObj->activeSelf(), false);
}

}  // namespace
}  // namespace game::management
