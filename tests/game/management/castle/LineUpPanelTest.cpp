// The castle line-up panel as the castle screen uses it: which slots the castle's level opens, what an
// empty, open, locked or filled place shows, picking a place, putting allies in and taking them out
// (the castle row written at once, the equip flags, the ally list re-sorted), the main place saving the
// player's main hero, and a new castle manager reading the line-up back from the database.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroScreenViews.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::FakeTutorialGuide;
using castle_testing::kElfArcher;
using castle_testing::kMonk;
using castle_testing::kPaladin;
using castle_testing::kPriest;
using castle_testing::kRanger;
using castle_testing::PlacePath;
using data::CharacterModel;

/// A preview that records the heroes it was given.
class PreviewDouble : public engine::ComponentOf<PreviewDouble>, public HeroPreviewWidget {
 public:
  // Each call is recorded, repeats included, so a test can check both which hero arrived and how
  // often.
  void setHeroData(const std::shared_ptr<CharacterModel>& hero) override { heroes.push_back(hero); }
  void UpdateAnimationWithItem(const std::shared_ptr<data::ItemModel>&, bool) override {}
  void UpdateToDefaultWeapon() override {}
  std::vector<std::shared_ptr<CharacterModel>> heroes;
};

// The fixture only creates the bed. Tests add heroes and set the castle row first and call
// BuildScreen afterwards, because the panel fills its places from that data when the screen is
// loaded.
class LineUpPanelTest : public ::testing::Test {
 protected:
  /// The ally slot widgets in slot order 1 to 4.
  std::array<HeroInCastleUI*, 4> AllySlots() const {
    // Left and right alternate, so array element i is slot i + 1: element 1 is rightHero1, slot 2,
    // and element 2 is leftHero2, slot 3.
    CastleSlotUI& panel = *bed_.lineUp;
    return {panel.leftHero1.Get(), panel.rightHero1.Get(), panel.leftHero2.Get(), panel.rightHero2.Get()};
  }
  /// The owned indexes of the ally list's cells, in display order.
  std::vector<int> ListOrder() const {
    std::vector<int> order;
    for (const auto& ally : bed_.alliesList->listAlliesHero) order.push_back(ally->index);
    return order;
  }
  /// The slots of the castle manager's line-up, by owned index.
  std::map<int, int> LineUpIndexes() {
    std::map<int, int> slots;
    // A slot that is present in the map but holds no hero is left out, so an emptied slot and one
    // never filled compare equal.
    for (const auto& [slot, hero] : bed_.castle().GetListSupportHero())
      if (hero) slots[slot] = hero->index;
    return slots;
  }

  // Mutable so that the const helpers above can still reach the panel and the list as non-const
  // objects.
  mutable CastleTestBed bed_;
};

TEST_F(LineUpPanelTest, TheBuiltPanelHasItsFivePlacesAndTheTeamTotal) {
  // With false the castle's line-up is not loaded into the panel, which is enough here: the test
  // looks only at how the panel is put together.
  bed_.BuildScreen(false);
  CastleSlotUI& panel = *bed_.lineUp;
  EXPECT_EQ(panel.gameObject()->name, "PanelLineUp");
  EXPECT_TRUE(panel.gameObject()->activeSelf());
  ASSERT_NE(bed_.host().Find("Canvas/PanelLineUp/txtTotalCP"), nullptr);
  EXPECT_EQ(panel.txtTotalCP->gameObject(), bed_.host().Find("Canvas/PanelLineUp/txtTotalCP"));
  // The position in this array is the expected slotID and also the index of the selection marker:
  // SlotMain is 0, SlotLeft1 is 1 and SlotRight2 is 4.
  const std::array<std::pair<const char*, HeroInCastleUI*>, 5> places{
      {{"SlotMain", panel.mainHero.Get()},
       {"SlotLeft1", panel.leftHero1.Get()},
       {"SlotRight1", panel.rightHero1.Get()},
       {"SlotLeft2", panel.leftHero2.Get()},
       {"SlotRight2", panel.rightHero2.Get()}}};
  for (size_t slot = 0; slot < places.size(); ++slot) {
    const auto& [name, place] = places[slot];
    SCOPED_TRACE(name);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->gameObject(), bed_.host().Find(PlacePath(name)));
    EXPECT_EQ(place->slotID, static_cast<int>(slot));
    EXPECT_TRUE(place->button && place->lblHeroName && place->lvlLevel && place->heroInfoObj &&
                place->iconPlus && place->lockObj && place->imgCheckMark && place->_heroUI);
    EXPECT_EQ(place->heroStar.size(), 5u);
    ASSERT_EQ(panel.heroSelectObjs.size(), 5u);
    // The marker must hang under its own place, since picking a slot switches markers by index; a
    // swapped pair would light up the wrong place.
    EXPECT_TRUE(panel.heroSelectObjs[slot]->transform()->parent() == place->transform());
  }
  // The lists are the lead's to show.
  EXPECT_FALSE(bed_.host().Get("Canvas/ListMainHero")->activeSelf());
  EXPECT_FALSE(bed_.host().Get("Canvas/ListAllies")->activeSelf());
}

