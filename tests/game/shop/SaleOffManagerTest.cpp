#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shop/SaleOffManager.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

using data::PackSaleOffDBModel;
using Pick = void (SaleOffManager::*)(const std::shared_ptr<PackSaleOffDBModel>&);

constexpr int kNoGem = SaleOffManager::kUserTypeNoGem;
constexpr int kNoCoins = SaleOffManager::kUserTypeNoCoins;
constexpr int kLessAllies = SaleOffManager::kUserTypeLessAllies;
constexpr int kLessItem = SaleOffManager::kUserTypeLessItem;

// What a player has, as the offer reads it.
struct Holding {
  int zone = 1;
  int money = 0;
  int diamond = 0;
  int noGemCount = 0;
  int epicAllies = 0;
  int epicItems = 0;
  int mainHero = 1;
};

// A player who lacks nothing in any zone up to 10.
Holding Rich(int zone) { return {zone, 1000000, 1000, 0, 5, 10, 1}; }

std::shared_ptr<PackSaleOffDBModel> Row(int id, int packID, int userType, const std::string& date = "") {
  auto row = std::make_shared<PackSaleOffDBModel>();
  row->id = id;
  row->packID = packID;
  row->userType = userType;
  row->dateCreate = date;
  return row;
}

// A headless run of the game on 14 May 2026 with the hub built, the remote settings object started
// and the offer switched on.
class SaleOffManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    engine::Clock::SetFixed(data::testing::LocalTime(2026, 5, 14, 18, 30));
    data::GameDataManager::GetInstance();
    settings_ = online::RemoteSettingSaveGame::GetInstance();
    bed_.host().Step();  // the settings object starts with its mirrored values
    settings_->saleOff = true;
    settings_->spendUserSaleOff = true;
  }

  static data::SQLiteConnection& Db() { return data::PlayerManager::GetInstance()->ds->_connection; }
  static std::vector<PackSaleOffDBModel> Stored() { return Db().Table<PackSaleOffDBModel>().ToList(); }
  static void Store(int id, int packID, int userType, const std::string& date, int finish = 0) {
    PackSaleOffDBModel row = *Row(id, packID, userType, date);
    row.finish = finish;
    Db().Insert(row);
  }

  static void Hold(const Holding& holding) {
    data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
    data::PlayerDataModel& row = *model._playerdata;
    row.zoneID = holding.zone;
    row.money = holding.money;
    row.diamond = holding.diamond;
    row.mainHero = holding.mainHero;
    engine::PlayerPrefs::SetInt("NoGemCount", holding.noGemCount);

    auto& allies = data::PlayerManager::GetInstance()->listAlliesHeroes;
    allies.clear();
    // A common ally (id 5 and below) counts for nothing.
    allies[1] = std::make_shared<data::AllyHeroesDBModel>();
    allies[1]->charID = 5;
    for (int i = 0; i < holding.epicAllies; ++i) {
      auto ally = std::make_shared<data::AllyHeroesDBModel>();
      ally->indexHero = 10 + i;
      ally->charID = 6 + i;
      allies[ally->indexHero] = ally;
    }

    auto& items = model.listItemAllModel.listItemModel;
    items.clear();
    // A rare item and an epic one whose count is spent count for nothing.
    items.push_back(std::make_shared<data::ItemModel>());
    items.back()->gameItemType = data::GameItemsType::Rare;
    items.back()->numb = 1;
    items.push_back(std::make_shared<data::ItemModel>());
    items.back()->gameItemType = data::GameItemsType::Epic;
    items.back()->numb = 0;
    for (int i = 0; i < holding.epicItems; ++i) {
      items.push_back(std::make_shared<data::ItemModel>());
      items.back()->gameItemType = i % 2 ? data::GameItemsType::Legendary : data::GameItemsType::Epic;
      items.back()->numb = 1;
    }
  }

  // A new start: the manager is made again and loads from the table.
  static SaleOffManager* Start() {
    SaleOffManager::ResetInstance();
    return SaleOffManager::GetInstance();
  }

  // The pack ids a group of the rotation may give (the item group as the player's main hero has it).
  static std::set<int> PacksOf(char group, int itemPack) {
    switch (group) {
      case 'C':
        return {300};
      case 'G':
        return {302};
      case 'A':
        return {304, 305, 306};
      default:
        return {itemPack};
    }
  }

  data::testing::HubTestBed bed_;
  online::RemoteSettingSaveGame* settings_ = nullptr;
};

