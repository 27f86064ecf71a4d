// The ally side of the heroes tab on the home scene with the shipped content: items put on an ally and
// taken off it through the scene's item popup, and every control of the side answering a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

using data::ItemModel;
using shell::GamePopupController;

// Runs the ally side of the heroes tab on a real home scene: the fixture opens the scene by
// pressing its buttons, and the tests then equip items, take them off or sweep the controls.
// Results are compared in up to four places: the item's flag, the ally's row, the database and
// what the panel or list shows. Objects are looked up by scene path at the time of use, because a
// fresh home replaces the earlier ones. Allies and items that a test needs are granted before the
// tab is opened.
constexpr const char* kTab = "/Canvas/Panels/HeroesTab";
constexpr const char* kItemPopup = "GamePopupController/PopupItems";
constexpr int kMonk = 2;        // a knight ally of the shipped content
constexpr int kRustySword = 1;  // knights' weapons
constexpr int kBroadSword = 2;
constexpr int kLeatherArmor = 201;  // knights' armour

// Holds the test bed and the steps shared by the tests. The accessors from Tab() down work only
// once OpenAllyTab has succeeded, as they look the tab up in the current scene.
class AlliesTabHomeTest : public ::testing::Test {
 protected:
  // The empty map supplies no content of the test's own, so the item and ally ids above refer to
  // the shipped content.
  AlliesTabHomeTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host());
  }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerModel& model() { return *data::GameDataManager::GetInstance()->playerData; }

  // Returns the very model held by the new item's row, not a copy, so a test can watch its equip
  // flag change as the screen works.
  std::shared_ptr<ItemModel> Own(int itemID) {
    return model()
        .AddNewItems(*data::GameDataManager::GetInstance()->GetItemWithId(itemID), 1, 1)
        ->_itemModel;
  }

  /// A fresh home scene on the heroes tab's ally side, showing the player's monk, with coins and gems
  /// to spend. Returns the tab.
  engine::GameObject* OpenAllyTab() {
    // Both grants are guarded because a sweep may call this method again on the same player. Two
    // monks granted by a test beforehand stay two, and only a player with none is given one.
    if (model().listMainHeroesDB.find(1) == model().listMainHeroesDB.end())
      data::GameItemManager::GetInstance()->UnlockMainHero(1);
    if (model().listAllyHeroesDB.empty()) data::GameItemManager::GetInstance()->GrantAlly(kMonk);
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    // Set on every opening, so coins or gems spent by an earlier press do not affect the next one.
    model()._playerdata->money = 5000000;
    model()._playerdata->diamond = 50000;
    // A press that finds no control returns null, which the callers assert on, so a test stops
    // here and not in a later lookup.
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab3")) return nullptr;
    host().Advance(0.6);
    if (!host().Click(std::string(kTab) + "/ButtonAllies")) return nullptr;
    host().Advance(0.6);
    return host().Find(kTab);
  }

  // Fetches the component anew on each call. A reference kept from before another OpenAllyTab
  // would belong to the earlier scene.
  HeroHomeTab& Tab() { return *host().Get(kTab)->GetComponent<HeroHomeTab>(); }
  HeroUIController& Panel() { return *Tab().alliesDetailControl->heroDetailUI; }
  ListItemTabController& Inventory() { return *Tab().alliesDetailControl->listItemTab; }
  // The row of the ally the panel shows now, keyed by owned index and not by kind, since a player
  // can own several monks. at() throws if that ally has no row.
  std::shared_ptr<data::AllyHeroesDBModel> Row() {
    return model().listAllyHeroesDB.at(Panel().GetCurentHero()->index);
  }
  data::AllyHeroesDBModel StoredRow() {
    // Lets the queued saves run first, otherwise the database would still give the row as it was
    // before the press.
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::AllyHeroesDBModel>()
        .Where(&data::AllyHeroesDBModel::indexHero, Row()->indexHero)
        .First();
  }
  int StoredFlag(const ItemModel& item) {
    // Reads the flag from the database, so it can differ from item.equip when a change was made in
    // memory but not saved.
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::ItemsDBModel>()
        .Where(&data::ItemsDBModel::counterID, item.counterID)
        .First()
        .equip;
  }
  /// The inventory opened on its tab `tab` ("TabWeapon", "TabArmor"), so its list follows the equips.
  void OpenInventoryOn(const char* tab) {
    // ASSERT macros need a function returning void, and a failure here leaves only this helper:
    // the calling test goes on.
    ASSERT_TRUE(host().Click(std::string(kTab) + "/ButtonInventory"));
    host().Advance(0.5);
    ASSERT_TRUE(host().Click(std::string(kTab) + "/Inventory/Tabs/" + tab));
    host().Advance(0.2);
  }
  bool Listed(const ItemModel& item) {
    // Without a current list the answer is false for every item, so the inventory must have been
    // opened on the right tab for false to mean that the item is absent.
    ListItemUIController* list = Inventory().GetCurrentTab();
    if (!list) return false;
    // Cells are keyed by the item's counter id, which tells apart two copies of one item. A cell
    // that is hidden or already marked for destruction counts as gone, even while the map still
    // holds it.
    const auto found = list->GetListItemCell().find(item.counterID);
    return found != list->GetListItemCell().end() && found->second && found->second->activeSelf() &&
           !found->second->destroyRequested();
  }
  bool ItemPopupShown() { return host().Get(kItemPopup)->activeSelf(); }
  /// The equip button of the item popup's view that shows the item picked.
  std::string EquipButton() {
    // The views are tried in this order and the first active one gives the path, so the popup must
    // be open before this is called.
    for (const char* view : {"/ItemDetailSelect", "/ItemDetail", "/ItemDetailEquip"}) {
      const std::string path = std::string(kItemPopup) + view;
      if (host().Get(path)->activeSelf()) return path + "/Buttons/ButtonEquip";
    }
    return {};
  }

  // Declared in the fixture, so each test gets its own bed and starts without the items and allies
  // of another.
  data::testing::HubTestBed bed_;
};

