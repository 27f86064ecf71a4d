// The level-up panel of the hero panel as the template builds it: the prices of a level with the
// ten-level step, the one-level level-up with its alerts, the level-up as far as the coins reach,
// what each level-up spends, saves and counts, and the rows a new start reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management {
namespace {

using campaign::UpgradeQuestTarget;
using data::CharacterModel;
using data::EvolutionLevel;
using hero_testing::HeroTestBed;
using hero_testing::kRanger;

constexpr const char* kUpgradeButton =
    "Canvas/PanelHero/Frame/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgrade";
constexpr const char* kMaxButton =
    "Canvas/PanelHero/Frame/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgradeMax";

// Shows the hero panel over a test bed and keeps plain pointers into it. Tests either click the
// panel's buttons through the host or call the controller directly when the button itself would
// stop the call.
class UpgradeHeroControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The pointer is taken before the move gives the double to Analytics. It is good only while
    // Analytics holds the double, so nothing may use it once TearDown has set null.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    panel_ = HeroScreens::BuildHeroPanel(bed_.Canvas());
    upgrade_ = panel_->upgradeHeroController.Get();
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBarRefreshes_; };
    bed_.host().Advance(1.0);
  }
  void TearDown() override { platform::Analytics::Set(nullptr); }

  /// The owned ranger at `level` of tier 1 (cap 30, 100 coins and 2 gems a level), or of a tier 1
  /// with these rates, shown on the panel with this wallet.
  std::shared_ptr<CharacterModel> Show(int level, int coins, int gems, int goldLvUp = 100, int gemLvUp = 2) {
    auto ranger = bed_.OwnHero(kRanger, level);
    if (goldLvUp != 100 || gemLvUp != 2) {
      // The list and its tiers are shared pointers, so each tier is copied before its rates
      // change. Writing to the hero's own list would change the rates for every other holder of
      // those tiers.
      auto tiers = std::make_shared<data::EvolutionList>();
      for (const auto& tier : *ranger->evolutionList)
        tiers->push_back(std::make_shared<EvolutionLevel>(*tier));
      (*tiers)[0]->goldLvUp = goldLvUp;
      (*tiers)[0]->gemLvUp = gemLvUp;
      ranger->evolutionList = tiers;
    }
    // The wallet is filled before the ranger is bound, because the binding counts the max offer
    // from the coins held at that moment.
    bed_.Wallet(coins, gems);
    // Zeroed so that a count read after Show comes from this binding and not from the previous
    // case of a table.
    upgrade_->numbMaxLevelCanUpgrade = 0;
    upgrade_->coinsLvUpMax = 0;
    panel_->SetHeroData(bed_.ContentHero(hero_testing::kPaladin));  // so the ranger is bound anew
    panel_->SetHeroData(ranger);
    // Building and binding may leave events and alerts behind. Clearing them last means a test
    // sees just what its own clicks cause.
    analytics_->events.clear();
    bed_.CloseAlerts();
    return ranger;
  }

  bool MaxOffered() const { return upgrade_->btnUpgradeMax->activeSelf(); }
  std::string PriceOf(const engine::ObjectRef<engine::GameObject>& group) const {
    return group->GetComponentInChildren<engine::ui::Text>(true)->text;
  }
  std::string Caption() const {
    return upgrade_->btnUpgrade->gameObject()->GetComponentInChildren<engine::ui::Text>()->text;
  }
  // Copies of the effect are recognised by the particle's name among the controller's children.
  // Inactive ones are left out, so the count returns to 0 when an effect has ended.
  int Effects() const {
    int copies = 0;
    for (const engine::Transform* child : upgrade_->transform()->children())
      copies +=
          child->gameObject()->name == upgrade_->upgradeParticle->name && child->gameObject()->activeSelf();
    return copies;
  }

  HeroTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  HeroUIController* panel_ = nullptr;
  UpgradeHeroController* upgrade_ = nullptr;
  int currencyBarRefreshes_ = 0;
};

