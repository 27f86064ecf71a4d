// The crafting panel showing a recipe: the item it makes, its price, the ring of ingredient cells on
// their anchors with what the player holds against what one craft needs, and the fill price.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/crafting/CraftTestSupport.h"
#include "game/management/items/GameItemTypeUI.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using namespace craft_testing;

// Shows recipes in the panel under different holdings and reads back what the player would see:
// texts, colours, pictures, cell positions and which parts are up. Tests change the player's rows
// first and then show the recipe or reload the ring, so that the counts are taken from the new
// rows. Several show one recipe after another on the same panel, to catch anything left over from
// the first. The last test presses the controls of the panel and of its two item views, on a panel
// rebuilt for the purpose.
constexpr const char* kCells[] = {"Material1", "Material2", "Material3",
                                  "Material4", "Material5", "Material6"};

// Cells are numbered from 1, the array from 0. An empty part leaves a path ending in a slash,
// which the tests use for the cell itself.
std::string CellPart(int number, const char* part) {
  return std::string("ListMaterialCraft/") + kCells[number - 1] + "/" + part;
}

class CraftPanelTest : public ::testing::Test {
 protected:
  engine::Color CountColor(int number) { return bed_.Label(CellPart(number, "TextNumb")).color; }
  // Cells and anchors are both children of the ring, so equal positions mean that the cell lies on
  // the anchor.
  engine::Vector2 At(const std::string& part) {
    return bed_.host().Get(std::string(kRing) + "/" + part)->transform()->position();
  }

  CraftBed bed_;
};

TEST_F(CraftPanelTest, ARecipeShowsWhatItMakesItsPriceAndItsCells) {
  // 3 of the 5 iron needed: the cell shows a shortage, and the 2 missing at 5 gems each make the
  // fill price 10.
  bed_.SetStack(kIron, 3);
  bed_.GiveRecipe(kBowRecipe, 2);
  bed_.Show(kBowRecipe);
  DetailCraftUI& panel = bed_.panel();
  EXPECT_EQ("Bow", bed_.Text("TextName")) << "the item's name, not the recipe's";
  EXPECT_EQ("Weapon", bed_.Text("TextType"));
  EXPECT_EQ("300", bed_.Text("TextPrice"));
  EXPECT_TRUE(bed_.Shown("ButtonCraft"));
  EXPECT_EQ("Craft", bed_.Text("ButtonCraft"));
  // A weapon lies across its frame, larger, in its own colours.
  EXPECT_EQ("Weapon_1", panel.imgItem->sprite->name);
  EXPECT_EQ(engine::Color::White(), panel.imgItem->color);
  EXPECT_FLOAT_EQ(45.0f, panel.imgItem->transform()->localRotation());
  EXPECT_FLOAT_EQ(1.5f, panel.imgItem->transform()->localScale().x);
  EXPECT_EQ("RareBg_Epic", bed_.host()
                               .Get(std::string(kPanel) + "/ItemFrame")
                               ->GetComponent<GameItemTypeUI>()
                               ->imgCenter->sprite->name);
  EXPECT_EQ(bed_.hub().GetItemWithId(kBow), panel.curtem);

  EXPECT_EQ("Bow recipe", bed_.Text("ListMaterialCraft/RecipeCell/TextName"));
  // Copies held against the one a craft uses up, so the count may be larger than the need.
  EXPECT_EQ("2/1", bed_.Text("ListMaterialCraft/RecipeCell/TextNumb"));
  EXPECT_EQ("Iron", bed_.Text(CellPart(1, "TextName")));
  EXPECT_EQ("3/5", bed_.Text(CellPart(1, "TextNumb")));
  EXPECT_EQ(MaterialRecipeItemUI::kShortColor, CountColor(1));
  EXPECT_EQ("10", bed_.Text("ButtonFillMaterial/TextFillGems"));
  EXPECT_EQ("Fill materials", bed_.Text("ButtonFillMaterial/Text"));
  EXPECT_TRUE(bed_.Shown("ButtonFillMaterial"));
  for (int number = 2; number <= 6; ++number) EXPECT_FALSE(bed_.Shown(CellPart(number, "")));

  // The detail button opens the panel's own detail view on the item.
  ASSERT_TRUE(bed_.host().Click(std::string(kPanel) + "/ButtonDetail"));
  EXPECT_TRUE(bed_.Shown("PopupDetailItem"));
  EXPECT_EQ("Bow", bed_.Text("PopupDetailItem/Content/ItemDetail/TextName"));
  ASSERT_TRUE(bed_.host().Click(std::string(kPanel) + "/PopupDetailItem/Content/ButtonClose"));
  EXPECT_FALSE(bed_.Shown("PopupDetailItem"));

  // Anything but a weapon stands upright at its own size.
  bed_.Show(kRobeRecipe);
  EXPECT_EQ("Robe", bed_.Text("TextName"));
  EXPECT_EQ("Armor", bed_.Text("TextType"));
  EXPECT_EQ("200", bed_.Text("TextPrice"));
  // The turn and the larger scale set for the bow must be undone when the same panel goes on to a
  // robe.
  EXPECT_FLOAT_EQ(0.0f, panel.imgItem->transform()->localRotation());
  EXPECT_FLOAT_EQ(1.0f, panel.imgItem->transform()->localScale().x);
  bed_.Show(kIronRecipe);
  EXPECT_EQ("Material", bed_.Text("TextType"));
}

