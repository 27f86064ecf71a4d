// The upgrade panel as its template builds it, over an owned item: the prices and the offer to go as
// high as the coins reach, the one-level upgrade and its alerts, the upgrade to the highest level, and
// what each upgrade saves, counts and refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestBed.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PopupRegistry.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/management/items/ItemUpgradeController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management {
namespace {

using campaign::QuestSequenceType;
using campaign::UpgradeQuestTarget;
using data::ItemModel;
using testing::ItemScreensTestBed;

// Drives the upgrade panel and the detail panel over the same owned robe and checks what an
// upgrade does to the item, the wallet, the stored rows and the screens around it. Most tests fill
// the wallet with Wallet, put a robe on both panels with Show, then press a button or call the
// upgrade method directly. Wallet comes before Show because the panel works out its offer of
// several levels when it receives the item. Refresh hooks, the analytics double and the null audio
// backend record side effects, which the tests read back as counts.
class ItemUpgradeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The raw pointer is taken before the move, because ownership passes to Analytics and the
    // local unique_ptr is null afterwards.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    detail_ = ItemPopupTemplates::BuildItemDetailPanel("Panel", bed_.Canvas(), {0, 0}, 760, {});
    upgrade_ = engine::ui::PopupRegistry::Open(ItemPopupTemplates::kPopupItemUpgradeTemplate, bed_.Canvas())
                   ->GetComponent<ItemUpgradeController>();
    // These hooks take the place of the currency bar and the inventory list, so a test can check
    // that one upgrade refreshes each of them exactly once.
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBarRefreshes_; };
    data::ScreenRefresh::reloadItemList = [this] { ++inventoryReloads_; };
    bed_.host().Step();
    // Drops whatever played while the panels opened, so LevelUpSounds counts only what the test
    // itself causes.
    engine::audio::AudioManager::Null()->ClearRecords();
  }
  // The analytics slot outlives the fixture, so the double is taken out again; analytics_ must not
  // be used after this.
  void TearDown() override { platform::Analytics::Set(nullptr); }

  /// An owned robe at `level` of `maxLevel`, with these prices per level, shown on both panels.
  std::shared_ptr<ItemModel> Show(int level, int maxLevel, int gold, int gem) {
    // Own saves the row first and runs this lambda afterwards, so the prices and the level limit
    // are set on the in-memory copy only. Every call adds another robe with its own counterID,
    // which is why tests that loop over cases start each one from an unupgraded item.
    auto robe = bed_.Own(testing::kRobe, level, [&](ItemModel& i) {
      i.maxLevelUpgrade = maxLevel;
      i.lvUpGold = gold;
      i.lvUpGem = gem;
      i.bloodBulf = 100;
      i.lvUpBloodBulf = 10;
    });
    detail_->SetItemDetail(robe, nullptr);
    // The upgrade panel is handed the detail panel so that an upgrade can redraw it; the tests
    // read the new level from detail_ without setting the item there again.
    upgrade_->SetItemDetail(robe, detail_);
    return robe;
  }
  // Changes only the player in memory. The stored player gets these numbers when an upgrade saves,
  // so StoredPlayer is meaningful only after one.
  void Wallet(int coins, int gems) {
    bed_.player().money = coins;
    bed_.player().diamond = gems;
  }

  bool Shown(const engine::ObjectRef<engine::GameObject>& group) const { return group->activeSelf(); }
  bool MaxOffered() const { return upgrade_->btnUpgradeMax->gameObject()->activeSelf(); }
  // Passing true includes inactive objects, so the price text can be read even from a group that
  // is hidden.
  std::string PriceOf(const engine::ObjectRef<engine::GameObject>& group) const {
    return group->GetComponentInChildren<engine::ui::Text>(true)->text;
  }
  std::string Caption() const {
    return upgrade_->btnUpgrade->gameObject()->GetComponentInChildren<engine::ui::Text>()->text;
  }
  // Reads the Complete sequence of the item upgrade quest, which goes up by one per successful
  // upgrade action, however many levels that action gains.
  int ItemUpgradesCounted() const {
    return data::PlayerManager::GetInstance()->GetCurrentUpgradeQuest(QuestSequenceType::Complete,
                                                                      UpgradeQuestTarget::Items);
  }
  int LevelUpSounds() const {
    const auto played = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), "Level up item"));
  }
  // Effects are found by template name among the panel's direct children, so an effect parented
  // elsewhere would not be counted.
  int Effects() const {
    int count = 0;
    for (const engine::Transform* child : upgrade_->transform()->children())
      count += child->gameObject()->name == ItemPopupTemplates::kLevelUpEffectTemplate ? 1 : 0;
    return count;
  }

  ItemScreensTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  ItemDetailUIController* detail_ = nullptr;
  ItemUpgradeController* upgrade_ = nullptr;
  int currencyBarRefreshes_ = 0;
  int inventoryReloads_ = 0;
};

