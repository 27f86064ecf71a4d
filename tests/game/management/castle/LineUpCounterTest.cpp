// The line-up's "Team CP" counter: it counts to each new total in tenths of the difference, one step a
// frame, may pass the total by less than ten for one step and lands on it; the total goes to the
// statistics row; a hidden panel counts nothing; and the level-up and evolution screens have it
// recount when they change a hero of the line-up.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "game/management/heroes/EvolutionHeroUI.h"
#include "game/management/heroes/HeroCombatPower.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "game/services/MPHelper.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::kElfArcher;
using castle_testing::kRanger;
using Labels = std::vector<std::string>;

class LineUpCounterTest : public ::testing::Test {
 protected:
  /// A line-up of one ally whose combat power is `power` (its tier: `power` damage, one attack a
  /// second, one hit point, nothing else), no main hero, the panel loaded and its first count done.
  void BuildWithPower(float power) {
    bed_.player().mainHero = 0;
    auto ally = bed_.OwnAlly(1, kElfArcher);
    auto tier = std::make_shared<data::EvolutionLevel>();
    tier->atkRate = 1;
    tier->blood = 1;
    tier->maxLevel = 30;
    tier_ = tier.get();
    ally->evolutionList = std::make_shared<data::EvolutionList>(data::EvolutionList{tier});
    SetPower(power);
    bed_.SetCastle(1, 1);
    bed_.BuildScreen();
    Settle();
  }
  void SetPower(float power) { tier_->damage = power; }

  std::string Label() const { return bed_.lineUp->txtTotalCP->text; }
  /// The label now and every different text it shows over the next frames, until it rests.
  Labels Counting() {
    Labels shown{Label()};
    for (int frame = 0, still = 0; frame < 60 && still < 3; ++frame) {
      bed_.host().Step();
      if (Label() == shown.back()) {
        ++still;
      } else {
        still = 0;
        shown.push_back(Label());
      }
    }
    return shown;
  }
  void Settle() { Counting(); }

  static Labels Team(const std::vector<const char*>& numbers) {
    Labels labels;
    for (const char* number : numbers) labels.push_back(std::string("Team CP ") + number);
    return labels;
  }

  CastleTestBed bed_;
  data::EvolutionLevel* tier_ = nullptr;
};

