// The pack list over the shipped catalogue and the packaged database's rows, with the wall clock
// frozen: the packs of each kind, the starter list's cells and its greeting flag, the rotation pick
// skipping bought packs, the rotating list's cell across rollovers and purchases, and the periods of
// a list beside a badge on the same row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/BonusPackUI.h"
#include "game/shop/ListBonusPackUI.h"
#include "game/shop/PackBadgeTestSupport.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using testing::PackBadgeBed;
using Type = ListBonusPackUI::BonusPackType;

// Builds pack lists by hand on the bed's canvas. The pack rows, the bought packs and the clock
// belong to the bed, so a test can set them before a list starts and read them back afterwards.
class ListBonusPackUITest : public ::testing::Test {
 protected:
  // A list of `type` with `cells` hidden cells and its labels, started.
  ListBonusPackUI& MakeList(Type type, int cells) {
    engine::GameObject* root = engine::ui::UIFactory::CreateRect("PackList", bed_.canvas())->gameObject();
    // Shown once wired, as the builders do.
    root->SetActive(false);
    auto* list = root->AddComponent<ListBonusPackUI>();
    list->bonusType = type;
    list->lblTime = engine::ui::UIFactory::CreateText("TextTime", root->transform(), "", 30, {}, {300, 50});
    list->lblName = engine::ui::UIFactory::CreateText("TextName", root->transform(), "", 30, {}, {300, 50});
    list->langEndIn =
        engine::ui::UIFactory::CreateText("TextEndIn", root->transform(), "", 30, {}, {300, 50});
    list->langNoteStarterPack =
        engine::ui::UIFactory::CreateText("TextNote", root->transform(), "", 30, {}, {300, 50});
    // Each cell gets just a price label and starts hidden, so a cell that is seen later was turned
    // on by the list.
    for (int i = 0; i < cells; ++i) {
      engine::GameObject* cell =
          engine::ui::UIFactory::CreateRect("BonusPack" + std::to_string(i), root->transform())->gameObject();
      auto* ui = cell->AddComponent<BonusPackUI>();
      ui->lblPriceSale =
          engine::ui::UIFactory::CreateText("TextPrice", cell->transform(), "", 30, {}, {300, 50});
      cell->SetActive(false);
      list->listItemBonus.emplace_back(ui);
    }
    // The list starts here, with its kind, labels and cells already set. Rows and bought packs
    // that should affect the first pick must be in place before MakeList is called.
    root->SetActive(true);
    bed_.host().Step();
    return *list;
  }
  // Gives the pack id in a cell, or -1 when the cell is hidden or has no pack.
  static int ShownPack(const ListBonusPackUI& list, size_t cell) {
    const BonusPackUI* ui = list.listItemBonus[cell].Get();
    if (!ui->gameObject()->activeSelf() || !ui->bonusModel) return -1;
    return ui->bonusModel->packID;
  }
  static std::vector<int> Ids(const ListBonusPackUI& list) {
    std::vector<int> ids;
    for (const auto& pack : list.listInAppModel) ids.push_back(pack->packID);
    return ids;
  }

  PackBadgeBed bed_;
};

