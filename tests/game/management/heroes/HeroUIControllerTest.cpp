// The hero panel as its template builds it, with stand-ins for the preview and the skill row: the
// stat labels and combat power, owned heroes and heroes shown with their pack, allies read from their
// own rows, a record shown twice, the level and evolution controls, the previews, an equipment change,
// the use button and the refresh after the panel is switched on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "engine/ui/Button.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/shop/HeroPackUI.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/MoneyController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management {
namespace {

using data::CharacterModel;
using data::ItemModel;
using hero_testing::FakePreview;
using hero_testing::FakeSkillRow;
using hero_testing::HeroTestBed;
using hero_testing::kCrimson;
using hero_testing::kElfArcher;
using hero_testing::kPaladin;
using hero_testing::kPriest;
using hero_testing::kRanger;

/// The heroes list: how often it was asked to refresh the use buttons.
class FakeHeroesList : public engine::ComponentOf<FakeHeroesList>, public HeroUseStatesView {
 public:
  // Only counts the calls; the use button test reads the count to see that one press causes one
  // refresh.
  void UpdateHeroUIStates() override { ++refreshes; }
  int refreshes = 0;
};

class HeroUIControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It can
    // be used until TearDown drops the double.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    panel_ = HeroScreens::BuildHeroPanel(bed_.Canvas());
    preview_ = bed_.Add<FakePreview>("Preview");
    preview3_ = bed_.Add<FakePreview>("Preview3");
    skills_ = bed_.Add<FakeSkillRow>("Skills");
    panel_->_heroUI = static_cast<engine::Component*>(preview_);
    panel_->_hero3UI = static_cast<engine::Component*>(preview3_);
    panel_->listSkillUI = static_cast<engine::Component*>(skills_);
    bed_.Wallet(0, 0);
    bed_.host().Advance(1.0);  // past the refresh the panel runs once it is switched on
  }
  // Runs before bed_ is destroyed, so the double is gone while the scene is taken apart.
  // analytics_ must not be read after this.
  void TearDown() override { platform::Analytics::Set(nullptr); }

  static std::string Text(const engine::ObjectRef<engine::ui::Text>& label) { return label->text; }
  static bool Shown(const engine::ObjectRef<engine::GameObject>& object) { return object->activeSelf(); }
  // Counts the stars that are switched on. The tests expect as many as the hero's tier: one at
  // tier 1, two at tier 2.
  int StarsShown() const {
    int shown = 0;
    for (const auto& star : panel_->_evolutionStars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
  // Dereferences the component without a check, so listBtnBuy must carry a HeroPackUI. The pack is
  // reached through panel_, which is why a const method can hand out a mutable reference.
  shop::HeroPackUI& Pack() const { return *panel_->listBtnBuy->GetComponent<shop::HeroPackUI>(); }
  std::string PriceOf(const engine::ObjectRef<engine::GameObject>& group) const {
    return group->GetComponentInChildren<engine::ui::Text>(true)->text;
  }
  /// What the three slots show: "name lv N" or "-" for an empty slot.
  std::vector<std::string> Slots() const {
    std::vector<std::string> shown;
    // The order is fixed as weapon, armour, artifact, and the expected vectors in the tests rely
    // on it. The loop takes addresses, so the references held by the panel are read and not
    // copied.
    for (auto* slot : {&panel_->_itemEquipWeapon, &panel_->_itemEquipArmor, &panel_->_itemEquipArtifact}) {
      std::shared_ptr<ItemModel> item = (*slot)->GetItemEquip();
      // A bow of level 3 gives "Bow lv 3". An empty slot returns null, which must be tested before
      // the name is read.
      shown.push_back(item ? item->name + " lv " + std::to_string(item->level) : "-");
    }
    return shown;
  }

  HeroTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  HeroUIController* panel_ = nullptr;
  FakePreview* preview_ = nullptr;
  FakePreview* preview3_ = nullptr;
  FakeSkillRow* skills_ = nullptr;
};

// Checks the labels twice: once after binding a bare hero, then after the record is changed behind
// the panel's back and reloaded.
TEST_F(HeroUIControllerTest, LabelsShowTheHerosStatsAndCombatPower) {
  auto ranger = bed_.OwnHero(kRanger, 5);
  panel_->SetHeroData(ranger);

  // Level 5 of tier 1: damage 50 + 4 × 5, rate 1 + 4 × 0.02, critical chance 10, armour 20 + 4 × 2,
  // hit points 500 + 4 × 50.
  EXPECT_EQ(Text(panel_->_txtHeroName), "Ranger");
  EXPECT_EQ(Text(panel_->lblHeroDes), "Keeps the walls.");
  // 50 + 4 × 5 = 70. The first level adds nothing, so level 5 counts four steps.
  EXPECT_EQ(Text(panel_->lblDamage), "70");
  // The rate is shown in hundredths: 1 + 4 × 0.02 = 1.08 becomes 108.
  EXPECT_EQ(Text(panel_->lblAttachSpeed), "108");
  EXPECT_EQ(Text(panel_->lblCrit), "10%");
  EXPECT_EQ(Text(panel_->lblAmor), "28");
  EXPECT_EQ(Text(panel_->lblBlood), "700");
  EXPECT_EQ(Text(panel_->_txtCP), "CP 146,567");
  EXPECT_EQ(Text(panel_->_txtLevel), "Level 5");
  // Both sides are dereferenced, so the sprites are compared by value; two separate sprite objects
  // with equal content pass.
  EXPECT_EQ(*panel_->_imgClassBagde->sprite, *data::PlaceholderArt::NamedPictures().GetSprite("Archer"));
  EXPECT_EQ(StarsShown(), 1);
  // The skill row must receive the very record that was bound, so the pointers are compared.
  EXPECT_EQ(skills_->heroes.back(), ranger);

  // A worn bow of level 3 adds 10 + 2 × 2 damage.
  bed_.Wear(kRanger, hero_testing::kBow, 3);
  // These writes go straight to the record and the panel does not hear of them, so the labels can
  // only follow through ReloadData below.
  ranger->evolutionLevel = 2;
  ranger->level = 1;
  panel_->ReloadData();
  // The bow gives 10 + 2 × 2 = 14, which leaves 80 as the bare damage of tier 2 at level 1.
  EXPECT_EQ(Text(panel_->lblDamage), "94");
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Bow lv 3", "-", "-"}));
}

// Walks through heroes the player does not own, then takes ownership of the last but one and shows
// it again, so the switch from pack to own items is covered on the same panel.
TEST_F(HeroUIControllerTest, AHeroNotOwnedShowsItsPackAndCountsThePacksItemsAtTheirLevels) {
  struct Case {
    const char* what;
    int hero;
    int packID;
    const char* price;
    std::vector<std::string> slots;
    const char* power;
  };
  // Tier 1 at level 1 has a power of 57,500; each pack adds its items. The priest's and the
  // paladin's packs also hold the hero itself, whose id is an item's too: it is not an item.
  const std::vector<Case> cases = {
      {"the priest: a staff of level 5", kPriest, 34, "$9.99", {"Staff lv 5", "-", "-"}, "CP 88,549"},
      {"the crimson knight: a sword of level 3, an orb of level 2",
       kCrimson,
       36,
       "$14.99",
       {"Sword lv 3", "-", "Orb lv 2"},
       "CP 100,912"},
      {"the paladin: plate of level 4, an item that does not exist",
       kPaladin,
       37,
       "$4.5",
       {"-", "Plate lv 4", "-"},
       "CP 77,625"},
      {"the ranger: the same pack as any other hero",
       kRanger,
       37,
       "$4.5",
       {"-", "Plate lv 4", "-"},
       "CP 77,625"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ContentHero gives the hero without making it owned, which is what brings up the buy group
    // and the pack's items.
    panel_->SetHeroData(bed_.ContentHero(c.hero));
    EXPECT_TRUE(Shown(panel_->listBtnBuy));
    EXPECT_FALSE(Shown(panel_->listBtnUpgrade));
    // An ASSERT, because the lines below read through bonusModel and would crash on null.
    ASSERT_NE(Pack().bonusModel, nullptr);
    EXPECT_EQ(Pack().bonusModel->packID, c.packID);
    // The store's price once the purchase layer has it; the list price before.
    const shop::IAPMoneyController* layer = shop::IAPMoneyController::Instance();
    const auto tariff = layer ? layer->GetProducId(Pack().bonusModel->storePackName) : nullptr;
    EXPECT_EQ(Text(Pack().lblPrice), tariff ? shop::MoneyController::PriceText(*tariff) : c.price);
    EXPECT_EQ(Slots(), c.slots);
    // The excess over 57,500 is what the pack's items add. For the paladin, 77,625 − 57,500 =
    // 20,125 comes from the plate alone, since the item that does not exist counts for nothing.
    EXPECT_EQ(Text(panel_->_txtCP), c.power);
    // The isTest flag is the mark that tells items made up for display from items the player has.
    for (const auto& item : panel_->_heroData.listItems) EXPECT_TRUE(item->isTest);
  }
  EXPECT_TRUE(bed_.model().listAllItemsDB.empty()) << "preview items are never owned";

  // Once the player owns the hero, its own items count and no pack is bound.
  auto paladin = bed_.OwnHero(kPaladin);
  panel_->SetHeroData(paladin);
  EXPECT_FALSE(Shown(panel_->listBtnBuy));
  EXPECT_TRUE(Shown(panel_->listBtnUpgrade));
  // The ranger's pack was bound a moment ago, so this also proves that an old pack is cleared and
  // not left behind.
  EXPECT_EQ(Pack().bonusModel, nullptr);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
  // Back to the bare power of tier 1 at level 1: the plate's 20,125 must not linger from the
  // preview.
  EXPECT_EQ(Text(panel_->_txtCP), "CP 57,500");
}

// Covers a failed pack lookup: the panel must still show the hero, with empty slots and its bare
// power.
TEST_F(HeroUIControllerTest, APackMissingFromTheCatalogueBindsNoPackAndAddsNothing) {
  // Swaps the catalogue inside the shared manager before the hero is bound, so the lookup of the
  // priest's pack finds nothing.
  shop::ListIAPManager::GetInstance()->listInApp = std::make_shared<data::ListInAppIAPSave>();
  panel_->SetHeroData(bed_.ContentHero(kPriest));
  // The buy group depends on ownership and not on whether a pack was found.
  EXPECT_TRUE(Shown(panel_->listBtnBuy));
  EXPECT_EQ(Pack().bonusModel, nullptr);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_EQ(Text(panel_->_txtCP), "CP 57,500");
}

// Allies are told apart by their index, main heroes by their character id. The test gives both
// kinds the same character id, so a lookup in the wrong table would show up as a wrong owner.
TEST_F(HeroUIControllerTest, AnAllyIsOwnedByItsOwnRowAndShowsItsWornItems) {
  // The player owns main hero 1 and ally copy 7 of ally 1; ally copy 9 has no row.
  bed_.OwnHero(kRanger);
  auto owned = bed_.OwnAlly(7, 3);
  auto bow = bed_.OwnItem(hero_testing::kBow, 4);
  // The row refers to a worn item by its counterID, the number of that one owned item, so the item
  // has to be owned before it can be worn.
  bed_.model().listAllyHeroesDB.at(7)->itemWeapon = bow->counterID;
  auto other = std::make_shared<CharacterModel>();
  other->CopyDataFromOtherChar(*owned);
  // Only the index differs from the owned ally. With no row under 9, the copy has to count as not
  // owned.
  other->index = 9;

  panel_->SetHeroData(owned);
  EXPECT_TRUE(Shown(panel_->listBtnUpgrade));
  EXPECT_FALSE(Shown(panel_->listBtnBuy));
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Bow lv 4", "-", "-"}));
  // The bow of level 4 gives 10 + 3 × 2 = 16, and tier 1 at level 3 gives 50 + 2 × 5 = 60.
  EXPECT_EQ(Text(panel_->lblDamage), "76") << "tier 1 at level 3 (60) with the bow of level 4 (16)";

  panel_->SetHeroData(other);
  EXPECT_FALSE(Shown(panel_->listBtnUpgrade)) << "the main hero with the same id does not make it owned";
  EXPECT_TRUE(Shown(panel_->listBtnBuy));
  EXPECT_EQ(Pack().bonusModel, nullptr) << "an ally is never shown with a hero pack";
  EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
}

// What decides between refresh and binding is the record object itself: the same pointer
// refreshes, while an equal copy with the same id is bound from the start.
TEST_F(HeroUIControllerTest, TheRecordShownTwiceIsOnlyRefreshedAndACopyIsBoundAnew) {
  auto ranger = bed_.OwnHero(kRanger, 5);
  panel_->SetHeroData(ranger);
  ASSERT_EQ(preview_->heroes.size(), 1u);
  // Taken after the first binding, so the later comparison sees only what the second SetHeroData
  // adds.
  const size_t skillsShown = skills_->heroes.size();

  ranger->level = 6;
  panel_->SetHeroData(ranger);
  EXPECT_EQ(Text(panel_->_txtLevel), "Level 6") << "refreshed";
  EXPECT_EQ(preview_->heroes.size(), 1u) << "the preview is not given the hero again";
  EXPECT_EQ(skills_->heroes.size(), skillsShown) << "nor the skill row";

  auto copy = std::make_shared<CharacterModel>();
  // The copy keeps the ranger's id, so an id comparison alone would wrongly treat it as the hero
  // already shown.
  copy->CopyDataFromOtherChar(*ranger);
  copy->level = 1;
  panel_->SetHeroData(copy);
  EXPECT_EQ(panel_->GetCurentHero(), copy);
  EXPECT_EQ(preview_->heroes.size(), 2u);
  EXPECT_EQ(skills_->heroes.back(), copy);
  // The label follows the record passed in, level 1, although the owned ranger stands at level 6.
  EXPECT_EQ(Text(panel_->_txtLevel), "Level 1");

  // A hero not owned is bound anew each time: there is no row to refresh it from.
  auto priest = bed_.ContentHero(kPriest);
  panel_->SetHeroData(priest);
  panel_->SetHeroData(priest);
  // The priest is hero 3, so its bindings are counted on the third preview and not on the common
  // one.
  EXPECT_EQ(preview3_->heroes.size(), 2u);

  panel_->SetHeroData(nullptr);
  EXPECT_EQ(panel_->GetCurentHero(), priest) << "a null record is ignored";
}

// Exactly one of the two previews is switched on at a time, and the one in use also receives the
// hero and its weapon.
TEST_F(HeroUIControllerTest, HeroThreeHasAPreviewOfItsOwnWhenThePanelHasOne) {
  auto priest = bed_.OwnHero(kPriest);
  auto staff = bed_.Wear(kPriest, hero_testing::kStaff, 2);
  panel_->SetHeroData(priest);
  EXPECT_TRUE(preview3_->gameObject()->activeSelf());
  EXPECT_FALSE(preview_->gameObject()->activeSelf());
  EXPECT_EQ(preview3_->heroes, (std::vector<std::shared_ptr<CharacterModel>>{priest}));
  EXPECT_EQ(preview3_->weapons, (std::vector<std::shared_ptr<ItemModel>>{staff}));
  // Binding hands over the worn weapon without forcing it; a later EquipItem forces it, as the
  // equipment test checks.
  EXPECT_EQ(preview3_->forced, (std::vector<bool>{false}));

  auto ranger = bed_.OwnHero(kRanger);
  panel_->SetHeroData(ranger);
  EXPECT_TRUE(preview_->gameObject()->activeSelf());
  EXPECT_FALSE(preview3_->gameObject()->activeSelf());
  // A single entry proves that the priest, bound earlier, was not also sent to this preview.
  EXPECT_EQ(preview_->heroes, (std::vector<std::shared_ptr<CharacterModel>>{ranger}));

  // Clearing the reference imitates a panel built without the extra preview. The priest is bound
  // next, after the ranger, so it is a new binding and not a refresh.
  panel_->_hero3UI = nullptr;
  panel_->SetHeroData(priest);
  EXPECT_EQ(preview_->heroes.back(), priest) << "without its own preview hero 3 uses the panel's";
}

// The panel is told of a change after the hero's row has been changed. EquipItem takes the new
// item first and the old one second; a null new item means something was taken off.
TEST_F(HeroUIControllerTest, AnEquipChangeReportsTheNewItemAndPutsTheDefaultWeaponBackWhenNoneIsLeft) {
  struct Case {
    const char* what;
    int hero;
    bool ownPreview;  // the preview that shows the hero is hero 3's own
  };
  const std::vector<Case> cases = {{"hero 3", kPriest, true}, {"another hero", kCrimson, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hero = bed_.OwnHero(c.hero);
    panel_->SetHeroData(hero);
    FakePreview* shown = c.ownPreview ? preview3_ : preview_;
    FakePreview* other = c.ownPreview ? preview_ : preview3_;
    // Earlier cases have reported events too, so the list is emptied to make the sword's event the
    // only entry.
    analytics_->events.clear();

    // Wear updates the hero's row first; the panel's EquipItem shows and reports the change, and
    // its refresh reads the damage from that row.
    auto sword = bed_.Wear(c.hero, hero_testing::kSword, 2);
    // Remembers where the next weapon will land in the preview's record, as binding the hero may
    // already have added entries.
    const size_t before = shown->weapons.size();
    panel_->EquipItem(sword, nullptr);
    ASSERT_EQ(analytics_->events.size(), 1u);
    EXPECT_EQ(analytics_->events[0],
              (platform::AnalyticsDouble::Event{
                  "item_hero_equipment",
                  {{"id", "2"}, {"hero_id", std::to_string(c.hero)}, {" item_rare", "Legendary"}}}));
    // More than one entry may follow, because a refresh can hand over the weapon again; only the
    // first new one is checked for being forced.
    ASSERT_GT(shown->weapons.size(), before);
    EXPECT_EQ(shown->weapons[before], sword);
    EXPECT_TRUE(shown->forced[before]) << "put on at once";
    EXPECT_EQ(panel_->GetCurWeapon(), sword);
    // The bare hero has 50 at level 1, so the sword of level 2 accounts for 24.
    EXPECT_EQ(Text(panel_->lblDamage), "74") << "the refresh reads the hero's row";

    // The equip flow has taken the sword off the row; the panel's refresh then reads the hero bare.
    bed_.model().listMainHeroesDB.at(c.hero)->UnEquipItem(sword.get());
    panel_->EquipItem(nullptr, sword);
    EXPECT_EQ(shown->defaults, 1);
    EXPECT_EQ(other->defaults, 0);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // For hero 3 this holds by itself; for another hero it requires the third preview to be off.
    EXPECT_FALSE(preview3_->gameObject()->activeSelf() && !c.ownPreview);
    EXPECT_EQ(Text(panel_->lblDamage), "50");
    EXPECT_EQ(panel_->GetCurWeapon(), nullptr);
    EXPECT_EQ(analytics_->events.size(), 1u) << "taking an item off is not reported";
    // In the second case the roles of the previews swap, and the count of 1 left by hero 3 would
    // break the check that the other preview got no default weapon.
    preview_->defaults = preview3_->defaults = 0;
  }

  // An armour piece taken off leaves the weapon shown.
  auto paladin = bed_.OwnHero(kPaladin);
  panel_->SetHeroData(paladin);
  auto plate = bed_.OwnItem(hero_testing::kPlate);
  // The plate was never put on the row. The kind of the item passed as the old one is enough to
  // leave the weapon alone.
  panel_->EquipItem(nullptr, plate);
  EXPECT_EQ(preview_->defaults, 0);

  // An ally's equipment is reported as such.
  auto ally = bed_.OwnAlly(2);
  panel_->SetHeroData(ally);
  panel_->EquipItem(bed_.OwnItem(hero_testing::kBow), nullptr);
  EXPECT_EQ(analytics_->events.back().name, "item_allies_equipment");
}

// The cap belongs to the tier: level 30 is the cap of tier 1 and level 50 that of tier 3, the
// last. Evolution is offered at or past the cap while another tier exists, and the upgrade panel
// shows only below the cap.
TEST_F(HeroUIControllerTest, LevelAndEvolutionControlsFollowTheCapAndTheNextTier) {
  struct Case {
    const char* what;
    int level;
    int tier;
    bool withTitle;  // the panel has the level-up title label
    bool ally;
    bool levelUp;
    const char* title;
    bool evolution;
    bool upgradePanel;
  };
  // Without the title label the panel cannot write "Max level". At the cap it then hides the level
  // control for a main hero but keeps it for an ally.
  const std::vector<Case> cases = {
      {"below the cap", 10, 1, true, false, true, "Upgrade", false, true},
      {"at the cap with a next tier", 30, 1, true, false, true, "Max level", true, false},
      {"past the cap", 45, 2, true, false, true, "Max level", true, false},
      {"at the cap of the last tier", 50, 3, true, false, true, "Max level", false, false},
      {"at the cap, a panel without the title: a main hero", 30, 1, false, false, false, nullptr, true,
       false},
      {"at the cap, a panel without the title: an ally", 30, 1, false, true, true, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<CharacterModel> hero =
        c.ally ? bed_.OwnAlly(5, c.level) : bed_.OwnHero(kRanger, c.level, c.tier);
    // OwnAlly is given no tier, so the tier is set here for both kinds before the hero is bound.
    hero->evolutionLevel = c.tier;
    engine::ObjectRef<engine::ui::Text> title = panel_->lblUpgradeTitle;
    // The label has to be gone before SetHeroData, which is when the panel decides what to show.
    if (!c.withTitle) panel_->lblUpgradeTitle = nullptr;
    panel_->SetHeroData(bed_.ContentHero(kPaladin));  // so the hero below is bound anew
    panel_->SetHeroData(hero);
    EXPECT_EQ(Shown(panel_->btnLevelUp), c.levelUp);
    // A null title stands for a panel without the label, where there is no text to compare.
    if (c.title) {
      EXPECT_EQ(Text(title), c.title);
    }
    EXPECT_EQ(Shown(panel_->btnEvolution), c.evolution);
    EXPECT_EQ(panel_->upgradeHeroController->gameObject()->activeSelf(), c.upgradePanel);
    // Puts the label back for the next case, whose saved reference would otherwise be null.
    panel_->lblUpgradeTitle = title;
  }
}

// A price of zero hides its group, so a tier paid in one currency shows only that one.
TEST_F(HeroUIControllerTest, TheEvolutionButtonShowsTheNextTiersPricesAboveZero) {
  struct Case {
    const char* what;
    int gold;
    int gem;
    bool goldShown;
    bool gemShown;
  };
  const std::vector<Case> cases = {{"both", 5000, 50, true, true},
                                   {"gems only", 0, 50, false, true},
                                   {"coins only", 75000, 0, true, false}};
  // Level 30 is the cap of tier 1, the point at which evolution to tier 2 is offered; index 1 of
  // the list holds that second tier.
  auto ranger = bed_.OwnHero(kRanger, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The hero's own tiers, so the content's stay as they are.
    auto tiers = std::make_shared<data::EvolutionList>();
    // Each level is copied, not just the list: the list holds shared pointers, so a copied list
    // alone would still write into the content's tiers.
    for (const auto& tier : *ranger->evolutionList)
      tiers->push_back(std::make_shared<data::EvolutionLevel>(*tier));
    (*tiers)[1]->goldEvolution = c.gold;
    (*tiers)[1]->gemEvolution = c.gem;
    ranger->evolutionList = tiers;
    // From the second case on this is the record already shown, so the prices must also be read
    // again by a plain refresh.
    panel_->SetHeroData(ranger);
    EXPECT_EQ(Shown(panel_->goldEvolution), c.goldShown);
    EXPECT_EQ(Shown(panel_->gemEvolution), c.gemShown);
    if (c.goldShown) {
      // Small sums are written with a thousands separator and larger ones shortened: 5000 reads
      // "5,000", 75000 reads "75K".
      EXPECT_EQ(PriceOf(panel_->goldEvolution), c.gold == 5000 ? "5,000" : "75K");
    }
    if (c.gemShown) {
      EXPECT_EQ(PriceOf(panel_->gemEvolution), "50");
    }
  }
}

// Starts with the ranger in use, shows the paladin and presses the button, then checks the live
// player, the stored player, the label and the list.
TEST_F(HeroUIControllerTest, TheUseButtonMakesTheHeroTheOneToFightWith) {
  // Placed in the scene before the press, so the panel can reach it when the hero in use changes.
  auto* list = bed_.Add<FakeHeroesList>("HeroesList");
  bed_.player().mainHero = kRanger;
  bed_.OwnHero(kRanger);
  auto paladin = bed_.OwnHero(kPaladin);
  panel_->SetHeroData(bed_.OwnedHero(kRanger));
  EXPECT_EQ(Text(panel_->btnUsed), "Using");
  // The hero already in use cannot be chosen again, so its button does not answer.
  EXPECT_FALSE(panel_->_btnUseState->interactable);

  panel_->SetHeroData(paladin);
  EXPECT_EQ(Text(panel_->btnUsed), "Use");
  EXPECT_TRUE(panel_->_btnUseState->interactable);
  ASSERT_TRUE(bed_.host().Click("Canvas/PanelHero/Frame/listBtnUpgrade/ButtonUse"));
  EXPECT_EQ(bed_.player().mainHero, kPaladin);
  // The choice has to reach the stored player as well as the one in memory.
  EXPECT_EQ(bed_.StoredPlayer().mainHero, kPaladin);
  EXPECT_EQ(Text(panel_->btnUsed), "Using");
  EXPECT_EQ(list->refreshes, 1);
}

// The number of heroes handed to the skill row serves as a count of delayed refreshes.
TEST_F(HeroUIControllerTest, SwitchedOnThePanelRefreshesHalfASecondLater) {
  auto ranger = bed_.OwnHero(kRanger, 5);
  panel_->SetHeroData(ranger);
  panel_->gameObject()->SetActive(false);
  // Changed while the panel is off, so the old "Level 5" stays until the delayed refresh reads the
  // record.
  ranger->level = 9;
  const size_t skillsShown = skills_->heroes.size();
  panel_->gameObject()->SetActive(true);
  EXPECT_EQ(Text(panel_->langEquipment), "Equipment") << "the language labels at once";
  // Time stands at 0.4 s here and at 0.6 s after the next step, one on each side of the half
  // second.
  bed_.host().Advance(0.4);
  EXPECT_EQ(Text(panel_->_txtLevel), "Level 5");
  bed_.host().Advance(0.2);
  EXPECT_EQ(Text(panel_->_txtLevel), "Level 9");
  EXPECT_EQ(skills_->heroes.size(), skillsShown + 1);

  // Switched off and on again while a refresh is pending: still one refresh.
  panel_->gameObject()->SetActive(false);
  panel_->gameObject()->SetActive(true);
  panel_->gameObject()->SetActive(false);
  panel_->gameObject()->SetActive(true);
  bed_.host().Advance(1.0);
  // Two switch-ons add only one refresh, so switching off must cancel the pending one.
  EXPECT_EQ(skills_->heroes.size(), skillsShown + 2);
}

TEST_F(HeroUIControllerTest, TheEvolutionEffectIsACopyThatGoesAfterTwoSeconds) {
  // Counts active siblings bearing the effect's name. The original has that name too but stays
  // inactive, so only copies are counted.
  auto count = [this] {
    int copies = 0;
    for (const engine::Transform* child : panel_->evolutionParticle->transform()->parent()->children())
      copies +=
          child->gameObject()->name == panel_->evolutionParticle->name && child->gameObject()->activeSelf();
    return copies;
  };
  panel_->EvolutionSuccess();
  bed_.host().Step();
  EXPECT_EQ(count(), 1);
  EXPECT_FALSE(panel_->evolutionParticle->activeSelf()) << "the original stays hidden";
  // Just past the two seconds, so the copy has been removed.
  bed_.host().Advance(2.1);
  EXPECT_EQ(count(), 0);
}

TEST(HeroPackUITest, ThePriceIsTheStoresElseTheListPriceInDollars) {
  struct Case {
    float price;
    const char* text;
  };
  // At most two decimals are kept and trailing zeros go: 4.5 stays "$4.5", 5.0 becomes "$5", and
  // 0.004 rounds to "$0".
  const std::vector<Case> cases = {{9.99f, "$9.99"}, {14.99f, "$14.99"}, {4.5f, "$4.5"},
                                   {5.0f, "$5"},     {0.0f, "$0"},       {0.004f, "$0"}};
  for (const Case& c : cases) EXPECT_EQ(shop::HeroPackUI::ListPriceText(c.price), c.text) << c.price;

  HeroTestBed bed;
  auto* panel = bed.Add<shop::HeroPackUI>("Pack");
  // This pack is a bare component without the panel's template, so its label must be made by hand
  // before SetHeroPack writes to it.
  panel->lblPrice = engine::ui::UIFactory::CreateText("Price", panel->transform(), "", 30, {0, 0}, {200, 50});
  auto pack = shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(34);
  panel->SetHeroPack(pack);
  // No purchase layer here: the list price. The store's own price is the shop's tests' matter.
  EXPECT_EQ(panel->lblPrice->text, "$9.99");
  panel->SetHeroPack(shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(36));
  EXPECT_EQ(panel->lblPrice->text, "$14.99");
  panel->SetHeroPack(nullptr);
  EXPECT_EQ(panel->bonusModel, nullptr);
  // A null pack clears the model but leaves the last price text in place.
  EXPECT_EQ(panel->lblPrice->text, "$14.99");
}

TEST(ListIAPManagerTest, TheCatalogueIsReadFromTheContentFileAndLooksUpPacksById) {
  HeroTestBed bed;
  // Drops the present manager so that the next GetInstance has to build the catalogue again. The
  // bed comes first, as it provides the content.
  shop::ListIAPManager::ResetInstance();
  shop::ListIAPManager* catalogue = shop::ListIAPManager::GetInstance();
  // The panel's own pack constants are looked up, so a content file lacking one of them fails
  // here.
  for (int id :
       {HeroUIController::kPackHero3, HeroUIController::kPackHero4, HeroUIController::kPackOtherHeroes}) {
    auto pack = catalogue->GetInAppModelWithPackID(id);
    ASSERT_NE(pack, nullptr) << id;
    EXPECT_EQ(pack->packID, id);
  }
  EXPECT_EQ(catalogue->GetInAppModelWithPackID(-5), nullptr);
  EXPECT_EQ(HeroUIController::HeroPackID(3), 34);
  EXPECT_EQ(HeroUIController::HeroPackID(4), 36);
  EXPECT_EQ(HeroUIController::HeroPackID(1), 37);
  // Every hero but 3 and 4 falls to the common pack, even an id such as 9 that none of the special
  // cases names.
  EXPECT_EQ(HeroUIController::HeroPackID(9), 37);
}

}  // namespace
}  // namespace game::management