// Which ally slots the castle's level opens; a level beyond the steps reads the nearest one.
struct OpenCase {
  const char* name;
  int level;
  // Element i belongs to slot i + 1, in the same order as AllySlots.
  std::array<bool, 4> open;  // slots 1 to 4
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class LineUpOpenSlotsTest : public LineUpPanelTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LineUpOpenSlotsTest, EmptySlotsShowThePlusWhenOpenAndTheLockWhenNot) {
  const OpenCase& c = GetParam();
  // Only the level is given, so no slot names an ally and each one shows either the plus or the
  // lock.
  bed_.SetCastle(c.level);
  bed_.BuildScreen();
  const auto slots = AllySlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i + 1));
    HeroInCastleUI& place = *slots[i];
    EXPECT_EQ(place.button->interactable, c.open[i]);
    EXPECT_EQ(place.iconPlus->activeSelf(), c.open[i]);
    EXPECT_EQ(place.lockObj->activeSelf(), !c.open[i]);
    EXPECT_FALSE(place.heroInfoObj->activeSelf());
    EXPECT_EQ(place.IsLock(), !c.open[i]);
  }
  // The main place is never locked.
  EXPECT_TRUE(bed_.lineUp->mainHero->button->interactable);
  EXPECT_FALSE(bed_.lineUp->mainHero->lockObj->activeSelf());
}

// The steps run from 1 to 3. Level 0 is below them and opens what level 1 does; level 9 is above
// them and opens all four, as level 3 does.
INSTANTIATE_TEST_SUITE_P(Levels, LineUpOpenSlotsTest,
                         ::testing::Values(OpenCase{"level 1 opens one", 1, {true, false, false, false}},
                                           OpenCase{"level 2 opens two", 2, {true, true, false, false}},
                                           OpenCase{"level 3 opens all", 3, {true, true, true, true}},
                                           OpenCase{"level 0 reads step 1", 0, {true, false, false, false}},
                                           OpenCase{"level 9 reads the last", 9, {true, true, true, true}}));

TEST_F(LineUpPanelTest, ACastleWithoutLevelStepsShowsEverySlotLocked) {
  bed_.bed().SetContent("gameCastle", R"({"listCastle": [{"castleId": 1, "name": "Ruin", "level": 1}]})");
  // The manager is reset after the content is replaced and then loaded again, so that the new
  // instance works with the castle that has no steps. In the other order it could keep the earlier
  // castle.
  CastleManager::ResetInstance();
  CastleManager::GetInstance()->GetCastleData();
  bed_.OwnAlly(1, kElfArcher);
  // Level 2 with ally 1 in slot 1. With the usual steps this level would open slots 1 and 2;
  // without steps it opens none.
  bed_.SetCastle(2, 1);
  bed_.BuildScreen();
  for (HeroInCastleUI* place : AllySlots()) {
    EXPECT_FALSE(place->button->interactable);
    EXPECT_TRUE(place->lockObj->activeSelf());
    EXPECT_FALSE(place->iconPlus->activeSelf());
  }
  EXPECT_EQ(bed_.lineUp->leftHero1->GetCurentHero()->index, 1)
      << "a locked slot still shows who stands there";
}

