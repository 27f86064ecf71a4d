#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
class BonusItems;
struct BlackMarketItemModel;
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::shop {
class TreaSureModel;
}

namespace game::shell {

/// The app-wide item-detail popup: five panels (item, main hero, ally, loot box, recipe), of which each
/// operation shows exactly one and fills it. The panels' components implement the views of
/// "game/shell/popups/PopupViews.h".
class DetailGameItemController : public engine::ComponentOf<DetailGameItemController> {
 public:
  /// The black-market offer with an id; set when the black market registers its screens at start-up,
  /// empty otherwise (then black-market entries show nothing and are logged).
  static inline services::ResetOnNewRun<std::function<std::optional<data::BlackMarketItemModel>(int offerID)>>
      findBlackMarketItem;

  /// Shows whatever a reward entry points at; kinds without a panel leave the popup as it was.
  void ShowGameItemDetail(const data::BonusItems& entry);
  void ShowItemDetail(const std::shared_ptr<data::ItemModel>& item);
  void ShowCraftDetail(const std::shared_ptr<data::CraftModel>& recipe);
  void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count);

  engine::ObjectRef<engine::GameObject> itemDetailObj;
  engine::ObjectRef<engine::GameObject> heroDetailObj;
  engine::ObjectRef<engine::GameObject> alliesDetailObj;
  engine::ObjectRef<engine::GameObject> lootBoxDetail;
  engine::ObjectRef<engine::GameObject> recipeDetail;
};

}  // namespace game::shell
