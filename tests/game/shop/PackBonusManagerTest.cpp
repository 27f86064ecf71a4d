#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTestSupport.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/PackBonusManager.h"
#include "game/shop/UserDetailManager.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shop {

// Offers as a failing check prints them.
void PrintTo(const PackBonusManager::Offer& offer, std::ostream* out) {
  // Indexed by the enum's numeric value, so the names have to stay in the order of Kind, and a new
  // kind needs a name here too.
  static const char* const kKinds[] = {"None", "Pack", "Subscribe", "AlliesPack"};
  *out << kKinds[static_cast<int>(offer.kind)];
  if (offer.kind == PackBonusManager::Offer::Kind::Pack) *out << ' ' << offer.pack;
}

namespace {

using engine::PlayerPrefs;
using Offer = PackBonusManager::Offer;
using Kind = Offer::Kind;

// Value-initialised, and expected wherever a battle must bring nothing.
constexpr Offer kNone{};
constexpr Offer kSubscribe{Kind::Subscribe, 0};
constexpr Offer kAllies{Kind::AlliesPack, 0};
// Shortens the tables below: Pack(48) is the offer of pack 48.
constexpr Offer Pack(int id) { return {Kind::Pack, id}; }

// The popups the offers open, as the app-wide popup host names them.
const std::vector<std::string> kOfferPopups = {"PopupBonusIAPPack", "PopupIAPSubscribe", "PopupPackAllies"};
// Their ids in the popup host's table.
constexpr int kPackPopupId = 9;
constexpr int kSubscribePopupId = 11;
constexpr int kAlliesPopupId = 13;

// One draw the rule makes: a random integer from `from` to `to`, both ends included, that should come
// out as `value`.
struct Draw {
  int from;
  int to;
  int value;
};

// Seeds the engine's generator so that its next draws are `draws`, in order.
void SeedFor(std::initializer_list<Draw> draws) {
  // Tries seeds from 1 upwards and replays the whole sequence for each. Draws of 1 to 6 and then 1
  // to 9 have 54 outcomes, so a match for such a pair is to be expected within the first few
  // hundred seeds.
  for (uint32_t seed = 1; seed < 200000; ++seed) {
    engine::Random::InitState(seed);
    bool matches = true;
    for (const Draw& draw : draws) {
      // The integer Range leaves out its upper end, hence the + 1: Draw{1, 9, 5} calls Range(1,
      // 10) and can meet a 9.
      if (engine::Random::Range(draw.from, draw.to + 1) != draw.value) {
        matches = false;
        break;
      }
    }
    if (matches) {
      // The comparison has used up the draws. Seeding again rewinds the generator, so the code
      // under test gets these same values first.
      engine::Random::InitState(seed);
      return;
    }
  }
  // FAIL returns from this helper only. The calling test is marked as failed but runs on with the
  // generator in some other state.
  FAIL() << "no seed gives these draws";
}

// Who plays, as the offer rule reads it.
struct Player {
  // The defaults describe a player at VIP level 1 who has spent nothing, does not own hero 3 and
  // has bought no pack. The tables name just the fields that differ, and designated initialisers
  // must keep the order of declaration.
  int zone = 2;  // reached
  int mainHero = 1;
  bool ownsHero3 = false;
  int vipLevel = 1;
  // Anything above zero makes a payer: at VIP level 1, 0.99 already turns the sale-off offer into
  // the subscription.
  float spent = 0.0f;
  // Pack ids joined by '#', such as "41#46".
  std::string bought{};
};

// A headless run with the hub built, the app-wide controller up with stand-ins for the three offer
// popups, an online device and recorded analytics. The player has finished the tutorial.
class PackBonusManagerTest : public stonewatch::test::GameTest {
 protected:
  // The managers are singletons that outlive a test, so they are dropped both before and after
  // one. Otherwise a counter or a bought list held by an instance would reach the next test.
  PackBonusManagerTest() { ResetManagers(); }
  ~PackBonusManagerTest() override {
    for (const std::string& name : kOfferPopups) engine::ui::PopupRegistry::Unregister(name);
    ResetManagers();
  }

