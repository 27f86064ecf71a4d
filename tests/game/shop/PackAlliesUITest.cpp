// The ally-pack popup: its nine packs' texts and prices, a purchase through the store double adding
// three allies, and the ally pack's kind paying once per transaction, with or without the popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/InAppModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/services/Lang.h"
#include "game/shop/AlliesPackControl.h"
#include "game/shop/AllyPackKind.h"
#include "game/shop/HeroPackTestSupport.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PackAlliesUI.h"
#include "platform/SandboxStore.h"

namespace game::shop {
namespace {

// Checks the ally packs at three levels: the goods text built from a bare pack record, purchases
// made by clicking the popup's rows, and deliveries handed straight to the grant router with no
// popup. Clicks pass through the scripted store, and the results are read from the player's data
// in memory, the analytics events, saved preferences and the database file. Pack numbers 201 to
// 209 match allies 1 to 9, so a test finds a pack's ally by subtracting 200. The reward popup
// comes later than the goods, which is why several tests advance time in measured steps.
const std::string kPopup = "MainController/PopupPackAllies";
const std::string kRows = kPopup + "/Panel/Scroll/Viewport/Content/";

// Expected texts are looked up in the same language table as the game's, so they do not depend on
// the active language.
std::string Lang(const char* key) { return services::Lang::getInstance()->getString(key); }

// Adds the ally-pack popup's paths, ally lookups and hand-made receipts to the shared hero-pack
// fixture, which supplies the host, the app, the store double and the event log.
class PackAlliesUITest : public test::HeroPackFixture {
 public:
  void OpenPopup() {
    app().showPopupAlliesPack();
    // Lets the popup finish opening before a row is clicked or read.
    host().Advance(0.6);
    ASSERT_TRUE(Shown("PopupPackAllies"));
  }
  /// The owned ally rows of ally `allyID`, by index.
  static std::vector<std::shared_ptr<data::AllyHeroesDBModel>> RowsOf(int allyID) {
    // Filled in the owned list's iteration order, which the purchase test relies on when it
    // expects consecutive indexes. Empty entries are skipped.
    std::vector<std::shared_ptr<data::AllyHeroesDBModel>> rows;
    for (const auto& [index, row] : data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB)
      if (row && row->charID == allyID) rows.push_back(row);
    return rows;
  }
  /// The ally rows in the database file, once the frame's writes are in.
  std::vector<data::AllyHeroesDBModel> StoredAllies() {
    // Writes reach the file a little after the change in memory, so reading without these frames
    // could miss rows just added.
    host().Step(2);
    return bed_.OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList();
  }
  bool RewardShown() {
    // The reward popup sits inside the ally-pack popup, so its own flag is not enough: it counts
    // as shown only while its parents are active too.
    engine::GameObject* reward = host().Find(kPopup + "/PopupCraftReward");
    return reward && reward->activeInHierarchy();
  }
  // Makes a purchase as the store would hand it over, with the receipt built for the same
  // transaction and product. Reusing a transaction id stands for the same purchase delivered
  // again. A pack number missing from the list gives an empty product id.
  static platform::StorePurchase Receipt(const std::string& transaction, int packID) {
    const auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID);
    platform::StorePurchase purchase;
    purchase.transactionID = transaction;
    purchase.productId = pack ? pack->storePackName : "";
    purchase.receipt = platform::SandboxStore::MakeReceipt(transaction, purchase.productId);
    return purchase;
  }
};

TEST_F(PackAlliesUITest, TheGoodsTextHasAGemLineAGoldLineAndTheAllyLine) {
  struct Case {
    const char* name;
    int packID;
    int gems;
    int coins;
    std::string text;
  };
  const std::string yellow = "<color=yellow>+";
  // The cases set gems and coins by hand, so they pin the format and not the catalogue. Gems are
  // shortened (60000 becomes "60K") while coins stay whole, a zero amount drops its line, and the
  // ally line appears only for packs 201 to 209.
  const std::vector<Case> cases = {
      {"the legendary ally sits two blanks off", 209, 599, 199899,
       yellow + "599</color> Gems \n" + yellow + "199899</color> Gold \n" + yellow + "3</color>  " +
           Lang("seraph_legendary_allies")},
      {"an epic ally one blank", 207, 299, 99900,
       yellow + "299</color> Gems \n" + yellow + "99900</color> Gold \n" + yellow + "3</color> " +
           Lang("giant_guardian_epic_allies")},
      {"the first ally", 201, 89, 29900,
       yellow + "89</color> Gems \n" + yellow + "29900</color> Gold \n" + yellow + "3</color> " +
           Lang("elf_archer_allies")},
      {"gems in the game's money format, coins whole", 205, 60000, 60000,
       yellow + "60K</color> Gems \n" + yellow + "60000</color> Gold \n" + yellow + "3</color> " +
           Lang("fire_mage_allies")},
      {"no gems, no gem line", 203, 0, 500,
       yellow + "500</color> Gold \n" + yellow + "3</color> " + Lang("ice_mage_allies")},
      {"no coins, no gold line", 204, 10, 0,
       yellow + "10</color> Gems \n" + yellow + "3</color> " + Lang("white_mage_allies")},
      {"a pack past the named ones keeps the goods only", 210, 5, 7,
       yellow + "5</color> Gems \n" + yellow + "7</color> Gold \n"},
      {"below them too", 200, 5, 0, yellow + "5</color> Gems \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record each time, so nothing carries over from the case before.
    data::InAppModel pack;
    pack.packID = c.packID;
    pack.gem = c.gems;
    pack.coins = c.coins;
    EXPECT_EQ(c.text, PackAlliesUI::DescriptionText(pack));
  }
}

TEST_F(PackAlliesUITest, ThePopupShowsEachAllyPackWithItsStorePrice) {
  // The store's price where it gave one; "$" and the list price where it did not (yet).
  IAPMoneyController::Instance()->GetProducId("tavrel.linesorve.ally9")->realPrice.clear();
  OpenPopup();
  EXPECT_EQ("ALLY PACK", host().TextOf(kPopup + "/Panel/TextTitle"));
  for (int packID = 201; packID <= 209; ++packID) {
    SCOPED_TRACE(packID);
    const auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID);
    ASSERT_NE(nullptr, pack);
    const std::string row = kRows + "PackAllies" + std::to_string(packID);
    EXPECT_EQ(PackAlliesUI::DescriptionText(*pack), host().TextOf(row + "/TextDes"));
    EXPECT_EQ(Lang("buy_now"), host().TextOf(row + "/ButtonBuy/TextBuy"));
    char price[32];
    // The store double's price is the list price with two decimals and the currency code, so 9.99
    // becomes "9.99USD".
    std::snprintf(price, sizeof price, "%.2fUSD", pack->priceUSD);
    EXPECT_EQ(packID == 209 ? std::string("$19.99") : std::string(price),
              host().TextOf(row + "/ButtonBuy/TextPrice"));
  }
}

TEST_F(PackAlliesUITest, BuyingPack207AddsThreeGiantGuardiansAndShowsOneTwoSecondsLater) {
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  // Two allies owned already: the new ones take the next indexes.
  data::GameItemManager::GetInstance()->GrantAlly(1);
  data::GameItemManager::GetInstance()->GrantAlly(2);
  // The index the first new ally should get, read after the two grants and before the purchase.
  const int next = model.GetNewAllyIndex();
  // Known starting values make the later sums exact, and the different zone and stage numbers
  // would reveal the two being swapped in the purchase event.
  player().money = 100;
  player().diamond = 10;
  player().removeAds = 0;
  player().zoneID = 2;
  player().stageID = 3;
  // Emptied so that the later comparison sees only the indexes this purchase adds.
  data::GameDataManager::GetInstance()->listNewAlliesID.clear();
  OpenPopup();
  ASSERT_TRUE(host().Click(kRows + "PackAllies207/ButtonBuy"));
  EXPECT_EQ(std::vector<std::string>{"tavrel.linesorve.ally7"}, store_->purchaseRequests);

  // Allies, balances and events are checked straight after the click, before the reward delay has
  // run: the goods do not wait for the popup.
  const auto rows = RowsOf(7);
  ASSERT_EQ(3u, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(next + static_cast<int>(i), rows[i]->indexHero);
    EXPECT_EQ(1, rows[i]->level);
    EXPECT_EQ("", rows[i]->items);
    EXPECT_EQ("1", rows[i]->skillLevel);
  }
  EXPECT_EQ((std::vector<int32_t>{next, next + 1, next + 2}),
            data::GameDataManager::GetInstance()->listNewAlliesID);
  // 100 + 99900 makes 100000 coins, and 10 + 299 makes 309 gems on the next line. The gems are not
  // doubled here, unlike a first purchase in the gem shop.
  EXPECT_EQ(100 + 99900, player().money);
  EXPECT_EQ(10 + 299, player().diamond);
  EXPECT_EQ(1, player().removeAds);
  EXPECT_TRUE(Shown("PopupAddMoney"));

  const auto success = Events("IapSuccess");
  ASSERT_EQ(1u, success.size());
  EXPECT_EQ("207", Parameter(success[0], "pack_id"));
  const auto purchase = Events("InAppPurchase");
  ASSERT_EQ(1u, purchase.size());
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"numbBuy", "1"}, {"packID", "207"}, {"stage", "3"}, {"zone", "2"}})
    EXPECT_EQ(value, Parameter(purchase[0], key)) << key;
  const auto buy = Events("BuyIapPack");
  ASSERT_EQ(1u, buy.size()) << "one buy event for one press";
  EXPECT_EQ("207", Parameter(buy[0], "pack_id"));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("numbInApp"));
  EXPECT_FLOAT_EQ(9.99f, engine::PlayerPrefs::GetFloat("totalMoneyBuy"));

  // The reward popup waits its two seconds.
  host().Advance(1.8);
  EXPECT_FALSE(RewardShown());
  host().Advance(0.4);
  ASSERT_TRUE(RewardShown());
  ASSERT_NE(nullptr, AlliesPackControl::GetInstance());
  // Pack 207 unlocks ally 7, and the claim popup shows that ally's name from the game's content.
  EXPECT_EQ(7, AlliesPackControl::GetInstance()->heroUnlock);
  EXPECT_EQ(data::GameDataManager::GetInstance()->GetAlliesHeroWithID(7)->name,
            AlliesPackControl::GetInstance()->popupAlliesClaim->_txtItemName->text);

  // Collected as a set, so the order in which the database returns its rows does not matter.
  std::set<int> stored;
  for (const data::AllyHeroesDBModel& row : StoredAllies())
    if (row.charID == 7) stored.insert(row.indexHero);
  EXPECT_EQ((std::set<int>{next, next + 1, next + 2}), stored);
  EXPECT_EQ(100 + 99900, Stored().money);
}

