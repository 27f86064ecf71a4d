// The recipe list and its cells: which recipes show and in what order, the filters, the pool of cells,
// what a cell shows and where a press on it leads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/RecipeTestSupport.h"
#include "game/management/items/SellItemUI.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using namespace recipe_testing;
using Names = std::vector<std::string>;

// The player owned recipe 3 (with no copies left) when the tables were built, so the weapon table
// reads 3, 1, 2, 4, 5, 6.
class RecipeListTest : public ::testing::Test {
 protected:
  // A saved row with 0 copies moves recipe 3 to the front of its table but does not count as
  // holding it, so it stays out of the normal list until a test gives it copies.
  RecipeListTest() : bed_({RecipeRow(3, 0)}) {}

  /// Every recipe back to no copies and not craftable.
  void ClearAll() {
    // Copies and the craftable mark live on the shared recipe records, so without this reset one
    // table case would leak its holdings into the next.
    for (const auto& recipe : bed_.craft->GetListCraftAll()) {
      recipe->numbCraft = 0;
      recipe->canCraft = false;
    }
  }
  /// Every recipe with one copy, none craftable.
  void OwnAll() {
    // Equal copies leave the sort nothing to separate recipes by, so the lists then appear in
    // table order.
    for (const auto& recipe : bed_.craft->GetListCraftAll()) recipe->numbCraft = 1;
  }

  static std::vector<std::string> Counts(const ListItemRecipeUI& list) {
    std::vector<std::string> counts;
    // Hidden cells stay in the content as spares and are skipped. The walk follows child order, as
    // RecipeBed::Shown does, so entry i of both results describes the same cell.
    for (const engine::Transform* child : list.listItemUI->transform()->children())
      if (child->gameObject()->activeSelf())
        counts.push_back(child->gameObject()->GetComponent<ItemRecipeUI>()->lblNumb->text);
    return counts;
  }

  RecipeBed bed_;
};

TEST_F(RecipeListTest, CraftableRecipesComeFirstThenTheMostCopiesAndEqualOnesKeepTheirOrder) {
  struct Holding {
    int craftID;
    int copies;
    bool craftable;
  };
  struct Case {
    const char* name;
    std::vector<Holding> holdings;
    std::vector<int> drawn;  // the list drawn; empty for all recipes (a reload)
    bool debug;
    Names shown;
    Names counts;
  };
  // In the first case recipe 2 has the most copies, 5, yet comes last, because being craftable
  // outranks the count: 3 (X2), 1 (X1), then 2 (X5). In the third, recipes 3 and 1 tie at 0 copies
  // and keep the order in which they were passed, not the order of their ids.
  const Case cases[] = {
      {"A craftable 1, B not craftable 5, C craftable 2, D none",
       {{1, 1, true}, {2, 5, false}, {3, 2, true}, {4, 0, false}},
       {1, 2, 3, 4},
       false,
       {"Wand Recipe", "Bow Recipe", "Sword Recipe"},
       {"X2", "X1", "X5"}},
      {"equal recipes keep the all list's order: owned at start first, weapons before armour",
       {{204, 2, true}, {1, 2, true}, {3, 2, true}},
       {},
       false,
       {"Wand Recipe", "Bow Recipe", "Cloak Recipe"},
       {"X2", "X2", "X2"}},
      {"the developer switch lists recipes without copies",
       {{2, 1, false}},
       {3, 1, 2},
       true,
       {"Sword Recipe", "Wand Recipe", "Bow Recipe"},
       {"X1", "X0", "X0"}},
      {"nothing held, nothing shown", {}, {}, false, {}, {}},
  };
  ListItemRecipeUI* list = bed_.List();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAll();
    for (const Holding& h : c.holdings) bed_.Set(h.craftID, h.copies, h.craftable);
    // The same list serves each case, so the switch is written every time and cannot stay on from
    // the case before.
    list->isdebug = c.debug;
    // ReloadItem takes the recipes from the full table, while ShowListItem draws the vector it is
    // given, which lets a case choose the order of equal recipes.
    if (c.drawn.empty()) {
      list->ReloadItem();
    } else {
      std::vector<std::shared_ptr<data::CraftModel>> drawn;
      for (int id : c.drawn) drawn.push_back(bed_.Recipe(id));
      list->ShowListItem(drawn);
    }
    EXPECT_EQ(c.shown, RecipeBed::Shown(*list));
    EXPECT_EQ(c.counts, Counts(*list));
  }
}

