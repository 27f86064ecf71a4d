/*
 * Shows one black-market offer in the detail popup and sells it. ShowGameItemDetail keeps the
 * offer and the cell it came from, writes price and sale, and lets ShowReward pick the one panel
 * that suits the reward's kind. BuyItem checks the price, asks the player, and on a yes pays,
 * claims the reward, resets the cell and closes the popup. The answer can come after the popup or
 * the cell is gone, so the callbacks hold references that they test before use.
 */
#include "game/shop/DetailBlackMarketItem.h"

#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/BlackMarketPurchase.h"
#include "game/shop/ItemBlackMarketUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using Kind = data::BonusItems::BonusItemType;

void Log(const std::string& line) { engine::Log::Error("DetailBlackMarketItem: " + line); }

template <class Ref>
void ShowEach(const std::vector<Ref>& objects, bool show) {
  for (const Ref& object : objects) {
    if (engine::GameObject* shown = object.Get()) shown->SetActive(show);
  }
}

void SetEach(const std::vector<engine::ObjectRef<engine::ui::Text>>& labels, const std::string& text) {
  for (const auto& label : labels) {
    if (engine::ui::Text* shown = label.Get()) shown->text = text;
  }
}

// A stream drops trailing zeros, so 30 gives "30" and 12.5 gives "12.5", where std::to_string
// would give "30.000000".
std::string Percent(float sale) {
  std::ostringstream text;
  text << sale;
  return text.str();
}

/// Shows `panel` alone among the five and answers its view, or null (logged) when it has none.
template <class View>
View* ShowOnly(DetailBlackMarketItem& popup, const engine::ObjectRef<engine::GameObject>& panel,
               const char* panelName) {
  // Panels are told apart by the address of their field, so the caller must pass one of these five
  // members itself. A copy of the reference would match none of them and hide them all.
  for (const auto* each : {&popup.itemDetailObj, &popup.heroDetailObj, &popup.alliesDetailObj,
                           &popup.lootBoxDetail, &popup.recipeDetail}) {
    if (engine::GameObject* object = each->Get()) object->SetActive(each == &panel);
  }
  // By now the other panels are off, so a missing view leaves the popup without a detail panel and
  // the log line tells which one was wanted.
  View* view = panel ? panel->GetComponent<View>() : nullptr;
  if (!view) Log(std::string("the popup has no ") + panelName + " panel");
  return view;
}

// Each case looks up its record before calling ShowOnly, so an unknown id is logged and the panels
// stay as they were.
void ShowReward(DetailBlackMarketItem& popup, const data::BonusItems& reward) {
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  const std::string id = std::to_string(reward.itemID);
  switch (reward.bonusItemTypes) {
    // These four kinds share one item lookup and one panel.
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material: {
      std::shared_ptr<data::ItemModel> item = hub->GetItemWithId(reward.itemID);
      if (!item) return Log("no item with id " + id);
      if (auto* view = ShowOnly<shell::ItemDetailPanel>(popup, popup.itemDetailObj, "item"))
        view->SetItemDetail(item, nullptr);
      return;
    }
    case Kind::AllyHero: {
      auto ally = hub->GetAlliesHeroWithID(reward.itemID);
      if (!ally) return Log("no ally with id " + id);
      if (auto* view = ShowOnly<shell::AllyDetailPanel>(popup, popup.alliesDetailObj, "ally"))
        view->SetHeroData(ally, 0);
      return;
    }
    case Kind::MainHero: {
      auto hero = hub->GetMainHeroWithId(reward.itemID);
      if (!hero) return Log("no main hero with id " + id);
      if (auto* view = ShowOnly<shell::HeroDetailPanel>(popup, popup.heroDetailObj, "hero"))
        view->SetHeroData(hero);
      return;
    }
    case Kind::LootBox: {
      // Loot boxes come from their own manager, not from the game data hub that serves items,
      // allies and heroes.
      auto box = LootBoxManager::GetInstance()->GetTreaSureModelWithID(reward.itemID);
      if (!box) return Log("no loot box with id " + id);
      if (auto* view = ShowOnly<shell::LootBoxPanel>(popup, popup.lootBoxDetail, "loot-box"))
        view->SetLootBoxData(box, 0, false);
      return;
    }
    case Kind::Recipe: {
      auto recipe = management::CraftManager::GetInstance()->GetCraftModelByID(reward.itemID);
      if (!recipe) return Log("no recipe with id " + id);
      if (auto* view = ShowOnly<shell::RecipeDetailPanel>(popup, popup.recipeDetail, "recipe"))
        view->SetRecipeDetail(recipe);
      return;
    }
    default:
      // Raid tickets and the other kinds have no panel: the popup stays as it was.
      return;
  }
}

// Prefers the popup's controller, so its own closing runs; an object without one is just switched
// off.
void ClosePopupOf(engine::GameObject& object) {
  if (auto* popup = object.GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    object.SetActive(false);
  }
}

}  // namespace

void DetailBlackMarketItem::ShowGameItemDetail(const std::shared_ptr<data::BlackMarketItemModel>& entry,
                                               ItemBlackMarketUI* cell) {
  // Stored even when null: a null offer leaves the display alone but makes BuyItem do nothing.
  curItem = entry;
  itemSelect = cell;
  if (!entry) return;
  // An offer shows one currency, coins when coinsOnly is set and gems otherwise. Only that
  // currency's labels get the new price; the others keep their old text.
  ShowEach(gemObj, !entry->coinsOnly);
  ShowEach(coinObj, entry->coinsOnly);
  SetEach(entry->coinsOnly ? lblCoins : lblGems,
          services::MPHelper::FormatGameMoney(static_cast<double>(ItemBlackMarketUI::OfferPrice(*entry))));
  // The popup tells the reward's own sale; the cell tells the offer's.
  ShowEach(saleObj, entry->items.sale > 0);
  // Written even without a sale, when the objects in saleObj are hidden. A sale of 20 reads
  // "-20%".
  SetEach(lblSale, "-" + Percent(entry->items.sale) + "%");
  ShowReward(*this, entry->items);
}

void DetailBlackMarketItem::BuyItem() {
  if (!curItem) return;
  // The callback shares ownership of this offer, so the one asked about is the one claimed, even
  // if the popup is given another offer while the question is open.
  const std::shared_ptr<data::BlackMarketItemModel> entry = curItem;
  const blackmarket::Price price = blackmarket::OfferPrice(*entry);
  // Tested before asking, so the player is not asked to confirm a price that can't be paid.
  if (!blackmarket::CanPay(price)) return;
  // The callback may run after the popup is destroyed; this reference then tests false, where a
  // captured this would dangle.
  const engine::ObjectRef<DetailBlackMarketItem> self(this);
  blackmarket::Ask(blackmarket::OfferQuestion(price), [self, entry, price] {
    engine::ObjectRef<ItemBlackMarketUI> cell;
    // With the popup gone the cell stays empty: the payment and the claim still go ahead, and
    // there is just no cell to reset.
    if (self) cell = self->itemSelect;
    const bool paid = blackmarket::Pay(
        price, [entry] { data::GameItemManager::GetInstance()->ClaimBlackMarketItem(*entry); },
        [cell] {
          if (ItemBlackMarketUI* shown = cell.Get()) shown->ResetItemAfterBuy();
        });
    // A payment that did not go through leaves the popup open on the offer.
    if (paid && self) ClosePopupOf(*self->gameObject());
  });
}

}  // namespace game::shop