TEST_F(PackAlliesUITest, APurchaseIsPaidOnceWhateverTheStoreAnswers) {
  struct Case {
    const char* name;
    platform::StoreAnswer answer;
    size_t allies;
  };
  // A cancelled purchase adds neither allies nor gems; a double delivery adds the same three
  // allies as a single one.
  const Case cases[] = {{"approved", platform::StoreAnswer::Approve, 3},
                        {"delivered twice", platform::StoreAnswer::DeliverTwice, 3},
                        {"cancelled", platform::StoreAnswer::Cancel, 0}};
  OpenPopup();
  // Each case buys the next pack (202, 203, 204), so its ally count starts from zero and cannot
  // include allies bought in an earlier case.
  int packID = 202;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int gems = player().diamond;
    store_->answer = c.answer;
    ASSERT_TRUE(host().Click(kRows + "PackAllies" + std::to_string(packID) + "/ButtonBuy"));
    // Long enough for the purchase to settle, a second delivery included, yet shorter than the
    // reward delay.
    host().Advance(0.6);
    EXPECT_EQ(c.allies, RowsOf(packID - 200).size());
    const int packGems = ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID)->gem;
    EXPECT_EQ(gems + (c.allies ? packGems : 0), player().diamond);
    // Holds for all three answers: no purchase, cancelled or repeated, may stay open at the store.
    EXPECT_TRUE(store_->pending.empty());
    // Put away so the next row is pressed with no gains popup left from this round.
    host().Get("MainController/PopupAddMoney")->SetActive(false);
    ++packID;
  }
}