TEST_F(RecipeListTest, TheListDrawsAllRecipesWhenItStartsAndNamesEachCellAfterItsRecipe) {
  // Holdings are set before the list is built, because it draws during the host step inside List.
  bed_.Set(401, 2);
  bed_.Set(2, 1);
  ListItemRecipeUI* list = bed_.List();
  EXPECT_TRUE(list->isLoadData);
  // Orb comes first with 2 copies against 1, although artifacts follow weapons in the table.
  EXPECT_EQ((Names{"Orb Recipe", "Sword Recipe"}), RecipeBed::Shown(*list));
  // This compares addresses: the list points at the manager's own weapon list. The next line
  // compares contents.
  EXPECT_EQ(&bed_.craft->GetListCraftWeapon(), list->_listCraftWeapon);
  EXPECT_EQ(bed_.craft->GetListCraftAll(), list->_listAllCraftModel);
  const std::string content = stonewatch::test::PathOf(*list->listItemUI);
  // A cell's object name is "Recipe" plus the recipe id, so a path finds it wherever the sort has
  // placed it.
  EXPECT_EQ("Sword Recipe", bed_.host().TextOf(content + "/Recipe2/TextName"));
  EXPECT_EQ("X2", bed_.host().TextOf(content + "/Recipe401/TextNumb"));
}

TEST_F(RecipeListTest, FiltersShowOneWholeListAndAValueShownLastOrUnknownDoesNothing) {
  enum Step { Kind, Class, Reload };
  struct Case {
    const char* name;
    std::vector<std::pair<Step, int>> steps;
    Names shown;
  };
  // Table order with recipe 3 leading: six weapons, five armour pieces, two artifacts and one
  // material.
  const Names all = {"Wand Recipe",     "Bow Recipe",  "Sword Recipe", "Staff Recipe", "Odd Blade Recipe",
                     "Lost Recipe",     "Vest Recipe", "Plate Recipe", "Robe Recipe",  "Cloak Recipe",
                     "Odd Mail Recipe", "Orb Recipe",  "Charm Recipe", "Wood Recipe"};
  const Names armour = {"Vest Recipe", "Plate Recipe", "Robe Recipe", "Cloak Recipe", "Odd Mail Recipe"};
  // A filter redraws only for a known value that differs from the one it holds, starting from kind
  // 1 and class 0. A reload shows everything but keeps the kind, so choosing kind 2 again
  // afterwards is a repeat and all recipes stay. Class filters match exactly: archers do not get
  // the Staff or Cloak recipes of class 3, while choosing 3 lists everything, even the class 4
  // Wood Recipe.
  const Case cases[] = {
      {"weapons, the kind chosen at start, change nothing", {{Kind, 1}}, all},
      {"armour", {{Kind, 2}}, armour},
      {"artifacts", {{Kind, 3}}, {"Orb Recipe", "Charm Recipe"}},
      {"materials", {{Kind, 4}}, {"Wood Recipe"}},
      {"back to weapons",
       {{Kind, 2}, {Kind, 1}},
       {"Wand Recipe", "Bow Recipe", "Sword Recipe", "Staff Recipe", "Odd Blade Recipe", "Lost Recipe"}},
      {"an unknown kind", {{Kind, 0}}, all},
      {"an unknown kind after armour keeps armour", {{Kind, 2}, {Kind, 7}}, armour},
      {"the kind shown last, after a reload showed all", {{Kind, 2}, {Reload, 0}, {Kind, 2}}, all},
      {"knights, the class chosen at start, change nothing", {{Class, 0}}, all},
      {"archers", {{Class, 1}}, {"Bow Recipe", "Vest Recipe"}},
      {"mages", {{Class, 2}}, {"Wand Recipe", "Robe Recipe", "Orb Recipe"}},
      {"knights after mages", {{Class, 2}, {Class, 0}}, {"Sword Recipe", "Plate Recipe", "Charm Recipe"}},
      {"all classes", {{Class, 1}, {Class, 3}}, all},
      {"an unknown class", {{Class, 1}, {Class, 4}}, {"Bow Recipe", "Vest Recipe"}},
      {"the filters never combine", {{Kind, 2}, {Class, 1}}, {"Bow Recipe", "Vest Recipe"}},
  };
  OwnAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list per case puts both filters back to their starting values; lists from earlier
    // cases stay on the canvas but are not read.
    ListItemRecipeUI* list = bed_.List();
    for (const auto& [step, value] : c.steps) {
      if (step == Kind) list->SelectRecipeType(value);
      if (step == Class) list->SelectRecipeCharacterType(value);
      if (step == Reload) list->ReloadItem();
    }
    EXPECT_EQ(c.shown, RecipeBed::Shown(*list));
  }
}