TEST_F(SaleOffManagerTest, WithTheOfferSwitchedOffNoRowIsMadeAndThereIsNoOffer) {
  Store(1, 300, kNoCoins, "05/14/2026");
  settings_->saleOff = false;
  settings_->spendUserSaleOff = false;
  SaleOffManager* manager = SaleOffManager::GetInstance();

  EXPECT_FALSE(manager->saleOff);
  EXPECT_FALSE(manager->spendUserSaleOff);
  EXPECT_EQ(nullptr, manager->curSaleOffDBModel);  // not even today's stored row
  ASSERT_EQ(1u, manager->listSaleOffDBModel.size());
  EXPECT_EQ(1u, Stored().size());

  // The switches are copied at load: a later change of the remote values is not seen in this run.
  settings_->saleOff = true;
  EXPECT_FALSE(SaleOffManager::GetInstance()->saleOff);
  EXPECT_TRUE(Start()->saleOff);
  ASSERT_NE(nullptr, SaleOffManager::GetInstance()->curSaleOffDBModel);
  EXPECT_EQ(1, SaleOffManager::GetInstance()->curSaleOffDBModel->id);
}

TEST_F(SaleOffManagerTest, TheFirstOfferEverGetsIdOneAndItsKindsFirstGroup) {
  Hold({1, 19999, 1000, 0, 0, 5, 1});  // coin-poor in zone 1
  SaleOffManager* manager = SaleOffManager::GetInstance();
  EXPECT_EQ(manager, SaleOffManager::GetInstance());

  const auto& offer = manager->curSaleOffDBModel;
  ASSERT_NE(nullptr, offer);
  EXPECT_EQ(1, offer->id);
  EXPECT_EQ(300, offer->packID);
  EXPECT_EQ(kNoCoins, offer->userType);
  EXPECT_EQ("05/14/2026", offer->dateCreate);
  EXPECT_EQ(0, offer->buy);
  EXPECT_EQ(0, offer->finish);
  EXPECT_TRUE(manager->listSaleOffDBModel.empty());  // the new row is not added to the loaded ones

  const std::vector<PackSaleOffDBModel> stored = Stored();
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ(1, stored[0].id);
  EXPECT_EQ(300, stored[0].packID);
  EXPECT_EQ(kNoCoins, stored[0].userType);
  EXPECT_EQ("05/14/2026", stored[0].dateCreate);

  // A second start on the same day finds that row and makes none.
  EXPECT_EQ(1, Start()->curSaleOffDBModel->id);
  EXPECT_EQ(1u, Stored().size());
}

TEST_F(SaleOffManagerTest, TodaysRowIsFoundByDayAndMonthWhateverTheYear) {
  Store(1, 300, kNoCoins, "05/13/2026");
  Store(2, 302, kNoCoins, "05/14/2025");  // the same day of an earlier year
  Store(3, 304, kLessAllies, "");
  Store(4, 308, kLessItem, "05/14/2024");  // a later match replaces an earlier one
  Store(5, 302, kNoGem, "06/14/2026");
  Store(6, 300, kNoCoins, "05/15/2026");
  SaleOffManager* manager = SaleOffManager::GetInstance();

  ASSERT_NE(nullptr, manager->curSaleOffDBModel);
  EXPECT_EQ(4, manager->curSaleOffDBModel->id);
  EXPECT_EQ(308, manager->curSaleOffDBModel->packID);
  EXPECT_EQ(6u, Stored().size());  // no new row

  // Rows of other days are over in memory; a row without a date is passed over; nothing is written.
  const std::array<int, 6> finished = {1, 0, 0, 0, 1, 1};
  ASSERT_EQ(6u, manager->listSaleOffDBModel.size());
  for (size_t i = 0; i < finished.size(); ++i) {
    EXPECT_EQ(static_cast<int>(i + 1), manager->listSaleOffDBModel[i]->id);
    EXPECT_EQ(finished[i], manager->listSaleOffDBModel[i]->finish) << "row " << i + 1;
  }
  for (const PackSaleOffDBModel& row : Stored()) EXPECT_EQ(0, row.finish) << row.id;
}

TEST_F(SaleOffManagerTest, ADateThatCannotBeReadIsLoggedAndTakenAsToday) {
  Store(1, 300, kNoCoins, "05/13/2026");
  Store(2, 302, kNoCoins, "2026-05-01");
  ::testing::internal::CaptureStderr();
  SaleOffManager* manager = SaleOffManager::GetInstance();
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_NE(std::string::npos, log.find("SaleOffManager")) << log;
  ASSERT_NE(nullptr, manager->curSaleOffDBModel);
  EXPECT_EQ(2, manager->curSaleOffDBModel->id);
  EXPECT_EQ(0, manager->curSaleOffDBModel->finish);
  EXPECT_EQ(2u, Stored().size());
}

