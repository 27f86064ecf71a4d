// The ally side of the heroes tab on the test canvas: the order of its cells, their "new" badges and
// level labels, the sub-tab switch between the two sides, the ally's own panel, and the heroes tab's
// auto-equip and item routing while the allies show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManager.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/AlliesItemUI.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/HeroesTabScreens.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/management/heroes/PopupAlliesDetailControl.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTabController.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonClass.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management {
namespace {

using data::CharacterModel;
using hero_testing::HeroTestBed;
namespace ht = hero_testing;

constexpr const char* kTab = "/Canvas/HeroesTab";
const std::string kAllies = std::string(kTab) + "/AlliesDetail";
// This is a prefix, not a full path: CellPath appends a position that counts from 1, so
// CellPath(3) ends in AllyCell3. A position is the cell's place in the sorted list, not the owned
// index of the ally in it.
const std::string kCell = kAllies + "/ListAllies/Content/AllyCell";
const std::string kAllyPanel = kAllies + "/PanelHero";

// Each test grants its allies through bed_ first, then calls Open to build the tab and ShowAllies
// to list them. Panel, Cell and ShownIndexes dereference what those two calls create, so they are
// used only after them.
class AlliesDetailControlTest : public ::testing::Test {
 protected:
  AlliesDetailControlTest() : bed_(ht::AllyTabContent(), {}) {}

  // Registration comes before any test calls Open, which is where the inventory and the heroes tab
  // are built. The analytics double is new for each test and TearDown takes it away again, so no
  // recorded event carries over to the next test.
  void SetUp() override {
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    ItemScreens::RegisterTemplates();
    SkillScreens::Register();
    HeroPreviewScreens::Register();
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 0);
  }
  void TearDown() override { platform::Analytics::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }

  /// The heroes tab on the test canvas, switched on, on the player's paladin.
  HeroHomeTab* Open() {
    // The paladin is owned before he is named the main hero, so the tab opens on a hero the player
    // has.
    bed_.OwnHero(ht::kPaladin);
    bed_.player().mainHero = ht::kPaladin;
    bed_.hub().trialTestHero = 0;
    engine::ui::RectTransform* tab =
        engine::ui::UIFactory::CreateRect("HeroesTab", bed_.Canvas(), {}, {1080, 1600});
    inventory_ = ItemScreens::BuildInventory(tab->transform());
    HeroHomeTab* home = HeroesTabScreens::BuildHeroesTab(tab->transform(), inventory_, bed_.Canvas());
    host().Advance(0.6);
    return home;
  }
  /// The allies sub-tab pressed, and its list built.
  void ShowAllies() {
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles here because
    // the function returns void.
    ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonAllies"));
    host().Advance(AlliesDetailControl::kReloadDelay + 0.05);
  }

  AlliesDetailControl& Allies() { return *services::SingletonClass<AlliesDetailControl>::Instance(); }
  HeroUIController& Panel() { return *Allies().heroDetailUI; }
  std::string CellPath(int position) { return kCell + std::to_string(position); }
  AlliesItemUI& Cell(int position) { return *host().Get(CellPath(position))->GetComponent<AlliesItemUI>(); }
  std::string CellText(int position, const char* label) {
    return host().TextOf(CellPath(position) + "/" + label);
  }
  bool Shown(const std::string& path) { return host().Get(path)->activeInHierarchy(); }

  /// The owned indexes of the cells shown, in order.
  std::vector<int> ShownIndexes() {
    // The cells are a pool that outlives a visit, so a cell counts only when it is switched on and
    // holds an ally. The check is on the cell's own flag, which means cells of a hidden side would
    // still be counted.
    std::vector<int> indexes;
    for (const auto& cell : Allies().listITemAllies)
      if (cell && cell->gameObject()->activeSelf() && cell->GetCurHero())
        indexes.push_back(cell->GetCurHero()->index);
    return indexes;
  }

  HeroTestBed bed_;
  ListItemTabController* inventory_ = nullptr;
};

