#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::data {
struct PlayerDataModel;
}

namespace game::shop {

class PopupLootBoxInfo;
class TreaSureModel;

/// A loot-box cell: the box's name and closed picture, its prices for one and for ten openings, and,
/// in the coin and gem cells of the shop, the player's free daily boxes of that kind with their
/// cool-down. The shop's section lists one per box; the loot-box popup shows the box it opens in one
/// (whose buy buttons are the popup's); the treasure lesson opens its box through one. Main thread
/// only.
class LootBoxItemUI : public engine::ComponentOf<LootBoxItemUI> {
 public:
  /// Which free daily boxes the cell offers: Coins and Gem cells offer theirs, the others none.
  enum class LootBoxType : int32_t { Coins = 0, Gem = 1, Allies = 2, Other = 3 };

  /// Seconds a free box of the cell's kind waits after the last one.
  static constexpr int kCoinsCoolDown = 300;
  static constexpr int kGemCoolDown = 600;
  static constexpr const char* kMaximumFreeToday = "Maximum free today";
  static constexpr const char* kFreeReady = "Free";
  static constexpr const char* kFreeIn = "Free: ";

  /// What an opening of some boxes costs: an amount of gems or of coins.
  struct Price {
    bool gems = false;
    int32_t amount = 0;
    bool operator==(const Price&) const = default;
  };
  /// The price of `numb` openings of `box`: one opening costs `x1Gem` gems when that is above 0, else
  /// `x1Coin` coins; any other count costs the multiple opening's price, `x10Gem` gems when that is
  /// above 0, else `x10Coin` coins. What the cells show, what the question asks and what is taken all
  /// come from here.
  static Price PriceOf(const TreaSureModel& box, int numb);
  /// True when `player` holds at least `price`.
  static bool CanPay(const data::PlayerDataModel& player, const Price& price);
  /// The not-enough-gems or not-enough-coins alert for `price`.
  static void ShowNotEnough(const Price& price);

  /// The closed and the opened picture of a box's kind; null when the picture registry does not exist
  /// or has no picture for that kind.
  static const engine::Sprite* ClosedPicture(const TreaSureModel& box);
  static const engine::Sprite* OpenedPicture(const TreaSureModel& box);

  /// Sets the labels to the localized "FREE", "open_x1_box" and "open_x10_box" and redraws.
  void OnEnable() override;

  /// Sets the box and redraws the cell.
  void SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox);
  /// The box shown (null before one is set).
  const std::shared_ptr<TreaSureModel>& GetCurrentTreasureModel() const { return treasureModel; }
  const std::shared_ptr<TreaSureModel>& GetTreasureInfo() const { return treasureModel; }
  /// The popup on this box with nothing opened (the scene host's loot-box request with count 0).
  void LootBoxInfo();
  void BuyLootBoxes();
  /// A free daily box, when one may be opened now: the scene host's free-box request for this cell,
  /// reported as "open_treasure_{id}" with "free" 1 and "numb" 1. Nothing otherwise.
  void OpenFreeLootBox();
  /// Buying `numb` openings: the not-enough alert when the player cannot pay (reported as
  /// "open_treasure_{id}_fail"); a gem price first asks "open_lootbox_msg" in the app-wide confirm
  /// popup; then `OpenLootBox()`.
  void OpenLootBox(int numb);
  /// Starts the bought opening of `numbLootBoxOpen` boxes (reported as "open_treasure_{id}_success"):
  /// in the popup the cell belongs to when it is shown, else through the scene host's loot-box request;
  /// the popup takes the price. Clears the tutorial flag.
  void OpenLootBox();
  /// The tutorial's opening: the loot-box popup shows the cell's box for one free opening with the
  /// tutorial flag; reports "open_treasure_{id}_success" and counts the box under
  /// "open_lootBox_" + id. Nothing without a box or a popup.
  void OpenLootBoxTutorial();
  /// Redraws name, picture, the free boxes' state (Coins and Gem cells) and the prices.
  void ReloadData();

  /// The free cool-down of this cell's kind, in seconds (0 for cells without free boxes).
  int FreeCoolDown() const;
  /// True for the cells that offer free daily boxes.
  bool OffersFreeBoxes() const;

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgLootBox;
  /// The one-opening and ten-opening prices, in gems or in coins; the ten-opening groups are optional.
  engine::ObjectRef<engine::GameObject> gemObj;
  engine::ObjectRef<engine::ui::Text> _txtGemCost;
  engine::ObjectRef<engine::GameObject> CoinsObj;
  engine::ObjectRef<engine::ui::Text> _txtCoinCost;
  engine::ObjectRef<engine::GameObject> gemX10Obj;
  engine::ObjectRef<engine::GameObject> coinX10Obj;
  engine::ObjectRef<engine::ui::Text> _txtGemCostx10;
  engine::ObjectRef<engine::ui::Text> _txtCoinCostx10;
  /// The free box's state: "Maximum free today", "Free", "Free: " and the time left, or nothing.
  engine::ObjectRef<engine::ui::Text> lblTime;
  engine::ObjectRef<engine::ui::Button> btnFree;
  engine::ObjectRef<engine::ui::Text> txtFree;
  engine::ObjectRef<engine::ui::Text> lblOpenBoxesX1;
  engine::ObjectRef<engine::ui::Text> lblOpenBoxesX10;
  LootBoxType curLootboxType = LootBoxType::Other;
  /// The box shown.
  std::shared_ptr<TreaSureModel> treasureModel;
  /// The countdown to the next free box, while one runs.
  engine::RoutineHandle _counterTimer;
  /// A free box may be opened now.
  bool canOpen = true;
  /// Seconds left of the cool-down; -1 before one was counted.
  float _timeCounterReset = -1;
  /// Openings asked for by the last buy.
  int numbLootBoxOpen = 0;
  /// The next bought opening is the tutorial's.
  bool lootBoxTutorial = false;
  /// The popup this cell belongs to or opens in (the popup's own cell, the treasure lesson's); when
  /// unset, the loot-box popup of the scene's popup host.
  engine::ObjectRef<PopupLootBoxInfo> popupLootBoxInfo;

 private:
  /// Shows the free box's state from the player row and starts the countdown when it cools down.
  void ReloadFreeBox(const data::PlayerDataModel& player);
  void ShowPrices();
  engine::Routine CountDown();
  void ShowFreeButton(bool show);
};

}  // namespace game::shop