TEST_F(SaleOffManagerTest, ARowWithoutADateIsPassedOverAndTheNewIdFollowsTheHighestLoaded) {
  Hold({1, 100, 1000, 0, 0, 5, 1});
  Db().Execute(
      "insert into \"PackSaleOffDBModel\" (\"id\", \"packID\", \"buy\", \"dateCreate\", \"finish\", "
      "\"userType\") values (3, 304, 0, NULL, 0, 15)");
  Store(7, 300, kNoCoins, "05/10/2026");
  Store(5, 302, kNoCoins, "");
  SaleOffManager* manager = SaleOffManager::GetInstance();

  ASSERT_NE(nullptr, manager->curSaleOffDBModel);
  EXPECT_EQ(8, manager->curSaleOffDBModel->id);
  EXPECT_EQ(8, manager->GetPackSaleID());  // the new row is not among the loaded ones
  // Table order is id order: the rotation goes on from row 7, the coin pack.
  ASSERT_EQ(3u, manager->listSaleOffDBModel.size());
  EXPECT_EQ(7, manager->listSaleOffDBModel[2]->id);
  EXPECT_EQ(302, manager->curSaleOffDBModel->packID);
  // The undated rows are neither today's offer nor closed.
  EXPECT_EQ(0, manager->listSaleOffDBModel[0]->finish);
  EXPECT_EQ(0, manager->listSaleOffDBModel[1]->finish);
  EXPECT_EQ(1, manager->listSaleOffDBModel[2]->finish);
  EXPECT_EQ(4u, Stored().size());
}

TEST_F(SaleOffManagerTest, ACoinPoorNewPlayerGetsTheCoinRotationDayAfterDay) {
  Hold({1, 100, 1000, 0, 0, 5, 1});
  Store(1, 300, kNoCoins, "05/13/2026");

  const std::array<std::set<int>, 5> expected = {std::set<int>{302}, std::set<int>{308},
                                                 std::set<int>{304, 305, 306}, std::set<int>{300},
                                                 std::set<int>{302}};
  for (size_t day = 0; day < expected.size(); ++day) {
    SaleOffManager* manager = Start();
    const auto& offer = manager->curSaleOffDBModel;
    ASSERT_NE(nullptr, offer);
    EXPECT_EQ(static_cast<int>(day) + 2, offer->id);
    EXPECT_EQ(kNoCoins, offer->userType);
    EXPECT_EQ(1u, expected[day].count(offer->packID)) << "day " << day << ": pack " << offer->packID;
    engine::Clock::Advance(std::chrono::hours(24));
  }
  EXPECT_EQ(6u, Stored().size());
}

