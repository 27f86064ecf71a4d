// The item screens with a large inventory: a returning player who owns 500 pieces of equipment (the
// content's weapons, armour and artifacts in turn, at mixed levels) and a few material stacks.
// - "InventoryOpen": from the heroes tab's inventory button to the first tab's list loaded with its 500
//   new cells and laid out: the holder is built anew (hidden) before each run, so no cell is reused.
//   The list loads 0.2 s after it shows; the idle frames of that wait are left out, but for the last
//   two or three before the load, which are counted.
// - "InventoryScrollFrame": one frame of the open inventory while a finger drags its list.
// - "ShopSceneOpen": from the switch to the selling screen (its build and first frame, from an empty
//   scene) to its equipment list loaded, for 50 and for 500 owned pieces.
// - "SellPopupOpen": the sell popup made from its template, shown, filled for an item and run one
//   frame, as its first use in a run costs.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/management/items/SellItemController.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::management::ListItemTabController;
using game::management::ListItemUIController;

constexpr int kOwned = 500;

// The content holder, the home scene's registrations and `pieces` pieces of equipment and three
// material stacks owned, saved.
void PrepareInventory(engine::TestHost& host, int pieces) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  stonewatch::test::PrepareHome(host);
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  game::data::PlayerModel& player = *hub->playerData;
  std::vector<std::shared_ptr<game::data::ItemModel>> kinds;
  for (const auto* table :
       {&hub->GetlisItemWeaponModel(), &hub->GetlisItemArmorModel(), &hub->GetlisItemArtifactModel()})
    for (const auto& item : (*table)->listItemModel) kinds.push_back(item);
  for (int i = 0; i < pieces; ++i)
    player.AddNewItems(*kinds[static_cast<size_t>(i) % kinds.size()], 1, 1 + i % 10);
  const auto& materials = hub->GetlisItemMaterialModel()->listItemModel;
  for (size_t i = 0; i < 3 && i < materials.size(); ++i) player.AddNewItems(*materials[i], 20, 1);
  host.Step(2);  // the saves reach the file
}

// The home screen on the heroes tab, its inventory holder not built yet.
engine::Transform* HeroesTab(engine::TestHost& host) {
  stonewatch::test::OpenFreshHome(host);
  host.Click("/Canvas/Tabbar/Buttons/Tab3");
  host.Advance(0.6);
  engine::GameObject* built = host.Get("/Canvas/Panels/HeroesTab/Inventory");
  engine::Destroy(built);
  host.Step();
  return host.Get("/Canvas/Panels/HeroesTab")->transform();
}

// Steps until `list` shows `count` cells (at most two seconds of frames).
void StepUntilLoaded(engine::TestHost& host, const ListItemUIController& list, size_t count) {
  for (int frame = 0; frame < 120 && list.GetListItemCell().size() < count; ++frame) host.Step();
}

void BM_InventoryOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    PrepareInventory(host, kOwned);
    engine::Transform* tab = HeroesTab(host);
    ListItemTabController* holder = nullptr;
    for (auto _ : state) {
      state.PauseTiming();
      if (holder) engine::Destroy(holder->gameObject());
      holder = game::management::ItemScreens::BuildInventory(tab);
      host.Step();
      state.ResumeTiming();
      holder->gameObject()->SetActive(true);
      host.Step();
      state.PauseTiming();
      host.Advance(ListItemUIController::kLoadDelay - 3 * host.step());
      state.ResumeTiming();
      StepUntilLoaded(host, *holder->listItemAll, kOwned);
      host.Step();  // laid out
    }
    if (!holder || holder->listItemAll->GetListItemCell().size() != kOwned)
      state.SkipWithError("the inventory did not show every piece");
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_InventoryOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_InventoryScrollFrame(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    PrepareInventory(host, kOwned);
    HeroesTab(host);
    ListItemTabController* holder =
        game::management::ItemScreens::BuildInventory(host.Get("/Canvas/Panels/HeroesTab")->transform());
    holder->gameObject()->SetActive(true);
    host.Advance(0.5);
    const engine::RectF view = holder->listItemAll->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const float x = view.CenterX();
    float y = view.CenterY();
    host.PointerDown(x, y);
    host.Step();
    float direction = -1.0f;
    int frame = 0;
    for (auto _ : state) {
      // Up and down the list, a long drag each way.
      if (++frame % 40 == 0) direction = -direction;
      y += direction * 12.0f;
      host.PointerMove(x, y);
      host.Step();
    }
    host.PointerUp(x, y);
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_InventoryScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopSceneOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    const int pieces = static_cast<int>(state.range(0));
    PrepareInventory(host, pieces);
    // The scene left is an empty one, so what is timed is the selling screen's own opening.
    engine::SceneManager::RegisterScene("BenchEmpty", [](engine::Scene&) {});
    for (auto _ : state) {
      state.PauseTiming();
      host.LoadScene("BenchEmpty");
      host.Step();
      state.ResumeTiming();
      host.LoadScene(game::management::ShopScene::kSceneName);
      host.Step();
      state.PauseTiming();
      host.Advance(ListItemUIController::kLoadDelay - 3 * host.step());
      state.ResumeTiming();
      const ListItemUIController& list = *game::management::SellItemController::GetInstance()->_listItemUI;
      StepUntilLoaded(host, list, static_cast<size_t>(pieces));
      host.Step();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_ShopSceneOpen)->Arg(50)->Arg(kOwned)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SellPopupOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    PrepareInventory(host, 10);
    stonewatch::test::OpenFreshHome(host);
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    const auto item =
        game::data::GameDataManager::GetInstance()->playerData->listItemAllModel.listItemModel.front();
    for (auto _ : state) {
      state.PauseTiming();
      if (engine::GameObject* made = app->popupByIDs[0].Get()) engine::Destroy(made);
      app->popupByIDs[0] = nullptr;
      host.Step();
      state.ResumeTiming();
      app->ShowPopupSellItems(item, 0, 500);
      host.Step();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_SellPopupOpen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