TEST_F(PackAlliesUITest, APackDeliveredWithNoScreenOpenIsPaidOnce) {
  // Never opened: no ally-pack popup, no keeper, no panel listening.
  ASSERT_EQ(nullptr, AlliesPackControl::GetInstance());
  ASSERT_EQ(nullptr, host().Find(kPopup));
  IapGrantRouter& router = IapGrantRouter::Get();
  // Both ends of the ally range are checked along with the numbers just outside it, so 201 and 299
  // belong to the kind while 199 and 300 do not.
  EXPECT_EQ("ally", router.KindOf(201));
  EXPECT_EQ("ally", router.KindOf(299));
  EXPECT_NE("ally", router.KindOf(199));
  EXPECT_NE("ally", router.KindOf(300));
  const int coins = player().money;
  const platform::StorePurchase purchase = Receipt("ally-late", 206);
  // The result tells whether this call paid: true for the first delivery, false for the repeat
  // below, although the purchase is the same object.
  ASSERT_TRUE(router.Deliver(purchase, IapGrantRouter::Delivery::Unasked));
  EXPECT_EQ(3u, RowsOf(6).size());
  EXPECT_EQ(coins + 99900, player().money);
  EXPECT_EQ(1u, Events("IapSuccess").size());

  // The store hands it over again at the next start: recorded, so only confirmed.
  EXPECT_FALSE(router.Deliver(purchase, IapGrantRouter::Delivery::Unasked));
  EXPECT_EQ(3u, RowsOf(6).size());
  EXPECT_EQ(coins + 99900, player().money);
  EXPECT_EQ(1u, Events("IapSuccess").size());
  std::set<int> stored;
  for (const data::AllyHeroesDBModel& row : StoredAllies())
    if (row.charID == 6) stored.insert(row.indexHero);
  // Three different indexes in the file show that the allies were saved separately and that none
  // overwrote another.
  EXPECT_EQ(3u, stored.size());
}

