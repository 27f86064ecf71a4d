/*
 * Opens the pack popups, buys from them and checks what the player sees, is paid and has booked. A
 * store double and an analytics double sit behind the purchase layer. A test opens a popup through
 * app(), advances the host's time so that animations and delays run, clicks buttons by object
 * path, and then reads the player row, PlayerPrefs and the recorded events. Some of the last tests
 * hand purchases straight to IapGrantRouter, which shows that paying and booking need no open
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/BonusPackKinds.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PackBonusManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/SaleOffManager.h"
#include "game/shop/ShopVipTestSupport.h"
#include "game/shop/StartPackUI.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/SandboxStore.h"
#include "platform/StoreDouble.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;

// The app-wide pack popups on the shipped catalogue, bought through the purchase layer from a store
// double, analytics recorded.
class PackPopupTest : public test::ShopVipFixture {
 public:
  void SetUp() override {
    // The doubles are put in place before the base fixture's SetUp, so whatever it builds already
    // finds them. The platform layer owns them; the raw pointers are kept to steer the store and
    // read the events.
    auto store = std::make_unique<platform::StoreDouble>();
    store_ = store.get();
    platform::Store::Set(std::move(store));
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    test::ShopVipFixture::SetUp();
    // From zero, a test can compare the whole balance with a pack's amounts, and a second payment
    // would show at once.
    player().money = 0;
    player().diamond = 0;
    player().removeAds = 0;
    data::PlayerManager::GetInstance()->SavePlayerData();
  }
  // This lets go of both doubles, so store_ and analytics_ must not be used afterwards.
  void TearDown() override {
    platform::Store::Set(nullptr);
    platform::Analytics::Set(nullptr);
  }

  // Child paths are appended to this and therefore begin with a slash, as in "/ButtonBuy/Text".
  static std::string Path(const char* popup) { return std::string("MainController/") + popup + "/Panel"; }
  // The result is dereferenced without a check, so the name must be that of a popup the host can
  // find.
  PopupBonusPackUI& Panel(const char* popup) {
    engine::GameObject* object = host().Get(Path(popup));
    return *object->GetComponent<PopupBonusPackUI>();
  }
  std::string Text(const char* popup, const std::string& child) { return host().TextOf(Path(popup) + child); }
  // True only if the object and all its parents are active. A missing object also gives false, so
  // a false result does not tell hidden from absent.
  bool Active(const char* popup, const std::string& child) {
    engine::GameObject* object = host().Find(Path(popup) + child);
    return object && object->activeInHierarchy();
  }
  // EXPECT rather than ASSERT, since a fatal check cannot be used in a function that returns a
  // value. A missing pack is reported and null is returned.
  static std::shared_ptr<data::InAppModel> Pack(int id) {
    auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(id);
    EXPECT_NE(nullptr, pack) << "the catalogue has pack " << id;
    return pack;
  }
  /// The events logged under `name`, as their "pack_id" parameters.
  std::vector<std::string> PackIdsOf(const std::string& name) const {
    // Order and repeats are kept, so comparing with a list of one id also proves that the event
    // was logged once.
    std::vector<std::string> ids;
    for (const auto& event : analytics_->events) {
      if (event.name != name) continue;
      for (const auto& [key, value] : event.parameters)
        if (key == "pack_id") ids.push_back(value);
    }
    return ids;
  }
  // For events without a "pack_id" parameter, such as InAppPurchase, which names its pack under
  // "packID".
  int Logged(const std::string& name) const {
    int times = 0;
    for (const auto& event : analytics_->events) times += event.name == name ? 1 : 0;
    return times;
  }
  /// Buys what the popup shows with its buy button and lets the popup animations run.
  void Buy(const char* popup) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(host().Click(Path(popup) + "/ButtonBuy"));
    host().Advance(0.1);
  }
  // Hides the popup and the money popup that follows a purchase, so the next round starts with
  // neither in the way. One that was not found is skipped.
  void PutAway(const char* popup) {
    for (const char* name : {"PopupAddMoney", popup})
      if (engine::GameObject* object = host().Find(std::string("MainController/") + name))
        object->SetActive(false);
  }

  platform::StoreDouble* store_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
};

// Tests both ends of the ranges, where an off-by-one would show: 19 is still a normal pack and 20
// a starter pack, 349 is a sale-off pack and 350 has no event. An empty name means that no buy
// event belongs to the id.
TEST(PackBuyEvents, EachIdRangeLogsItsOwnBuyEvent) {
  struct Row {
    int pack;
    const char* event;
  };
  const Row rows[] = {{1, "normal_pack_buy"},
                      {19, "normal_pack_buy"},
                      {20, "starter_pack_buy"},
                      {29, "starter_pack_buy"},
                      {30, "bonus_pack_buy"},
                      {39, "bonus_pack_buy"},
                      {40, "special_pack_buy"},
                      {99, "special_pack_buy"},
                      {100, "vip_pack_buy"},
                      {101, ""},
                      {201, ""},
                      {250, "golden_spin_buy"},
                      {300, "saleoff_pack_buy"},
                      {349, "saleoff_pack_buy"},
                      {350, ""},
                      {399, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pack);
    EXPECT_EQ(row.event, PopupBonusPackUI::BuyEventOf(row.pack));
  }
}

// Trailing zeros are dropped, so 4.5 gives "$4.5" and 5.0 gives "$5". The price before a discount
// is the price times 100 / (100 - percent): 4.99 at 50 percent off gives 9.98.
TEST(PackPriceTexts, SaleAndDollarFormats) {
  EXPECT_EQ("-50%", PopupBonusPackUI::SaleText(50.0f));
  EXPECT_EQ("-12.5%", PopupBonusPackUI::SaleText(12.5f));
  EXPECT_EQ("$9.98", PopupBonusPackUI::DollarText(4.99f * 100.0f / (100.0f - 50.0f)));
  EXPECT_EQ("$5", PopupBonusPackUI::DollarText(5.0));
  EXPECT_EQ("$4.5", PopupBonusPackUI::DollarText(4.5));
}

TEST(PackIdLists, WholeIdsAreCompared) {
  struct Row {
    const char* list;
    int id;
    bool holds;
  };
  const Row rows[] = {{"", 46, false},    {"46", 46, true},       {"146", 46, false}, {"146#46", 46, true},
                      {"460", 46, false}, {"41#46#49", 46, true}, {"4#6", 46, false}, {"33#33", 33, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.list) + " / " + std::to_string(row.id));
    EXPECT_EQ(row.holds, ListHoldsId(row.list, row.id));
  }
  EXPECT_EQ("33", AppendId("", 33));
  // Appending does not look for the id first, so a pack bought twice is listed twice.
  EXPECT_EQ("33#33", AppendId("33", 33));
}

TEST_F(PackPopupTest, APackRecordShowsItsNameTextSaleAndPrices) {
  // Pack 31: $4.99 at 50 percent off, 250 gems, 50,000 coins and two items.
  app().ShowPopupBonusPack(Pack(31));
  host().Advance(0.6);
  const char* popup = PopupBonusPackUI::kPopupBonusPack;
  EXPECT_EQ("Warrior Pack", Text(popup, "/TextName"));
  EXPECT_EQ(Pack(31)->description, Text(popup, "/TextDes"));
  EXPECT_EQ("-50%", Text(popup, "/SaleTag/TextSale"));
  EXPECT_EQ("-50%", Text(popup, "/TextSale2"));
  // The price to pay is the store's own text, while the price before the discount is worked out
  // from the record in dollars, which is why the two look different.
  EXPECT_EQ("4.99USD", Text(popup, "/ButtonBuy/Text")) << "the store's price";
  EXPECT_EQ("$9.98", Text(popup, "/TextRealPrice"));
  EXPECT_EQ("BUY", Text(popup, "/ButtonBuy/TextBuy"));
  // This pack has gems and items besides its coins, so the coins belong in the item list and not
  // in the cell of their own.
  EXPECT_FALSE(Active(popup, "/ItemCoinsAlone"));
  EXPECT_TRUE(Active(popup, "/ListItem/ItemBonusCoins"));
  EXPECT_EQ("+50K", Text(popup, "/ListItem/ItemBonusCoins/TextNumb"));
  EXPECT_TRUE(Active(popup, "/ListItem/ItemBonusGem"));
  EXPECT_EQ("+250", Text(popup, "/ListItem/ItemBonusGem/TextNumb"));
  const PopupBonusPackUI& panel = Panel(popup);
  ASSERT_EQ(2u, panel.listItemBonus.size()) << "a copy of the first cell for the second item";
  for (const auto& cell : panel.listItemBonus) EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_FALSE(Active(popup, "/ButtonNext"));
  EXPECT_FALSE(Active(popup, "/ButtonPrev"));

  // A pack of coins and nothing else: the coins-alone cell, the item list hidden; fewer items hide
  // the cells past them.
  app().ShowPopupBonusPack(Pack(46));
  EXPECT_TRUE(Active(popup, "/ItemCoinsAlone"));
  EXPECT_EQ("+1M", Text(popup, "/ItemCoinsAlone/TextNumb"));
  EXPECT_FALSE(Active(popup, "/ListItem"));
  // The two cells filled for pack 31 stay in the list and are only hidden, so a later pack can use
  // them again.
  for (const auto& cell : Panel(popup).listItemBonus) EXPECT_FALSE(cell->gameObject()->activeSelf());
}

// A reward the content does not know is left out (logged), the others fill the first cells in order;
// the popup still opens.
TEST_F(PackPopupTest, ARewardMissingFromTheContentIsLeftOutAndTheRestShown) {
  // A copy of the record, so that changing its items leaves the shared catalogue as it was.
  auto pack = std::make_shared<data::InAppModel>(*Pack(31));
  ASSERT_EQ(2u, pack->listBonusItems.size());
  // A real item with only its id and name changed, so the unknown id is what sets it apart.
  data::BonusItems unknown = pack->listBonusItems.front();
  unknown.itemID = 987654;
  unknown.itemName = "Unknown";
  const std::vector<data::BonusItems> known = pack->listBonusItems;
  struct Case {
    const char* name;
    std::vector<data::BonusItems> items;
  };
  const Case cases[] = {{"first unknown", {unknown, known[0], known[1]}},
                        {"between the known", {known[0], unknown, known[1]}},
                        {"last unknown", {known[0], known[1], unknown}}};
  const char* popup = PopupBonusPackUI::kPopupBonusPack;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pack->listBonusItems = c.items;
    ASSERT_NO_THROW(app().ShowPopupBonusPack(pack));
    host().Advance(0.6);
    EXPECT_TRUE(Shown(popup));
    const PopupBonusPackUI& panel = Panel(popup);
    std::vector<std::string> names;
    // Hidden cells are skipped, so in all three cases the active ones must name the two known
    // items in their order, without a gap where the unknown one stood.
    for (const auto& cell : panel.listItemBonus)
      if (cell->gameObject()->activeSelf()) names.push_back(cell->lblName->text);
    EXPECT_EQ((std::vector<std::string>{known[0].itemName, known[1].itemName}), names);
  }
}

TEST_F(PackPopupTest, OpeningByIdShowsThatPackAloneOrPagesTheSaleOffPacks) {
  const char* popup = PopupBonusPackUI::kPopupBonusIAPPack;
  app().ShowPopupBonusIAPPack(42);
  host().Advance(0.6);
  EXPECT_EQ("Epic Priest Pack", Text(popup, "/TextName"));
  EXPECT_FALSE(Active(popup, "/ButtonNext"));
  EXPECT_FALSE(Active(popup, "/ButtonPrev"));
  // An id outside the sale-off packs is remembered as the offered pack, which the booking of a
  // purchase reads later.
  EXPECT_EQ(42, Panel(popup).bonusIAPPack);

  app().ShowPopupBonusIAPPack(305);
  EXPECT_EQ("Giant Guardian Sale", Text(popup, "/TextName"));
  // Index 5 in a list that starts at pack 300 without gaps.
  EXPECT_EQ(5, Panel(popup).curBonusPack);
  EXPECT_TRUE(Active(popup, "/ButtonNext"));
  EXPECT_TRUE(Active(popup, "/ButtonPrev"));
  EXPECT_EQ(42, Panel(popup).bonusIAPPack) << "a sale-off id leaves the offered pack as it was";

  // Paging both ways, wrapping at the ends of the 14 sale-off packs.
  struct Step {
    const char* button;
    int index;
    int pack;
  };
  app().ShowPopupBonusIAPPack(313);
  // From index 13, next wraps to 0 and previous goes back to 13. Each step begins where the last
  // one ended, so their order matters.
  const Step steps[] = {{"/ButtonNext", 0, 300},  {"/ButtonPrev", 13, 313}, {"/ButtonPrev", 12, 312},
                        {"/ButtonNext", 13, 313}, {"/ButtonNext", 0, 300},  {"/ButtonNext", 1, 301}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.pack));
    ASSERT_TRUE(host().Click(Path(popup) + step.button));
    EXPECT_EQ(step.index, Panel(popup).curBonusPack);
    EXPECT_EQ(Pack(step.pack)->packName, Text(popup, "/TextName"));
  }

  // An id the catalogue lacks fills nothing in and hides the paging.
  testing::internal::CaptureStderr();
  app().ShowPopupBonusIAPPack(57);
  testing::internal::GetCapturedStderr();
  // Still the name from the last paging step, as the unknown id changed no text.
  EXPECT_EQ(Pack(301)->packName, Text(popup, "/TextName"));
  EXPECT_FALSE(Active(popup, "/ButtonNext"));
}

TEST_F(PackPopupTest, ASaleOffIdShowsThePackOfThatIdWhereTheListHasGaps) {
  // A catalogue without packs 301 and 302: id 305 is at index 3.
  std::vector<std::shared_ptr<data::InAppModel>> packs =
      ListIAPManager::GetInstance()->listInApp->listInAppModel;
  // Works on a copy of the vector, which also keeps the records alive while the manager is
  // replaced. The sale-off list then begins 300, 303, 304, 305, so taking 305 minus 300 as the
  // index would show the wrong pack.
  std::erase_if(packs, [](const auto& pack) { return pack->packID == 301 || pack->packID == 302; });
  ListIAPManager::ResetInstance();
  ListIAPManager::GetInstance()->listInApp->listInAppModel = packs;
  const char* popup = PopupBonusPackUI::kPopupBonusIAPPack;
  app().ShowPopupBonusIAPPack(305);
  host().Advance(0.6);
  EXPECT_EQ("Giant Guardian Sale", Text(popup, "/TextName"));
  EXPECT_EQ(3, Panel(popup).curBonusPack);
}

TEST_F(PackPopupTest, TheRotationPagesTheBonusPacksWithoutHero4sPackOnceHero4IsOwned) {
  struct Case {
    const char* name;
    bool ownsHero4;
    int rotation;
    int shown;
    size_t listed;
  };
  // The list holds packs 30 to 39. Without 36 it has nine, and index 7 is pack 38 instead of 37,
  // because the packs behind the gap move up by one.
  const Case cases[] = {{"ten packs, index 9", false, 9, 39, 10},
                        {"hero 4 owned: nine packs, 9 mod 9 = 0", true, 9, 30, 9},
                        {"hero 4 owned: index 7 of nine", true, 7, 38, 9}};
  const char* popup = PopupBonusPackUI::kPopupBonusSpecialPack;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hero stays unlocked for the cases that follow, so the case without hero 4 has to come
    // first.
    if (c.ownsHero4) data::GameItemManager::GetInstance()->UnlockMainHero(4);
    app().ShowPopupBonusSpecialPack();
    host().Advance(0.6);
    PopupBonusPackUI& panel = Panel(popup);
    // A rotation is taken over only while the index is -1. That is also why the later
    // SetBonusPack(0) leaves the shown pack as it is.
    panel.curBonusPack = -1;  // a fresh index, as the featured box asks for one
    panel.SetBonusPack(c.rotation);
    EXPECT_EQ(c.listed, panel.listBonusPack.size());
    EXPECT_EQ(Pack(c.shown)->packName, Text(popup, "/TextName"));
    EXPECT_TRUE(Active(popup, "/ButtonNext"));
    bool has36 = false;
    for (const auto& pack : panel.listBonusPack) has36 = has36 || pack->packID == 36;
    EXPECT_EQ(!c.ownsHero4, has36);
    // The catalogue's own list keeps pack 36 for its other users.
    EXPECT_EQ(10u, ListIAPManager::GetInstance()->GetlistBonusPack().size());
    // The index is kept between showings.
    panel.SetBonusPack(0);
    EXPECT_EQ(Pack(c.shown)->packName, Text(popup, "/TextName"));
  }
}

// The price before the discount comes from the same formula as elsewhere: 0.99 * 100 / (100 - 80)
// = 4.95.
TEST_F(PackPopupTest, TheStarterPopupShowsTheStarterPack) {
  app().ShowPopupBonusStartPack();
  host().Advance(0.6);
  EXPECT_EQ("Starter Pack", Text(PopupBonusPackUI::kPopupBonusStartPack, "/TextName"));
  EXPECT_EQ("$4.95", Text(PopupBonusPackUI::kPopupBonusStartPack, "/TextRealPrice"));  // $0.99 at 80% off
}

// Each purchase from a popup: what is paid (once), what the popup shows after it and what is booked.
TEST_F(PackPopupTest, EachPurchaseIsPaidOnceShownAndBooked) {
  struct Case {
    const char* name;
    int pack;
    const char* successEvent;
    const char* buyEvent;
  };
  const Case cases[] = {{"starter pack 20", 20, "starter_pack_success", "starter_pack_buy"},
                        {"bonus pack 33", 33, "bonus_pack_success", "bonus_pack_buy"},
                        {"coins alone 46", 46, "special_pack_success", "special_pack_buy"},
                        {"sale-off 305", 305, "saleoff_pack_success", "saleoff_pack_buy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pack = Pack(c.pack);
    // Clears the purchase counter, the money total and the bought lists, so each case is a first
    // purchase and its counts can be compared with 1.
    PlayerPrefs::DeleteAll();
    analytics_->events.clear();
    player().money = 0;
    player().diamond = 0;
    player().removeAds = 0;
    int raised = 0;
    app().ShowPopupBonusPack(pack);
    host().Advance(0.6);
    const char* popup = PopupBonusPackUI::kPopupBonusPack;
    PopupBonusPackUI& panel = Panel(popup);
    // The callback refers to a counter local to this round, while the panel lives on. It has to be
    // unsubscribed before the round ends, or a later purchase would write to a counter that is
    // gone.
    const engine::EventToken token = panel.SubscribeOnBuyBonusPakSuccess([&raised] { ++raised; });
    Buy(popup);

    // Checked straight after the buy click, before the claim panel appears: the payment does not
    // wait for the claim.
    EXPECT_EQ(pack->coins, player().money) << "paid once";
    EXPECT_EQ(pack->gem, player().diamond);
    EXPECT_EQ(1, player().removeAds);
    // The running total in dollars, under the same key that the offer rule reads to recognise a
    // payer.
    EXPECT_FLOAT_EQ(pack->priceUSD, PlayerPrefs::GetFloat("totalMoneyBuy", 0));
    EXPECT_EQ(1, PlayerPrefs::GetInt("numbInApp", 0));
    EXPECT_EQ(1, PlayerPrefs::GetInt("PurchasePlayer", 0));
    EXPECT_EQ(std::vector<std::string>{std::to_string(c.pack)}, PackIdsOf(c.buyEvent));
    EXPECT_EQ(std::vector<std::string>{std::to_string(c.pack)}, PackIdsOf(c.successEvent));
    EXPECT_EQ(1, Logged("InAppPurchase"));
    // The starter pack is booked as a flag, bonus packs as a list of ids; the other packs touch
    // neither key.
    EXPECT_EQ(c.pack == 20 ? 1 : 0, PlayerPrefs::GetInt("BuyStarterPack", 0));
    EXPECT_EQ(c.pack == 33 ? "33" : "", PlayerPrefs::GetString("BuyBonusPack", ""));
    EXPECT_EQ("", PlayerPrefs::GetString("BonusPackHasBuy", "")) << "not bought from an offer";
    EXPECT_TRUE(Shown("PopupAddMoney"));

    if (pack->listBonusItems.empty()) {
      // Closed at once, no claim panel, no claim event.
      host().Advance(3.0);
      EXPECT_FALSE(Shown(popup));
      EXPECT_EQ(0, raised);
    } else {
      // Buy() has already advanced 0.1 s, so this reaches 2.3 s, just short of the panel's 2.4 s.
      // The further 0.3 s below goes past it to 2.6 s.
      host().Advance(2.2);
      EXPECT_FALSE(Active(popup, "/PopupClaim")) << "not before 2.4 s";
      EXPECT_EQ(0, raised);
      host().Advance(0.3);
      ASSERT_TRUE(Active(popup, "/PopupClaim"));
      // Raised together with the claim panel and not at the payment, so a listener hears of it
      // only after the delay.
      EXPECT_EQ(1, raised);
      // at() throws if there are fewer claim cells than items, so a missing cell fails the test.
      for (size_t i = 0; i < pack->listBonusItems.size(); ++i)
        EXPECT_TRUE(panel.listItemBonusClaim.at(i)->gameObject()->activeSelf());
      ASSERT_TRUE(host().Click(Path(popup) + "/PopupClaim/ButtonClaim"));
      host().Advance(0.6);
      EXPECT_FALSE(Shown(popup));
    }
    // Undoes the subscription made above while the counter it writes to still exists.
    panel.UnsubscribeOnBuyBonusPakSuccess(token);
    PutAway(popup);
  }
}

TEST_F(PackPopupTest, TheInAppPurchaseEventCarriesTheCountPackAndProgress) {
  player().stageID = 7;
  player().zoneID = 2;
  PlayerPrefs::SetInt("numbInApp", 3);
  app().ShowPopupBonusPack(Pack(46));
  host().Advance(0.6);
  Buy(PopupBonusPackUI::kPopupBonusPack);
  // Stays empty if the event was not logged, so the comparison below fails in that case as well.
  std::vector<platform::AnalyticsParameter> parameters;
  for (const auto& event : analytics_->events)
    if (event.name == "InAppPurchase") parameters = event.parameters;
  // The number sent includes this purchase: 3 stored before gives 4 in the event and in
  // PlayerPrefs.
  EXPECT_EQ((std::vector<platform::AnalyticsParameter>{
                {"numbBuy", "4"}, {"packID", "46"}, {"stage", "7"}, {"zone", "2"}}),
            parameters);
  EXPECT_EQ(4, PlayerPrefs::GetInt("numbInApp", 0));
}

// The second purchase is a new one and not a repeated delivery, so it is paid and listed again.
TEST_F(PackPopupTest, BuyingBonusPack33TwiceListsItTwice) {
  for (int round = 0; round < 2; ++round) {
    app().ShowPopupBonusPack(Pack(33));
    host().Advance(0.6);
    Buy(PopupBonusPackUI::kPopupBonusPack);
    host().Advance(3.0);
    PutAway(PopupBonusPackUI::kPopupBonusPack);
  }
  EXPECT_EQ("33#33", PlayerPrefs::GetString("BuyBonusPack", ""));
  EXPECT_EQ(2 * Pack(33)->coins, player().money);
}

TEST_F(PackPopupTest, ABonusPackBoughtMovesTheBonusBadgeOnButNotTheStarterBadge) {
  // Two badges on screen, as on the home screen: the starter row's and the bonus row's.
  engine::GameObject* badges = engine::GameObject::Create("Badges");
  auto* starter = engine::GameObject::Create("Starter", badges->transform())->AddComponent<StartPackUI>();
  starter->packType = 0;
  auto* bonus = engine::GameObject::Create("Bonus", badges->transform())->AddComponent<StartPackUI>();
  bonus->packType = 1;
  // Lets both badges start and take up their periods before the times are read.
  host().Step();
  const float starterLeft = starter->RemainingTime();
  // Both must have more than a second left, or the drop to one second would prove nothing.
  ASSERT_GT(bonus->RemainingTime(), 1.0f);
  ASSERT_GT(starterLeft, 1.0f);

  app().ShowPopupBonusPack(Pack(33));
  host().Advance(0.6);
  Buy(PopupBonusPackUI::kPopupBonusPack);
  // The purchase cuts the bonus period down to its last second, so that the badge soon moves on to
  // its next pack.
  EXPECT_FLOAT_EQ(1.0f, bonus->RemainingTime());
  // The tolerance covers the 0.7 s that the test lets pass between the two readings.
  EXPECT_NEAR(starterLeft, starter->RemainingTime(), 1.0f);
  engine::Destroy(badges);
}

TEST_F(PackPopupTest, AnOfferedPackJoinsTheBoughtListOnceAndTheOfferIsForgotten) {
  const char* popup = PopupBonusPackUI::kPopupBonusIAPPack;
  // An earlier entry shows that the new id is appended and does not replace the list.
  PlayerPrefs::SetString("BonusPackHasBuy", "41");
  PackBonusManager::GetInstance()->ShowOffer({PackBonusManager::Offer::Kind::Pack, 46});
  host().Advance(0.6);
  EXPECT_EQ("Million Coins", Text(popup, "/TextName")) << "the offer shows the real pack";
  Buy(popup);
  EXPECT_EQ("41#46", PlayerPrefs::GetString("BonusPackHasBuy", ""));
  // The offered id marks a purchase as coming from an offer. If it stayed, the next purchase in
  // this popup would be booked to the list again.
  EXPECT_EQ(0, Panel(popup).bonusIAPPack) << "cleared once booked";
  host().Advance(0.6);
  PutAway(popup);

  // The same popup on a sale-off offer: its purchase books nothing more.
  app().ShowPopupBonusIAPPack(300);
  host().Advance(0.6);
  Buy(popup);
  // Opening a sale-off id does not set the offered pack, so there is nothing to add to the list
  // here.
  EXPECT_EQ("41#46", PlayerPrefs::GetString("BonusPackHasBuy", ""));
  EXPECT_EQ(std::vector<std::string>{"300"}, PackIdsOf("saleoff_pack_success"));
}

// Both popups show pack 33, so both could react to its purchase. The payment, the booking and the
// success event must still come once, and only the popup whose button was clicked may show the
// claim.
TEST_F(PackPopupTest, TwoOpenScreensOfOneProductPayAndShowOnce) {
  app().ShowPopupBonusPack(Pack(33));
  app().ShowPopupBonusIAPPack(33);
  host().Advance(0.6);
  int raisedPack = 0;
  int raisedOffer = 0;
  Panel(PopupBonusPackUI::kPopupBonusPack).SubscribeOnBuyBonusPakSuccess([&] { ++raisedPack; });
  Panel(PopupBonusPackUI::kPopupBonusIAPPack).SubscribeOnBuyBonusPakSuccess([&] { ++raisedOffer; });
  // The record's popup lies over the offer's.
  Buy(PopupBonusPackUI::kPopupBonusPack);
  // Long enough to pass the 2.4 s delay, so a claim panel on the other screen would have appeared
  // by now.
  host().Advance(3.0);
  EXPECT_EQ(Pack(33)->coins, player().money);
  EXPECT_EQ("33", PlayerPrefs::GetString("BuyBonusPack", ""));
  EXPECT_EQ(1u, PackIdsOf("bonus_pack_success").size());
  EXPECT_EQ(1, raisedPack);
  EXPECT_EQ(0, raisedOffer) << "the screen that did not sell it shows nothing";
  EXPECT_FALSE(Active(PopupBonusPackUI::kPopupBonusIAPPack, "/PopupClaim"));
}

TEST_F(PackPopupTest, ACancelledPurchasePaysAndBooksNothing) {
  // The store's answer is set before the click, which makes the purchase end without a payment.
  store_->answer = platform::StoreAnswer::Cancel;
  app().ShowPopupBonusPack(Pack(20));
  host().Advance(0.6);
  Buy(PopupBonusPackUI::kPopupBonusPack);
  // Waits past the claim delay as well, so a late claim panel would be noticed. The popup stays
  // open for another try.
  host().Advance(3.0);
  EXPECT_EQ(0, player().money);
  EXPECT_EQ(0, PlayerPrefs::GetInt("BuyStarterPack", 0));
  EXPECT_TRUE(PackIdsOf("starter_pack_success").empty());
  EXPECT_TRUE(Shown(PopupBonusPackUI::kPopupBonusPack));
  EXPECT_FALSE(Active(PopupBonusPackUI::kPopupBonusPack, "/PopupClaim"));
}

TEST_F(PackPopupTest, APackDeliveredWithNoScreenOpenIsPaidAndBookedOnce) {
  // As a purchase paid while the game was closed comes at the next start: no pack screen open.
  struct Case {
    int pack;
    const char* key;
    const char* booked;
  };
  // The cases build on each other: pack 34 is booked behind 37 because the list is not cleared
  // between them.
  const Case cases[] = {
      {20, "BuyStarterPack", "1"}, {37, "BuyBonusPack", "37"}, {34, "BuyBonusPack", "37#34"}};
  IapGrantRouter& router = IapGrantRouter::Get();
  int64_t coins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    const auto pack = Pack(c.pack);
    platform::StorePurchase purchase = store_->MakePurchase(pack->storePackName);
    // The same purchase object is delivered twice, as a store may repeat one it takes for
    // undelivered. The second delivery must add neither coins nor a booking.
    for (int delivery = 0; delivery < 2; ++delivery)
      router.Deliver(purchase, IapGrantRouter::Delivery::Unasked);
    // A running sum, since the balance is not set back between the cases.
    coins += pack->coins;
    EXPECT_EQ(coins, player().money) << "paid once";
    // The starter pack's booking is a number and the bonus packs' a text, so both are brought to
    // text for one comparison. Making a std::string of the one side compares the characters and
    // not the pointers.
    const std::string booked = c.key == std::string("BuyStarterPack")
                                   ? std::to_string(PlayerPrefs::GetInt(c.key, 0))
                                   : PlayerPrefs::GetString(c.key, "");
    EXPECT_EQ(c.booked, booked);
    EXPECT_EQ(1, player().removeAds);
  }
  EXPECT_EQ(1u, PackIdsOf("starter_pack_success").size());
  EXPECT_EQ((std::vector<std::string>{"37", "34"}), PackIdsOf("bonus_pack_success"));
  EXPECT_EQ("bonus", router.KindOf(34)) << "the hero screen's hero packs are bonus packs";
  // 99 is the last special id and 100 already a VIP pack. The sale-off kind reaches to 399,
  // although the popup's buy event stops at 349.
  EXPECT_EQ("special", router.KindOf(99));
  EXPECT_EQ("saleoff", router.KindOf(399));
  EXPECT_EQ("vip", router.KindOf(100)) << "left to its own kind";
}

TEST_F(PackPopupTest, TodaysSaleOffRowIsMarkedBoughtAndFinished) {
  SaleOffManager::instance = std::make_unique<SaleOffManager>();
  auto row = std::make_shared<data::PackSaleOffDBModel>();
  row->packID = 305;
  // The manager and the test share this row, so the marks set on delivery can be read from it
  // directly.
  SaleOffManager::instance->curSaleOffDBModel = row;
  testing::internal::CaptureStderr();  // the row is not in the table: its write is only logged
  // Pack 304 comes first and must leave the row alone. The row is not reset between the two, so in
  // the other order its marks would already be set.
  for (int pack : {304, 305}) {
    SCOPED_TRACE(pack);
    IapGrantRouter::Get().Deliver(store_->MakePurchase(Pack(pack)->storePackName));
    EXPECT_EQ(pack == 305 ? 1 : 0, row->buy);
    EXPECT_EQ(pack == 305 ? 1 : 0, row->finish);
  }
  testing::internal::GetCapturedStderr();
  // Drops the manager with its made-up row, so that later tests do not find it.
  SaleOffManager::ResetInstance();
}

}  // namespace
}  // namespace game::shop