TEST_F(ListBonusPackUITest, EachKindListsItsPacksOnItsRow) {
  struct Case {
    const char* name;
    Type type;
    std::vector<int> ids;
    bool starterRow;
  };
  const Case cases[] = {
      {"starter", Type::StartPack, {20, 21}, true},
      {"rotating", Type::SpecialPack, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, false},
      {"bonus", Type::BonusPack, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBonusPackUI& list = MakeList(c.type, 1);
    EXPECT_EQ(Ids(list), c.ids);
    BonusPackManager* rows = BonusPackManager::GetInstance();
    // The rotating and the bonus kind share one row, and the starter kind has its own. A rollover
    // by either of the two therefore moves the count for both.
    EXPECT_EQ(list.curBonusPack, c.starterRow ? rows->startPack : rows->bonusPack);
    EXPECT_EQ(list.langEndIn->text, "Ends in");
    // Removes the list before the next case, so that it does not go on ticking on the same row.
    engine::Destroy(list.gameObject());
    bed_.host().Step();
  }
}

TEST_F(ListBonusPackUITest, TheStarterListFillsACellPerPackAsFarAsThereAreCells) {
  struct Case {
    int cells;
    std::vector<int> shown;
  };
  // There are two starter packs: one cell shows the first alone, and a third cell stays hidden,
  // which ShownPack reports as -1.
  const Case cases[] = {{1, {20}}, {2, {20, 21}}, {3, {20, 21, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    ListBonusPackUI& list = MakeList(Type::StartPack, c.cells);
    std::vector<int> shown;
    for (size_t i = 0; i < list.listItemBonus.size(); ++i) shown.push_back(ShownPack(list, i));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(list.listItemBonus[0]->lblPriceSale->text, "0.99USD");
    engine::Destroy(list.gameObject());
    bed_.host().Step();
  }
}

TEST_F(ListBonusPackUITest, TheBonusKindFillsNoCell) {
  ListBonusPackUI& list = MakeList(Type::BonusPack, 1);
  EXPECT_EQ(ShownPack(list, 0), -1);
  // The first period runs 1800 for this kind too; its own 18000 applies after a rollover.
  EXPECT_FLOAT_EQ(list.RemainingTime(), 1800);
}

TEST_F(ListBonusPackUITest, TheStarterListEndsTheNewPlayersGreeting) {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The closing step changes userSubGroup on this model, so it is loaded first if it is not there
  // yet.
  if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
  auto& stats = players->_gameStatsDBModel;
  ASSERT_TRUE(stats);
  // Starting clears the flag.
  PlayerPrefs::SetInt(PlayerPreferDefined::NewUserPlay, 1);
  ListBonusPackUI& list = MakeList(Type::StartPack, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPreferDefined::NewUserPlay), 0);
  EXPECT_EQ(list.langNoteStarterPack->text, services::Lang::getInstance()->getString("notes_starter_pack"));

  struct Case {
    const char* name;
    int newUserPlay;
    int subGroupAfter;
  };
  // Closing with the flag still set resets the sub-group from 3 to 0; with the flag already
  // cleared the 3 stays.
  const Case cases[] = {{"closed while greeting", 1, 0}, {"closed later", 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting the list has cleared the flag, so each case sets it again before closing.
    PlayerPrefs::SetInt(PlayerPreferDefined::NewUserPlay, c.newUserPlay);
    stats->userSubGroup = 3;
    list.ClosePopup();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPreferDefined::NewUserPlay), 0);
    EXPECT_EQ(stats->userSubGroup, c.subGroupAfter);
  }
  // The rotating list leaves the flag alone.
  PlayerPrefs::SetInt(PlayerPreferDefined::NewUserPlay, 1);
  MakeList(Type::SpecialPack, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerPreferDefined::NewUserPlay), 1);
}