TEST_F(LineUpPanelTest, ALockedSlotNamingAnAllyNoLongerOwnedShowsEmptyAndItsColumnIsZeroed) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  // Level 1 opens slot 1 alone, so the 9 in the second column names an ally in a locked slot, and
  // no ally with that index is owned.
  bed_.SetCastle(1, 1, 9);  // index 9 was given up
  bed_.BuildScreen();
  HeroInCastleUI& slot1 = *bed_.lineUp->leftHero1;
  HeroInCastleUI& slot2 = *bed_.lineUp->rightHero1;
  EXPECT_EQ(slot1.GetCurentHero(), elf);
  EXPECT_TRUE(elf->equip);
  EXPECT_EQ(slot2.GetCurentHero(), nullptr);
  EXPECT_FALSE(slot2.button->interactable);
  EXPECT_TRUE(slot2.lockObj->activeSelf());
  EXPECT_FALSE(slot2.iconPlus->activeSelf());
  EXPECT_EQ(bed_.row().rightHero1, 0);
  EXPECT_EQ(bed_.StoredCastle().rightHero1, 9) << "zeroed in memory; written with the next castle save";
  // The manager's line-up and the panel's listHeroID are separate maps from slot to owned index;
  // both have to drop the unknown ally and keep slot 1.
  EXPECT_EQ(LineUpIndexes(), (std::map<int, int>{{1, 1}}));
  EXPECT_EQ(bed_.lineUp->listHeroID, (std::map<int, int>{{1, 1}}));
}

TEST_F(LineUpPanelTest, AFilledPlaceShowsTheHerosTierNameLevelStarsAndPreview) {
  auto monk = bed_.OwnAlly(1, kMonk, 4);
  monk->evolutionLevel = 2;
  // The arguments after the level are the owned indexes for slots 1, 2 and so on, with 0 for an
  // empty one: here slot 1 is empty and the monk, index 1, stands in slot 2.
  bed_.SetCastle(2, 0, 1);
  bed_.BuildScreen();
  HeroInCastleUI& place = *bed_.lineUp->rightHero1;
  EXPECT_TRUE(place.heroInfoObj->activeSelf());
  EXPECT_FALSE(place.iconPlus->activeSelf());
  EXPECT_FALSE(place.lockObj->activeSelf());
  EXPECT_TRUE(place.imgCheckMark->activeSelf());
  EXPECT_EQ(place.lblHeroName->text, "Monk II");
  EXPECT_EQ(place.lvlLevel->text, "lv 4");
  EXPECT_EQ(castle_testing::StarsShown(place.heroStar), 2);
  // The place knows its preview only through a reference to the general type, so the cast reaches
  // the concrete one to read curHero.
  auto* preview = dynamic_cast<HeroOutGameUI*>(place._heroUI.Get());
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->gameObject()->activeSelf());
  EXPECT_EQ(preview->curHero, monk);

  // The place is not told of the change; it picks up the new level from the shared record on the
  // next frame.
  monk->level = 12;  // a level-up elsewhere
  bed_.host().Step();
  EXPECT_EQ(place.lvlLevel->text, "lv 12");
}

TEST_F(LineUpPanelTest, HeroThreeIsShownOnItsOwnPreviewWhenThePlaceHasOne) {
  auto priest = bed_.OwnHero(kPriest);
  bed_.OwnHero(kRanger);
  bed_.player().mainHero = kRanger;
  bed_.BuildScreen();
  HeroInCastleUI& place = *bed_.lineUp->mainHero;
  auto* own = bed_.Add<PreviewDouble>("Hero3Preview");
  // PreviewDouble has two bases, and the cast picks the component one for the place's reference.
  place._hero3UI = static_cast<engine::Component*>(own);
  bed_.heroPanel->SetHeroData(priest);
  bed_.lineUp->EquipMainHero(bed_.heroPanel);
  EXPECT_EQ(own->heroes, (std::vector<std::shared_ptr<CharacterModel>>{priest}));
  EXPECT_TRUE(own->gameObject()->activeSelf());
  // Just one of the two previews may be visible, or two heroes would stand in the same place.
  EXPECT_FALSE(place._heroUI->gameObject()->activeSelf());
}

