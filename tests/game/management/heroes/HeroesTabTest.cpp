// The heroes tab: which hero it opens on, its icons, the equip, swap and unequip flows on a main
// hero, auto-equip's pick, timing and guard, the sub-tab events and the tutorial hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/ListItemModel.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/castle/CastleScreens.h"
#include "game/management/heroes/HeroesTabScreens.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management {
namespace {

using data::ItemModel;
using hero_testing::HeroTestBed;
namespace ht = hero_testing;

// Matches the object name and canvas that the tests build the tab with; the paths to icons and
// buttons start from it.
constexpr const char* kTab = "/Canvas/HeroesTab";

class HeroesTabTest : public ::testing::Test {
 protected:
  // The templates are registered before a test builds its tab, since the inventory, skill and
  // preview parts are made from them.
  void SetUp() override {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    ItemScreens::RegisterTemplates();
    SkillScreens::Register();
    HeroPreviewScreens::Register();
    // Keeps the tutorial hints off by default. The hint tests set this to 1 before they open the
    // tab.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 0);
  }
  void TearDown() override { platform::Analytics::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }

  /// The tab, built on the test canvas and switched on, with `mainHero` as the player's hero and no
  /// trial hero.
  HeroHomeTab* Open(int mainHero) {
    // Both ids are set before the tab is built, because it picks the hero to show as it opens. A
    // trial hero left over would win over the player's hero.
    bed_.player().mainHero = mainHero;
    bed_.hub().trialTestHero = 0;
    engine::ui::RectTransform* tab =
        engine::ui::UIFactory::CreateRect("HeroesTab", bed_.Canvas(), {}, {1080, 1600});
    // The inventory comes first: the tab is given it when built, and InInventory reads it later.
    inventory_ = ItemScreens::BuildInventory(tab->transform());
    HeroHomeTab* home = HeroesTabScreens::BuildHeroesTab(tab->transform(), inventory_, bed_.Canvas());
    host().Advance(0.6);  // the panel's delayed refresh
    return home;
  }

  /// The level label of hero icon `id`.
  std::string LevelOf(int id) {
    engine::Transform* icon = host().Get(std::string(kTab) + "/HeroIcon" + std::to_string(id))->transform();
    return icon->Find("lblLevel")->gameObject()->GetComponent<engine::ui::Text>()->text;
  }

  // Goes through the heroes list's shared instance, so a screen with that list must be open. The
  // popup test relies on this to reach the popup's panel.
  HeroUIController& Panel() { return *ListHeroesController::GetInstance()->GetCurrentHero(); }
  ItemEquipController& WeaponSlot() { return *Panel()._itemEquipWeapon; }

  // Matches by name alone, so events with different parameters add to the same count.
  int Events(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics_->events.begin(), analytics_->events.end(),
                                          [&](const auto& event) { return event.name == name; }));
  }

  /// Whether the inventory's current list shows a cell for `item`.
  bool InInventory(const std::shared_ptr<ItemModel>& item) {
    // Only the list on display is searched; the caller has to select the tab of the item's kind
    // first.
    ListItemUIController* list = inventory_->GetCurrentTab();
    if (!list) return false;
    // Cells are keyed by counterID, so two swords of the same kind are told apart.
    const auto found = list->GetListItemCell().find(item->counterID);
    // A cell may still be in the map after it was hidden or marked for destruction, so being found
    // is not enough.
    return found != list->GetListItemCell().end() && found->second && found->second->activeSelf() &&
           !found->second->destroyRequested();
  }

  HeroTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  ListItemTabController* inventory_ = nullptr;
};