// Coins are rate × level plus 1000 for each full ten levels: level 25 costs 2500 + 2000 = 4500.
// Gems are rate × level plus 5 for each full ten: 50 + 10 = 60. The two differ without a rate: the
// coin step is still charged, while a gem rate of zero or below makes the whole gem price 0, step
// included.
TEST_F(UpgradeHeroControllerTest, ALevelsPriceStepsUpEveryTenLevels) {
  struct Case {
    const char* what;
    int level;
    int goldLvUp;
    int gemLvUp;
    int64_t coins;
    int64_t gems;
    bool coinsShown;
    bool gemsShown;
    const char* coinText;
    const char* gemText;
  };
  const std::vector<Case> cases = {
      {"level 9", 9, 100, 2, 900, 18, true, true, "900", "18"},
      {"level 10 takes the first step", 10, 100, 2, 2000, 25, true, true, "2,000", "25"},
      {"level 25", 25, 100, 2, 4500, 60, true, true, "4,500", "60"},
      {"no coin rate at level 20: the step is still charged", 20, 0, 2, 2000, 50, true, true, "2,000", "50"},
      {"no coin rate below ten", 5, 0, 2, 0, 10, false, true, nullptr, "10"},
      {"no gem rate", 12, 100, 0, 2200, 0, true, false, "2,200", nullptr},
      {"a negative gem rate", 12, 100, -3, 2200, 0, true, false, "2,200", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EvolutionLevel tier;
    tier.goldLvUp = c.goldLvUp;
    tier.gemLvUp = c.gemLvUp;
    EXPECT_EQ(hero_tiers::LevelUpCoins(tier, c.level), c.coins);
    EXPECT_EQ(hero_tiers::LevelUpGems(tier, c.level), c.gems);

    // The wallet is empty in each case, so the prices shown do not depend on what the player can
    // pay.
    Show(c.level, 0, 0, c.goldLvUp, c.gemLvUp);
    // A price of 0 hides its whole group, which is why those cases carry no text to compare.
    EXPECT_EQ(upgrade_->goldUpgrade->activeSelf(), c.coinsShown);
    EXPECT_EQ(upgrade_->gemUpgrade->activeSelf(), c.gemsShown);
    if (c.coinText) {
      EXPECT_EQ(PriceOf(upgrade_->goldUpgrade), c.coinText);
    }
    if (c.gemText) {
      EXPECT_EQ(PriceOf(upgrade_->gemUpgrade), c.gemText);
    }
  }
}

TEST_F(UpgradeHeroControllerTest, ThePanelShowsTheGainsOfOneLevel) {
  Show(3, 0, 0);
  EXPECT_EQ(upgrade_->lblIncreaseDamage->text, "+5");
  EXPECT_EQ(upgrade_->lblIncreaseRate->text, "+2");
  EXPECT_EQ(upgrade_->lblIncreaseCrit->text, "+1");
  EXPECT_EQ(upgrade_->lblIncreaseArmor->text, "+2");
  EXPECT_EQ(upgrade_->lblIncreaseBlood->text, "+50");
  EXPECT_EQ(Caption(), "Upgrade");
  // The button stays usable with an empty wallet. A shortage is answered by an alert on the click;
  // only the level cap switches the button off.
  EXPECT_TRUE(upgrade_->btnUpgrade->interactable);
}

// With both short, only the gem alert may appear. The other two cases miss their price by exactly
// one, 59 of 60 gems and 4499 of 4500 coins, which fixes the limit from below.
TEST_F(UpgradeHeroControllerTest, GemsAreTestedBeforeCoinsAndAShortageChangesNothing) {
  struct Case {
    const char* what;
    int coins;
    int gems;
    bool gemAlert;
    bool coinAlert;
  };
  // Level 25: 4500 coins and 60 gems.
  const std::vector<Case> cases = {
      {"short of both", 0, 0, true, false},
      {"short of gems", 1000000, 59, true, false},
      {"short of coins", 4499, 60, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ranger = Show(25, c.coins, c.gems);
    ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
    EXPECT_EQ(bed_.NoGemAlertShown(), c.gemAlert);
    EXPECT_EQ(bed_.NoCoinsAlertShown(), c.coinAlert);
    EXPECT_EQ(ranger->level, 25);
    EXPECT_EQ(bed_.player().money, c.coins);
    EXPECT_EQ(bed_.player().diamond, c.gems);
    // The saved row is read as well as the model in memory, so a level written before the price
    // was tested would show up here.
    EXPECT_EQ(bed_.StoredHero(kRanger).level, 25);
    EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 0);
  }
}

TEST_F(UpgradeHeroControllerTest, OneLevelTakesCoinsAndGemsEvenToTheLastCoinAndSavesTheHero) {
  // Coins equal to the price are enough here: 4500 - 4500 = 0 and 61 - 60 = 1. The max count is
  // stricter and wants its total below the coins.
  auto ranger = Show(25, 4500, 61);
  ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
  EXPECT_FALSE(bed_.NoCoinsAlertShown());
  EXPECT_EQ(ranger->level, 26);
  EXPECT_EQ(bed_.player().money, 0);
  EXPECT_EQ(bed_.player().diamond, 1);
  // The wallet and the hero are saved separately, so both stored rows are compared with the values
  // in memory.
  EXPECT_EQ(bed_.StoredPlayer().money, 0);
  EXPECT_EQ(bed_.StoredPlayer().diamond, 1);
  EXPECT_EQ(bed_.StoredHero(kRanger).level, 26);
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 1);
  EXPECT_EQ(bed_.SoundsPlayed("Level up item"), 1);
  EXPECT_EQ(Effects(), 1);
  EXPECT_EQ(currencyBarRefreshes_, 1);
  EXPECT_EQ(panel_->_txtLevel->text, "Level 26") << "the hero panel shows the new level";
  // Level 26 costs 2600 + 2000 = 4600.
  EXPECT_EQ(PriceOf(upgrade_->goldUpgrade), "4,600") << "and the next price";
  // The effect is there right after the click and has to be gone 2.1 seconds later.
  bed_.host().Advance(2.1);
  EXPECT_EQ(Effects(), 0);
}

