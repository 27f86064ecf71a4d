// The boss-hunter victory popup: the records a win writes, the reveal step by step, the level's coins
// and gems with the VIP half, the prize drawn and claimed once, the double coins through the advert
// front, and the way home.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/live/BossHunterTestSupport.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "game/shop/admanager.h"

namespace game::live {
namespace {

using data::EventPrizeModel;
using data::EventPrizeType;
using data::GameItemsType;
using shop::TreaSureModel;

class BossHunterWinTest : public test::BossHunterFixture {
 public:
  static bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  static bool Pressable(const engine::ObjectRef<engine::GameObject>& button) {
    return button->GetComponent<engine::ui::Button>()->interactable;
  }
  static std::string Money(int amount) { return services::MPHelper::FormatGameMoney(amount); }
  static int CountPlayed(const std::string& clip) {
    const auto& played = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  /// The reward counter's VIP text, while it shows.
  std::string AddMoneyText() {
    engine::GameObject* counter = app().popupAddMoney.Get();
    if (!counter || !counter->activeSelf()) return "(not shown)";
    const auto* view = counter->GetComponent<shell::PopupAddMoneyUI>();
    return view->lblVips.empty() ? "" : view->lblVips.front()->text;
  }
  void PutAwayAddMoney() {
    if (engine::GameObject* counter = app().popupAddMoney.Get()) counter->SetActive(false);
  }
  static std::shared_ptr<EventPrizeModel> Prize(EventPrizeType type, int minValue, int maxValue, int fixValue,
                                                GameItemsType rarity = GameItemsType::Common) {
    auto prize = std::make_shared<EventPrizeModel>();
    prize->id = 7;
    prize->name = "Test prize";
    prize->prizeType = type;
    prize->minValue = minValue;
    prize->maxValue = maxValue;
    prize->fixValue = fixValue;
    prize->PrizeRare = rarity;
    return prize;
  }
  /// A won battle revealed to its prize step, with `prize` in place of the one drawn.
  PopupWinBossHunterUI* WinWithPrize(const std::shared_ptr<EventPrizeModel>& prize) {
    ChooseBoss(21, 1);
    PopupWinBossHunterUI* win = ShowWin();
    Reveal();
    EXPECT_NE(nullptr, win->eventPrize) << "the shipped rates always draw a prize";
    win->eventPrize = prize;
    PutAwayAddMoney();
    return win;
  }
};

TEST_F(BossHunterWinTest, AWinCountsOnItsLevelsRowAndAWinAtTheHighestLevelOpenOpensTheNext) {
  struct Case {
    const char* name;
    int level;
    int starAfter;
  };
  // One after the other on the same boss: the first unlocks level 4, the second, below it, does not.
  const Case cases[] = {{"a win at the highest unlocked level 3", 3, 4}, {"a win at level 2", 2, 4}};
  bosses().GetBossDetailWithID(21)->star = 3;
  bosses().UpgradeBossDetailModel(*bosses().GetBossDetailWithID(21));
  StartBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseBoss(21, c.level);
    PopupWinBossHunterUI* win = ShowWin();
    host().Step(2);
    EXPECT_EQ(c.starAfter, StoredDetail(21).star);
    EXPECT_EQ(c.starAfter, bosses().GetBossDetailWithID(21)->star);
    const auto row = StoredResult(21, c.level);
    ASSERT_TRUE(row);
    EXPECT_EQ(1, row->win);
    EXPECT_EQ(1, row->numbPlay);
    EXPECT_EQ(0, row->lose);
    EXPECT_EQ(win->_bossDBModel, bosses().GetBossHunterDBModel(21, c.level)) << "the manager's own row";
    engine::Destroy(win->gameObject());
    host().Step();
  }
  // Each win counted on its own level's row only.
  EXPECT_EQ(1, StoredResult(21, 3)->win);
  EXPECT_EQ(1, StoredResult(21, 2)->win);
  EXPECT_EQ(1, StoredDetail(22).star) << "another boss is untouched";
}

TEST_F(BossHunterWinTest, TheRevealShowsStarsThenRewardsThenRankThenPrize) {
  // Times from ShowPopupWin, each checked a little before or after a step (a wait ends on a frame).
  struct Step {
    double at;
    PopupWinStatus status;
    int stars;
    bool rewards;
    bool rank;
    bool prize;
  };
  const Step steps[] = {
      {0.0, PopupWinStatus::showStar, 0, false, false, false},
      {0.55, PopupWinStatus::showStar, 0, false, false, false},
      {0.7, PopupWinStatus::showStar, 1, false, false, false},
      {1.05, PopupWinStatus::showStar, 1, false, false, false},
      {1.2, PopupWinStatus::showStar, 2, false, false, false},
      {1.55, PopupWinStatus::showStar, 2, false, false, false},
      {1.75, PopupWinStatus::showStar, 3, false, false, false},
      {2.65, PopupWinStatus::showStar, 3, false, false, false},
      {2.85, PopupWinStatus::showReward, 3, true, false, false},
      {2.95, PopupWinStatus::showReward, 3, true, false, false},
      {3.15, PopupWinStatus::showReward, 3, true, true, false},
      {3.5, PopupWinStatus::showButton, 3, true, true, true},
  };
  ChooseBoss(21, 1);
  StartBattle();
  PopupWinBossHunterUI* win = ShowWin();
  double now = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.at) + " s");
    host().Advance(step.at - now);
    now = step.at;
    EXPECT_EQ(step.status, win->curPopupStatus);
    int stars = 0;
    for (const auto& star : win->listStar) stars += Shown(star) ? 1 : 0;
    EXPECT_EQ(step.stars, stars);
    int bursts = 0;
    for (const auto& burst : win->listStarParticle) bursts += Shown(burst) ? 1 : 0;
    EXPECT_EQ(step.stars, bursts);
    EXPECT_EQ(step.rewards, Shown(win->rewardObj));
    EXPECT_EQ(step.rank, win->lblRank->gameObject()->activeInHierarchy());
    EXPECT_EQ(step.prize, Shown(win->prizeItems));
    EXPECT_FALSE(Shown(win->buttonObj)) << "a drawn prize keeps the footer back until it is claimed";
  }
  EXPECT_EQ(3, win->numbStar);
  EXPECT_EQ(3, CountPlayed("star_explore"));
  EXPECT_EQ(1, CountPlayed("You Win (5)"));
  ASSERT_NE(nullptr, win->eventPrize);
  EXPECT_EQ(PopupWinBossHunterUI::kPrizeName, win->lblPrizeName->text);
  EXPECT_TRUE(Shown(win->btnClaimPrize));
  EXPECT_FALSE(Shown(win->btnUpgradeHero));
}