// Opens on an owned hero, moves to one that is not owned and comes back, checking each time which
// record the panel holds.
TEST_F(HeroesTabTest, ItOpensOnThePlayersHeroAndItsIconsShowEveryHeroOwnedOrNot) {
  bed_.OwnHero(ht::kPaladin, 7);
  Open(ht::kPaladin);
  EXPECT_EQ(ht::kPaladin, Panel().GetCurentHero()->charID);
  // Compared as pointers: the panel must hold the player's own record, with its level 7, and not
  // the content's.
  EXPECT_EQ(bed_.OwnedHero(ht::kPaladin), Panel().GetCurentHero());
  // Hero ids start at 1 and are part of the icon's name, so the loop index serves for both.
  for (int id = 1; id <= HeroesTabScreens::kHeroIcons; ++id) {
    SCOPED_TRACE(id);
    const std::string icon = std::string(kTab) + "/HeroIcon" + std::to_string(id);
    EXPECT_TRUE(host().Get(icon)->activeSelf()) << "heroes not owned are shown too";
    EXPECT_EQ(id == ht::kPaladin, host().Get(icon)->GetComponent<engine::ui::Toggle>()->isOn());
  }
  EXPECT_EQ("Level 7", LevelOf(2));

  // A hero not owned is shown as the content has it, and becomes the trial hero.
  ASSERT_TRUE(host().Click(std::string(kTab) + "/HeroIcon3"));
  // With no row to show, the panel gets the content's record itself.
  EXPECT_EQ(bed_.hub().GetMainHeroWithId(ht::kPriest), Panel().GetCurentHero());
  EXPECT_EQ(ht::kPriest, bed_.hub().trialTestHero);
  EXPECT_TRUE(Panel().listBtnBuy->activeSelf());
  EXPECT_FALSE(Panel().listBtnUpgrade->activeSelf());
  ASSERT_TRUE(host().Click(std::string(kTab) + "/HeroIcon2"));
  EXPECT_EQ(bed_.OwnedHero(ht::kPaladin), Panel().GetCurentHero());
}

// Built by hand because Open sets the trial hero to 0, which is the very value under test.
TEST_F(HeroesTabTest, ATrialHeroNotOwnedIsShownFromTheContentWhenTheTabOpens) {
  bed_.OwnHero(ht::kPaladin);
  bed_.player().mainHero = ht::kPaladin;
  bed_.hub().trialTestHero = ht::kPriest;
  engine::ui::RectTransform* tab =
      engine::ui::UIFactory::CreateRect("HeroesTab", bed_.Canvas(), {}, {1080, 1600});
  // The inventory is passed as null here; the tab opens without one.
  HeroesTabScreens::BuildHeroesTab(tab->transform(), nullptr, bed_.Canvas());
  host().Advance(0.6);
  ASSERT_NE(nullptr, Panel().GetCurentHero());
  EXPECT_EQ(bed_.hub().GetMainHeroWithId(ht::kPriest), Panel().GetCurentHero());
  EXPECT_TRUE(host().Get(std::string(kTab) + "/HeroIcon3")->GetComponent<engine::ui::Toggle>()->isOn());
}

// The list compares nothing until it is switched on again, so the test owns a second hero and then
// toggles the list off and on.
TEST_F(HeroesTabTest, TheIconsAreRebuiltWhenTheOwnedHeroesChanged) {
  bed_.OwnHero(ht::kPaladin);
  Open(ht::kPaladin);
  ListHeroesController& heroes = *ListHeroesController::GetInstance();
  // numbHero follows the number of heroes owned when the icons were last built: 1 now, 2 after the
  // rebuild.
  EXPECT_EQ(1, heroes.numbHero);
  // With this off, icons of heroes not owned are hidden; the paladin and the ranger stay and the
  // priest goes.
  heroes.showHeroUnlock = false;
  bed_.OwnHero(ht::kRanger, 4);
  heroes.gameObject()->SetActive(false);
  heroes.gameObject()->SetActive(true);
  host().Step();
  EXPECT_EQ(2, heroes.numbHero);
  EXPECT_TRUE(host().Get(std::string(kTab) + "/HeroIcon1")->activeSelf());
  EXPECT_EQ("Level 4", LevelOf(1));
  EXPECT_FALSE(host().Get(std::string(kTab) + "/HeroIcon3")->activeSelf()) << "heroes not owned hidden";
}