TEST_F(RecipeListTest, BeingEnabledRedrawsAllRecipesOnlyWhileTheRecipeFlagIsRaised) {
  GameNotifiManager* flags = GameNotifiManager::GetInstance();
  bed_.Set(1, 1);
  ListItemRecipeUI* list = bed_.List();
  list->SelectRecipeType(2);  // armour: nothing held
  EXPECT_EQ(Names{}, RecipeBed::Shown(*list));

  bed_.Set(2, 3);
  // Lowered explicitly, so the first round of disabling and enabling tests the quiet path whatever
  // raised the flag before.
  flags->changeItemRecipe = false;
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  EXPECT_EQ(Names{}, RecipeBed::Shown(*list)) << "no flag, no redraw";

  flags->changeItemRecipe = true;
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  // The redraw consumes the flag, so enabling the list again would not redraw until something
  // raises it anew.
  EXPECT_FALSE(flags->changeItemRecipe);
  EXPECT_EQ((Names{"Sword Recipe", "Bow Recipe"}), RecipeBed::Shown(*list));
  EXPECT_EQ(data::ItemType::Armor, list->curTabType) << "the redraw keeps the kind chosen";
  // The kind is still armour, so this choice counts as a repeat and leaves the full list on screen
  // instead of emptying it.
  list->SelectRecipeType(2);
  EXPECT_EQ((Names{"Sword Recipe", "Bow Recipe"}), RecipeBed::Shown(*list));
}

TEST_F(RecipeListTest, NewCellsAreCopiesOfTheFirstUnderTheContentAndCellsNotNeededAreHidden) {
  ListItemRecipeUI* list = bed_.List();
  engine::Transform* content = list->listItemUI->transform();
  // The scene's pool of three; the first carries a look of its own that copies take over.
  ItemRecipeUI* first = list->listItemRecipeUI[0].Get();
  first->sprMaterial = engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::White(), "Scene ore");
  first->transform()->SetLocalScale({0.5f, 0.5f});
  // Two plain template cells join the first to make three. They lack the "Scene ore" sprite, so
  // the cells made later reveal which one they were copied from.
  for (int i = 0; i < 2; ++i)
    list->listItemRecipeUI.emplace_back(
        engine::Instantiate(RecipeListScreens::kRecipeCellTemplate, content)->GetComponent<ItemRecipeUI>());

  // Five recipes held against three cells force exactly two new ones, at indexes 3 and 4.
  for (int id : {1, 2, 3, 201, 601}) bed_.Set(id, 1);
  list->ReloadItem();
  ASSERT_EQ(5u, list->listItemRecipeUI.size());
  ASSERT_EQ(5u, content->children().size());
  for (size_t i = 3; i < 5; ++i) {
    ItemRecipeUI* made = list->listItemRecipeUI[i].Get();
    EXPECT_EQ(content, made->transform()->parent());
    // The copy takes over the first cell's sprites but not its scale of 0.5, which is set back to
    // 1.
    EXPECT_EQ(1.0f, made->transform()->localScale().x);
    EXPECT_EQ("Scene ore", made->sprMaterial.label);
  }
  // With equal copies the order is 3, 1, 2, 201, 601, so the material recipe lands in the last
  // cell, one of the copies.
  ItemRecipeUI* wood = list->listItemRecipeUI[4].Get();
  EXPECT_EQ("Wood Recipe", wood->lblName->text);
  EXPECT_EQ("Scene ore", wood->imgRecipeType->sprite->label);

  // A made cell answers its own button, like the scene's.
  auto* panel = bed_.canvas->AddComponent<FakeCraftPanel>();
  ASSERT_TRUE(wood->GetComponent<engine::ui::Button>()->Press());
  ASSERT_EQ(1u, panel->shown.size());
  // The press has to deliver the copy's own recipe, not that of the cell it was copied from.
  EXPECT_EQ(bed_.Recipe(601), panel->shown[0]);

  bed_.Set(1, 0);
  bed_.Set(2, 0);
  bed_.Set(3, 0);
  list->ReloadItem();
  bed_.host().Step();
  // The two remaining recipes move into the first two cells, and the cells at indexes 2 to 4
  // become hidden spares.
  EXPECT_EQ((Names{"Vest Recipe", "Wood Recipe"}), RecipeBed::Shown(*list));
  EXPECT_EQ(5u, content->children().size()) << "hidden, not removed";
  EXPECT_EQ(5u, list->listItemRecipeUI.size());
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(list->listItemRecipeUI[i]->gameObject()->activeSelf());
}

