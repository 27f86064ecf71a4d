// The black-market section on a canvas of its own, over a new player's game with the app-wide
// controller (its confirm popup and alerts): a content table written by the test, the wall clock
// frozen, the draws seeded.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/shop/BlackMarket.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/BlackMarketScreens.h"
#include "game/shop/ItemBlackMarketUI.h"
#include "game/shop/ShopTestSupport.h"

namespace game::shop::testing {

/// An entry of the test table: a raid-ticket reward of `tickets`, so a purchase is seen in the row.
inline std::shared_ptr<data::BlackMarketItemModel> Offer(int id, int coins, int gem, int coinSale = 0,
                                                         int gemSale = 0, float sale = 0, int tickets = 1) {
  auto entry = std::make_shared<data::BlackMarketItemModel>();
  entry->itemID = id;
  entry->coins = coins;
  entry->gem = gem;
  entry->coinSale = coinSale;
  entry->gemSale = gemSale;
  entry->sale = sale;
  entry->items.itemID = -1;
  entry->items.numbItems = tickets;
  entry->items.itemName = "Raid Ticket";
  entry->items.bonusItemTypes = data::BonusItems::BonusItemType::RaidTicket;
  return entry;
}

/// Refreshes every 600 s for 10 gems, doubling; three default slots and two to buy (500 coins, then
/// 50 gems); eight priced entries, ids 11 to 18.
inline std::shared_ptr<data::BlackMarketModel> TestTable() {
  auto table = std::make_shared<data::BlackMarketModel>();
  table->resetTime = 600;
  table->resetCost = 10;
  table->nextResetCost = 2;
  table->defaultSlot = 3;
  table->slotExpand = 2;
  table->listSlotPruchase = {{1, 500, 0}, {2, 0, 50}};
  for (int id = 11; id <= 18; ++id) table->listItems.push_back(Offer(id, 1000, 10, 100, 1, 10));
  return table;
}

class BlackMarketBed {
 public:
  static constexpr const char* kSection = "BlackMarketCanvas/Column/BlackMarket";

  BlackMarketBed() {
    // On a whole second, as the stored start keeps no fractions.
    engine::Clock::SetFixed(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    engine::Random::InitState(54);
    // The placeholder art, so the cells' pictures are set.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    data::GamePrefabsManager::findItemWithId = [](int id) {
      return data::GameDataManager::GetInstance()->GetItemWithId(id);
    };
    host().Step();
    // A normal player: the VIP prices are asked for where they are tested.
    player().vipLevel = 1;
    market()->GetBlackMarketModel();
    market()->blackMarketModel = TestTable();
  }
  ~BlackMarketBed() { engine::Clock::Reset(); }
  BlackMarketBed(const BlackMarketBed&) = delete;
  BlackMarketBed& operator=(const BlackMarketBed&) = delete;

  static BlackMarketManager* market() { return BlackMarketManager::GetInstance(); }
  data::BlackMarketDBModel& row() { return *market()->blackmarketDBModel; }
  data::BlackMarketModel& table() { return *market()->blackMarketModel; }
  engine::TestHost& host() { return shop.host(); }
  data::PlayerDataModel& player() { return shop.player(); }

  /// The section built (and so shown) on a canvas of its own: a screen that has not yet restored.
  BlackMarket& Show() {
    if (canvas_) engine::Destroy(canvas_);
    host().Step();
    canvas_ = engine::ui::UIFactory::CreateCanvas("BlackMarketCanvas");
    engine::ui::RectTransform* column =
        engine::ui::UIFactory::CreateRect("Column", canvas_->transform(), {}, {1000, 1900});
    screen_ = BlackMarketScreens::BuildSection(column->transform(), 980);
    host().Step();
    return *screen_;
  }
  /// The same screen hidden and shown again.
  void Reshow() {
    screen_->gameObject()->SetActive(false);
    screen_->gameObject()->SetActive(true);
    host().Step();
  }
  BlackMarket& screen() { return *screen_; }

  /// The path of cell `index` of the section.
  static std::string Cell(size_t index) {
    return std::string(kSection) + "/Cells/ItemBlackMarket" + std::to_string(index);
  }
  ItemBlackMarketUI& CellAt(size_t index) { return *screen_->listItemBlackMarketUI.at(index); }
  /// The ids on offer, in slot order, as the cells show them.
  std::vector<int> Shown() {
    std::vector<int> ids;
    for (auto& cell : screen_->listItemBlackMarketUI) {
      if (cell && cell->gameObject()->activeSelf() && cell->curItem) ids.push_back(cell->curItem->itemID);
    }
    return ids;
  }
  /// Index of the cell showing the buy-a-slot face; −1 when none shows it.
  int AddSlotCell() {
    for (size_t i = 0; i < screen_->listItemBlackMarketUI.size(); ++i) {
      ItemBlackMarketUI& cell = CellAt(i);
      if (cell.gameObject()->activeSelf() && cell.exPandObj->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  /// The black-market row as the database holds it.
  data::BlackMarketDBModel Stored() {
    host().Step();
    return market()->ds->ReadAll<data::BlackMarketDBModel>().front();
  }
  /// The player row as the database holds it.
  data::PlayerDataModel StoredPlayer() {
    host().Step(2);
    return *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
  }
  /// A period that began `secondsAgo` before now, holding `ids`.
  void StorePeriod(const std::string& ids, int secondsAgo, int slotsBought = 0) {
    row().openTime = data::TimeText::FormatDateTime(engine::Clock::Now() - std::chrono::seconds(secondsAgo));
    row().listItemID = ids;
    row().slotExpand = slotsBought;
    row().numbReset = 2;
    market()->SaveBlackMarketDBModel(row());
  }

  bool Shown(const engine::ObjectRef<engine::GameObject>& popup) { return popup && popup->activeSelf(); }
  bool ConfirmShown() { return Shown(shop.app().popupConfirm); }
  std::string ConfirmText() { return host().TextOf("MainController/PopupConfirm/Panel/TextContent"); }
  bool Yes() { return host().Click("MainController/PopupConfirm/Panel/ButtonYes"); }
  bool No() { return host().Click("MainController/PopupConfirm/Panel/ButtonNo"); }
  /// Puts the alerts and the question away.
  void Dismiss() {
    for (auto* popup : {&shop.app().popupConfirm, &shop.app().popupNoGem, &shop.app().popupNoMoney})
      if (engine::GameObject* shown = popup->Get()) shown->SetActive(false);
    host().Step();
  }

  ShopBed shop;

 private:
  engine::GameObject* canvas_ = nullptr;
  BlackMarket* screen_ = nullptr;
};

}  // namespace game::shop::testing