// Wearing an item is recorded in several places: the item's flag, its stored row, the hero's
// stored row, the slot and the inventory list. Each step checks that they agree.
TEST_F(HeroesTabTest, SwappingAndTakingOffAWeaponKeepsFlagsRowsSlotAndInventoryInStep) {
  bed_.OwnHero(ht::kPaladin);
  auto first = bed_.OwnItem(ht::kSword, 1);
  auto second = bed_.OwnItem(ht::kSword, 6);
  HeroHomeTab* home = Open(ht::kPaladin);
  inventory_->gameObject()->SetActive(true);  // opened, so its lists follow the equips
  host().Advance(0.5);
  inventory_->SetCurTab(1);  // the weapon tab
  // Taken while the hero is bare, so it can also be the expected text once the weapon is off
  // again.
  const std::string cpBefore = Panel()._txtCP->text;

  home->EquipItem(first);
  EXPECT_EQ(first, WeaponSlot().GetItemEquip());
  // No UnEquipItem is called in between: putting on the second sword must itself release the
  // first.
  home->EquipItem(second);
  EXPECT_EQ(0, first->equip);
  EXPECT_EQ(1, second->equip);
  EXPECT_EQ(second, WeaponSlot().GetItemEquip());
  EXPECT_EQ(0, bed_.StoredItem(first->counterID).equip);
  EXPECT_EQ(1, bed_.StoredItem(second->counterID).equip);
  // The hero's row keeps the item's counterID, not its content id; both swords share the latter.
  EXPECT_EQ(second->counterID, bed_.StoredHero(ht::kPaladin).itemWeapon);
  EXPECT_TRUE(InInventory(first)) << "the first is back";
  EXPECT_FALSE(InInventory(second)) << "the worn one has left";
  EXPECT_NE(cpBefore, Panel()._txtCP->text);

  home->UnEquipItem(second);
  EXPECT_EQ(0, second->equip);
  EXPECT_EQ(nullptr, WeaponSlot().GetItemEquip());
  EXPECT_EQ(0, bed_.StoredItem(second->counterID).equip);
  // Zero in the hero's row means that nothing is worn in that slot.
  EXPECT_EQ(0, bed_.StoredHero(ht::kPaladin).itemWeapon);
  EXPECT_EQ(cpBefore, Panel()._txtCP->text) << "the stats without the weapon";
  EXPECT_TRUE(InInventory(second));
}

// Two refusals: an owned item on a hero without a row, and an item whose kind has no slot on an
// owned hero.
TEST_F(HeroesTabTest, NothingGoesOnAHeroNotOwnedNorIntoASlotOfAnotherKind) {
  bed_.OwnHero(ht::kPaladin);
  auto sword = bed_.OwnItem(ht::kSword);
  HeroHomeTab* home = Open(ht::kPaladin);
  ASSERT_TRUE(host().Click(std::string(kTab) + "/HeroIcon4"));  // not owned
  home->EquipItem(sword);
  EXPECT_EQ(0, sword->equip);
  EXPECT_NE(sword, WeaponSlot().GetItemEquip()) << "the slot shows the pack's weapon, not the player's";

  ASSERT_TRUE(host().Click(std::string(kTab) + "/HeroIcon2"));
  // Copied from the sword so that only the kind differs; the refusal must therefore come from the
  // kind.
  auto material = std::make_shared<ItemModel>(*sword);
  material->itemType = data::ItemType::Material;
  home->EquipItem(material);
  EXPECT_EQ(0, bed_.StoredHero(ht::kPaladin).itemWeapon);
  EXPECT_EQ(nullptr, WeaponSlot().GetItemEquip());
}

// The pick of one auto-equip pass for a knight's weapon slot.
struct PickCase {
  const char* what;
  std::vector<int> levels;  // knight swords owned, in list order (negative: a bow of that level)
  int worn;                 // index into the owned items worn in the slot, or -1
  int picked;               // index of the item that goes on, or -1
};