// The pick starts at numbOpen modulo the ten packs and steps past bought ones, adding each step to
// numbOpen. It stops after one full round, so it ends even when every pack is bought.
TEST_F(ListBonusPackUITest, TheRotationPickSkipsBoughtPacksOnceRoundTheList) {
  struct Case {
    const char* name;
    int numbOpen;
    const char* bought;
    int pack;
    int numbOpenAfter;
  };
  // Count 13 gives 13 mod 10 = 3, pack 33. With 39 bought, count 9 moves to 10, which wraps to
  // pack 30. With all ten bought, count 4 goes round to 14 and lands on 34 again. "130#300" must
  // not hide pack 30, so whole ids are compared, not parts of the text.
  const Case cases[] = {
      {"nothing bought", 0, "", 30, 0},
      {"a later step", 3, "", 33, 3},
      {"past the end wraps", 13, "", 33, 13},
      {"two bought in a row", 0, "30#31", 32, 2},
      {"a bought pack further on", 0, "35", 30, 0},
      {"an id that only contains the pack's", 0, "130#300", 30, 0},
      {"the last bought wraps to the first", 9, "39", 30, 10},
      {"every pack bought: round once, back to the start", 4, "30#31#32#33#34#35#36#37#38#39", 34, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackBadgeBed::Started(bed_.bonusRow(), 0, c.numbOpen);
    BonusPackManager::GetInstance()->SaveBonusPackDBModel(bed_.bonusRow());
    // Replaces the whole bought list, so nothing bought in an earlier case remains.
    PackBadgeBed::Bought(c.bought);
    ListBonusPackUI& list = MakeList(Type::SpecialPack, 1);
    EXPECT_EQ(ShownPack(list, 0), c.pack);
    EXPECT_EQ(list.lblName->text, list.listItemBonus[0]->bonusModel->packName);
    EXPECT_EQ(bed_.bonusRow().numbOpen, c.numbOpenAfter);
    // The skipped steps must reach the database as well as the row in memory.
    EXPECT_EQ(PackBadgeBed::Stored(bed_.bonusRow().id).numbOpen, c.numbOpenAfter);
    engine::Destroy(list.gameObject());
    bed_.host().Step();
  }
}

// Count 2 shows pack 32. Once 32 is bought, the rollover moves to 3, finds pack 33 bought too, and
// settles on 4, pack 34.
TEST_F(ListBonusPackUITest, APurchaseEndsThePeriodAndTheNextTickShowsTheNextPackNotBought) {
  PackBadgeBed::Started(bed_.bonusRow(), 60, 2);
  PackBadgeBed::Bought("31");
  ListBonusPackUI& list = MakeList(Type::SpecialPack, 1);
  ASSERT_EQ(ShownPack(list, 0), 32);
  // Pack 32 is bought; pack 33 was bought before.
  PackBadgeBed::Bought("31#33#32");
  // Ends the period with most of its 1800 still to run; the cell changes on the next tick, hence
  // the one second that follows.
  list.FinishBuyItem();
  bed_.Seconds(1);
  EXPECT_EQ(ShownPack(list, 0), 34);
  EXPECT_EQ(bed_.bonusRow().numbOpen, 4);
  EXPECT_EQ(PackBadgeBed::Stored(bed_.bonusRow().id).numbOpen, 4);
  // The clock is frozen apart from the seconds the test adds, so the new opening time can be
  // compared exactly.
  EXPECT_EQ(bed_.bonusRow().timeOpen, PackBadgeBed::Ago(0));
  EXPECT_FLOAT_EQ(list.RemainingTime(), 1800);
}

// A list that starts late fills its cell from the old count and then advances the row, so the cell
// stays one step behind until the list rolls over itself.
TEST_F(ListBonusPackUITest, ALateRotatingListShowsTheOldPackUntilItsNextRollover) {
  // The period ran out an hour ago.
  PackBadgeBed::Started(bed_.bonusRow(), 5400, 2);
  ListBonusPackUI& list = MakeList(Type::SpecialPack, 1);
  EXPECT_EQ(ShownPack(list, 0), 32);
  // The count goes up by one, from 2 to 3, although 5400 seconds would hold three periods of 1800.
  EXPECT_EQ(bed_.bonusRow().numbOpen, 3);
  EXPECT_FLOAT_EQ(list.RemainingTime(), 1800);
  bed_.Seconds(1798);
  EXPECT_EQ(ShownPack(list, 0), 32);
  EXPECT_EQ(list.lblTime->text, "02");
  bed_.Seconds(1);
  // The rollover comes when the remaining time would reach 1, after 1799 seconds. The count goes
  // from 3 to 4, so pack 33 is passed over without being shown.
  EXPECT_EQ(ShownPack(list, 0), 34);
  EXPECT_EQ(bed_.bonusRow().numbOpen, 4);
}

TEST_F(ListBonusPackUITest, TheListTicksInItsOwnTextAndRollsOverWithItsOwnPeriod) {
  struct Case {
    const char* name;
    Type type;
    float period;
  };
  const Case cases[] = {{"rotating", Type::SpecialPack, 1800}, {"bonus", Type::BonusPack, 18000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first period is 1800 for both kinds, so starting 1797 seconds ago leaves 3. The first
    // tick shows "02" and the second rolls over.
    PackBadgeBed::Started(bed_.bonusRow(), 1797, 1);
    ListBonusPackUI& list = MakeList(c.type, 1);
    EXPECT_FLOAT_EQ(list.RemainingTime(), 3);
    bed_.Seconds(1);
    EXPECT_EQ(list.lblTime->text, "02");
    bed_.Seconds(1);
    EXPECT_EQ(bed_.bonusRow().numbOpen, 2);
    EXPECT_EQ(PackBadgeBed::Stored(bed_.bonusRow().id).numbOpen, 2);
    // After the rollover the time left is the kind's own full period.
    EXPECT_FLOAT_EQ(list.RemainingTime(), c.period);
    engine::Destroy(list.gameObject());
    bed_.host().Step();
  }
}

// The badge starts first, finds the period over and restarts the row with its own 300. The list
// then finds a freshly opened row, measures it by its own 1800 and does not advance the count
// again, so it stays at 2.
TEST_F(ListBonusPackUITest, ABadgeAndAListOnTheBonusRowRestartWithTheirOwnPeriods) {
  PackBadgeBed::Started(bed_.bonusRow(), 2000, 1);
  engine::ui::Button* button =
      engine::ui::UIFactory::CreateButton("ButtonBadge", bed_.canvas(), "", {}, {300, 120});
  auto* badge = button->gameObject()->AddComponent<StartPackUI>();
  // Puts the badge on the bonus row; it is set before the step in which the badge starts.
  badge->packType = 1;
  bed_.host().Step();
  EXPECT_FLOAT_EQ(badge->RemainingTime(), 300);
  ListBonusPackUI& list = MakeList(Type::SpecialPack, 1);
  EXPECT_FLOAT_EQ(list.RemainingTime(), 1800);
  EXPECT_EQ(bed_.bonusRow().numbOpen, 2);
}

}  // namespace
}  // namespace game::shop