TEST_F(AlliesTabHomeTest, EquippingAWeaponOnAnAllyWearingOneSwapsThemEverywhereAndClosesThePopup) {
  auto first = Own(kRustySword);
  auto second = Own(kBroadSword);
  ASSERT_NE(nullptr, OpenAllyTab());
  OpenInventoryOn("TabWeapon");
  // Puts the first sword on directly, so that the popup's button below has a worn weapon to
  // replace.
  Tab().EquipItem(first);
  ASSERT_EQ(first, Panel()._itemEquipWeapon->GetItemEquip());
  // A copy of the text taken while the first sword is worn. It has to be read before the swap to
  // have something to compare with.
  const std::string cpBefore = Panel()._txtCP->text;

  Tab().SelectItem(second);  // the inventory cell's tap
  host().Advance(GamePopupController::kOpenLock);
  ASSERT_TRUE(ItemPopupShown());
  ASSERT_TRUE(host().Click(EquipButton()));
  EXPECT_EQ(0, first->equip);
  EXPECT_EQ(1, second->equip);
  EXPECT_EQ(0, StoredFlag(*first));
  EXPECT_EQ(1, StoredFlag(*second));
  // The slot stores the item's counter id, not its item id: the row names this one broad sword,
  // not the kind with id 2.
  EXPECT_EQ(second->counterID, Row()->itemWeapon);
  EXPECT_EQ(second->counterID, StoredRow().itemWeapon);
  EXPECT_EQ(second, Panel()._itemEquipWeapon->GetItemEquip());
  EXPECT_TRUE(Listed(*first)) << "the old weapon is back in the list";
  EXPECT_FALSE(Listed(*second));
  EXPECT_NE(cpBefore, Panel()._txtCP->text) << "the panel counts the new weapon";
  // The popup is hidden only after a delay, so the check waits that long plus a margin of 0.1.
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(ItemPopupShown());
}

TEST_F(AlliesTabHomeTest, UnequippingAnArmourEmptiesItsSlotAndColumnAndTheItemPopupStaysOpen) {
  auto armor = Own(kLeatherArmor);
  ASSERT_NE(nullptr, OpenAllyTab());
  OpenInventoryOn("TabArmor");
  Tab().EquipItem(armor);
  ASSERT_EQ(armor->counterID, StoredRow().itemArmor);
  // Shows that the list dropped the worn armour, which gives the check for its return at the end
  // its meaning.
  ASSERT_FALSE(Listed(*armor));

  // The inventory put aside, the worn armour opened from its slot on the ally's panel.
  ASSERT_TRUE(host().Click(std::string(kTab) + "/Inventory/ButtonClose"));
  ASSERT_TRUE(host().Click(std::string(kTab) + "/AlliesDetail/PanelHero/Frame/SlotArmor"));
  host().Advance(GamePopupController::kOpenLock);
  ASSERT_TRUE(ItemPopupShown());
  // The same button that equips takes the item off when the item shown is the one worn.
  ASSERT_TRUE(host().Click(EquipButton()));
  EXPECT_EQ(0, armor->equip);
  EXPECT_EQ(0, StoredFlag(*armor));
  // 0 in the row's slot means that nothing is worn there.
  EXPECT_EQ(0, Row()->itemArmor);
  EXPECT_EQ(0, StoredRow().itemArmor);
  EXPECT_EQ(nullptr, Panel()._itemEquipArmor->GetItemEquip());
  // Waits as long as the weapon swap needs to close its popup, so a popup that was merely slow to
  // hide would be caught.
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_TRUE(ItemPopupShown());
  // Back in the inventory's armour list when the player looks there again.
  host().Advance(GamePopupController::kOpenLock);
  GamePopupController::GetInstance()->ClosePopup();
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  OpenInventoryOn("TabArmor");
  EXPECT_TRUE(Listed(*armor));
}

