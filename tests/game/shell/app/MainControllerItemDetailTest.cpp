// The app-wide item-detail popup filled through the controller. The filling itself belongs to the
// popup's own component; these tests skip themselves while that component is not in the build yet.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/TreaSureModel.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;

// Panels that note what they were asked to show.
struct Shown {
  std::shared_ptr<data::ItemModel> item;
  std::shared_ptr<data::CraftModel> recipe;
  std::shared_ptr<shop::TreaSureModel> box;
  int boxCount = 0;
};
// The popup builder creates the doubles itself, so a test holds no pointer to them and reads what
// they received from here. The fixture clears it before and after each test, which also drops the
// shared pointers.
Shown gShown;

class ItemPanelDouble : public engine::ComponentOf<ItemPanelDouble>, public ItemDetailPanel {
 public:
  // The second item is left unnamed and unrecorded, so a match on gShown.item says nothing about
  // it.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                     const std::shared_ptr<data::ItemModel>&) override {
    gShown.item = item;
  }
};
class RecipePanelDouble : public engine::ComponentOf<RecipePanelDouble>, public RecipeDetailPanel {
 public:
  void SetRecipeDetail(const std::shared_ptr<data::CraftModel>& recipe) override { gShown.recipe = recipe; }
};
class LootBoxPanelDouble : public engine::ComponentOf<LootBoxPanelDouble>, public LootBoxPanel {
 public:
  // Records nothing: a box that arrived here and not through OpenLootBox would leave gShown.box
  // null, and the loot box test would fail.
  void SetLootBoxData(const std::shared_ptr<shop::TreaSureModel>&, int, bool) override {}
  void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) override {
    gShown.box = box;
    gShown.boxCount = count;
  }
};

// Each of the five panel fields of the detail component gets a child object, and the item, loot
// box and recipe children also get a double. The hero and ally children stay bare because no test
// here fills them. Panel() searches for the child names given here.
GameObject* BuildItemDetail(engine::Transform* parent) {
  GameObject* popup = GameObject::Create(MainControllerTemplate::kPopupItemDetail, parent);
  // Starts hidden, so the activeSelf() check on the popup passes only if the controller showed it.
  popup->SetActive(false);
  engine::ui::EnsureRectTransform(popup)->Stretch();
  popup->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  popup->AddComponent<PopupController>();
  auto* detail = popup->AddComponent<DetailGameItemController>();
  detail->itemDetailObj = GameObject::Create("Item", popup->transform());
  detail->itemDetailObj->AddComponent<ItemPanelDouble>();
  detail->heroDetailObj = GameObject::Create("Hero", popup->transform());
  detail->alliesDetailObj = GameObject::Create("Ally", popup->transform());
  detail->lootBoxDetail = GameObject::Create("LootBox", popup->transform());
  detail->lootBoxDetail->AddComponent<LootBoxPanelDouble>();
  detail->recipeDetail = GameObject::Create("Recipe", popup->transform());
  detail->recipeDetail->AddComponent<RecipePanelDouble>();
  return popup;
}

class MainControllerItemDetailTest : public stonewatch::test::GameTest {
 protected:
  // The template and the popup builder must both be registered before Instantiate, because
  // popupItemDetail is filled while the template is built.
  MainControllerItemDetailTest() {
    gShown = {};
    MainControllerTemplate::Register();
    engine::ui::PopupRegistry::Register(MainControllerTemplate::kPopupItemDetail, BuildItemDetail);
    controller_ = engine::Instantiate(MainController::kTemplateName)->GetComponent<MainController>();
    host_.Step();
  }
  // The registry outlives the fixture; without this a later test in the same program could get a
  // popup made of these doubles.
  ~MainControllerItemDetailTest() override {
    gShown = {};
    engine::ui::PopupRegistry::Unregister(MainControllerTemplate::kPopupItemDetail);
  }

  // The name must be one that BuildItemDetail gave to a child, since the result of Find is used
  // directly.
  GameObject* Panel(const char* name) const {
    return controller_->popupItemDetail->transform()->Find(name)->gameObject();
  }

  engine::TestHost host_;
  MainController* controller_ = nullptr;
};

TEST_F(MainControllerItemDetailTest, ItemShowsInTheItemPanelAtTheThirdDrawingPosition) {
  auto item = std::make_shared<data::ItemModel>();
  controller_->ShowItemDetail(item);
  EXPECT_TRUE(controller_->popupItemDetail->activeSelf());
  EXPECT_EQ(2, controller_->popupItemDetail->transform()->GetSiblingIndex());
  EXPECT_EQ(item, gShown.item);
  EXPECT_TRUE(Panel("Item")->activeSelf());
  // BuildItemDetail does not hide its children, so a hidden panel here is the work of the filling.
  EXPECT_FALSE(Panel("Recipe")->activeSelf());
}

TEST_F(MainControllerItemDetailTest, RecipeShowsInTheRecipePanel) {
  auto recipe = std::make_shared<data::CraftModel>();
  controller_->ShowPopupRecipe(recipe);
  EXPECT_EQ(2, controller_->popupItemDetail->transform()->GetSiblingIndex());
  EXPECT_EQ(recipe, gShown.recipe);
  EXPECT_TRUE(Panel("Recipe")->activeSelf());
  EXPECT_FALSE(Panel("Item")->activeSelf());
}

TEST_F(MainControllerItemDetailTest, LootBoxOpensInTheLootBoxPanel) {
  auto box = std::make_shared<shop::TreaSureModel>();
  controller_->OpenLootBox(box, 10);
  EXPECT_EQ(2, controller_->popupItemDetail->transform()->GetSiblingIndex());
  EXPECT_EQ(box, gShown.box);
  // Ten differs from the default of 0, so it must have come through the call.
  EXPECT_EQ(10, gShown.boxCount);
  EXPECT_TRUE(Panel("LootBox")->activeSelf());
}

}  // namespace
}  // namespace game::shell