// Ally 5 is Common yet leads because it stands on the castle. Then rarity decides: Legendary 3,
// Epic 2, and the two Rares 1 and 4 in the order they were owned, which gives 5, 3, 2, 1, 4.
TEST_F(AlliesDetailControlTest, TheLineUpComesFirstThenTheRarerWhileEqualsKeepThePlayersOrder) {
  bed_.OwnAlly(1, 1, ht::kMonk);                     // Rare
  bed_.OwnAlly(2, 1, ht::kEnt);                      // Epic
  bed_.OwnAlly(3, 1, ht::kSeraph);                   // Legendary
  bed_.OwnAlly(4, 1, ht::kFrostMage);                // Rare, after the monk
  bed_.OwnAlly(5, 1, ht::kElfArcher)->equip = true;  // Common, on a castle slot
  // Ally 3 was granted at level 1 and only its row is raised to 7. The test then expects 7 both on
  // the cell and on the owned ally.
  bed_.model().listAllyHeroesDB.at(3)->level = 7;    // the row's level is the one listed
  Open();
  ShowAllies();

  EXPECT_EQ((std::vector<int>{5, 3, 2, 1, 4}), ShownIndexes());
  EXPECT_EQ("7", CellText(2, "lblLevel"));
  EXPECT_EQ(7, bed_.model().GetAlliesHeroWithID(3)->level);
  EXPECT_EQ("1 Stars", CellText(1, "lblHeroName")) << "the name of the ally's step";
  // The first cell is chosen: its ally is on the panel.
  EXPECT_TRUE(Cell(1).toggle->isOn());
  EXPECT_EQ(bed_.model().GetAlliesHeroWithID(5), Panel().GetCurentHero());
  EXPECT_EQ(&Cell(1), Allies().curAllies.Get());

  // Position 3 holds ally 2 in the order above, so the panel has to follow the cell's ally and not
  // the cell's number.
  ASSERT_TRUE(host().Click(CellPath(3)));
  EXPECT_EQ(bed_.model().GetAlliesHeroWithID(2), Panel().GetCurentHero());
  EXPECT_EQ(&Cell(3), Allies().curAllies.Get());
  EXPECT_FALSE(Cell(1).toggle->isOn()) << "one cell chosen at a time";
}

// The same cells are used again on a later visit. With three allies, then two, then none, the
// spare cells must be switched off, or they would go on showing allies that are gone.
TEST_F(AlliesDetailControlTest, EachVisitListsTheAlliesOwnedThenAndHidesTheCellsLeftOver) {
  bed_.OwnAlly(1, 1, ht::kMonk);
  bed_.OwnAlly(2, 1, ht::kEnt);
  bed_.OwnAlly(3, 1, ht::kSeraph);
  HeroHomeTab* home = Open();
  ShowAllies();
  ASSERT_EQ((std::vector<int>{3, 2, 1}), ShownIndexes());
  // The Legendary ally leaves (its row gone), the one chosen last time is the first no more.
  bed_.model().listAllyHeroesDB.erase(3);
  // Tab 0 is the heroes' side and tab 1 the allies'. Leaving and coming back is what makes the
  // list read the rows again; erasing a row changes nothing on the cells by itself.
  home->ChangeHeroTab(0);
  home->ChangeHeroTab(1);
  host().Advance(AlliesDetailControl::kReloadDelay + 0.05);
  EXPECT_EQ((std::vector<int>{2, 1}), ShownIndexes());
  EXPECT_FALSE(host().Get(CellPath(3))->activeSelf());
  EXPECT_EQ(bed_.model().GetAlliesHeroWithID(2), Panel().GetCurentHero())
      << "the first cell was on already and still shows its new ally";

  // With no ally left there is no first cell to choose, so even cell 1 has to go dark.
  bed_.model().listAllyHeroesDB.clear();
  home->ChangeHeroTab(0);
  home->ChangeHeroTab(1);
  host().Advance(AlliesDetailControl::kReloadDelay + 0.05);
  EXPECT_TRUE(ShownIndexes().empty());
  EXPECT_FALSE(host().Get(CellPath(1))->activeSelf());
}

// The two waits bracket the delay: 0.05 s before it nothing is listed, and another 0.1 s lands
// 0.05 s after it.
TEST_F(AlliesDetailControlTest, TheListIsRebuiltAMomentAfterTheSideShows) {
  bed_.OwnAlly(1, 1, ht::kMonk);
  Open();
  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonAllies"));
  host().Advance(AlliesDetailControl::kReloadDelay - 0.05);
  EXPECT_TRUE(ShownIndexes().empty());
  host().Advance(0.1);
  EXPECT_EQ(std::vector<int>{1}, ShownIndexes());
}