// At level 20 with a coin rate of 0 the price is 0 + 2000 coins and 40 + 10 gems. One coin short
// raises the alert and leaves the gems untouched, so nothing is taken until both tests have
// passed. With 2500 coins and 100 gems the level leaves 500 and 50.
TEST_F(UpgradeHeroControllerTest, ATierWithoutACoinRateStillTestsAndChargesTheTenLevelStep) {
  auto ranger = Show(20, 1999, 100, 0, 2);
  ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
  EXPECT_TRUE(bed_.NoCoinsAlertShown());
  EXPECT_EQ(ranger->level, 20);
  EXPECT_EQ(bed_.player().diamond, 100);

  bed_.CloseAlerts();
  bed_.Wallet(2500, 100);
  ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
  EXPECT_EQ(ranger->level, 21);
  EXPECT_EQ(bed_.player().money, 500);
  EXPECT_EQ(bed_.player().diamond, 50);
}

// Levels are added while the running total is strictly below the coins. From level 1 the prices
// run 100, 200, 300, 400: with 1000 coins the fourth would make the total exactly 1000, so three
// levels for 600 are offered, and 1001 coins allow all four. From level 9 to the cap the 21 levels
// cost 39900 plus steps of 10 × 1000 and 10 × 2000, together 69900, which the label shortens to
// 70K.
TEST_F(UpgradeHeroControllerTest, TheMaxOfferCountsLevelsWhileTheTotalStaysBelowTheCoins) {
  struct Case {
    const char* what;
    int level;
    int coins;
    bool offered;
    int levels;
    int64_t total;
    const char* price;
  };
  // Tier 1 caps at 30 and costs 100 × L coins, with 1000 more from level 10 and 2000 from level 20.
  const std::vector<Case> cases = {
      {"the fourth level would bring the total to the coins", 1, 1000, true, 3, 600, "600"},
      {"one coin more pays the fourth", 1, 1001, true, 4, 1000, "1,000"},
      {"exactly the price of two levels counts one", 1, 300, false, 1, 100, nullptr},
      {"no coins", 1, 0, false, 0, 0, nullptr},
      {"the cap ends the count, the ten-level steps included", 9, 10000000, true, 21, 69900, "70K"},
      {"two levels left", 28, 10000000, true, 2, 9700, "9,700"},
      {"one level left", 29, 10000000, false, 0, 0, nullptr},
      {"at the cap", 30, 10000000, false, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No gems are held in any case, and the offer still appears: it is counted from coins alone.
    Show(c.level, c.coins, 0);
    EXPECT_EQ(MaxOffered(), c.offered);
    // A count of one is kept in the fields though the button stays hidden, as with 300 coins. With
    // fewer than two levels left to the cap the count and total are 0, however many coins there
    // are.
    EXPECT_EQ(upgrade_->numbMaxLevelCanUpgrade, c.levels);
    EXPECT_EQ(upgrade_->coinsLvUpMax, c.total);
    if (c.price) {
      EXPECT_EQ(upgrade_->lblUpgradeMaxPrice->text, c.price);
    }
  }
}

// Levels 1 to 4 cost 100 + 200 + 300 + 400 = 1000, so the hero reaches level 5 and 1 of 1001 coins
// is left. The quest counter rises by one for the whole purchase, while the event carries the
// number of levels in "numb".
TEST_F(UpgradeHeroControllerTest, TheMaxLevelUpChargesCoinsOnlyAndCountsOnce) {
  auto ranger = Show(1, 1001, 500);
  ASSERT_TRUE(bed_.host().Click(kMaxButton));
  EXPECT_EQ(ranger->level, 5);
  EXPECT_EQ(bed_.player().money, 1);
  EXPECT_EQ(bed_.player().diamond, 500) << "no gems, though the tier has a gem rate";
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 1) << "four levels, one upgrade";
  ASSERT_EQ(analytics_->events.size(), 1u);
  EXPECT_EQ(analytics_->events[0], (platform::AnalyticsDouble::Event{
                                       "upgrade_hero", {{"id", "1"}, {"numb", "4"}, {"success", "1"}}}));
  EXPECT_EQ(bed_.StoredHero(kRanger).level, 5);
  EXPECT_EQ(bed_.StoredPlayer().money, 1);
  EXPECT_EQ(bed_.SoundsPlayed("Level up item"), 1);
  EXPECT_FALSE(MaxOffered()) << "the refresh counts again: one coin buys nothing";
}