// Runs in the same fixture, but the pick is a static function on a plain list, so no tab is
// opened.
class AutoEquipPickTest : public HeroesTabTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(AutoEquipPickTest, PicksTheStrongestUnwornItemThatFitsAndBeatsTheWornOne) {
  const PickCase& c = GetParam();
  data::ListItemModel items;
  // The sign carries the kind: 5 makes a sword of level 5, −40 a bow of level 40. Items keep the
  // order of the levels, so indexes in the case match the list.
  for (int level : c.levels)
    items.listItemModel.push_back(
        bed_.OwnItem(level < 0 ? ht::kBow : ht::kSword, level < 0 ? -level : level));
  std::shared_ptr<ItemModel> worn;
  if (c.worn >= 0) {
    worn = items.listItemModel[static_cast<size_t>(c.worn)];
    // The worn item stays in the list as well. Its flag keeps it from being picked, while the
    // separate argument gives the strength to beat.
    worn->equip = 1;
  }
  const std::shared_ptr<ItemModel> pick = HeroHomeTab::BestItemFor(items, data::CharacterType::Knight, worn);
  // Compared as pointers, since two swords of equal level are distinguishable only by identity.
  EXPECT_EQ(c.picked < 0 ? nullptr : items.listItemModel[static_cast<size_t>(c.picked)], pick);
}

// With levels 3 and 3 and the first worn, the second is only equal, so nothing is picked. With 3
// and 4 the second is stronger and goes on. A bow of level 40 loses to a sword of level 2 because
// a knight cannot wear it.
INSTANTIATE_TEST_SUITE_P(Cases, AutoEquipPickTest,
                         ::testing::Values(PickCase{"EmptySlotTakesTheStrongest", {1, 5, 3}, -1, 1},
                                           PickCase{"AnotherClassNeverEvenWhenStronger", {2, -40}, -1, 0},
                                           PickCase{"EqualPowerTakesTheEarlierInTheList", {3, 3}, -1, 0},
                                           PickCase{"WornAsStrongAsTheBestTakesNothing", {3, 3}, 0, -1},
                                           PickCase{"AStrongerOneReplacesTheWornOne", {3, 4}, 0, 1},
                                           PickCase{"OnlyOtherClassesTakesNothing", {-1, -9}, -1, -1}),
                         [](const ::testing::TestParamInfo<PickCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique, so the case names are written without
                           // spaces.
                           return std::string(info.param.what);
                         });

// Time is moved in small steps. At 0.05 s nothing is worn, at 0.15 s the sword, at 0.35 s the
// plate, at 0.55 s the artifact pass is over, and at 0.65 s the guard is down.
TEST_F(HeroesTabTest, AutoEquipPutsOnOneKindAfterAnotherAndRefusesASecondRunUntilTheFirstEnds) {
  bed_.OwnHero(ht::kPaladin);
  auto sword = bed_.OwnItem(ht::kSword, 2);
  auto plate = bed_.OwnItem(ht::kPlate);
  auto orb = bed_.OwnItem(ht::kOrb);  // mages only
  HeroHomeTab* home = Open(ht::kPaladin);

  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonAutoEquip"));
  EXPECT_TRUE(home->isAutoEquip);
  host().Advance(0.05);
  EXPECT_EQ(0, sword->equip) << "the weapon pass waits 0.1 s";
  host().Advance(0.1);
  EXPECT_EQ(1, sword->equip);
  EXPECT_EQ(0, plate->equip);
  // Pressed again while it runs: nothing new starts.
  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonAutoEquip"));
  // The first weapon pass has already run, so a pending one could only come from the second press.
  EXPECT_FALSE(home->IsInvoking("AutoEquipWeapon"));
  host().Advance(0.2);
  EXPECT_EQ(1, plate->equip);
  host().Advance(0.2);
  // The orb is the only artifact owned and does not fit a knight, so the slot stays empty.
  EXPECT_EQ(0, orb->equip);
  EXPECT_EQ(nullptr, Panel()._itemEquipArtifact->GetItemEquip());
  EXPECT_TRUE(home->isAutoEquip) << "the guard stays up 0.5 s after the weapon pass";
  host().Advance(0.1);
  EXPECT_FALSE(home->isAutoEquip);
  // The worn items are also checked in the stored row, which must refer to both by counterID.
  EXPECT_EQ(sword->counterID, bed_.StoredHero(ht::kPaladin).itemWeapon);
  EXPECT_EQ(plate->counterID, bed_.StoredHero(ht::kPaladin).itemArmor);
}

