// The castle screen's ally list: the owned allies with a row, the line-up first and then the rarer in
// owned order, the selected ally kept across reloads and shown on the ally panel, a slot opening the
// list on its ally, and the reward service's reload while the list is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/castle/HeroCellTabCastleUI.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::kDragon;
using castle_testing::kElfArcher;
using castle_testing::kMonk;
using castle_testing::PlacePath;
using data::CharacterModel;

class ListAlliesTest : public ::testing::Test {
 protected:
  /// Owned in this order: A a rare monk, B a common elf (standing in slot 2), C a legendary dragon, D a
  /// rare monk; the castle at level 3.
  void OwnFour() {
    a_ = bed_.OwnAlly(1, kMonk);
    b_ = bed_.OwnAlly(2, kElfArcher);
    c_ = bed_.OwnAlly(3, kDragon);
    d_ = bed_.OwnAlly(4, kMonk);
    bed_.SetCastle(3, 0, 2);
  }
  void Show() {
    bed_.alliesList->gameObject()->SetActive(true);
    bed_.host().Step();
  }
  /// The indexes shown, in display order, read from the cells the player sees.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& cell : bed_.alliesList->listAlliesCell)
      if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell->GetCurrentHero()->index);
    return shown;
  }
  std::shared_ptr<CharacterModel> Selected() const {
    return bed_.alliesList->currentCell ? bed_.alliesList->currentCell->GetCurrentHero() : nullptr;
  }

  CastleTestBed bed_;
  std::shared_ptr<CharacterModel> a_, b_, c_, d_;
};

TEST_F(ListAlliesTest, TheLineUpComesFirstThenTheRarerInOwnedOrder) {
  OwnFour();
  bed_.BuildScreen();
  Show();
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 1, 4}));  // B, C, A, D
  const auto& cells = bed_.alliesList->listAlliesCell;
  EXPECT_EQ(cells[0]->gameObject()->name, "Ally2");
  EXPECT_TRUE(cells[0]->checkMarkObj->activeSelf());
  EXPECT_FALSE(cells[1]->checkMarkObj->activeSelf());
  EXPECT_EQ(cells[0]->transform()->parent()->gameObject()->name, "Content");
}

TEST_F(ListAlliesTest, TakingAnAllyOutMovesItBelowTheLineUpAndClearsItsCheckMark) {
  OwnFour();
  bed_.BuildScreen();
  Show();
  bed_.lineUp->SelectHeroInLineUp(1);
  bed_.allyPanel->SetHeroData(d_, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);        // D into slot 1
  EXPECT_EQ(Shown(), (std::vector<int>{4, 2, 3, 1}));  // the line-up, itself by rarity: D before B

  bed_.allyPanel->SetHeroData(b_, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);  // B taken out
  EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 1, 2}));
  EXPECT_FALSE(bed_.alliesList->listAlliesCell[3]->checkMarkObj->activeSelf());
  EXPECT_TRUE(bed_.alliesList->listAlliesCell[0]->checkMarkObj->activeSelf());
}

TEST_F(ListAlliesTest, AnOwnedCopyWithoutItsRowIsLeftOutAndLevelsComeFromTheRows) {
  auto elf = bed_.OwnAlly(1, kElfArcher, 3);
  auto loose = bed_.OwnAlly(2, kMonk);
  bed_.model().listAllyHeroesDB.erase(2);
  bed_.model().listAllyHeroesDB.at(1)->level = 9;
  bed_.SetCastle(3);
  bed_.BuildScreen();
  Show();
  EXPECT_EQ(Shown(), (std::vector<int>{1}));
  EXPECT_EQ(elf->level, 9);
  EXPECT_EQ(bed_.alliesList->listAlliesCell[0]->lblLevel->text, "9");
  (void)loose;
}

