/*
 * Opens the registered item-detail popup with its real panels and checks the texts, pictures and
 * buttons a player would see. SetUp() registers the templates, creates the art holder, connects it
 * to the data hub and opens the popup under a canvas. Tests then show rewards or records through
 * DetailGameItemController and read the result back by object path. Expected pictures come from
 * the same art holder the panels draw on, so the checks concern which picture is chosen, not what
 * it looks like.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/campaign/map/MapCollectController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shell {
namespace {

using Kind = data::BonusItems::BonusItemType;

data::BonusItems Entry(Kind kind, int itemID, int levelBonus = 1) {
  data::BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = itemID;
  entry.levelBonus = levelBonus;
  return entry;
}

// The item-detail popup as registered, over the fixture content and the placeholder art: what a
// player reads on each panel.
class DetailPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data::PlaceholderArt::RegisterTemplates();
    // The template must be registered before it can be instantiated, and Art() relies on the
    // instance made here.
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    hub_ = data::GameDataManager::GetInstance();
    // Item pictures are found through this hook, which reads hub_ at the time of the call, so hub_
    // is set first.
    data::GamePrefabsManager::findItemWithId = [this](int id) { return hub_->GetItemWithId(id); };
    RegisterPopupItemDetail();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    popup_ = engine::ui::PopupRegistry::Open(kPopupItemDetailTemplate, canvas->transform())
                 ->GetComponent<DetailGameItemController>();
    bed_.host().Step();
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }
  // The paths used here start at the canvas and follow object names, so renaming an object in the
  // template breaks these lookups.
  std::string Label(const std::string& panel) {
    return bed_.host().TextOf("Canvas/PopupItemDetail/" + panel + "/Label");
  }
  const engine::ui::Image& Picture(const std::string& panel) {
    return *bed_.host()
                .Get("Canvas/PopupItemDetail/" + panel + "/Picture")
                ->GetComponent<engine::ui::Image>();
  }

  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  DetailGameItemController* popup_ = nullptr;
};

TEST_F(DetailPanelsTest, TemplateWiresItsFivePanelsAllHiddenAtFirst) {
  const std::vector<std::pair<const engine::ObjectRef<engine::GameObject>*, std::string>> panels = {
      {&popup_->itemDetailObj, "ItemDetail"},
      {&popup_->heroDetailObj, "HeroDetail"},
      {&popup_->alliesDetailObj, "AlliesDetail"},
      {&popup_->lootBoxDetail, "LootBoxDetail"},
      {&popup_->recipeDetail, "RecipeDetail"}};
  for (const auto& [panel, name] : panels) {
    // Asserted rather than expected, because the next lines dereference the panel.
    ASSERT_TRUE(*panel) << name;
    EXPECT_EQ((*panel)->name, name);
    EXPECT_FALSE((*panel)->activeSelf()) << name;
  }
  // The controller reaches its panels through these interfaces, so each object must carry a
  // component that implements its own one.
  EXPECT_NE(popup_->itemDetailObj->GetComponent<ItemDetailPanel>(), nullptr);
  EXPECT_NE(popup_->heroDetailObj->GetComponent<HeroDetailPanel>(), nullptr);
  EXPECT_NE(popup_->alliesDetailObj->GetComponent<AllyDetailPanel>(), nullptr);
  EXPECT_NE(popup_->lootBoxDetail->GetComponent<LootBoxPanel>(), nullptr);
  EXPECT_NE(popup_->recipeDetail->GetComponent<RecipeDetailPanel>(), nullptr);
  EXPECT_NE(bed_.host().Find("Canvas/PopupItemDetail/ButtonClose"), nullptr);
}

TEST_F(DetailPanelsTest, EachPanelShowsThePictureAndNameOfWhatItHolds) {
  popup_->ShowGameItemDetail(Entry(Kind::ItemWeapon, 2, 5));
  EXPECT_EQ(bed_.host().TextOf("Canvas/PopupItemDetail/ItemDetail/TextName"), "Sword");
  EXPECT_EQ(bed_.host().TextOf("Canvas/PopupItemDetail/ItemDetail/TextLevel"), "Lv 5");
  // The popup shows a copy at level 5, yet the picture is the one belonging to the hub's record.
  EXPECT_EQ(*Picture("ItemDetail").sprite, *Art().GetItemSprite(hub_->GetItemWithId(2).get()));

  popup_->ShowGameItemDetail(Entry(Kind::AllyHero, 1));
  EXPECT_EQ(Label("AlliesDetail"), "Elf Archer Lv.4");
  // Ids count from 1 and the picture list from 0, so ally 1 uses entry 0, just as hero 2 below
  // uses entry 1.
  EXPECT_EQ(*Picture("AlliesDetail").sprite, Art().GetListImgSupport()[0]);

  popup_->ShowGameItemDetail(Entry(Kind::MainHero, 2));
  EXPECT_EQ(Label("HeroDetail"), "Paladin Lv.1");
  EXPECT_EQ(*Picture("HeroDetail").sprite, Art().GetListImgMainHero()[1]);

  // The loot-box panel is the loot-box popup, showing the box in its own cell.
  const auto box = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(2);
  popup_->ShowGameItemDetail(Entry(Kind::LootBox, 2));
  EXPECT_EQ(bed_.host().TextOf("Canvas/PopupItemDetail/LootBoxDetail/LootBoxItem/TextName"), box->name);
  // The loot-box picture is indexed by the box's treasureType, not by its id.
  EXPECT_EQ(*Picture("LootBoxDetail/LootBoxItem").sprite,
            Art().GetlistImgLootBoxes()[static_cast<size_t>(box->treasureType)]);

  auto recipe = std::make_shared<data::CraftModel>();
  recipe->name = "Sword Recipe";
  recipe->itemID = 2;
  recipe->numbCraft = 3;
  popup_->ShowCraftDetail(recipe);
  EXPECT_EQ(bed_.host().TextOf("Canvas/PopupItemDetail/RecipeDetail/TextName"), "Sword Recipe");
  EXPECT_EQ(*bed_.host()
                 .Get("Canvas/PopupItemDetail/RecipeDetail/ImgItems")
                 ->GetComponent<engine::ui::Image>()
                 ->sprite,
            *Art().GetImageRecipe(*recipe));
}

TEST_F(DetailPanelsTest, MaterialShowsItsCountAndAMissingPictureDrawsNothing) {
  // Works on a copy, so setting the count does not change the hub's record.
  auto material = std::make_shared<data::ItemModel>(*hub_->GetItemWithId(601));
  material->numb = 12;
  popup_->ShowItemDetail(material);
  EXPECT_EQ(bed_.host().TextOf("Canvas/PopupItemDetail/ItemDetail/TextName"), "Iron");
  EXPECT_FALSE(bed_.host().Get("Canvas/PopupItemDetail/ItemDetail/Stats")->activeSelf());

  auto ally = std::make_shared<data::CharacterModel>();
  ally->name = "Stranger";
  ally->charID = 999;
  ally->level = 2;
  // Calls the panel directly, since the popup would find no ally with id 999 and never get this
  // far. Without a picture the image has no sprite and a clear colour, while the name and level
  // still appear.
  popup_->alliesDetailObj->GetComponent<AllyDetailPanel>()->SetHeroData(ally, 0);
  EXPECT_EQ(Label("AlliesDetail"), "Stranger Lv.2");
  EXPECT_FALSE(Picture("AlliesDetail").sprite.has_value());
  EXPECT_EQ(Picture("AlliesDetail").color, engine::Color::Clear());
}

TEST_F(DetailPanelsTest, AMaterialListsTheStagesWhereItDropsAndEquipmentHidesTheList) {
  const auto* panel = popup_->itemDetailObj->GetComponent<management::ItemDetailUIController>();
  ASSERT_TRUE(panel->mapCollectOBj);
  const auto* drops = panel->mapCollectOBj->GetComponent<campaign::MapCollectController>();
  ASSERT_NE(drops, nullptr);
  // The rows are indexed below, so their number is asserted first.
  ASSERT_EQ(drops->listCollectCell.size(),
            static_cast<size_t>(management::ItemPopupTemplates::kDropStageCells));
  EXPECT_FALSE(panel->mapCollectOBj->activeSelf());

  const std::string list = "Canvas/PopupItemDetail/ItemDetail/MapCollect/";
  auto& player = *hub_->playerData->_playerdata;
  // With the player at zone 1, stage 3, the drop on 1-4 can be played and the one on 2-1 cannot.
  // The progress is set before the item is shown, so the rows are filled in with it.
  player.zoneID = 1;
  player.stageID = 3;
  popup_->ShowItemDetail(hub_->GetItemWithId(601));  // drops on 1-4 and 2-1
  EXPECT_TRUE(panel->mapCollectOBj->activeSelf());
  EXPECT_EQ(bed_.host().TextOf(list + "Stage0/TextMapName"),
            "Zone: <color=yellow>1</color>  Map: <color=yellow>4</color>");
  EXPECT_EQ(bed_.host().TextOf(list + "Stage1/TextMapName"),
            "Zone: <color=yellow>2</color>  Map: <color=yellow>1</color>");
  // Two drop stages fill rows 0 and 1, and the row after them is hidden.
  EXPECT_FALSE(bed_.host().Get(list + "Stage2")->activeSelf());
  EXPECT_TRUE(drops->listCollectCell[0]->btnPlay->interactable);
  EXPECT_FALSE(drops->listCollectCell[1]->btnPlay->interactable) << "zone 2 is locked";

  // The play button of a row is the row's own: it takes the player to that stage's popup.
  const auto entry = hub_->_listLevelSave->GetLevel(1, 4);
  // Checked first, because a null entry could otherwise match an unset row below.
  ASSERT_NE(entry, nullptr);
  // Set to 1 so that the 0 read after the press must come from the button's handler.
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  ASSERT_TRUE(bed_.host().Get(list + "Stage0/ButtonPlay")->GetComponent<engine::ui::Button>()->Press());
  EXPECT_EQ(drops->listCollectCell[0]->_levelSaveInfo, entry);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowMapTutorial"), 0);

  // Item 2 is the Sword; showing it on the same panel must also remove the list left by the
  // material.
  popup_->ShowItemDetail(hub_->GetItemWithId(2));
  EXPECT_FALSE(panel->mapCollectOBj->activeSelf());
}

}  // namespace
}  // namespace game::shell
