#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/SkillDetailPanel.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/services/Lang.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

using data::CharacterModel;
using data::SkillModel;

const std::string kPanel = "Canvas/PanelSkillDetail";
const std::string kFrame = kPanel + "/Frame";
const std::string kStats = kFrame + "/Stats";
const std::string kUpgrade = kFrame + "/upgradeObj";

/// A main hero at level 1 of evolution 1 with content id `charID`.
std::shared_ptr<CharacterModel> MainHero(int charID = 1) {
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = charID;
  hero->level = 1;
  hero->evolutionLevel = 1;
  return hero;
}

std::shared_ptr<CharacterModel> Ally(int charID = 3) {
  auto ally = MainHero(charID);
  ally->isSupport = true;
  return ally;
}

/// A learnable skill at `level` of at most five levels.
std::shared_ptr<SkillModel> Skill(int level = 1) {
  auto skill = std::make_shared<SkillModel>();
  skill->skillID = 1;
  skill->level = level;
  skill->maxLevel = 5;
  return skill;
}

class SkillDetailUITest : public ::testing::Test {
 protected:
  SkillDetailUITest() {
    player_ = data::GameDataManager::GetInstance()->playerData.get();
    player_->listMainHeroesDB.clear();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    panel_ = BuildSkillDetailPanel(canvas->transform());
    panel_->gameObject()->SetActive(true);
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// The player owns the main hero `charID`.
  void Own(int charID) {
    auto row = std::make_shared<data::MainHeroesDBModel>();
    row->charID = charID;
    player_->listMainHeroesDB[charID] = row;
  }

  bool Shown(const std::string& path) { return host().Get(path)->activeSelf(); }
  std::string TextOf(const std::string& path) { return host().TextOf(path); }
  /// The path of a stat row object by its name.
  static std::string Row(const std::string& name) { return kStats + "/" + name; }
  engine::ui::Button* UpgradeButton() {
    return host().Get(kUpgrade + "/btnUpgrade")->GetComponent<engine::ui::Button>();
  }

  data::testing::HubTestBed bed_;
  data::PlayerModel* player_ = nullptr;
  SkillDetailUI* panel_ = nullptr;
};

/// A skill with some stats set, at level 3, and the rows it shows with their texts.
struct StatCase {
  const char* name;
  std::function<void(SkillModel&)> set;
  std::map<std::string, std::string> shownRows;  // row object → its value label's text
};

class SkillDetailUIStatTest : public SkillDetailUITest, public ::testing::WithParamInterface<StatCase> {};

// Every other row stays hidden, so a value written to the wrong row shows up as a failure.
TEST_P(SkillDetailUIStatTest, ShowsEachNonZeroStatAtTheSkillLevelWithItsUnit) {
  auto skill = Skill(3);
  GetParam().set(*skill);
  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, std::nullopt);