  void SetUp() override {
    data::GameDataManager::GetInstance();
    auto device = std::make_unique<platform::DeviceDouble>();
    // Ownership moves to the platform layer on the next line. The raw pointer is kept so that a
    // test can change the network state later.
    device_ = device.get();
    platform::Device::Set(std::move(device));
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    for (const std::string& name : kOfferPopups) {
      // The factory keeps its own copy of the name, because it is called later, when a popup is
      // built.
      engine::ui::PopupRegistry::Register(name, [name](engine::Transform* parent) {
        engine::GameObject* popup = engine::GameObject::Create(name, parent);
        // Built hidden, so that Shown() tells an opened popup from one that merely exists.
        popup->SetActive(false);
        engine::ui::EnsureRectTransform(popup);
        popup->AddComponent<shell::PopupController>();
        return popup;
      });
    }
    // Made after the factories are registered, so they are in place whenever the controller asks
    // for a popup.
    controller_ = shell::testing::MakeController();
    bed_.host().Step();  // the controller starts and becomes the popup host
    // At 8 wins are not yet counted, as WinsDuringTheTutorialAreNotCounted shows, so the tests
    // start from 9.
    Row().Tutorial = 9;
    Be({});
  }

  // Also stands in for a restart of the game: the next GetInstance() has to work from what was
  // stored.
  static void ResetManagers() {
    PackBonusManager::ResetInstance();
    UserDetailManager::ResetInstance();
  }

  // Gives the live row, not a copy, so a change made through it is there for the next battle
  // without a save.
  static data::PlayerDataModel& Row() { return *data::PlayerManager::GetInstance()->_playerdata; }

  // Spreads one Player over the places where the rule finds it: the player row, the hero table and
  // PlayerPrefs. Each field is written, defaults included, so a second call in a test leaves
  // nothing of the first.
  static void Be(const Player& player) {
    data::PlayerDataModel& row = Row();
    row.zoneID = player.zone;
    row.mainHero = player.mainHero;
    row.vipLevel = player.vipLevel;
    auto& heroes = data::GameDataManager::GetInstance()->playerData->listMainHeroesDB;
    // Owning hero 3 means having an entry under key 3. Erasing a key that is not there does
    // nothing, so the order of calls does not matter.
    if (player.ownsHero3) {
      heroes[3] = std::make_shared<data::MainHeroesDBModel>();
      heroes[3]->charID = 3;
    } else {
      heroes.erase(3);
    }
    PlayerPrefs::SetFloat("totalMoneyBuy", player.spent);
    PlayerPrefs::SetString("BonusPackHasBuy", player.bought);
  }

  // Each call plays one battle and moves the counter when the battle counts, so a test calls it
  // once per battle. The manager is fetched anew each time, which keeps this usable after a reset.
  static Offer Win(int zone) { return PackBonusManager::GetInstance()->ChooseOfferOnWin(zone); }
  static Offer Lose(int zone) { return PackBonusManager::GetInstance()->ChooseOfferOnlose(zone); }

  // Popup ids start at 1 and the table at 0, so id 9 is read from slot 8. An empty slot counts as
  // not shown.
  bool Shown(int popupId) const {
    const engine::GameObject* popup = controller_->popupByIDs[static_cast<size_t>(popupId - 1)].Get();
    return popup && popup->activeSelf();
  }
  // Keeps the order of logging and repeats, so comparing the whole list also shows that nothing
  // else was logged.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics_->events) names.push_back(event.name);
    return names;
  }

  // Members are built before the constructor's body and destroyed after the destructor's, so both
  // manager resets run while the bed exists.
  data::testing::HubTestBed bed_;
  platform::DeviceDouble* device_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  shell::MainController* controller_ = nullptr;
};