TEST_F(AlliesTabHomeTest, EveryControlOfTheAllySideAnswersAPress) {
  Own(kRustySword);
  // Granted before the tab opens. OpenAllyTab then finds allies in the model and adds none, so the
  // count stays at two.
  for (int i = 0; i < 2; ++i) data::GameItemManager::GetInstance()->GrantAlly(kMonk);  // two cells
  auto shownAlready = [this](const std::string& path) {
    // The sub-tab and the cell that are on stay on when pressed again.
    const engine::GameObject* control = host().Find(path);
    // A path that is not found, or a control without a toggle, gives false and is therefore not
    // excused from the sweep.
    const auto* toggle = control ? control->GetComponent<engine::ui::Toggle>() : nullptr;
    return toggle && toggle->isOn();
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"ally side", [this] { return OpenAllyTab(); }, 1.5, shownAlready});
  // The sweep reports the paths it pressed. Naming these controls makes the test fail if one is
  // absent from the scene, which a sweep over whatever exists would not notice.
  for (const char* control : {"/ButtonHeroes", "/ButtonAutoEquip", "/AllyCell2", "/ButtonInfo",
                              "/ButtonUpgrade", "/ButtonAlliesEvolution"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

TEST_F(AlliesTabHomeTest, TheEvolutionButtonOpensTheAllyEvolutionScreenOnTheOwnedAllies) {
  for (int i = 0; i < 2; ++i) data::GameItemManager::GetInstance()->GrantAlly(kMonk);
  ASSERT_NE(nullptr, OpenAllyTab());
  const std::string screen = std::string(kTab) + "/PanelAlliesEvolution";
  EXPECT_FALSE(host().Get(screen)->activeSelf());
  ASSERT_TRUE(
      host().Click(std::string(kTab) + "/AlliesDetail/PanelHero/Frame/listBtnUpgrade/ButtonAlliesEvolution"));
  host().Advance(1.0);
  // activeInHierarchy also requires every parent to be active, so a screen switched on under a
  // hidden panel would fail.
  ASSERT_TRUE(host().Get(screen)->activeInHierarchy());
  // Cells are named after the owned index. Both allies are monks of kind 2, so the kind could not
  // tell their cells apart.
  for (const auto& [index, row] : model().listAllyHeroesDB) {
    EXPECT_NE(nullptr, host().Find(screen + "/ListAllies/Content/Ally" + std::to_string(index))) << index;
  }
  // Its back button leaves it for the ally side.
  ASSERT_TRUE(host().Click(screen + "/ButtonBack"));
  EXPECT_FALSE(host().Get(screen)->activeSelf());
}

TEST_F(AlliesTabHomeTest, EveryControlOfTheAllyEvolutionScreenAnswersAPress) {
  for (int i = 0; i < 2; ++i) data::GameItemManager::GetInstance()->GrantAlly(kMonk);
  // The launch makes the advert service the video button plays through.
  shop::admanager::GetInstance();
  const std::string screen = std::string(kTab) + "/PanelAlliesEvolution";
  // Filled in by each opening and read by the skip test below. Both lambdas capture them by
  // reference, so they must be declared out here and outlive the sweep.
  int chosen = 0;
  int material = 0;
  auto open = [&]() -> engine::GameObject* {
    if (!OpenAllyTab()) return nullptr;
    if (!host().Click(std::string(kTab) +
                      "/AlliesDetail/PanelHero/Frame/listBtnUpgrade/ButtonAlliesEvolution"))
      return nullptr;
    host().Advance(1.0);
    // The first monk chosen, the second put in a slot.
    auto it = model().listAllyHeroesDB.begin();
    chosen = it->first;
    // Needs a second row in the map, which is why two monks are granted before the first opening.
    material = std::next(it)->first;
    if (!host().Click(screen + "/ListAllies/Content/Ally" + std::to_string(chosen))) return nullptr;
    host().Advance(0.3);
    if (!host().Click(screen + "/ListAlliesMat/Content/Mat" + std::to_string(material))) return nullptr;
    host().Advance(0.3);
    return host().Find(screen);
  };
  // With ally 1 chosen and ally 2 as material, paths ending in /Ally1 and /Mat2 are excused, while
  // /Ally2 is not.
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"ally evolution", open, 1.5, [&](const std::string& path) {
                                                 // The chosen ally and the placed material are the choices
                                                 // already made.
                                                 return path.ends_with("/Ally" + std::to_string(chosen)) ||
                                                        path.ends_with("/Mat" + std::to_string(material));
                                               }});
  // Matched by the end of the path, so the check does not depend on where under the screen a
  // control sits.
  for (const char* control :
       {"/ButtonEvolution", "/ButtonBack", "/btnRemoveMat1", "/ButtonBuyMoreAllies", "/btnAds"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::management