TEST_F(SaleOffManagerTest, EveryPickFollowsItsRotation) {
  struct Case {
    const char* name;
    Pick pick;
    int userType;
    const char* cycle;
  };
  const Case cases[] = {
      {"NoCoinsNewUser", &SaleOffManager::GetPackNoCoinsNewUser, kNoCoins, "CGHA"},
      {"NoGemNewUser", &SaleOffManager::GetPackNoGemNewUser, kNoGem, "GHAC"},
      {"LessItemNewUser", &SaleOffManager::GetPackLessItemNewUser, kLessItem, "HACG"},
      {"LessAlliesNewUser", &SaleOffManager::GetPackLessAlliesNewUser, kLessAllies, "ACGH"},
      {"NoCoinsNormal", &SaleOffManager::GetPackNoCoinsNormal, kNoCoins, "CAGH"},
      {"NoGemNormal", &SaleOffManager::GetPackNoGemNormal, kNoGem, "GHCA"},
      {"LessItemNormal", &SaleOffManager::GetPackLessItemNormal, kLessItem, "HCAG"},
      {"LessAlliesNormal", &SaleOffManager::GetPackLessAlliesNormal, kLessAllies, "AGHC"},
      {"NoCoinsHigh", &SaleOffManager::GetPackNoCoinsHigh, kNoCoins, "CAHG"},
      {"NoGemHigh", &SaleOffManager::GetPackNoGemHigh, kNoGem, "GCAH"},
      {"LessItemHigh", &SaleOffManager::GetPackLessItemHigh, kLessItem, "HGCA"},
      {"LessAlliesHigh", &SaleOffManager::GetPackLessAlliesHigh, kLessAllies, "AHGC"},
      {"NoCoinsSuperHigh", &SaleOffManager::GetPackNoCoinsSuperHigh, kNoCoins, "CHAG"},
      {"NoGemSuperHigh", &SaleOffManager::GetPackNoGemSuperHigh, kNoGem, "GCHA"},
      {"LessItemSuperHigh", &SaleOffManager::GetPackLessItemSuperHigh, kLessItem, "HAGC"},
      {"LessAlliesSuperHigh", &SaleOffManager::GetPackLessAlliesSuperHigh, kLessAllies, "AGCH"},
  };
  // The stored packs of each group, the item packs of every main hero and both rarities among them.
  const std::map<char, std::vector<int>> stored = {
      {'C', {300, 301}}, {'G', {302, 303}}, {'A', {304, 305, 306}}, {'H', {308, 309, 310, 311, 312, 313}}};
  settings_->saleOff = false;
  Hold({2, 1000000, 1000, 0, 0, 5, 2});  // main hero 2 below zone 6: item pack 309
  SaleOffManager* manager = SaleOffManager::GetInstance();
  ASSERT_EQ(nullptr, manager->curSaleOffDBModel);
  EXPECT_THROW((manager->*cases[0].pick)(nullptr), std::logic_error);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cycle = c.cycle;
    const auto expectGroup = [&](const std::shared_ptr<PackSaleOffDBModel>& last, char group) {
      manager->curSaleOffDBModel = Row(1, 0, 0, "05/14/2026");
      (manager->*c.pick)(last);
      EXPECT_EQ(c.userType, manager->curSaleOffDBModel->userType);
      EXPECT_EQ(1u, PacksOf(group, 309).count(manager->curSaleOffDBModel->packID))
          << "after " << (last ? std::to_string(last->packID) + "/" + std::to_string(last->userType) : "none")
          << " got " << manager->curSaleOffDBModel->packID << ", wanted group " << group;
    };

    expectGroup(nullptr, cycle[0]);
    // A last offer of another need starts this one's rotation afresh.
    for (int other : {kNoGem, kNoCoins, kLessAllies, kLessItem, 0}) {
      if (other != c.userType) expectGroup(Row(1, cycle[0] == 'C' ? 300 : 302, other), cycle[0]);
    }
    // After each group comes the next one of the cycle, and after the fourth the first.
    for (size_t at = 0; at < cycle.size(); ++at) {
      for (int pack : stored.at(cycle[at]))
        expectGroup(Row(1, pack, c.userType), cycle[(at + 1) % cycle.size()]);
    }
    // A pack in no group starts afresh, except that the coin-poor new player counts any id up to 301 as
    // a coin pack.
    const bool lowIdsAreCoins = c.pick == &SaleOffManager::GetPackNoCoinsNewUser;
    for (int pack : {0, 250, 299}) expectGroup(Row(1, pack, c.userType), lowIdsAreCoins ? 'G' : cycle[0]);
    for (int pack : {307, 314, 399}) expectGroup(Row(1, pack, c.userType), cycle[0]);
  }
}