TEST_F(ListAlliesTest, TheFirstCellIsSelectedAndShownOnTheAllyPanelAndTheSelectionSurvivesAReload) {
  OwnFour();
  bed_.BuildScreen();
  bed_.allyPanel->gameObject()->SetActive(false);
  Show();
  EXPECT_TRUE(bed_.allyPanel->gameObject()->activeSelf()) << "showing the list shows its panel";
  EXPECT_EQ(Selected(), b_);
  EXPECT_EQ(bed_.allyPanel->GetCurentHero(), b_);
  EXPECT_TRUE(bed_.alliesList->listAlliesCell[0]->selectHero->activeSelf());

  ASSERT_TRUE(bed_.host().Click("Canvas/ListAllies/Content/Ally1"));
  EXPECT_EQ(Selected(), a_);
  EXPECT_EQ(bed_.alliesList->curHero, a_);
  EXPECT_EQ(bed_.allyPanel->GetCurentHero(), a_);
  EXPECT_FALSE(bed_.alliesList->listAlliesCell[0]->selectHero->activeSelf());

  bed_.lineUp->SelectHeroInLineUp(1);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);  // A joins the line-up and moves up the list
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Selected(), a_);
  int marks = 0;
  for (const auto& cell : bed_.alliesList->listAlliesCell) marks += cell->selectHero->activeSelf() ? 1 : 0;
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(bed_.alliesList->listAlliesCell[0]->selectHero->activeSelf());

  bed_.alliesList->gameObject()->SetActive(false);
  EXPECT_FALSE(bed_.allyPanel->gameObject()->activeSelf()) << "hiding the list hides its panel";
}

TEST_F(ListAlliesTest, ASlotOpensTheHiddenListOnItsAlly) {
  OwnFour();
  bed_.SetCastle(3, 0, 2, 0, 3);  // B in slot 2, C in slot 4
  bed_.BuildScreen();
  ASSERT_FALSE(bed_.alliesList->gameObject()->activeSelf());
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotRight2")));
  EXPECT_TRUE(bed_.alliesList->gameObject()->activeSelf());
  EXPECT_EQ(Selected(), c_);
  EXPECT_EQ(bed_.allyPanel->GetCurentHero(), c_);

  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotRight1")));  // the list already shown
  EXPECT_EQ(Selected(), b_);
  EXPECT_EQ(bed_.allyPanel->GetCurentHero(), b_);
}

TEST_F(ListAlliesTest, AGrantWhileTheListIsShownAddsACellAndLeftAlliesHideTheirs) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  bed_.SetCastle(3);
  bed_.BuildScreen();
  Show();
  ASSERT_TRUE(data::ScreenRefresh::reloadListAllies);
  bed_.OwnAlly(2, kDragon);
  data::ScreenRefresh::reloadListAllies();
  EXPECT_EQ(Shown(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Selected(), elf) << "the ally selected stays selected";

  // The dragon is given up: its cell is hidden, not destroyed.
  auto& owned = bed_.model().listSupportCharacter.listCharacters;
  owned.erase(owned.begin() + 1);
  bed_.model().listAllyHeroesDB.erase(2);
  bed_.alliesList->ReloadListAllies();
  EXPECT_EQ(Shown(), (std::vector<int>{1}));
  EXPECT_EQ(bed_.alliesList->listAlliesCell.size(), 2u);

  bed_.alliesList->gameObject()->SetActive(false);
  EXPECT_FALSE(data::ScreenRefresh::reloadListAllies) << "a hidden list takes no reloads";
}

TEST_F(ListAlliesTest, TheFirstBuildRunsOnlyWhileTheListHasNoCell) {
  OwnFour();
  bed_.BuildScreen();
  bed_.alliesList->LoadListAllies();
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 1, 4}));
  EXPECT_EQ(Selected(), b_);
  bed_.OwnAlly(5, kDragon);
  bed_.alliesList->LoadListAllies();
  EXPECT_EQ(bed_.alliesList->listAlliesCell.size(), 4u);
}

}  // namespace
}  // namespace game::management
