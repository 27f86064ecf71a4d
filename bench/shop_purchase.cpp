// Cost of one purchase from the buy call to the store's confirmation: the purchase layer asks the store
// (a double that approves at once), the grant router checks the signed receipt, grants the gems, keeps
// the accounts, writes the goods, the player row and the transaction's record in one commit to the real
// database file, and confirms the transaction. A headless run on a temporary data folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/IapGrantRouter.h"
#include "platform/StoreDouble.h"
#include "support/GameReset.h"

namespace {

void BM_PurchaseThroughTheRouter(benchmark::State& state) {
  stonewatch::test::GameReset reset;
  {
    engine::TestHost host;
    engine::GameObject::Create(game::data::GameTextAssets::kTemplateName)
        ->AddComponent<game::data::GameTextAssets>()
        ->LoadFromResources();
    host.Step();
    game::data::GameDataManager::GetInstance();
    game::shop::IapGrantRouter::Get().RegisterKind(
        {"gem", 1, 9, true, [](game::shop::IapGrantContext& context) {
           game::data::PlayerManager::GetInstance()->_playerdata->IncreaseDiamond(
               context.pack.gem, game::data::CurrencyDestination::IAP);
           context.payout.gems = context.pack.gem;
         }});
    auto store = std::make_unique<platform::StoreDouble>();
    platform::StoreDouble* double_ = store.get();
    platform::Store::Set(std::move(store));
    auto* layer = engine::GameObject::Create("IAP")->AddComponent<game::shop::IAPMoneyController>();
    host.Step();
    int paid = 0;
    layer->OnIapSuccess += [&paid](std::shared_ptr<game::shop::Tariff>, game::shop::IapPayout) { ++paid; };
    for (auto _ : state) {
      layer->BuyConsumable("tavrel.linesorve.pack1");
    }
    if (paid != state.iterations() || !double_->pending.empty())
      state.SkipWithError("a purchase was not paid");
    state.counters["paid"] = paid;
    host.Step();
  }
}
BENCHMARK(BM_PurchaseThroughTheRouter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