// The count made when the hero was shown can be out of date by the time of the click, so the
// level-up counts again from the present coins. The stored three levels for 600 shrink to two for
// 300, which leaves 50 of the 350 coins.
TEST_F(UpgradeHeroControllerTest, ACountTheCoinsNoLongerCoverIsRedoneAndSpendsNothingBelowTwoLevels) {
  auto ranger = Show(1, 1000, 0);
  ASSERT_EQ(upgrade_->numbMaxLevelCanUpgrade, 3);
  bed_.Wallet(350, 0);  // spent elsewhere: 100 and 200 still fit below 350
  ASSERT_TRUE(bed_.host().Click(kMaxButton));
  EXPECT_EQ(ranger->level, 3);
  EXPECT_EQ(bed_.player().money, 50);
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 1);

  // Counted at two levels again, then the coins fall to the price of one.
  bed_.Wallet(1000, 0);
  // Wallet alone does not redo the offer; the reload does. From level 3 the prices are 300, 400
  // and 500, so 1000 coins give two levels for 700.
  panel_->ReloadData();
  ASSERT_TRUE(MaxOffered());
  bed_.Wallet(350, 0);
  analytics_->events.clear();
  // With 350 coins only the 300 for one level fits. A recount below two levels ends the call
  // before anything is spent, saved, counted or reported, even though 350 coins would pay for a
  // single level.
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(ranger->level, 3);
  EXPECT_EQ(bed_.player().money, 350);
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 1);
}