// Sale-off ids start at 300. The last one depends on the battle: 308 after a win, 312 after a
// loss.
bool IsSaleOff(const Offer& offer, int last) {
  return offer.kind == Kind::Pack && offer.pack >= 300 && offer.pack <= last;
}
// The second tier gives either the allies pack or one of the packs 40 to 50. Which one depends on
// draws, so the series tests check only the range.
bool IsSecondTier(const Offer& offer) {
  return offer == kAllies || (offer.kind == Kind::Pack && offer.pack >= 40 && offer.pack <= 50);
}

// The first and third offers, at wins 4 and 12, are sale-off packs. The second and all from the
// fourth on, at wins 8, 16, 20 and 24, are second tier, so the tiers do not simply alternate.
TEST_F(PackBonusManagerTest, FirstZoneWinsOfferOnEveryFourthCountedWin) {
  for (int win = 1; win <= 24; ++win) {
    const Offer offer = Win(1);
    SCOPED_TRACE("win " + std::to_string(win));
    if (win == 4 || win == 12) {
      EXPECT_TRUE(IsSaleOff(offer, 308));
    } else if (win % 4 == 0) {
      EXPECT_TRUE(IsSecondTier(offer));
    } else {
      EXPECT_EQ(kNone, offer);
    }
  }
  // Wins without an offer are counted as well, and the stored counter and the manager's own stay
  // equal.
  EXPECT_EQ(24, PlayerPrefs::GetInt("NumbWin", 0));
  EXPECT_EQ(24, PackBonusManager::GetInstance()->numbWin);
}

// The same pattern in steps of three: 3 and 9 bring a sale-off pack, 6 and 12 the second tier.
TEST_F(PackBonusManagerTest, WinsElsewhereOfferOnEveryThirdCountedWin) {
  for (int win = 1; win <= 12; ++win) {
    const Offer offer = Win(6);
    SCOPED_TRACE("win " + std::to_string(win));
    if (win == 3 || win == 9) {
      EXPECT_TRUE(IsSaleOff(offer, 308));
    } else if (win % 3 == 0) {
      EXPECT_TRUE(IsSecondTier(offer));
    } else {
      EXPECT_EQ(kNone, offer);
    }
  }
}

// A zone and how many counted losses lie between two offers there.
struct LossSeries {
  int zone;
  int every;
};

class LossSeriesTest : public PackBonusManagerTest, public ::testing::WithParamInterface<LossSeries> {};

TEST_P(LossSeriesTest, OffersOnEveryNthCountedLoss) {
  const int every = GetParam().every;
  // Four offers are played through. With a step of 5, losses 5 and 15 bring sale-off packs, 10 and
  // 20 the second tier, and the stored counter ends at 20.
  for (int loss = 1; loss <= 4 * every; ++loss) {
    const Offer offer = Lose(GetParam().zone);
    SCOPED_TRACE("loss " + std::to_string(loss));
    if (loss == every || loss == 3 * every) {
      EXPECT_TRUE(IsSaleOff(offer, 312));
    } else if (loss % every == 0) {
      EXPECT_TRUE(IsSecondTier(offer));
    } else {
      EXPECT_EQ(kNone, offer);
    }
  }
  EXPECT_EQ(4 * every, PlayerPrefs::GetInt("NumbLose", 0));
}

// Zone 1 waits five losses, zone 2 four and the others three, zone 0 among them. The zone number
// becomes the test's name and names must be unique, so a zone can appear only once.
INSTANTIATE_TEST_SUITE_P(Zones, LossSeriesTest,
                         ::testing::Values(LossSeries{1, 5}, LossSeries{2, 4}, LossSeries{3, 3},
                                           LossSeries{4, 3}, LossSeries{5, 3}, LossSeries{0, 3}),
                         [](const auto& info) { return "Zone" + std::to_string(info.param.zone); });

TEST_F(PackBonusManagerTest, CountersAreSharedByAllZonesAndSurviveARestart) {
  for (int win = 1; win <= 7; ++win) Win(2);
  // Only the stored counter can bring the 7 back after this.
  PackBonusManager::ResetInstance();
  EXPECT_EQ(7, PackBonusManager::GetInstance()->numbWin);
  // The 8th counted win is a multiple of 4, so the first zone's rule makes a second-tier offer.
  EXPECT_TRUE(IsSecondTier(Win(1)));
}