TEST_F(LineUpPanelTest, PressingAPlacePicksItAndAnAllySlotOpensTheAllyListOnItsAlly) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  auto monk = bed_.OwnAlly(2, kMonk);
  bed_.SetCastle(3, 0, 1);  // the elf in slot 2
  bed_.BuildScreen();

  // SlotRight1 is slot 2, where the elf stands, so the press has to choose the slot, move the
  // marker, show the ally list and bring its current cell and the ally panel to the elf.
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotRight1")));
  EXPECT_EQ(bed_.lineUp->selectSlot, 2);
  for (int marker = 0; marker < 5; ++marker)
    EXPECT_EQ(bed_.lineUp->heroSelectObjs[static_cast<size_t>(marker)]->activeSelf(), marker == 2) << marker;
  EXPECT_TRUE(bed_.alliesList->gameObject()->activeSelf());
  ASSERT_TRUE(bed_.alliesList->currentCell);
  EXPECT_EQ(bed_.alliesList->currentCell->GetCurrentHero(), elf);
  EXPECT_EQ(bed_.allyPanel->GetCurentHero(), elf);

  // The main place is slot 0. Picking it must also switch off the marker of the slot picked
  // before.
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotMain")));
  EXPECT_EQ(bed_.lineUp->selectSlot, 0);
  EXPECT_TRUE(bed_.lineUp->heroSelectObjs[0]->activeSelf());
  EXPECT_FALSE(bed_.lineUp->heroSelectObjs[2]->activeSelf());
  (void)monk;
}

TEST_F(LineUpPanelTest, PlacingAnAllyWritesTheRowAtOnceAndTakingItOutEmptiesTheSlot) {
  auto elf = bed_.OwnAlly(1, kElfArcher);  // common
  auto monk = bed_.OwnAlly(2, kMonk);      // rare
  bed_.SetCastle(3);
  bed_.BuildScreen();
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotRight1")));
  // Nobody is in the line-up yet, so rarity alone decides: the rare monk, index 2, stands before
  // the common elf, index 1.
  EXPECT_EQ(ListOrder(), (std::vector<int>{2, 1})) << "the rarer first";
  ASSERT_TRUE(bed_.host().Click("Canvas/ListAllies/Content/Ally1"));
  ASSERT_EQ(bed_.allyPanel->GetCurentHero(), elf);

  // The hero comes from the ally panel and the slot from the last place pressed, so both have to
  // be chosen before this call.
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  HeroInCastleUI& slot2 = *bed_.lineUp->rightHero1;
  EXPECT_EQ(slot2.GetCurentHero(), elf);
  EXPECT_TRUE(elf->equip);
  EXPECT_FALSE(monk->equip);
  EXPECT_EQ(bed_.row().rightHero1, 1);
  EXPECT_EQ(bed_.StoredCastle().rightHero1, 1) << "written without waiting for a frame";
  // The same fact is kept in several places: the place's hero, the equip flag, the castle row in
  // memory and in the database, the manager's map and the panel's map. They must change together,
  // which is why each is checked here and again after the ally is taken out.
  EXPECT_EQ(LineUpIndexes(), (std::map<int, int>{{2, 1}}));
  EXPECT_EQ(bed_.lineUp->listHeroID, (std::map<int, int>{{2, 1}}));
  EXPECT_EQ(ListOrder(), (std::vector<int>{1, 2})) << "the line-up first";
  EXPECT_TRUE(bed_.alliesList->listAlliesCell[0]->checkMarkObj->activeSelf());
  EXPECT_EQ(bed_.Events("castle_equip_allies"),
            (std::vector<std::vector<platform::AnalyticsParameter>>{{{"allies_id", "1"}, {"slot_id", "2"}}}));

  // The call works as a toggle: an ally already in the line-up is removed, and the list falls back
  // to the order by rarity.
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);  // the same ally again: it leaves
  EXPECT_EQ(slot2.GetCurentHero(), nullptr);
  EXPECT_TRUE(slot2.iconPlus->activeSelf());
  EXPECT_FALSE(slot2.heroInfoObj->activeSelf());
  EXPECT_FALSE(elf->equip);
  EXPECT_EQ(bed_.StoredCastle().rightHero1, 0);
  EXPECT_TRUE(LineUpIndexes().empty());
  EXPECT_TRUE(bed_.lineUp->listHeroID.empty());
  EXPECT_EQ(ListOrder(), (std::vector<int>{2, 1}));
  // The elf's cell is second again after the sort, hence element 1 and not element 0 as above.
  EXPECT_FALSE(bed_.alliesList->listAlliesCell[1]->checkMarkObj->activeSelf());
  EXPECT_EQ(bed_.Events("castle_equip_allies").size(), 1u) << "taking out reports nothing";
}

