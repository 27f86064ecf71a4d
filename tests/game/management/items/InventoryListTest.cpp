// The inventory's lists, cells, tab strip and holder, on a canvas over the player's items.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/items/InventoryTestSupport.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ListItemTab.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using data::CharacterType;
using data::ItemType;
using inventory_testing::InventoryBed;
using Names = std::vector<std::string>;

// Base for the list tests. A test gives the player items first and builds its lists afterwards,
// since a list picks up items when it loads and not when they are gained.
class InventoryListTest : public ::testing::Test {
 protected:
  // The items in the order the player gained them.
  void OwnTheLot() {
    // The bow, sword and dagger have equal combat power. The bow is gained first and must still be
    // listed last of the three, which only the rarity rule can bring about; sword before dagger
    // agrees with the order gained.
    for (int id : {inventory_testing::kBow, inventory_testing::kSword, inventory_testing::kRobe,
                   inventory_testing::kDagger, inventory_testing::kOrb, inventory_testing::kStaff})
      bed_.Own(id);
    bed_.Own(inventory_testing::kIron, 7);
    bed_.Own(inventory_testing::kAxe);
  }

  InventoryBed bed_;
};

// One list and the names its cells should show, in order. The character type chooses the list, and
// the kind, where given, narrows it to one type of item.
struct ListCase {
  const char* name;
  CharacterType heroType;
  std::optional<ItemType> kind;
  Names shown;
};