TEST_F(SaleOffManagerTest, TheNeedsAndTheZoneBandDecideTheKind) {
  struct Case {
    const char* name;
    Holding holding;
    int userType;
  };
  const Case cases[] = {
      // Zones 1 and 2: coins, gems, items, allies.
      {"new, coin-poor before all", {2, 39999, 0, 20, 0, 0, 1}, kNoCoins},
      {"new, few gems", {2, 40000, 99, 0, 0, 0, 1}, kNoGem},
      {"new, told of no gems eleven times", {2, 40000, 100, 11, 0, 0, 1}, kNoGem},
      {"new, told ten times is not enough", {2, 40000, 100, 10, 0, 1, 1}, kLessItem},
      {"new, zone 1 needs one epic item", {1, 20000, 100, 0, 0, 0, 1}, kLessItem},
      // Zones 3 and 4: gems, items, coins, allies.
      {"normal, gem-poor before all", {3, 0, 0, 0, 0, 0, 1}, kNoGem},
      {"normal, item-poor", {3, 0, 100, 0, 0, 2, 1}, kLessItem},
      {"normal, coin-poor", {4, 79999, 100, 0, 0, 4, 1}, kNoCoins},
      {"normal, ally-poor", {3, 60000, 100, 0, 1, 3, 1}, kLessAllies},
      // Zones 5 and 6: allies, items, gems (coins draw).
      {"high, ally-poor before all", {5, 0, 0, 0, 1, 0, 1}, kLessAllies},
      {"high, item-poor", {6, 0, 0, 0, 2, 5, 1}, kLessItem},
      {"high, gem-poor", {5, 0, 0, 0, 2, 5, 1}, kNoGem},
      // Zone 7 and above: items, allies, gems, coins.
      {"super high, item-poor before all", {7, 0, 0, 0, 0, 6, 1}, kLessItem},
      {"super high, ally-poor", {7, 0, 0, 0, 1, 7, 1}, kLessAllies},
      {"super high, gem-poor", {10, 0, 99, 0, 2, 10, 1}, kNoGem},
      {"super high, coin-poor", {7, 139999, 100, 0, 2, 7, 1}, kNoCoins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Db().DeleteAll<PackSaleOffDBModel>();
    Hold(c.holding);
    const auto& offer = Start()->curSaleOffDBModel;
    ASSERT_NE(nullptr, offer);
    EXPECT_EQ(c.userType, offer->userType);
  }
}

TEST_F(SaleOffManagerTest, APlayerWhomNoTestFitsGetsOneOfTheBandsFourKinds) {
  struct Case {
    const char* name;
    Holding holding;
    std::array<int, 4> kinds;  // in the order of the band's draw
  };
  const Case cases[] = {
      // Zones 1 and 2 never count allies, so a new player without epic allies lacks nothing.
      {"new player without epic allies",
       {2, 40000, 100, 0, 0, 2, 1},
       {kNoCoins, kNoGem, kLessItem, kLessAllies}},
      {"normal", {3, 60000, 100, 0, 2, 3, 1}, {kNoGem, kLessItem, kNoCoins, kLessAllies}},
      {"high, coin-poor", {5, 99999, 100, 0, 2, 5, 1}, {kNoCoins, kLessAllies, kLessItem, kNoGem}},
      // A player of zones 5 and 6 who lacks nothing is offered a pack like a coin-poor one.
      {"high, lacking nothing", Rich(5), {kNoCoins, kLessAllies, kLessItem, kNoGem}},
      {"high, lacking nothing in zone 6", Rich(6), {kNoCoins, kLessAllies, kLessItem, kNoGem}},
      {"super high", Rich(8), {kNoCoins, kNoGem, kLessItem, kLessAllies}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.holding);
    const int itemPack = c.holding.zone >= 6 ? 311 : 308;
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      const int draw = engine::Random::Range(0, 4);
      drawn.insert(draw);
      const int kind = c.kinds[draw];

      Db().DeleteAll<PackSaleOffDBModel>();
      engine::Random::InitState(seed);
      const auto& offer = Start()->curSaleOffDBModel;
      ASSERT_NE(nullptr, offer);
      EXPECT_EQ(kind, offer->userType) << "seed " << seed;
      // No last row: the first group of the drawn kind.
      const char first = kind == kNoCoins ? 'C' : kind == kNoGem ? 'G' : kind == kLessItem ? 'H' : 'A';
      EXPECT_EQ(1u, PacksOf(first, itemPack).count(offer->packID))
          << "seed " << seed << ": " << offer->packID;
      EXPECT_EQ(offer->packID, Stored().at(0).packID);
    }
    EXPECT_EQ(4u, drawn.size());
  }
}

TEST_F(SaleOffManagerTest, TheItemPackFollowsTheMainHeroAndTheZone) {
  struct Case {
    int zone;
    int mainHero;
    int itemPack;
    int legendaryPack;
  };
  const Case cases[] = {
      {5, 2, 309, 312}, {6, 2, 312, 312},  {1, 1, 308, 311}, {4, 3, 310, 313},
      {7, 3, 313, 313}, {10, 1, 311, 311}, {3, 4, 308, 311}, {6, 0, 311, 311},
  };
  settings_->saleOff = false;
  SaleOffManager* manager = SaleOffManager::GetInstance();
  for (const Case& c : cases) {
    Holding holding = Rich(c.zone);
    holding.mainHero = c.mainHero;
    Hold(holding);
    EXPECT_EQ(c.itemPack, manager->GetEpicItemWithMainHero()) << c.zone << "/" << c.mainHero;
    EXPECT_EQ(c.legendaryPack, manager->GetLegendDaryItemWithMainHero()) << c.zone << "/" << c.mainHero;
  }
}