TEST_F(PackAlliesUITest, AddingAnAllyTheContentLacksAddsNothing) {
  const size_t owned = data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB.size();
  // No ally has the number 99. The refusal has to come before the first row is added, or the owned
  // count compared below would change.
  EXPECT_THROW(AlliesPackControl::AddAllies(99, 3), std::invalid_argument);
  EXPECT_EQ(owned, data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB.size());
}

TEST_F(PackAlliesUITest, TheHomeScreensAllyPackButtonOpensThePopup) {
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  // Capture starts just before the press, so the log searched below holds only what the press and
  // the opening wrote. The "not available yet" message would mean the button leads nowhere.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(host().Click("/Canvas/Panels/FightTab/LateButtons/ButtonHeroPack"));
  host().Advance(0.6);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::string::npos, log.find("not available yet")) << log;
  EXPECT_TRUE(Shown("PopupPackAllies"));
  // The press must open the pack popup itself, not an alert in its place.
  EXPECT_FALSE(Shown("PopupAlert"));
}

TEST_F(PackAlliesUITest, TheDetailButtonShowsThePacksAlly) {
  OpenPopup();
  ASSERT_TRUE(host().Click(kRows + "PackAllies208/ButtonDetail"));
  host().Advance(0.6);
  EXPECT_TRUE(Shown("PopupAlliesDetail"));
}

TEST_F(PackAlliesUITest, EveryControlOfThePopupAnswersAPress) {
  // The sweep gets a function that brings the scene back to a freshly opened popup and returns its
  // root, so a control that closes the popup or opens another one does not hide those still to be
  // pressed.
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"ally-pack popup",
               [this]() -> engine::GameObject* {
                 // A purchase shows its ally 2 s later: let it come, then put everything away as the
                 // player would.
                 host().Advance(AlliesPackControl::kRewardDelay + 0.1);
                 for (engine::Transform* popup : app().transform()->children())
                   popup->gameObject()->SetActive(false);
                 // Hiding the top-level popups leaves this nested one's own flag set, and it would
                 // come back with its parent when the ally-pack popup is shown again.
                 if (engine::GameObject* reward = host().Find(kPopup + "/PopupCraftReward"))
                   reward->SetActive(false);
                 app().showPopupAlliesPack();
                 host().Advance(0.6);
                 return host().Find(kPopup);
               },
               1.5,
               {}});
  // Guards against a sweep that passes because it found little to press: closing, buying and
  // details must be among the pressed paths. Only the end of each path is compared, so the
  // containers above do not matter.
  for (const char* control : {"/ButtonClose", "/PackAllies201/ButtonBuy", "/PackAllies201/ButtonDetail"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::shop