// Both counters stand one short of an offer in zone 1, at the 4th win and the 5th loss. A battle
// counted by mistake would therefore show up as an offer and as a moved counter.
TEST_F(PackBonusManagerTest, OfflineBattlesAreNotCounted) {
  device_->reachability = platform::NetworkReachability::NotReachable;
  PlayerPrefs::SetInt("NumbWin", 3);
  PlayerPrefs::SetInt("NumbLose", 4);
  EXPECT_EQ(kNone, Win(1));
  EXPECT_EQ(kNone, Lose(1));
  EXPECT_EQ(3, PlayerPrefs::GetInt("NumbWin", 0));
  EXPECT_EQ(4, PlayerPrefs::GetInt("NumbLose", 0));

  // Mobile data counts as online.
  device_->reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  // The counters were left alone, so the same two battles now bring their offers.
  EXPECT_NE(kNone, Win(1));
  EXPECT_NE(kNone, Lose(1));
}

TEST_F(PackBonusManagerTest, WinsDuringTheTutorialAreNotCounted) {
  Row().Tutorial = 8;
  PlayerPrefs::SetInt("NumbWin", 3);
  EXPECT_EQ(kNone, Win(1));
  EXPECT_EQ(3, PlayerPrefs::GetInt("NumbWin", 0));
  // Losses count during the tutorial too.
  PlayerPrefs::SetInt("NumbLose", 4);
  // The 5th loss in zone 1, with Tutorial still at 8.
  EXPECT_NE(kNone, Lose(1));
}

// The name serves as the test's name and as the printed form of the case, so it may hold only
// letters, digits and underscores.
struct FirstOfferCase {
  const char* name;
  Player player;
  Offer expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const FirstOfferCase& c, std::ostream* out) { *out << c.name; }

class FirstOfferTest : public PackBonusManagerTest, public ::testing::WithParamInterface<FirstOfferCase> {};

// Both battles fall on a sale-off turn: the first offer of a series of threes and the third of a
// series of fours. A player at VIP level 1 who has spent nothing would get a sale-off pack there,
// and the players here must get something else.
TEST_P(FirstOfferTest, PayingPlayersGetTheSubscriptionOrTheirPack) {
  Be(GetParam().player);
  PlayerPrefs::SetInt("NumbLose", 2);
  EXPECT_EQ(GetParam().expected, Lose(3)) << "3rd loss in zone 3";
  PlayerPrefs::SetInt("NumbWin", 11);
  EXPECT_EQ(GetParam().expected, Win(1)) << "12th win in zone 1";
}

// VIP level 1 with money spent brings the subscription, whatever the amount. Levels 0 and 2 bring
// pack 48, and level 2 does so even with nothing spent.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstOfferTest,
    ::testing::Values(FirstOfferCase{"PayerWithoutVip", {.vipLevel = 1, .spent = 0.99f}, kSubscribe},
                      FirstOfferCase{"BigPayerWithoutVip", {.vipLevel = 1, .spent = 50.0f}, kSubscribe},
                      FirstOfferCase{"Subscriber", {.vipLevel = 2, .spent = 4.0f}, Pack(48)},
                      FirstOfferCase{"SubscriberWhoSpentNothing", {.vipLevel = 2}, Pack(48)},
                      FirstOfferCase{"VipLevelZeroPayer", {.vipLevel = 0, .spent = 1.0f}, Pack(48)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackBonusManagerTest, NonPayingPlayersGetASaleOffPackOfTheWholeRange) {
  std::set<int> afterWins;
  std::set<int> afterLosses;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    // Fixed seeds give the same 300 draws on each run, so the count of different packs below does
    // not depend on luck.
    engine::Random::InitState(seed);
    // Put back before each win, so that each one is the 3rd of a series of threes and thus a
    // sale-off turn.
    PlayerPrefs::SetInt("NumbWin", 2);
    const Offer win = Win(2);
    ASSERT_TRUE(IsSaleOff(win, 308)) << win.pack;
    afterWins.insert(win.pack);
    PlayerPrefs::SetInt("NumbLose", 2);
    const Offer loss = Lose(3);
    ASSERT_TRUE(IsSaleOff(loss, 312)) << loss.pack;
    afterLosses.insert(loss.pack);
  }
  // All ids were checked to lie in 300 to 308, so nine different ones mean that each came up.
  // Likewise thirteen for 300 to 312 after losses.
  EXPECT_EQ(9u, afterWins.size());
  EXPECT_EQ(13u, afterLosses.size());
}