TEST_F(SaleOffManagerTest, PacksThreeHundredAndOneThreeAndSevenAreNeverOffered) {
  const Pick picks[] = {
      &SaleOffManager::GetPackNoCoinsNewUser,    &SaleOffManager::GetPackNoGemNewUser,
      &SaleOffManager::GetPackLessItemNewUser,   &SaleOffManager::GetPackLessAlliesNewUser,
      &SaleOffManager::GetPackNoGemNormal,       &SaleOffManager::GetPackLessItemNormal,
      &SaleOffManager::GetPackNoCoinsNormal,     &SaleOffManager::GetPackLessAlliesNormal,
      &SaleOffManager::GetPackLessAlliesHigh,    &SaleOffManager::GetPackLessItemHigh,
      &SaleOffManager::GetPackNoGemHigh,         &SaleOffManager::GetPackNoCoinsHigh,
      &SaleOffManager::GetPackLessItemSuperHigh, &SaleOffManager::GetPackLessAlliesSuperHigh,
      &SaleOffManager::GetPackNoGemSuperHigh,    &SaleOffManager::GetPackNoCoinsSuperHigh,
  };
  settings_->saleOff = false;
  SaleOffManager* manager = SaleOffManager::GetInstance();
  std::set<int> offered;
  for (int zone : {1, 6}) {
    for (int hero : {1, 2, 3}) {
      Holding holding = Rich(zone);
      holding.mainHero = hero;
      Hold(holding);
      for (Pick pick : picks) {
        for (int lastPack = 299; lastPack <= 314; ++lastPack) {
          for (int userType : {kNoGem, kNoCoins, kLessAllies, kLessItem}) {
            engine::Random::InitState(static_cast<uint32_t>(lastPack * 31 + userType));
            manager->curSaleOffDBModel = Row(1, 0, 0);
            (manager->*pick)(Row(1, lastPack, userType));
            offered.insert(manager->curSaleOffDBModel->packID);
          }
        }
      }
    }
  }
  EXPECT_EQ((std::set<int>{300, 302, 304, 305, 306, 308, 309, 310, 311, 312, 313}), offered);
}

TEST_F(SaleOffManagerTest, APayingPlayerStillGetsTheDaysRow) {
  engine::PlayerPrefs::SetFloat("totalMoneyBuy", 4.99f);
  settings_->spendUserSaleOff = false;
  SaleOffManager* manager = SaleOffManager::GetInstance();
  EXPECT_TRUE(manager->saleOff);
  EXPECT_FALSE(manager->spendUserSaleOff);
  ASSERT_NE(nullptr, manager->curSaleOffDBModel);
  EXPECT_NE(0, manager->curSaleOffDBModel->packID);
  EXPECT_EQ(1u, Stored().size());
}

TEST_F(SaleOffManagerTest, ABoughtOfferIsWrittenBackByItsIdAndAFailedWriteIsLogged) {
  Store(1, 302, kNoGem, "05/13/2026");
  SaleOffManager* manager = SaleOffManager::GetInstance();
  ASSERT_NE(nullptr, manager->curSaleOffDBModel);
  ASSERT_EQ(2, manager->curSaleOffDBModel->id);
  manager->curSaleOffDBModel->buy = 1;
  manager->curSaleOffDBModel->finish = 1;
  manager->SaveSaleOffDBModel(*manager->curSaleOffDBModel);

  std::vector<PackSaleOffDBModel> stored = Stored();
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ(0, stored[0].buy);
  EXPECT_EQ(0, stored[0].finish);  // the earlier day's row is closed in memory only
  EXPECT_EQ(1, stored[1].buy);
  EXPECT_EQ(1, stored[1].finish);
  EXPECT_EQ(manager->curSaleOffDBModel->packID, stored[1].packID);

  // The next start keeps the bought row as today's offer.
  EXPECT_EQ(1, Start()->curSaleOffDBModel->finish);

  Db().Execute("drop table \"PackSaleOffDBModel\"");
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(SaleOffManager::GetInstance()->SaveSaleOffDBModel(*Row(2, 300, kNoCoins, "05/14/2026")));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("error save PackSaleOffDBModel")) << log;

  // Loading without the table fails, and the next call tries again.
  SaleOffManager::ResetInstance();
  EXPECT_ANY_THROW(SaleOffManager::GetInstance());
  EXPECT_FALSE(SaleOffManager::instance);
  Db().CreateTable<PackSaleOffDBModel>();
  EXPECT_NE(nullptr, SaleOffManager::GetInstance()->curSaleOffDBModel);
}

}  // namespace
}  // namespace game::shop
