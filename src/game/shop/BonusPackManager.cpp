#include "game/shop/BonusPackManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/PlayerManager.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<BonusPackManager>;

}  // namespace

BonusPackManager* BonusPackManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<BonusPackManager>();
    made->ds = data::PlayerManager::GetInstance()->ds;
    made->GetlistBonuspackDBModel();
    return made;
  });
}

void BonusPackManager::ResetInstance() { Holder::Reset(); }

void BonusPackManager::GetlistBonuspackDBModel() {
  if (startPack || !ds) return;
  for (data::BonusPackDBModel& row : ds->ReadAll<data::BonusPackDBModel>()) {
    auto held = std::make_shared<data::BonusPackDBModel>(std::move(row));
    if (held->id == kStartPackId) {
      startPack = std::move(held);
    } else {
      bonusPack = std::move(held);
    }
  }
}

int BonusPackManager::SaveBonusPackDBModel(const data::BonusPackDBModel& row) {
  if (!ds) return 0;
  const int written = ds->Update(row);
  // The rows ship with the database; one that is missing can't be made here, but the lost timer is
  // said rather than passed over.
  if (written == 0)
    engine::Log::Error("BonusPackManager: no bonus-pack row " + std::to_string(row.id) + " to save");
  return written;
}

}  // namespace game::shop
