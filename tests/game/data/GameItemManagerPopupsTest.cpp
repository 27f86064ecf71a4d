// Rewards that open app-wide popups (the reward counter, the item detail, the loot-box opening) or
// the scene's reward popups. These need the real controllers; where the build has only their
// stand-ins (no controller at all), the tests say so and skip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/records/QuestModel.h"
#include "game/shell/GamePopupController.h"
#include "game/shell/MainController.h"

namespace game::data {
namespace {

using testing::GrantBed;
using testing::Inventory;
using testing::Reward;
using testing::Stored;
using Kind = BonusItems::BonusItemType;

constexpr int kBow = 1;
constexpr int kMonk = 2;
constexpr int kSwordRecipe = 3;
constexpr int kNoRecipe = 999;
constexpr int kFirstLootBox = 1;
constexpr int kNoLootBox = 99;

// The app-wide controller made bare (no popups built under it), so each popup asked for writes its
// one "not available yet" line: the lines count the popups opened.
int PopupsAsked(const std::string& log) {
  int lines = 0;
  for (size_t at = log.find("not available yet"); at != std::string::npos;
       at = log.find("not available yet", at + 1))
    ++lines;
  return lines;
}

#define REQUIRE_APP_CONTROLLER() \
  if (!shell::MainController::GetInstance()) GTEST_SKIP() << "the app-wide controller is not in this build"

TEST(GameItemManagerPopupsTest, AQuestOfCoinsAndGemsOpensTwoCountersRecordsTheClaimOnceThenCallsBack) {
  GrantBed bed;
  REQUIRE_APP_CONTROLLER();
  bed.Settle();
  Inventory expected = bed.Take();

  QuestTypeModel quest;
  quest.Id = 3;
  quest.RewardItems = {{100, Reward(Kind::Coins, 0, 1)}, {10, Reward(Kind::Gem, 0, 1)}};
  std::vector<std::string> soundsAtCallback{"not called"};
  ::testing::internal::CaptureStderr();
  bed.items->ClaimQuestReward(false, quest, 5,
                              [&] { soundsAtCallback = engine::audio::AudioManager::Null()->PlayedClips(); });
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(PopupsAsked(log), 2) << log;
  expected.money += 100;
  expected.diamond += 10;
  expected.currencyBarRefreshes = 2;
  expected.quest = "5.3";
  EXPECT_EQ(bed.Take(), expected);
  EXPECT_TRUE(soundsAtCallback.empty());
  EXPECT_EQ(engine::audio::AudioManager::Null()->PlayedClips(), std::vector<std::string>{"Collect reward"});
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
}

TEST(GameItemManagerPopupsTest, CoinsAndGemsByAmountOpenOneCounterEach) {
  for (const Kind kind : {Kind::Coins, Kind::Gem}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GrantBed bed;
    REQUIRE_APP_CONTROLLER();
    bed.Settle();
    Inventory expected = bed.Take();
    ::testing::internal::CaptureStderr();
    bed.items->ClaimBonusItem(Reward(kind, 0, 9), 40);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PopupsAsked(log), 1) << log;
    (kind == Kind::Coins ? expected.money : expected.diamond) += 40;
    expected.currencyBarRefreshes = 1;
    EXPECT_EQ(bed.Take(), expected);
  }
}

TEST(GameItemManagerPopupsTest, ALootBoxRewardGoesToTheLootBoxPopupAndGrantsNothingItself) {
  struct BoxCase {
    const char* name;
    int boxID;
    bool show;  // the show form with `numbItems`, else the amount form
    int popups;
  };
  for (const BoxCase& c : {BoxCase{"a box, show form", kFirstLootBox, true, 1},
                           BoxCase{"a box, amount form", kFirstLootBox, false, 1},
                           BoxCase{"a box no content has", kNoLootBox, true, 0}}) {
    SCOPED_TRACE(c.name);
    GrantBed bed;
    REQUIRE_APP_CONTROLLER();
    bed.Settle();
    const Inventory before = bed.Take();
    BonusItems reward = Reward(Kind::LootBox, c.boxID, 2);
    ::testing::internal::CaptureStderr();
    if (c.show) {
      bed.items->ClaimBonusItem(reward, true);
    } else {
      bed.items->ClaimBonusItem(reward, 3);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PopupsAsked(log), c.popups) << log;
    EXPECT_EQ(bed.Take(), before);
  }
}

TEST(GameItemManagerPopupsTest, ARecipeWithTheShowFlagIsGrantedThenShownInTheItemDetail) {
  GrantBed bed;
  REQUIRE_APP_CONTROLLER();
  bed.Settle();
  Inventory expected = bed.Take();
  BonusItems reward = Reward(Kind::Recipe, kSwordRecipe, 2);
  BonusItems missing = Reward(Kind::Recipe, kNoRecipe, 2);
  ::testing::internal::CaptureStderr();
  bed.items->ClaimBonusItem(reward, true);
  bed.items->ClaimBonusItem(missing, true);  // nothing to show
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(PopupsAsked(log), 1) << log;
  expected.recipes[kSwordRecipe] = 2;
  expected.newRecipes = {kSwordRecipe};
  expected.changeItemRecipe = true;
  EXPECT_EQ(bed.Take(), expected);
}

TEST(GameItemManagerPopupsTest, WithASceneHostNewItemsAndAlliesAreShownAfterTheyAreGranted) {
  GrantBed bed;
  engine::GameObject::Create("PopupCanvas")->AddComponent<shell::GamePopupController>();
  bed.Step();
  if (!shell::GamePopupController::GetInstance()) GTEST_SKIP() << "the scene popup host is not in this build";
  bed.Settle();
  Inventory expected = bed.Take();

  BonusItems bow = Reward(Kind::ItemWeapon, kBow, 1);
  bed.items->ClaimBonusItem(bow, true);
  BonusItems monk = Reward(Kind::AllyHero, kMonk, 1);
  bed.items->ClaimBonusItem(monk, true);

  expected.newItems.push_back(expected.AddItem(kBow, 1, 1));
  expected.craftMarks = 1;
  expected.newAllies.push_back(expected.AddAlly(kMonk));
  expected.changeAllies = true;
  expected.allyListReloads = 1;
  EXPECT_EQ(bed.Take(), expected);
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
}

}  // namespace
}  // namespace game::data
