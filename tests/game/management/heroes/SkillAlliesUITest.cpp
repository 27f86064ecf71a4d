// The ally skill panel inside the ally detail panel: its look, its upgrade written to every row of the
// ally kind, and the ally skill levels read back from the rows when the player's data loads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/SkillAlliesUI.h"
#include "game/management/heroes/SkillTestSupport.h"

namespace game::management {
namespace {

using preview_testing::SkillBed;

const std::string kSkill = "Canvas/PanelHeroSupportDetail/Frame/SkillAllies";

class SkillAlliesUITest : public ::testing::Test {
 protected:
  SkillAlliesUITest() {
    auto& texts = services::Lang::getInstance()->languageData;
    texts["allies_skill_alert"] = "Unlocks at evolution {0}";
    texts["allies_1_skill"] = "Arrow Fan";
    texts["allies_1_skill_des"] = "Fans of arrows.";
    detail_ = BuildHeroSupportDetailPanel(bed_.canvas);
    panel_ = dynamic_cast<SkillAlliesUI*>(detail_->allieSkillUI.Get());
    bed_.Settle();
  }

  bool Shown(const std::string& path) { return bed_.host().Get(path)->activeSelf(); }
  std::string Text(const std::string& path) { return bed_.host().TextOf(path); }

  /// Every ally row on file: index → {charID, skillLevel}.
  std::map<int, std::pair<int, std::string>> RowsOnFile() {
    std::map<int, std::pair<int, std::string>> rows;
    for (const auto& row : bed_.bed.OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList())
      rows[row.indexHero] = {row.charID, row.skillLevel};
    return rows;
  }

  SkillBed bed_;
  HeroSupportDetailUI* detail_ = nullptr;
  SkillAlliesUI* panel_ = nullptr;
};

TEST_F(SkillAlliesUITest, TheAllyPanelShowsItsFirstSkillLockedByEvolutionOnly) {
  ASSERT_NE(nullptr, panel_);
  auto ally = bed_.OwnAlly(1, 1, 1);
  ally->level = 1;
  detail_->SetHeroData(ally, 0);
  EXPECT_EQ(ally->skillList->front(), panel_->curSkill);
  EXPECT_EQ("Arrow Fan", Text(kSkill + "/lblName"));
  EXPECT_EQ("Fans of arrows.", Text(kSkill + "/lblDes"));
  EXPECT_EQ("lv 1", Text(kSkill + "/lblLevel"));
  EXPECT_EQ("elf_skill", panel_->imgSkill->sprite->name);
  EXPECT_TRUE(Shown(kSkill + "/imgSkill/lockObj"));
  EXPECT_EQ("Unlocks at evolution 2", Text(kSkill + "/lblRequest"));

  // The hero level the skill asks for does not lock it here: only the evolution step does.
  ally->skillList->front()->characterLevel = 10;
  ally->evolutionLevel = 2;
  detail_->SetHeroData(ally, 0);
  EXPECT_FALSE(Shown(kSkill + "/imgSkill/lockObj"));
  EXPECT_EQ("", Text(kSkill + "/lblRequest"));
}

TEST_F(SkillAlliesUITest, AnAllyWithoutSkillsChangesNothing) {
  auto ally = bed_.OwnAlly(1, 1, 2);
  detail_->SetHeroData(ally, 0);
  auto bare = std::make_shared<data::CharacterModel>();
  bare->isSupport = true;
  bare->charID = 7;
  panel_->SetSkillDetail(bare);
  EXPECT_EQ("Arrow Fan", Text(kSkill + "/lblName"));
  panel_->UpgradeSkill();  // nothing to pay for
  EXPECT_EQ(1, ally->skillList->front()->level);
}

// Two copies of the elf archer and a monk: the elf archer's skill rises once for both copies, and
// both of its rows keep the new level.
TEST_F(SkillAlliesUITest, AnUpgradePaysAndWritesEveryRowOfTheKindReadBackAtTheNextLoad) {
  auto first = bed_.OwnAlly(1, 1, 2);
  auto second = bed_.OwnAlly(2, 1, 1);
  bed_.OwnAlly(3, 2, 1);
  bed_.player().money = 1000;
  bed_.player().diamond = 10;
  bed_.Settle();
  detail_->SetHeroData(first, 0);

  ASSERT_TRUE(bed_.host().Click(kSkill + "/btnUpgradeSkill"));
  EXPECT_EQ(800, bed_.player().money);  // 200 × 1
  EXPECT_EQ(8, bed_.player().diamond);  // 2 × 1
  EXPECT_EQ(2, first->skillList->front()->level);
  EXPECT_EQ(2, second->skillList->front()->level);  // the kind's one record
  EXPECT_EQ("lv 2", Text(kSkill + "/lblLevel"));
  EXPECT_EQ(1, bed_.currencyBar);
  // No quest, event or sound belongs to this upgrade.
  EXPECT_EQ(0, bed_.SkillQuestCount());
  EXPECT_TRUE(bed_.Events("upgrade_hero_skill").empty());
  EXPECT_EQ(0, bed_.LevelUpSounds());

  bed_.host().Step();
  const std::map<int, std::pair<int, std::string>> expected = {{1, {1, "2"}}, {2, {1, "2"}}, {3, {2, "1"}}};
  EXPECT_EQ(expected, RowsOnFile());

  // The next price is at the new level: 400 coins and 4 gems.
  ASSERT_TRUE(bed_.host().Click(kSkill + "/btnUpgradeSkill"));
  EXPECT_EQ(400, bed_.player().money);
  EXPECT_EQ(4, bed_.player().diamond);
  bed_.host().Step();

  bed_.bed.Restart();
  data::PlayerModel& fresh = *data::GameDataManager::GetInstance()->playerData;
  EXPECT_EQ(400, fresh._playerdata->money);
  for (int index : {1, 2, 3}) {
    auto copy = fresh.GetAlliesHeroWithID(index);
    ASSERT_NE(nullptr, copy) << index;
    EXPECT_EQ(index == 3 ? 1 : 3, copy->skillList->front()->level) << index;
  }
}

/// A shortage or a refusal: the player's money, the skill's state, and what opens.
struct RefusedCase {
  const char* name;
  int money;
  int diamond;
  int evolution;      // of the copy shown
  int skillLevel;     // of the kind's skill
  bool owned;         // the player owns a row of the kind
  const char* alert;  // "coins", "gems" or "" for none
};

class SkillAlliesUIRefusedTest : public SkillAlliesUITest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SkillAlliesUIRefusedTest, NothingIsSpentOrRaised) {
  const RefusedCase& c = GetParam();
  std::shared_ptr<data::CharacterModel> ally;
  if (c.owned) {
    ally = bed_.OwnAlly(1, 1, c.evolution);
  } else {
    ally = std::make_shared<data::CharacterModel>();
    ally->CopyDataFromOtherChar(*bed_.hub->GetAlliesHeroWithID(1));
    ally->isSupport = true;
    ally->evolutionLevel = c.evolution;
  }
  ally->skillList->front()->level = c.skillLevel;
  bed_.player().money = c.money;
  bed_.player().diamond = c.diamond;
  bed_.Settle();
  panel_->SetSkillDetail(ally);
  panel_->UpgradeSkill();