// Closing the tab stops the pending passes. The guard has to fall with them, or every later run
// would be refused.
TEST_F(HeroesTabTest, AnAutoEquipCutShortByTheTabClosingDoesNotBlockTheNext) {
  bed_.OwnHero(ht::kPaladin);
  auto sword = bed_.OwnItem(ht::kSword);
  HeroHomeTab* home = Open(ht::kPaladin);
  home->AutoEquipItem();
  home->gameObject()->SetActive(false);
  // Well past the whole run, so a pass that survived the closing would have put the sword on.
  host().Advance(1.0);
  EXPECT_FALSE(home->isAutoEquip);
  EXPECT_EQ(0, sword->equip);
  home->gameObject()->SetActive(true);
  host().Advance(0.6);
  home->AutoEquipItem();
  // Past the 0.1 s wait of the weapon pass, which is enough to see that the new run started.
  host().Advance(0.2);
  EXPECT_EQ(1, sword->equip);
}

// Asking for the side already shown reports nothing, so each count below stands for one real
// change.
TEST_F(HeroesTabTest, TheSubTabSwitchReportsOnlyAChange) {
  bed_.OwnHero(ht::kPaladin);
  // The ally must be owned before the tab opens, as the allies switch is set up then.
  const auto ally = bed_.OwnAlly(1);
  HeroHomeTab* home = Open(ht::kPaladin);
  EXPECT_TRUE(home->btnAlliesDetail->interactable) << "the player has an ally";
  home->ChangeHeroTab(0);
  EXPECT_EQ(0, Events("hero_tab"));
  home->ChangeHeroTab(1);
  home->ChangeHeroTab(1);
  EXPECT_EQ(1, Events("allies_tab"));
  EXPECT_EQ(HeroHomeTab::HeroTabType::AlliesHero, home->curTab);
  host().Advance(0.3);  // the ally list, built a moment after the side shows
  EXPECT_EQ(ally, home->GetCurrentHero()) << "the ally side's panel";
  // An index that names no side falls back to the main heroes, and the change is reported as such.
  home->ChangeHeroTab(7);
  EXPECT_EQ(1, Events("hero_tab"));
  EXPECT_EQ(HeroHomeTab::HeroTabType::MainHero, home->curTab);
  EXPECT_EQ(bed_.OwnedHero(ht::kPaladin), home->GetCurrentHero());
}

// The switch is both hidden and not interactable when the player owns no ally.
TEST_F(HeroesTabTest, WithoutAnAllyTheAlliesSwitchDoesNotAnswer) {
  bed_.OwnHero(ht::kPaladin);
  HeroHomeTab* home = Open(ht::kPaladin);
  EXPECT_FALSE(home->btnAlliesDetail->interactable);
  EXPECT_FALSE(host().Get(std::string(kTab) + "/ButtonAllies")->activeSelf());
}

// The hint the heroes list shows half a second after it opens, by tutorial step.
struct HintCase {
  int step;
  bool equipHero;
  bool equipItems;
};

class HeroesTabHintTest : public HeroesTabTest, public ::testing::WithParamInterface<HintCase> {};

