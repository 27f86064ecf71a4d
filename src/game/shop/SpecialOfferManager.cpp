/*
 * Keeps the special offers' content and the player's draw row in one shared object, so that
 * whoever shows the draw and whoever saves it work on the same data. The first `GetInstance` runs
 * `Init` before it hands the object out, so content and row are both set by then. Saving is a
 * separate step: a change to the held row alone writes nothing to the database.
 */
#include "game/shop/SpecialOfferManager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/PlayerManager.h"
#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<SpecialOfferManager, services::ResetScope::Launch>;

// The row a database without one starts from.
constexpr int kFirstRowId = 1;

}  // namespace

SpecialOfferManager* SpecialOfferManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<SpecialOfferManager>();
    made->Init();
    return made;
  });
}

void SpecialOfferManager::ResetInstance() { Holder::Reset(); }

void SpecialOfferManager::Init() {
  listSpecialOfferModel = services::FileUtils::LoadJsonFile<data::ListSpecialOfferModel>(kSpecialPackAsset);
  if (!listSpecialOfferModel)
    throw std::runtime_error(std::string(kSpecialPackAsset) + ": the special offers could not be read");
  engine::Log::Info("Number special offer: " +
                    std::to_string(listSpecialOfferModel->listSpecialModel.size()));
  ds = data::PlayerManager::GetInstance()->ds;
  specialOfferDBModel.reset();
  if (ds) {
    std::vector<data::SpecialOfferDBModel> rows = ds->ReadAll<data::SpecialOfferDBModel>();
    if (!rows.empty())
      specialOfferDBModel = std::make_shared<data::SpecialOfferDBModel>(std::move(rows.front()));
  }
  // Covers an empty table as well as a missing database, so readers find a row either way. Nothing
  // is written here.
  if (!specialOfferDBModel) {
    specialOfferDBModel = std::make_shared<data::SpecialOfferDBModel>();
    specialOfferDBModel->id = kFirstRowId;
  }
}

void SpecialOfferManager::SaveSpecialDBModel(const data::SpecialOfferDBModel& item) {
  if (!ds) {
    engine::Log::Error("SpecialOfferManager: no database; the special offers' draw is not saved");
    return;
  }
  ds->SaveRow(item);
}

}  // namespace game::shop