TEST_F(BossHunterWinTest, TheOpenedPopupRunsAtNormalSpeedWithItsCaptionsInTheLanguage) {
  ChooseBoss(21, 1);
  StartBattle();
  engine::Time::SetTimeScale(0.2f);  // the boss's slow death
  PopupWinBossHunterUI* win = ShowWin();
  host().Step();
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_EQ("REWARDS", win->langRewared->text);
  EXPECT_EQ("Home", win->langHome->text);
  EXPECT_EQ("Upgrade", win->langUpgrade->text);
}

TEST_F(BossHunterWinTest, ThePlayTimeIsWholeSecondsAndTheRankIsTheBossesRankingText) {
  struct Case {
    float timePlay;
    const char* text;
  };
  const Case cases[] = {{83.9f, "83 s"}, {0.4f, "0 s"}, {125.0f, "125 s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ChooseBoss(21, 3);
    StartBattle(c.timePlay);
    PopupWinBossHunterUI* win = ShowWin();
    EXPECT_EQ(c.text, win->lblTimePlay->text);
    // Boss 21 at level 3 scores 5 + 5 × 3 = 20: the first rank, with 20 %.
    EXPECT_EQ("You did better than 20% of players.", win->lblRank->displayedText());
  }
}

TEST_F(BossHunterWinTest, TheLevelsCoinsAndGemsArePaidWithHalfTheCoinsAgainForVip) {
  struct Case {
    const char* name;
    int vipLevel;
    int coinRefund;
    int gemRefund;
    int coinBonus;
    bool vipMark;
  };
  const Case cases[] = {
      {"VIP: 5001 + 2500", 2, 5001, 12, 7501, true},
      {"a normal player", 1, 5001, 12, 5001, false},
      {"VIP level 0 is not VIP", 0, 5001, 12, 5001, false},
      {"VIP without gems", 3, 3000, 0, 4500, true},
      {"no coins", 1, 0, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseBoss(22, 2);
    ChosenLevel().coinRefund = c.coinRefund;
    ChosenLevel().gemRefund = c.gemRefund;
    NoPrize();
    player().vipLevel = c.vipLevel;
    const int money = player().money;
    const int diamond = player().diamond;
    StartBattle();
    PopupWinBossHunterUI* win = ShowWin();
    EXPECT_EQ(c.coinBonus, win->coinBonus);
    // Paid with the win's records; the reveal shows them.
    EXPECT_EQ(money + c.coinBonus, player().money);
    EXPECT_EQ(diamond + c.gemRefund, player().diamond);
    const data::PlayerDataModel stored = Stored();
    EXPECT_EQ(money + c.coinBonus, stored.money);
    EXPECT_EQ(diamond + c.gemRefund, stored.diamond);

    Reveal();
    EXPECT_EQ(c.coinBonus > 0, Shown(win->itemCoins->gameObject()));
    EXPECT_EQ(Money(c.coinBonus), win->itemCoins->lblNumb->text);
    EXPECT_EQ(c.gemRefund > 0, Shown(win->itemGems->gameObject()));
    EXPECT_EQ(Money(c.gemRefund), win->itemGems->lblNumb->text);
    EXPECT_EQ(c.vipMark, Shown(win->iconVip));
    EXPECT_EQ(money + c.coinBonus, player().money) << "the reveal pays nothing more";
  }
}

TEST_F(BossHunterWinTest, WithoutAPrizeThePrizeAreaStaysHiddenAndTheFooterShowsAtOnce) {
  ChooseBoss(21, 1);
  NoPrize();
  StartBattle();
  PopupWinBossHunterUI* win = ShowWin();
  host().Advance(test::kToRewards + test::kToPrize - 0.05);
  EXPECT_FALSE(Shown(win->buttonObj));
  host().Advance(0.05 + 8 * test::kFrame);
  EXPECT_EQ(PopupWinStatus::showButton, win->curPopupStatus);
  EXPECT_EQ(nullptr, win->eventPrize);
  EXPECT_FALSE(Shown(win->prizeItems));
  EXPECT_TRUE(Shown(win->buttonObj));
  EXPECT_TRUE(ActivePath(test::kWinPanel + "/buttonObj/ButtonHome"));
  EXPECT_TRUE(ActivePath(test::kWinPanel + "/buttonObj/btnX2Coins"));
  EXPECT_FALSE(ActivePath(test::kWinPanel + "/buttonObj/btnUpgradeHero"));
  // Nothing to claim.
  const int money = player().money;
  win->claimPrize();
  EXPECT_EQ(money, player().money);
}

TEST_F(BossHunterWinTest, APrizeOfCoinsGemsOrTicketsPaysItsAmountTimesTheVipMultiplier) {
  struct Case {
    const char* name;
    EventPrizeType type;
    int minValue;
    int maxValue;
    int fixValue;
    int vipLevel;
    int zone;
    int coins;
    int gems;
    int tickets;
    const char* text;
  };
  const Case cases[] = {
      {"coins 2500 to 2600 in zone 5 for VIP: 2 thousands x 2 x 2", EventPrizeType::coins, 2500, 2600, 0, 2,
       5, 8000, 0, 0, "Vip X2"},
      {"coins 2500 to 2600 in zone 1 for a normal player", EventPrizeType::coins, 2500, 2600, 0, 1, 1, 2000,
       0, 0, ""},
      {"a fixed 1234 coins are not cut to thousands", EventPrizeType::coins, 0, 0, 1234, 1, 5, 1234, 0, 0,
       ""},
      {"a fixed 30 gems for VIP level 1", EventPrizeType::gem, 0, 0, 30, 1, 1, 0, 30, 0, ""},
      {"a fixed 30 gems for VIP level 0: doubled", EventPrizeType::gem, 0, 0, 30, 0, 1, 0, 60, 0, "Vip X2"},
      {"3 raid tickets for VIP", EventPrizeType::raidTicket, 0, 0, 3, 2, 1, 0, 0, 6, "Vip X2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().vipLevel = c.vipLevel;
    player().zoneID = c.zone;
    PopupWinBossHunterUI* win = WinWithPrize(Prize(c.type, c.minValue, c.maxValue, c.fixValue));
    const int money = player().money;
    const int diamond = player().diamond;
    const int tickets = player().raidTicket;
    const int collected = CountPlayed("Collect reward");
    ASSERT_TRUE(host().Click(test::kWinPanel + "/prizeItems/btnClaimPrize"));
    EXPECT_EQ(money + c.coins, player().money);
    EXPECT_EQ(diamond + c.gems, player().diamond);
    EXPECT_EQ(tickets + c.tickets, player().raidTicket);
    const data::PlayerDataModel stored = Stored();
    EXPECT_EQ(money + c.coins, stored.money);
    EXPECT_EQ(diamond + c.gems, stored.diamond);
    EXPECT_EQ(tickets + c.tickets, stored.raidTicket);
    EXPECT_EQ(c.text, AddMoneyText());
    EXPECT_EQ(collected + 1, CountPlayed("Collect reward"));
    EXPECT_TRUE(Shown(win->buttonObj));
    EXPECT_FALSE(Shown(win->btnClaimPrize));
    engine::Destroy(win->gameObject());
    host().Step();
  }
}

TEST_F(BossHunterWinTest, ABoxPrizeOpensItsBoxesInTheLootBoxPopup) {
  struct Case {
    EventPrizeType type;
    GameItemsType rarity;
    TreaSureModel::TreasureType kind;
    int vipLevel;
    int boxes;
  };
  const Case cases[] = {
      {EventPrizeType::allies, GameItemsType::Rare, TreaSureModel::TreasureType::Silver, 1, 2},
      {EventPrizeType::items, GameItemsType::Epic, TreaSureModel::TreasureType::Gold, 2, 4},
      {EventPrizeType::material, GameItemsType::Common, TreaSureModel::TreasureType::Wooden, 1, 2},
      {EventPrizeType::allItem, GameItemsType::Legendary, TreaSureModel::TreasureType::Platium, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    player().vipLevel = c.vipLevel;
    auto prize = Prize(c.type, 0, 0, 2, c.rarity);
    prize->listItemsNormal.resize(3);
    PopupWinBossHunterUI* win = WinWithPrize(prize);
    const int money = player().money;
    ASSERT_TRUE(host().Click(test::kWinPanel + "/prizeItems/btnClaimPrize"));
    engine::GameObject* detail = app().popupItemDetail.Get();
    ASSERT_NE(nullptr, detail);
    EXPECT_TRUE(detail->activeSelf());
    const auto* box = detail->GetComponentInChildren<shop::PopupLootBoxInfo>(true);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->curLootBox);
    EXPECT_EQ(107, box->curLootBox->id);
    EXPECT_EQ("Test prize", box->curLootBox->name);
    EXPECT_EQ(c.kind, box->curLootBox->treasureType);
    EXPECT_FLOAT_EQ(100, box->curLootBox->normalRare);
    EXPECT_EQ(3u, box->curLootBox->listItemsNormal.size());
    EXPECT_EQ(c.boxes, box->numbLootBoxOpen);
    EXPECT_EQ(money, player().money) << "the boxes pay what they hold, not the popup";
    EXPECT_TRUE(Shown(win->buttonObj));
    detail->SetActive(false);
    engine::Destroy(win->gameObject());
    host().Advance(5);
  }
}

TEST_F(BossHunterWinTest, APrizeOfAnUnknownKindPaysNothingAndShowsTheFooter) {
  for (int kind : {0, 8}) {
    SCOPED_TRACE(kind);
    PopupWinBossHunterUI* win = WinWithPrize(Prize(static_cast<EventPrizeType>(kind), 0, 0, 50));
    const data::PlayerDataModel before = player();
    win->claimPrize();
    EXPECT_EQ(before.money, player().money);
    EXPECT_EQ(before.diamond, player().diamond);
    EXPECT_EQ(before.raidTicket, player().raidTicket);
    EXPECT_EQ("(not shown)", AddMoneyText());
    EXPECT_TRUE(Shown(win->buttonObj));
    engine::Destroy(win->gameObject());
    host().Step();
  }
}

TEST_F(BossHunterWinTest, APrizeIsClaimedOncePerVictory) {
  player().vipLevel = 1;
  PopupWinBossHunterUI* win = WinWithPrize(Prize(EventPrizeType::gem, 0, 0, 30));
  const int diamond = player().diamond;
  ASSERT_TRUE(host().Click(test::kWinPanel + "/prizeItems/btnClaimPrize"));
  EXPECT_EQ(diamond + 30, player().diamond);
  EXPECT_FALSE(ActivePath(test::kWinPanel + "/prizeItems/btnClaimPrize")) << "the claim button is gone";
  win->claimPrize();
  EXPECT_EQ(diamond + 30, player().diamond);
  EXPECT_EQ(diamond + 30, Stored().diamond);
}

TEST_F(BossHunterWinTest, TheDoubleCoinsVideoPaysTheVictorysCoinsOnceMore) {
  ChooseBoss(21, 1);
  ChosenLevel().coinRefund = 3000;
  NoPrize();
  player().vipLevel = 1;
  engine::PlayerPrefs::SetInt("AdsDailyGift", 1);
  StartBattle();
  PopupWinBossHunterUI* win = ShowWin();
  Reveal();
  PutAwayAddMoney();
  ASSERT_EQ(win, PopupWinBossHunterUI::ins());
  ASSERT_TRUE(Pressable(win->btnX2Coins));
  const int money = player().money;

  ASSERT_TRUE(host().Click(test::kWinPanel + "/buttonObj/btnX2Coins"));
  host().Advance(0.5);
  EXPECT_EQ(money + 3000, player().money);
  EXPECT_EQ(money + 3000, Stored().money);
  EXPECT_EQ(Money(6000), win->itemCoins->lblNumb->text);
  EXPECT_FALSE(Shown(win->btnX2Coins));
  EXPECT_FALSE(Pressable(win->btnX2Coins));
  EXPECT_EQ(1, StoredX2CoinsOnWin());
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("AdsDailyGift"));
  EXPECT_EQ("", AddMoneyText());

  // A reward reported again pays nothing more.
  engine::PlayerPrefs::SetInt("RewardKey", PopupWinBossHunterUI::kVideoPlacement);
  shop::admanager::instance()->rewardOfRewardedVideo();
  EXPECT_EQ(money + 3000, player().money);
  EXPECT_EQ(1, StoredX2CoinsOnWin());
}

TEST_F(BossHunterWinTest, WithoutNetworkTheDoubleCoinsButtonShowsButCannotBePressed) {
  ChooseBoss(21, 1);
  NoPrize();
  Offline();
  StartBattle();
  PopupWinBossHunterUI* win = ShowWin();
  Reveal();
  EXPECT_TRUE(Shown(win->btnX2Coins));
  EXPECT_FALSE(Pressable(win->btnX2Coins));
}

TEST_F(BossHunterWinTest, TheHomeButtonLeadsToTheLobby) {
  ChooseBoss(21, 1);
  NoPrize();
  StartBattle();
  ShowWin();
  Reveal();
  ASSERT_TRUE(host().Click(test::kWinPanel + "/buttonObj/ButtonHome"));
  for (int frame = 0; frame < 600 && app().IsSwitchingScene(); ++frame) host().Step();
  host().Step(2);
  EXPECT_EQ(PopupWinBossHunterUI::kBossSceneName, engine::SceneManager::GetActiveScene().name());
  EXPECT_NE(nullptr, host().Find("/BossSceneMarker"));
}

TEST_F(BossHunterWinTest, TheUpgradeButtonIsHiddenButItsActionOpensTheBattlesUpgradePopup) {
  engine::Templates::Register("BossWinTestUpgrade", [](engine::GameObject&) {});
  ChooseBoss(21, 1);
  StartBattle();
  battle::GamePlayController::GetInstance()->popupUpgradeTemplate = "BossWinTestUpgrade";
  PopupWinBossHunterUI* win = ShowWin();
  EXPECT_FALSE(Shown(win->btnUpgradeHero));
  win->UpgradeHEro();
  engine::GameObject* upgrade = battle::GamePlayController::GetInstance()->popupUpgrade.Get();
  ASSERT_NE(nullptr, upgrade);
  EXPECT_TRUE(upgrade->activeSelf());
}

TEST_F(BossHunterWinTest, WithoutAChosenBossNothingIsCountedOrPaidAndThePlayerCanLeave) {
  bosses().curBossHunter = nullptr;
  const int money = player().money;
  StartBattle();
  PopupWinBossHunterUI* win = ShowWin();
  host().Advance(4.0);
  EXPECT_EQ(money, player().money);
  EXPECT_TRUE(Shown(win->buttonObj));
  EXPECT_FALSE(Shown(win->rewardObj));
  EXPECT_TRUE(bosses().listBossHunterDBModel.empty());
}

TEST_F(BossHunterWinTest, ABoxPrizeIsANormalTierBoxOfItsRaritysKind) {
  struct Case {
    int rarity;
    TreaSureModel::TreasureType kind;
  };
  for (const Case& c :
       {Case{0, TreaSureModel::TreasureType::Wooden}, Case{1, TreaSureModel::TreasureType::Silver},
        Case{2, TreaSureModel::TreasureType::Gold}, Case{3, TreaSureModel::TreasureType::Platium}}) {
    SCOPED_TRACE(c.rarity);
    auto prize = Prize(EventPrizeType::items, 0, 0, 1, static_cast<GameItemsType>(c.rarity));
    prize->listItemsNormal.resize(2);
    const auto box = PopupWinBossHunterUI::CreateTreasureBoxPrize(*prize);
    EXPECT_EQ(c.kind, box->treasureType);
    EXPECT_FLOAT_EQ(100, box->normalRare);
    EXPECT_EQ(2u, box->listItemsNormal.size());
  }
}

}  // namespace
}  // namespace game::live