TEST_F(CraftPanelTest, ClearingThePanelLeavesNothingToPressOrRead) {
  // The panel is given a full recipe first, so that the clearing has something to take away.
  bed_.SetStack(kIron, 3);
  bed_.GiveRecipe(kBowRecipe, 1);
  bed_.Show(kBowRecipe);
  // A null recipe is what clears the panel. Show cannot do it, as it looks a recipe up by its id.
  bed_.panel().SetRecipeData(nullptr);
  bed_.host().Step();
  DetailCraftUI& panel = bed_.panel();
  EXPECT_EQ(nullptr, panel.curRecipe);
  EXPECT_EQ(nullptr, panel.curtem);
  EXPECT_EQ("", bed_.Text("TextName"));
  EXPECT_EQ("", bed_.Text("TextType"));
  EXPECT_FALSE(bed_.Shown("ButtonCraft"));
  EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));
  // With no item set there is nothing for the detail view to open on.
  EXPECT_FALSE(panel.btnDetail->IsInteractable());
  EXPECT_EQ(panel.defaultSpriteItem->label, panel.imgItem->sprite->label);
  EXPECT_EQ(engine::Color::Black(), panel.imgItem->color);
  EXPECT_FLOAT_EQ(0.0f, panel.imgItem->transform()->localRotation());
  EXPECT_FLOAT_EQ(1.0f, panel.imgItem->transform()->localScale().x);
  EXPECT_EQ("RareBg_Common", bed_.host()
                                 .Get(std::string(kPanel) + "/ItemFrame")
                                 ->GetComponent<GameItemTypeUI>()
                                 ->imgCenter->sprite->name);
  // Six empty cells wait on their anchors, none pressable; the ring holds no recipe to draw again.
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    // A cleared ring shows its six cells, unlike a recipe with one ingredient, which hides cells 2
    // to 6.
    EXPECT_TRUE(bed_.Shown(CellPart(number, "")));
    EXPECT_EQ("", bed_.Text(CellPart(number, "TextName")));
    EXPECT_FALSE(bed_.cell(number).btnItem->IsInteractable());
  }
  EXPECT_EQ(nullptr, bed_.ring().curRecipe);
  // A reload draws the ring's current recipe again, so one kept after the clearing would bring the
  // iron back into cell 1.
  bed_.ring().ReLoadItem();
  EXPECT_EQ("", bed_.Text(CellPart(1, "TextName")));
}