TEST_F(LineUpPanelTest, AnAllyStandingElsewhereOnlyLeavesItsSlot) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  // Slot 3 is leftHero2, while the slot picked below is 1, so the ally shown and the slot picked
  // disagree.
  bed_.SetCastle(3, 0, 0, 1);  // the elf in slot 3
  bed_.BuildScreen();
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotLeft1")));
  bed_.allyPanel->SetHeroData(elf, 0);
  // The check for an ally already standing somewhere comes before the placing, so the elf leaves
  // slot 3 and slot 1 stays empty. Moving it would take a second call.
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  EXPECT_EQ(bed_.lineUp->leftHero2->GetCurentHero(), nullptr);
  EXPECT_EQ(bed_.lineUp->leftHero1->GetCurentHero(), nullptr) << "not moved to the slot picked";
  const data::CastleDBModel stored = bed_.StoredCastle();
  EXPECT_EQ(stored.leftHero1, 0);
  EXPECT_EQ(stored.leftHero2, 0);
  EXPECT_FALSE(elf->equip);
  EXPECT_TRUE(bed_.Events("castle_equip_allies").empty());
}

TEST_F(LineUpPanelTest, WithTheMainPlacePickedAnAllyIsReportedButPlacedNowhere) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  bed_.SetCastle(3);
  bed_.BuildScreen();
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotMain")));
  bed_.allyPanel->SetHeroData(elf, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  // The event carries slot 0, the main place, although no ally slot is filled, so an event alone
  // does not prove that an ally was placed.
  EXPECT_EQ(bed_.Events("castle_equip_allies"),
            (std::vector<std::vector<platform::AnalyticsParameter>>{{{"allies_id", "1"}, {"slot_id", "0"}}}));
  for (HeroInCastleUI* place : AllySlots()) EXPECT_EQ(place->GetCurentHero(), nullptr);
  EXPECT_FALSE(elf->equip);
  EXPECT_TRUE(LineUpIndexes().empty());
  const data::CastleDBModel stored = bed_.StoredCastle();
  // The columns hold 0 or a positive index here, so a sum of 0 means that all four are empty.
  EXPECT_EQ(stored.leftHero1 + stored.rightHero1 + stored.leftHero2 + stored.rightHero2, 0);
}

TEST_F(LineUpPanelTest, TheEquipControlWithNoAllyShownDoesNothing) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.SetCastle(3);
  bed_.BuildScreen();
  ASSERT_TRUE(bed_.host().Click(PlacePath("SlotLeft1")));
  // Cleared after the press, because pressing an ally slot opens the ally list, which can itself
  // put an ally into the panel.
  bed_.allyPanel->curHero = nullptr;
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  EXPECT_EQ(bed_.lineUp->leftHero1->GetCurentHero(), nullptr);
  EXPECT_TRUE(bed_.analytics().events.empty());
}