struct CountCase {
  const char* name;
  float from;
  float to;
  std::vector<const char*> shown;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class LineUpCountTableTest : public LineUpCounterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LineUpCountTableTest, TheLabelCountsInTenthsAndLandsOnTheNewTotal) {
  const CountCase& c = GetParam();
  BuildWithPower(c.from);
  SetPower(c.to);
  bed_.lineUp->ReloadCP();
  EXPECT_EQ(Counting(), Team(c.shown));
  EXPECT_EQ(bed_.lineUp->totalCp, static_cast<int64_t>(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LineUpCountTableTest,
    ::testing::Values(CountCase{"up by 105",
                                12000,
                                12105,
                                {"12,010", "12,020", "12,030", "12,040", "12,050", "12,060", "12,070",
                                 "12,080", "12,090", "12,100", "12,110", "12,105"}},
                      CountCase{"down by 105",
                                12105,
                                12000,
                                {"12,095", "12,085", "12,075", "12,065", "12,055", "12,045", "12,035",
                                 "12,025", "12,015", "12,005", "11,995", "12,000"}},
                      CountCase{"up by less than ten", 12000, 12009, {"12,009"}},
                      CountCase{"down by less than ten", 12000, 11991, {"11,991"}},
                      CountCase{"down to nothing",
                                500,
                                0,
                                {"450", "400", "350", "300", "250", "200", "150", "100", "50", "0"}}));

TEST_F(LineUpCounterTest, ThePanelCountsFromMinusOneWhenItWakesAndFromThereWhenTheCastleScreenLoadsIt) {
  bed_.player().mainHero = 0;
  auto ally = bed_.OwnAlly(1, kElfArcher);
  auto tier = std::make_shared<data::EvolutionLevel>();
  tier->damage = 12000;
  tier->atkRate = 1;
  tier->blood = 1;
  ally->evolutionList = std::make_shared<data::EvolutionList>(data::EvolutionList{tier});
  bed_.SetCastle(1, 1);
  bed_.BuildScreen(false);
  // Its places are still empty when it wakes: −1 to 0 is less than ten, shown at once.
  EXPECT_EQ(Label(), "Team CP 0");
  EXPECT_EQ(bed_.lineUp->totalCp, 0);
  bed_.lineUp->LoadHeroSlotOnCastle();
  EXPECT_EQ(Counting(), Team({"1,200", "2,400", "3,600", "4,800", "6,000", "7,200", "8,400", "9,600",
                              "10,800", "12,000"}));
}

TEST_F(LineUpCounterTest, ASecondChangeCountsOnFromTheFirstNewTotal) {
  BuildWithPower(12000);
  SetPower(12105);
  bed_.lineUp->ReloadCP();
  bed_.host().Step(2);
  EXPECT_EQ(Label(), "Team CP 12,030");
  SetPower(12205);
  bed_.lineUp->ReloadCP();
  const Labels shown = Counting();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Team CP 12,115") << "from 12,105, not from the 12,030 on the label";
  EXPECT_EQ(shown.back(), "Team CP 12,205");
}

TEST_F(LineUpCounterTest, AnUnchangedTotalIsShownAtOnceAndWrittenToTheStatistics) {
  BuildWithPower(12105);
  bed_.lineUp->txtTotalCP->text = "";
  bed_.lineUp->ReloadCP();
  EXPECT_EQ(Label(), "Team CP 12,105");
  EXPECT_EQ(data::PlayerManager::GetInstance()->_gameStatsDBModel->totalCP, "12,105");
  EXPECT_EQ(bed_.StoredStats().totalCP, "12,105");
}

TEST_F(LineUpCounterTest, AHiddenPanelCountsNothingAndWritesNothing) {
  BuildWithPower(12000);
  data::PlayerManager::GetInstance()->_gameStatsDBModel->totalCP = "untouched";
  bed_.lineUp->gameObject()->SetActive(false);
  SetPower(15000);
  bed_.lineUp->ReloadCP();
  EXPECT_EQ(bed_.lineUp->totalCp, 12000);
  EXPECT_EQ(data::PlayerManager::GetInstance()->_gameStatsDBModel->totalCP, "untouched");

  bed_.lineUp->gameObject()->SetActive(true);  // shown again: it recounts
  EXPECT_EQ(Counting().back(), "Team CP 15,000");
  EXPECT_EQ(data::PlayerManager::GetInstance()->_gameStatsDBModel->totalCP, "15,000");
}

TEST_F(LineUpCounterTest, ALevelUpAndAnEvolutionOfTheMainHeroRecountTheLineUp) {
  auto ranger = bed_.OwnHero(kRanger, 5);
  bed_.player().mainHero = kRanger;
  bed_.player().money = 100000;
  bed_.player().diamond = 1000;
  bed_.SetCastle(1);
  bed_.BuildScreen();
  Settle();
  auto powerNow = [&] {
    heroes::HeroData calculator;
    calculator.SetHeroModel(ranger);
    return "Team CP " + services::MPHelper::FormatGameMoney(static_cast<double>(HeroCombatPower(calculator)));
  };
  ASSERT_EQ(Label(), powerNow());
  const std::string before = Label();

  bed_.heroPanel->SetHeroData(ranger);
  bed_.heroPanel->upgradeHeroController->UpgradeHero();
  ASSERT_EQ(ranger->level, 6);
  EXPECT_EQ(Counting().back(), powerNow());
  EXPECT_NE(Label(), before);

  const std::string levelled = Label();
  engine::GameObject* popup = HeroScreens::BuildPopupEvolutionHero(bed_.Canvas());
  auto* evolution = popup->GetComponent<EvolutionHeroUI>();
  evolution->SetHeroData(ranger, bed_.heroPanel);
  evolution->EvolutionHero();
  ASSERT_EQ(ranger->evolutionLevel, 2);
  EXPECT_EQ(Counting().back(), powerNow());
  EXPECT_NE(Label(), levelled);
}

}  // namespace
}  // namespace game::management
