/*
 * Checks the stage popup from opening to reward: the preselected mode and stars, the texts and
 * reward cells, starting a battle, raiding and granting recipes. A test usually builds a stage,
 * gives it a row of past wins and plays, sets stamina and tickets, then opens the popup and clicks
 * or calls it. Results are read in two places, the live player and stage data and the database
 * file, because some changes are written at once and others in a later frame. The reward popup's
 * cells show what a raid brought.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidTestSupport.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/records/CraftModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/ItemEndGameRewardUI.h"

namespace game::campaign {
namespace {

using data::LevelMode;
using testing::kBowRecipe;
using testing::kIron;
using testing::kSwordRecipe;
using testing::kWood;
using testing::MaterialDrop;
using testing::RaidBed;
using testing::RecipeDrop;
using testing::Stage;
using testing::Won;

class RaidLevelControllerTest : public ::testing::Test {
 protected:
  engine::TestHost& host() { return bed_.host(); }
  data::PlayerDataModel& Player() { return bed_.player(); }

  /// The player's means for a raid.
  void Give(int stamina, int tickets) {
    // Sets the live player row and saves nothing itself, so the file can still hold other values
    // afterwards.
    Player().stamina = stamina;
    Player().raidTicket = tickets;
  }

  /// The amounts of the raid reward popup's cells, in presentation order.
  std::vector<std::string> RaidCells() {
    std::vector<std::string> amounts;
    PopupRaid* popup = bed_.RaidPopup();
    // The reward popup does not exist until a raid has succeeded, so an empty list can also mean
    // that no raid took place.
    if (!popup) return amounts;
    for (const auto& cell : popup->_rewardGridChilds) amounts.push_back(cell->GetCurrentAmountText());
    return amounts;
  }

  /// The stage row and the player row as the database file holds them now.
  std::optional<data::GameStageDBModel> SavedRow(const data::LevelModel& level) const {
    // A database opened anew reads what was really written, not the rows the managers hold in
    // memory.
    auto db = bed_.grant.bed.OpenDatabase();
    for (const auto& row : db->Table<data::GameStageDBModel>().ToList())
      if (row.zoneID == level.zoneId && row.stageID == level.id) return row;
    // No value means that the stage was never written, which tests use to tell a change in memory
    // from a saved one.
    return std::nullopt;
  }
  data::PlayerDataModel SavedPlayer() const {
    return bed_.grant.bed.OpenDatabase()->Table<data::PlayerDataModel>().First();
  }

  std::string Click(const std::string& child) {
    host().Click(std::string(RaidBed::kPopup) + "/" + child);
    return child;
  }

  RaidBed bed_;
};

// ---- What the popup shows ----

struct PreselectionCase {
  const char* name;
  Won won;
  int stars;
  LevelMode mode;
};

// GoogleTest finds this by argument type and prints the case by name instead of as raw bytes.
void PrintTo(const PreselectionCase& c, std::ostream* out) { *out << c.name; }

class RaidLevelPreselectionTest : public RaidLevelControllerTest,
                                  public ::testing::WithParamInterface<PreselectionCase> {};

TEST_P(RaidLevelPreselectionTest, StarsAndModeFollowTheBestModeWonAndOnlyThreeStarsRaid) {
  const PreselectionCase& c = GetParam();
  auto level = Stage();
  // Starts at Easy, so a different mode after opening was chosen by the popup.
  level->leveMode = LevelMode::Easy;
  // The row has to exist before the popup opens, since stars and mode are worked out from its wins
  // at that point.
  auto row = bed_.Row(*level, c.won);
  RaidLevelController& popup = bed_.Open(level);

  EXPECT_EQ(row->numbStar, c.stars);
  EXPECT_EQ(level->leveMode, c.mode);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The mode's enum value is also its marker's number, so exactly one of the three markers may
    // be shown.
    EXPECT_EQ(bed_.Shown("ModeMarker" + std::to_string(i)), i == static_cast<int>(c.mode));
    EXPECT_EQ(popup._stars[static_cast<size_t>(i)]->sprite, i < c.stars ? popup._starOn : popup._starOff);
  }
  // Both raid buttons depend on the three stars alone here; stamina and tickets are checked when a
  // raid is asked for.
  EXPECT_EQ(popup.btnRaidX1->interactable, c.stars == 3);
  EXPECT_EQ(popup.btnRaidX10->interactable, c.stars == 3);
  // The stars are the row's in memory only until the stage is played or raided.
  EXPECT_FALSE(SavedRow(*level));
}

// Stars follow the highest mode won, not the number of wins, so a win on Hard alone gives 3. The
// preselected mode is the one after the best win, stopping at Hard.
INSTANTIATE_TEST_SUITE_P(
    Table, RaidLevelPreselectionTest,
    ::testing::Values(PreselectionCase{"NeverPlayed", {}, 0, LevelMode::Easy},
                      PreselectionCase{"WonOnEasy", {true}, 1, LevelMode::Normal},
                      PreselectionCase{"WonOnEasyAndNormal", {true, true}, 2, LevelMode::Hard},
                      PreselectionCase{"WonOnEveryMode", {true, true, true}, 3, LevelMode::Hard},
                      PreselectionCase{"WonOnHardOnly", {false, false, true}, 3, LevelMode::Hard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaidLevelControllerTest, ANeverPlayedStageRefusesNormalAndHardWithTheirAlerts) {
  auto level = Stage();
  bed_.Row(*level);
  RaidLevelController& popup = bed_.Open(level);

  // One refusal goes through the button and the other through SelectGameMode, so both ways in are
  // covered.
  Click("ButtonNormal");
  EXPECT_EQ(bed_.Alert(), "Clear this stage on Easy to unlock Normal.");
  EXPECT_EQ(level->leveMode, LevelMode::Easy);
  EXPECT_TRUE(bed_.Shown("ModeMarker0"));
  EXPECT_FALSE(bed_.Shown("ModeMarker1"));

  // The first alert is hidden by hand, so the text read next must belong to the second refusal.
  bed_.controller->popupAlert->SetActive(false);
  popup.SelectGameMode(2);
  EXPECT_EQ(bed_.Alert(), "Clear this stage on Normal to unlock Hard.");
  EXPECT_EQ(level->leveMode, LevelMode::Easy);
  EXPECT_FALSE(bed_.Shown("ModeMarker2"));
}

TEST_F(RaidLevelControllerTest, UnlockedModesAreChosenAndMarked) {
  auto level = Stage();
  // A win on Normal is enough to unlock Hard, which has not been won here.
  bed_.Row(*level, {true, true});
  RaidLevelController& popup = bed_.Open(level);
  ASSERT_EQ(level->leveMode, LevelMode::Hard);

  for (LevelMode mode : {LevelMode::Easy, LevelMode::Normal, LevelMode::Hard}) {
    const int index = static_cast<int>(mode);
    SCOPED_TRACE(index);
    popup.SelectGameMode(index);
    EXPECT_EQ(level->leveMode, mode);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bed_.Shown("ModeMarker" + std::to_string(i)), i == index);
  }
  Click("ButtonEasy");
  EXPECT_EQ(level->leveMode, LevelMode::Easy);
  // No value means that no alert is open after these choices.
  EXPECT_EQ(bed_.Alert(), std::nullopt);
}

TEST_F(RaidLevelControllerTest, TitleTicketsZoneAndCaptionsDescribeTheStage) {
  auto level = Stage();
  // The row holds two plays for today, which the title shows as 2/10.
  bed_.Row(*level, {}, 2);
  Give(30, 7);
  bed_.Open(level);
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextLevel"),
            "Level 3 - Plays <size=40><color=#FFA800>2/10</color></size>");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextTicket"), "7");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextZone"), "Zone 1");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextRewards"), "Rewards");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/ButtonEasy"), "Easy");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/ButtonNormal"), "Normal");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/ButtonHard"), "Hard");
}

TEST_F(RaidLevelControllerTest, RewardCellsShowWhatARaidOfTheStageCanBring) {
  struct Case {
    int maxCoinRaid, gemRaidRate, maxGemRaid;
    bool coins, gems;
  };
  // Coins need a maximum above zero. Gems need both a rate and a maximum above zero, so the last
  // two cases hide them for different reasons.
  const Case cases[] = {
      {41, 100, 3, true, true}, {0, 100, 3, false, true}, {41, 0, 3, true, false}, {41, 100, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxCoinRaid) + " " + std::to_string(c.gemRaidRate) + " " +
                 std::to_string(c.maxGemRaid));
    auto level = Stage();
    level->maxCoinRaid = c.maxCoinRaid;
    level->gemRaidRate = c.gemRaidRate;
    level->maxGemRaid = c.maxGemRaid;
    bed_.Open(level);
    EXPECT_EQ(bed_.Shown("ItemCoins"), c.coins);
    EXPECT_EQ(bed_.Shown("ItemGems"), c.gems);
  }

  auto level = Stage();
  level->listBonusRecipe = {RecipeDrop(kSwordRecipe, 10, 1, 2)};
  level->listBonusMaterial = {MaterialDrop(kIron, 30, 1, 3), MaterialDrop(kWood, 30, 1, 3)};
  RaidLevelController& popup = bed_.Open(level);
  // One drop fills the first of three recipe cells, and two drops fill the first two of four
  // material cells; the rest must be hidden.
  EXPECT_TRUE(bed_.Shown("Recipe0"));
  EXPECT_FALSE(bed_.Shown("Recipe1"));
  EXPECT_FALSE(bed_.Shown("Recipe2"));
  EXPECT_TRUE(bed_.Shown("Material0"));
  EXPECT_TRUE(bed_.Shown("Material1"));
  EXPECT_FALSE(bed_.Shown("Material2"));
  EXPECT_FALSE(bed_.Shown("Material3"));
  // Compares pointers: the cell shows the CraftManager's own model, so it follows later changes to
  // it.
  EXPECT_EQ(popup.listBonusRecipeUI[0]->itemCraft,
            management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe));
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/Material1/TextName"), "Wood");

  // A stage with fewer drops hides the cells it no longer fills.
  auto plain = Stage();
  // The same popup is opened again, so cells filled for the previous stage would still be visible
  // if they were not hidden.
  bed_.Open(plain);
  EXPECT_FALSE(bed_.Shown("Recipe0"));
  EXPECT_FALSE(bed_.Shown("Material0"));
}

// ---- Playing ----

TEST_F(RaidLevelControllerTest, PlayStartsTheBattleOfTheChosenModeAndPaysItsStamina) {
  auto level = Stage();
  // A win on Easy makes the popup preselect Normal, so the mode carried into the battle differs
  // from the default.
  auto row = bed_.Row(*level, {true});
  Give(20, 0);
  bed_.Open(level);
  ASSERT_EQ(level->leveMode, LevelMode::Normal);

  Click("BtnPlay");
  // The stage costs 6 stamina: 20 - 6 = 14. It is taken at the click, before the scene changes.
  EXPECT_EQ(Player().stamina, 14);
  // An empty child path asks about the popup itself.
  EXPECT_FALSE(bed_.Shown(""));
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // The hub holds the very stage object the popup changed, which is how the chosen mode reaches
  // the battle.
  EXPECT_EQ(hub->levelSelect, level);
  EXPECT_EQ(hub->levelSelect->leveMode, LevelMode::Normal);
  ASSERT_NE(hub->curLevelSelect, nullptr);
  EXPECT_EQ(hub->curLevelSelect->zoneID, 1);
  EXPECT_EQ(hub->curLevelSelect->id, 3);
  EXPECT_TRUE(bed_.controller->IsSwitchingScene());

  // The save of a play is queued, so the file is read after a frame has run.
  host().Step();
  EXPECT_EQ(SavedPlayer().stamina, 14);
  ASSERT_TRUE(SavedRow(*level));
  // Playing writes the star worked out from the Easy win, which opening the popup had left in
  // memory.
  EXPECT_EQ(SavedRow(*level)->numbStar, 1);
  EXPECT_EQ(SavedRow(*level)->dailyPlay, 0) << "a play counts when it is won";
}

TEST_F(RaidLevelControllerTest, PlayIsRefusedWithoutStaminaOrWithThePlaysUsedUp) {
  struct Case {
    const char* name;
    int stamina;
    int playsToday;
    bool noCoinsAlert;
    const char* alert;
  };
  // The first case falls one short of the cost of 6. The second has stamina to spare but has used
  // ten plays of ten.
  const Case cases[] = {{"stamina below the cost", 5, 0, true, "Not enough coins."},
                        {"plays used up", 50, 10, false, "Daily plays used up for this stage"}};
  // Gives the key a known text, so the alert can be compared word for word.
  services::Lang::getInstance()->languageData["alert_no_coins"] = "Not enough coins.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto level = Stage();
    bed_.Row(*level, {}, c.playsToday);
    Give(c.stamina, 0);
    // The counter carries over from one case to the next, so its growth is checked and not its
    // value.
    const int noCoins = engine::PlayerPrefs::GetInt("NoCoinsCount");
    bed_.Open(level).OnButtonPlayClick();
    EXPECT_EQ(bed_.Alert(), c.alert);
    EXPECT_EQ(bed_.NoCoinsAlertOpen(), c.noCoinsAlert);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoCoinsCount"), noCoins + (c.noCoinsAlert ? 1 : 0));
    EXPECT_EQ(Player().stamina, c.stamina);
    EXPECT_TRUE(bed_.Shown(""));
    EXPECT_FALSE(bed_.controller->IsSwitchingScene());
    // A refused play must not leave a stage behind in the hub, as that is what the battle would be
    // started from.
    EXPECT_EQ(data::GameDataManager::GetInstance()->levelSelect, nullptr);
    // Both popups are hidden by hand, or the next case would read the alert of this one.
    bed_.controller->popupAlert->SetActive(false);
    bed_.controller->popupNoMoney->SetActive(false);
  }
}

// ---- Raiding ----

TEST_F(RaidLevelControllerTest, RaidTimesTenWithFourPlaysLeftRunsFourRaidsAndWritesThemAtOnce) {
  auto level = Stage();
  // Six of ten plays are used, so four are left. That is fewer than the ten asked for, the seven
  // tickets or the 16 raids that 100 stamina would pay for, so four raids run.
  bed_.Row(*level, {true, true, true}, 6);
  Give(100, 7);
  const int money = Player().money;
  const int diamond = Player().diamond;
  bed_.Open(level);

  Click("ButtonRaidX10");
  // Four raids take four tickets, 7 - 4 = 3, and four times the stamina cost, 100 - 24 = 76.
  EXPECT_EQ(Player().raidTicket, 3);
  EXPECT_EQ(Player().stamina, 76);
  EXPECT_EQ(data::GameStageManager::GetInstance()->GetGameStage(1, 3)->dailyPlay, 10);
  EXPECT_EQ(Player().money, money + 4 * 40);
  EXPECT_EQ(Player().diamond, diamond + 4 * 2);
  // The popup shows the totals of the whole request, 4 x 40 coins and 4 x 2 gems, not a cell for
  // each raid.
  EXPECT_EQ(RaidCells(), (std::vector<std::string>{"X160", "X8"}));
  // One event is sent for the request, however many raids it ran.
  ASSERT_EQ(bed_.analytics->events.size(), 1u);
  EXPECT_EQ(bed_.analytics->events[0],
            (platform::AnalyticsDouble::Event{"raid_ticket", {{"level_id", "3"}, {"zone_id", "1"}}}));
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextLevel"),
            "Level 3 - Plays <size=40><color=#FFA800>10/10</color></size>");
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextTicket"), "3");

  // Already in the file, before any frame has run the queued saves.
  const data::PlayerDataModel saved = SavedPlayer();
  EXPECT_EQ(saved.raidTicket, 3);
  EXPECT_EQ(saved.stamina, 76);
  EXPECT_EQ(saved.money, money + 160);
  EXPECT_EQ(saved.diamond, diamond + 8);
  ASSERT_TRUE(SavedRow(*level));
  EXPECT_EQ(SavedRow(*level)->dailyPlay, 10);
  // The three stars, until now in memory, are written together with the raid.
  EXPECT_EQ(SavedRow(*level)->numbStar, 3);
}

TEST_F(RaidLevelControllerTest, RaidTimesTenWithElevenStaminaRunsOneRaid) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  // 11 stamina pays for one raid at 6 and leaves 5, although five tickets and ten plays would
  // allow more.
  Give(11, 5);
  bed_.Open(level).RaidLevel(10);
  EXPECT_EQ(Player().stamina, 5);
  EXPECT_EQ(Player().raidTicket, 4);
  EXPECT_EQ(data::GameStageManager::GetInstance()->GetGameStage(1, 3)->dailyPlay, 1);
  EXPECT_EQ(RaidCells(), (std::vector<std::string>{"X40", "X2"}));
}

TEST_F(RaidLevelControllerTest, TheTicketsCapARaid) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  // Stamina would pay for 16 raids, but two tickets allow two: 100 - 12 = 88.
  Give(100, 2);
  bed_.Open(level).RaidLevel(10);
  EXPECT_EQ(Player().raidTicket, 0);
  EXPECT_EQ(Player().stamina, 88);
}

TEST_F(RaidLevelControllerTest, ARaidWithTooLittleStaminaForOnePlayIsRefusedAndChangesNothing) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  Give(5, 3);
  const int money = Player().money;
  RaidLevelController& popup = bed_.Open(level);
  // Runs any saves already queued, so the state read next is a settled one to compare with.
  host().Step();
  const data::PlayerDataModel before = SavedPlayer();
  popup.RaidLevel(10);

  EXPECT_TRUE(bed_.NoCoinsAlertOpen());
  // The refusal sends its own alert event and no raid event.
  EXPECT_EQ(bed_.Events(), (std::vector<std::string>{"alert_no_coins"}));
  EXPECT_FALSE(popup.IsInRaid());
  EXPECT_EQ(Player().stamina, 5);
  EXPECT_EQ(Player().raidTicket, 3);
  EXPECT_EQ(Player().money, money);
  EXPECT_EQ(data::GameStageManager::GetInstance()->GetGameStage(1, 3)->dailyPlay, 0);
  EXPECT_EQ(bed_.RaidPopup(), nullptr);
  // Another frame would carry out a save queued by mistake, so the file is checked after it.
  host().Step();
  EXPECT_FALSE(SavedRow(*level));
  EXPECT_EQ(SavedPlayer().stamina, before.stamina);
  EXPECT_EQ(SavedPlayer().raidTicket, before.raidTicket);
}

TEST_F(RaidLevelControllerTest, ARaidIsRefusedWithThePlaysUsedUpOrWithoutTickets) {
  struct Case {
    const char* name;
    int playsToday;
    int tickets;
    const char* alert;
  };
  services::Lang::getInstance()->languageData["alert_no_coins"] = "Not enough coins.";
  // Used-up plays and missing tickets have different alerts; the ticket case shares the text used
  // when stamina is short.
  const Case cases[] = {{"plays used up", 10, 5, "Maximum daily play"},
                        {"no ticket", 0, 0, "Not enough coins."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto level = Stage();
    bed_.Row(*level, {true, true, true}, c.playsToday);
    Give(100, c.tickets);
    // Opening and raiding add to one event list, so it is emptied for each case.
    bed_.analytics->events.clear();
    RaidLevelController& popup = bed_.Open(level);
    Click("ButtonRaidX1");
    EXPECT_EQ(bed_.Alert(), c.alert);
    EXPECT_FALSE(popup.IsInRaid());
    EXPECT_EQ(Player().stamina, 100);
    EXPECT_EQ(Player().raidTicket, c.tickets);
    EXPECT_EQ(data::GameStageManager::GetInstance()->GetGameStage(1, 3)->dailyPlay, c.playsToday);
    for (const std::string& event : bed_.Events()) EXPECT_NE(event, "raid_ticket");
    bed_.controller->popupAlert->SetActive(false);
    bed_.controller->popupNoMoney->SetActive(false);
  }
}

TEST_F(RaidLevelControllerTest, AStageThatTakesNoStaminaSetsNoStaminaLimit) {
  // A cost of 0 cannot be used as a divisor, and a negative one must neither limit the raids nor
  // add stamina, which is why stamina has to stay at 0.
  for (int cost : {0, -3}) {
    SCOPED_TRACE(cost);
    auto level = Stage();
    level->stamina = cost;
    bed_.Row(*level, {true, true, true});
    Give(0, 3);
    RaidLevelController& popup = bed_.Open(level);
    popup.RaidLevel(10);
    EXPECT_EQ(Player().raidTicket, 0) << "three raids, as many as the tickets";
    EXPECT_EQ(Player().stamina, 0);

    // Playing follows the same rule and goes ahead with no stamina at all.
    popup.OnButtonPlayClick();
    EXPECT_FALSE(bed_.NoCoinsAlertOpen());
    EXPECT_EQ(Player().stamina, 0);
    EXPECT_EQ(data::GameDataManager::GetInstance()->levelSelect, level);
  }
}

TEST_F(RaidLevelControllerTest, ARecipeRolledInThreeRaidsIsShownOnceAndGrantedOnceWithTheSum) {
  auto level = Stage();
  // A rate of 100 drops every time. The upper end of the range is not reached, so 1 to 2 gives 1
  // recipe and 2 to 3 gives 2 iron, and the sums below are exact.
  level->listBonusRecipe = {RecipeDrop(kSwordRecipe, 100, 1, 2)};
  level->listBonusMaterial = {MaterialDrop(kIron, 100, 2, 3)};
  bed_.Row(*level, {true, true, true});
  // Three tickets turn the ten raids asked for into three.
  Give(100, 3);
  RaidLevelController& popup = bed_.Open(level);
  int craftSaves = 0;
  auto& db = data::PlayerManager::GetInstance()->ds->_connection;
  // Counts the successful inserts into the recipe table during the raid, to show that the sum is
  // written once and not raid by raid.
  const int listener = db.OnInsertDataListener.Subscribe(
      [&craftSaves](bool ok, const void*, const std::string& table, const std::string&) {
        if (ok && table == "CraftDBModel") ++craftSaves;
      });
  popup.RaidLevel(10);
  // The listener refers to a local counter, so it has to be removed before this test ends.
  db.OnInsertDataListener.Unsubscribe(listener);

  // Three raids: 3 x 40 coins, 3 x 2 gems, 3 x 1 recipes and 3 x 2 iron.
  EXPECT_EQ(RaidCells(), (std::vector<std::string>{"X120", "X6", "X3", "X6"}));
  EXPECT_EQ(craftSaves, 1);
  EXPECT_TRUE(popup.listRecipeRaid.empty()) << "emptied once granted";
  EXPECT_TRUE(popup.listItemsRaid.empty());
  const data::testing::Stored file = bed_.grant.FromFile();
  EXPECT_EQ(file.recipes, (std::map<int, int>{{kSwordRecipe, 3}}));
  // The iron of three raids ends up in one stored entry of 6.
  ASSERT_EQ(file.items.size(), 1u);
  EXPECT_EQ(file.items.begin()->second, (std::array<int, 3>{kIron, 6, 1}));
  EXPECT_EQ(management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe)->numbCraft, 3);
  // The recipe is listed as new once, although it was rolled three times.
  EXPECT_EQ(data::GameDataManager::GetInstance()->listNewRecipeID, (std::vector<int32_t>{kSwordRecipe}));
  EXPECT_TRUE(management::GameNotifiManager::GetInstance()->changeItemRecipe);
}

TEST_F(RaidLevelControllerTest, MergingAddsTheCountsOfOneIdAndListsANewIdAfterTheOthers) {
  RaidLevelController& popup = bed_.Open(Stage());
  // This first entry has no count set and adds nothing: the total below is 1 + 2 + 3 = 6.
  popup.AddBonusRecipe(RecipeDrop(kSwordRecipe, 0, 0, 0));
  for (int count : {1, 2, 3}) {
    data::BonusRecipe recipe = RecipeDrop(kSwordRecipe, 0, 0, 0);
    recipe.numbRecipe = count;
    popup.AddBonusRecipe(recipe);
  }
  data::BonusRecipe bow = RecipeDrop(kBowRecipe, 0, 0, 0);
  bow.numbRecipe = 4;
  popup.AddBonusRecipe(bow);
  ASSERT_EQ(popup.listRecipeRaid.size(), 2u);
  EXPECT_EQ(popup.listRecipeRaid[0].recipeID, kSwordRecipe);
  EXPECT_EQ(popup.listRecipeRaid[0].numbRecipe, 6);
  EXPECT_EQ(popup.listRecipeRaid[1].recipeID, kBowRecipe);
  EXPECT_EQ(popup.listRecipeRaid[1].numbRecipe, 4);

  // Wood arrives first and last. Its second amount joins the existing entry, 2 + 5 = 7, so wood
  // stays ahead of iron.
  for (auto [id, count] : {std::pair{kWood, 2}, std::pair{kIron, 1}, std::pair{kWood, 5}}) {
    data::BonusMaterial material = MaterialDrop(id, 0, 0, 0);
    material.numbMaterial = count;
    popup.AddBonusMaterial(material);
  }
  ASSERT_EQ(popup.listItemsRaid.size(), 2u);
  EXPECT_EQ(popup.listItemsRaid[0].materialId, kWood);
  EXPECT_EQ(popup.listItemsRaid[0].numbMaterial, 7);
  EXPECT_EQ(popup.listItemsRaid[1].materialId, kIron);
  EXPECT_EQ(popup.listItemsRaid[1].numbMaterial, 1);
}

TEST_F(RaidLevelControllerTest, ARaidRollsTheDropsAtTheRatesOfTheModeChosen) {
  struct Case {
    LevelMode mode;
    bool iron, sword;
  };
  // Iron drops only on easy, the sword recipe only on hard.
  const Case cases[] = {
      {LevelMode::Easy, true, false}, {LevelMode::Normal, false, false}, {LevelMode::Hard, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto level = Stage();
    // The drops start with a rate of 0, then one rate is raised for a single mode, so a drop in
    // another mode means that the wrong rate was read.
    data::BonusMaterial iron = MaterialDrop(kIron, 0, 1, 2);
    iron.materialRate = 100;
    data::BonusRecipe sword = RecipeDrop(kSwordRecipe, 0, 1, 2);
    sword.recipeRateHard = 100;
    level->listBonusMaterial = {iron};
    level->listBonusRecipe = {sword};
    // Wins on each mode unlock all three and give the three stars.
    bed_.Row(*level, {true, true, true});
    Give(100, 1);
    RaidLevelController& popup = bed_.Open(level);
    ASSERT_EQ(level->leveMode, LevelMode::Hard);
    // The mode is set after opening, because opening preselects Hard and would replace an earlier
    // choice.
    popup.SelectGameMode(static_cast<int>(c.mode));
    // The inventory is kept between cases, so the drops are found by comparing it before and
    // after.
    const data::testing::Inventory before = bed_.grant.Take();

    popup.RaidLevel(1);
    const data::testing::Inventory after = bed_.grant.Take();
    EXPECT_EQ(after.items.size() - before.items.size(), c.iron ? 1u : 0u);
    // A map's count is 0 or 1 for a key, so this sees a recipe gained for the first time. Hard is
    // the one case that grants it.
    EXPECT_EQ(after.recipes.count(kSwordRecipe) - before.recipes.count(kSwordRecipe), c.sword ? 1u : 0u);
    // Coins and gems do not depend on the mode. The recipe comes before the material, as in the
    // reward popup.
    std::vector<std::string> cells = {"X40", "X2"};
    if (c.sword) cells.push_back("X1");
    if (c.iron) cells.push_back("X1");
    EXPECT_EQ(RaidCells(), cells);
  }
}

TEST_F(RaidLevelControllerTest, AFailedWriteLeavesNoneOfTheRaidInTheFile) {
  auto level = Stage();
  level->listBonusRecipe = {RecipeDrop(kSwordRecipe, 100, 1, 2)};
  bed_.Row(*level, {true, true, true});
  Give(100, 3);
  RaidLevelController& popup = bed_.Open(level);
  // Settles earlier saves before the file is read and before writes start to fail.
  host().Step();
  const data::PlayerDataModel before = SavedPlayer();
  // Just the recipe insert fails; the player and stage writes would succeed on their own, so
  // finding them absent shows that they are written together or not at all.
  bed_.grant.FailWrites("CraftDBModel", "insert");
  ::testing::internal::CaptureStderr();
  popup.RaidLevel(1);
  // The failure does not come out of RaidLevel but out of the frame that follows.
  EXPECT_THROW(host().Step(), std::exception);
  ::testing::internal::GetCapturedStderr();

  EXPECT_FALSE(popup.IsInRaid()) << "a later raid is not refused for the failed one";
  EXPECT_FALSE(SavedRow(*level));
  const data::PlayerDataModel saved = SavedPlayer();
  EXPECT_EQ(saved.raidTicket, before.raidTicket);
  EXPECT_EQ(saved.stamina, before.stamina);
  EXPECT_EQ(saved.money, before.money);
  EXPECT_TRUE(bed_.grant.FromFile().recipes.empty());
}

TEST_F(RaidLevelControllerTest, ARequestBeingProcessedRefusesAnotherUntilThePopupOpensAgain) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  Give(100, 5);
  RaidLevelController& popup = bed_.Open(level);
  // The flag is set by hand, because RaidLevel has cleared it again by the time it returns.
  popup._isInRaid = true;
  popup.RaidLevel(1);
  EXPECT_EQ(Player().raidTicket, 5);
  // The second request is dropped silently, with neither an alert nor an event.
  EXPECT_TRUE(bed_.Events().empty());

  popup.gameObject()->SetActive(false);
  // Showing the popup again clears the flag, so a request that never finished cannot block raids
  // for good.
  popup.gameObject()->SetActive(true);
  EXPECT_FALSE(popup.IsInRaid());
  popup.RaidLevel(1);
  EXPECT_EQ(Player().raidTicket, 4);
  EXPECT_FALSE(popup.IsInRaid());
}

TEST_F(RaidLevelControllerTest, ARaidAskedOfTheHiddenPopupIsCarriedOutAllTheSame) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  Give(100, 5);
  RaidLevelController& popup = bed_.Open(level);
  popup.gameObject()->SetActive(false);
  // No frame runs before the checks, so the raid has to finish within the call and cannot rely on
  // the popup being active.
  popup.RaidLevel(2);
  EXPECT_EQ(Player().raidTicket, 3);
  EXPECT_FALSE(popup.IsInRaid());
  EXPECT_EQ(RaidCells(), (std::vector<std::string>{"X80", "X4"}));
}

TEST_F(RaidLevelControllerTest, TheRaidRewardPopupIsMadeOnceBesideTheStagePopupAndShownOverIt) {
  auto level = Stage();
  bed_.Row(*level, {true, true, true});
  Give(100, 5);
  // The registry's counts are shared, so they are reset for the last check to count this test's
  // openings alone.
  engine::ui::PopupRegistry::ResetCounts();
  RaidLevelController& popup = bed_.Open(level);
  popup.RaidLevel(1);
  PopupRaid* raid = bed_.RaidPopup();
  ASSERT_NE(raid, nullptr);
  EXPECT_EQ(popup.raidPopup.Get(), raid->gameObject());
  EXPECT_EQ(raid->transform()->parent(), popup.transform()->parent());
  EXPECT_TRUE(raid->gameObject()->activeSelf());
  // Of two siblings the later one is drawn on top, so the reward popup needs the higher index.
  EXPECT_GT(raid->transform()->GetSiblingIndex(), popup.transform()->GetSiblingIndex());

  host().Advance(10);
  EXPECT_FALSE(raid->gameObject()->activeSelf()) << "it hides itself once the rewards are shown";
  // The alert becomes the newest popup, so the reward popup must be moved to the end again, not
  // just shown.
  bed_.controller->ShowAlert("", "");  // another popup opened on top since
  popup.RaidLevel(1);
  EXPECT_EQ(bed_.RaidPopup(), raid);
  EXPECT_EQ(raid->transform()->GetSiblingIndex(), raid->transform()->parent()->childCount() - 1);
  // Still one opening after two raids: the second reused the popup kept in raidPopup.
  EXPECT_EQ(engine::ui::PopupRegistry::OpenCount(PopupRaid::kTemplateName), 1);
}

TEST_F(RaidLevelControllerTest, TheCloseButtonClosesTheAppWideCopy) {
  bed_.Open(Stage());
  Click("ButtonClose");
  // Gives the popup time to close before it is checked.
  host().Advance(0.6);
  EXPECT_FALSE(bed_.Shown(""));
}

// ---- Recipe grants ----

TEST_F(RaidLevelControllerTest, ClaimingARecipeMakesItsRowOnceMarksItNewOnceAndRaisesTheRecipeFlag) {
  RaidLevelController& popup = bed_.Open(Stage());
  data::BonusRecipe recipe = RecipeDrop(kSwordRecipe, 0, 0, 0);
  recipe.numbRecipe = 2;
  popup.ClaimRecipe(recipe);
  // The second claim must add to the entry made by the first: 2 + 3 = 5 in one row, with the ID
  // marked new once.
  recipe.numbRecipe = 3;
  popup.ClaimRecipe(recipe);

  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  ASSERT_EQ(model.listCraftModel.size(), 1u);
  EXPECT_EQ(model.listCraftModel[0]->craftNumb, 5);
  EXPECT_EQ(model.listCraftModel[0]->id, kSwordRecipe);
  EXPECT_EQ(management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe)->numbCraft, 5);
  EXPECT_EQ(data::GameDataManager::GetInstance()->listNewRecipeID, (std::vector<int32_t>{kSwordRecipe}));
  EXPECT_TRUE(management::GameNotifiManager::GetInstance()->changeItemRecipe);
  // The claims are made outside a raid, so the file is read after a frame has run the queued
  // saves.
  host().Step();
  EXPECT_EQ(bed_.grant.FromFile().recipes, (std::map<int, int>{{kSwordRecipe, 5}}));
}

TEST_F(RaidLevelControllerTest, ARecipeIdWithoutARecipeGrantsNothing) {
  RaidLevelController& popup = bed_.Open(Stage());
  // No recipe has this ID. The claim must log it and leave the list, the new marks and the
  // notification flag as they were.
  data::BonusRecipe recipe = RecipeDrop(999, 0, 0, 0);
  recipe.numbRecipe = 2;
  ::testing::internal::CaptureStderr();
  popup.ClaimRecipe(recipe);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no recipe 999"), std::string::npos) << log;
  EXPECT_TRUE(data::GameDataManager::GetInstance()->playerData->listCraftModel.empty());
  EXPECT_TRUE(data::GameDataManager::GetInstance()->listNewRecipeID.empty());
  EXPECT_FALSE(management::GameNotifiManager::GetInstance()->changeItemRecipe);
}

TEST_F(RaidLevelControllerTest, NoStageGivenLeavesTheStageShown) {
  auto level = Stage();
  bed_.Row(*level, {}, 4);
  RaidLevelController& popup = bed_.Open(level);
  ::testing::internal::CaptureStderr();
  // A null stage is logged and ignored: the popup keeps its current stage and text instead of
  // being left half filled.
  popup.SetLevelData(nullptr, nullptr);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no stage given"), std::string::npos) << log;
  EXPECT_EQ(popup.currentLevel, level);
  EXPECT_EQ(host().TextOf(std::string(RaidBed::kPopup) + "/TextLevel"),
            "Level 3 - Plays <size=40><color=#FFA800>4/10</color></size>");
}

}  // namespace
}  // namespace game::campaign
