/*
 * Checks how a reward cell turns coins, gems, recipes and materials into a count text, an icon, a
 * backdrop and a frame, and how its used state follows visibility. The fixture builds a fresh cell
 * from its template for each test, and the tests compare the cell's images with its own default
 * sprites or with the art registry. Recipes and materials carry just an id and a count, so their
 * picture and rarity come from the shared game records.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidTestSupport.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"

namespace game::campaign {
namespace {

using testing::kIron;
using testing::kSwordRecipe;
using testing::Material;
using testing::Recipe;

class RaidRewardCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates are registered before they are instantiated by name, and the game prefabs object
    // is made before the cell because Art() dereferences that singleton.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    PopupRaid::RegisterTemplates();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    cell_ = engine::Instantiate(RaidRewardCell::kTemplateName, canvas->transform())
                ->GetComponent<RaidRewardCell>();
    grant_.Step();
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }
  std::optional<engine::Sprite> Icon() const { return cell_->_imgItemIcon->sprite; }
  std::optional<engine::Sprite> Backdrop() const { return cell_->_imgBg->sprite; }
  std::optional<engine::Sprite> Frame() const { return cell_->_imgBorder->sprite; }

  data::testing::GrantBed grant_;
  RaidRewardCell* cell_ = nullptr;
};

TEST_F(RaidRewardCellTest, CoinsAndGemsShowTheirCountAndPictureOnTheDefaultBackdrop) {
  // The flag chooses the currency: false gives coins, true gives gems.
  cell_->SetData(false, 120);
  EXPECT_EQ(cell_->GetCurrentAmountText(), "X120");
  EXPECT_EQ(Icon(), cell_->_coinSprite);
  EXPECT_EQ(Backdrop(), cell_->_defaultBGSprite);
  EXPECT_EQ(Frame(), cell_->_defaultBorderSprite);

  cell_->SetData(true, 7);
  EXPECT_EQ(cell_->GetCurrentAmountText(), "X7");
  EXPECT_EQ(Icon(), cell_->_gemSprite);
}

TEST_F(RaidRewardCellTest, ARecipeShowsItsCountPictureAndRarity) {
  auto record = management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe);
  ASSERT_NE(record, nullptr);
  // Rarity is written into the manager's own record before SetData looks the id up; Epic then
  // selects entry 2 of both rarity lists.
  record->gameItemType = data::GameItemsType::Epic;
  cell_->SetData(Recipe(kSwordRecipe, 2));
  EXPECT_EQ(cell_->GetCurrentAmountText(), "X2");
  EXPECT_EQ(Icon(), *Art().GetImageRecipe(*record));
  EXPECT_EQ(Backdrop(), Art().GetListImgRareBg()[2]);
  EXPECT_EQ(Frame(), Art().GetListImgRareBoder()[2]);
  // The reward shower's tests compare its flying copy with these getters, so they have to agree
  // with the images on display.
  EXPECT_EQ(cell_->GetCurrentIcon(), Icon());
  EXPECT_EQ(cell_->GetCurrentBG(), Backdrop());
  EXPECT_EQ(cell_->GetCurrentBorder(), Frame());
}

TEST_F(RaidRewardCellTest, AMaterialShowsItsCountPictureAndRarity) {
  auto item = data::GameDataManager::GetInstance()->GetItemWithId(kIron);
  ASSERT_NE(item, nullptr);
  // Rare selects entry 1, one below the Epic recipe's entry.
  item->gameItemType = data::GameItemsType::Rare;
  cell_->SetData(Material(kIron, 5));
  EXPECT_EQ(cell_->GetCurrentAmountText(), "X5");
  EXPECT_EQ(Icon(), *Art().GetItemSprite(item.get()));
  EXPECT_EQ(Backdrop(), Art().GetListImgRareBg()[1]);
  EXPECT_EQ(Frame(), Art().GetListImgRareBoder()[1]);
}

TEST_F(RaidRewardCellTest, AnIdWithoutARecordShowsThePlainCountAndKeepsThePictures) {
  // Coins go in first so there is a known picture to keep. Id 999 then changes the text alone, to
  // "2" without the X prefix.
  cell_->SetData(false, 120);
  cell_->SetData(Recipe(999, 2));
  EXPECT_EQ(cell_->GetCurrentAmountText(), "2");
  EXPECT_EQ(Icon(), cell_->_coinSprite);
  EXPECT_EQ(Backdrop(), cell_->_defaultBGSprite);

  // Switching to gems changes the icon, so the material half can't pass on the coin picture left
  // from before.
  cell_->SetData(true, 3);
  cell_->SetData(Material(650, 4));
  EXPECT_EQ(cell_->GetCurrentAmountText(), "4");
  EXPECT_EQ(Icon(), cell_->_gemSprite);
  EXPECT_EQ(Frame(), cell_->_defaultBorderSprite);
}

TEST_F(RaidRewardCellTest, OnlyAChangeOfVisibilityTakesOrFreesTheCell) {
  engine::GameObject* object = cell_->gameObject();
  ASSERT_TRUE(object->activeSelf());
  // The cell starts active, so this call is no transition and leaves it unused; hiding and showing
  // it again marks it used.
  cell_->Show(true);
  EXPECT_FALSE(cell_->IsUsed()) << "already visible: nothing changes";

  cell_->Show(false);
  EXPECT_FALSE(object->activeSelf());
  cell_->Show(true);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(cell_->IsUsed());

  // Content is switched on first so that Reset has something to switch off.
  cell_->ShowAllUI(true);
  EXPECT_TRUE(cell_->_content->activeSelf());
  cell_->Reset();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(cell_->_content->activeSelf());
  EXPECT_FALSE(cell_->IsUsed());
}

}  // namespace
}  // namespace game::campaign
