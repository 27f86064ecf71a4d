// The hero cell of the castle screen's lists: what it shows of a main hero and of an ally, the
// new-ally badge and its clearing on a tap, the tap reaching the castle screen, and the level and
// combat power following a level-up on the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/heroes/HeroCombatPower.h"
#include "game/services/MPHelper.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::FakeCastleScreen;
using castle_testing::kDragon;
using castle_testing::kElfArcher;
using castle_testing::kIceMage;
using castle_testing::kPaladin;
using castle_testing::StarsShown;
using data::CharacterModel;

// Each test gets a new bed and one cell built under its canvas, with no hero set, so a test
// decides the order of setting a hero, tapping and stepping frames.
class HeroCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cell_ = LineUpScreens::BuildHeroCell(bed_.Canvas());
    // The name is part of the path "Canvas/Cell" that the tap tests click; renaming it here alone
    // would make those clicks miss.
    cell_->gameObject()->name = "Cell";
    bed_.host().Step();
  }

  /// The combat power the cell should show, from a calculator of its own.
  static std::string CpOf(const std::shared_ptr<CharacterModel>& hero) {
    // A separate calculator keeps the expectation independent of the cell: a stale value inside
    // the cell cannot agree with itself. The hero has to go in through the setter of its kind,
    // which isSupport decides.
    heroes::HeroData calculator;
    if (hero->isSupport) {
      calculator.SetAlliesHeroModel(hero);
    } else {
      calculator.SetHeroModel(hero);
    }
    return "CP " + services::MPHelper::FormatGameMoney(static_cast<double>(HeroCombatPower(calculator)));
  }
  // Returned by reference, so a test that assigns to it or pushes into it changes the hub's own
  // list, the one the cell reads for its badge.
  std::vector<int32_t>& NewAllies() { return bed_.hub().listNewAlliesID; }

  CastleTestBed bed_;
  // Points into the scene that bed_ holds; the fixture never deletes it.
  HeroCellTabCastleUI* cell_ = nullptr;
};

TEST_F(HeroCellTest, TheTemplateHasEveryPartTheCellFills) {
  EXPECT_TRUE(cell_->lblName && cell_->lblLevel && cell_->imgHero && cell_->checkMarkObj &&
              cell_->selectHero && cell_->imgNews && cell_->_txtCP);
  EXPECT_EQ(cell_->heroStar.size(), 5u);
  // -1 stands for no level shown yet. SetUp has already run a frame, so a frame without a hero
  // must leave it alone.
  EXPECT_EQ(cell_->curHeroLevel, -1);
  EXPECT_FALSE(cell_->selectHero->activeSelf());
}

// What a cell shows of an ally at its tier.
struct AllyCase {
  const char* name;
  int charID;
  int level;
  int evolution;  // as the record holds it
  bool inLineUp;
  const char* shownName;
  // Equal to the tier after it is raised to at least 1, so a record holding 0 expects one star.
  int stars;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const AllyCase& c, std::ostream* out) { *out << c.name; }

class HeroCellAllyTest : public HeroCellTest, public ::testing::WithParamInterface<AllyCase> {};