  for (const SkillDetailUI::StatRowInfo& info : SkillDetailUI::StatRows()) {
    const auto expected = GetParam().shownRows.find(info.rowName);
    const std::string row = Row(info.rowName);
    if (expected == GetParam().shownRows.end()) {
      EXPECT_FALSE(Shown(row)) << info.rowName;
      continue;
    }
    EXPECT_TRUE(Shown(row)) << info.rowName;
    EXPECT_EQ(expected->second, TextOf(row + "/" + info.labelName)) << info.rowName;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkillDetailUIStatTest,
    ::testing::Values(StatCase{"Damage",
                               [](SkillModel& s) {
                                 s.damagePercentIncrease = 150;
                                 s.lvUpDamage = 10;
                               },
                               {{"damageObj", "170%"}}},
                      // The slow lasts the skill's base duration; the battle's duration grows with the level.
                      StatCase{"Slow",
                               [](SkillModel& s) {
                                 s.slow = 20;
                                 s.lvUpSlow = 5;
                                 s.duaration = 2;
                                 s.lvUpDuaration = 0.5f;
                               },
                               {{"slowObj", "30%"}, {"slowDurationObj", "2"}, {"duarationBulfObj", "3s"}}},
                      StatCase{"Stun",
                               [](SkillModel& s) {
                                 s.stun = 1;
                                 s.lvUpStun = 0.25f;
                               },
                               {{"stunObj", "1.5s"}}},
                      StatCase{"Repel",
                               [](SkillModel& s) {
                                 s.fallBack = 30;
                                 s.lvUpFallBack = 4;
                               },
                               {{"repelObj", "38"}}},
                      StatCase{"Range",
                               [](SkillModel& s) {
                                 s.atkRange = 6;
                                 s.lvUpAtkRange = 0.5f;
                               },
                               {{"rangeObj", "7"}}},
                      StatCase{"CoolDown",
                               [](SkillModel& s) {
                                 s.coolDown = 10;
                                 s.lvUpCoolDown = 0.5f;
                               },
                               {{"coolDownObj", "9s"}}},
                      StatCase{"DamageBuff",
                               [](SkillModel& s) {
                                 s.inreaseDamage = 12;
                                 s.lvUpInCreaseDamage = 3;
                               },
                               {{"damageBulfObj", "18%"}}},
                      StatCase{"RateBuff",
                               [](SkillModel& s) {
                                 s.atkRate = 15;
                                 s.lvUpAtkRate = 2.5f;
                               },
                               {{"rateBulfObj", "20%"}}},
                      StatCase{"ArmorBuff",
                               [](SkillModel& s) {
                                 s.armorBulf = 40;
                                 s.lvUpArmorBulf = 8;
                               },
                               {{"armorBulfObj", "56"}}},
                      StatCase{"BloodBuff",
                               [](SkillModel& s) {
                                 s.bloodBulf = 500;
                                 s.lvUpBloodBulf = 50;
                               },
                               {{"bloodBulfObj", "600"}}},
                      StatCase{"RegainBuff",
                               [](SkillModel& s) {
                                 s.regainBulf = 7;
                                 s.lvUpRegainBulf = 1.25f;
                               },
                               {{"regainBulfObj", "9.5/s"}}},
                      StatCase{"RegainPercentBuff",
                               [](SkillModel& s) {
                                 s.regainBulfPercent = 2;
                                 s.lvUpRegainBulfPecent = 0.5f;
                               },
                               {{"regainBulfPercentObj", "3%"}}},
                      StatCase{"CritBuff",
                               [](SkillModel& s) {
                                 s.critBuf = 10;
                                 s.lvUpCritBuf = 2.5f;
                               },
                               {{"critBulfObj", "15%"}}},
                      // The battle's duration: 5 + 1 × 2, where the record's display getter gives 3.
                      StatCase{"Duration",
                               [](SkillModel& s) {
                                 s.duaration = 5;
                                 s.lvUpDuaration = 1;
                               },
                               {{"duarationBulfObj", "7s"}}},
                      StatCase{"BonusKillBelowOne",
                               [](SkillModel& s) { s.bonusDamageKill = 0.5f; },
                               {{"bonusKillObj", ".50"}}},
                      StatCase{"BonusKillWhole",
                               [](SkillModel& s) { s.bonusDamageKill = 12; },
                               {{"bonusKillObj", "12.00"}}},
                      StatCase{"BonusKillGrowth",
                               [](SkillModel& s) {
                                 s.bonusDamageKill = 2;
                                 s.bonusDamageKillUpgrade = 0.25f;
                               },
                               {{"bonusKillObj", "2.50"}}},
                      StatCase{"CastleRegain",
                               [](SkillModel& s) {
                                 s.castleRegainBuff = 3;
                                 s.castleRegainBuffUpgrade = 0.5f;
                               },
                               {{"castleRegainPercent", "4.00%"}}},
                      StatCase{"Nothing", [](SkillModel&) {}, {}}),
    [](const ::testing::TestParamInfo<StatCase>& info) { return std::string(info.param.name); });

TEST_F(SkillDetailUITest, HiddenRowsStillWriteTheirValues) {
  auto skill = Skill(3);
  skill->coolDown = 1;
  skill->lvUpCoolDown = 1;  // 1 − 1 × 2 = −1
  skill->duaration = 5;     // the slow's duration, hidden without a slow
  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, std::nullopt);
  EXPECT_FALSE(Shown(Row("coolDownObj")));
  EXPECT_EQ("-1s", TextOf(Row("coolDownObj/lblCoolDown")));
  EXPECT_FALSE(Shown(Row("slowDurationObj")));
  EXPECT_EQ("5", TextOf(Row("slowDurationObj/lblSlowDuration")));
}

