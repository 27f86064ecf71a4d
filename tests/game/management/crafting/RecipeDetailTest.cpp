// The recipe panel of the app-wide item-detail popup "PopupItemDetail": what it reads for each
// rarity and kind, opened the way the recipe cells and reward cells open it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/management/crafting/RecipeDetailUI.h"
#include "game/management/crafting/RecipeTestSupport.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using namespace recipe_testing;

// Opens recipes in the app-wide item-detail popup and compares the texts, colours and sprites of
// its recipe panel with the recipe record, its result item and the picture registry. Open shows a
// recipe, lets host time pass and returns the panel's path, which the tests extend to reach single
// parts. The popup belongs to the controller and is reused by later calls in the same test, so a
// second Open also shows whether the first recipe's content is replaced. The last test skips the
// popup and fills a panel built by hand.
class RecipeDetailTest : public ::testing::Test {
 protected:
  /// Opens the popup on `recipe` through the app-wide controller; the path of its recipe panel.
  std::string Open(const std::shared_ptr<data::CraftModel>& recipe) {
    shell::MainController::GetInstance()->ShowPopupRecipe(recipe);
    bed_.host().Advance(0.5);
    return stonewatch::test::PathOf(*Popup()) + "/RecipeDetail";
  }
  engine::GameObject* Popup() { return shell::MainController::GetInstance()->popupItemDetail.Get(); }
  const engine::ui::Image& ImageAt(const std::string& path) {
    // The path must name an object that carries an Image, since the component is dereferenced
    // without a check.
    return *bed_.host().Get(path)->GetComponent<engine::ui::Image>();
  }

  RecipeBed bed_;
};

TEST_F(RecipeDetailTest, ThePanelReadsTheRecipeWithItsKindAndItsRarityInItsColour) {
  struct Case {
    int craftID;
    const char* kind;
    const char* title;
    engine::Color colour;
    int rarity;
  };
  // Recipes 202, 402 and 601 have no gameItemType in the fixture, so their COMMON rows also cover
  // the default rarity.
  const Case cases[] = {
      {4, "Weapon", "COMMON ITEM", engine::Color::FromBytes(0xB3, 0xB3, 0xB3), 0},
      {1, "Weapon", "RARE ITEM", engine::Color::FromBytes(0x3E, 0x6F, 0xFF), 1},
      {2, "Weapon", "EPIC ITEM", engine::Color::FromBytes(0xC5, 0x58, 0xFF), 2},
      {3, "Weapon", "LEGENDARY ITEM", engine::Color::FromBytes(0xFF, 0xD8, 0x58), 3},
      {202, "Armor", "COMMON ITEM", engine::Color::FromBytes(0xB3, 0xB3, 0xB3), 0},
      {402, "Artifact", "COMMON ITEM", engine::Color::FromBytes(0xB3, 0xB3, 0xB3), 0},
      {601, "Material", "COMMON ITEM", engine::Color::FromBytes(0xB3, 0xB3, 0xB3), 0},
  };
  const auto& art = bed_.Art();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.craftID);
    auto recipe = bed_.Recipe(c.craftID);
    const std::string panel = Open(recipe);
    EXPECT_TRUE(bed_.host().Get(panel)->activeSelf());
    EXPECT_EQ(recipe->name, bed_.host().TextOf(panel + "/TextName"));
    EXPECT_EQ(recipe->description, bed_.host().TextOf(panel + "/TextDescription"));
    EXPECT_EQ(c.kind, bed_.host().TextOf(panel + "/TextHeroType"));
    EXPECT_EQ(c.title, bed_.host().TextOf(panel + "/TextRarity"));
    EXPECT_EQ(c.colour, bed_.host().Get(panel + "/TextRarity")->GetComponent<engine::ui::Text>()->color);
    // The picture belongs to the result item, whose id can differ from the recipe's: recipe 601
    // makes item 602.
    const auto item = bed_.hub->GetItemWithId(recipe->itemID);
    EXPECT_EQ(*art.GetItemRecipeSprite(item.get()), *ImageAt(panel + "/ImgItems").sprite);
    // Rarity indexes both sprite lists: epic recipe 2 takes entry 2 for its card and its border.
    const size_t rarity = static_cast<size_t>(c.rarity);
    EXPECT_EQ(art.GetListImgRareBg()[rarity], *ImageAt(panel + "/ImgCenter").sprite);
    EXPECT_EQ(art.GetListImgRareBoder()[rarity], *ImageAt(panel + "/ImgBoder").sprite);
    EXPECT_EQ(engine::Color::White(), ImageAt(panel + "/ImgCenter").color);
    EXPECT_EQ(engine::Color::White(), ImageAt(panel + "/ImgBoder").color);
  }
  // The loop compares with the record, and several records have no description in the fixture, so
  // a literal text proves that a real one reaches the panel.
  EXPECT_EQ("Bend a bow.", bed_.host().TextOf(Open(bed_.Recipe(1)) + "/TextDescription"));
}

TEST_F(RecipeDetailTest, ThePopupShowsOnlyTheRecipePanelAndCaptionsItsCloseButton) {
  Open(bed_.Recipe(2));
  engine::GameObject* popup = Popup();
  ASSERT_TRUE(popup->activeSelf());
  EXPECT_EQ("PopupItemDetail", popup->name);
  for (const char* other : {"ItemDetail", "HeroDetail", "AlliesDetail", "LootBoxDetail"})
    EXPECT_FALSE(popup->transform()->Find(other)->gameObject()->activeSelf()) << other;
  EXPECT_NE(nullptr, popup->transform()->Find("RecipeDetail")->gameObject()->GetComponent<RecipeDetailUI>());
  EXPECT_EQ("Close", bed_.host().TextOf(stonewatch::test::PathOf(*popup) + "/ButtonClose"));
  ASSERT_TRUE(bed_.host().Click(stonewatch::test::PathOf(*popup) + "/ButtonClose"));
  bed_.host().Advance(1.0);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(RecipeDetailTest, ARecipeWhoseItemIsMissingShowsItsTextsWithoutPictureOrKind) {
  // Recipe 2 goes first to leave a sword picture and the kind "Weapon" behind, which the lost
  // recipe must then clear. The path stays valid because both calls use the same popup.
  const std::string panel = Open(bed_.Recipe(2));
  Open(bed_.Recipe(kLostRecipe));
  EXPECT_EQ("Lost Recipe", bed_.host().TextOf(panel + "/TextName"));
  EXPECT_EQ("", bed_.host().TextOf(panel + "/TextHeroType"));
  // Rarity is read from the recipe, so it is still shown when the item cannot be found.
  EXPECT_EQ("COMMON ITEM", bed_.host().TextOf(panel + "/TextRarity"));
  EXPECT_FALSE(ImageAt(panel + "/ImgItems").sprite.has_value());
}

TEST_F(RecipeDetailTest, APanelWithoutItsOptionalPartsFillsWhatItHas) {
  auto* panel = engine::GameObject::Create("Bare", bed_.canvas->transform())->AddComponent<RecipeDetailUI>();
  // Only the name label is assigned; the panel's other references stay as AddComponent left them,
  // and SetRecipeDetail has to pass over them.
  panel->lblItemName =
      engine::GameObject::Create("Name", panel->transform())->AddComponent<engine::ui::Text>();
  panel->SetRecipeDetail(bed_.Recipe(3));
  EXPECT_EQ("Wand Recipe", panel->lblItemName->text);
}

}  // namespace
}  // namespace game::management
