/*
 * Fills the offer's labels each time the popup is enabled and turns a press of the buy button into
 * a store request for the catalogue's VIP pack. The request and its result are separate steps:
 * BuyAction only asks, and OnIapSuccess later reacts to the purchase layer's event. The
 * subscription behind that event is held as a pair, the layer in listening_ and its token in
 * token_, which OnEnable sets and OnDisable uses up. Without a main controller or a layer the
 * captions are still filled, but nothing is subscribed.
 */
#include "game/shop/PopupSubscribeUI.h"

#include <string>

#include "engine/core/Log.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/DetailSubscribeControl.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// An unassigned label is skipped, so a template lacking one of the texts still gets the others.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Only the amount is coloured: for "500" and "sub_gift1" the result is 500 in yellow, a space,
// then the translation in the label's own colour.
std::string Yellow(const char* amount, const char* key) {
  return std::string("<color=\"yellow\">") + amount + "</color> " + Localized(key);
}

}  // namespace

void PopupSubscribeUI::OnEnable() {
  SetText(langGift1, Yellow("500", "sub_gift1"));
  SetText(langGift2, Yellow("100", "sub_gift2"));
  SetText(langGift3, Yellow("3500", "sub_gift3"));
  SetText(langGift4, Yellow("50%", "sub_gift4"));
  SetText(langGift5, Yellow("20%", "sub_gift5"));
  SetText(langGift6, "<color=\"yellow\"> " + Localized("sub_gift6") + "</color>");
  SetText(langTerm,
          services::MPHelper::FormatArgs(Localized("sub_term"), {"<b><color=\"orange\">", "</color></b>",
                                                                 "<b><color=\"orange\">", "</color></b>"}));
  SetText(langAppleBuyInfo, Localized("sub_google_info"));

  // The purchase layer lives on the app-wide controller; without one the catalogue's price serves.
  IAPMoneyController* layer = shell::MainController::Exists() ? IAPMoneyController::Instance() : nullptr;
  SetText(lblPrice, DetailSubscribeControl::MonthlyPrice(layer));
  // Drops any earlier subscription before making a new one, so enabling twice in a row cannot
  // leave two handlers that would each show the same payout.
  OnDisable();
  if (layer) {
    token_ = layer->OnIapSuccess += engine::Bind(this, &PopupSubscribeUI::OnIapSuccess);
    // Remembers which layer issued the token, because OnDisable must remove it from that same
    // layer and not from whichever instance exists by then.
    listening_ = layer;
  }
}

void PopupSubscribeUI::OnDisable() {
  if (IAPMoneyController* layer = listening_.Get()) layer->OnIapSuccess -= token_;
  listening_ = nullptr;
}

void PopupSubscribeUI::BuyAction() {
  IAPMoneyController* layer = shell::MainController::Exists() ? IAPMoneyController::Instance() : nullptr;
  if (!layer) {
    shell::NotAvailableYet("PopupSubscribeUI: the purchase layer");
    return;
  }
  // The subscription is bought as every pack is, by its catalogue product: the layer's
  // `BuySubscription` asks for a sample id the catalogue never registers, which the store refuses.
  const std::shared_ptr<Tariff> tariff = layer->GetTarrifWithID(DetailSubscribeControl::kVipPackID);
  // An id the catalogue lacks ends here with a log entry, since there would be no product id to
  // hand to the store.
  if (!tariff) {
    engine::Log::Error("PopupSubscribeUI: the catalogue has no VIP pack " +
                       std::to_string(DetailSubscribeControl::kVipPackID));
    return;
  }
  layer->BuyConsumable(tariff->getProducId());
}

void PopupSubscribeUI::TermOfUseAction() { DetailSubscribeControl::OpenTermOfUse(); }

void PopupSubscribeUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // The event reports purchases of other products too, so anything but the VIP pack, or a null
  // tariff, leaves the popup open and shows nothing.
  if (!tariff || tariff->getId() != DetailSubscribeControl::kVipPackID) return;
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina,
                                                          payout.raidTickets, "VIP");
  if (auto* popup = GetComponentInParent<shell::PopupController>()) popup->ClosePopup();
}

}  // namespace game::shop