  EXPECT_EQ(c.skillLevel, ally->skillList->front()->level);
  EXPECT_EQ(c.money, bed_.player().money);
  EXPECT_EQ(c.diamond, bed_.player().diamond);
  const std::string alert = c.alert;
  EXPECT_EQ(alert == "coins", bed_.main->popupNoMoney && bed_.main->popupNoMoney->activeSelf());
  EXPECT_EQ(alert == "gems", bed_.main->popupNoGem && bed_.main->popupNoGem->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillAlliesUIRefusedTest,
                         ::testing::Values(RefusedCase{"ShortOfCoins", 199, 100, 2, 1, true, "coins"},
                                           RefusedCase{"ShortOfGems", 1000, 1, 2, 1, true, "gems"},
                                           RefusedCase{"ShortOfBothAsksForCoins", 0, 0, 2, 1, true, "coins"},
                                           RefusedCase{"Locked", 1000, 100, 1, 1, true, ""},
                                           RefusedCase{"AtTheCap", 100000, 100, 2, 4, true, ""},
                                           RefusedCase{"KindNotOwned", 1000, 100, 2, 1, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The skill levels stored in the rows of one ally kind and the level its copies show after a load.
struct LoadCase {
  const char* name;
  std::vector<std::string> stored;
  int loaded;
};

class SkillAlliesUILoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SkillAlliesUILoadTest, AllySkillLevelsAreReadBackFromTheRows) {
  data::testing::HubTestBed bed(preview_testing::SkillContent());
  bed.SeedDatabase([](data::SQLiteConnection& db) {
    int index = 0;
    for (const std::string& level : GetParam().stored) {
      data::AllyHeroesDBModel row;
      row.indexHero = ++index;
      row.charID = 1;
      row.level = 1;
      row.evolutionLevel = 1;
      row.skillLevel = level;
      db.Insert(row);
    }
    data::AllyHeroesDBModel monk;
    monk.indexHero = 10;
    monk.charID = 2;
    monk.level = 1;
    monk.evolutionLevel = 1;
    monk.skillLevel = "3";
    db.Insert(monk);
    data::PlayerDataModel player;
    player.id = 1;
    player.Tutorial = SkillBed::kReturningPlayerStep;
    db.Insert(player);
  });
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  for (int index = 1; index <= static_cast<int>(GetParam().stored.size()); ++index)
    EXPECT_EQ(GetParam().loaded, model.GetAlliesHeroWithID(index)->skillList->front()->level) << index;
  EXPECT_EQ(3, model.GetAlliesHeroWithID(10)->skillList->front()->level);  // each kind its own
}

INSTANTIATE_TEST_SUITE_P(Rows, SkillAlliesUILoadTest,
                         ::testing::Values(LoadCase{"One", {"3"}, 3},
                                           LoadCase{"TheHighestOfTheKind", {"2", "4", "1"}, 4},
                                           LoadCase{"DamagedTextIsLevelOne", {"x"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::management