// One second-tier loss. With hero 3 owned the rule makes a single draw from 1 to 9; without hero 3
// a draw from 1 to 4 comes before it.
struct LossPackCase {
  const char* name;
  Player player;
  std::vector<Draw> draws;  // after the counting, in order
  Offer expected;
};
void PrintTo(const LossPackCase& c, std::ostream* out) { *out << c.name; }

class LossPackTest : public PackBonusManagerTest, public ::testing::WithParamInterface<LossPackCase> {};

TEST_P(LossPackTest, SecondTierOffer) {
  Be(GetParam().player);
  PlayerPrefs::SetInt("NumbLose", 7);  // the next one is the 8th in a zone-2 series: second tier
  const std::vector<Draw>& draws = GetParam().draws;
  // An initializer_list cannot be made from a vector, so the draws are spelled out by their
  // number.
  switch (draws.size()) {
    case 1:
      SeedFor({draws[0]});
      break;
    case 2:
      SeedFor({draws[0], draws[1]});
      break;
    default:
      FAIL() << "one or two draws";
  }
  // The battle is in zone 2 in each case and sets the step of four. Player::zone, the zone
  // reached, is a separate value and decides between the epic and the legendary pack.
  EXPECT_EQ(GetParam().expected, Lose(2));
}

// The draw made when hero 3 is missing: 1 and 3 lead to the main hero's pack, 2 and 4 to pack 50.
constexpr Draw Odd{1, 4, 3};
constexpr Draw Even{1, 4, 2};
// The closing draw: 4 and 8 replace the chosen pack by the allies offer, while 5 and 9 leave it
// alone.
constexpr Draw Packs{1, 9, 5};
constexpr Draw AlliesA{1, 9, 4};
constexpr Draw AlliesB{1, 9, 8};
constexpr Draw LastPack{1, 9, 9};

