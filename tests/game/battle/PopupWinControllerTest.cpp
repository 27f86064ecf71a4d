/*
 * Checks a won battle from payment to the way out: stars, coins, gems, progress, allies, drops,
 * the video offer, the tutorial and the buttons. A test usually picks a stage with Select, adjusts
 * its level or row, calls Win to open and pay the popup, and then Reveal to let the reward cells
 * appear. Results are compared in three places: the player in memory, the texts and cells on the
 * screen, and the rows in the database file. Baselines are therefore taken before Win, and level
 * bonuses must be set before it too. Many cases come from parameter tables whose rows hold the
 * inputs and the expected results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleEndTestSupport.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupWinController.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsDouble.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

using data::LevelMode;

using PopupWinControllerTest = battle_end::BattleEndTest;
constexpr const char* kPopup = battle_end::kWinPopup;

// Turns a path inside the popup's panel into a full scene path for TextOf, Click and similar
// calls. Shown takes the short path instead.
std::string InPopup(const std::string& path) { return std::string(kPopup) + "/Panel/" + path; }

// ---- Stars, coins and gems ----

struct PayCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  std::string name;
  LevelMode mode;
  int rowStars;    // the stage's best before the win
  bool wonOnHard;  // the stage was cleared on hard before
  float blood;     // the castle's hit points left, percent
  int vipLevel;
  int collected;  // coins picked up in the battle
  int starsShown;
  int coins;  // paid and shown
  int gems;   // paid; the gem cell shows only when above 0
  int rowStarsAfter;
};

class WinPayTest : public PopupWinControllerTest, public testing::WithParamInterface<PayCase> {};

TEST_P(WinPayTest, StarsCoinsAndGems) {
  const PayCase& c = GetParam();
  // Select hands out the level by reference, so the bonuses written here are the ones the win
  // pays. The three tiers differ, which makes a wrong tier visible in the sum.
  data::LevelModel& level = Select(2, 3, c.mode);
  level.bonusCoin1Star = 300;
  level.bonusCoin2Star = 400;
  level.bonusCoin3Star = 500;
  level.bonusGem1star = 1;
  level.bonusGem2Star = 7;
  level.bonusGem3Star = 12;
  std::shared_ptr<data::GameStageDBModel> row = Row(2, 3);
  // The earlier best is written to the stage row and saved before the win, because the win
  // compares itself with it.
  row->numbStar = c.rowStars;
  row->hardMode = c.wonOnHard ? 1 : 0;
  data::GameStageManager::GetInstance()->SaveGameStage(row);
  Player().vipLevel = c.vipLevel;
  const int money = Player().money;
  const int gems = Player().diamond;

  Win(c.blood, c.collected);
  Reveal();

  // Two different star counts are checked: this one reflects the castle's blood, while numbStar in
  // the saved row below follows the mode won.
  EXPECT_EQ(c.starsShown, StarsShown());
  EXPECT_EQ(c.coins, Player().money - money);
  EXPECT_EQ(c.gems, Player().diamond - gems);
  EXPECT_EQ(services::MPHelper::FormatGameMoney(c.coins),
            host().TextOf(InPopup("rewardObj/itemCoins/TextNumb")));
  EXPECT_EQ(c.gems > 0, Shown("rewardObj/itemGems"));
  // The star cell marks a better best result, not a win as such: it stays hidden when the row's
  // stars do not rise.
  EXPECT_EQ(c.rowStarsAfter > c.rowStars, Shown("rewardObj/itemStar"));
  EXPECT_EQ(c.vipLevel > 1, Shown("rewardObj/iconVip"));
  host().Step();
  // Read from the file after a step, so the checks below cover what a restart would find and not
  // just the objects in memory.
  const std::optional<data::GameStageDBModel> saved = SavedRow(2, 3);
  ASSERT_TRUE(saved);
  EXPECT_EQ(c.rowStarsAfter, saved->numbStar);
  EXPECT_EQ(1, saved->dailyPlay);
  EXPECT_EQ(money + c.coins, SavedPlayer().money);
  EXPECT_EQ(gems + c.gems, SavedPlayer().diamond);
}

// The mode picks the tier: Easy pays 300 coins and 1 gem, Normal 400 and 7, Hard 500 and 12. Gems
// come in the rows where the best rises, and then from that one tier: Hard from no stars pays 12,
// not 1 + 7 + 12. The blood values surround the steps of the star display, with 59 giving one
// star, 61 and 75 two, and 90 three.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinPayTest,
    testing::Values(
        // A normal win over a one-star best: two stars' coins and gems, the best becomes 2.
        PayCase{"NormalWinImprovesOneStarToTwo", LevelMode::Normal, 1, false, 100, 1, 0, 3, 400, 7, 2},
        // An easy win of a stage already cleared on hard: one star's coins, no gems, the best stays 3.
        PayCase{"EasyWinAfterHardPaysNoGems", LevelMode::Easy, 3, true, 100, 1, 0, 3, 300, 0, 3},
        // The stars shown tell the castle's state, whatever the mode paid.
        PayCase{"CastleAt75ShowsTwoStars", LevelMode::Hard, 0, false, 75, 1, 0, 2, 500, 12, 3},
        PayCase{"CastleAt90ShowsThreeStars", LevelMode::Easy, 0, false, 90, 1, 0, 3, 300, 1, 1},
        PayCase{"CastleAbove60ShowsTwoStars", LevelMode::Easy, 0, false, 61, 1, 0, 2, 300, 1, 1},
        PayCase{"CastleBelow60ShowsOneStar", LevelMode::Easy, 0, false, 59, 1, 0, 1, 300, 1, 1},
        // VIP level 2: 300 + 45 collected = 345, and half of it again, rounded down: 517.
        PayCase{"VipGetsHalfAgain", LevelMode::Easy, 1, false, 100, 2, 45, 3, 517, 0, 1},
        PayCase{"VipLevelOneIsANormalPlayer", LevelMode::Easy, 1, false, 100, 1, 45, 3, 345, 0, 1}),
    [](const testing::TestParamInfo<PayCase>& info) { return info.param.name; });

TEST_F(PopupWinControllerTest, ASecondNormalWinTheSameDayPaysCoinsOnlyAndCountsNoSecondPass) {
  data::LevelModel& level = Select(2, 3, LevelMode::Normal);
  level.bonusCoin2Star = 400;
  level.bonusGem2Star = 7;
  // Starts below the two stars of a Normal win, so the first win improves the best and the second
  // finds nothing left to improve.
  Row(2, 3)->numbStar = 1;
  const int passes = Stats().todayLevelPass;

  Win();
  Reveal();
  EXPECT_EQ(passes + 1, Stats().todayLevelPass);
  // Taken after the first win, so the differences below belong to the second one alone.
  const int money = Player().money;
  const int gems = Player().diamond;

  Select(2, 3, LevelMode::Normal);
  Win();
  Reveal();
  EXPECT_EQ(400, Player().money - money);
  EXPECT_EQ(0, Player().diamond - gems);
  EXPECT_FALSE(Shown("rewardObj/itemGems"));
  EXPECT_EQ(passes + 1, Stats().todayLevelPass);
  // The two daily figures differ on purpose: dailyPlay counts both wins of the stage,
  // todayLevelPass counts the stage once.
  EXPECT_EQ(2, Row(2, 3)->dailyPlay);
  EXPECT_EQ(1, Row(2, 3)->normalMode);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("player_happy", 0));
}

// A Hard win raises the general pass count and the hard one together. The second win of the same
// stage on that day raises neither.
TEST_F(PopupWinControllerTest, HardWinsCountTheHardPassOnceADay) {
  Select(2, 3, LevelMode::Hard);
  const int passes = Stats().todayLevelPass;
  const int hardPasses = Stats().todayLevelHardPass;
  Win();
  Select(2, 3, LevelMode::Hard);
  Win();
  EXPECT_EQ(passes + 1, Stats().todayLevelPass);
  EXPECT_EQ(hardPasses + 1, Stats().todayLevelHardPass);
  EXPECT_EQ(1, Row(2, 3)->hardMode);
}

// ---- Coins still flying to the counter at the win ----

TEST_F(PopupWinControllerTest, TheLastKillsCoinStillInTheAirIsPaidWithTheWinAndOnlyOnce) {
  data::LevelModel& level = Select(2, 3, LevelMode::Easy);
  level.bonusCoin1Star = 100;
  battle_end::OneCoinGnolls(level, 1);
  // Without the VIP half the sum stays readable: 100 + 10 + 1 = 111.
  Player().vipLevel = 1;
  host().Step();
  const int saved = SavedPlayer().money;
  const int money = Player().money;
  StartBattle();
  ASSERT_FALSE(HasFatalFailure());
  CastleIngameController::GetInstance()->_imortalMode = true;
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  driver->curMoney = 10;  // picked up earlier in the battle
  // Waits until the spawning is over and the last enemy is on the field. Killing it any earlier
  // would not end the battle.
  ASSERT_TRUE(RunUntil([driver] { return driver->checkEndGame && !driver->listEnemy.empty(); }, 5.0));

  driver->listEnemy[0]->DestroyEnemy();
  ASSERT_TRUE(RunUntil([] { return GamePlayController::GetInstance()->gameStatus == GameStatus::Win; }, 5.0));
  EXPECT_EQ(1, dropped_.total());
  // 100 for the star, the 10 picked up and the last kill's 1, in the one write of the win.
  EXPECT_EQ(111, Popup().coinBonus);
  EXPECT_EQ(111, Player().money - money);
  host().Step();
  // The file is checked before the coin lands and again afterwards; both times it must hold the
  // same 111.
  EXPECT_EQ(saved + 111, SavedPlayer().money);

  // The coin had been counted: the end of its flight pays nothing more.
  Reveal();
  EXPECT_EQ(111, Player().money - money);
  // The driver counts picked-up coins alone, 10 + 1. The star's 100 goes to the player and does
  // not pass through this counter.
  EXPECT_EQ(11, driver->curMoney);
  EXPECT_EQ("11", host().TextOf(battle_end::kCoinCounter)) << "the counter ends on what was paid";
  EXPECT_EQ(services::MPHelper::FormatGameMoney(111), host().TextOf(InPopup("rewardObj/itemCoins/TextNumb")));
  host().Step();
  EXPECT_EQ(saved + 111, SavedPlayer().money);
}

TEST_F(PopupWinControllerTest, ZoneOneStageTenPaysItsStarCoinsAndEveryCoinItsEnemiesDropped) {
  // The stage as shipped, whose boss falls last: its drop is in the air when the popup opens.
  const data::LevelModel& level = Select(1, 10, LevelMode::Easy);
  // A VIP's extra half would break the plain sum checked at the end.
  ASSERT_LE(Player().vipLevel, 1) << "a new player is no VIP";
  // The battle has to play itself, so both automatic modes are set before it starts.
  engine::PlayerPrefs::SetInt("AutoAttack", 1);
  engine::PlayerPrefs::SetInt("AutoSkill", 1);
  host().Step();
  const int saved = SavedPlayer().money;
  StartBattle();
  ASSERT_FALSE(HasFatalFailure());
  // The coins are under test here, not the balance: the castle holds whatever the heroes let through.
  CastleIngameController::GetInstance()->_imortalMode = true;

  auto won = [] { return GamePlayController::GetInstance()->gameStatus == GameStatus::Win; };
  int flyingAtTheWin = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The win is tested first, so flyingAtTheWin keeps the number from the last look before
        // the popup opened and is not overwritten afterwards.
        if (won()) return true;
        flyingAtTheWin = dropped_.flying();
        return false;
      },
      900.0))
      << "the stage was not won";
  // A condition that is never met turns RunUntil into a plain wait of four seconds; its result is
  // of no interest.
  RunUntil([] { return false; }, 4.0);  // the reveal, still counting what drops
  // Without a coin in flight at the win the test would pass and prove nothing about late coins.
  EXPECT_GT(flyingAtTheWin, 0) << "no coin was in the air when the popup opened";
  EXPECT_GT(dropped_.total(), 0);
  EXPECT_EQ(dropped_.total(), EnemyWaveManager::Instance()->curMoney);
  EXPECT_EQ(1, Popup().numbStar);

  host().Step();
  // The stored gain must be the one-star bonus of the Easy win plus the full count of dropped
  // coins. A coin lost in flight or paid twice changes this sum.
  EXPECT_EQ(saved + level.GetBonusCoins(1) + dropped_.total(), SavedPlayer().money);
}

// ---- Progress, first-clear ally, recipes and materials ----

TEST_F(PopupWinControllerTest, AWinAdvancesTheProgressAndTheLastStageOfAZoneOpensTheNext) {
  Player().zoneID = 1;
  // stageID names the last stage cleared, so stage 5 is the next one to win here.
  Player().stageID = 4;
  Select(1, 5, LevelMode::Easy);
  Win();
  Reveal();
  EXPECT_EQ(5, Player().stageID);
  EXPECT_EQ(1, Player().zoneID);

  // An older stage does not move the progress back.
  Select(1, 2, LevelMode::Easy);
  Win();
  EXPECT_EQ(5, Player().stageID);

  // Puts the player right before the zone's last stage, so the win of stage 10 counts as progress.
  Player().stageID = 9;
  const int stamina = Player().stamina;
  Select(1, 10, LevelMode::Easy);
  Win();
  Reveal();
  // The next stage is the first of zone 2: the player moves there with the new zone's stamina.
  EXPECT_EQ(2, Player().zoneID);
  EXPECT_EQ(0, Player().stageID);
  EXPECT_EQ(stamina + data::GameStageManager::kNewZoneStamina, Player().stamina);
  host().Step();
  EXPECT_EQ(2, SavedPlayer().zoneID);
  EXPECT_EQ(0, SavedPlayer().stageID);
}

TEST_F(PopupWinControllerTest, TheFirstClearGivesTheStagesAllyOnceAndShowsIt) {
  data::LevelModel& level = Select(1, 3, LevelMode::Easy);
  // Set before the win, which reads the ally to give from the level.
  level.unlockAlliesID = 4;
  const size_t allies = Model().listAllyHeroesDB.size();
  Win();
  Reveal();
  ASSERT_EQ(allies + 1, Model().listAllyHeroesDB.size());
  // The list is ordered by key, and the ally just added is expected under the highest one.
  const std::shared_ptr<data::AllyHeroesDBModel> ally = Model().listAllyHeroesDB.rbegin()->second;
  EXPECT_EQ(4, ally->charID);
  EXPECT_EQ(1, ally->level);
  EXPECT_EQ("1", ally->skillLevel);
  const auto& marks = data::GameDataManager::GetInstance()->listNewAlliesID;
  // The new ally must also be marked as new. The mark uses its indexHero, not the charID that
  // other copies could share.
  EXPECT_NE(marks.end(), std::find(marks.begin(), marks.end(), ally->indexHero));
  engine::GameObject* unlock = host().Find("Canvas/GamePopupInGame/PopupUnlockSupport");
  ASSERT_NE(nullptr, unlock);
  EXPECT_TRUE(unlock->activeSelf());
  auto* card = unlock->GetComponentInChildren<management::HeroSupportDetailUI>(true);
  ASSERT_NE(nullptr, card);
  ASSERT_NE(nullptr, card->GetCurentHero());
  EXPECT_EQ(4, card->GetCurentHero()->charID);
  host().Step();
  // Rows are counted and not merely looked up, so an ally inserted twice would fail the test as
  // well.
  int saved = 0;
  for (const auto& row : bed_.OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList())
    if (row.indexHero == ally->indexHero && row.charID == 4) ++saved;
  EXPECT_EQ(1, saved);

  // Cleared once: a second win of the stage gives no second copy.
  Select(1, 3, LevelMode::Easy);
  Win();
  Reveal();
  EXPECT_EQ(allies + 1, Model().listAllyHeroesDB.size());
}

TEST_F(PopupWinControllerTest, TheTenthStageOfZoneOneAddsItsRecipeUntilThePlayerOwnsIt) {
  Player().stageID = 9;
  data::LevelModel& level = Select(1, 10, LevelMode::Easy);
  // With the stage's own recipe list empty, recipe 401 can come only from the rule for this stage.
  level.listBonusRecipe.clear();
  ASSERT_EQ(nullptr, Model().GetCraftDBModel(401));
  Win();
  Reveal();
  ASSERT_NE(nullptr, Model().GetCraftDBModel(401));
  EXPECT_EQ(1, Model().GetCraftDBModel(401)->craftNumb);
  EXPECT_TRUE(Shown("rewardObj/Recipe1"));
  EXPECT_EQ("X1", host().TextOf(InPopup("rewardObj/Recipe1/TextNumb")));
  EXPECT_FALSE(Shown("rewardObj/Recipe2"));

  // The player now owns the recipe, so the second win leaves the count at 1 and the cell hidden.
  Select(1, 10, LevelMode::Easy);
  Win();
  Reveal();
  EXPECT_EQ(1, Model().GetCraftDBModel(401)->craftNumb);
  EXPECT_FALSE(Shown("rewardObj/Recipe1"));
}

TEST_F(PopupWinControllerTest, DropsAreGrantedAndSavedAsFarAsThereAreCells) {
  data::LevelModel& level = Select(2, 4, LevelMode::Easy);
  level.listBonusRecipe.clear();
  data::BonusRecipe recipe;
  recipe.recipeID = 3;
  // A rate of 100 and equal lower and upper numbers take the chance out of the drop, so exact
  // counts can be checked.
  recipe.recipeRate = 100;
  recipe.minNumbRecipe = 2;
  recipe.maxNumbRecipe = 2;
  level.listBonusRecipe.push_back(recipe);
  level.listBonusMaterial.clear();
  // One material entry more than the popup has cells: the last is neither shown nor granted.
  const std::vector<int> materials = {601, 602, 603, 604, 605};
  for (int id : materials) {
    data::BonusMaterial material;
    material.materialId = id;
    material.materialRate = 100;
    material.minNumbMaterial = 3;
    material.maxNumbMaterial = 3;
    level.listBonusMaterial.push_back(material);
  }
  // The popup has four material cells for the five entries, and granting follows the cells: 601 to
  // 604 give three pieces each, 605 gives nothing.
  Win();
  Reveal();
  ASSERT_NE(nullptr, Model().GetCraftDBModel(3));
  EXPECT_EQ(2, Model().GetCraftDBModel(3)->craftNumb);
  EXPECT_EQ("X2", host().TextOf(InPopup("rewardObj/Recipe1/TextNumb")));
  host().Step();
  // Sums the stored numbers by item id. Looking up an id without a row yields 0, which is what the
  // check of 605 relies on.
  std::map<int, int> held;
  for (const auto& row : bed_.OpenDatabase()->Table<data::ItemsDBModel>().ToList()) held[row.id] += row.numb;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(3, held[materials[static_cast<size_t>(i)]]) << materials[static_cast<size_t>(i)];
    EXPECT_EQ("X3", host().TextOf(InPopup("rewardObj/Material" + std::to_string(i + 1) + "/TextNumb")));
  }
  EXPECT_EQ(0, held[605]);
  bool recipeSaved = false;
  for (const auto& row : bed_.OpenDatabase()->Table<data::CraftDBModel>().ToList())
    if (row.craftID == 3 && row.craftNumb == 2) recipeSaved = true;
  EXPECT_TRUE(recipeSaved);
}

// ---- The multiplied-coins offer ----

struct OfferCase {
  int counter;  // the battle counter after this win
  int zone;
  bool shown;
};

class CountedOfferTest : public PopupWinControllerTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(CountedOfferTest, TheAdvertButtonFollowsTheZoneAndTheBattleCounter) {
  const OfferCase& c = GetParam();
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = true;
  // The win itself adds one to the count before the offer is decided, so the test starts one
  // lower.
  shell::MainController::GetInstance()->numbPlay = c.counter - 1;
  Select(c.zone, 2, LevelMode::Easy);
  Win();
  EXPECT_EQ(c.counter, shell::MainController::GetInstance()->numbPlay);
  EXPECT_EQ(c.shown, Popup().btnX2Coins->activeSelf());
}

// The rows fit a step that grows with the zone. In zone 3 battles 4 and 6 show the button and 5
// does not; in zones 4 and 5 battle 6 does and 4 does not, as for multiples of three; from zone 6
// on battle 4 does and 6 does not, as for multiples of four.
INSTANTIATE_TEST_SUITE_P(Counters, CountedOfferTest,
                         testing::Values(OfferCase{6, 1, true}, OfferCase{6, 2, true}, OfferCase{6, 3, true},
                                         OfferCase{6, 4, true}, OfferCase{6, 5, true}, OfferCase{6, 6, false},
                                         OfferCase{6, 9, false}, OfferCase{4, 1, true}, OfferCase{4, 3, true},
                                         OfferCase{4, 4, false}, OfferCase{4, 5, false},
                                         OfferCase{4, 6, true}, OfferCase{4, 10, true},
                                         OfferCase{5, 3, false}),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                           return "Counter" + std::to_string(info.param.counter) + "Zone" +
                                  std::to_string(info.param.zone);
                         });

TEST_F(PopupWinControllerTest, TheX4OfferPaysFourTimesTheBonusOnceAndShowsFiveTimes) {
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = false;
  // Together with the daily gift, and with the counted offer switched off, this earlier use count
  // leads to the larger offer.
  engine::PlayerPrefs::SetInt("x2CoinsOnWin", 2);
  engine::PlayerPrefs::SetInt("AdsDailyGift", 1);
  data::LevelModel& level = Select(2, 3, LevelMode::Easy);
  level.bonusCoin1Star = 300;
  Win(100, 20);
  Reveal();
  PopupWinController& popup = Popup();
  // x2Rewared is the number of extra bonuses the video pays. The win has already paid one, so the
  // claim adds 4 * 320 = 1280 and the text goes up to 5 * 320 = 1600.
  EXPECT_EQ(4, popup.x2Rewared);
  EXPECT_EQ("X4 Gold Rewarded", host().TextOf(InPopup("buttonObj/btnX2Coins/Text")));
  const int money = Player().money;

  popup.ClaimX2Coins();
  EXPECT_EQ(4 * 320, Player().money - money);
  EXPECT_EQ(services::MPHelper::FormatGameMoney(5 * 320),
            host().TextOf(InPopup("rewardObj/itemCoins/TextNumb")));
  EXPECT_FALSE(popup.btnX2Coins->activeSelf());
  EXPECT_EQ(3, engine::PlayerPrefs::GetInt("x2CoinsOnWin", 0));
  // The fallback of 1 makes a missing key fail: the gift must have been stored as 0, not just left
  // out.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("AdsDailyGift", 1));

  // A video that answers twice, or a second tap, pays nothing more.
  popup.ClaimX2Coins();
  EXPECT_EQ(4 * 320, Player().money - money);
  EXPECT_EQ(3, engine::PlayerPrefs::GetInt("x2CoinsOnWin", 0));
  host().Step();
  EXPECT_EQ(money + 4 * 320, SavedPlayer().money);
}

// The label counts the bonus already paid, the field does not: X6 goes with x2Rewared 5. Here the
// daily gift is used up as soon as the offer is made, without waiting for a claim.
TEST_F(PopupWinControllerTest, TheX6OfferComesOnceFromTheSixthStageOfZoneOne) {
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = false;
  engine::PlayerPrefs::SetInt("AdsDailyGift", 1);
  Select(1, 6, LevelMode::Easy);
  Win();
  EXPECT_EQ(5, Popup().x2Rewared);
  EXPECT_EQ("X6 Gold Rewarded", host().TextOf(InPopup("buttonObj/btnX2Coins/Text")));
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("AdsDailyGift", 1));

  // Before the sixth stage, and in zone 1 without the daily gift, the plain double stays.
  Select(1, 5, LevelMode::Easy);
  Win();
  // A value of 1 means one more bonus, which is the ordinary doubling.
  EXPECT_EQ(1, Popup().x2Rewared);
}

// ---- Tutorial and trial ----

class TutorialWinTest : public PopupWinControllerTest {
 protected:
  void SetUp() override {
    PopupWinControllerTest::SetUp();
    // trial_ is read when the scene is built, not when it is registered.
    engine::SceneManager::RegisterScene("TutorialWinTest", [this](engine::Scene&) {
      GamePlayScene::Options options;
      options.isTutorial = true;
      options.isTrial = trial_;
      GamePlayScene::Build(options);
    });
  }
  void WinIn() {
    host().LoadScene("TutorialWinTest");
    host().Step(2);
    ASSERT_NE(nullptr, GamePopupInGameController::GetInstance());
    // Opens the win directly: there is no battle to fight here, just the popup controller that the
    // loaded scene provides.
    GamePopupInGameController::GetInstance()->ShowPopupWin();
    Reveal();
  }
  bool trial_ = false;
};

TEST_F(TutorialWinTest, TheTutorialWinFinishesTheTutorialWithThreeStarsAndItsGems) {
  Select(1, 1, LevelMode::Easy);
  Player().Tutorial = 3;
  const int money = Player().money;
  const int gems = Player().diamond;
  engine::PlayerPrefs::SetInt("ReadyTutorial", 1);
  // Switched on so that the unchanged battle count below proves the tutorial is left out, and not
  // merely that counting was off.
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = true;
  const int battles = shell::MainController::GetInstance()->numbPlay;
  WinIn();
  EXPECT_EQ(3, Popup().numbStar);
  EXPECT_EQ(9, Player().Tutorial);
  EXPECT_EQ(1, Player().mainHero);
  EXPECT_EQ(gems + 100, Player().diamond);
  EXPECT_EQ(money, Player().money);
  for (int hero = 1; hero <= 4; ++hero) EXPECT_EQ(1u, Model().listMainHeroesDB.count(hero)) << hero;
  // The two fallbacks are chosen against the expected values, so a preference that was never
  // written fails in either line.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("ReadyTutorial", 1));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("AutoSkill", 0));
  EXPECT_EQ(services::Lang::getInstance()->getString("start_win"), host().TextOf(InPopup("lblRank")));
  EXPECT_FALSE(Shown("buttonObj/btnUpgradeHero"));
  EXPECT_EQ(1, Popup().x2Rewared) << "the tutorial has no advert offer";
  EXPECT_EQ(battles, shell::MainController::GetInstance()->numbPlay) << "nor does it count as a battle";
  EXPECT_FALSE(SavedRow(1, 1)) << "the tutorial records no stage";
  host().Step();
  EXPECT_EQ(9, SavedPlayer().Tutorial);
  EXPECT_EQ(gems + 100, SavedPlayer().diamond);
}

TEST_F(TutorialWinTest, TheTrialWinPutsThePlayersHeroBackAndPaysNothing) {
  trial_ = true;
  Select(1, 1, LevelMode::Easy);
  // The trial hero and the player's own hero differ, so the test can tell whether hero 2 comes
  // back and what state hero 3 is left in.
  data::GameDataManager::GetInstance()->trialTestHero = 3;
  Player().mainHero = 2;
  const int money = Player().money;
  const int gems = Player().diamond;
  WinIn();
  EXPECT_EQ(3, Popup().numbStar);
  EXPECT_EQ(2, Player().mainHero);
  EXPECT_EQ(money, Player().money);
  EXPECT_EQ(gems, Player().diamond);
  std::shared_ptr<data::CharacterModel> tried = data::GameDataManager::GetInstance()->GetMainHeroWithId(3);
  ASSERT_NE(nullptr, tried);
  EXPECT_EQ(1, tried->level);
  EXPECT_EQ(1, tried->evolutionLevel);
  EXPECT_FALSE(SavedRow(1, 1));
}

// ---- The win is one transaction ----

TEST_F(PopupWinControllerTest, AWinThatCannotBeWrittenWholeLeavesNoneOfItInTheFile) {
  data::LevelModel& level = Select(1, 4, LevelMode::Normal);
  // Makes the win insert an ally row, which is the write the trigger below refuses.
  level.unlockAlliesID = 5;
  // Writes out pending changes first, so the snapshot equals the file as it stands before the win.
  host().Step();
  const data::PlayerDataModel before = SavedPlayer();
  {
    // The ally row is the win's last write: the file refuses it.
    auto db = bed_.OpenDatabase();
    // The refusal hits after the stage and player rows were written. ABORT undoes just the failing
    // statement, so those rows disappear only if the whole transaction is rolled back.
    db->Execute(
        "CREATE TRIGGER refuse_ally BEFORE INSERT ON AllyHeroesDBModel BEGIN SELECT RAISE(ABORT, 'disk says "
        "no'); END");
  }
  testing::internal::CaptureStderr();
  Win(100, 30);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("ShowPopupWin ex:")) << log;
  // Two more frames give a delayed save the chance to run. If it wrote part of the failed win, the
  // checks below would find it.
  host().Step(2);
  EXPECT_FALSE(SavedRow(1, 4)) << "the stage row went in without the rest of the win";
  const data::PlayerDataModel after = SavedPlayer();
  EXPECT_EQ(before.money, after.money);
  EXPECT_EQ(before.diamond, after.diamond);
  EXPECT_EQ(before.stageID, after.stageID);
  // A failed save does not undo the victory on the screen: the battle still stands as won.
  EXPECT_EQ(GameStatus::Win, GamePlayController::GetInstance()->gameStatus);
}

// ---- Buttons ----

TEST_F(PopupWinControllerTest, ReplayAndNextStageRespectTheDailyLimit) {
  std::vector<std::string> switches;
  // Scene changes are recorded and not carried out, so the popup survives and several of its
  // actions can be tried in turn.
  shell::BaseGameController::appCalls.goToScecen = [&](const std::string& scene) {
    switches.push_back(scene);
  };
  data::LevelModel& level = Select(1, 2, LevelMode::Easy);
  // Two plays a day are allowed. The win uses one, so the first replay goes through; with the row
  // set to 2 the next one is refused with an alert.
  level.dailyPlay = 2;
  Win();
  Reveal();
  Popup().ReplayAction();
  ASSERT_EQ(1u, switches.size());
  EXPECT_EQ(GamePlayController::kSceneName, switches.back());

  Row(1, 2)->dailyPlay = 2;
  Popup().ReplayAction();
  EXPECT_EQ(1u, switches.size());
  EXPECT_TRUE(shell::MainController::GetInstance()->popupAlert->activeSelf());
  EXPECT_EQ("Maximum daily play", host().TextOf("MainController/PopupAlert/Panel/TextContent"));

  // The next stage, never won: easy, none of its stars.
  Popup().NextStageAction();
  EXPECT_EQ(3, data::GameDataManager::GetInstance()->curLevelSelect->id);
  EXPECT_EQ(GamePlayController::kSceneName, switches.back());
  std::shared_ptr<data::LevelModel> next =
      data::MapManager::GetInstance().GetLevel(data::GameDataManager::GetInstance()->curLevelSelect);
  EXPECT_EQ(LevelMode::Easy, next->leveMode);
}

// The first three flags say which modes of the next stage are already won; mode and stars are what
// it must open with.
struct NextModeCase {
  std::string name;
  bool easy, normal, hard;
  LevelMode mode;
  int stars;
};

class NextStageModeTest : public PopupWinControllerTest, public testing::WithParamInterface<NextModeCase> {};

TEST_P(NextStageModeTest, TheNextStageOpensOnTheHardestModeNotYetWon) {
  const NextModeCase& c = GetParam();
  shell::BaseGameController::appCalls.goToScecen = [](const std::string&) {};
  // The row belongs to stage 6, while the battle is won on stage 5. The flags have to be in place
  // before NextStageAction reads them.
  std::shared_ptr<data::GameStageDBModel> next = Row(1, 6);
  next->easyMode = c.easy;
  next->normalMode = c.normal;
  next->hardMode = c.hard;
  Select(1, 5, LevelMode::Easy);
  Win();
  Reveal();
  Popup().NextStageAction();
  std::shared_ptr<data::LevelModel> level =
      data::MapManager::GetInstance().GetLevel(data::GameDataManager::GetInstance()->curLevelSelect);
  EXPECT_EQ(6, level->id);
  EXPECT_EQ(c.mode, level->leveMode);
  // The test sets the flags and not the stars, so this value has to be derived from them by the
  // time the stage is opened.
  EXPECT_EQ(c.stars, next->numbStar);
}

// Easy won leads to Normal with 1 star, Easy and Normal to Hard with 2. With all three won there
// is nothing harder, so Hard stays selected with 3.
INSTANTIATE_TEST_SUITE_P(Modes, NextStageModeTest,
                         testing::Values(NextModeCase{"Nothing", false, false, false, LevelMode::Easy, 0},
                                         NextModeCase{"Easy", true, false, false, LevelMode::Normal, 1},
                                         NextModeCase{"Normal", true, true, false, LevelMode::Hard, 2},
                                         NextModeCase{"Hard", true, true, true, LevelMode::Hard, 3}),
                         [](const testing::TestParamInfo<NextModeCase>& info) { return info.param.name; });

TEST_F(PopupWinControllerTest, TheUnlockModeButtonOffersTheNextModeAndTheWinIsReported) {
  Select(1, 2, LevelMode::Easy);
  Win();
  Reveal();
  EXPECT_TRUE(Shown("btnUnlockMode"));
  EXPECT_EQ(services::Lang::getInstance()->getString("unlock_normal_mode"),
            host().TextOf(InPopup("btnUnlockMode/Text")));
  EXPECT_TRUE(Shown("buttonObj/btnUpgradeHero"));
  ASSERT_FALSE(analytics_->events.empty());
  // The loop skips other events, so without this flag a missing report would go unnoticed.
  bool reported = false;
  for (const auto& event : analytics_->events) {
    if (event.name != "win_level_2_1_0") continue;
    reported = true;
    ASSERT_EQ(1u, event.parameters.size());
    EXPECT_EQ("daily_play", event.parameters[0].first);
    EXPECT_EQ(std::to_string(level_->dailyPlay), event.parameters[0].second);
  }
  EXPECT_TRUE(reported);

  // PlayNewMode starts the stage again; the empty callback keeps the test in the present scene so
  // that the chosen mode can be read.
  shell::BaseGameController::appCalls.goToScecen = [](const std::string&) {};
  Popup().PlayNewMode();
  EXPECT_EQ(LevelMode::Normal, level_->leveMode);
}

// ---- The rewarded video, end to end ----

TEST_F(PopupWinControllerTest, TheLocalAdvertCountsDownThenDoublesTheCoinsOnce) {
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = true;
  // Creates the advert manager before the button is clicked, since the click has to find someone
  // to play the advert.
  shop::admanager::GetInstance();
  data::LevelModel& level = Select(1, 2, LevelMode::Easy);
  level.bonusCoin1Star = 300;
  Win(100, 0);
  Reveal();
  const int money = Player().money;
  EXPECT_EQ("X2 Gold Rewarded", host().TextOf(InPopup("buttonObj/btnX2Coins/Text")));
  ASSERT_TRUE(host().Click(InPopup("buttonObj/btnX2Coins")));
  EXPECT_EQ(2, engine::PlayerPrefs::GetInt("RewardKey", -1));
  // One second in, the countdown is still running and nothing may be paid. After four seconds in
  // all the 300 coins have been added.
  host().Advance(1.0);
  EXPECT_EQ(money, Player().money) << "paid before the video ended";
  host().Advance(3.0);
  EXPECT_EQ(money + 300, Player().money);
  EXPECT_EQ(services::MPHelper::FormatGameMoney(600), host().TextOf(InPopup("rewardObj/itemCoins/TextNumb")));
}

class AdvertWinTest : public PopupWinControllerTest {
 protected:
  /// Both advert networks answer a shown video with `answer`; then a stage whose one star pays 300
  /// coins is won with the counted offer on, so the advert button shows. Returns the coins held after
  /// the win.
  int WinWithAdverts(platform::AdvertAnswer answer) {
    // Both doubles are in place before the advert manager is fetched, and a step follows before
    // the win, so the manager meets the chosen answer whichever network it turns to.
    auto adUnit = std::make_unique<platform::AdUnitAdvertsDouble>();
    adUnit->showAnswer = answer;
    platform::AdUnitAdverts::Set(std::move(adUnit));
    auto placement = std::make_unique<platform::PlacementAdvertsDouble>();
    placement->showAnswer = answer;
    platform::PlacementAdverts::Set(std::move(placement));
    shop::admanager::GetInstance();
    host().Step();
    online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = true;
    Select(1, 2, LevelMode::Easy).bonusCoin1Star = 300;
    Win();
    Reveal();
    return Player().money;
  }
};

struct UnpaidCase {
  std::string name;
  platform::AdvertAnswer answer;
};

// Runs the same check for the answers that do not earn the reward.
class UnansweredVideoTest : public AdvertWinTest, public testing::WithParamInterface<UnpaidCase> {};

TEST_P(UnansweredVideoTest, AVideoNotWatchedToTheEndLeavesThePlainRewardAndTheButton) {
  const int money = WinWithAdverts(GetParam().answer);
  ASSERT_TRUE(host().Click(InPopup("buttonObj/btnX2Coins")));
  host().Advance(5.0);
  EXPECT_EQ(money, Player().money);
  EXPECT_TRUE(Popup().btnX2Coins->activeSelf());
  EXPECT_EQ(services::MPHelper::FormatGameMoney(300), host().TextOf(InPopup("rewardObj/itemCoins/TextNumb")));
  // The player may try again; a video that is then watched pays as usual.
  Popup().ClaimX2Coins();
  EXPECT_EQ(money + 300, Player().money);
}

// Skipped and failed videos come back without a reward, and a stalled one does not come back at
// all; the result for the player must be the same.
INSTANTIATE_TEST_SUITE_P(Answers, UnansweredVideoTest,
                         testing::Values(UnpaidCase{"Skipped", platform::AdvertAnswer::Skip},
                                         UnpaidCase{"Failed", platform::AdvertAnswer::Fail},
                                         UnpaidCase{"NeverAnswered", platform::AdvertAnswer::Stall}),
                         [](const testing::TestParamInfo<UnpaidCase>& info) { return info.param.name; });

TEST_F(AdvertWinTest, AVideoThatAnswersTwicePaysOnce) {
  const int money = WinWithAdverts(platform::AdvertAnswer::GrantTwice);
  ASSERT_TRUE(host().Click(InPopup("buttonObj/btnX2Coins")));
  host().Advance(1.0);
  EXPECT_EQ(money + 300, Player().money);
  // The use count is checked along with the money, as a second answer could also be counted
  // without being paid.
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("x2CoinsOnWin", 0));
}

// ---- The popup on the screen ----

TEST_F(PopupWinControllerTest, TheRevealedPopupIsDrawnOverTheBattle) {
  data::LevelModel& level = Select(2, 4, LevelMode::Normal);
  // No ally is given, because its unlock popup would otherwise open as well and change the
  // picture.
  level.unlockAlliesID = 0;
  Win(95, 12);
  Reveal();
  EXPECT_EQ(3, StarsShown());
  for (const char* part :
       {"rewardObj", "buttonObj", "lblRank", "buttonObj/ButtonHome", "buttonObj/ButtonNextStage"})
    EXPECT_TRUE(Shown(part)) << part;
  // The time is cut to whole seconds in the same way as the popup's text.
  EXPECT_EQ(std::to_string(static_cast<int>(GamePlayController::GetInstance()->GetTimePlay())) + " s",
            host().TextOf(InPopup("timeplayObj/lblTimePlay")));
  const std::filesystem::path file = host().dataPath() / "win.png";
  ASSERT_TRUE(host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(host());
  // When the variable names a folder, the picture is kept there. Overwriting is allowed because
  // the copy would otherwise fail from the second run on.
  if (const char* keep = std::getenv("STONEWATCH_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "PopupWin.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace game::battle