TEST_F(CraftPanelTest, TheRingPlacesOneToSixIngredientsOnTheirAnchors) {
  struct Case {
    int count;
    std::vector<const char*> anchors;
  };
  // A further ingredient can move cells already placed. The third stands at PosUp in a ring of
  // three but at PosUpLeft in a ring of four, and the fifth goes from PosBottom to PosUp once
  // there is a sixth.
  const Case cases[] = {
      {1, {"PosBottomLeft"}},
      {2, {"PosBottomLeft", "PosBottomRight"}},
      {3, {"PosBottomLeft", "PosBottomRight", "PosUp"}},
      {4, {"PosBottomLeft", "PosBottomRight", "PosUpLeft", "PosUpRight"}},
      {5, {"PosBottomLeft", "PosBottomRight", "PosUpLeft", "PosUpRight", "PosBottom"}},
      {6, {"PosBottomLeft", "PosBottomRight", "PosUpLeft", "PosUpRight", "PosUp", "PosBottom"}},
  };
  const int ingredients[] = {kIron, kWood, kStone, kSword, kRobe, kOrb};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " ingredients");
    // Works on a copy, because the record is shared: cutting it to one ingredient for the first
    // case would leave the longer cases with blank entries.
    auto recipe = std::make_shared<data::CraftModel>(*CraftBed::Recipe(kGrandRecipe));
    recipe->listCraftItems.resize(static_cast<size_t>(c.count));
    // The cut copy is handed over directly, as Show would fetch the uncut record by its id.
    bed_.panel().SetRecipeData(recipe);
    bed_.host().Step();
    for (int number = 1; number <= 6; ++number) {
      SCOPED_TRACE(kCells[number - 1]);
      // A cell beyond the count must be hidden; where it lies does not matter then.
      if (number > c.count) {
        EXPECT_FALSE(bed_.Shown(CellPart(number, "")));
        continue;
      }
      EXPECT_TRUE(bed_.Shown(CellPart(number, "")));
      EXPECT_EQ(At(c.anchors[static_cast<size_t>(number - 1)]), At(kCells[number - 1]));
      // Cells follow the order of the recipe's list, so cell 4 holds the sword, its fourth
      // ingredient.
      EXPECT_EQ(ingredients[number - 1], bed_.cell(number).curMaterial->itemId);
    }
  }
  // Emptied, the cells go home: the four corners, then up and bottom.
  bed_.panel().SetRecipeData(nullptr);
  // The same places as in the layout for six ingredients.
  const char* homes[] = {"PosBottomLeft", "PosBottomRight", "PosUpLeft", "PosUpRight", "PosUp", "PosBottom"};
  for (int number = 1; number <= 6; ++number) EXPECT_EQ(At(homes[number - 1]), At(kCells[number - 1]));
  EXPECT_EQ(At("PosCenter"), At("RecipeCell"));
  EXPECT_FALSE(bed_.Shown("ListMaterialCraft/PosCenter")) << "the anchors only place the cells";
}

