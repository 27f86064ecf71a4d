// The item popup of the home screen, as a player opens it from the inventory: the CPU time of picking
// an item (the popup host's opening and the filling of its views) and of the frame that lays the popup
// out, on the settled home screen of a returning player. Three figures:
// - "Single": an unworn robe on its own;
// - "Comparison": a candidate bow beside the bow worn in the hero's weapon slot (two panels);
// - "UpgradePanel": the upgrade button of the single view, which opens and fills the upgrade panel.
// Between timed openings the popup is closed and the host's opening lock left to run out, untimed.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/management/items/PopupItemsController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::data::ItemModel;
using game::shell::GamePopupController;

/// The slots of a hero screen whose weapon slot holds `weapon`.
struct Slots : game::shell::HeroSlotsView {
  std::shared_ptr<ItemModel> GetCurWeapon() const override { return weapon; }
  std::shared_ptr<ItemModel> GetCurArmor() const override { return nullptr; }
  std::shared_ptr<ItemModel> GetCurArtifact() const override { return nullptr; }
  std::shared_ptr<ItemModel> weapon;
};

// Opens the home screen on `host` for a player past the tutorial and lets it settle.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

/// A new owned copy of content item `itemID` with stats on several lines.
std::shared_ptr<ItemModel> Own(int itemID, int level, int worn) {
  game::data::PlayerModel& model = *game::data::GameDataManager::GetInstance()->playerData;
  std::shared_ptr<ItemModel> item =
      model.AddNewItems(*game::data::GameDataManager::GetInstance()->GetItemWithId(itemID), 1, level)
          ->_itemModel;
  item->maxLevelUpgrade = 20;
  item->lvUpGold = 100;
  item->damage = 40;
  item->lvUpDamage = 4;
  item->atkRate = 1.2f;
  item->crit = 5;
  item->bloodBulf = 60;
  item->equip = worn;
  return item;
}

/// Closes the popup and lets the host's lock and the closing run out.
void CloseUntimed(engine::TestHost& host, GamePopupController& popups) {
  host.Advance(GamePopupController::kOpenLock);
  popups.ClosePopup();
  host.Advance(game::shell::PopupController::kHideDelay + 0.1);
}

void BM_ItemPopupOpen(benchmark::State& state, bool comparison) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    GamePopupController& popups = *GamePopupController::GetInstance();
    const int bow = 1;
    const int robe = 201;
    std::shared_ptr<ItemModel> item = Own(comparison ? bow : robe, 3, 0);
    Slots slots;
    slots.weapon = Own(bow, 8, 1);
    for (auto _ : state) {
      popups.SelectItem(item, comparison ? &slots : nullptr);
      host.Step();
      state.PauseTiming();
      if (!popups.popupItemDetail->activeSelf()) state.SkipWithError("the item popup did not open");
      CloseUntimed(host, popups);
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_ItemPopupOpen, Single, false)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_ItemPopupOpen, Comparison, true)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_ItemPopupUpgradePanel(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    GamePopupController& popups = *GamePopupController::GetInstance();
    std::shared_ptr<ItemModel> item = Own(201, 3, 0);
    popups.SelectItem(item, nullptr);
    host.Advance(1.0);
    auto& popup = *popups.popupItemDetail->GetComponent<game::management::PopupItemsController>();
    auto& panel = *popup.itemDetail->GetComponent<game::management::ItemDetailUIController>();
    engine::GameObject* upgrade = popup.itemUpgradeController->gameObject();
    for (auto _ : state) {
      panel.UpgradeAction();
      host.Step();
      state.PauseTiming();
      if (!upgrade->activeSelf()) state.SkipWithError("the upgrade panel did not open");
      upgrade->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_ItemPopupUpgradePanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