TEST_F(RecipeListTest, ACellCopiedFromASelectedSellCellIsNotSelected) {
  bed_.Set(1, 1);
  ListItemRecipeUI* list = bed_.List(RecipeListScreens::kSellRecipeCellTemplate);
  SellItemUI* sold = list->listItemRecipeUI[0]->_sellItemUI.Get();
  // Selected before the pool grows, because the second cell is copied from this one and would
  // otherwise inherit its selection.
  sold->SelectItem();
  ASSERT_TRUE(sold->imgSelect->activeSelf());
  bed_.Set(2, 1);
  list->ReloadItem();
  ASSERT_EQ(2u, list->listItemRecipeUI.size());
  SellItemUI* made = list->listItemRecipeUI[1]->_sellItemUI.Get();
  EXPECT_FALSE(made->isSelect);
  EXPECT_FALSE(made->imgSelect->activeSelf());
  // Clearing the copy must not touch its source, which still shows recipe 1: both recipes have one
  // copy and keep table order.
  EXPECT_TRUE(sold->isSelect);
}

TEST_F(RecipeListTest, TheKindIconFollowsTheResultItemsKindAndClass) {
  struct Case {
    int craftID;
    const char* icon;  // the label of the icon shown; "unchanged" for the one set before
  };
  // The item's class decides, not the recipe's: recipes 5 and 205 carry class 3 themselves, but
  // their items carry class 4, so the icon is left alone. Read from the recipe, they would show
  // Bow and Vest.
  const Case cases[] = {
      {1, "Bow"},          // archer weapon: first weapon icon
      {2, "Sword"},        // knight: second
      {3, "Staff"},        // mage: third
      {4, "Bow"},          // every class: first
      {5, "unchanged"},    // a weapon of another class
      {201, "Vest"},       // archer armour
      {202, "Plate"},      // knight
      {203, "Robe"},       // mage
      {204, "Vest"},       // every class
      {205, "unchanged"},  // armour of another class
      {401, "Relic"},      // artifacts, whatever the class
      {402, "Relic"},
      {601, "Ore"},  // materials
      {kLostRecipe, "unchanged"},
  };
  ItemRecipeUI* cell = bed_.Cell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.craftID);
    // The one cell is reused, so a marker sprite goes in before each case to tell an icon left
    // alone from one that was set.
    cell->imgRecipeType->sprite =
        engine::Sprite::Make(engine::SpriteShape::Rect, engine::Color::White(), "unchanged");
    cell->SetRecipeData(bed_.Recipe(c.craftID));
    ASSERT_TRUE(cell->imgRecipeType->sprite.has_value());
    EXPECT_EQ(c.icon, cell->imgRecipeType->sprite->label);
  }
}

TEST_F(RecipeListTest, ACellShowsItsRecipesPictureRarityBadgeCountNameAndCraftableMark) {
  // Filled before SetRecipeData, since the badge is decided when the cell receives a recipe.
  bed_.hub->listNewRecipeID = {2};
  auto sword = bed_.Set(2, 3, true);
  ItemRecipeUI* cell = bed_.Cell();
  cell->SetRecipeData(sword);
  const auto& art = bed_.Art();
  EXPECT_EQ(*art.GetItemRecipeSprite(bed_.hub->GetItemWithId(kSword).get()), *cell->imgRecipe->sprite);
  // The sword recipe is epic, rarity 2, which is its index in both sprite lists; the rare bow
  // below uses index 1.
  EXPECT_EQ(art.GetListImgRareBg()[2], *cell->imgCenter->sprite);
  EXPECT_EQ(art.GetListImgRareBoder()[2], *cell->imgBoder->sprite);
  EXPECT_TRUE(cell->imgNews->activeSelf());
  EXPECT_EQ("X3", cell->lblNumb->text);
  EXPECT_EQ("Sword Recipe", cell->lblName->text);
  EXPECT_TRUE(cell->canCraftObj->activeSelf());
  EXPECT_EQ(sword, cell->GetCurRecipe());

  // Reusing the cell checks that the badge and craftable mark are switched off again, not merely
  // left off.
  auto bow = bed_.Set(1, 1, false);
  cell->SetRecipeData(bow);
  EXPECT_FALSE(cell->imgNews->activeSelf()) << "recipe 1 is not new";
  EXPECT_FALSE(cell->canCraftObj->activeSelf());
  EXPECT_EQ(art.GetListImgRareBg()[1], *cell->imgCenter->sprite);
}