TEST_F(CraftPanelTest, EachCellCountsWhatThePlayerHoldsAndPricesTheMissingMaterials) {
  struct Case {
    const char* name;
    std::function<void(CraftBed&)> stock;
    int recipe;
    // Held against needed, with one entry for each ingredient of the recipe.
    std::vector<std::string> counts;  // cell by cell
    std::vector<bool> enough;
    const char* fill;  // the fill price; "" when the fill button is hidden
  };
  // The held count is not capped at the need, hence 9/5. Missing material costs 5 gems a piece, so
  // 3 of 5 gives 10 and 0 of 5 gives 25. Missing equipment has no price: the robe pair hides the
  // fill button even when it is short.
  const Case cases[] = {
      {"a short stack", [](CraftBed& b) { b.SetStack(kIron, 3); }, kBowRecipe, {"3/5"}, {false}, "10"},
      {"a full stack", [](CraftBed& b) { b.SetStack(kIron, 5); }, kBowRecipe, {"5/5"}, {true}, ""},
      {"more than needed", [](CraftBed& b) { b.SetStack(kIron, 9); }, kBowRecipe, {"9/5"}, {true}, ""},
      {"no material at all", [](CraftBed&) {}, kBowRecipe, {"0/5"}, {false}, "25"},
      {"one copy of two", [](CraftBed& b) { b.Own(kRobe); }, kRobePair, {"1/2"}, {false}, ""},
      {"no equipment at all", [](CraftBed&) {}, kRobePair, {"0/2"}, {false}, ""},
      {"two copies, one worn",
       [](CraftBed& b) {
         // The second robe is worn, so it is left out of the count just as the craft check leaves
         // it out.
         b.Own(kRobe);
         b.Own(kRobe)->equip = 1;
       },
       kRobePair,
       {"1/2"},
       {false},
       ""},
      {"three copies of two",
       [](CraftBed& b) {
         for (int i = 0; i < 3; ++i) b.Own(kRobe);
       },
       kRobePair,
       {"3/2"},
       {true},
       ""},
      {"equipment and material short",
       [](CraftBed& b) {
         // One bow and one iron are missing. The price covers the iron alone, 5 gems, so filling
         // would still leave the craft a bow short.
         b.Own(kBow);
         b.Own(kBow);
         b.SetStack(kIron, 1);
       },
       kSwordRecipe,
       {"2/3", "1/2"},
       {false, false},
       "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied rows stay in the player's list, so the counts below also show that a row of 0 adds
    // nothing.
    bed_.ClearItems();
    c.stock(bed_);
    bed_.Show(c.recipe);
    for (size_t i = 0; i < c.counts.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      EXPECT_EQ(c.counts[i], bed_.Text(CellPart(number, "TextNumb")));
      EXPECT_EQ(c.enough[i] ? MaterialRecipeItemUI::kEnoughColor : MaterialRecipeItemUI::kShortColor,
                CountColor(number));
    }
    // The button is up exactly when there is something to buy; its price is read in that case
    // only.
    EXPECT_EQ(std::string(c.fill).empty(), !bed_.Shown("ButtonFillMaterial"));
    if (*c.fill) {
      EXPECT_EQ(c.fill, bed_.Text("ButtonFillMaterial/TextFillGems"));
    }
  }
}

TEST_F(CraftPanelTest, TheRecipeCellCountsTheCopiesFromThePlayersRow) {
  struct Case {
    const char* name;
    int copies;  // -1: no row
    const char* count;
    bool enough;
  };
  // The case without a row must come first: the bed is shared, and the row that GiveRecipe adds
  // stays for the cases after it.
  const Case cases[] = {{"no row", -1, "0/1", false},
                        {"a row without copies", 0, "0/1", false},
                        {"one copy", 1, "1/1", true},
                        {"two copies", 2, "2/1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.copies >= 0) {
      bed_.GiveRecipe(kTwinRecipe, c.copies);
      // The row is the truth: a count the recipe record lost is read back from it.
      CraftBed::Recipe(kTwinRecipe)->numbCraft = 7;
    }
    bed_.Show(kTwinRecipe);
    EXPECT_EQ(c.count, bed_.Text("ListMaterialCraft/RecipeCell/TextNumb"));
    EXPECT_EQ(c.enough ? MaterialRecipeItemUI::kEnoughColor : MaterialRecipeItemUI::kShortColor,
              bed_.Label("ListMaterialCraft/RecipeCell/TextNumb").color);
  }
}

TEST_F(CraftPanelTest, ARecipeOfNoneOrMoreThanSixIngredientsChangesNoCell) {
  // 1 bow of 3 and 1 iron of 2 leave the sword recipe short, so its fill button is up and its
  // going away can be seen.
  bed_.Own(kBow);
  bed_.SetStack(kIron, 1);
  for (int recipe : {kEmptyRecipe, kSevenRecipe}) {
    SCOPED_TRACE(recipe);
    // Shown before each odd recipe to put known contents, Bow and Iron, into the cells that must
    // then stay as they are.
    bed_.Show(kSwordRecipe);
    ASSERT_TRUE(bed_.Shown("ButtonFillMaterial"));
    bed_.Show(recipe);
    // The recipe's own cell does change, even though the ingredient cells do not.
    EXPECT_EQ(CraftBed::Recipe(recipe)->name, bed_.Text("ListMaterialCraft/RecipeCell/TextName"));
    EXPECT_EQ("Bow", bed_.Text(CellPart(1, "TextName")));
    EXPECT_EQ("Iron", bed_.Text(CellPart(2, "TextName")));
    EXPECT_FALSE(bed_.Shown(CellPart(3, "")));
    // The price must drop to 0 although the old cells stay. Otherwise the button would go on
    // offering the sword recipe's missing iron for 5 gems under another recipe.
    EXPECT_EQ(0, bed_.ring().numbGemFill);
    EXPECT_EQ("0", bed_.Text("ButtonFillMaterial/TextFillGems"));
    EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));
  }
}

TEST_F(CraftPanelTest, TheRingCountsAgainWhenReloadedAndWhenShownAgain) {
  bed_.SetStack(kIron, 3);
  bed_.Show(kBowRecipe);
  // Changed after the recipe was drawn. The reload must read the row again: 4 of 5 leaves one
  // missing, 5 gems.
  bed_.SetStack(kIron, 4);
  bed_.ring().ReLoadItem();  // as the sell popup does after a sale
  EXPECT_EQ("4/5", bed_.Text(CellPart(1, "TextNumb")));
  EXPECT_EQ("5", bed_.Text("ButtonFillMaterial/TextFillGems"));

  // The stack grows while the panel is inactive. Turning the panel on again must count anew
  // without another Show, and with 6 of 5 nothing is left to fill.
  bed_.panel().gameObject()->SetActive(false);
  bed_.SetStack(kIron, 6);
  bed_.panel().gameObject()->SetActive(true);
  bed_.host().Step();
  EXPECT_EQ("6/5", bed_.Text(CellPart(1, "TextNumb")));
  EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));
}

