#pragma once

#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::online {

/// The row classes of the hosted-database mirror, in the order of its first sync. They are the only
/// rows the mirror and its pending-upload cache read back: a table name from the database or the cache
/// file becomes a row class only through this list.
using MirrorRowTypes =
    std::tuple<data::AllyHeroesDBModel, data::BlackMarketDBModel, data::BonusPackDBModel, data::CastleDBModel,
               data::CraftDBModel, data::GameStageDBModel, data::ItemsDBModel, data::LootBoxDBModel,
               data::MainHeroesDBModel, data::PlayerDataModel, data::PlayerQuestData, data::ZoneDBModel>;

/// One downloaded row, or nothing for a value that could not be read back.
using MirrorRow =
    std::variant<std::monostate, data::AllyHeroesDBModel, data::BlackMarketDBModel, data::BonusPackDBModel,
                 data::CastleDBModel, data::CraftDBModel, data::GameStageDBModel, data::ItemsDBModel,
                 data::LootBoxDBModel, data::MainHeroesDBModel, data::PlayerDataModel, data::PlayerQuestData,
                 data::ZoneDBModel>;

/// Calls `visit.template operator()<T>()` for each mirrored row class, in first-sync order.
template <class F>
void ForEachMirrorTable(F&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (visit.template operator()<std::tuple_element_t<I, MirrorRowTypes>>(), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<MirrorRowTypes>>());
}

/// Calls `visit.template operator()<T>()` for the mirrored row class whose table is `tableName`;
/// false (and no call) when none is.
template <class F>
bool WithMirrorTable(std::string_view tableName, F&& visit) {
  bool found = false;
  ForEachMirrorTable([&]<class T>() {
    if (!found && T::Mapping().TableName() == tableName) {
      found = true;
      visit.template operator()<T>();
    }
  });
  return found;
}

}  // namespace game::online