// The list is switched off and on after the hints are in place, so that its half-second wait
// starts again with them.
TEST_P(HeroesTabHintTest, TheTutorialHintShowsHalfASecondAfterTheListOpens) {
  const HintCase& c = GetParam();
  bed_.OwnHero(ht::kPaladin);
  bed_.player().Tutorial = c.step;
  // Overrides the 0 from SetUp; it has to be set before the list opens.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 1);
  Open(ht::kPaladin);
  ListHeroesController& heroes = *ListHeroesController::GetInstance();
  heroes.popupTutorial = engine::GameObject::Create("HintEquipHero", bed_.Canvas());
  heroes.popupTutorialEquipItems = engine::GameObject::Create("HintEquipItems", bed_.Canvas());
  // Both hints start hidden, so finding one active later means that the list showed it.
  heroes.popupTutorial->SetActive(false);
  heroes.popupTutorialEquipItems->SetActive(false);
  heroes.gameObject()->SetActive(false);
  heroes.gameObject()->SetActive(true);
  // The checks at 0.4 s and 0.6 s lie on both sides of the half second.
  host().Advance(0.4);
  EXPECT_FALSE(heroes.popupTutorial->activeSelf());
  EXPECT_FALSE(heroes.popupTutorialEquipItems->activeSelf());
  host().Advance(0.2);
  EXPECT_EQ(c.equipHero, heroes.popupTutorial->activeSelf());
  EXPECT_EQ(c.equipItems, heroes.popupTutorialEquipItems->activeSelf());
}

// Step 2 points at equipping a hero, steps 5 and 6 at equipping items. Step 3 stands for a step
// without a hint.
INSTANTIATE_TEST_SUITE_P(Steps, HeroesTabHintTest,
                         ::testing::Values(HintCase{2, true, false}, HintCase{5, false, true},
                                           HintCase{6, false, true}, HintCase{3, false, false}),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                           // Gives names such as "Step2"; the steps must differ, because
                           // GoogleTest rejects duplicate names.
                           return "Step" + std::to_string(info.param.step);
                         });

// Does not use Open, whose 0.6 s wait would skip the moment before the inventory changes its tab.
TEST_F(HeroesTabTest, TheInventoryOpensOnItsWeaponTabOnceTheListIsOn) {
  bed_.OwnHero(ht::kPaladin);
  bed_.player().mainHero = ht::kPaladin;
  bed_.hub().trialTestHero = 0;
  engine::ui::RectTransform* tab =
      engine::ui::UIFactory::CreateRect("HeroesTab", bed_.Canvas(), {}, {1080, 1600});
  inventory_ = ItemScreens::BuildInventory(tab->transform());
  HeroesTabScreens::BuildHeroesTab(tab->transform(), inventory_, bed_.Canvas());
  // A single frame: the delayed switch to the weapon tab has not happened yet.
  host().Step();
  EXPECT_EQ(0, inventory_->curTab);
  host().Advance(0.15);
  EXPECT_EQ(1, inventory_->curTab);
}

// Follows the popup from its template to a press on its upgrade button, and then reads the level
// where a battle would.
TEST_F(HeroesTabTest, TheBattleUpgradePopupLevelsUpTheHeroTheNextBattleFields) {
  bed_.OwnHero(ht::kPaladin, 3);
  // Coins and gems have to be there before the press, as the upgrade is paid from them.
  bed_.Wallet(100000, 1000);
  bed_.player().mainHero = ht::kPaladin;
  bed_.hub().trialTestHero = 0;
  CastleScreens::RegisterBattleUpgrade();
  // With no parent the popup becomes a root object, which is why the path below starts with its
  // own name and not with the canvas.
  engine::GameObject* root = engine::Instantiate(CastleScreens::kBattleUpgradeTemplate, nullptr, {0, 0});
  auto* popup = root->GetComponentInChildren<shell::PopupController>(true);
  ASSERT_NE(nullptr, popup);
  popup->gameObject()->SetActive(true);
  popup->ShowPopup();
  host().Advance(0.6);

  const std::string heroes = "/" + root->name + "/PopupUpgrade/Frame/PanelHeroes";
  EXPECT_TRUE(host().Get(heroes)->activeInHierarchy());
  // The shared list now belongs to the popup, so Panel() returns the popup's hero panel.
  EXPECT_EQ(bed_.OwnedHero(ht::kPaladin), Panel().GetCurentHero());
  ASSERT_TRUE(host().Click(heroes + "/PanelHero/Frame/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgrade"));
  EXPECT_EQ(4, bed_.OwnedHero(ht::kPaladin)->level);
  // What the next battle reads: the hero's row.
  EXPECT_EQ(4, bed_.StoredHero(ht::kPaladin).level);
}

}  // namespace
}  // namespace game::management