TEST_P(HeroCellAllyTest, AnAllyCellShowsTheTierNameLevelStarsPortraitCheckMarkAndPower) {
  const AllyCase& c = GetParam();
  auto ally = bed_.OwnAlly(1, c.charID, c.level);
  // The tier and the equip flag are set before SetHeroData, because the cell fills its labels,
  // stars and check mark from the record during that call.
  ally->evolutionLevel = c.evolution;
  ally->equip = c.inLineUp;
  cell_->SetHeroData(ally);
  EXPECT_EQ(cell_->GetCurrentHero(), ally);
  // The correction is written to the shared record itself, not only to the label: a record with 0
  // holds 1 afterwards.
  EXPECT_EQ(ally->evolutionLevel, std::max(c.evolution, 1)) << "a tier below the first is kept as the first";
  EXPECT_EQ(cell_->lblName->text, c.shownName);
  EXPECT_EQ(cell_->lblLevel->text, std::to_string(c.level));
  EXPECT_EQ(StarsShown(cell_->heroStar), c.stars);
  EXPECT_EQ(cell_->checkMarkObj->activeSelf(), c.inLineUp);
  // Fatal on purpose: the next check dereferences the sprite.
  ASSERT_TRUE(cell_->imgHero->sprite);
  // Character ids count from 1 and the portrait list from 0, so id 1 reads element 0.
  EXPECT_EQ(
      cell_->imgHero->sprite->name,
      data::GamePrefabsManager::GetInstance()->GetListImgSupport()[static_cast<size_t>(c.charID - 1)].name);
  EXPECT_EQ(cell_->_txtCP->text, CpOf(ally));
  EXPECT_FALSE(cell_->imgNews->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Allies, HeroCellAllyTest,
    ::testing::Values(AllyCase{"tier 0 read as 1", kElfArcher, 1, 0, false, "Elf Archer I", 1},
                      AllyCase{"tier 2 in the line-up", kIceMage, 7, 2, true, "Ice Mage II", 2},
                      AllyCase{"tier 3", kDragon, 20, 3, false, "Dragon III", 3}));

TEST_F(HeroCellTest, AMainHeroCellShowsItsPortraitAndNoBadge) {
  auto paladin = bed_.OwnHero(kPaladin, 3);
  // The hero gets the same index as the entry added below, so a cell that compared indexes without
  // looking at the kind of hero would wrongly show the badge.
  paladin->index = 1;
  NewAllies().push_back(1);  // an ally's index: never a main hero's badge
  cell_->SetMainHeroData(paladin);
  EXPECT_EQ(cell_->lblName->text, "Paladin I");
  EXPECT_EQ(cell_->lblLevel->text, "3");
  ASSERT_TRUE(cell_->imgHero->sprite);
  EXPECT_EQ(cell_->imgHero->sprite->name,
            data::GamePrefabsManager::GetInstance()->GetListImgMainHero()[kPaladin - 1].name);
  EXPECT_EQ(cell_->_txtCP->text, CpOf(paladin));
  EXPECT_FALSE(cell_->imgNews->activeSelf());
}

TEST_F(HeroCellTest, ATapClearsTheNewAllyBadgeForGood) {
  auto ally = bed_.OwnAlly(4, kElfArcher);
  // Only the tapped ally's 4 may go; the 2 belongs to another ally and has to survive the tap.
  NewAllies() = {2, 4};
  cell_->SetHeroData(ally);
  EXPECT_TRUE(cell_->imgNews->activeSelf());

  ASSERT_TRUE(bed_.host().Click("Canvas/Cell"));
  EXPECT_FALSE(cell_->imgNews->activeSelf());
  EXPECT_EQ(NewAllies(), (std::vector<int32_t>{2}));
  EXPECT_TRUE(cell_->selectHero->activeSelf());

  // Setting the ally again makes the cell decide on the badge afresh. It stays off because the tap
  // removed 4 from the hub's list, not just the picture from the cell.
  cell_->SetHeroData(ally);
  EXPECT_FALSE(cell_->imgNews->activeSelf());
}

TEST_F(HeroCellTest, ATapShowsTheHeroOnTheCastleScreenWhenTheSceneHasOne) {
  auto ally = bed_.OwnAlly(1, kElfArcher);
  cell_->SetHeroData(ally);
  ASSERT_TRUE(bed_.host().Click("Canvas/Cell"));  // no castle screen: only the mark

  // The screen is added after the cell was built and tapped once, so the cell has to find it at
  // the time of the tap and may not remember the earlier absence.
  auto* screen = bed_.Add<FakeCastleScreen>("CastleScreen");
  ASSERT_TRUE(bed_.host().Click("Canvas/Cell"));
  EXPECT_EQ(screen->heroes, (std::vector<std::shared_ptr<CharacterModel>>{ally}));
  EXPECT_EQ(screen->cells, (std::vector<engine::GameObject*>{cell_->gameObject()}));

  screen->gameObject()->SetActive(false);  // a hidden screen is not asked
  ASSERT_TRUE(bed_.host().Click("Canvas/Cell"));
  EXPECT_EQ(screen->heroes.size(), 1u);
}

TEST_F(HeroCellTest, TheSelectionMarkFollowsSelectHero) {
  cell_->SelectHero(true);
  EXPECT_TRUE(cell_->selectHero->activeSelf());
  cell_->SelectHero(false);
  EXPECT_FALSE(cell_->selectHero->activeSelf());
}

TEST_F(HeroCellTest, ALevelUpShowsOnTheNextFrame) {
  auto ally = bed_.OwnAlly(1, kIceMage, 4);
  cell_->SetHeroData(ally);
  bed_.host().Step();
  EXPECT_EQ(cell_->curHeroLevel, 4);
  const std::string before = cell_->_txtCP->text;

  // The level is changed on the shared record and nobody tells the cell, so the label still reads
  // 4 until a frame runs and the cell notices that 5 differs from curHeroLevel.
  ally->level = 5;
  EXPECT_EQ(cell_->lblLevel->text, "4");
  bed_.host().Step();
  EXPECT_EQ(cell_->lblLevel->text, "5");
  EXPECT_EQ(cell_->curHeroLevel, 5);
  EXPECT_EQ(cell_->_txtCP->text, CpOf(ally));
  // Makes sure the power really moved; otherwise the equality above would also hold for a label
  // that was never refreshed.
  EXPECT_NE(cell_->_txtCP->text, before);
}

}  // namespace
}  // namespace game::management
