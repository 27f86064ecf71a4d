/*
 * Works from two stored values: the player row's count of gifts taken picks the current cell, and
 * the saved `Gift7DayLogin` flag tells whether its gift waits. `Setup` reads both whenever the
 * popup is enabled and draws cells, button and scroll position from them; `ClaimAction` reads them
 * again at the press and leaves the claim itself to the cell. For a gift of items,
 * `ShowListItemBonus` grants the entries and lists them on the claim panel.
 */
#include "game/live/Popup7DayBonusUI.h"

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using Kind = data::BonusItems::BonusItemType;
using engine::PlayerPrefs;
using services::PlayerPreferDefined;

data::BonusItems Item(Kind kind, int32_t id, const char* name) {
  data::BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = id;
  entry.itemName = name;
  entry.numbItems = 1;
  return entry;
}

bool GiftWaits() { return PlayerPrefs::GetInt(PlayerPreferDefined::Gift7DayLogin) == 1; }

// Without a player row the count is 0, so the first cell is the current one.
int GiftsTaken() {
  // The running manager only: a window shown before the player is loaded makes none.
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager && manager->_playerdata ? manager->_playerdata->gift7day : 0;
}

}  // namespace

Popup7DayBonusUI::Gift Popup7DayBonusUI::GiftOf(int index) {
  Gift gift;
  switch (index) {
    case 0:
      gift.coins = 5000;
      break;
    case 1:
      gift.gems = 100;
      break;
    case 2:
      gift.items = {Item(Kind::ItemArmor, 209, "Steel Light Armor"), Item(Kind::ItemArmor, 202, "Plate Mail"),
                    Item(Kind::ItemArmor, 217, "Silver Robe")};
      break;
    case 3:
      gift.items = {Item(Kind::ItemWeapon, 11, "Elvish Wooden Bow"), Item(Kind::ItemWeapon, 2, "Broad sword"),
                    Item(Kind::ItemWeapon, 20, "Elvish Wooden Staff")};
      break;
    case 4:
      gift.items = {Item(Kind::ItemArtifact, 402, "Vilya")};
      break;
    case 5:
      gift.gems = 300;
      break;
    case 6:
      gift.mainHero = kMainHeroID;
      break;
    default:
      break;
  }
  return gift;
}

void Popup7DayBonusUI::OnEnable() { Setup(); }

void Popup7DayBonusUI::Setup() {
  const int taken = GiftsTaken();
  const bool waits = GiftWaits();
  // Once every gift is taken the cells stay as the last claim left them.
  if (taken < static_cast<int>(listDailyBonus.size())) {
    // With 2 gifts taken and one waiting, only the cell at index 2 gets true; the others get false
    // and their own index.
    for (int i = 0; i < static_cast<int>(listDailyBonus.size()); ++i) {
      if (DailyBonusItemUI* cell = listDailyBonus[static_cast<size_t>(i)].Get())
        cell->SeBonusGift7Day(i == taken && waits, i, this);
    }
  }
  if (lblClaim) lblClaim->text = services::Lang::getInstance()->getString(waits ? "claim" : "close");
  // The popup object is reused, so a claim panel left from the last opening has to be hidden.
  if (popupClaim) popupClaim->SetActive(false);
  // The count equals the list's size once the last gift is taken; the range test then skips the
  // scroll instead of indexing past the end.
  if (taken < static_cast<int>(listDailyBonus.size()) && listDailyBonus[static_cast<size_t>(taken)])
    SnapTo(listDailyBonus[static_cast<size_t>(taken)]->GetComponent<engine::ui::RectTransform>());
}

void Popup7DayBonusUI::ClaimAction() {
  const int taken = GiftsTaken();
  if (PlayerPrefs::GetInt(PlayerPreferDefined::Gift7DayLogin) != 0 &&
      taken < static_cast<int>(listDailyBonus.size())) {
    isCollect = true;
    if (DailyBonusItemUI* cell = listDailyBonus[static_cast<size_t>(taken)].Get()) cell->CollectGift7Day();
    // Nothing waits any more, whatever the claim did.
    if (lblClaim) lblClaim->text = services::Lang::getInstance()->getString("close");
    // A press that claims ends here; closing is left to a press that finds nothing to claim.
    return;
  }
  ClosePopup();
}

void Popup7DayBonusUI::ShowListItemBonus(std::vector<data::BonusItems>& listBonusItems) {
  size_t shown = 0;
  for (data::BonusItems& entry : listBonusItems) {
    // An entry beyond the last cell is neither granted nor shown: three entries with two cells
    // grant two.
    if (shown >= listITemBonusUI.size()) break;
    // Granted before the cell is filled, so the cell shows the entry as the claim leaves it.
    data::GameItemManager::GetInstance()->ClaimBonusItem(entry, false);
    if (shop::ItemBonusPackUI* cell = listITemBonusUI[shown].Get()) {
      cell->gameObject()->SetActive(true);
      cell->SetItemBonus(entry, entry.levelBonus);
    }
    // An empty reference uses up its place too; its entry is granted without being shown.
    ++shown;
  }
  for (size_t i = shown; i < listITemBonusUI.size(); ++i)
    if (listITemBonusUI[i]) listITemBonusUI[i]->gameObject()->SetActive(false);
  if (popupClaim) popupClaim->SetActive(true);
}

void Popup7DayBonusUI::ClosePopup() {
  if (auto* popup = GetComponent<shell::PopupController>()) popup->ClosePopup();
}

void Popup7DayBonusUI::SnapTo(engine::ui::RectTransform* target) {
  if (!target || !scrollRect || !contentPanel) return;
  // The layout has to be current before positions are read, since the cells may just have been
  // enabled.
  engine::ui::Canvas::ForceUpdateCanvases();
  // Both positions are taken in the view's own space, so their difference does not depend on where
  // the view stands on screen.
  engine::Transform* view = scrollRect->transform();
  const float contentX = view->InverseTransformPoint(contentPanel->transform()->position()).x;
  const float targetX = view->InverseTransformPoint(target->transform()->position()).x;
  // The content hangs from the view's left edge, so half the view's width brings the target to the
  // middle.
  const engine::ui::RectTransform* shown = scrollRect->viewRect();
  const float half = shown ? shown->rect().width / 2 : 0;
  // With the content at -200, the target at 300 and a view 400 wide, the new x is -200 - 300 + 200
  // = -300. The y is set to 0, so the row moves sideways only.
  contentPanel->SetAnchoredPosition({contentX - targetX + half, 0});
}

}  // namespace game::live