TEST_F(CraftPanelTest, ARecipeWhoseItemIsUnknownShowsOnlyTheRecipe) {
  bed_.Show(kBowRecipe);
  // Follows the bow recipe on purpose, so that a name, type or picture left over from the bow
  // would show up.
  bed_.Show(kLostRecipe);
  DetailCraftUI& panel = bed_.panel();
  // With no item to take a name from, the recipe's own name stands in. The price comes from the
  // recipe and is shown as usual.
  EXPECT_EQ("Lost recipe", bed_.Text("TextName"));
  EXPECT_EQ("", bed_.Text("TextType"));
  EXPECT_EQ("10", bed_.Text("TextPrice"));
  EXPECT_EQ(panel.defaultSpriteItem->label, panel.imgItem->sprite->label);
  EXPECT_EQ(nullptr, panel.curtem);
  EXPECT_FALSE(panel.btnDetail->IsInteractable());
  EXPECT_TRUE(bed_.Shown("ButtonCraft")) << "its press says why it can't be made";
  EXPECT_EQ("Iron", bed_.Text(CellPart(1, "TextName")));
}

TEST_F(CraftPanelTest, EveryControlOfThePanelAnswersAPress) {
  // A recipe with an equipment and a material ingredient, the material short: every button is up.
  auto fresh = [this] {
    // Puts back what a press may have changed, such as an open alert, spent stock or a craft under
    // way, so that a sweep starts from the same panel.
    bed_.CloseAlerts();
    bed_.ClearItems();
    for (int i = 0; i < 3; ++i) bed_.Own(kBow);
    // With no iron the fill button is up at 10 gems, 2 missing at 5 each, and the 100 gems below
    // can pay for it.
    bed_.SetStack(kIron, 0);
    bed_.GiveRecipe(kSwordRecipe, 1);
    bed_.player().money = 1000;
    bed_.player().diamond = 100;
    // Must come before Show, because the new panel starts without a recipe.
    bed_.Rebuild();
    bed_.Show(kSwordRecipe);
  };
  const auto shown = stonewatch::test::SweepControls(bed_.host(), {"crafting panel", [&] {
                                                                     fresh();
                                                                     // Fetched after fresh(), which destroys the old
                                                                     // panel; a pointer taken earlier would dangle.
                                                                     return bed_.panel().gameObject();
                                                                   }});
  // Names the controls that must be among those swept, so a button that was hidden or not found
  // fails the test instead of being passed over. Paths are matched by their endings, as they begin
  // with the objects above.
  for (const char* control :
       {"/ButtonDetail", "/ButtonFillMaterial", "/ButtonCraft", "/RecipeCell", "/Material1", "/Material2"}) {
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }

  // The detail view's close button.
  const auto detail =
      stonewatch::test::SweepControls(bed_.host(), {"detail view", [&] {
                                                      fresh();
                                                      bed_.panel().ShowDetailItem();
                                                      return bed_.panel().popupDetailObj.Get();
                                                    }});
  EXPECT_EQ(1u, detail.size());

  // The result view of a craft, once the craft is over and its reward popup claimed.
  const auto result = stonewatch::test::SweepControls(
      bed_.host(), {"result view", [&] {
                      fresh();
                      // fresh() leaves the iron at 0. The sword needs 2 besides its three bows, or
                      // the craft would be refused and there would be no result to show.
                      bed_.SetStack(kIron, 2);
                      bed_.panel().CraftItemAction();
                      bed_.host().Advance(6.5);
                      // The reward popup is looked up under the scene's popup host, not under the
                      // panel, and is claimed only if one is found there.
                      if (auto* reward = bed_.popupHost().GetComponentInChildren<PopupCraftReward>())
                        reward->OnButtonClaimClicked();
                      return bed_.panel().itemCraftObj.Get();
                    }});
  // The result view, like the detail view, has a single control to press.
  EXPECT_EQ(1u, result.size());
}

}  // namespace
}  // namespace game::management
