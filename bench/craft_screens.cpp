// The craft screens on the settled home screen of a returning player, with the game's own content and
// every shipped recipe held (two copies each) with the materials of half of them. The CPU time of:
// - "CraftTab/FirstOpen": a craft tab built on the home screen's craft panel and switched on, with
//   the frame that starts it (the recipe list drawn from every recipe, the sub-tab pressed); the tab
//   is destroyed again between openings, untimed;
// - "CraftTab/Reopen": the craft tab switched off and on again, with its frames up to the recipe
//   sub-tab's press;
// - "PickRecipe": a press on a recipe cell, which shows the recipe in the crafting panel and lays out
//   its ring, and the frame after it;
// - "RecipeDetailPopup": the app-wide item-detail popup opened on a recipe, and the frame after it;
// - "Craft": the craft button on a recipe whose materials are held, which takes them, grants the item
//   and opens the result view, and the frame after it; the animation is run out, the result view and
//   reward popup closed and the materials given back between crafts, untimed;
// - "SellRecipeTab": the selling screen's recipe tab switched on, with its frame (its list drawn).

#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/CraftTabScreens.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::management::CraftManager;

constexpr const char* kCraftTab = "/Canvas/Panels/CraftTab";

/// Gives the player `copies` of recipe `id`, as a stage's drop does.
bool GiveRecipe(int id, int copies) {
  game::data::BonusRecipe drop;
  drop.recipeID = id;
  drop.numbRecipe = copies;
  return game::data::GameItemManager::GetInstance()->ClaimRecipe(drop);
}

// Opens the home screen on `host` for a player past the tutorial holding two copies of every recipe
// and, for every other recipe, its ingredients.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  bool withMaterials = true;
  for (const auto& recipe : CraftManager::GetInstance()->GetListCraftAll()) {
    GiveRecipe(recipe->craftId, 2);
    if (withMaterials)
      for (const auto& ingredient : recipe->listCraftItems)
        if (auto item = hub->GetItemWithId(ingredient.itemId))
          hub->playerData->AddNewItems(*item, ingredient.numbItem, 1);
    withMaterials = !withMaterials;
  }
  CraftManager::GetInstance()->CheckCanCraftItem();
  stonewatch::test::OpenFreshHome(host);
  host.Get(kCraftTab)->SetActive(true);
  host.Step(60);
}

int ShownCells(const game::management::ListItemRecipeUI& list) {
  int shown = 0;
  for (const auto& cell : list.listItemRecipeUI)
    if (cell && cell->gameObject()->activeSelf()) ++shown;
  return shown;
}