TEST_F(RecipeListTest, ACellShownTheSameRecipeAgainRefreshesOnlyItsCountNameAndMark) {
  auto sword = bed_.Set(2, 3, false);
  ItemRecipeUI* cell = bed_.Cell();
  cell->SetRecipeData(sword);
  // Copied by value, so the later comparisons are against what was drawn first and not against the
  // cell's current sprites.
  const engine::Sprite drawn = *cell->imgRecipe->sprite;
  const engine::Sprite face = *cell->imgCenter->sprite;

  sword->numbCraft = 7;
  sword->name = "Renamed";
  sword->canCraft = true;
  // Drawn again, the card would change from entry 2 to entry 3, so an unchanged face proves that
  // the redraw was skipped.
  sword->gameItemType = data::GameItemsType::Legendary;
  bed_.hub->listNewRecipeID = {2};
  // Emptied so that setting the icon again would be visible.
  cell->imgRecipeType->sprite.reset();
  // The same record is passed again, which is what makes the cell take its short refresh.
  cell->SetRecipeData(sword);
  EXPECT_EQ("X7", cell->lblNumb->text);
  EXPECT_EQ("Renamed", cell->lblName->text);
  EXPECT_TRUE(cell->canCraftObj->activeSelf());
  EXPECT_EQ(drawn, *cell->imgRecipe->sprite);
  EXPECT_EQ(face, *cell->imgCenter->sprite) << "the rarity card is not drawn again";
  EXPECT_FALSE(cell->imgRecipeType->sprite.has_value()) << "the kind icon is not set again";
  EXPECT_FALSE(cell->imgNews->activeSelf()) << "the badge is not looked at again";
}

TEST_F(RecipeListTest, ARecipeWhoseItemIsMissingShowsItsTextsAndNoPictureAndIsNotPriced) {
  ItemRecipeUI* cell = bed_.Cell(RecipeListScreens::kSellRecipeCellTemplate);
  // The sword recipe comes first to leave a picture, a kind icon and a price of 3 x 2000 = 6000
  // that the lost recipe then meets.
  cell->SetRecipeData(bed_.Set(2, 3));
  ASSERT_EQ(6000, cell->_sellItemUI->sellCoins);  // an epic sword: 2000 each
  const engine::Sprite icon = *cell->imgRecipeType->sprite;

  auto lost = bed_.Set(kLostRecipe, 2);
  cell->SetRecipeData(lost);
  EXPECT_EQ("Lost Recipe", cell->lblName->text);
  EXPECT_EQ("X2", cell->lblNumb->text);
  EXPECT_FALSE(cell->imgRecipe->sprite.has_value());
  // Unlike the picture, the kind icon is not cleared and still shows the one from the sword
  // recipe.
  EXPECT_EQ(icon, *cell->imgRecipeType->sprite);
  // The sell part forgets the sword recipe, so selling this cell sells nothing.
  EXPECT_EQ(nullptr, cell->_sellItemUI->curCarftModel);
  EXPECT_EQ(nullptr, cell->_sellItemUI->curItem);
  // Two copies are held, yet with no item there is nothing to price.
  EXPECT_EQ(0, cell->_sellItemUI->sellCoins);
}

TEST_F(RecipeListTest, ASellCellIsPricedForEveryCopyAndAPressSelectsItForSale) {
  bed_.hub->listNewRecipeID = {2};
  auto sword = bed_.Set(2, 3);
  // An active crafting panel is present, so its empty record below proves that the sell part took
  // the press.
  auto* panel = bed_.canvas->AddComponent<FakeCraftPanel>();
  ItemRecipeUI* cell = bed_.Cell(RecipeListScreens::kSellRecipeCellTemplate);
  cell->SetRecipeData(sword);
  SellItemUI& sell = *cell->_sellItemUI;
  EXPECT_EQ(sword, sell.curCarftModel);
  EXPECT_EQ(bed_.hub->GetItemWithId(kSword), sell.curItem);
  EXPECT_EQ("6,000", sell.lblMoneySell->text);

  ASSERT_TRUE(cell->GetComponent<engine::ui::Button>()->Press());
  EXPECT_TRUE(sell.isSelect);
  EXPECT_TRUE(sell.imgSelect->activeSelf());
  EXPECT_TRUE(panel->shown.empty());
  EXPECT_TRUE(cell->imgNews->activeSelf()) << "selecting for sale leaves the badge";
  EXPECT_EQ(std::vector<int32_t>{2}, bed_.hub->listNewRecipeID);
}