TEST_F(LineUpPanelTest, TheMainPlaceSavesTheMainHeroAndRefusesOneNotOwned) {
  auto ranger = bed_.OwnHero(kRanger);
  auto paladin = bed_.OwnHero(kPaladin);
  bed_.player().mainHero = kRanger;
  bed_.BuildScreen();
  HeroInCastleUI& place = *bed_.lineUp->mainHero;
  ASSERT_EQ(place.GetCurentHero(), ranger);
  EXPECT_TRUE(ranger->equip);

  bed_.heroPanel->SetHeroData(paladin);
  bed_.lineUp->EquipMainHero(bed_.heroPanel);
  EXPECT_EQ(place.GetCurentHero(), paladin);
  EXPECT_TRUE(paladin->equip);
  EXPECT_FALSE(ranger->equip);
  // The player's row keeps the hero's character id, unlike the castle row, which keeps the owned
  // index of each ally.
  EXPECT_EQ(bed_.player().mainHero, kPaladin);
  EXPECT_EQ(bed_.StoredPlayer().mainHero, kPaladin);
  EXPECT_EQ(bed_.Events("castle_equip_hero"),
            (std::vector<std::vector<platform::AnalyticsParameter>>{{{"hero_id", "2"}}}));

  // The priest is only shown (the player does not own it): the place keeps the paladin.
  auto shownOnly = std::make_shared<CharacterModel>();
  // A copy of the hero's data without a call to OwnHero: it can be shown in the hero panel like
  // any other hero, but the player does not have it.
  shownOnly->CopyDataFromOtherChar(*bed_.hub().GetMainHeroWithId(kPriest));
  bed_.heroPanel->SetHeroData(shownOnly);
  bed_.lineUp->EquipMainHero(bed_.heroPanel);
  // The place is asked directly as well, so the refusal has to hold there too and not only on the
  // way through the panel.
  place.SelectHero(shownOnly);
  EXPECT_EQ(place.GetCurentHero(), paladin);
  EXPECT_FALSE(shownOnly->equip);
  EXPECT_EQ(bed_.StoredPlayer().mainHero, kPaladin);
  EXPECT_EQ(bed_.Events("castle_equip_hero").size(), 1u);
}

TEST_F(LineUpPanelTest, ThePlacesTutorialGuideHearsWhenAHeroIsPutThere) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  bed_.SetCastle(3);
  bed_.BuildScreen();
  auto* guide = bed_.Add<FakeTutorialGuide>("Guide");
  // Only slot 1 has the guide, so the test has to pick that slot for the count to move.
  bed_.lineUp->leftHero1->_tutorialEquip = static_cast<engine::Component*>(guide);
  bed_.lineUp->SelectHeroInLineUp(1);
  bed_.allyPanel->SetHeroData(elf, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  EXPECT_EQ(guide->equipped, 1);
  // The count staying at 1 shows that the guide is told on placing alone, not on every change of
  // the slot.
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);  // taken out: the guide hears nothing
  EXPECT_EQ(guide->equipped, 1);
}

TEST_F(LineUpPanelTest, ANewCastleManagerReadsTheSameLineUpFromTheDatabase) {
  auto elf = bed_.OwnAlly(1, kElfArcher);
  auto monk = bed_.OwnAlly(2, kMonk);
  bed_.SetCastle(3);
  bed_.BuildScreen();
  bed_.lineUp->SelectHeroInLineUp(1);
  bed_.allyPanel->SetHeroData(monk, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);
  // Slot 4 is rightHero2. Using the first and the last ally slot, with the monk's index 2 in slot
  // 1 and the elf's index 1 in slot 4, would reveal swapped columns or an index mistaken for a
  // slot.
  bed_.lineUp->SelectHeroInLineUp(4);
  bed_.allyPanel->SetHeroData(elf, 0);
  bed_.lineUp->EquipAlliesHero(bed_.allyPanel);

  // Dropping the old manager discards its row and its map, so what the new one shows can only have
  // come from the stored row.
  CastleManager::ResetInstance();
  CastleManager* fresh = CastleManager::GetInstance();
  fresh->GetCastleData();
  EXPECT_EQ(fresh->curCastleDBModel->leftHero1, 2);
  EXPECT_EQ(fresh->curCastleDBModel->rightHero2, 1);
  EXPECT_EQ(fresh->curCastleDBModel->rightHero1 + fresh->curCastleDBModel->leftHero2, 0);
  const CastleManager::LineUp& lineUp = fresh->GetListSupportHero();
  ASSERT_EQ(lineUp.size(), 2u);
  // Shared pointers compare by address: the new manager has to turn the stored index back into the
  // very record the player owns, not into an equal copy, or later level-ups would not reach the
  // line-up.
  EXPECT_EQ(lineUp.at(1), monk);
  EXPECT_EQ(lineUp.at(4), elf);
}

}  // namespace
}  // namespace game::management