// Up to zone 3 main heroes 1 to 3 get packs 40 to 42; from zone 4 on, hero 2 gets 44. A bought
// hero pack falls back to 46 or 47, and if that is bought too, to 49. So hero 2 in zone 2 with
// "41#46" goes from 41 to 46 to 49. Another main hero gets 46 in either group of zones. Pack 50 is
// offered even when it has been bought.
INSTANTIATE_TEST_SUITE_P(
    Cases, LossPackTest,
    ::testing::Values(
        LossPackCase{"BoughtHeroPackThenBoughtFallback",
                     {.zone = 2, .mainHero = 2, .ownsHero3 = true, .bought = "41#46"},
                     {Packs},
                     Pack(49)},
        LossPackCase{"EpicHeroPack1", {.zone = 2, .mainHero = 1, .ownsHero3 = true}, {Packs}, Pack(40)},
        LossPackCase{"EpicHeroPack3", {.zone = 3, .mainHero = 3, .ownsHero3 = true}, {LastPack}, Pack(42)},
        LossPackCase{"BoughtEpicPack",
                     {.zone = 3, .mainHero = 3, .ownsHero3 = true, .bought = "42"},
                     {Packs},
                     Pack(46)},
        LossPackCase{
            "OtherMainHeroInEpicZones", {.zone = 1, .mainHero = 4, .ownsHero3 = true}, {Packs}, Pack(46)},
        LossPackCase{"OtherMainHeroWithFallbackBought",
                     {.zone = 1, .mainHero = 4, .ownsHero3 = true, .bought = "46"},
                     {Packs},
                     Pack(49)},
        LossPackCase{"WithoutHero3OddDraw", {.zone = 2, .mainHero = 1}, {Odd, Packs}, Pack(40)},
        LossPackCase{"WithoutHero3DrawOne", {.zone = 2, .mainHero = 2}, {{1, 4, 1}, Packs}, Pack(41)},
        LossPackCase{"WithoutHero3EvenDraw", {.zone = 2, .mainHero = 1}, {Even, Packs}, Pack(50)},
        LossPackCase{"WithoutHero3DrawFour", {.zone = 5, .mainHero = 1}, {{1, 4, 4}, Packs}, Pack(50)},
        LossPackCase{"Hero3PackBoughtIsStillOffered",
                     {.zone = 2, .mainHero = 1, .bought = "50"},
                     {Even, Packs},
                     Pack(50)},
        LossPackCase{"LegendaryHeroPack2", {.zone = 4, .mainHero = 2, .ownsHero3 = true}, {Packs}, Pack(44)},
        LossPackCase{"BoughtLegendaryPack",
                     {.zone = 4, .mainHero = 2, .ownsHero3 = true, .bought = "44"},
                     {Packs},
                     Pack(47)},
        LossPackCase{"BoughtLegendaryPackAndFallback",
                     {.zone = 9, .mainHero = 2, .ownsHero3 = true, .bought = "44#47"},
                     {Packs},
                     Pack(49)},
        LossPackCase{"OtherMainHeroInLegendaryZones",
                     {.zone = 4, .mainHero = 0, .ownsHero3 = true},
                     {Packs},
                     Pack(46)},
        LossPackCase{"LongerIdHoldingThePackIsNotThePack",
                     {.zone = 2, .mainHero = 1, .ownsHero3 = true, .bought = "340#346"},
                     {Packs},
                     Pack(40)},
        LossPackCase{"AlliesOnFour", {.zone = 2, .mainHero = 1, .ownsHero3 = true}, {AlliesA}, kAllies},
        LossPackCase{"AlliesOnEight", {.zone = 2, .mainHero = 1}, {Even, AlliesB}, kAllies}),
    [](const auto& info) { return std::string(info.param.name); });

// One second-tier win. Unlike losses, wins make two draws whether or not hero 3 is owned: 1 to 6
// for the pack, then 1 to 9 for the allies offer.
struct WinPackCase {
  const char* name;
  Player player;
  int choice;  // the draw from 1 to 6
  Draw last;
  Offer expected;
};
void PrintTo(const WinPackCase& c, std::ostream* out) { *out << c.name; }

class WinPackTest : public PackBonusManagerTest, public ::testing::WithParamInterface<WinPackCase> {};

TEST_P(WinPackTest, SecondTierOffer) {
  Be(GetParam().player);
  PlayerPrefs::SetInt("NumbWin", 5);  // the next one is the 6th in a series of threes: second tier
  // The order matters: the choice of the pack is drawn first, the allies draw second.
  SeedFor({{1, 6, GetParam().choice}, GetParam().last});
  EXPECT_EQ(GetParam().expected, Win(2));
}