// The list of new allies starts as {1} and becomes {1, monk} through the grant. Arriving chooses
// cell 1 and leaves {monk}; pressing cell 2 leaves it empty. The badge and the list must change
// together.
TEST_F(AlliesDetailControlTest, ANewAllyShowsItsBadgeUntilItsCellIsChosen) {
  bed_.OwnAlly(1, 1, ht::kSeraph);
  bed_.hub().listNewAlliesID.push_back(1);
  Open();
  // The monk goes through GrantAlly because a grant is what marks an ally as new; ally 1, made by
  // OwnAlly, had to be marked by hand.
  const std::shared_ptr<CharacterModel> monk = data::GameItemManager::GetInstance()->GrantAlly(ht::kMonk);
  ASSERT_NE(nullptr, monk);
  ShowAllies();

  ASSERT_EQ((std::vector<int>{1, monk->index}), ShownIndexes());
  EXPECT_FALSE(Shown(CellPath(1) + "/imgNews")) << "the first cell is chosen on arrival";
  EXPECT_TRUE(Shown(CellPath(2) + "/imgNews"));
  EXPECT_EQ(std::vector<int32_t>{monk->index}, bed_.hub().listNewAlliesID);

  ASSERT_TRUE(host().Click(CellPath(2)));
  EXPECT_FALSE(Shown(CellPath(2) + "/imgNews"));
  EXPECT_TRUE(bed_.hub().listNewAlliesID.empty());
  EXPECT_EQ(monk, Panel().GetCurentHero());
}

TEST_F(AlliesDetailControlTest, TheLevelLabelFollowsALevelUpOnThePanelAndOneMadeElsewhere) {
  bed_.OwnAlly(1, 3, ht::kMonk);
  bed_.Wallet(100000, 1000);
  Open();
  ShowAllies();
  ASSERT_EQ("3", CellText(1, "lblLevel"));
  ASSERT_TRUE(host().Click(kAllyPanel + "/Frame/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgrade"));
  EXPECT_EQ(4, bed_.model().GetAlliesHeroWithID(1)->level);
  EXPECT_EQ("4", CellText(1, "lblLevel"));
  EXPECT_EQ(4, bed_.StoredAlly(1).level);

  // The level is written straight into the ally with no call to the screen, so the label can only
  // catch up by looking at the ally again on the next frame.
  bed_.model().GetAlliesHeroWithID(1)->level = 9;
  host().Step();
  EXPECT_EQ("9", CellText(1, "lblLevel"));
}

TEST_F(AlliesDetailControlTest, TheSubTabShowsOneSideAtATimeAndGivesTheHeroesSideBackAsItWas) {
  bed_.OwnAlly(1, 1, ht::kMonk);
  HeroHomeTab* home = Open();
  ListHeroesController& heroes = *ListHeroesController::GetInstance();
  // The list shows the heroes the player owns only.
  heroes.showHeroUnlock = false;
  heroes.numbHero = 0;
  // Switching the tab off and on makes the heroes' list draw itself again under the new setting.
  // With only the paladin owned, HeroIcon3 is then hidden by the list itself and not by the
  // sub-tab.
  home->gameObject()->SetActive(false);
  home->gameObject()->SetActive(true);
  host().Advance(0.6);
  ASSERT_FALSE(host().Get(std::string(kTab) + "/HeroIcon3")->activeSelf());

  ShowAllies();
  EXPECT_TRUE(Shown(kAllies));
  // The own flag of each part is tested, since the tab above them stays on and only these parts
  // are switched off.
  for (const char* part : {"/HeroIcon1", "/HeroIcon2", "/PanelHero"})
    EXPECT_FALSE(host().Get(std::string(kTab) + part)->activeSelf()) << part;
  EXPECT_EQ(&Panel(), home->GetCurrentHeroPanel());
  EXPECT_EQ(bed_.model().GetAlliesHeroWithID(1), home->GetCurrentHero());

  // The tab left and come back to while the allies show, a hero unlocked meanwhile: the heroes'
  // icons, drawn again by their list, stay out of the way.
  home->gameObject()->SetActive(false);
  // The ranger arrives while the tab is off, so the heroes' list has one more icon to show when
  // the tab returns. That redraw must not put icons over the allies, yet the new icon must be
  // there once the heroes' side is back.
  bed_.OwnHero(ht::kRanger);
  home->gameObject()->SetActive(true);
  host().Advance(0.3);
  EXPECT_FALSE(host().Get(std::string(kTab) + "/HeroIcon1")->activeSelf());
  EXPECT_TRUE(Shown(kAllies));

  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonHeroes"));
  EXPECT_FALSE(host().Get(kAllies)->activeSelf());
  EXPECT_TRUE(Shown(std::string(kTab) + "/PanelHero"));
  EXPECT_TRUE(Shown(std::string(kTab) + "/HeroIcon1")) << "the ranger, unlocked meanwhile";
  EXPECT_TRUE(Shown(std::string(kTab) + "/HeroIcon2"));
  EXPECT_FALSE(host().Get(std::string(kTab) + "/HeroIcon3")->activeSelf()) << "not owned, kept hidden";
  EXPECT_EQ(bed_.OwnedHero(ht::kPaladin), home->GetCurrentHero());
}

