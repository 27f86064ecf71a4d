/*
 * Runs the ally detail panel in a small scene and checks what it shows and what a level-up
 * changes. The tests hand SetHeroData a record and a tier, read the labels, then call UpgradeHero
 * and compare the record, the wallet, the quest count and the rows on file. Ally() makes a loose
 * record that suits display tests, while OwnAlly() also makes and saves the player's row, without
 * which a level-up is refused. Saves reach the file at a frame step, so a test steps the bed
 * before it reads rows back. Doubles stand in for the equipment slots, the skill panel and the
 * developer panel where a test must see what they receive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/SkillAlliesUI.h"
#include "game/services/JsonMapping.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"

namespace game::management {
namespace {

using data::CharacterModel;
using data::EvolutionLevel;
using data::testing::GrantBed;

constexpr int kElfArcher = 1;  // an ally of the grant fixture's content

/// A tier with stats at its level 1, per-level gains, a cap and prices.
std::shared_ptr<EvolutionLevel> Tier(float damage, float atkRate, float crit, float blood, int maxLevel,
                                     int gemLvUp, int goldLvUp) {
  auto tier = std::make_shared<EvolutionLevel>();
  tier->damage = damage;
  tier->atkRate = atkRate;
  tier->crit = crit;
  tier->blood = blood;
  tier->maxLevel = maxLevel;
  tier->gemLvUp = gemLvUp;
  tier->goldLvUp = goldLvUp;
  // The damage and blood gains come from the base values, so expected numbers can be worked out
  // from the arguments: damage 10 gains 2 per level and blood 200 gains 20. The rate and critical
  // gains are the same for every tier. Level 1 has no gains yet, so level 3 gives 10 + 2 × 2 = 14
  // damage.
  tier->_levelUpModel.damage = damage / 5;
  tier->_levelUpModel.atkRate = 0.05f;
  tier->_levelUpModel.crit = 5;
  tier->_levelUpModel.blood = blood / 10;
  return tier;
}

// Makes a record that exists only in memory, with no row and no owner. The tiers are moved into
// the list the new record already has, and an empty vector gives a record without tiers.
std::shared_ptr<CharacterModel> Ally(int level, int evolution,
                                     std::vector<std::shared_ptr<EvolutionLevel>> tiers) {
  auto ally = std::make_shared<CharacterModel>();
  ally->name = "Elf Archer";
  ally->charID = kElfArcher;
  // The support flag makes the panel take name and description from the language texts, keyed by
  // charID. With it off the panel uses the record's own fields.
  ally->isSupport = true;
  ally->level = level;
  ally->evolutionLevel = evolution;
  *ally->evolutionList = std::move(tiers);
  return ally;
}

/// An equipment slot that records what it was given last.
class SlotDouble : public engine::ComponentOf<SlotDouble>, public EquipSlotView {
 public:
  void EquipItem2(const std::shared_ptr<data::ItemModel>& item,
                  const std::shared_ptr<CharacterModel>&) override {
    shown = item;
    ++calls;
  }
  std::shared_ptr<data::ItemModel> shown;
  // Counts the calls because a null item alone cannot tell a slot that was emptied from one that
  // was never touched.
  int calls = 0;
};

/// A skill panel and a developer panel that record the hero they were given.
class SkillDouble : public engine::ComponentOf<SkillDouble>, public AllySkillView {
 public:
  // Keeps the shared pointer itself, so a test can check that the very same record was passed on
  // and not a copy.
  void SetSkillDetail(const std::shared_ptr<CharacterModel>& ally) override { hero = ally; }
  std::shared_ptr<CharacterModel> hero;
};
class DebugDouble : public engine::ComponentOf<DebugDouble>, public HeroDebugView {
 public:
  void SetHeroData(const std::shared_ptr<CharacterModel>& ally) override { hero = ally; }
  std::shared_ptr<CharacterModel> hero;
};

// Each test starts with an idle panel without a hero, a main controller that owns the shortage
// alerts, and no recorded sounds.
class HeroSupportDetailUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates are registered before they are instantiated by name, here and for the shell below.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    shell::ShellTemplates::Register();
    controller_ =
        engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    // The panel's texts are set here so the expected labels do not depend on a language file. The
    // number in the ally keys is kElfArcher, so changing that constant means changing these keys
    // too.
    auto& texts = services::Lang::getInstance()->languageData;
    texts["equip"] = "Equip";
    texts["un_equip"] = "Unequip";
    texts["allies_1_name"] = "Elf Archer (en)";
    texts["allies_1_des"] = "Shoots far.";
    canvas_ = engine::ui::UIFactory::CreateCanvas();
    panel_ = BuildHeroSupportDetailPanel(canvas_->transform());
    // Lets the start of the new objects and any saves it causes finish, so they do not mix with
    // what a test does. The sounds made on the way are dropped afterwards.
    bed_.Step();
    bed_.Settle();
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  std::string Text(const engine::ObjectRef<engine::ui::Text>& label) const { return label->text; }
  // The star objects are switched on up to the tier shown, so the active ones give that tier.
  int StarsShown() const {
    int shown = 0;
    for (const auto& star : panel_->_evolutionStars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }

  /// Owns the ally at `level` of the first tier, with these tiers, saved as the player's row 1.
  std::shared_ptr<CharacterModel> OwnAlly(int level, std::vector<std::shared_ptr<EvolutionLevel>> tiers) {
    // The row must be in the model before AddNewAllies, and the ally is then fetched by the same
    // index 1. Calling this again in a test puts a new row at index 1.
    auto row = std::make_shared<data::AllyHeroesDBModel>();
    row->indexHero = 1;
    row->charID = kElfArcher;
    row->level = level;
    row->evolutionLevel = 1;
    bed_.model->listAllyHeroesDB[1] = row;
    bed_.model->AddNewAllies(*row);
    auto copy = bed_.model->GetAlliesHeroWithID(1);
    // Level and tier are written on the fetched record as well, so a repeated call starts from the
    // given values whatever the record held before.
    copy->level = level;
    copy->evolutionLevel = 1;
    // A new list replaces the pointer, so the list the record pointed to before is left unchanged
    // for others that may share it.
    copy->evolutionList = std::make_shared<data::EvolutionList>(std::move(tiers));
    // The row is saved and settled at once, so a later read of the file finds the starting level
    // and any difference comes from the test's own action.
    data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
    bed_.Settle();
    return copy;
  }

  // Opens the database anew and reads the table, so it shows what was really saved and not the
  // model's memory. The rows are keyed by indexHero, the key listAllyHeroesDB uses too.
  std::map<int, data::AllyHeroesDBModel> AllyRowsOnFile() const {
    std::map<int, data::AllyHeroesDBModel> rows;
    for (const auto& row : bed_.bed.OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList())
      rows[row.indexHero] = row;
    return rows;
  }

  // Reads the number of completed ally upgrades, which rises by one for each level-up and must
  // stay at 0 when one is refused.
  int UpgradeQuestCount() const {
    return data::PlayerManager::GetInstance()->GetCurrentUpgradeQuest(campaign::QuestSequenceType::Complete,
                                                                      campaign::UpgradeQuestTarget::Allies);
  }

  // Declared first, so it outlives the raw pointers below, which point to objects of its scene.
  GrantBed bed_;
  shell::MainController* controller_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  HeroSupportDetailUI* panel_ = nullptr;
};

TEST_F(HeroSupportDetailUITest, TheBuiltPanelHasEveryPartItFills) {
  for (const auto* label :
       {&panel_->lblHeroName, &panel_->lblDes, &panel_->lblDamage, &panel_->lblAttachSpeed, &panel_->lblCrit,
        &panel_->lblBlood, &panel_->lvlLevel, &panel_->lblUpgrade, &panel_->lblLvUpDamage,
        &panel_->lblLvUpRate, &panel_->lblLvUpCrit, &panel_->lblLvUpBlood, &panel_->lblGemUpgrade,
        &panel_->lblCoinUpgrade, &panel_->langEquip})
    EXPECT_TRUE(*label);
  EXPECT_TRUE(panel_->lvUpObj && panel_->gemUpgrade && panel_->coinUpgrade && panel_->upgradeParticle);
  EXPECT_TRUE(panel_->btnEquip && panel_->_heroUI);
  // The field holds a general component, so the cast is what proves that the builder put the real
  // skill panel there.
  EXPECT_NE(dynamic_cast<SkillAlliesUI*>(panel_->allieSkillUI.Get()), nullptr);
  EXPECT_FALSE(panel_->_evolutionStars.empty());
  EXPECT_TRUE(panel_->gameObject()->activeSelf());
  EXPECT_EQ(panel_->gameObject()->name, "PanelHeroSupportDetail");
}

TEST_F(HeroSupportDetailUITest, StatsFollowTheTierShownWhileGainsAndPriceFollowTheOwnTier) {
  // Three tiers with different bases and rates, so a label that reads the wrong tier gives a wrong
  // number. The ally's own tier is 1.
  auto ally = Ally(3, 1,
                   {Tier(10, 0.5f, 150, 200, 20, 3, 0), Tier(20, 0.6f, 160, 400, 30, 4, 0),
                    Tier(40, 0.7f, 170, 800, 40, 5, 0)});
  // Asking for tier 0 means the ally's own tier.
  panel_->SetHeroData(ally, 0);
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(Text(panel_->lblHeroName), "Elf Archer (en)");
  EXPECT_EQ(Text(panel_->lblDes), "Shoots far.");
  EXPECT_EQ(Text(panel_->lblDamage), "14");       // 10 + 2 × 2
  EXPECT_EQ(Text(panel_->lblAttachSpeed), "60");  // (0.5 + 0.05 × 2) × 100
  EXPECT_EQ(Text(panel_->lblCrit), "160");        // 150 + 5 × 2
  EXPECT_EQ(Text(panel_->lblBlood), "240");       // 200 + 20 × 2
  EXPECT_EQ(Text(panel_->lvlLevel), "3");
  EXPECT_EQ(Text(panel_->lblLvUpDamage), "+2");
  EXPECT_EQ(Text(panel_->lblLvUpRate), "+5");
  EXPECT_EQ(Text(panel_->lblLvUpCrit), "+5");
  EXPECT_EQ(Text(panel_->lblLvUpBlood), "+20");
  // 3 gems × level 3. The price label agrees because the extra step of the price starts at level
  // 10.
  EXPECT_EQ(Text(panel_->lblUpgrade), "9");
  EXPECT_EQ(Text(panel_->lblGemUpgrade), "9");

  // Shows tier 3 at the ally's level 3. This is a preview: stats and stars change, while gains and
  // price stay with tier 1, since a level-up would still happen there.
  panel_->SetHeroData(ally, 3);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(Text(panel_->lblDamage), "56");      // 40 + 8 × 2
  EXPECT_EQ(Text(panel_->lblBlood), "960");      // 800 + 80 × 2
  EXPECT_EQ(Text(panel_->lblLvUpDamage), "+2");  // still tier 1's
  EXPECT_EQ(Text(panel_->lblUpgrade), "9");      // 3 × 3, tier 1's rate
  // Looking at another tier must not evolve the ally.
  EXPECT_EQ(ally->evolutionLevel, 1);
}

// A gem price is level / 10 × 5 + rate × level with whole division: at level 21 and rate 2 it is
// 10 + 42 = 52. A coin price is rate × level + level / 10 × 1000: at level 25 and rate 250 it is
// 6250 + 2000 = 8250. Where both rates are set, gems are used. lblUpgrade shows just the gem rate
// × level, hence "0" for a price in coins.
TEST_F(HeroSupportDetailUITest, PriceLabelsByCurrencyAndLevel) {
  struct Case {
    int gemLvUp, goldLvUp, level;
    const char* upgrade;  // lblUpgrade
    bool gems;            // the gem group is the one shown
    const char* price;    // the shown group's label
  };
  const std::vector<Case> cases = {
      {3, 0, 10, "30", true, "35"},  // the ten-level step is in the price, not in lblUpgrade
      {3, 0, 9, "27", true, "27"},       {2, 500, 21, "42", true, "52"},
      {0, 100, 10, "0", false, "2,000"},  // 100 × 10 + 1 × 1000
      {0, 250, 25, "0", false, "8,250"}, {1, 40, 3, "3", true, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gemLvUp) + "/" + std::to_string(c.goldLvUp) + " at " +
                 std::to_string(c.level));
    // The cap of 99 lies above every level in the table, so no case turns into the text for a
    // capped ally.
    panel_->SetHeroData(Ally(c.level, 1, {Tier(10, 0.5f, 150, 200, 99, c.gemLvUp, c.goldLvUp)}), 0);
    EXPECT_EQ(Text(panel_->lblUpgrade), c.upgrade);
    EXPECT_EQ(panel_->gemUpgrade->activeSelf(), c.gems);
    EXPECT_EQ(panel_->coinUpgrade->activeSelf(), !c.gems);
    EXPECT_EQ(Text(c.gems ? panel_->lblGemUpgrade : panel_->lblCoinUpgrade), c.price);
  }
}

// Level 20 of 20 counts as capped and level 19 does not, where the label is again 19 × 3 = 57. The
// same record is shown twice, so the gains must be switched back on and not just off. The label is
// compared exactly, letter case included.
TEST_F(HeroSupportDetailUITest, AtTheTiersCapTheGainsHideAndThePriceReadsMax) {
  auto ally = Ally(20, 1, {Tier(10, 0.5f, 150, 200, 20, 3, 0)});
  panel_->SetHeroData(ally, 0);
  EXPECT_FALSE(panel_->lvUpObj->activeSelf());
  EXPECT_EQ(Text(panel_->lblUpgrade), "MAx");
  ally->level = 19;
  panel_->SetHeroData(ally, 0);
  EXPECT_TRUE(panel_->lvUpObj->activeSelf());
  EXPECT_EQ(Text(panel_->lblUpgrade), "57");
}

// SetHeroData writes the raised tier into the record itself, unlike a tier above the last, which
// it leaves as it is. At level 1 there are no gains, so damage is the base of 10.
TEST_F(HeroSupportDetailUITest, AnAllyAtTierZeroIsRaisedToOne) {
  auto ally = Ally(1, 0, {Tier(10, 0.5f, 150, 200, 20, 3, 0), Tier(20, 0.5f, 150, 200, 20, 3, 0)});
  panel_->SetHeroData(ally, 0);
  EXPECT_EQ(ally->evolutionLevel, 1);
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(Text(panel_->lblDamage), "10");
}

// With no tiers there is nothing to add per level, so level 7 leaves damage at 33 and the rate
// reads 1.25 × 100. The stars follow the record's own tier 2, as no list limits it.
TEST_F(HeroSupportDetailUITest, ARecordWithoutTiersShowsItsOwnStatsAndNoGains) {
  auto hero = Ally(7, 2, {});
  // Turns off the language texts, so the name changes to the record's "Elf Archer" from the "(en)"
  // one.
  hero->isSupport = false;
  hero->description = "A hero of its own.";
  hero->damage = 33;
  hero->atkRate = 1.25f;
  hero->crit = 120;
  panel_->SetHeroData(hero, 0);
  EXPECT_EQ(Text(panel_->lblHeroName), "Elf Archer");
  EXPECT_EQ(Text(panel_->lblDes), "A hero of its own.");
  EXPECT_EQ(Text(panel_->lblDamage), "33");
  EXPECT_EQ(Text(panel_->lblAttachSpeed), "125");
  EXPECT_EQ(Text(panel_->lblCrit), "120");
  EXPECT_EQ(Text(panel_->lvlLevel), "7");
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_FALSE(panel_->lvUpObj->activeSelf());
}

// The tier shown and the tier used for the price are limited to the last one separately. Asking
// for tier 5 with an own tier of 1 shows tier 2 but keeps tier 1's rate, 3 × 3 = 9. An own tier of
// 4 falls back to tier 2 for both, 4 × 3 = 12.
TEST_F(HeroSupportDetailUITest, ATierPastTheAllysLastShowsTheLast) {
  struct Case {
    const char* what;
    int own;    // the ally's own tier
    int asked;  // the tier asked for
    int stars;
    const char* damage;   // lblDamage at level 3
    const char* upgrade;  // lblUpgrade: the price rate of the own tier, or of the last
  };
  const std::vector<Case> cases = {
      {"a star tab past the ally's tiers", 1, 5, 2, "28", "9"},        // tier 2: 20 + 4 × 2; tier 1's rate 3
      {"an own tier the content no longer has", 4, 0, 2, "28", "12"},  // tier 2, and its rate 4
      {"both", 7, 9, 2, "28", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ally = Ally(3, c.own, {Tier(10, 0.5f, 150, 200, 20, 3, 0), Tier(20, 0.6f, 160, 400, 30, 4, 0)});
    panel_->SetHeroData(ally, c.asked);
    EXPECT_EQ(StarsShown(), c.stars);
    EXPECT_EQ(Text(panel_->lblDamage), c.damage);
    EXPECT_EQ(Text(panel_->lblUpgrade), c.upgrade);
    // The limit applies to the display only. Writing it back would lower the tier of an ally whose
    // content was shortened.
    EXPECT_EQ(ally->evolutionLevel, c.own) << "the record keeps its tier";
  }
}

// The ally's own tier is the null entry. The error must carry the name of the content file, so
// whoever edits the content knows where to look.
TEST_F(HeroSupportDetailUITest, AnEmptyTierRowInTheContentFailsNamingTheAlliesFile) {
  auto ally = Ally(1, 2, {Tier(10, 0.5f, 150, 200, 20, 3, 0), nullptr});
  // A try block is used because the error's file is read as well. FAIL covers the case where
  // nothing is thrown, and an error of another type also fails the test.
  try {
    panel_->SetHeroData(ally, 0);
    FAIL() << "no error";
  } catch (const services::ContentError& error) {
    EXPECT_EQ(error.file(), "gameAllies");
  }
}

TEST_F(HeroSupportDetailUITest, TheEquipCaptionFollowsTheLineUpFlag) {
  // Switched off first, so the check below proves that showing an ally turns the button on.
  panel_->btnEquip->gameObject()->SetActive(false);
  auto ally = Ally(1, 1, {Tier(10, 0.5f, 150, 200, 20, 3, 0)});
  ally->equip = true;
  panel_->SetHeroData(ally, 0);
  EXPECT_TRUE(panel_->btnEquip->gameObject()->activeSelf());
  EXPECT_EQ(Text(panel_->langEquip), "Unequip");
  ally->equip = false;
  panel_->SetHeroData(ally, 0);
  EXPECT_EQ(Text(panel_->langEquip), "Equip");
}

// The skill double is put into its field by hand. The developer panel is only placed under the
// panel, which has to find it and fill heroDebugInfo itself when it shows an ally.
TEST_F(HeroSupportDetailUITest, SkillPanelPreviewAndDeveloperPanelGetTheAlly) {
  auto* skill = engine::GameObject::Create("Skill", panel_->transform())->AddComponent<SkillDouble>();
  panel_->allieSkillUI = static_cast<engine::Component*>(skill);
  auto* debug = engine::GameObject::Create("Debug", panel_->transform())->AddComponent<DebugDouble>();
  auto ally = Ally(1, 1, {Tier(10, 0.5f, 150, 200, 20, 3, 0)});
  panel_->SetHeroData(ally, 0);
  EXPECT_EQ(skill->hero, ally);
  EXPECT_EQ(debug->hero, ally);
  EXPECT_EQ(panel_->heroDebugInfo.Get(), static_cast<engine::Component*>(debug));
  // The preview is held as a general component too, so it is cast before its hero is read. The
  // assertion stops the test before a null pointer is used.
  auto* preview = dynamic_cast<HeroOutGameUI*>(panel_->_heroUI.Get());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->curHero, ally);
}

TEST_F(HeroSupportDetailUITest, TheSlotsAreEmptiedThenGetTheWornItemsByKind) {
  auto ally = OwnAlly(2, {Tier(10, 0.5f, 150, 200, 20, 3, 0)});
  bed_.OwnItem(2, 1);    // the sword
  bed_.OwnItem(401, 1);  // the orb
  int sword = 0, orb = 0;
  // The model keys owned items by a counter and not by their content id, and the ally's row refers
  // to them by that counter. With just these two items owned, whatever is not id 2 is the orb.
  for (const auto& [counter, row] : bed_.model->listAllItemsDB) (row->id == 2 ? sword : orb) = counter;
  auto& row = *bed_.model->listAllyHeroesDB[1];
  row.itemWeapon = sword;
  row.itemArtifact = orb;
  auto* weapon = engine::GameObject::Create("Weapon", panel_->transform())->AddComponent<SlotDouble>();
  auto* armor = engine::GameObject::Create("Armor", panel_->transform())->AddComponent<SlotDouble>();
  auto* artifact = engine::GameObject::Create("Artifact", panel_->transform())->AddComponent<SlotDouble>();
  // The armour slot starts with an item in it, so finding null afterwards shows that it was
  // emptied. The ally wears no armour, which is why this slot gets a single call.
  armor->shown = bed_.hub->GetItemWithId(201);
  panel_->_itemEquipWeapon = static_cast<engine::Component*>(weapon);
  panel_->_itemEquipArmor = static_cast<engine::Component*>(armor);
  panel_->_itemEquipArtifact = static_cast<engine::Component*>(artifact);

  panel_->SetHeroData(ally, 0);
  EXPECT_EQ(weapon->shown, bed_.model->listAllItemsDB[sword]->_itemModel);
  EXPECT_EQ(artifact->shown, bed_.model->listAllItemsDB[orb]->_itemModel);
  EXPECT_EQ(armor->shown, nullptr);
  EXPECT_EQ(armor->calls, 1);
  EXPECT_EQ(weapon->calls, 2);  // emptied, then filled
}

// Both rates are set, so this also checks that gems win over coins and that the coins stay
// untouched. The price at level 10 is 35, which leaves 65 of 100 gems.
TEST_F(HeroSupportDetailUITest, ALevelPricedInGemsTakesGemsOnlyAndSavesEverythingInOneFrame) {
  auto ally = OwnAlly(10, {Tier(10, 0.5f, 150, 200, 20, 3, 500)});
  bed_.player().diamond = 100;
  bed_.player().money = 100000;
  panel_->SetHeroData(ally, 0);
  panel_->UpgradeHero();

  EXPECT_EQ(bed_.player().diamond, 65);  // (10 / 10) × 5 + 3 × 10
  EXPECT_EQ(bed_.player().money, 100000);
  EXPECT_EQ(ally->level, 11);
  // The record shown and the player's row are separate objects, and the level-up has to raise
  // both.
  EXPECT_EQ(bed_.model->listAllyHeroesDB[1]->level, 11);
  EXPECT_EQ(UpgradeQuestCount(), 1);
  // The currency bar is refreshed once for the whole purchase.
  EXPECT_EQ(bed_.Take().currencyBarRefreshes, 1);
  EXPECT_EQ(Text(panel_->lvlLevel), "11");
  EXPECT_EQ(engine::audio::AudioManager::Null()->PlayedClips(), std::vector<std::string>{"Level up item"});

  // A single step must be enough to put both the ally's row and the wallet on file, so a stop
  // after that frame cannot keep the level without its price.
  bed_.Step();
  EXPECT_EQ(AllyRowsOnFile().at(1).level, 11);
  EXPECT_EQ(bed_.FromFile().diamond, 65);
}

// A gem rate of 0 makes coins the currency. The price at level 12 is 3400, which leaves 1600 of
// 5000 coins.
TEST_F(HeroSupportDetailUITest, ALevelPricedInCoinsTakesCoins) {
  auto ally = OwnAlly(12, {Tier(10, 0.5f, 150, 200, 20, 0, 200)});
  bed_.player().money = 5000;
  bed_.player().diamond = 7;
  panel_->SetHeroData(ally, 0);
  panel_->UpgradeHero();
  EXPECT_EQ(bed_.player().money, 1600);  // 200 × 12 + 1 × 1000
  EXPECT_EQ(bed_.player().diamond, 7);
  EXPECT_EQ(ally->level, 13);
  bed_.Step();
  EXPECT_EQ(bed_.FromFile().money, 1600);
  EXPECT_EQ(AllyRowsOnFile().at(1).level, 13);
}

TEST_F(HeroSupportDetailUITest, AShortageOpensItsAlertAndChangesNothing) {
  struct Case {
    int gemLvUp, goldLvUp, money, diamond;
    bool gemAlert;
  };
  // Each wallet is one short of the price at level 10: 34 of 35 gems, and 2999 of 3000 coins, that
  // is 200 × 10 + 1000. The other currency is plentiful, which shows that it is not taken instead.
  for (const Case& c : {Case{3, 0, 100000, 34, true}, Case{0, 200, 2999, 100000, false}}) {
    SCOPED_TRACE(c.gemAlert ? "gems" : "coins");
    auto ally = OwnAlly(10, {Tier(10, 0.5f, 150, 200, 20, c.gemLvUp, c.goldLvUp)});
    bed_.player().money = c.money;
    bed_.player().diamond = c.diamond;
    panel_->SetHeroData(ally, 0);
    panel_->UpgradeHero();
    EXPECT_EQ(ally->level, 10);
    EXPECT_EQ(bed_.player().money, c.money);
    EXPECT_EQ(bed_.player().diamond, c.diamond);
    EXPECT_EQ(UpgradeQuestCount(), 0);
    EXPECT_EQ(controller_->popupNoGem->activeSelf(), c.gemAlert);
    EXPECT_EQ(controller_->popupNoMoney->activeSelf(), !c.gemAlert);
    const auto played = engine::audio::AudioManager::Null()->PlayedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Level up item"), 0);
    // Steps a frame before reading the file, so a level saved by mistake would have been written
    // by then.
    bed_.Step();
    EXPECT_EQ(AllyRowsOnFile().at(1).level, 10);
    // Both alerts are hidden again, since the next case checks that just one of them is open.
    controller_->popupNoGem->SetActive(false);
    controller_->popupNoMoney->SetActive(false);
  }
}

// A level-up raises the own tier and not the one being looked at, so the panel goes back from tier
// 3 to tier 1. Damage is then 10 + 2 × 4 = 18 at level 5.
TEST_F(HeroSupportDetailUITest, ALevelUpShowsTheOwnTierAgainAndALingeringEffect) {
  auto ally = OwnAlly(4, {Tier(10, 0.5f, 150, 200, 20, 1, 0), Tier(20, 0.5f, 150, 200, 20, 1, 0),
                          Tier(30, 0.5f, 150, 200, 20, 1, 0)});
  bed_.player().diamond = 100;
  panel_->SetHeroData(ally, 3);
  EXPECT_EQ(StarsShown(), 3);
  // Counts the active siblings that bear the particle's name. An object marked for destruction may
  // still be in the scene until the frame ends, so it is left out.
  const auto effects = [&] {
    int count = 0;
    for (int i = 0; i < panel_->upgradeParticle->transform()->parent()->childCount(); ++i) {
      auto* child = panel_->upgradeParticle->transform()->parent()->GetChild(i)->gameObject();
      if (child->name == "upgradeParticle" && child->activeSelf() && !child->destroyRequested()) ++count;
    }
    return count;
  };
  panel_->UpgradeHero();
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(Text(panel_->lblDamage), "18");  // tier 1 at level 5
  EXPECT_EQ(effects(), 1);
  // The panel's own particle stays inactive as the pattern, so the one effect counted is a copy.
  EXPECT_FALSE(panel_->upgradeParticle->activeSelf());
  // The effect removes itself within this time. Without that, each level-up would leave one more
  // object behind.
  bed_.bed.host().Advance(2.1);
  EXPECT_EQ(effects(), 0);
}

// The wallet covers every price here: 2 × 3 = 6 gems at level 3 and 10 + 2 × 20 = 50 at level 20,
// out of 100. A refusal therefore comes from ownership or the cap, and the check must run before
// anything is paid, played or counted.
TEST_F(HeroSupportDetailUITest, ALevelUpIsRefusedBeforeAnythingIsSpentForAPreviewOrAnAllyAtItsCap) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<CharacterModel>()> shown;
  };
  const std::vector<Case> cases = {
      {"an ally the player does not own",
       [] {
         return Ally(3, 1, {Tier(10, 0.5f, 150, 200, 20, 2, 0), Tier(20, 0.5f, 150, 200, 20, 2, 0)});
       }},
      {"a copy of an owned ally, as the detail popup shows one",
       [this] {
         auto owned = OwnAlly(3, {Tier(10, 0.5f, 150, 200, 20, 2, 0)});
         auto copy = std::make_shared<CharacterModel>();
         // The copy has the owned ally's data but is another object. Raising it would leave the
         // player's real ally behind, so it is refused even though a row for that ally exists.
         copy->CopyDataFromOtherChar(*owned);
         return copy;
       }},
      {"an owned ally at its tier's cap",
       [this] { return OwnAlly(20, {Tier(10, 0.5f, 150, 200, 20, 2, 0)}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bed_.player().diamond = 100;
    bed_.player().money = 100000;
    std::shared_ptr<CharacterModel> shown = c.shown();
    // Writes what making the ally has queued, so the rows read below are a settled starting point.
    bed_.Step();
    // The copied map holds the same row pointers, so comparing it later detects a row added,
    // removed or replaced. A level changed inside a row is caught by the comparison of the stored
    // rows instead.
    const auto rowsBefore = bed_.model->listAllyHeroesDB;
    const auto storedBefore = AllyRowsOnFile();
    const int level = shown->level;
    panel_->SetHeroData(shown, 0);
    engine::audio::AudioManager::Null()->ClearRecords();
    panel_->UpgradeHero();
    EXPECT_EQ(shown->level, level);
    EXPECT_EQ(bed_.player().diamond, 100);
    EXPECT_EQ(bed_.player().money, 100000);
    EXPECT_EQ(UpgradeQuestCount(), 0);
    EXPECT_EQ(bed_.model->listAllyHeroesDB, rowsBefore) << "no ally row made";
    EXPECT_FALSE(controller_->popupNoGem->activeSelf());
    EXPECT_TRUE(engine::audio::AudioManager::Null()->PlayedClips().empty());
    bed_.Step();
    const auto stored = AllyRowsOnFile();
    ASSERT_EQ(stored.size(), storedBefore.size());
    for (const auto& [index, row] : storedBefore) EXPECT_EQ(stored.at(index).level, row.level);
  }
}

// Two level-ups in a row at rising prices, 40 × 6 = 240 and then 40 × 7 = 280 coins, so the second
// has to start from the level the first one left.
TEST_F(HeroSupportDetailUITest, AFreshStartOverTheSameFileReadsTheLevelledAllyBack) {
  bed_.player().Tutorial = 9;  // a returning player, whose allies and wallet a start keeps
  auto ally = OwnAlly(6, {Tier(10, 0.5f, 150, 200, 20, 0, 40)});
  bed_.player().money = 100000;
  panel_->SetHeroData(ally, 0);
  panel_->UpgradeHero();
  panel_->UpgradeHero();
  ASSERT_EQ(ally->level, 8);
  // Kept as a plain number, because the player data is read anew by the restart and the old value
  // is needed for comparison.
  const int32_t money = bed_.player().money;

  // The restart returns a new hub, and the checks go through its model so that they see what was
  // loaded from the file.
  data::GameDataManager* hub = bed_.bed.Restart();
  data::PlayerModel& model = *hub->playerData;
  ASSERT_EQ(model.listAllyHeroesDB.count(1), 1u);
  EXPECT_EQ(model.listAllyHeroesDB.at(1)->level, 8);
  ASSERT_NE(model.GetAlliesHeroWithID(1), nullptr);
  EXPECT_EQ(model.GetAlliesHeroWithID(1)->level, 8);
  EXPECT_EQ(model._playerdata->money, money);
}

// The first call comes before any hero was shown, so UpgradeHero must accept having no record. The
// second has a record without tiers and so neither a cap nor a price to go by. The wallet is full
// both times, and no ally row may appear.
TEST_F(HeroSupportDetailUITest, NothingHappensWithoutARecordOrTiers) {
  bed_.player().diamond = 100;
  bed_.player().money = 100000;
  panel_->UpgradeHero();
  auto hero = Ally(3, 1, {});
  panel_->SetHeroData(hero, 0);
  panel_->UpgradeHero();
  EXPECT_EQ(hero->level, 3);
  EXPECT_EQ(bed_.player().diamond, 100);
  EXPECT_EQ(bed_.player().money, 100000);
  EXPECT_TRUE(bed_.model->listAllyHeroesDB.empty());
}

}  // namespace
}  // namespace game::management