TEST(SkillDetailUIFormatTest, TwoDecimalsHaveNoLeadingZero) {
  EXPECT_EQ(".50", SkillDetailUI::FormatTwoDecimals(0.5f));
  EXPECT_EQ("12.00", SkillDetailUI::FormatTwoDecimals(12));
  EXPECT_EQ(".00", SkillDetailUI::FormatTwoDecimals(0));
  EXPECT_EQ(".13", SkillDetailUI::FormatTwoDecimals(0.125f));  // halves away from zero
  EXPECT_EQ("-.50", SkillDetailUI::FormatTwoDecimals(-0.5f));
  EXPECT_EQ("12.5", SkillDetailUI::FormatGeneral(12.5f));
  EXPECT_EQ("10", SkillDetailUI::FormatGeneral(10));
  EXPECT_EQ("0.1", SkillDetailUI::FormatGeneral(0.1f));
  // A product that misses its decimal by the float's last bit reads as the decimal.
  EXPECT_EQ("0.35", SkillDetailUI::FormatGeneral(0.0035f * 100.0f));
  EXPECT_EQ("1234.568", SkillDetailUI::FormatGeneral(1234.5678f));
  EXPECT_EQ("8000", SkillDetailUI::FormatGeneral(8000));
}

/// A hero kind, a skill kind and the name and description keys the panel shows for them.
struct NameCase {
  const char* name;
  bool ally;
  data::SkillType type;
  std::string lblName;
  std::string lblDes;
};

class SkillDetailUINameTest : public SkillDetailUITest, public ::testing::WithParamInterface<NameCase> {};