void BM_CraftTab(benchmark::State& state, bool firstOpen) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    engine::GameObject* tab = host.Get(kCraftTab);
    engine::Transform* panels = tab->transform()->parent();
    const int recipes = static_cast<int>(CraftManager::GetInstance()->GetListCraftAll().size());
    for (auto _ : state) {
      state.PauseTiming();
      if (firstOpen) {
        // A new tab in the place of the old one, built switched off as the home scene builds it.
        engine::Destroy(tab);
        host.Step();
        auto* rect = engine::ui::UIFactory::CreateRect("CraftTab", panels, {}, {1080, 1600});
        tab = rect->gameObject();
        tab->SetActive(false);
        game::management::CraftTabScreens::BuildCraftTab(tab->transform());
      } else {
        tab->SetActive(false);
        host.Step();
      }
      state.ResumeTiming();
      tab->SetActive(true);
      host.Step();
      host.Advance(0.15);  // the recipe sub-tab's press
      state.PauseTiming();
      auto* list = tab->GetComponentInChildren<game::management::ListItemRecipeUI>();
      if (!list || ShownCells(*list) != recipes) state.SkipWithError("the recipe list is not drawn whole");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_CraftTab, FirstOpen, true)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_CraftTab, Reopen, false)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_PickRecipe(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    engine::GameObject* tab = host.Get(kCraftTab);
    auto* list = tab->GetComponentInChildren<game::management::ListItemRecipeUI>();
    auto* panel = tab->GetComponentInChildren<game::management::DetailCraftUI>();
    // Two cells pressed in turn, so each press shows a recipe the panel does not show yet.
    engine::ui::Button* cells[2] = {
        list->listItemRecipeUI[0]->gameObject()->GetComponent<engine::ui::Button>(),
        list->listItemRecipeUI[1]->gameObject()->GetComponent<engine::ui::Button>()};
    int next = 0;
    for (auto _ : state) {
      cells[next]->onClick.Invoke();
      host.Step();
      state.PauseTiming();
      if (!panel->curRecipe || panel->curRecipe != list->listItemRecipeUI[next]->GetCurRecipe())
        state.SkipWithError("the panel does not show the pressed recipe");
      next = 1 - next;
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_PickRecipe)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_RecipeDetailPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    const auto recipe = CraftManager::GetInstance()->GetListCraftAll().front();
    for (auto _ : state) {
      app->ShowPopupRecipe(recipe);
      host.Step();
      state.PauseTiming();
      if (!app->popupItemDetail || !app->popupItemDetail->activeSelf()) state.SkipWithError("no popup");
      app->popupItemDetail->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_RecipeDetailPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_Craft(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
    game::data::PlayerModel& player = *hub->playerData;
    engine::GameObject* tab = host.Get(kCraftTab);
    auto* panel = tab->GetComponentInChildren<game::management::DetailCraftUI>();
    // A recipe made of materials only, so giving them back is setting their stacks.
    std::shared_ptr<game::data::CraftModel> recipe;
    for (const auto& candidate : CraftManager::GetInstance()->GetListCraftAll()) {
      bool materials = !candidate->listCraftItems.empty();
      for (const auto& ingredient : candidate->listCraftItems)
        materials = materials && ingredient.itemId > 600;
      if (materials && hub->GetItemWithId(candidate->itemID)) {
        recipe = candidate;
        break;
      }
    }
    if (!recipe) {
      state.SkipWithError("no recipe of materials only");
      return;
    }
    // One stack of each material, holding what a craft takes (the other stacks emptied).
    auto giveBack = [&] {
      for (const auto& ingredient : recipe->listCraftItems) {
        bool first = true;
        for (const auto& [counter, row] : player.listAllItemsDB) {
          if (row->id != ingredient.itemId) continue;
          row->numb = first ? ingredient.numbItem : 0;
          row->_itemModel->numb = row->numb;
          first = false;
        }
        if (first) player.AddNewItems(*hub->GetItemWithId(ingredient.itemId), ingredient.numbItem, 1);
      }
      player.GetCraftDBModel(recipe->craftId)->craftNumb = 2;
      recipe->numbCraft = 2;
      player._playerdata->money = 1000000;
    };
    for (auto _ : state) {
      state.PauseTiming();
      giveBack();
      panel->SetRecipeData(recipe);
      host.Step();
      state.ResumeTiming();
      panel->CraftItemAction();
      host.Step();
      state.PauseTiming();
      if (!panel->itemCraftObj || !panel->itemCraftObj->activeSelf()) {
        state.SkipWithError("no result view");
        break;
      }
      host.Advance(6.2);
      panel->itemCraftObj->SetActive(false);
      for (engine::Transform* popup :
           game::shell::GamePopupController::GetInstance()->transform()->children())
        popup->gameObject()->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_Craft)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_SellRecipeTab(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    host.LoadScene(game::management::ShopScene::kSceneName);
    host.Advance(0.5);
    engine::GameObject* tab = host.Get("/Canvas/ContentRecipe");
    auto* list = tab->GetComponentInChildren<game::management::ListItemRecipeUI>(true);
    const int recipes = static_cast<int>(CraftManager::GetInstance()->GetListCraftAll().size());
    for (auto _ : state) {
      state.PauseTiming();
      tab->SetActive(false);
      host.Step();
      // The list draws again on its showing, as after a sale or a grant.
      game::management::GameNotifiManager::GetInstance()->changeItemRecipe = true;
      state.ResumeTiming();
      tab->SetActive(true);
      host.Step();
      state.PauseTiming();
      if (!list || ShownCells(*list) != recipes) state.SkipWithError("the recipe tab is not drawn whole");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_SellRecipeTab)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
