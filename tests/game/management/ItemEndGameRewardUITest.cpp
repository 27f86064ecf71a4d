/*
 * Checks the reward cell shown at the end of a game: what claiming or just showing a recipe or
 * material does to the player's data and to the cell's pictures, labels and links. The fixture
 * brings up the placeholder art and the main controller, then puts a cell together by hand. Most
 * data checks take a snapshot with Take, edit it to the expected result and compare the whole, so
 * an unplanned side effect fails as well. Some tests also step the bed and read the saved file
 * back.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/DetailGameItemController.h"

namespace game::management {
namespace {

using data::testing::GrantBed;
using data::testing::Stored;

// Recipes of the grant fixture: 3 makes the sword (item 2), 203 the robe (item 201).
constexpr int kSwordRecipe = 3;
constexpr int kRobeRecipe = 203;
constexpr int kNoRecipe = 999;
constexpr int kIron = 601;
constexpr int kNoItem = 650;

// Carries a recipe id, not the id of the item it makes; the two differ in this fixture, as with
// recipe 203 and item 201.
data::BonusRecipe RecipeDrop(int id, int copies) {
  data::BonusRecipe drop;
  drop.recipeID = id;
  drop.numbRecipe = copies;
  return drop;
}

data::BonusMaterial MaterialDrop(int id, int count) {
  data::BonusMaterial drop;
  drop.materialId = id;
  drop.numbMaterial = count;
  return drop;
}

class ItemEndGameRewardUITest : public ::testing::Test {
 protected:
  // Templates are registered before they are instantiated, and the bed is stepped and settled
  // before the cell exists, so start-up work does not show up in the snapshots the tests take.
  void SetUp() override {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    shell::ShellTemplates::Register();
    controller_ =
        engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    bed_.Step();
    bed_.Settle();

    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::GameObject* cellObject = engine::GameObject::Create("Cell", canvas->transform());
    cell_ = cellObject->AddComponent<ItemEndGameRewardUI>();
    // Pictures start black, so a test can tell a picture the cell has turned white from one it
    // left alone.
    auto image = [&](const char* name) {
      return engine::ui::UIFactory::CreateImage(name, cellObject->transform(), {}, {100, 100},
                                                engine::Color::Black());
    };
    auto text = [&](const char* name) {
      return engine::ui::UIFactory::CreateText(name, cellObject->transform(), "", 30, {}, {100, 40});
    };
    cell_->imgItem = image("ImgItem");
    cell_->imgCenter = image("ImgCenter");
    cell_->imgBoder = image("ImgBoder");
    cell_->lblName = text("Name");
    cell_->lblNumb = text("Numb");
    cell_->lblNumbTMP = text("NumbTMP");
    cell_->_bottomInfo = engine::GameObject::Create("BottomInfo", cellObject->transform());
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }
  // Returns the hub's shared record, which lets tests check that the cell links to that very
  // object.
  std::shared_ptr<data::ItemModel> Item(int id) const { return bed_.hub->GetItemWithId(id); }

  GrantBed bed_;
  shell::MainController* controller_ = nullptr;
  ItemEndGameRewardUI* cell_ = nullptr;
};

TEST_F(ItemEndGameRewardUITest, ClaimingANewRecipeMakesItsRowMarksItNewOnceAndShowsTheCount) {
  auto expected = bed_.Take();
  cell_->ClaimRecipe(RecipeDrop(kSwordRecipe, 3));
  expected.recipes[kSwordRecipe] = 3;
  expected.newRecipes = {kSwordRecipe};
  EXPECT_EQ(bed_.Take(), expected);  // no flag raised, no recount
  auto recipe = CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe);
  EXPECT_EQ(recipe->numbCraft, 3);
  EXPECT_TRUE(recipe->isHave) << "owned from the claim, not from the next start";
  EXPECT_EQ(cell_->itemCraft, recipe);
  EXPECT_EQ(cell_->curitem, nullptr);
  EXPECT_EQ(cell_->lblNumb->text, "X3");
  EXPECT_EQ(cell_->lblNumbTMP->text, "X3");
  EXPECT_EQ(cell_->lblName->text, recipe->name);

  cell_->ClaimRecipe(RecipeDrop(kSwordRecipe, 2));
  // The copies add up, 3 + 2 = 5, while the label shows just the latest drop, X2.
  expected.recipes[kSwordRecipe] = 5;
  EXPECT_EQ(bed_.Take(), expected);  // the id is listed once
  EXPECT_EQ(recipe->numbCraft, 5);
  EXPECT_EQ(cell_->lblNumb->text, "X2");

  bed_.Step();
  // Reads the row back from the file after a step: one row holding the sum of both claims.
  EXPECT_EQ(bed_.FromFile().recipes, (std::map<int, int>{{kSwordRecipe, 5}}));
}

TEST_F(ItemEndGameRewardUITest, ARecipeRowAtZeroCopiesIsRaisedWithoutBeingMarkedNew) {
  cell_->ClaimRecipe(RecipeDrop(kRobeRecipe, 1));
  bed_.model->GetCraftDBModel(kRobeRecipe)->craftNumb = 0;  // every copy crafted
  // Settling clears the new mark left by the first claim, so the empty list at the end shows that
  // the second claim added none.
  bed_.Settle();
  cell_->ClaimRecipe(RecipeDrop(kRobeRecipe, 4));
  EXPECT_EQ(bed_.model->GetCraftDBModel(kRobeRecipe)->craftNumb, 4);
  // The row at zero is reused: still one row, now with 4 copies.
  EXPECT_EQ(bed_.model->listCraftModel.size(), 1u);
  EXPECT_TRUE(bed_.hub->listNewRecipeID.empty());
}

TEST_F(ItemEndGameRewardUITest, ARecipeThatDoesNotExistGrantsNothingAndLeavesTheCell) {
  // Iron is shown first so that the cell has links and a label that a wrong recipe could
  // overwrite.
  cell_->ShowItemBonusDetail(MaterialDrop(kIron, 7));
  const auto before = bed_.Take();
  cell_->ClaimRecipe(RecipeDrop(kNoRecipe, 2));
  cell_->ShowRecipeDetail(RecipeDrop(kNoRecipe, 2));
  EXPECT_EQ(bed_.Take(), before);
  EXPECT_EQ(cell_->curitem, Item(kIron));
  EXPECT_EQ(cell_->itemCraft, nullptr);
  EXPECT_EQ(cell_->lblNumb->text, "X7");
  bed_.Step();
  EXPECT_TRUE(bed_.FromFile().recipes.empty());
}

TEST_F(ItemEndGameRewardUITest, ARecipeShowsTheRecipeIconAndTheRarityPicturesInWhite) {
  auto recipe = CraftManager::GetInstance()->GetCraftModelByID(kRobeRecipe);
  // The rarity is set on the recipe and not on the item it makes. Epic picks index 2 in both
  // picture lists.
  recipe->gameItemType = data::GameItemsType::Epic;
  cell_->ShowRecipeDetail(RecipeDrop(kRobeRecipe, 0));
  const auto before = bed_.Take();
  // The icon is found through the item the recipe makes: recipe 203 leads to item 201.
  EXPECT_EQ(cell_->imgItem->sprite, *Art().GetItemRecipeSprite(Item(201).get()));
  EXPECT_EQ(cell_->imgCenter->sprite, Art().GetListImgRareBg()[2]);
  EXPECT_EQ(cell_->imgBoder->sprite, Art().GetListImgRareBoder()[2]);
  EXPECT_EQ(cell_->imgCenter->color, engine::Color::White());
  EXPECT_EQ(cell_->imgBoder->color, engine::Color::White());
  EXPECT_EQ(cell_->lblNumb->text, "X0");
  EXPECT_EQ(bed_.Take(), before);  // showing grants nothing
}

TEST_F(ItemEndGameRewardUITest, ClaimingAMaterialGrantsItThroughRewardsAndShowsItWithoutRarity) {
  auto expected = bed_.Take();
  cell_->ClaimItem(MaterialDrop(kIron, 6));
  // Adding to the expected snapshot gives back the new row's counter. New items are listed by that
  // counter, not by the item id 601.
  const int counter = expected.AddItem(kIron, 6, 1);
  expected.newItems = {counter};
  EXPECT_EQ(bed_.Take(), expected);
  EXPECT_EQ(cell_->curitem, Item(kIron));
  EXPECT_EQ(cell_->itemCraft, nullptr);
  EXPECT_EQ(cell_->imgItem->sprite, *Art().GetItemSprite(Item(kIron).get()));
  EXPECT_FALSE(cell_->imgCenter->sprite.has_value());  // rarity pictures untouched
  EXPECT_EQ(cell_->imgCenter->color, engine::Color::Black());
  EXPECT_EQ(cell_->lblNumb->text, "X6");
  EXPECT_EQ(cell_->lblNumbTMP->text, "X6");
  EXPECT_EQ(cell_->lblName->text, "Iron");
}

TEST_F(ItemEndGameRewardUITest, AnUnknownMaterialClearsTheLinksButLeavesThePictures) {
  cell_->ShowRecipeDetail(RecipeDrop(kSwordRecipe, 2));
  const auto picture = cell_->imgItem->sprite;
  // Unlike an unknown recipe, which leaves the links alone, an unknown material sets both to null.
  // The picture and the X2 label of the recipe shown before remain.
  cell_->ShowItemBonusDetail(MaterialDrop(kNoItem, 9));
  EXPECT_EQ(cell_->curitem, nullptr);
  EXPECT_EQ(cell_->itemCraft, nullptr);
  EXPECT_EQ(cell_->imgItem->sprite, picture);
  EXPECT_EQ(cell_->lblNumb->text, "X2");
  // With both links null the button has nothing to open, so the popup stays closed.
  cell_->ShowItemsDetail();
  EXPECT_FALSE(controller_->popupItemDetail->activeSelf());
}

TEST_F(ItemEndGameRewardUITest, LabelsThatAreAbsentAreSkipped) {
  // Three labels and the two rarity pictures are taken away; imgItem stays, so this says nothing
  // about a cell without its main picture.
  cell_->lblNumb = nullptr;
  cell_->lblNumbTMP = nullptr;
  cell_->lblName = nullptr;
  cell_->imgCenter = nullptr;
  cell_->imgBoder = nullptr;
  cell_->ShowRecipeDetail(RecipeDrop(kSwordRecipe, 1));
  cell_->ShowItemBonusDetail(MaterialDrop(kIron, 1));
  EXPECT_EQ(cell_->curitem, Item(kIron));
}

TEST_F(ItemEndGameRewardUITest, TheButtonOpensTheEntryShownLast) {
  auto* detail = controller_->popupItemDetail->GetComponent<shell::DetailGameItemController>();
  cell_->ShowItemBonusDetail(MaterialDrop(kIron, 1));
  // Showing a recipe must drop the link to the item shown before, or the button could open the
  // wrong panel.
  cell_->ShowRecipeDetail(RecipeDrop(kSwordRecipe, 1));
  cell_->ShowItemsDetail();
  EXPECT_TRUE(controller_->popupItemDetail->activeSelf());
  EXPECT_TRUE(detail->recipeDetail->activeSelf());
  EXPECT_FALSE(detail->itemDetailObj->activeSelf());

  // The popup is still open from the recipe, so this also checks that the two panels swap and do
  // not end up on together.
  cell_->ShowItemBonusDetail(MaterialDrop(kIron, 1));
  cell_->ShowItemsDetail();
  EXPECT_TRUE(detail->itemDetailObj->activeSelf());
  EXPECT_FALSE(detail->recipeDetail->activeSelf());
}

TEST_F(ItemEndGameRewardUITest, TheBottomStripFollowsTheSwitch) {
  cell_->ShowBottomInfo(false);
  EXPECT_FALSE(cell_->_bottomInfo->activeSelf());
  cell_->ShowBottomInfo(true);
  EXPECT_TRUE(cell_->_bottomInfo->activeSelf());
  // Nulling the pointer leaves the object itself in the scene; the call below has to check the
  // pointer before using it.
  cell_->_bottomInfo = nullptr;
  cell_->ShowBottomInfo(true);  // a cell without a strip ignores it
}

}  // namespace
}  // namespace game::management