// The language table is empty, so each text reads as its key.
TEST_P(SkillDetailUINameTest, NameAndDescriptionComeFromTheHeroAndSkill) {
  auto skill = Skill();
  skill->skillID = 2;
  skill->skillTypes = GetParam().type;
  panel_->SetSkillDetail(skill, GetParam().ally ? Ally(3) : MainHero(1), nullptr, 0, std::nullopt);
  EXPECT_EQ(GetParam().lblName, TextOf(kFrame + "/lblName"));
  EXPECT_EQ(GetParam().lblDes, TextOf(kFrame + "/lblDes"));
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, SkillDetailUINameTest,
    ::testing::Values(
        NameCase{"MainHero", false, data::SkillType::Line, "hero_1_skill_2_name", "hero_1_skill_2_des"},
        NameCase{"MainHeroPassive", false, data::SkillType::Passive, "hero_1_skill_2_name",
                 "hero_1_skill_2_des"},
        NameCase{"Ally", true, data::SkillType::CycleAoe, "allies_3_skill", "allies_3_skill_des"},
        NameCase{"AllyPassive", true, data::SkillType::Passive, "Passive", "allies_3_des"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(SkillDetailUITest, AnAllyPassiveShowsItsTextAndNoStats) {
  auto passive = std::make_shared<SkillModel>();
  passive->skillTypes = data::SkillType::Passive;
  panel_->SetSkillDetail(passive, Ally(3), nullptr, 0, std::nullopt);
  EXPECT_EQ("Passive", TextOf(kFrame + "/lblName"));
  EXPECT_EQ("allies_3_des", TextOf(kFrame + "/lblDes"));
  for (const SkillDetailUI::StatRowInfo& info : SkillDetailUI::StatRows()) {
    EXPECT_FALSE(Shown(Row(info.rowName))) << info.rowName;
  }
  EXPECT_TRUE(Shown(kUpgrade));  // always learned
}

TEST_F(SkillDetailUITest, AnOwnedHeroSkillShowsItsCoinPriceAndTheNextOne) {
  Own(1);
  services::Lang::getInstance()->languageData["upgrade"] = "Upgrade!";
  auto skill = Skill(1);
  skill->goldUpgrade = 500;
  panel_->SetSkillDetail(skill, MainHero(1), nullptr, 0, std::nullopt);

  EXPECT_EQ("lv 1", TextOf(kFrame + "/lblLevel"));
  EXPECT_TRUE(Shown(kUpgrade));
  EXPECT_EQ("", TextOf(kFrame + "/lblRequest"));
  EXPECT_EQ(engine::Color::White(),
            host().Get(kFrame + "/imgSkill")->GetComponent<engine::ui::Image>()->color);
  EXPECT_TRUE(Shown(kUpgrade + "/btnUpgrade"));
  EXPECT_TRUE(UpgradeButton()->interactable);
  EXPECT_EQ("Upgrade!", TextOf(kUpgrade + "/btnUpgrade"));
  EXPECT_EQ("", TextOf(kUpgrade + "/lblUpgradeDetail"));
  EXPECT_TRUE(Shown(kUpgrade + "/goldUpgrade"));
  EXPECT_EQ("500", TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
  EXPECT_FALSE(Shown(kUpgrade + "/gemUpgrade"));

  skill->level = 2;  // what an upgrade leaves
  panel_->SetSkillDetail(skill, MainHero(1), nullptr, 0, std::nullopt);
  EXPECT_EQ("lv 2", TextOf(kFrame + "/lblLevel"));
  EXPECT_EQ("1,000", TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
}

TEST_F(SkillDetailUITest, ALevelZeroSkillIsShownAndPricedAsLevelOne) {
  Own(1);
  auto skill = Skill(0);
  skill->goldUpgrade = 500;
  skill->gemUpgrade = 3;
  panel_->SetSkillDetail(skill, MainHero(1), nullptr, 0, std::nullopt);
  EXPECT_EQ(1, skill->level);
  EXPECT_EQ("lv 1", TextOf(kFrame + "/lblLevel"));
  EXPECT_EQ("500", TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
  EXPECT_EQ("3", TextOf(kUpgrade + "/gemUpgrade/lblGemUpgrade"));
}

TEST_F(SkillDetailUITest, AtTheCapTheButtonIsOffAndSaysSo) {
  Own(1);
  auto& texts = services::Lang::getInstance()->languageData;
  texts["skills"] = "Skills";
  texts["upgrade_max"] = "Max upgrade";
  auto skill = Skill(5);
  panel_->SetSkillDetail(skill, MainHero(1), nullptr, 0, std::nullopt);
  EXPECT_FALSE(UpgradeButton()->interactable);
  EXPECT_EQ("Max upgrade", TextOf(kUpgrade + "/btnUpgrade"));
  EXPECT_EQ("Skills Max upgrade", TextOf(kUpgrade + "/lblUpgradeDetail"));
}

/// What a skill needs, what the hero has, and the request the panel shows.
struct LockCase {
  const char* name;
  int needEvolution;
  int needLevel;
  int heroEvolution;
  int heroLevel;
  std::string request;
};

class SkillDetailUILockTest : public SkillDetailUITest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SkillDetailUILockTest, ASkillTheHeroCannotLearnIsGrayWithoutUpgrade) {
  Own(1);
  services::Lang::getInstance()->languageData["skill_request_alert"] =
      "Needs evolution {0} and hero level {1}.";
  auto skill = Skill(2);
  skill->characterEvolution = GetParam().needEvolution;
  skill->characterLevel = GetParam().needLevel;
  auto hero = MainHero(1);
  hero->evolutionLevel = GetParam().heroEvolution;
  hero->level = GetParam().heroLevel;
  panel_->SetSkillDetail(skill, hero, nullptr, 0, std::nullopt);

  EXPECT_EQ(engine::Color::Gray(),
            host().Get(kFrame + "/imgSkill")->GetComponent<engine::ui::Image>()->color);
  EXPECT_FALSE(Shown(kUpgrade));
  EXPECT_EQ(GetParam().request, TextOf(kFrame + "/lblRequest"));
  EXPECT_EQ("lv 2", TextOf(kFrame + "/lblLevel"));

  // Learned afterwards, the same panel turns white and offers the upgrade again.
  hero->evolutionLevel = 5;
  hero->level = 50;
  panel_->SetSkillDetail(skill, hero, nullptr, 0, std::nullopt);
  EXPECT_EQ(engine::Color::White(),
            host().Get(kFrame + "/imgSkill")->GetComponent<engine::ui::Image>()->color);
  EXPECT_TRUE(Shown(kUpgrade));
  EXPECT_EQ("", TextOf(kFrame + "/lblRequest"));
}

INSTANTIATE_TEST_SUITE_P(
    Needs, SkillDetailUILockTest,
    ::testing::Values(LockCase{"Evolution", 3, 0, 2, 20, "Needs evolution 3 and hero level 0."},
                      LockCase{"Level", 1, 10, 3, 9, "Needs evolution 1 and hero level 10."}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

/// A hero nobody can upgrade here, the gem price, and whether the gem group shows.
struct NotOwnedCase {
  const char* name;
  bool ally;
  int gemUpgrade;
};

class SkillDetailUINotOwnedTest : public SkillDetailUITest,
                                  public ::testing::WithParamInterface<NotOwnedCase> {};

TEST_P(SkillDetailUINotOwnedTest, ShowsGemPricesOnlyAndNeverTheButton) {
  // An ally is never upgraded here, even when it shares its id with an owned main hero.
  Own(GetParam().ally ? 1 : 2);
  auto skill = Skill(2);
  skill->goldUpgrade = 500;
  skill->gemUpgrade = GetParam().gemUpgrade;
  panel_->SetSkillDetail(skill, GetParam().ally ? Ally(1) : MainHero(1), nullptr, 0, std::nullopt);
  EXPECT_TRUE(Shown(kUpgrade));
  EXPECT_FALSE(Shown(kUpgrade + "/btnUpgrade"));
  EXPECT_FALSE(Shown(kUpgrade + "/goldUpgrade"));
  EXPECT_EQ(GetParam().gemUpgrade > 0, Shown(kUpgrade + "/gemUpgrade"));
  EXPECT_EQ(std::to_string(GetParam().gemUpgrade * 2), TextOf(kUpgrade + "/gemUpgrade/lblGemUpgrade"));
}

INSTANTIATE_TEST_SUITE_P(Heroes, SkillDetailUINotOwnedTest,
                         ::testing::Values(NotOwnedCase{"AllyWithoutGems", true, 0},
                                           NotOwnedCase{"AllyWithGems", true, 5},
                                           NotOwnedCase{"PreviewedMainHero", false, 5},
                                           NotOwnedCase{"PreviewedMainHeroWithoutGems", false, 0}),
                         [](const ::testing::TestParamInfo<NotOwnedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SkillDetailUITest, APictureGivenWinsOverTheSkillsOwnAndAMissingOneKeepsTheLast) {
  engine::Sprite slash = engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::White(), "Slash");
  slash.name = "skill_slash";
  services::SpriteSheets::Register("Icons/Skills", {slash});
  auto* image = host().Get(kFrame + "/imgSkill")->GetComponent<engine::ui::Image>();
  auto skill = Skill();
  skill->spritePath = "Icons/Skills+skill_slash";

  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, std::nullopt);
  ASSERT_TRUE(image->sprite.has_value());
  EXPECT_EQ("Slash", image->sprite->label);

  const engine::Sprite button =
      engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::Red(), "Button");
  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, button);
  EXPECT_EQ("Button", image->sprite->label);

  skill->spritePath = "Icons/Skills+skill_missing";
  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, std::nullopt);
  EXPECT_EQ("Button", image->sprite->label);
}

TEST_F(SkillDetailUITest, ASkillPositionMovesTheArrowAndZeroLeavesIt) {
  engine::Transform* holder = host().Get(kFrame + "/ArrowHolder")->transform();
  const engine::Vector2 second = host().Get(kFrame + "/ArrowPos2")->transform()->position();
  const engine::Vector2 third = host().Get(kFrame + "/ArrowPos3")->transform()->position();
  ASSERT_NE(second.x, holder->position().x);

  panel_->SetSkillDetail(Skill(), MainHero(), nullptr, 2, std::nullopt);
  EXPECT_EQ(second, holder->position());
  panel_->SetSkillDetail(Skill(), MainHero(), nullptr, 0, std::nullopt);
  EXPECT_EQ(second, holder->position());
  panel_->SetSkillDetail(Skill(), MainHero(), nullptr, 4, std::nullopt);  // no fourth position
  EXPECT_EQ(second, holder->position());
  panel_->SetSkillDetail(nullptr, MainHero(), nullptr, 3,
                         std::nullopt);  // moved before the skill is looked at
  EXPECT_EQ(third, holder->position());
}

TEST_F(SkillDetailUITest, WithoutASkillOnlyThePictureChanges) {
  auto skill = Skill(4);
  panel_->SetSkillDetail(skill, MainHero(), nullptr, 0, std::nullopt);
  const engine::Sprite given = engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::Red(), "Given");
  panel_->SetSkillDetail(nullptr, MainHero(), nullptr, 0, given);
  EXPECT_EQ(nullptr, panel_->curSkill);
  EXPECT_EQ("Given", host().Get(kFrame + "/imgSkill")->GetComponent<engine::ui::Image>()->sprite->label);
  EXPECT_EQ("lv 4", TextOf(kFrame + "/lblLevel"));
}

TEST_F(SkillDetailUITest, WithoutAHeroOnlyTheStatsAndLevelAreShown) {
  auto skill = Skill(2);
  skill->damagePercentIncrease = 100;
  panel_->SetSkillDetail(skill, nullptr, nullptr, 0, std::nullopt);
  EXPECT_EQ("100%", TextOf(Row("damageObj/lblDamage")));
  EXPECT_EQ("lv 2", TextOf(kFrame + "/lblLevel"));
  EXPECT_EQ("", TextOf(kFrame + "/lblName"));
}

TEST_F(SkillDetailUITest, OpeningThePanelWritesTheCaptionsInTheCurrentLanguage) {
  auto& texts = services::Lang::getInstance()->languageData;
  texts["castle_regain_pecent"] = "Castle regeneration";
  texts["duaration"] = "Duration";
  texts["upgrade"] = "Upgrade";
  panel_->gameObject()->SetActive(false);
  panel_->gameObject()->SetActive(true);
  EXPECT_EQ("Castle regeneration", TextOf(Row("castleRegainPercent/langRegainCastle")));
  EXPECT_EQ("Duration", TextOf(Row("duarationBulfObj/langDuariton")));
  EXPECT_EQ("slow_duration", TextOf(Row("slowDurationObj/langSlowDuration")));  // no text: the key
  EXPECT_EQ("Upgrade", TextOf(kUpgrade + "/langUpgrade"));
}

TEST_F(SkillDetailUITest, ThePanelIsBuiltHiddenAsAPopup) {
  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("OtherCanvas");
  SkillDetailUI* built = BuildSkillDetailPanel(canvas->transform());
  EXPECT_FALSE(built->gameObject()->activeSelf());
  EXPECT_NE(nullptr, built->GetComponent<shell::PopupController>());
}

}  // namespace
}  // namespace game::management