TEST_F(RecipeListTest, APressShowsTheRecipeInTheCraftingPanelAndTakesItsNewBadgeOff) {
  // Two new ids show that the press removes the cell's own recipe and keeps the other.
  bed_.hub->listNewRecipeID = {1, 2};
  auto sword = bed_.Set(2, 1);
  // Nothing here links the cell to the panel; the press has to find it by itself.
  auto* panel = bed_.canvas->AddComponent<FakeCraftPanel>();
  ItemRecipeUI* cell = bed_.Cell();
  cell->SetRecipeData(sword);
  ASSERT_TRUE(cell->imgNews->activeSelf());
  ASSERT_TRUE(cell->GetComponent<engine::ui::Button>()->Press());
  EXPECT_FALSE(cell->imgNews->activeSelf());
  EXPECT_EQ(std::vector<int32_t>{1}, bed_.hub->listNewRecipeID);
  ASSERT_EQ(1u, panel->shown.size());
  EXPECT_EQ(sword, panel->shown[0]);
  // A panel that can show the recipe takes the place of the popup, which stays closed.
  EXPECT_FALSE(shell::MainController::GetInstance()->popupItemDetail->activeSelf());

  // Without the badge showing, a press leaves the new list alone.
  bed_.hub->listNewRecipeID.push_back(2);
  // The visible badge, not the list, decides whether an id is removed: 2 stays listed, although
  // the panel is asked a second time.
  ASSERT_TRUE(cell->GetComponent<engine::ui::Button>()->Press());
  EXPECT_EQ((std::vector<int32_t>{1, 2}), bed_.hub->listNewRecipeID);
  EXPECT_EQ(2u, panel->shown.size());
}

TEST_F(RecipeListTest, WithoutAnActiveCraftingPanelAPressOpensTheRecipePopup) {
  auto bow = bed_.Set(1, 2);
  engine::GameObject* hidden = engine::GameObject::Create("HiddenPanel");
  auto* panel = hidden->AddComponent<FakeCraftPanel>();
  // The panel exists but is inactive, so it must be passed over and receive nothing.
  hidden->SetActive(false);
  ItemRecipeUI* cell = bed_.Cell();
  cell->SetRecipeData(bow);
  ASSERT_TRUE(cell->GetComponent<engine::ui::Button>()->Press());
  bed_.host().Advance(0.5);
  EXPECT_TRUE(panel->shown.empty());
  engine::GameObject* popup = shell::MainController::GetInstance()->popupItemDetail.Get();
  ASSERT_TRUE(popup->activeSelf());
  EXPECT_TRUE(popup->transform()->Find("RecipeDetail")->gameObject()->activeSelf());
  EXPECT_EQ("Bow Recipe", bed_.host().TextOf(stonewatch::test::PathOf(*popup) + "/RecipeDetail/TextName"));
}

TEST_F(RecipeListTest, CheckRecipeDataHidesACellWithoutARecipeOrCopies) {
  struct Case {
    const char* name;
    int copies;  // −1: no recipe
    bool show;
    bool shown;
  };
  const Case cases[] = {
      {"no recipe", -1, true, false},
      {"no copies", 0, true, false},
      {"copies, shown", 2, true, true},
      {"copies, hidden", 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a cell of its own, otherwise "no recipe" would still hold the recipe of an
    // earlier case.
    ItemRecipeUI* cell = bed_.Cell();
    if (c.copies >= 0) cell->SetRecipeData(bed_.Set(1, c.copies));
    // The cell starts in the opposite state, so CheckRecipeData must really change it: with 0
    // copies it starts visible and has to be hidden.
    cell->gameObject()->SetActive(!c.shown);
    // The argument matters only for a recipe with copies; without them the cell is hidden even
    // when asked to show.
    cell->CheckRecipeData(c.show);
    EXPECT_EQ(c.shown, cell->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace game::management