// A choice of 1 gives pack 46 and 3 gives 48. The even choices give 50 without hero 3; with it, 2
// gives 47, 4 gives 48 and 6 looks up the main hero's pack. A 5 makes that lookup with or without
// hero 3. Packs 46, 47 and 48 give way to 49 once bought. A main hero without a pack of its own
// leads to 47 here, where a loss gives 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinPackTest,
    ::testing::Values(
        WinPackCase{"OneIsEpicFallback", {}, 1, Packs, Pack(46)},
        WinPackCase{"OneBought", {.bought = "46"}, 1, Packs, Pack(49)},
        WinPackCase{"EvenWithoutHero3", {}, 2, Packs, Pack(50)},
        WinPackCase{"TwoIsLegendaryFallback", {.ownsHero3 = true}, 2, Packs, Pack(47)},
        WinPackCase{"TwoBought", {.ownsHero3 = true, .bought = "12#47"}, 2, Packs, Pack(49)},
        WinPackCase{"ThreeIsPayingPack", {}, 3, Packs, Pack(48)},
        WinPackCase{"ThreeBought", {.bought = "48"}, 3, Packs, Pack(49)},
        WinPackCase{"FourIsPayingPack", {.ownsHero3 = true}, 4, Packs, Pack(48)},
        WinPackCase{"FourWithoutHero3", {.bought = "48"}, 4, Packs, Pack(50)},
        WinPackCase{"FiveEpicLookup", {.zone = 3, .mainHero = 2}, 5, Packs, Pack(41)},
        WinPackCase{"FiveEpicLookupBought", {.zone = 3, .mainHero = 2, .bought = "41"}, 5, Packs, Pack(46)},
        WinPackCase{
            "FiveEpicLookupBothBought", {.zone = 3, .mainHero = 2, .bought = "41#46"}, 5, Packs, Pack(49)},
        WinPackCase{"FiveEpicLookupOtherHero", {.zone = 1, .mainHero = 5}, 5, Packs, Pack(47)},
        WinPackCase{
            "FiveEpicLookupOtherHeroBought", {.zone = 1, .mainHero = 5, .bought = "47"}, 5, Packs, Pack(49)},
        WinPackCase{"FiveLegendaryLookup", {.zone = 4, .mainHero = 1}, 5, Packs, Pack(43)},
        WinPackCase{"SixLegendaryLookup", {.zone = 7, .mainHero = 3, .ownsHero3 = true}, 6, Packs, Pack(45)},
        WinPackCase{"SixLegendaryLookupBought",
                    {.zone = 7, .mainHero = 3, .ownsHero3 = true, .bought = "45"},
                    6,
                    Packs,
                    Pack(47)},
        WinPackCase{
            "SixLegendaryLookupOtherHero", {.zone = 4, .mainHero = 9, .ownsHero3 = true}, 6, Packs, Pack(47)},
        WinPackCase{"SixWithoutHero3", {.zone = 4, .mainHero = 1}, 6, Packs, Pack(50)},
        WinPackCase{"AlliesOnFour", {}, 1, AlliesA, kAllies},
        WinPackCase{"AlliesOnEight", {}, 2, AlliesB, kAllies},
        WinPackCase{"NineIsThePack", {}, 3, LastPack, Pack(48)}),
    [](const auto& info) { return std::string(info.param.name); });

// The test does not touch the manager before Win(), so that call itself has to find the stored
// list. Without it the choice of 1 would give pack 46, which the player already has.
TEST_F(PackBonusManagerTest, WinRightAfterLaunchSeesPacksBoughtInAnEarlierRun) {
  Be({.bought = "46"});
  PlayerPrefs::SetInt("NumbWin", 5);
  SeedFor({{1, 6, 1}, Packs});
  EXPECT_EQ(Pack(49), Win(2));
  EXPECT_EQ("46", PackBonusManager::GetInstance()->bonusPackBuy);
}

// Calls the two lookups directly. Heroes 1 to 3 map to 39 plus the hero for epic and 42 plus the
// hero for legendary; a bought pack becomes 46 or 47. Any other hero in the table gets 47 from
// both. With "43" bought, hero 1 keeps epic pack 40 and only the legendary one moves to 47.
TEST_F(PackBonusManagerTest, HeroPackLookups) {
  PackBonusManager* manager = PackBonusManager::GetInstance();
  struct Case {
    int mainHero;
    std::string bought;
    int epic;
    int legend;
  };
  for (const Case& row : std::vector<Case>{{1, "", 40, 43},
                                           {2, "", 41, 44},
                                           {3, "", 42, 45},
                                           {3, "42#45", 46, 47},
                                           {1, "43", 40, 47},
                                           {4, "", 47, 47},
                                           {0, "", 47, 47}}) {
    Row().mainHero = row.mainHero;
    // Set on the manager alone while the stored list stays empty, so the lookups must go by this
    // field.
    manager->bonusPackBuy = row.bought;
    EXPECT_EQ(row.epic, manager->GetBonusPackEpic()) << row.mainHero << " " << row.bought;
    EXPECT_EQ(row.legend, manager->GetBonusPackLegend()) << row.mainHero << " " << row.bought;
  }
}

