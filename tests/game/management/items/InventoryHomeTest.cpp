// The inventory on the home scene: the heroes tab's inventory button opens it, its tabs switch lists,
// a tapped cell opens the item popup and the sell-all button leads to the selling screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/management/items/InventoryTestSupport.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

using inventory_testing::InventoryBed;
using Names = std::vector<std::string>;

constexpr const char* kInventory = "/Canvas/Panels/HeroesTab/Inventory";

// Each test starts from a prepared home. The shop scene is registered as well, because the
// sell-all button has to find it by name.
class InventoryHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stonewatch::test::PrepareHome(host());
    ShopScene::Register();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home scene on the heroes tab with the inventory opened by its button, on its tab of all
  /// equipment unless `asOpened` (the heroes list has it open on the weapon tab).
  engine::GameObject* OpenInventory(bool asOpened = false) {
    // Each step that fails ends the helper with null, so callers assert on the result before they
    // touch the inventory. Every call opens a new home scene, and pointers from an earlier call
    // must not be kept.
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab3")) return nullptr;
    host().Advance(0.6);
    if (!host().Click("/Canvas/Panels/HeroesTab/ButtonInventory")) return nullptr;
    host().Advance(0.4);
    // Being found is not enough: the inventory must also be active together with all its parents.
    engine::GameObject* inventory = host().Find(kInventory);
    if (!inventory || !inventory->activeInHierarchy()) return nullptr;
    if (!asOpened && !host().Click(std::string(kInventory) + "/Tabs/TabAll")) return nullptr;
    host().Advance(0.2);
    return inventory;
  }

  // Looked up on each call, since every fresh home scene brings its own holder. It needs an opened
  // home.
  ListItemTabController& Holder() { return *host().Get(kInventory)->GetComponent<ListItemTabController>(); }

  // Four pieces of equipment and a stack of nine iron, at least one thing for each tab. The tests
  // call it before they open the inventory, so the lists find the items when they load.
  void OwnSome() {
    for (int id : {inventory_testing::kBow, inventory_testing::kRobe, inventory_testing::kOrb,
                   inventory_testing::kAxe})
      bed_.Own(id);
    bed_.Own(inventory_testing::kIron, 9);
  }

  InventoryBed bed_;
};

TEST_F(InventoryHomeTest, TheInventoryButtonOpensTheInventoryWhoseTabsShowEachKind) {
  OwnSome();
  ASSERT_NE(nullptr, OpenInventory(true));
  // The heroes list opens it on the weapons.
  EXPECT_EQ(1, Holder().curTab);
  EXPECT_TRUE(host().Get(std::string(kInventory) + "/ContentWeapon")->activeSelf());
  ASSERT_TRUE(host().Click(std::string(kInventory) + "/Tabs/TabAll"));
  host().Advance(0.2);
  // The axe was gained last and still comes first: the cells are sorted by strength, not by the
  // order gained. The iron does not appear among all equipment.
  EXPECT_EQ(Names({"Axe", "Bow", "Robe", "Orb"}), InventoryBed::Shown(*Holder().listItemAll));
  // The table ends with TabAll, so each click changes the tab and the last one brings the holder
  // back to tab 0, which is checked after the loop.
  const std::pair<const char*, Names> tabs[] = {{"TabWeapon", {"Axe", "Bow"}},
                                                {"TabArmor", {"Robe"}},
                                                {"TabArtifact", {"Orb"}},
                                                {"TabMaterial", {"X9"}},
                                                {"TabAll", {"Axe", "Bow", "Robe", "Orb"}}};
  for (const auto& [tab, shown] : tabs) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(host().Click(std::string(kInventory) + "/Tabs/" + tab));
    host().Advance(0.3);
    // Adding 3 to the pointer skips the letters "Tab": "TabWeapon" gives "Weapon" and so the panel
    // "ContentWeapon".
    const std::string panel = std::string(kInventory) + "/Content" + (tab + 3) + "/List";
    EXPECT_EQ(shown, InventoryBed::Shown(*host().Get(panel)->GetComponent<ListItemUIController>()));
    EXPECT_TRUE(host().Get(std::string(kInventory) + "/Tabs/" + tab + "/Select")->activeSelf());
  }
  EXPECT_EQ(0, Holder().curTab);
  EXPECT_EQ("Equipment", host().TextOf(std::string(kInventory) + "/Tabs/TabAll"));

  ASSERT_TRUE(host().Click(std::string(kInventory) + "/ButtonClose"));
  // Closing only switches the inventory off; the object is still found by its path.
  EXPECT_FALSE(host().Get(kInventory)->activeSelf());
}

