#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ItemBonusPackUI.h"

namespace engine {
class Transform;
}

namespace game::data {
struct InAppModel;
}

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// The pack-offer screen of every paid pack but the gem packs: starter packs (20 to 29), bonus and
/// hero packs (30 to 39), special packs and the post-battle hero offers (40 to 99), sale-off packs
/// (300 to 399) and, in its subscription variant, the VIP pack (100). It shows one catalogue pack with
/// its name, text, sale percent, store price, the price before the sale and its reward cells, pages
/// through a list of packs where it has one, and starts the purchase. The grant router pays every
/// purchase once (goods, items, the pack's bookkeeping); this screen, when it shows the bought product,
/// shows the added goods, then closes or shows its claim panel 2.4 s later.
///
///   <name>                    PopupBonusPackUI (a panel; the popups add PopupController)
///     TextName, TextDes, TextSale, TextSale2, TextRealPrice
///     ItemCoinsAlone          ItemBonusPackUI: a pack of coins and nothing else
///     ListItem                the item area: ItemBonusCoins, ItemBonusGem, Items/ItemBonus0..
///     ButtonPrev, ButtonNext  paging
///     ButtonBuy/Text          the price (lblPrice); ButtonBuy/TextBuy (langBuy)
///     ButtonTerm              the terms of use
///     PopupClaim              the claim panel: Items/ItemBonus0.., ButtonClaim
class PopupBonusPackUI : public engine::ComponentOf<PopupBonusPackUI> {
 public:
  /// The app-wide popups' template names (entries 2, 3, 4 and 9 of the popup table).
  static constexpr const char* kPopupBonusPack = "PopupBonusPack";
  static constexpr const char* kPopupBonusStartPack = "PopupBonusStartPack";
  static constexpr const char* kPopupBonusSpecialPack = "PopupBonusSpecialPack";
  static constexpr const char* kPopupBonusIAPPack = "PopupBonusIAPPack";
  /// The starter pack the starter popup shows.
  static constexpr int kStarterPackID = 20;
  /// Opening by an id at or above this one pages the sale-off packs.
  static constexpr int kFirstSaleOffPackID = 300;
  /// The pack of the bonus list left out once the player owns main hero 4.
  static constexpr int kHero4PackID = 36;
  /// Seconds from a purchase with items to the claim panel.
  static constexpr float kClaimDelay = 2.4f;

  /// Builds a pack panel named `name` under `parent` (inactive, like every template), wired: its
  /// labels, reward cells, paging, buy and terms buttons and its claim panel. The popups, the VIP
  /// popup's subscription panel and the shop's featured box are made of it.
  static PopupBonusPackUI* MakePanel(const std::string& name, engine::Transform* parent);
  /// Registers the four app-wide pack popups in the popup registry; registering again replaces them.
  static void Register();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Shows one pack record: name, text, sale, prices and reward cells. Null shows nothing new.
  void SetBonusPackData(const std::shared_ptr<data::InAppModel>& bonusModel);
  /// Shows one pack record alone, the paging buttons hidden (the popups opened on a record).
  void ShowSinglePack(const std::shared_ptr<data::InAppModel>& pack);
  /// Opens by pack id: 300 or more pages the sale-off packs from the pack with that id; any other id
  /// shows that pack alone (paging hidden) and is remembered in `bonusIAPPack`.
  void SetBonusIAPPack(int bonusPack);
  /// Pages the bonus packs (30 to 39, without pack 36 once main hero 4 is owned) from
  /// `numbBonusPackOpen` modulo their count while no index is chosen yet.
  void SetBonusPack(int numbBonusPackOpen);
  /// Pages the special packs (40 to 59) from the first while no index is chosen yet.
  void SetSpecialPack();
  /// Shows entry `curBonusPack` of `listBonusPack` (when it exists) with the paging buttons.
  void ShowBonusPack();
  /// Paging: the next pack (after the last, the first); the previous one (before the first, the last).
  void NextPackAction();
  void PrevPackAction();
  /// The buy button: starts the store purchase of the pack on show and logs its buy event.
  void BuyPackBonus();
  /// The terms-of-use button.
  void TermOfUseAction();
  /// The purchase layer's success event: only for the product on show, shows what was paid.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);
  /// Fills and shows the claim panel with the pack's items, then raises `OnBuyBonusPakSuccess`.
  void ShowPopupClaim();
  /// The claim panel's button: hides the panel and closes the popup.
  void ClaimAction();

  /// Raised when the claim panel is shown.
  engine::EventToken SubscribeOnBuyBonusPakSuccess(engine::Delegate<> handler);
  void UnsubscribeOnBuyBonusPakSuccess(engine::EventToken token);
  engine::Event<> OnBuyBonusPakSuccess;

  /// The buy event of a pack id's range ("starter_pack_buy", ...); empty for ids without one.
  static std::string BuyEventOf(int packID);
  /// A price in the "0.##" format after "$" ("$9.98", "$5", "$4.5").
  static std::string DollarText(double price);
  /// The sale percent as plain number text (50, 12.5).
  static std::string SaleText(float salePecent);

  /// The pack on show; null until one is set.
  std::shared_ptr<data::InAppModel> bonusModel;
  /// The packs paged through (a copy of the catalogue's list), empty when not paging.
  std::vector<std::shared_ptr<data::InAppModel>> listBonusPack;
  /// Index into `listBonusPack`; −1 until one is chosen.
  int curBonusPack = -1;
  /// The last pack id below 300 the popup was opened on; 0 until then and once its purchase is booked.
  int bonusIAPPack = 0;
  /// The subscription variant (shows pack 100, no paging).
  bool isPackSubscribe = false;
  /// The store product this screen asked the store for and has not seen paid yet; empty when none.
  std::string buyProduct;

  engine::ObjectRef<IAPMoneyController> purchaseService;

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblDes;
  engine::ObjectRef<engine::ui::Text> lblPrice;
  engine::ObjectRef<engine::ui::Text> lblRealPrice;
  engine::ObjectRef<engine::ui::Text> lblSale;
  engine::ObjectRef<engine::ui::Text> lblSale2;
  engine::ObjectRef<engine::ui::Text> lblDetail;
  engine::ObjectRef<engine::ui::Text> langPrice;
  engine::ObjectRef<engine::ui::Text> langBuy;
  engine::ObjectRef<engine::ui::Text> langBuyNow;
  engine::ObjectRef<ItemBonusPackUI> itemBonusCoins;
  engine::ObjectRef<ItemBonusPackUI> itemBonusGem;
  std::vector<engine::ObjectRef<ItemBonusPackUI>> listItemBonus;
  std::vector<engine::ObjectRef<ItemBonusPackUI>> listItemBonusClaim;
  engine::ObjectRef<ItemBonusPackUI> itemCoinsAlone;
  engine::ObjectRef<engine::GameObject> listItem;
  engine::ObjectRef<engine::GameObject> popupClaim;
  engine::ObjectRef<engine::GameObject> iconVip;
  engine::ObjectRef<engine::ui::Button> btnNext;
  engine::ObjectRef<engine::ui::Button> btnPrev;

 private:
  /// Waits `kClaimDelay`, then shows the claim panel.
  engine::Routine ClaimLater();
  void Listen();
  void StopListening();
  engine::ObjectRef<IAPMoneyController> listening_;
  engine::EventToken success_;
};

}  // namespace game::shop