// Going up from level n costs n times the price per level. The panel adds these steps up while the
// coins stay strictly above the running total, and makes an offer only for two or more levels with
// a total above zero.
TEST_F(ItemUpgradeControllerTest, TheOfferReachesAsFarAsTheCoinsStayAboveTheRunningTotal) {
  struct Case {
    const char* what;
    int level;
    int maxLevel;
    int gold;
    int coins;
    bool offered;
    int levels;
    int64_t total;
    // Null where no offer is shown, in which case the price label is not checked.
    const char* price;
  };
  // With 100 gold per level from level 1, the running totals are 100, 300, 600 and 1000. Having
  // 1000 coins stops at three levels because 1000 is not above 1000, while 1001 reaches the
  // fourth. With a limit of 5, only four steps exist, so a million coins still gives 4 levels and
  // 1,000.
  const std::vector<Case> cases = {
      {"the fourth step would bring the total to the coins", 1, 10, 100, 1000, true, 3, 600, "600"},
      {"one coin more pays the fourth", 1, 10, 100, 1001, true, 4, 1000, "1,000"},
      {"two levels", 1, 10, 100, 301, true, 2, 300, "300"},
      {"one level is no offer", 1, 10, 100, 300, false, 1, 100, nullptr},
      {"the coins of exactly one step", 1, 10, 100, 100, false, 0, 0, nullptr},
      {"no coins", 1, 10, 100, 0, false, 0, 0, nullptr},
      {"the highest level stops the count", 1, 5, 100, 1000000, true, 4, 1000, "1,000"},
      {"one level left", 9, 10, 100, 1000000, false, 0, 0, nullptr},
      {"levels that cost no coins", 1, 10, 0, 1000, false, 9, 0, nullptr},
      {"a level beyond the highest", 12, 10, 100, 1000000, false, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wallet(c.coins, 0);
    // The panel is shared by all cases and can keep its last count, as the next test shows.
    // Without this reset, the cases that expect 0 could see numbers left by the case before.
    upgrade_->numbMaxLevelCanUpgrade = 0;
    upgrade_->coinsLvUpMax = 0;
    Show(c.level, c.maxLevel, c.gold, 0);
    EXPECT_EQ(MaxOffered(), c.offered);
    EXPECT_EQ(upgrade_->numbMaxLevelCanUpgrade, c.levels);
    EXPECT_EQ(upgrade_->coinsLvUpMax, c.total);
    if (c.price) {
      EXPECT_EQ(upgrade_->lblUpgradeMaxPrice->text, c.price);
    }
  }
}

TEST_F(ItemUpgradeControllerTest, AtTheHighestLevelTheLastCountIsKept) {
  Wallet(1000, 0);
  auto robe = Show(1, 10, 100, 0);
  ASSERT_EQ(upgrade_->numbMaxLevelCanUpgrade, 3);
  // Raising the level directly and setting the item again takes the panel to its limit without an
  // upgrade. The offer disappears, but the count of 3 and the total of 600 stay, so these fields
  // mean something only while the offer is shown.
  robe->level = 10;
  upgrade_->SetItemDetail(robe, detail_);
  EXPECT_FALSE(MaxOffered());
  EXPECT_EQ(upgrade_->numbMaxLevelCanUpgrade, 3);
  EXPECT_EQ(upgrade_->coinsLvUpMax, 600);
}

TEST_F(ItemUpgradeControllerTest, EachPriceShowsWhenTheItemCostsThatCurrency) {
  struct Case {
    int gold;
    int gem;
    bool goldShown;
    bool gemShown;
    const char* goldText;
    const char* gemText;
  };
  // At level 3 each price is three times the price per level: 20 gems give 60, 100 gold gives 300,
  // and 25000 gold gives 75000, shortened to 75K. A currency with a zero price has its group
  // hidden, though its text still reads 0.
  for (const Case& c : {Case{0, 20, false, true, "0", "60"}, Case{100, 0, true, false, "300", "0"},
                        Case{25000, 5, true, true, "75K", "15"}}) {
    SCOPED_TRACE(c.gold);
    Show(3, 10, c.gold, c.gem);
    EXPECT_EQ(Shown(upgrade_->goldUpgrade), c.goldShown);
    EXPECT_EQ(Shown(upgrade_->gemUpgrade), c.gemShown);
    EXPECT_EQ(PriceOf(upgrade_->goldUpgrade), c.goldText);
    EXPECT_EQ(PriceOf(upgrade_->gemUpgrade), c.gemText);
  }
}

TEST_F(ItemUpgradeControllerTest, OneLevelTakesBothPricesSavesCountsAndShowsTheNewLevel) {
  Wallet(1000, 50);
  auto robe = Show(1, 10, 100, 5);
  ASSERT_TRUE(bed_.host().Click("Canvas/PopupItemUpgrade/ButtonUpgrade"));

  EXPECT_EQ(robe->level, 2);
  EXPECT_EQ(bed_.player().money, 900);
  EXPECT_EQ(bed_.player().diamond, 45);
  // The level is held by the item model, by the row in memory and by the stored row, so all three
  // are checked; an upgrade that missed one would leave them disagreeing.
  EXPECT_EQ(bed_.hub().playerData->listAllItemsDB.at(robe->counterID)->level, 2);
  EXPECT_EQ(bed_.StoredItem(robe->counterID).level, 2);
  EXPECT_EQ(bed_.StoredPlayer().money, 900);
  EXPECT_EQ(bed_.StoredPlayer().diamond, 45);
  EXPECT_EQ(ItemUpgradesCounted(), 1);
  // Every screen that shows the item or the coins shows them again.
  EXPECT_EQ(PriceOf(upgrade_->goldUpgrade), "200");
  // Prices now follow level 2: 2 × 100 gold and 2 × 5 gems. Blood is the base of 100 plus 10 for
  // the one level gained, hence 110.
  EXPECT_EQ(PriceOf(upgrade_->gemUpgrade), "10");
  EXPECT_EQ(detail_->lvlLevel->text, "Lv 2");
  EXPECT_EQ(detail_->lblBlood->text, "110");
  EXPECT_EQ(currencyBarRefreshes_, 1);
  EXPECT_EQ(inventoryReloads_, 1);
  EXPECT_EQ(LevelUpSounds(), 1);
  // The level-up effect shows where the panel keeps its place, and goes two seconds later.
  EXPECT_EQ(Effects(), 1);
  // The extra tenth of a second moves the clock clearly past the effect's lifetime rather than
  // exactly onto its end.
  bed_.host().Advance(ItemUpgradeController::kEffectSeconds + 0.1);
  EXPECT_EQ(Effects(), 0);
  EXPECT_TRUE(analytics_->events.empty()) << "only the upgrade to the highest level is reported";
}

// A single level may be paid with exactly its price, unlike the offer, which needs coins left
// above its total. Here 100 coins pay the 100 for level 1 and leave 0.
TEST_F(ItemUpgradeControllerTest, TheLastCoinsPayALevelAndLeaveNoOffer) {
  Wallet(100, 0);
  auto robe = Show(1, 10, 100, 0);
  EXPECT_FALSE(MaxOffered());
  upgrade_->UpgradeAction();
  EXPECT_EQ(robe->level, 2);
  EXPECT_EQ(bed_.player().money, 0);
  EXPECT_FALSE(MaxOffered());
}

TEST_F(ItemUpgradeControllerTest, TheHighestLevelEndsTheUpgradesWithItsAlert) {
  Wallet(100000, 0);
  auto robe = Show(9, 10, 100, 0);
  EXPECT_FALSE(MaxOffered());
  EXPECT_EQ(Caption(), "Upgrade");
  upgrade_->UpgradeAction();
  EXPECT_EQ(robe->level, 10);
  EXPECT_EQ(Caption(), "Max level");
  // The step from 9 to 10 cost 900. The balance is noted after it, so the comparison below shows
  // that the refused second attempt takes nothing.
  const int coins = bed_.player().money;
  upgrade_->UpgradeAction();
  EXPECT_TRUE(bed_.AlertShows(ItemUpgradeController::kMaxLevelText));
  EXPECT_EQ(robe->level, 10);
  EXPECT_EQ(bed_.player().money, coins);
  EXPECT_EQ(ItemUpgradesCounted(), 1);
}

TEST_F(ItemUpgradeControllerTest, AShortageOpensItsAlertCoinsFirstAndChangesNothing) {
  struct Case {
    const char* what;
    int coins;
    int gems;
    bool coinAlert;
    bool gemAlert;
  };
  // Level 1 costs 100 coins and 5 gems, so 99 coins or 4 gems fall short by one. When both are
  // short, only the coin alert opens, because coins are checked first.
  const std::vector<Case> cases = {{"coins short", 99, 50, true, false},
                                   {"gems short", 1000, 4, false, true},
                                   {"both short", 0, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An alert left open by the previous case would make this one see both.
    bed_.CloseAlerts();
    Wallet(c.coins, c.gems);
    auto robe = Show(1, 10, 100, 5);
    upgrade_->UpgradeAction();
    EXPECT_EQ(bed_.NoCoinsAlertShown(), c.coinAlert);
    EXPECT_EQ(bed_.NoGemAlertShown(), c.gemAlert);
    EXPECT_EQ(robe->level, 1);
    EXPECT_EQ(bed_.player().money, c.coins);
    EXPECT_EQ(bed_.player().diamond, c.gems);
    EXPECT_EQ(bed_.StoredItem(robe->counterID).level, 1);
  }
  EXPECT_EQ(ItemUpgradesCounted(), 0);
  EXPECT_EQ(LevelUpSounds(), 0);
}

TEST_F(ItemUpgradeControllerTest, AGemPricedLevelTakesOnlyGems) {
  Wallet(500, 100);
  // The price is 3 × 20 = 60 of the 100 gems; the coins stay untouched because the gold price is
  // zero.
  auto robe = Show(3, 10, 0, 20);
  upgrade_->UpgradeAction();
  EXPECT_EQ(robe->level, 4);
  EXPECT_EQ(bed_.player().money, 500);
  EXPECT_EQ(bed_.player().diamond, 40);
}

TEST_F(ItemUpgradeControllerTest, TheUpgradeToTheHighestTakesOnlyCoinsReportsItAndCountsOnce) {
  Wallet(1000, 50);
  auto robe = Show(1, 10, 100, 5);
  ASSERT_TRUE(MaxOffered());
  // The offer covers three levels for 100 + 200 + 300 = 600 coins. The gem price of 5 per level is
  // not charged on this path, so the 50 gems remain, unlike with the one-level button.
  ASSERT_TRUE(bed_.host().Click("Canvas/PopupItemUpgrade/ButtonUpgradeMax"));
  EXPECT_EQ(robe->level, 4);
  EXPECT_EQ(bed_.player().money, 400);
  EXPECT_EQ(bed_.player().diamond, 50);
  EXPECT_EQ(bed_.StoredItem(robe->counterID).level, 4);
  EXPECT_EQ(bed_.StoredPlayer().money, 400);
  ASSERT_EQ(analytics_->events.size(), 1u);
  // The event carries the content item's id, not the owned copy's counterID, and the number of
  // levels gained.
  EXPECT_EQ(analytics_->events[0],
            (platform::AnalyticsDouble::Event{
                "item_upgrade", {{"id", "201"}, {"numb", "3"}, {" item_rare", "Rare"}, {"success", "1"}}}));
  EXPECT_EQ(ItemUpgradesCounted(), 1);
  EXPECT_EQ(detail_->lvlLevel->text, "Lv 4");
  EXPECT_EQ(currencyBarRefreshes_, 1);
  EXPECT_EQ(inventoryReloads_, 1);
  EXPECT_EQ(LevelUpSounds(), 1);
  EXPECT_EQ(Effects(), 1);
  // 400 coins now reach 400 + 500: one level, no offer.
  EXPECT_FALSE(MaxOffered());
}

TEST_F(ItemUpgradeControllerTest, FiveLevelsAtOnceCountAsOneUpgrade) {
  // Five steps cost 10 + 20 + 30 + 40 + 50 = 150, and the offer needs one coin more than that,
  // which is the coin left at the end.
  Wallet(151, 0);
  auto robe = Show(1, 10, 10, 0);
  ASSERT_EQ(upgrade_->numbMaxLevelCanUpgrade, 5);
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(robe->level, 6);
  EXPECT_EQ(bed_.player().money, 1);
  EXPECT_EQ(ItemUpgradesCounted(), 1);
}

TEST_F(ItemUpgradeControllerTest, AnOfferThatNoLongerHoldsSpendsNothing) {
  // The coins went elsewhere: the recount reaches one level only.
  Wallet(1000, 0);
  auto robe = Show(1, 10, 100, 0);
  ASSERT_EQ(upgrade_->coinsLvUpMax, 600);
  // The panel still holds the offer of 600, but UpgradeMaxLevel counts again before spending: 250
  // coins cover 100 and not 300, so one level is left and the offer is withdrawn.
  bed_.player().money = 250;
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(robe->level, 1);
  EXPECT_EQ(bed_.player().money, 250);
  EXPECT_FALSE(MaxOffered());

  // In a panel that cannot count again, coins short of the total.
  Wallet(1000, 0);
  upgrade_->SetItemDetail(robe, detail_);
  ASSERT_EQ(upgrade_->coinsLvUpMax, 600);
  // Without this button the recount is skipped and the old total of 600 stays, so the comparison
  // with the 500 coins is what refuses the upgrade. MaxOffered reads through this reference and
  // cannot be called from here on.
  upgrade_->btnUpgradeMax = nullptr;
  bed_.player().money = 500;
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(robe->level, 1);
  EXPECT_EQ(bed_.player().money, 500);

  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(ItemUpgradesCounted(), 0);
  EXPECT_EQ(LevelUpSounds(), 0);
  EXPECT_EQ(bed_.StoredItem(robe->counterID).level, 1);
}

TEST_F(ItemUpgradeControllerTest, AnItemThePlayerDoesNotOwnIsNotUpgraded) {
  Wallet(1000, 0);
  // A copy, so that the changes below do not reach the shared content item. The coins would pay
  // for both kinds of upgrade, which leaves the missing owned row for counterID 999 as the reason
  // for refusal.
  auto loose = std::make_shared<ItemModel>(*bed_.hub().GetItemWithId(testing::kRobe));
  loose->level = 1;
  loose->maxLevelUpgrade = 10;
  loose->lvUpGold = 100;
  loose->counterID = 999;
  upgrade_->SetItemDetail(loose, nullptr);
  upgrade_->UpgradeAction();
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(loose->level, 1);
  EXPECT_EQ(bed_.player().money, 1000);
}

TEST_F(ItemUpgradeControllerTest, AWornItemsUpgradeRefreshesTheHeroPanelThatWearsIt) {
  Wallet(100000, 0);
  auto* heroes = bed_.Add<testing::FakeHeroList>("HeroList");
  auto* allies = bed_.Add<testing::FakeAllyTab>("AllyTab");
  auto robe = Show(1, 10, 100, 0);
  // Damage that grows with the level makes the item's CP rise, so a reload that read the item
  // before the upgrade would show the old value.
  robe->damage = 50;
  robe->lvUpDamage = 10;
  heroes->watched = robe;
  const int64_t before = robe->GetItemCP();

  upgrade_->UpgradeAction();
  EXPECT_EQ(heroes->reloads, 0) << "an item in the inventory is worn by no one";

  // Marks the robe as worn; the same call that left the hero list alone a moment ago must now
  // reload it.
  robe->equip = 1;
  upgrade_->UpgradeAction();
  ASSERT_EQ(heroes->reloads, 1);
  EXPECT_GT(heroes->seenCP.back(), before) << "the panel reads the upgraded item";
  EXPECT_EQ(allies->reloads, 0) << "the heroes list comes first";

  engine::Destroy(heroes->gameObject());
  // The step lets the removal of the hero list finish, so the next upgrade finds only the ally tab
  // to reload.
  bed_.host().Step();
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(allies->reloads, 1);
}

TEST_F(ItemUpgradeControllerTest, AFreshStartReadsTheUpgradedLevelAndTheCoinsBack) {
  bed_.player().Tutorial = 9;  // a returning player: a start from a first-run row would grant the first coins
  Wallet(1000, 50);
  auto robe = Show(1, 10, 100, 5);
  // Identifies the same owned item in the data loaded after the restart.
  const int counter = robe->counterID;
  upgrade_->UpgradeAction();    // 900 coins and 45 gems left, level 2
  // The upgrade stops at level 4 because the next step would bring the total to 900, which the 900
  // coins do not exceed.
  upgrade_->UpgradeMaxLevel();  // 200 + 300 of the 900: level 4, 400 left
  ASSERT_EQ(robe->level, 4);
  ASSERT_EQ(bed_.player().money, 400);

  // The returned hub is used from here on, since the hub and player accessors of bed_ still go
  // through the pointer taken when the bed was built.
  data::GameDataManager* hub = bed_.bed().Restart();
  const auto row = hub->playerData->listAllItemsDB.find(counter);
  ASSERT_NE(row, hub->playerData->listAllItemsDB.end());
  EXPECT_EQ(row->second->level, 4);
  // The row and the item model made from it are checked separately, because screens read the level
  // from the model.
  EXPECT_EQ(row->second->_itemModel->level, 4);
  EXPECT_EQ(hub->playerData->_playerdata->money, 400);
  EXPECT_EQ(hub->playerData->_playerdata->diamond, 45);
}

}  // namespace
}  // namespace game::management
