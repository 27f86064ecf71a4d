/*
 * Checks how UserDetailManager sorts a player into catalog slots and one spending group, and which
 * lucky spin value follows from that. A Player value describes the inputs; Be writes it into the
 * player row, the statistics row and PlayerPrefs, and Classified then runs the classification and
 * hands back the shared manager. The parameterised suites walk the boundaries of each rule from
 * case tables, while the single tests cover counting, repeated runs and absent rows. Inputs have
 * to be in place before the first GetInstance of a test, because that call already classifies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shop/UserDetailManager.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

using Catalog = UserDetailManager::UserCatalogDetail;
using Group = UserDetailManager::UserGroupTypeDetail;
using engine::PlayerPrefs;

// What the classification reads of a player.
struct Player {
  // Level 1 is an ordinary player; the cases treat 2 and up as VIP. They fill this struct with
  // designated initialisers, which must follow declaration order, so reordering the fields breaks
  // them.
  int vipLevel = 1;
  float spent = 0.0f;
  int ads = 0;  // lucky spins made; the advert counters are left at 0
  // Zone 2 by default, because in zone 1 a player with no spending and no adverts takes over the
  // stored group, which would hide the group worked out from the counters.
  int zone = 2;
  int stage = 1;
  int loginDay = 1;
  // The number of a Group enumerator, as kept in the statistics row: 4 stands for PaySub2, while
  // 99 and -1 match no group.
  int storedGroup = 0;
};

// A headless run with the hub built, so the player and statistics rows are loaded.
class UserDetailManagerTest : public stonewatch::test::GameTest {
 protected:
  // The manager outlives a single test and its slots 4 to 6 stay set once reached, so it is
  // dropped on both sides of each test. The destructor body runs before bed_ is destroyed, so the
  // manager goes while the hub bed still exists.
  UserDetailManagerTest() { UserDetailManager::ResetInstance(); }
  ~UserDetailManagerTest() override { UserDetailManager::ResetInstance(); }

  void SetUp() override { data::GameDataManager::GetInstance(); }

  // Writes every field, defaults included, so a second call in the same test clears what the first
  // one set. It touches only two PlayerPrefs keys: tests that need the other advert counters set
  // them afterwards. The player row is dereferenced unchecked, so the hub must have been built.
  static void Be(const Player& player) {
    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    data::PlayerDataModel& row = *manager->_playerdata;
    row.vipLevel = player.vipLevel;
    row.zoneID = player.zone;
    row.stageID = player.stage;
    row.loginDay = player.loginDay;
    // The start-up loads the statistics row; the hub alone doesn't.
    if (!manager->_gameStatsDBModel) manager->_gameStatsDBModel = manager->GetGameStatsDBModel();
    manager->_gameStatsDBModel->userSubGroup = player.storedGroup;
    PlayerPrefs::SetFloat("totalMoneyBuy", player.spent);
    PlayerPrefs::SetInt("luckySpinNumb", player.ads);
  }

  // GetInstance classifies only on first use, so the explicit GetUserDetail is what makes a second
  // call in one test pick up the new inputs. The reference is to the singleton, so an earlier
  // result changes with a later call.
  static UserDetailManager& Classified(const Player& player) {
    Be(player);
    UserDetailManager* manager = UserDetailManager::GetInstance();
    manager->GetUserDetail();
    return *manager;
  }

  data::testing::HubTestBed bed_;
};

struct GroupCase {
  // Also becomes the test's name suffix, so it has to be unique within its suite and made of
  // letters and digits.
  const char* name;
  Player player;
  Group expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the struct's raw bytes.
void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }

class SpendingGroupTest : public UserDetailManagerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(SpendingGroupTest, FollowsSpentAmountAdvertsAndStoredGroup) {
  EXPECT_EQ(GetParam().expected, Classified(GetParam().player).userGroupTypeDetail);
}

// Amounts and adverts sit on each side of a limit. A VIP is MuchPaySub1 up to and including 10,
// MuchPaySub2 above that and MuchPaySub3 from 20. For others the limits 2, 5, 10, 20 and 40 belong
// to the higher group: 9.99 gives PaySub3, 10 gives MuchPaySub1. With nothing spent, adverts
// decide: none, 1 to 5, or 6 and more. The stored group counts only in zone 1 with no VIP level,
// spending or adverts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpendingGroupTest,
    ::testing::Values(
        GroupCase{"VipSpentNothing", {.vipLevel = 2}, Group::MuchPaySub1},
        GroupCase{"VipSpentTen", {.vipLevel = 2, .spent = 10.0f}, Group::MuchPaySub1},
        GroupCase{"VipSpentAboveTen", {.vipLevel = 2, .spent = 10.5f}, Group::MuchPaySub2},
        GroupCase{"VipSpentTwenty", {.vipLevel = 2, .spent = 20.0f}, Group::MuchPaySub3},
        GroupCase{"VipInFirstZoneIgnoresStoredGroup",
                  {.vipLevel = 3, .zone = 1, .storedGroup = 4},
                  Group::MuchPaySub1},
        GroupCase{"SpentForty", {.spent = 40.0f}, Group::MuchPaySub3},
        GroupCase{"SpentJustBelowForty", {.spent = 39.99f}, Group::MuchPaySub2},
        GroupCase{"SpentTwenty", {.spent = 20.0f}, Group::MuchPaySub2},
        GroupCase{"SpentJustBelowTwenty", {.spent = 19.99f}, Group::MuchPaySub1},
        GroupCase{"SpentTen", {.spent = 10.0f}, Group::MuchPaySub1},
        GroupCase{"SpentJustBelowTen", {.spent = 9.99f}, Group::PaySub3},
        GroupCase{"SpentFive", {.spent = 5.0f}, Group::PaySub3},
        GroupCase{"SpentJustBelowFive", {.spent = 4.99f}, Group::PaySub2},
        GroupCase{"SpentTwo", {.spent = 2.0f}, Group::PaySub2},
        GroupCase{"SpentJustBelowTwo", {.spent = 1.99f}, Group::PaySub1},
        GroupCase{"SpentACent", {.spent = 0.01f}, Group::PaySub1},
        GroupCase{"NoAdverts", {}, Group::NoPaySub1}, GroupCase{"OneAdvert", {.ads = 1}, Group::NoPaySub2},
        GroupCase{"FiveAdverts", {.ads = 5}, Group::NoPaySub2},
        GroupCase{"SixAdverts", {.ads = 6}, Group::NoPaySub3},
        GroupCase{"BeginnerTakesStoredGroup", {.zone = 1, .storedGroup = 4}, Group::PaySub2},
        GroupCase{
            "BeginnerWithAnAdvertKeepsOwnGroup", {.ads = 1, .zone = 1, .storedGroup = 4}, Group::NoPaySub2},
        GroupCase{
            "PayingBeginnerKeepsOwnGroup", {.spent = 3.0f, .zone = 1, .storedGroup = 8}, Group::PaySub2},
        GroupCase{"BeginnerOutsideFirstZoneKeepsOwnGroup", {.zone = 2, .storedGroup = 4}, Group::NoPaySub1},
        GroupCase{"StoredGroupNamingNoGroupIsNotTaken", {.zone = 1, .storedGroup = 99}, Group::NoPaySub1},
        GroupCase{"NegativeStoredGroupIsNotTaken", {.zone = 1, .storedGroup = -1}, Group::NoPaySub1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SlotCase {
  const char* name;
  Player player;
  Catalog payer;
  Catalog adverts;
  Catalog playStyle;
};
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class CatalogSlotTest : public UserDetailManagerTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(CatalogSlotTest, FirstThreeSlots) {
  const UserDetailManager& manager = Classified(GetParam().player);
  EXPECT_EQ(GetParam().payer, manager._userCatalog1);
  EXPECT_EQ(GetParam().adverts, manager._userCatalog2);
  EXPECT_EQ(GetParam().playStyle, manager._userCatalog3);
}

// The first slot tries VIP, then any spending, then login days: up to 2 is new, 3 and 4 normal, 5
// and more old. The second turns to TrendADS at 16 adverts and AdsUser at 31. The third weighs
// progress against days: zone 3 on day 9 is still HardCodeUSer, while zone 2 stage 8 is
// HardCodeUSer on day 2 but PlayLessUser on day 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogSlotTest,
    ::testing::Values(
        SlotCase{"Vip", {.vipLevel = 2, .spent = 3.0f}, Catalog::VipUser, Catalog::Normal, Catalog::Normal},
        SlotCase{"Payer", {.spent = 0.5f}, Catalog::IAPUser, Catalog::Normal, Catalog::Normal},
        SlotCase{"FifthDay", {.loginDay = 5}, Catalog::OldUser, Catalog::Normal, Catalog::PlayLessUser},
        SlotCase{
            "FourthDay", {.zone = 5, .loginDay = 4}, Catalog::Normal, Catalog::Normal, Catalog::HardCodeUSer},
        SlotCase{"ThirdDay", {.loginDay = 3}, Catalog::Normal, Catalog::Normal, Catalog::PlayLessUser},
        SlotCase{"SecondDay", {.loginDay = 2}, Catalog::NewUser, Catalog::Normal, Catalog::Normal},
        SlotCase{"FifteenAdverts", {.ads = 15}, Catalog::NewUser, Catalog::Normal, Catalog::Normal},
        SlotCase{"SixteenAdverts", {.ads = 16}, Catalog::NewUser, Catalog::TrendADS, Catalog::Normal},
        SlotCase{"ThirtyAdverts", {.ads = 30}, Catalog::NewUser, Catalog::TrendADS, Catalog::Normal},
        SlotCase{"ThirtyOneAdverts", {.ads = 31}, Catalog::NewUser, Catalog::AdsUser, Catalog::Normal},
        SlotCase{"ThirdZone",
                 {.zone = 3, .loginDay = 9},
                 Catalog::OldUser,
                 Catalog::Normal,
                 Catalog::HardCodeUSer},
        SlotCase{"SecondZoneStage8Day2",
                 {.zone = 2, .stage = 8, .loginDay = 2},
                 Catalog::NewUser,
                 Catalog::Normal,
                 Catalog::HardCodeUSer},
        SlotCase{"SecondZoneStage8Day3",
                 {.zone = 2, .stage = 8, .loginDay = 3},
                 Catalog::Normal,
                 Catalog::Normal,
                 Catalog::PlayLessUser},
        SlotCase{"SecondZoneStage7Day2",
                 {.zone = 2, .stage = 7, .loginDay = 2},
                 Catalog::NewUser,
                 Catalog::Normal,
                 Catalog::Normal},
        SlotCase{"FirstZoneStage9Day1",
                 {.zone = 1, .stage = 9, .loginDay = 1},
                 Catalog::NewUser,
                 Catalog::Normal,
                 Catalog::Normal},
        SlotCase{"FirstZoneDay2",
                 {.zone = 1, .loginDay = 2},
                 Catalog::NewUser,
                 Catalog::Normal,
                 Catalog::PlayLessUser}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDetailManagerTest, CountsEveryAdvertAndSpinKind) {
  Be({.zone = 2});
  // Set after Be, which would put this key back to 0. The five counts add up to 16, one past the
  // last Normal total, so leaving out any single counter would also lose the TrendADS result
  // below.
  PlayerPrefs::SetInt("luckySpinNumb", 1);
  PlayerPrefs::SetInt("x2CoinsOnWin", 2);
  PlayerPrefs::SetInt("x2CoinsOnLose", 3);
  PlayerPrefs::SetInt("x2CoinsOffline", 4);
  PlayerPrefs::SetInt("x2CoinsPush", 6);
  UserDetailManager* manager = UserDetailManager::GetInstance();
  manager->GetUserDetail();
  EXPECT_EQ(16, manager->totalUserAds);
  EXPECT_EQ(Catalog::TrendADS, manager->_userCatalog2);
  EXPECT_EQ(Group::NoPaySub3, manager->userGroupTypeDetail);
}

TEST_F(UserDetailManagerTest, FirstUseClassifiesAtOnce) {
  Be({.vipLevel = 2, .spent = 25.0f, .ads = 40});
  // No GetUserDetail call here: the results must come from GetInstance alone.
  const UserDetailManager* manager = UserDetailManager::GetInstance();
  EXPECT_EQ(Catalog::VipUser, manager->_userCatalog1);
  EXPECT_EQ(Catalog::AdsUser, manager->_userCatalog2);
  EXPECT_EQ(Group::MuchPaySub3, manager->userGroupTypeDetail);
  EXPECT_EQ(40, manager->totalUserAds);
}

TEST_F(UserDetailManagerTest, InterestAndShortageSlotsStaySetForTheRun) {
  Be({});
  PlayerPrefs::SetInt("NumbOpenShop", 10);
  PlayerPrefs::SetInt("NoGemCount", 10);
  PlayerPrefs::SetInt("NoCoinsCount", 10);
  UserDetailManager* manager = UserDetailManager::GetInstance();
  // Ten is still below the limit for all three counters; the eleventh sets the slot.
  EXPECT_EQ(Catalog::Other, manager->_userCatalog4);
  EXPECT_EQ(Catalog::Other, manager->_userCatalog5);
  EXPECT_EQ(Catalog::Other, manager->_userCatalog6);

  PlayerPrefs::SetInt("NumbOpenShop", 11);
  manager->GetUserDetail();
  // Only the shop counter has moved, so the other slots must stay at Other: each follows its own
  // counter.
  EXPECT_EQ(Catalog::TrendIAP, manager->_userCatalog4);
  EXPECT_EQ(Catalog::Other, manager->_userCatalog5);
  PlayerPrefs::SetInt("NoGemCount", 11);
  PlayerPrefs::SetInt("NoCoinsCount", 11);
  manager->GetUserDetail();
  EXPECT_EQ(Catalog::NoGem, manager->_userCatalog5);
  EXPECT_EQ(Catalog::NoCoins, manager->_userCatalog6);

  // The counters falling back (a reset or a restored save) doesn't undo what the run has seen.
  PlayerPrefs::DeleteKey("NumbOpenShop");
  PlayerPrefs::DeleteKey("NoGemCount");
  PlayerPrefs::DeleteKey("NoCoinsCount");
  manager->GetUserDetail();
  EXPECT_EQ(Catalog::TrendIAP, manager->_userCatalog4);
  EXPECT_EQ(Catalog::NoGem, manager->_userCatalog5);
  EXPECT_EQ(Catalog::NoCoins, manager->_userCatalog6);
}

TEST_F(UserDetailManagerTest, ReclassifiesFromCurrentCounters) {
  UserDetailManager* manager = &Classified({.ads = 40});
  EXPECT_EQ(Catalog::AdsUser, manager->_userCatalog2);
  EXPECT_EQ(Group::NoPaySub3, manager->userGroupTypeDetail);
  // Be puts the adverts back to 0, so slot 2 drops from AdsUser to Normal, unlike the lasting
  // slots 4 to 6. Spending 12 without VIP falls between 10 and 20, hence MuchPaySub1.
  manager = &Classified({.spent = 12.0f});
  EXPECT_EQ(Catalog::Normal, manager->_userCatalog2);
  EXPECT_EQ(Catalog::IAPUser, manager->_userCatalog1);
  EXPECT_EQ(Group::MuchPaySub1, manager->userGroupTypeDetail);
}

struct SpinCase {
  const char* name;
  Player player;
  float expected;
};
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class LuckySpinValueTest : public UserDetailManagerTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(LuckySpinValueTest, TakesTheClassValueFromTheRemoteSettings) {
  online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
  bed_.host().Step();  // the settings object starts with its mirrored values
  // Five different values, so the result shows which class was chosen. All are exact in binary,
  // which makes the plain float comparison sound.
  settings->LuckySpinPurchaseUser = 1.5f;
  settings->LuckySpinADSUser = 2.5f;
  settings->LuckySpinPlayLessUser = 3.5f;
  settings->LuckySpinHardCoreUser = 4.5f;
  settings->LuckySpinNormalUser = 5.5f;
  Be(GetParam().player);
  EXPECT_EQ(GetParam().expected, UserDetailManager::GetInstance()->GetLuckySpinValue());
}

// Spending or VIP comes first, then AdsUser, then the play style. With 30 adverts the player is
// only TrendADS, so zone 1 on day 3 decides and gives the PlayLessUser value 3.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LuckySpinValueTest,
    ::testing::Values(SpinCase{"VipOutranksAdverts", {.vipLevel = 2, .ads = 40, .zone = 5}, 1.5f},
                      SpinCase{"PayerOutranksAdverts", {.spent = 0.99f, .ads = 40}, 1.5f},
                      SpinCase{"AdvertWatcher", {.ads = 31, .zone = 5}, 2.5f},
                      SpinCase{"AdvertTrendIsNotEnough", {.ads = 30, .zone = 1, .loginDay = 3}, 3.5f},
                      SpinCase{"PlaysLittle", {.zone = 1, .loginDay = 3}, 3.5f},
                      SpinCase{"HardCore", {.zone = 3, .loginDay = 9}, 4.5f},
                      SpinCase{"Normal", {.zone = 2, .loginDay = 2}, 5.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDetailManagerTest, AbsentRowsCountAsZero) {
  // Both are cleared before the manager's first use, since that use classifies. Be can't serve
  // here because it writes through the player row.
  data::GameDataManager::instance.reset();
  data::PlayerManager::_instance = nullptr;
  // Spending lives in PlayerPrefs, not in a row, so 3.0 still yields IAPUser and PaySub2.
  PlayerPrefs::SetFloat("totalMoneyBuy", 3.0f);
  UserDetailManager* manager = UserDetailManager::GetInstance();
  EXPECT_EQ(Catalog::IAPUser, manager->_userCatalog1);
  EXPECT_EQ(Catalog::Normal, manager->_userCatalog3);
  EXPECT_EQ(Group::PaySub2, manager->userGroupTypeDetail);
}

TEST(UserDetailManagerNames, NamesEveryDetailAsTheLogWritesIt) {
  // The strings match the enumerators letter for letter, so changing a spelling in NameOf fails
  // here. NameOf is static and needs no hub, hence no fixture.
  EXPECT_EQ("VipUser", UserDetailManager::NameOf(Catalog::VipUser));
  EXPECT_EQ("HardCodeUSer", UserDetailManager::NameOf(Catalog::HardCodeUSer));
  EXPECT_EQ("HightDevice", UserDetailManager::NameOf(Catalog::HightDevice));
  EXPECT_EQ("Other", UserDetailManager::NameOf(Catalog::Other));
  EXPECT_EQ("LessItems", UserDetailManager::NameOf(Catalog::LessItems));
}

TEST(UserDetailManagerGroups, GroupsAboveTheThirdNonPayingOneArePaying) {
  // Checks both ends of the range and the two neighbours at the boundary, NoPaySub3 and PaySub1.
  EXPECT_FALSE(UserDetailManager::IsPayingGroup(Group::NoPaySub1));
  EXPECT_FALSE(UserDetailManager::IsPayingGroup(Group::NoPaySub3));
  EXPECT_TRUE(UserDetailManager::IsPayingGroup(Group::PaySub1));
  EXPECT_TRUE(UserDetailManager::IsPayingGroup(Group::MuchPaySub3));
}

}  // namespace
}  // namespace game::shop