TEST_F(InventoryHomeTest, ATappedCellOpensTheScenesItemPopupWithTheItem) {
  auto axe = bed_.Own(inventory_testing::kAxe);
  ASSERT_NE(nullptr, OpenInventory());
  // The item popup comes with its own work; a stand-in takes its place on the host.
  shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
  ASSERT_NE(nullptr, popups);
  engine::GameObject* popup = engine::GameObject::Create("PopupItemStandIn", popups->transform());
  auto* view = popup->AddComponent<inventory_testing::FakeItemPopup>();
  popups->popupItemDetail = popup;
  // A cell is named "Item" followed by the item's counterID, which gives the path to click.
  ASSERT_TRUE(host().Click(std::string(kInventory) + "/ContentAll/List/Content/Item" +
                           std::to_string(axe->counterID)));
  EXPECT_EQ(std::vector{axe}, view->shown);
  // The popup must be opened through the host, which then holds it as its current one, and not
  // merely receive the item.
  EXPECT_EQ(popup, popups->curPopup.Get());
}

TEST_F(InventoryHomeTest, SellAllLeadsToTheSellingScreen) {
  ASSERT_NE(nullptr, OpenInventory());
  ASSERT_TRUE(host().Click(std::string(kInventory) + "/ButtonSellAll"));
  // Leaves time for the change of scene before the active one is read.
  host().Advance(3.0);
  EXPECT_EQ(ShopScene::kSceneName, engine::SceneManager::GetActiveScene().name());
}

TEST_F(InventoryHomeTest, EveryControlOfTheInventoryAnswersAPress) {
  OwnSome();
  // True for a tab whose mark is on, that is, the one already chosen. The path is tested too, so a
  // "Select" child elsewhere does not count.
  auto tabShown = [this](const std::string& path) {
    engine::GameObject* mark = host().Find(path + "/Select");
    return path.find("/Tabs/Tab") != std::string::npos && mark && mark->activeSelf();
  };
  // The opener runs with its default, so each opened inventory starts on the tab of all equipment.
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"inventory", [this] { return OpenInventory(); }, 1.5, tabShown});
  // The sweep alone would not tell if it had found nothing to press, so these controls have to be
  // among the pressed paths. They are matched as parts of a path: the last one fits a cell with
  // any counterID.
  for (const char* control : {"/ButtonClose", "/ButtonSellAll", "/Tabs/TabWeapon", "/Tabs/TabMaterial",
                              "/ContentAll/List/Content/Item"}) {
    EXPECT_TRUE(
        std::any_of(pressed.begin(), pressed.end(),
                    [control](const std::string& path) { return path.find(control) != std::string::npos; }))
        << control << " was not pressed";
  }
}

TEST_F(InventoryHomeTest, Screenshot) {
  OwnSome();
  // The third argument is the level, which gives the picture cells with levels 12 and 4.
  bed_.Own(inventory_testing::kStaff, 1, 12);
  bed_.Own(inventory_testing::kSword, 1, 4);
  ASSERT_NE(nullptr, OpenInventory());
  host().Step();
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  // The folder is made first so the picture can be written into a new build directory; one that
  // exists already is no error.
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "inventory.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::management
