/*
 * Drives the campaign's stage list through a test bed and checks what it shows, which chest it
 * offers and what a claim leaves in memory and in the database file. Each test first places the
 * player and sets stars, claims or box contents, then starts the list, because a stepped frame is
 * what makes it build its cells. Changes made to the in-memory rows after that reach the screen
 * through LoadListLevel or a switch to another zone. The claim tests compare a zone's in-memory
 * row with its stored one, and read items, allies, money and box rolls through a separate database
 * connection, so a grant that existed just in memory would fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/StageListTestBed.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/heroes/HeroData.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using testing::StageListTestBed;

// Setup shared by the tests. The bed is a member, so each test gets its own and the list pointers
// handed out are used only while it lives.
class LevelControllerTest : public stonewatch::test::GameTest {
 protected:
  /// The stage list as the home scene lays it out, showing `zone`; it starts at the next frame.
  LevelController* MakeList(int zone) { return bed_.MakeStageList(zone); }
  // Steps one frame so that the list's start has run before the test looks at it. Stars, claims
  // and cache changes meant for the first build must be made before this call.
  LevelController* StartList(int zone) {
    LevelController* list = MakeList(zone);
    bed_.host().Step();
    return list;
  }
  /// Which chest buttons answer: silver, gold, diamond.
  static std::vector<bool> Chests(const LevelController& list) {
    return {list.btnTreasureSilver->interactable, list.btnTreasureGold->interactable,
            list.btnTreasureDiamond->interactable};
  }
  // Takes a position in the list, not a stage number: stage 5 is normally at position 4. `at`
  // throws on a position past the end, so a short list fails the test instead of reading stray
  // memory.
  static LevelCell& Cell(const LevelController& list, size_t k) { return *list.listLevelCell.at(k); }

  StageListTestBed bed_;
};

TEST_F(LevelControllerTest, StartBuildsTheZonesCellsSelectsTheNextStageAndCountsItsStars) {
  // Zone 3 with four stages behind the player: stages 1 to 5 are open and stage 5, at position 4,
  // is the next to play.
  bed_.At(3, 4);
  StageListTestBed::Stars(3, 4, 3);
  StageListTestBed::Stars(2, 10, 1);  // another zone's stars are not counted
  LevelController* list = StartList(3);

  ASSERT_EQ(list->listLevelCell.size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    LevelCell& cell = Cell(*list, k);
    EXPECT_EQ(cell.lblLevel->text, "Stage " + std::to_string(k + 1));
    EXPECT_EQ(cell.transform()->parent(), list->listLevelUI->transform());
    EXPECT_EQ(cell.transform()->localScale(), (engine::Vector2{1, 1}));
    EXPECT_EQ(cell.gameObject()->activeSelf(), k < 5) << "stages 6 to 10 are locked";
  }
  EXPECT_EQ(list->_curLevelCell, &Cell(*list, 4)) << "stage 5 is the one to play";
  EXPECT_TRUE(Cell(*list, 4).isShow);
  EXPECT_FALSE(Cell(*list, 0).isShow);
  // The panel is scrolled by 160 for each position above the selected cell: 4 x 160 = 640.
  EXPECT_EQ(list->contentPanel->transform()->localPosition(), (engine::Vector2{0, 640}));
  // Four stages with 3 stars each give 12; out of the zone's 30 that is the 0.4 fill checked
  // below.
  EXPECT_EQ(list->totalStar, 12);
  EXPECT_EQ(list->lblZoneStar->text, "12/30");
  EXPECT_FLOAT_EQ(list->imgProgress->fillAmount, 0.4f);
  EXPECT_EQ(list->_listLevelSave, bed_.hub()._listLevelSave);
  EXPECT_EQ(bed_.hub().playerData->_mainHeroData->GetCurHero(), bed_.hub().GetMainHero());
}

// The player stands in zone 3, so zone 2 is shown with its ten stages open but none of them next.
// The current cell is then null, a state the raid tests below start from.
TEST_F(LevelControllerTest, AZoneOtherThanThePlayersSelectsNothingAndStaysAtTheTop) {
  bed_.At(3, 4);
  LevelController* list = StartList(2);
  EXPECT_EQ(list->_curLevelCell, nullptr);
  EXPECT_EQ(list->contentPanel->transform()->localPosition(), (engine::Vector2{0, 0}));
  for (size_t k = 0; k < 10; ++k) EXPECT_TRUE(Cell(*list, k).gameObject()->activeSelf()) << k;
}

TEST_F(LevelControllerTest, ChestsOpenAtFifteenTwentyAndThirtyStarsOneAfterTheOther) {
  struct Case {
    const char* name;
    int claimed;
    int stars;
    // At most one is true in each row: a chest needs its star threshold reached and the chests
    // before it claimed.
    std::vector<bool> chests;  // silver, gold, diamond
  };
  const Case cases[] = {
      {"14 stars: no chest", 0, 14, {false, false, false}},
      {"15 stars: the silver chest", 0, 15, {true, false, false}},
      {"silver claimed, still 15", 1, 15, {false, false, false}},
      {"silver claimed, 19", 1, 19, {false, false, false}},
      {"silver claimed, 20: the gold chest", 1, 20, {false, true, false}},
      {"gold claimed, 29", 2, 29, {false, false, false}},
      {"gold claimed, 30: the diamond chest", 2, 30, {false, false, true}},
      {"all three claimed", 3, 30, {false, false, false}},
      {"30 stars, nothing claimed: the silver chest first", 0, 30, {true, false, false}},
  };
  bed_.At(4, 0);
  LevelController* list = StartList(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Splits the total into full stages and a rest: 14 stars become 4 stages with 3 stars and a
    // rest of 2, and the total is checked after the reload.
    StageListTestBed::Stars(3, c.stars / 3, 3, c.stars % 3);
    // The claim value counts the chests taken so far, so it also names the next one: 0 silver, 1
    // gold, 2 diamond, 3 none left.
    StageListTestBed::Zone(3)->treasureClaim = c.claimed;
    list->LoadListLevel();
    EXPECT_EQ(list->totalStar, c.stars);
    EXPECT_EQ(Chests(*list), c.chests);
    EXPECT_EQ(list->canClaimTreasure, c.chests != std::vector<bool>(3, false));
    // Clears the ten stages so that no stars carry over into the next case's total.
    for (int s = 1; s <= 10; ++s) StageListTestBed::Stage(3, s)->numbStar = 0;
  }
}

TEST_F(LevelControllerTest, AZoneWithoutItsRowOffersNoChest) {
  bed_.At(4, 0);
  StageListTestBed::Stars(3, 10, 3);
  // Removed before the list starts, so its first load already finds no row. Thirty stars would
  // otherwise make the silver chest due.
  data::GameStageManager::GetInstance()->listZoneID.erase(3);
  LevelController* list = StartList(3);
  EXPECT_EQ(list->curZoneDBModel, nullptr);
  EXPECT_EQ(Chests(*list), (std::vector<bool>{false, false, false}));
  // Called directly, past the disabled buttons: with a null zone row the claim has to return
  // without opening a box.
  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "");
}

TEST_F(LevelControllerTest, ClaimingOpensTheNextChestsLootBoxOnceAndSavesTheClaim) {
  bed_.At(4, 0);
  StageListTestBed::Stars(3, 5, 3);
  auto zone = StageListTestBed::Zone(3);
  LevelController* list = StartList(3);

  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "Silver Chest X1") << "loot box 2, opened once";
  EXPECT_EQ(zone->treasureClaim, 1);
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 1);
  EXPECT_EQ(Chests(*list), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(list->canClaimTreasure);

  // A second press with no chest due opens and saves nothing.
  bed_.main().popupItemDetail->SetActive(false);
  // The popup was hidden just before, so the empty text below shows that this press opened nothing
  // and is not a leftover of the first claim.
  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "");
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 1);

  // 6 x 3 + 2 = 20 stars, exactly the gold chest's threshold. The reload that follows is needed
  // for the list to count them and make the chest due.
  StageListTestBed::Stars(3, 6, 3, 2);
  list->LoadListLevel();
  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "Gold Chest X1");
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 2);

  StageListTestBed::Stars(3, 10, 3);
  list->LoadListLevel();
  EXPECT_EQ(Chests(*list), (std::vector<bool>{false, false, true}));
  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "Platinum Chest X1");
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 3);

  bed_.main().popupItemDetail->SetActive(false);
  list->LoadListLevel();
  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "") << "after the third chest there is nothing more";
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 3);
}

TEST_F(LevelControllerTest, AMissingLootBoxFailsLoudlyAndKeepsTheChest) {
  bed_.At(4, 0);
  StageListTestBed::Stars(3, 5, 3);
  auto zone = StageListTestBed::Zone(3);
  auto& boxes = shop::LootBoxManager::GetInstance()->listLootBoxes.listTreaSureModel;
  // The box list can hold null entries, hence the check before the id is read. Box 2 is the one
  // the first chest opens.
  std::erase_if(boxes, [](const auto& box) { return box && box->id == 2; });
  LevelController* list = StartList(3);

  // The throw has to come before the claim is counted: memory, the due flag and the file must all
  // still show the chest as unclaimed, so the player can press it again.
  EXPECT_THROW(list->ClaimTreasureBonusStar(), std::runtime_error);
  EXPECT_EQ(zone->treasureClaim, 0);
  EXPECT_TRUE(list->canClaimTreasure);
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 0);
}

TEST_F(LevelControllerTest, SwitchingZonesShowsThatZonesChestsAndClaimsGoToItsRow) {
  bed_.At(4, 0);
  StageListTestBed::Stars(2, 10, 2);  // 20 stars
  // With silver already claimed, zone 2's 20 stars make gold due, while zone 3's 15 make silver
  // due. The two zones therefore light different buttons and a mix-up shows.
  StageListTestBed::Zone(2)->treasureClaim = 1;
  StageListTestBed::Stars(3, 5, 3);  // 15 stars
  StageListTestBed::Zone(3)->treasureClaim = 0;
  LevelController* list = StartList(3);
  EXPECT_EQ(Chests(*list), (std::vector<bool>{true, false, false}));
  // Kept to compare addresses after the switch: the cell object must stay the same while the level
  // it shows changes.
  LevelCell* first = &Cell(*list, 0);

  list->SetZoneID(2);
  EXPECT_EQ(list->stageID, 2);
  EXPECT_EQ(list->lblZoneStar->text, "20/30");
  EXPECT_EQ(Chests(*list), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(&Cell(*list, 0), first) << "the cells are reused by position";
  EXPECT_EQ(first->currentLevel, bed_.Level(2, 1));
  ASSERT_EQ(list->listLevelCell.size(), 10u);

  list->ClaimTreasureBonusStar();
  EXPECT_EQ(bed_.OpenedLootBox(), "Gold Chest X1");
  EXPECT_EQ(StageListTestBed::StoredZone(2).treasureClaim, 2);
  EXPECT_EQ(StageListTestBed::Zone(3)->treasureClaim, 0);

  // Asking for the zone shown again rebuilds nothing.
  StageListTestBed::Stage(2, 1)->numbStar = 3;
  // The extra star would make the total 21 if the list were rebuilt, so the unchanged 20/30 proves
  // that the call returned early.
  list->SetZoneID(2);
  EXPECT_EQ(list->lblZoneStar->text, "20/30");
}

// What the player owns, as the database file holds it.
struct Possessions {
  std::map<int, int> items;  // item id -> count over its rows
  // Compared in row order, so a newly granted ally is expected as the last row.
  std::vector<int> allies;   // ally ids, one per row
  int raidTicket = 0;
  int money = 0;
  bool operator==(const Possessions&) const = default;
};

// GoogleTest finds this overload by its argument's type and uses it to print both sides of a
// failed comparison.
void PrintTo(const Possessions& p, std::ostream* out) {
  *out << "items {";
  for (const auto& [id, numb] : p.items) *out << ' ' << id << "x" << numb;
  *out << " } allies {";
  for (int ally : p.allies) *out << ' ' << ally;
  *out << " } raid tickets " << p.raidTicket << " coins " << p.money;
}

// Reads the tables afresh on every call, so one connection can serve for the state before a claim
// and after it.
Possessions StoredPossessions(data::SQLiteConnection& db) {
  Possessions p;
  // Adds up instead of assigning because one item id may be spread over several rows.
  for (const auto& row : db.Table<data::ItemsDBModel>().ToList()) p.items[row.id] += row.numb;
  for (const auto& row : db.Table<data::AllyHeroesDBModel>().ToList()) p.allies.push_back(row.charID);
  const auto player = db.Table<data::PlayerDataModel>().First();
  p.raidTicket = player.raidTicket;
  p.money = player.money;
  return p;
}

int StoredOpenings(data::SQLiteConnection& db, int boxID) {
  for (const auto& row : db.Table<data::LootBoxDBModel>().ToList())
    if (row.id == boxID) return row.numbOpen;
  // A box that has no row yet counts as never rolled.
  return 0;
}

TEST_F(LevelControllerTest, TheFirstChestOpensBoxTwoOnceAndGrantsWhatItListsWithTheClaim) {
  using Kind = data::BonusItems::BonusItemType;
  using data::TreasureItemModel;
  struct Case {
    const char* name;
    std::vector<TreasureItemModel> entries;
    int raidTickets;
    const char* listed;
    // Applies the expected grant to a copy of the state read before the claim, so the comparison
    // also catches anything granted beyond it.
    std::function<void(Possessions&)> granted;
  };
  const Case cases[] = {
      {"a material",
       {StageListTestBed::Sure(Kind::Material, 601, 3, "Iron")},
       0,
       "Iron X3",
       [](Possessions& p) { p.items[601] += 3; }},
      {"an ally",
       {StageListTestBed::Sure(Kind::AllyHero, 2, 1, "Monk")},
       0,
       "Monk X1",
       [](Possessions& p) { p.allies.push_back(2); }},
      {"coins",
       {StageListTestBed::Sure(Kind::Coins, 0, 500, "Coins")},
       0,
       "Coins X500",
       [](Possessions& p) { p.money += 500; }},
      {"raid tickets from a tier without entries",
       {},
       2,
       "Raid Ticket X2",
       [](Possessions& p) { p.raidTicket += 2; }},
  };
  // Puts the player well past zones 2 to 5, which the four cases use. The list starts on zone 1 so
  // that the first case's SetZoneID is a real switch; asking for the zone already shown would load
  // nothing.
  bed_.At(10, 0);
  LevelController* list = StartList(1);
  // Each case takes a new zone, since a zone's first chest can be claimed just once.
  int zone = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Box, stars and zone row are set before SetZoneID, which is what loads them into the list and
    // makes the chest due.
    StageListTestBed::OneTierBox(2, c.entries, c.raidTickets);
    StageListTestBed::Stars(zone, 5, 3);
    StageListTestBed::Zone(zone);
    list->SetZoneID(zone);
    const std::unique_ptr<data::SQLiteConnection> db = bed_.OpenDatabase();
    Possessions expected = StoredPossessions(*db);
    // Read anew for each case, so the check is for one more roll, whatever count the earlier cases
    // left.
    const int openings = StoredOpenings(*db, 2);

    list->ClaimTreasureBonusStar();
    // The claim, the roll and the grant are in the file together as soon as the claim returns.
    c.granted(expected);
    EXPECT_EQ(StoredPossessions(*db), expected);
    EXPECT_EQ(StageListTestBed::StoredZone(zone).treasureClaim, 1);
    EXPECT_EQ(StoredOpenings(*db, 2), openings + 1) << "box 2 was rolled once";
    EXPECT_EQ(bed_.ListedLootBoxResults(), std::vector<std::string>{c.listed});
    EXPECT_EQ(bed_.host().TextOf("MainController/PopupItemDetail/LootBoxDetail/LootBoxItem/TextName"),
              "Silver Chest");
    bed_.host().Step();
    EXPECT_EQ(StoredPossessions(*db), expected) << "nothing more arrives later";
    ++zone;
  }
}

TEST_F(LevelControllerTest, AClaimWhoseSaveFailsLeavesTheFileWithTheChestAndWithoutItsBox) {
  bed_.At(4, 0);
  StageListTestBed::Stars(3, 5, 3);
  StageListTestBed::Zone(3);
  StageListTestBed::OneTierBox(
      2, {StageListTestBed::Sure(data::BonusItems::BonusItemType::Material, 601, 3, "Iron")});
  LevelController* list = StartList(3);
  // Opened after the list has started, so the trigger created below cannot refuse a write of the
  // start. A trigger belongs to the database's schema, so it also fires for updates made through
  // the game's own connection.
  const std::unique_ptr<data::SQLiteConnection> db = bed_.OpenDatabase();
  const Possessions before = StoredPossessions(*db);
  // The zone row's save is the claim's last write; a full disk refuses it.
  db->Execute(
      "create trigger fail_zone before update on \"ZoneDBModel\" begin select raise(abort, 'the disk is "
      "full'); end");

  EXPECT_ANY_THROW(list->ClaimTreasureBonusStar());
  // Gives anything still queued a frame to be written, so a grant that slipped out late would show
  // in the checks below.
  bed_.host().Step();
  EXPECT_EQ(StageListTestBed::StoredZone(3).treasureClaim, 0);
  EXPECT_EQ(StoredPossessions(*db), before) << "the box's grant went back with the claim";
  EXPECT_EQ(StoredOpenings(*db, 2), 0) << "and so did its roll";
}

TEST_F(LevelControllerTest, SelectingACellFoldsTheOtherAndSelectingItAgainTogglesIt) {
  bed_.At(3, 4);
  LevelController* list = StartList(2);
  LevelCell& a = Cell(*list, 1);
  LevelCell& b = Cell(*list, 2);

  list->SelectCell(&a);
  EXPECT_EQ(list->_curLevelCell, &a);
  EXPECT_TRUE(a.isShow);
  list->SelectCell(&b);
  EXPECT_EQ(list->_curLevelCell, &b);
  EXPECT_FALSE(a.isShow);
  EXPECT_TRUE(b.isShow);
  // Selecting the current cell folds it but does not deselect it, so the pointer stays and a
  // further call expands it again.
  list->SelectCell(&b);
  EXPECT_EQ(list->_curLevelCell, &b);
  EXPECT_FALSE(b.isShow);
  list->SelectCell(&b);
  EXPECT_TRUE(b.isShow);

  // The header of a cell made from the template selects it.
  auto* header = a.transform()->Find("ButtonSelect")->gameObject()->GetComponent<engine::ui::Button>();
  // Goes through the button instead of SelectCell, which checks that the cell made from the
  // template is wired to its list.
  ASSERT_TRUE(header->Press());
  EXPECT_EQ(list->_curLevelCell, &a);
  EXPECT_TRUE(a.isShow);
  EXPECT_FALSE(b.isShow);
}

TEST_F(LevelControllerTest, TheSelectedCellIsExpandedAgainWhenTheListComesBack) {
  bed_.At(3, 4);
  LevelController* list = StartList(3);
  LevelCell& selected = Cell(*list, 4);
  // Folds the cell directly, leaving it the list's current one. Switching the list off and on must
  // then expand it again.
  selected.ShowLevelDetail(false);
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  EXPECT_TRUE(selected.isShow);
}

TEST_F(LevelControllerTest, ACellsRaidButtonOpensTheListsStagePopupForThatCell) {
  bed_.At(3, 4);
  StageListTestBed::Stage(3, 2)->numbStar = 3;  // a stage can be raided once it has all three stars
  LevelController* list = StartList(2);
  list->RaidLevel(1);
  EXPECT_FALSE(list->popupRaidLevel->activeSelf()) << "no cell is selected in zone 2";

  // Cell 1 expanded in zone 2 stays so when the list moves to zone 3, where stage 5 is selected.
  LevelCell& pressed = Cell(*list, 1);
  list->SelectCell(&pressed);
  // Position 1 keeps its cell and its expanded state, but now shows stage 2 of zone 3. This leaves
  // a cell expanded that is not the selected one, the case in which a plain toggle would go wrong.
  list->SetZoneID(3);
  ASSERT_EQ(list->_curLevelCell, &Cell(*list, 4));
  list->RaidLevel(1);
  EXPECT_TRUE(list->popupRaidLevel->activeSelf()) << "stage 5 is selected";
  // Closed so that the popup seen after the next press can only come from that press.
  list->popupRaidLevel->SetActive(false);

  ASSERT_TRUE(pressed.btnRaidX10->Press());
  EXPECT_EQ(list->_curLevelCell, &pressed);
  EXPECT_TRUE(pressed.isShow);
  EXPECT_FALSE(Cell(*list, 4).isShow);
  EXPECT_TRUE(list->popupRaidLevel->activeSelf());

  // Pressed again, the cell stays expanded: a raid button never folds it.
  ASSERT_TRUE(pressed.btnRaidX1->Press());
  // SelectCell would have folded the cell here, as it is already the current one; the raid path
  // has to select without toggling.
  EXPECT_TRUE(pressed.isShow);
  EXPECT_EQ(list->_curLevelCell, &pressed);

  if (!bed_.StagePopupKeepsItsStage()) GTEST_SKIP() << "the stage popup of this build keeps nothing";
  auto* popup = list->popupRaidLevel->GetComponent<RaidLevelController>();
  EXPECT_EQ(popup->currentLevel, bed_.Level(3, 2));
  EXPECT_EQ(popup->curLevelModel, bed_.Entry(3, 2));
}

TEST_F(LevelControllerTest, RaidWithNoCellSelectedOpensNothing) {
  bed_.At(3, 4);
  LevelController* list = StartList(2);
  list->RaidLevel(10);
  EXPECT_FALSE(list->popupRaidLevel->activeSelf());
}

TEST_F(LevelControllerTest, ACellWithoutLevelDefinitionLeavesTheListAndIsNeverShownAgain) {
  bed_.At(3, 4);
  // A reference to the shared cache, not a copy: the change below is what the list sees, and the
  // kept definition has to be put back for the reload.
  auto& cache = data::MapManager::GetInstance().dictAllLevel;
  const std::string file = bed_.Entry(3, 2)->levelJsonPath;
  const auto kept = cache.at(file);
  // The entry stays in the cache with a null definition, so the stage is still listed but has no
  // level to show.
  cache[file] = nullptr;  // the level file of stage 2 is missing
  LevelController* list = StartList(3);
  ASSERT_EQ(list->listLevelCell.size(), 9u);
  EXPECT_EQ(Cell(*list, 1).currentLevel, bed_.Level(3, 3)) << "stage 3 moves up to the free place";
  EXPECT_EQ(list->_curLevelCell, &Cell(*list, 3)) << "stage 5 is at position 3 now";
  // The scroll follows the position and not the stage number: stage 5 now sits at position 3, and
  // 3 x 160 = 480.
  EXPECT_EQ(list->contentPanel->transform()->localPosition(), (engine::Vector2{0, 480}));
  // Lets a frame pass so that the dropped cell's destruction can finish before the list is loaded
  // again.
  bed_.host().Step();

  cache[file] = kept;
  list->LoadListLevel();
  ASSERT_EQ(list->listLevelCell.size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(list->listLevelCell[k]);
    // A cell already marked for destruction may still be reachable for a while, so a non-null
    // pointer alone would not prove that the place was refilled with a live one.
    EXPECT_FALSE(list->listLevelCell[k]->gameObject()->destroyRequested());
    EXPECT_EQ(Cell(*list, k).currentLevel, bed_.Level(3, static_cast<int>(k) + 1));
  }
  EXPECT_EQ(list->listLevelUI->transform()->childCount(), 10) << "a fresh cell took the removed one's place";
}

}  // namespace
}  // namespace game::campaign