// Needs no hub or player: a manager made on its own, with only its bought list filled in.
TEST(PackBonusManagerBought, WholeIdsOfTheListCount) {
  PackBonusManager manager;
  struct Case {
    std::string list;
    int pack;
    bool bought;
  };
  // A plain substring search would find 46 in "346" and "460", and 4 in "41#46". Separators at
  // either end must not hide an id.
  for (const Case& row : std::vector<Case>{{"41#46", 41, true},
                                           {"41#46", 46, true},
                                           {"41#46", 4, false},
                                           {"41#46", 1, false},
                                           {"346", 46, false},
                                           {"460", 46, false},
                                           {"#46#", 46, true},
                                           {"", 46, false},
                                           {"300#48", 48, true}}) {
    manager.bonusPackBuy = row.list;
    EXPECT_EQ(row.bought, manager.IsBought(row.pack)) << '"' << row.list << "\" " << row.pack;
  }
}

TEST_F(PackBonusManagerTest, ChecksOpenThePopupOfTheirOffer) {
  PackBonusManager* manager = PackBonusManager::GetInstance();
  // The first win in zone 1 brings no offer, so nothing may open. This also shows that the popups
  // start hidden.
  manager->CheckShowBonusPackOnWin(1);
  EXPECT_FALSE(Shown(kPackPopupId) || Shown(kSubscribePopupId) || Shown(kAlliesPopupId));

  PlayerPrefs::SetInt("NumbLose", 4);
  PackBonusManager::GetInstance()->CheckShowBonusPackOnlose(1);  // 5th loss: a sale-off pack
  EXPECT_TRUE(Shown(kPackPopupId));
  EXPECT_FALSE(Shown(kSubscribePopupId));
  EXPECT_FALSE(Shown(kAlliesPopupId));
  // Pack and subscription offers open their popup without an analytics event; only the allies
  // offer logs one.
  EXPECT_TRUE(analytics_->events.empty());

  Be({.vipLevel = 1, .spent = 2.0f});
  PlayerPrefs::SetInt("NumbWin", 3);
  PackBonusManager::GetInstance()->CheckShowBonusPackOnWin(1);  // 4th win of a payer: the subscription
  // The pack popup is not checked again, because nothing in this test has closed it since the
  // loss.
  EXPECT_TRUE(Shown(kSubscribePopupId));
  EXPECT_FALSE(Shown(kAlliesPopupId));
  EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(PackBonusManagerTest, AlliesPackOfferIsOpenedAndReported) {
  PlayerPrefs::SetInt("NumbWin", 7);
  // The 8th win in zone 1 is second tier. The choice of 1 picks a pack, and the 4 that follows
  // turns it into the allies offer.
  SeedFor({{1, 6, 1}, AlliesA});
  PackBonusManager::GetInstance()->CheckShowBonusPackOnWin(1);
  EXPECT_TRUE(Shown(kAlliesPopupId));
  EXPECT_FALSE(Shown(kPackPopupId));
  // An ASSERT, because the next check reads the first event and must not run on an empty list.
  ASSERT_EQ(std::vector<std::string>{"hero_pack_proactive"}, EventNames());
  EXPECT_TRUE(analytics_->events[0].parameters.empty());
}

TEST_F(PackBonusManagerTest, PackOfferOpensOnlyThePackPopup) {
  Be({.mainHero = 2, .ownsHero3 = true});
  PlayerPrefs::SetInt("NumbLose", 7);
  // One draw is enough, as this player owns hero 3. The 5 keeps the hero's pack, so neither the
  // allies popup nor its event may follow.
  SeedFor({Packs});
  PackBonusManager::GetInstance()->CheckShowBonusPackOnlose(2);
  EXPECT_TRUE(Shown(kPackPopupId));
  EXPECT_FALSE(Shown(kAlliesPopupId));
  EXPECT_TRUE(analytics_->events.empty());
}

}  // namespace
}  // namespace game::shop
