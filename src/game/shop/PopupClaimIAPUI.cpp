/*
 * Fills the claim popup with one reward cell per entry of a pack, copying the first cell when
 * there are too few, and wires cell presses for this popup and the pack panels.
 */
#include "game/shop/PopupClaimIAPUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/records/InAppModel.h"
#include "game/services/Lang.h"

namespace game::shop {

void PopupClaimIAPUI::ShowBonusPack(const std::shared_ptr<data::InAppModel>& inAppModel) {
  if (!inAppModel) throw std::invalid_argument("PopupClaimIAPUI::ShowBonusPack: no pack to show");
  if (langClaim) langClaim->text = services::Lang::getInstance()->getString("claim");
  bonusModel = inAppModel;
  const std::vector<data::BonusItems>& entries = inAppModel->listBonusItems;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entry i goes to cell i: with 3 cells and 5 entries, cells 3 and 4 are made here and kept for
    // later packs.
    if (i >= listItemBonusClaim.size() || !listItemBonusClaim[i]) {
      ItemBonusPackUI* first = listItemBonusClaim.empty() ? nullptr : listItemBonusClaim.front().Get();
      if (!first)
        throw std::logic_error("the claim popup \"" + gameObject()->name +
                               "\" has no first reward cell to copy");
      ItemBonusPackUI* copy = engine::Instantiate(first, first->transform()->parent());
      copy->transform()->SetLocalScale({1.0f, 1.0f});
      WireCell(*copy);
      if (i < listItemBonusClaim.size()) {
        listItemBonusClaim[i] = copy;
      } else {
        listItemBonusClaim.emplace_back(copy);
      }
    }
    ItemBonusPackUI& cell = *listItemBonusClaim[i];
    cell.gameObject()->SetActive(true);
    cell.SetItemBonus(entries[i], entries[i].levelBonus);
  }
  // Surplus cells are hidden, not destroyed, so a later, larger pack reuses them.
  for (size_t i = entries.size(); i < listItemBonusClaim.size(); ++i)
    if (ItemBonusPackUI* cell = listItemBonusClaim[i].Get()) cell->gameObject()->SetActive(false);
}

// Call it once per cell: each call adds another listener, and one press would then open the detail
// twice. A cell without a button is left as it is.
void PopupClaimIAPUI::WireCell(ItemBonusPackUI& cell) {
  if (auto* button = cell.GetComponent<engine::ui::Button>())
    button->onClick.AddListener(engine::Bind(&cell, &ItemBonusPackUI::ShowItemInfo));
}

}  // namespace game::shop