TEST_F(InventoryListTest, EachListShowsItsOwnItemsByCombatPowerThenRarityThenOrderGained) {
  OwnTheLot();
  // Combat power: staff 2210, axe 890, sword, dagger and bow 450, robe 22, orb 10.
  const ListCase cases[] = {
      {"knight: knight and all-class pieces",
       CharacterType::Knight,
       {},
       {"Staff", "Axe", "Sword", "Dagger", "Robe"}},
      {"archer", CharacterType::Archer, {}, {"Staff", "Bow", "Robe"}},
      {"mage", CharacterType::Magic, {}, {"Staff", "Robe", "Orb"}},
      {"all equipment: at equal power the rarer first, then the earlier gained",
       CharacterType::All,
       {},
       {"Staff", "Axe", "Sword", "Dagger", "Bow", "Robe", "Orb"}},
      {"materials", CharacterType::Material, {}, {"X7"}},
      {"a class with no list", static_cast<CharacterType>(9), {}, {}},
      {"the weapon tab", CharacterType::All, ItemType::Weapon, {"Staff", "Axe", "Sword", "Dagger", "Bow"}},
      {"the armour tab", CharacterType::All, ItemType::Armor, {"Robe"}},
      {"the artifact tab", CharacterType::All, ItemType::Artifact, {"Orb"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListItemUIController* list = bed_.List(c.heroType, c.kind);
    EXPECT_EQ(c.shown, InventoryBed::Shown(*list));
    // The list's own record of items must agree with the cells in number, so no item is held
    // without being shown.
    EXPECT_EQ(c.shown.size(), list->GetListItem().size());
  }
}

TEST_F(InventoryListTest, ACellShowsNameLevelCombatPowerRarityAndTheNewBadge) {
  auto staff = bed_.Own(inventory_testing::kStaff, 1, 3);
  auto iron = bed_.Own(inventory_testing::kIron, 7);
  auto stray = bed_.Own(inventory_testing::kStray);
  // The badge ids are set before the lists are built, because a cell decides on its badge while it
  // is filled. Only the staff is named, so the iron's badge must stay off.
  bed_.hub->listNewItemID = {staff->counterID};
  ListItemUIController* equipment = bed_.List(CharacterType::All);
  ListItemUIController* materials = bed_.List(CharacterType::Material);

  const ItemUI& staffCell = *InventoryBed::CellOf(*equipment, *staff)->GetComponent<ItemUI>();
  // The same label carries the name of a piece of equipment and the count of a material, as in
  // "X7" below.
  EXPECT_EQ("Staff", staffCell.lblNumb->text);
  EXPECT_EQ("lv 3", staffCell.lblLevel->text);
  EXPECT_EQ("CP 2,650", staffCell.lblCP->text);  // damage 60 at level 3
  EXPECT_EQ("Weapon_4", staffCell.imgItem->sprite->name);
  EXPECT_EQ("RareBg_Common", staffCell._imgBg->sprite->name);
  EXPECT_TRUE(staffCell.imgNews->activeSelf());

  const ItemUI& ironCell = *InventoryBed::CellOf(*materials, *iron)->GetComponent<ItemUI>();
  EXPECT_EQ("X7", ironCell.lblNumb->text);
  // A material has neither level nor combat power; both labels are emptied so that nothing from
  // the cell template shows through.
  EXPECT_EQ("", ironCell.lblLevel->text);
  EXPECT_EQ("", ironCell.lblCP->text);
  EXPECT_EQ("Material_601", ironCell.imgItem->sprite->name);
  EXPECT_FALSE(ironCell.imgNews->activeSelf());

  // A weapon past the pictures and of a rarity past the tables: no picture, the Common card.
  const ItemUI& strayCell = *InventoryBed::CellOf(*equipment, *stray)->GetComponent<ItemUI>();
  EXPECT_FALSE(strayCell.imgItem->sprite.has_value());
  EXPECT_EQ("RareBg_Common", strayCell._imgBg->sprite->name);
}

TEST_F(InventoryListTest, SoldAndWornItemsKeepTheirCellsHiddenUntilTheyComeBack) {
  auto iron = bed_.Own(inventory_testing::kIron, 7);
  auto sword = bed_.Own(inventory_testing::kSword);
  ListItemUIController* materials = bed_.List(CharacterType::Material);
  ListItemUIController* equipment = bed_.List(CharacterType::All);
  engine::GameObject* ironCell = InventoryBed::CellOf(*materials, *iron);
  engine::GameObject* swordCell = InventoryBed::CellOf(*equipment, *sword);

  // Selling all seven leaves no iron, and wearing the sword takes it out of the bag. A reload
  // hides both cells but keeps them on record.
  data::GameItemManager::GetInstance()->SellItem(*iron, 7);
  sword->equip = 1;
  materials->ReloadListItem();
  equipment->ReloadListItem();
  EXPECT_EQ(Names{}, InventoryBed::Shown(*materials));
  EXPECT_EQ(Names{}, InventoryBed::Shown(*equipment));
  // The pointers taken before the reload must still be the recorded cells. Code that holds a cell
  // across a reload depends on this.
  EXPECT_EQ(ironCell, InventoryBed::CellOf(*materials, *iron));
  EXPECT_FALSE(ironCell->activeSelf());
  EXPECT_EQ(swordCell, InventoryBed::CellOf(*equipment, *sword));

  sword->equip = 0;
  equipment->ReloadListItem();
  EXPECT_EQ(Names{"Sword"}, InventoryBed::Shown(*equipment));
  EXPECT_EQ(swordCell, InventoryBed::CellOf(*equipment, *sword)) << "the same cell, not a second one";
}

TEST_F(InventoryListTest, AHiddenItemWhoseCellWasDestroyedGetsANewCellWhenItComesBack) {
  auto sword = bed_.Own(inventory_testing::kSword);
  ListItemUIController* list = bed_.List(CharacterType::All);
  // The step lets the destruction take effect. From here on the list has an entry for a cell that
  // no longer exists.
  engine::Destroy(InventoryBed::CellOf(*list, *sword));
  bed_.host().Step();
  sword->equip = 1;
  list->LoadListItem();
  // A load that wants to hide the item finds its cell gone and has to drop the entry. If it
  // stayed, the next load would take the dead cell for a usable one and the sword could not
  // reappear.
  EXPECT_FALSE(list->GetListItemCell().contains(sword->counterID));
  sword->equip = 0;
  list->LoadListItem();
  ASSERT_NE(nullptr, InventoryBed::CellOf(*list, *sword));
  EXPECT_EQ(Names{"Sword"}, InventoryBed::Shown(*list));
}

TEST_F(InventoryListTest, AddNewItemLeavesAloneWhatTheListDoesNotShow) {
  auto bow = bed_.Own(inventory_testing::kBow);
  auto iron = bed_.Own(inventory_testing::kIron, 3);
  auto robe = bed_.Own(inventory_testing::kRobe);
  auto sold = bed_.Own(inventory_testing::kSword);
  sold->numb = 0;
  // All four are worn before the lists load, so none has a visible cell yet. The flag also serves
  // as the probe: a list that accepts an item sets equip to 0, so a value still at 1 proves that
  // it was refused.
  for (auto* item : {bow.get(), iron.get(), robe.get(), sold.get()}) item->equip = 1;
  ListItemUIController* knight = bed_.List(CharacterType::Knight);
  ListItemUIController* weapons = bed_.List(CharacterType::All, ItemType::Weapon);
  ListItemUIController* closed = bed_.List(CharacterType::All);
  // Switched off after it was built, so the refusal comes from its being inactive and not from its
  // filter, which would take the robe.
  closed->gameObject()->SetActive(false);
  struct Case {
    const char* name;
    ListItemUIController* list;
    std::shared_ptr<data::ItemModel> item;
  };
  const Case cases[] = {{"no item", knight, nullptr},
                        {"an archer's bow on the knight list", knight, bow},
                        {"a material", knight, iron},
                        {"a sold item", knight, sold},
                        {"armour on the weapon tab", weapons, robe},
                        {"an inactive list", closed, robe}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Children are counted whether visible or not, so a cell that was added and then hidden would
    // be noticed too.
    const int cells = c.list->listItemUI->transform()->childCount();
    c.list->AddNewItem(c.item);
    EXPECT_EQ(cells, c.list->listItemUI->transform()->childCount());
    if (c.item) EXPECT_EQ(1, c.item->equip);
  }
  // The bow that the knight list refused is taken by the list of all equipment, which shows that
  // the filter decided and not the item.
  ListItemUIController* all = bed_.List(CharacterType::All);
  all->AddNewItem(bow);
  EXPECT_EQ(Names{"Bow"}, InventoryBed::Shown(*all));
  EXPECT_EQ(0, bow->equip);
}

TEST_F(InventoryListTest, AnItemTakenOffComesBackAtTheEndInTheCellItHadAndOneLeavesWhenPutOn) {
  auto sword = bed_.Own(inventory_testing::kSword);
  auto staff = bed_.Own(inventory_testing::kStaff);
  auto axe = bed_.Own(inventory_testing::kAxe);
  ListItemUIController* list = bed_.List(CharacterType::All);
  ASSERT_EQ((Names{"Staff", "Axe", "Sword"}), InventoryBed::Shown(*list));

  // Put on: its cell goes.
  list->RemoveItem(staff);
  // The removed cell leaves the canvas with the next frame, so the cells are read after a step.
  bed_.host().Step();
  EXPECT_EQ(1, staff->equip);
  EXPECT_EQ((Names{"Axe", "Sword"}), InventoryBed::Shown(*list));
  // Putting an item on through RemoveItem drops its cell altogether, unlike a load, which hides
  // the cell of a worn item and keeps it.
  EXPECT_FALSE(list->GetListItemCell().contains(staff->counterID));
  // Taken off: at the end, however strong.
  list->AddNewItem(staff);
  EXPECT_EQ(0, staff->equip);
  // The staff is the strongest piece and still stands last: AddNewItem appends and does not sort.
  EXPECT_EQ((Names{"Axe", "Sword", "Staff"}), InventoryBed::Shown(*list));

  // An item hidden by a load while worn still has its cell: that cell comes back, and no other is made.
  axe->equip = 1;
  list->LoadListItem();
  engine::GameObject* axeCell = InventoryBed::CellOf(*list, *axe);
  const int cells = list->listItemUI->transform()->childCount();
  list->AddNewItem(axe);
  // The child count proves that no second cell was made, and the pointer below that the old one
  // was used again.
  EXPECT_EQ(cells, list->listItemUI->transform()->childCount());
  EXPECT_EQ(axeCell, InventoryBed::CellOf(*list, *axe));
  // The sword is still ahead of the stronger staff, so the load in between left the standing cells
  // in their places. The axe's old cell moves behind them.
  EXPECT_EQ((Names{"Sword", "Staff", "Axe"}), InventoryBed::Shown(*list));
}

TEST_F(InventoryListTest, EnablingAListTwiceWithinTheDelayLoadsItOnce) {
  bed_.Own(inventory_testing::kSword);
  // Built directly, so the test can look at the list before its delayed load. Becoming active
  // schedules that load, and isLoadListItem stays true while it is pending.
  ListItemUIController* list =
      ItemScreens::BuildList("Late", bed_.canvas->transform(), {}, {1020, 1200}, CharacterType::All,
                             std::nullopt, ItemScreens::kItemCellTemplate);
  bed_.host().Advance(0.1);
  EXPECT_TRUE(list->isLoadListItem);
  EXPECT_EQ(Names{}, InventoryBed::Shown(*list));
  // Switching the list off does not cancel the pending load, and switching it on again must not
  // start a second one, because the flag is still set.
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  bed_.host().Advance(0.15);  // 0.25 s after the first enabling
  EXPECT_EQ(Names{"Sword"}, InventoryBed::Shown(*list));
  EXPECT_FALSE(list->isLoadListItem);
  // The second enabling scheduled nothing of its own.
  bed_.Own(inventory_testing::kAxe);
  // A load scheduled by the second enabling at 0.1 s would fall due in this stretch and bring in
  // the axe. The list must still show just the sword.
  bed_.host().Advance(0.3);
  EXPECT_EQ(Names{"Sword"}, InventoryBed::Shown(*list));
}

TEST_F(InventoryListTest, DeveloperModeListsTheContentTables) {
  // The character type has another meaning in this mode: it selects a content table by kind, and
  // every value without a case of its own gives the weapons. The player owns nothing here, so the
  // cells can only come from the tables, and the two materials show a count of 0.
  const ListCase cases[] = {
      {"knight value: armour", CharacterType::Knight, {}, {"Robe"}},
      {"mage value: artifacts", CharacterType::Magic, {}, {"Orb"}},
      {"material value: materials", CharacterType::Material, {}, {"X0", "X0"}},
      {"any other: weapons", CharacterType::Archer, {}, {"Staff", "Axe", "Sword", "Dagger", "Bow", "Stray"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListItemUIController* list =
        ItemScreens::BuildList("Debug", bed_.canvas->transform(), {}, {1020, 1200}, c.heroType, std::nullopt,
                               ItemScreens::kItemCellTemplate);
    // Set after the list is built but before its delay has passed, so the first load already reads
    // it.
    list->isDebug = true;
    bed_.host().Advance(0.3);
    EXPECT_EQ(c.shown, InventoryBed::Shown(*list));
  }
}

TEST_F(InventoryListTest, TheTabStripShowsOnePanelAndMarkAtATime) {
  auto* strip = bed_.canvas->AddComponent<ListItemTab>();
  std::vector<engine::GameObject*> marks, panels;
  // Mark and panel belong together by index, so both lists must be filled in step.
  for (int i = 0; i < 3; ++i) {
    marks.push_back(engine::GameObject::Create("Mark" + std::to_string(i), bed_.canvas->transform()));
    panels.push_back(engine::GameObject::Create("Panel" + std::to_string(i), bed_.canvas->transform()));
    strip->listITemTabSelect.emplace_back(marks.back());
    strip->listITemTabContent.emplace_back(panels.back());
  }
  // All objects start active and tab 0 counts as chosen from the beginning. Choosing it does not
  // tidy up the other panels, so a screen has to be built with the right panel showing.
  strip->OnSelectTab(0);  // the tab shown already: nothing changes
  for (engine::GameObject* object : panels) EXPECT_TRUE(object->activeSelf());
  strip->OnSelectTab(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(i == 2, marks[i]->activeSelf()) << i;
    EXPECT_EQ(i == 2, panels[i]->activeSelf()) << i;
  }
  // Panel 0 is switched on behind the strip's back. If choosing tab 2 again did any work, it would
  // hide this panel.
  panels[0]->SetActive(true);
  strip->OnSelectTab(2);
  EXPECT_TRUE(panels[0]->activeSelf()) << "choosing the shown tab again changes nothing";
}

// Adds the whole inventory to the list tests' bed. It is switched on and given 0.3 s, longer than
// the lists' load delay, so the visible list has loaded before a test gives the player items.
class InventoryHolderTest : public InventoryListTest {
 protected:
  InventoryHolderTest() {
    holder_ = ItemScreens::BuildInventory(bed_.canvas->transform());
    holder_->gameObject()->SetActive(true);
    bed_.host().Advance(0.3);
  }
  ListItemTab& strip() { return *holder_->GetComponent<ListItemTab>(); }
  ListItemTabController* holder_ = nullptr;
};

// The holder's curTab and the tab the strip shows are set separately and may disagree. Numbers 0
// to 3 name their list even if it is hidden. A number that names none, such as 7, falls back to
// the list that is showing: the artifacts in one case, all equipment in the other.
TEST_F(InventoryHolderTest, EquipsActOnTheListOfTheChosenTabOrElseTheFirstShown) {
  struct Case {
    int curTab;
    int shownTab;
    ListItemUIController* expected;
  };
  const Case cases[] = {
      {0, ItemScreens::kTabAll, holder_->listItemAll.Get()},
      {1, ItemScreens::kTabAll, holder_->listItemWeapon.Get()},
      {2, ItemScreens::kTabAll, holder_->listItemArmor.Get()},  // even while another list shows
      {3, ItemScreens::kTabAll, holder_->listItemArtifact.Get()},
      {7, ItemScreens::kTabArtifact, holder_->listItemArtifact.Get()},
      {7, ItemScreens::kTabAll, holder_->listItemAll.Get()},
      {4, ItemScreens::kTabMaterial, holder_->listItemMetarial.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curTab) + " on tab " + std::to_string(c.shownTab));
    strip().OnSelectTab(c.shownTab);
    holder_->SetCurTab(c.curTab);
    EXPECT_EQ(c.expected, holder_->GetCurrentTab());
  }
}

TEST_F(InventoryHolderTest, EquippingSwapsTheTwoItemsOnTheCurrentListAndNothingWithoutOne) {
  auto sword = bed_.Own(inventory_testing::kSword);
  auto axe = bed_.Own(inventory_testing::kAxe);
  axe->equip = 1;
  // Both items were gained after the list had loaded, so it is loaded again. The axe is worn by
  // now and stays out of sight.
  holder_->listItemAll->LoadListItem();
  ASSERT_EQ(Names{"Sword"}, InventoryBed::Shown(*holder_->listItemAll));
  // The first item is put on and the second taken off: the sword leaves the list with equip 1, and
  // the axe comes back with 0.
  holder_->EquipItemWeapon(sword, axe);
  bed_.host().Step();
  EXPECT_EQ(Names{"Axe"}, InventoryBed::Shown(*holder_->listItemAll));
  EXPECT_EQ(1, sword->equip);
  EXPECT_EQ(0, axe->equip);
  // Taking off with nothing put on brings the item back alone.
  holder_->EquipItemArmor(nullptr, sword);
  EXPECT_EQ((Names{"Axe", "Sword"}), InventoryBed::Shown(*holder_->listItemAll));

  // With no list shown and a tab that names none, nothing is current and nothing happens.
  holder_->SetCurTab(9);
  // Switching the holder off hides every list, which removes the fallback as well; curTab 9 alone
  // would still find the one showing.
  holder_->gameObject()->SetActive(false);
  EXPECT_EQ(nullptr, holder_->GetCurrentTab());
  EXPECT_NO_THROW(holder_->EquipItemArtifact(axe, sword));
  // Still 0, so the call did not mark the axe as worn without a list to take it from.
  EXPECT_EQ(0, axe->equip);
}

TEST_F(InventoryHolderTest, TheInventoryRefreshReloadsTheShownListsWhileTheHolderLives) {
  // The holder puts this hook and the static instance in place while it lives, so other screens
  // can ask for a reload without knowing the inventory.
  ASSERT_TRUE(static_cast<bool>(data::ScreenRefresh::reloadItemList));
  EXPECT_EQ(holder_, ListItemTabController::instance.Get());
  bed_.Own(inventory_testing::kSword);
  // The sword was gained after the load and appears only through this call.
  data::ScreenRefresh::reloadItemList();
  EXPECT_EQ(Names{"Sword"}, InventoryBed::Shown(*holder_->listItemAll));
  EXPECT_TRUE(holder_->listItemWeapon->GetListItem().empty()) << "a hidden tab waits until it shows";

  EXPECT_EQ("Equipment", bed_.host().TextOf("Canvas/Inventory/Tabs/TabAll/Text"));
  EXPECT_EQ("Material", bed_.host().TextOf("Canvas/Inventory/Tabs/TabMaterial/Text"));

  engine::Destroy(holder_->gameObject());
  bed_.host().Step();
  // Both must be empty once the holder is gone. A hook left behind would reach into a destroyed
  // object on the next refresh, so callers have to test it before they call it.
  EXPECT_FALSE(static_cast<bool>(data::ScreenRefresh::reloadItemList));
  EXPECT_EQ(nullptr, ListItemTabController::instance.Get());
}

// Where a tapped cell sends its item: the heroes tab, else the ally tab, else the scene's item popup.
TEST_F(InventoryListTest, ATappedCellClearsItsBadgeAndShowsTheItemOnTheFirstScreenThatIsThere) {
  struct Case {
    const char* name;
    bool heroTab;
    bool allyTab;
    bool popupHost;
    int shownBy;  // 0 heroes tab, 1 ally tab, 2 item popup, -1 none
  };
  const Case cases[] = {{"every screen", true, true, true, 0},
                        {"no heroes tab", false, true, true, 1},
                        {"only the popup host", false, false, true, 2},
                        {"none", false, false, false, -1}};
  auto sword = bed_.Own(inventory_testing::kSword);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The id 99 belongs to no cell here. It must survive the tap, which may take only the tapped
    // item's own id off the list.
    bed_.hub->listNewItemID = {sword->counterID, 99};
    // Each case gets its own set of screens under one object, so a single Destroy removes them all
    // and the next case cannot find a screen from the one before.
    engine::GameObject* screens = engine::GameObject::Create("Screens", bed_.canvas->transform());
    auto* heroes = c.heroTab ? screens->AddComponent<inventory_testing::FakeHeroesTab>() : nullptr;
    auto* allies = c.allyTab ? screens->AddComponent<inventory_testing::FakeAllyTab>() : nullptr;
    inventory_testing::FakeItemPopup* popup = nullptr;
    if (c.popupHost) {
      auto* host = screens->AddComponent<shell::GamePopupController>();
      engine::GameObject* popupObject = engine::GameObject::Create("PopupItem", screens->transform());
      popup = popupObject->AddComponent<inventory_testing::FakeItemPopup>();
      host->popupItemDetail = popupObject;
    }
    ListItemUIController* list = bed_.List(CharacterType::All);
    auto* cell = InventoryBed::CellOf(*list, *sword);
    // The badge has to be on before the tap; otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(cell->GetComponent<ItemUI>()->imgNews->activeSelf());
    ASSERT_TRUE(bed_.host().Click(stonewatch::test::PathOf(*cell)));
    // The badge goes in every case, even where no screen is there to show the item.
    EXPECT_FALSE(cell->GetComponent<ItemUI>()->imgNews->activeSelf());
    EXPECT_EQ(std::vector<int32_t>{99}, bed_.hub->listNewItemID);
    const std::vector<std::shared_ptr<data::ItemModel>> one{sword};
    // Screens that are present but come later in the order must stay empty, so each tap reaches
    // exactly one of them. The expression decltype(one){} is an empty list of the same type.
    if (heroes) EXPECT_EQ(c.shownBy == 0 ? one : decltype(one){}, heroes->shown);
    if (allies) EXPECT_EQ(c.shownBy == 1 ? one : decltype(one){}, allies->shown);
    if (popup) EXPECT_EQ(c.shownBy == 2 ? one : decltype(one){}, popup->shown);
    engine::Destroy(screens);
    engine::Destroy(list->gameObject());
    bed_.host().Advance(1.5);  // past the host's opening lock
  }
}

}  // namespace
}  // namespace game::management
