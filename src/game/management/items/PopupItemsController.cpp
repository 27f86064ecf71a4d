/*
 * Switches the item popup between its three views and fills their detail panels. Each show method
 * first sets which views are visible through `ShowViews`, then places the worn-item panel where it
 * is used, and last hands over the items. The upgrade panel lies outside that switch: `ShowViews`
 * hides it and `UpgradeItem` brings it back.
 */
#include "game/management/items/PopupItemsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

/// The panel of a view; null (logged) when the popup lacks the view.
ItemDetailUIController* PanelOf(const engine::ObjectRef<engine::GameObject>& view, const char* viewName) {
  // A missing view and a view without the component both end as null, so callers need a single
  // test.
  ItemDetailUIController* panel = view ? view->GetComponent<ItemDetailUIController>() : nullptr;
  if (!panel) engine::Log::Error(std::string("PopupItemsController: no ") + viewName + " panel");
  return panel;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& view, bool shown) {
  if (view) view->SetActive(shown);
}

}  // namespace

void PopupItemsController::ShowViews(bool single, bool select, bool equip) {
  SetShown(itemDetail, single);
  SetShown(itemDetailSelect, select);
  SetShown(itemDetailEquip, equip);
  // A new item opens on its detail: an upgrade panel left open belongs to the item shown before.
  if (itemUpgradeController) itemUpgradeController->gameObject()->SetActive(false);
}

void PopupItemsController::showItemDetail(const std::shared_ptr<data::ItemModel>& item) {
  ShowViews(true, false, false);
  if (ItemDetailUIController* panel = PanelOf(itemDetail, "single-view")) panel->SetItemDetail(item, nullptr);
}

void PopupItemsController::showItemEquipDetail(const std::shared_ptr<data::ItemModel>& item) {
  ShowViews(false, false, true);
  // The comparison moves this same panel, so its position has to be set on each showing, here and
  // in `showItemDetailWithCurEquip`.
  if (itemDetailEquip) itemDetailEquip->transform()->SetLocalPosition(equipAlonePosition);
  if (ItemDetailUIController* panel = PanelOf(itemDetailEquip, "worn-item"))
    panel->SetItemDetail(item, nullptr);
}

void PopupItemsController::showItemDetailWithCurEquip(const std::shared_ptr<data::ItemModel>& item,
                                                      const std::shared_ptr<data::ItemModel>& worn) {
  ShowViews(false, true, true);
  if (itemDetailEquip) itemDetailEquip->transform()->SetLocalPosition(equipBesidePosition);
  // The candidate's panel also receives the worn item as its second argument; the worn item's
  // panel gets null there, as in the views of one item.
  if (ItemDetailUIController* panel = PanelOf(itemDetailSelect, "candidate"))
    panel->SetItemDetail(item, worn);
  if (ItemDetailUIController* panel = PanelOf(itemDetailEquip, "worn-item"))
    panel->SetItemDetail(worn, nullptr);
}

void PopupItemsController::UpgradeItem(const std::shared_ptr<data::ItemModel>& item,
                                       ItemDetailUIController* panel) {
  // Without an upgrade panel the error is logged and the open detail view stays as it is.
  if (!itemUpgradeController) {
    engine::Log::Error("PopupItemsController: no upgrade panel");
    return;
  }
  engine::GameObject* upgrade = itemUpgradeController->gameObject();
  // `ShowViews` left this object inactive, so it is activated before its popup is shown and
  // filled.
  upgrade->SetActive(true);
  if (auto* popup = upgrade->GetComponent<shell::PopupController>()) popup->ShowPopup();
  itemUpgradeController->SetItemDetail(item, panel);
}

void PopupItemsController::ClosePopup() {
  // The host is used only when this popup is its current one, since its `ClosePopup` names no
  // popup. Otherwise the popup's own controller closes it, and an object without one is simply
  // hidden.
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance();
      host && host->curPopup == gameObject()) {
    return host->ClosePopup();
  }
  if (auto* popup = GetComponent<shell::PopupController>()) return popup->ClosePopup();
  gameObject()->SetActive(false);
}

}  // namespace game::management