// The max level-up takes the hero from 28 to the tier's cap of 30, and the refresh after it
// switches the panel to its capped state.
TEST_F(UpgradeHeroControllerTest, AtTheCapTheLevelUpIsOffAndDoesNothing) {
  auto ranger = Show(28, 10000000, 1000);
  ASSERT_TRUE(bed_.host().Click(kMaxButton));
  EXPECT_EQ(ranger->level, 30);
  EXPECT_FALSE(MaxOffered());
  EXPECT_FALSE(upgrade_->btnUpgrade->interactable);
  EXPECT_EQ(Caption(), "Max level");
  EXPECT_TRUE(panel_->btnEvolution->activeSelf()) << "the hero panel offers the evolution";

  const int coins = bed_.player().money;
  // Called directly because the button is off by now. The method has to refuse at the cap by
  // itself, without relying on the button, and the large wallet rules out a shortage as the
  // reason.
  upgrade_->UpgradeHero();
  EXPECT_EQ(ranger->level, 30);
  EXPECT_EQ(bed_.player().money, coins);
}

TEST_F(UpgradeHeroControllerTest, AHeroWithoutARowIsNotLevelled) {
  bed_.Wallet(1000000, 1000);
  // This paladin comes from the game's content and has no row among the player's heroes.
  auto paladin = bed_.ContentHero(hero_testing::kPaladin);
  paladin->level = 5;
  upgrade_->SetHeroData(paladin, nullptr);
  // The offer is still shown for such a hero, so it is the level-up methods that must stop for
  // want of a row. The wallet covers either purchase, which leaves the row as the only obstacle.
  ASSERT_TRUE(MaxOffered());
  upgrade_->UpgradeHero();
  upgrade_->UpgradeMaxLevel();
  EXPECT_EQ(paladin->level, 5);
  EXPECT_EQ(bed_.player().money, 1000000);
  EXPECT_EQ(bed_.player().diamond, 1000);
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 0);
  // Neither call may create a row on the way.
  EXPECT_TRUE(bed_.model().listMainHeroesDB.empty());
}

TEST_F(UpgradeHeroControllerTest, AnAllyIsLevelledOnItsOwnRowAndCountedAsAnAlly) {
  // Two rows of one ally, both at level 4, are told apart only by their row numbers 6 and 8. A
  // level saved by ally instead of by row would reach the wrong copy or both.
  auto ally = bed_.OwnAlly(6, 4);
  bed_.OwnAlly(8, 4);
  bed_.Wallet(1000000, 1000);
  panel_->SetHeroData(ally);
  ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
  EXPECT_EQ(ally->level, 5);
  EXPECT_EQ(bed_.StoredAlly(6).level, 5);
  EXPECT_EQ(bed_.StoredAlly(8).level, 4) << "the other copy of the same ally";
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Allies), 1);
  EXPECT_EQ(bed_.UpgradesCounted(UpgradeQuestTarget::Heroes), 0);

  ASSERT_TRUE(bed_.host().Click(kMaxButton));
  // Both clicks together leave a single event, under the allies' own name.
  ASSERT_EQ(analytics_->events.size(), 1u);
  EXPECT_EQ(analytics_->events[0].name, "upgrade_allies");
  // Compared with the model instead of a number, since how many levels the purchase brings depends
  // on the ally's tier.
  EXPECT_EQ(bed_.StoredAlly(6).level, ally->level);
}

TEST_F(UpgradeHeroControllerTest, ANewStartReadsTheLevelledHeroAndTheWalletBack) {
  bed_.player().Tutorial = 9;  // a returning player, whose wallet a start keeps
  Show(25, 10000, 100);
  ASSERT_TRUE(bed_.host().Click(kUpgradeButton));
  bed_.host().Step();

  data::PlayerModel& restarted = bed_.Restart();
  EXPECT_EQ(restarted.listMainHeroesDB.at(kRanger)->level, 26);
  // 10000 - 4500 = 5500 coins and 100 - 60 = 40 gems.
  EXPECT_EQ(restarted._playerdata->money, 5500);
  EXPECT_EQ(restarted._playerdata->diamond, 40);
  // After a start the hero is reachable both through the map of rows and through the character
  // list. Both have to carry the saved level, so the second is searched as well.
  std::shared_ptr<CharacterModel> copy;
  for (const auto& hero : restarted.listMainCharacter.listCharacters)
    if (hero->charID == kRanger) copy = hero;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->level, 26);
}

}  // namespace
}  // namespace game::management