TEST_F(AlliesDetailControlTest, TheAllysPanelOffersNoUseNorEvolutionButAnInfoButtonToItsDetail) {
  bed_.OwnAlly(1, 1, ht::kMonk);
  Open();
  ShowAllies();
  // Find gives null when no such child exists, so these two buttons are required to be absent from
  // the ally's panel, not merely hidden.
  engine::Transform* controls = host().Get(kAllyPanel + "/Frame/listBtnUpgrade")->transform();
  EXPECT_EQ(nullptr, controls->Find("ButtonUse"));
  EXPECT_EQ(nullptr, controls->Find("ButtonEvolution"));
  ASSERT_TRUE(host().Click(kAllyPanel + "/Frame/ButtonInfo"));
  auto* popup = bed_.main().popupByIDs.at(15).Get();
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(bed_.model().GetAlliesHeroWithID(1), popup->GetComponent<PopupAlliesDetailControl>()->curAllies);
}

// The sword suits the monk and the bow does not, so exactly one item may be worn. The saved rows
// show who wears it: the ally's row holds the sword's counterID and the paladin's weapon stays 0.
TEST_F(AlliesDetailControlTest, AutoEquipDressesTheAllyShownAndLeavesTheHeroAlone) {
  bed_.OwnAlly(1, 1, ht::kMonk);  // a knight
  auto sword = bed_.OwnItem(ht::kSword);
  auto bow = bed_.OwnItem(ht::kBow);  // archers only
  Open();
  ShowAllies();
  ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonAutoEquip"));
  host().Advance(0.7);
  EXPECT_EQ(1, sword->equip);
  EXPECT_EQ(0, bow->equip);
  EXPECT_EQ(sword, Panel()._itemEquipWeapon->GetItemEquip());
  EXPECT_EQ(sword->counterID, bed_.StoredAlly(1).itemWeapon);
  EXPECT_EQ(0, bed_.StoredHero(ht::kPaladin).itemWeapon);
}

TEST_F(AlliesDetailControlTest, ItemsOfAnotherKindGoOnNoAlly) {
  bed_.OwnAlly(1, 1, ht::kMonk);
  auto sword = bed_.OwnItem(ht::kSword);
  HeroHomeTab* home = Open();
  ShowAllies();
  // The copy keeps everything of the sword, its counterID included, and differs only in its type.
  // Routing that went by id alone would put the real sword on the ally, which the last check would
  // catch.
  auto material = std::make_shared<data::ItemModel>(*sword);
  material->itemType = data::ItemType::Material;
  home->EquipItem(material);
  home->UnEquipItem(material);
  EXPECT_EQ(0, bed_.StoredAlly(1).itemWeapon);
  EXPECT_EQ(nullptr, Panel()._itemEquipWeapon->GetItemEquip());
  EXPECT_EQ(0, sword->equip);
}

}  // namespace
}  // namespace game::management
