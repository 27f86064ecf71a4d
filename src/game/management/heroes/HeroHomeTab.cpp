/*
 * Switches the heroes tab between the main-hero side and the ally side and sends item actions to
 * the side that shows. `curTab` is the shared state: the panel lookup, the visibility switch and
 * the item actions all branch on it. Auto-equip queues three delayed passes for one panel; each
 * picks an item with BestItemFor and puts it on through EquipItem. `isAutoEquip` refuses another
 * start until the wait queued by a finished pass lowers it, or the tab is disabled.
 */
#include "game/management/heroes/HeroHomeTab.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/services/Lang.h"
#include "game/shell/popups/GamePopupController.h"
#include "platform/Analytics.h"

namespace game::management {

using data::CharacterModel;
using data::ItemModel;
using data::ItemType;

namespace {

// Null when there is no data manager or it holds no player; the callers test for it.
data::PlayerModel* Player() {
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  return game ? game->playerData.get() : nullptr;
}

constexpr const char* kAutoEquipDone = "AutoEquipDone";

// Each kind gets its own timer name, so the three passes can wait side by side; whatever is
// neither weapon nor armour counts as an artifact.
const char* PassName(ItemType kind) {
  switch (kind) {
    case ItemType::Weapon:
      return "AutoEquipWeapon";
    case ItemType::Armor:
      return "AutoEquipArmor";
    default:
      return "AutoEquipArtifact";
  }
}

}  // namespace

void HeroHomeTab::Start() { _instance = this; }

// Cleared only while it still points here, so destroying an old tab does not unregister a newer
// one that has already started.
void HeroHomeTab::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void HeroHomeTab::OnEnable() {
  // `curTab` survives a disable, so the tab reopens on the sub-tab it was left on.
  ShowSubTab();
  const data::PlayerModel* player = Player();
  if (btnAlliesDetail) btnAlliesDetail->interactable = player && !player->listAllyHeroesDB.empty();
  if (langHEROES) langHEROES->text = services::Lang::getInstance()->getString("HEROES");
  if (langALLIES) langALLIES->text = services::Lang::getInstance()->getString("ALLIES");
}

// The unnamed cancel drops the wait that lowers the guard along with the passes, so the flag is
// lowered by hand here.
void HeroHomeTab::OnDisable() {
  // A pass cut short would leave the guard up for good.
  CancelInvoke();
  isAutoEquip = false;
}

void HeroHomeTab::ChangeHeroTab(int tab) {
  const HeroTabType wanted = tab == 1 ? HeroTabType::AlliesHero : HeroTabType::MainHero;
  // Leaving early also keeps a repeated press out of the analytics.
  if (wanted == curTab) return;
  platform::Analytics::Get().LogEvent(wanted == HeroTabType::AlliesHero ? "allies_tab" : "hero_tab", {});
  // Set before ShowSubTab, which reads `curTab` to decide which side to show.
  curTab = wanted;
  ShowSubTab();
}

// May run repeatedly for the same side, since OnEnable calls it too. With three objects shown,
// hidden and shown, going to the allies records true, false, true and hides the first and third;
// coming back shows just those two.
void HeroHomeTab::ShowSubTab() {
  const bool allies = curTab == HeroTabType::AlliesHero;
  if (alliesDetailControl) alliesDetailControl->gameObject()->SetActive(allies);
  if (allies) {
    // What the heroes list shows is its own choice (icons of heroes not owned may be hidden): it is
    // kept to be given back, also what the list showed anew since the side was hidden.
    if (!heroesSideHidden_) heroesSideShown_.assign(heroesSide.size(), false);
    // The list may have grown while the side was hidden; new entries start as not shown, and
    // earlier records are kept.
    heroesSideShown_.resize(heroesSide.size(), false);
    for (size_t i = 0; i < heroesSide.size(); ++i) {
      engine::GameObject* object = heroesSide[i].Get();
      // An object already hidden leaves its record alone, so a second run does not wipe what the
      // first one noted.
      if (!object || !object->activeSelf()) continue;
      heroesSideShown_[i] = true;
      object->SetActive(false);
    }
    heroesSideHidden_ = true;
    return;
  }
  // With nothing hidden by this tab there is nothing to give back, so the main side is left as its
  // own code set it.
  if (!heroesSideHidden_) return;
  for (size_t i = 0; i < heroesSide.size() && i < heroesSideShown_.size(); ++i)
    if (heroesSide[i] && heroesSideShown_[i]) heroesSide[i]->SetActive(true);
  heroesSideHidden_ = false;
}

HeroUIController* HeroHomeTab::GetCurrentHeroPanel() const {
  if (curTab == HeroTabType::MainHero) return heroesController.Get();
  return alliesDetailControl ? alliesDetailControl->heroDetailUI.Get() : nullptr;
}

std::shared_ptr<CharacterModel> HeroHomeTab::GetCurrentHero() const {
  const HeroUIController* panel = GetCurrentHeroPanel();
  return panel ? panel->GetCurentHero() : nullptr;
}

void HeroHomeTab::SelectItem(const std::shared_ptr<ItemModel>& item) {
  // The ally branch returns even when the ally side is missing, so an item meant for an ally never
  // reaches the main hero.
  if (curTab == HeroTabType::AlliesHero) {
    if (alliesDetailControl) alliesDetailControl->SelectItem(item);
    return;
  }
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->SelectItem(item, heroesController.Get());
}

void HeroHomeTab::EquipItem(const std::shared_ptr<ItemModel>& item) {
  if (curTab == HeroTabType::AlliesHero) {
    if (alliesDetailControl) alliesDetailControl->EquipItem(item);
    return;
  }
  if (ListHeroesController* heroes = ListHeroesController::GetInstance()) heroes->EquipItem(item);
}

void HeroHomeTab::UnEquipItem(const std::shared_ptr<ItemModel>& item) {
  if (curTab == HeroTabType::AlliesHero) {
    if (alliesDetailControl) alliesDetailControl->UnEquipItem(item);
    return;
  }
  if (ListHeroesController* heroes = ListHeroesController::GetInstance()) heroes->UnEquipItem(item);
}

// Take an empty-handed hero and fitting items of power 50 (already worn), 40 and 40: the 50 is
// passed over and the first 40 wins. If the slot shows an item of power 40, neither is strictly
// better and the result is null.
std::shared_ptr<ItemModel> HeroHomeTab::BestItemFor(const data::ListItemModel& items,
                                                    data::CharacterType heroClass,
                                                    const std::shared_ptr<ItemModel>& worn) {
  std::vector<std::shared_ptr<ItemModel>> ordered;
  ordered.reserve(items.listItemModel.size());
  for (const auto& item : items.listItemModel) {
    if (!item) continue;
    // Called for the `itemCP` it computes, which the sort and the comparison below read; the
    // returned value is not needed here.
    item->GetItemCP();
    ordered.push_back(item);
  }
  // Highest power first, so the first item that passes the test below is the best one. The stable
  // sort keeps list order among equals.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->itemCP > b->itemCP; });
  const int64_t wornCP = worn ? worn->GetItemCP() : 0;
  for (const auto& item : ordered) {
    const bool fits = item->characterType == heroClass || item->characterType == data::CharacterType::All;
    if (item->equip == 0 && fits && (!worn || item->itemCP > wornCP)) return item;
  }
  return nullptr;
}

void HeroHomeTab::AutoEquipItem() {
  if (isAutoEquip) return;
  // Without a panel there is nothing to dress, and no pass that would lower the guard again.
  HeroUIController* panel = GetCurrentHeroPanel();
  if (!panel) return;
  isAutoEquip = true;
  // The passes run later, when the panel may be gone; the reference is resolved again in each pass
  // instead of keeping the raw pointer.
  const engine::ObjectRef<HeroUIController> target(panel);
  Invoke(PassName(ItemType::Weapon), kWeaponPassDelay,
         [this, target] { AutoEquipHeroItem(target, ItemType::Weapon); });
  Invoke(PassName(ItemType::Armor), kArmorPassDelay,
         [this, target] { AutoEquipHeroItem(target, ItemType::Armor); });
  Invoke(PassName(ItemType::Artifact), kArtifactPassDelay,
         [this, target] { AutoEquipHeroItem(target, ItemType::Artifact); });
}

// Hero, items and slot are read when the pass fires, not when the button was pressed. The closing
// wait is queued even if nothing was put on, otherwise the guard would stay up. The weapon pass at
// 0.1 s queues it for about 0.6 s, and the passes at 0.3 s and 0.5 s find it waiting and add no
// second one.
void HeroHomeTab::AutoEquipHeroItem(const engine::ObjectRef<HeroUIController>& target, ItemType kind) {
  HeroUIController* panel = target.Get();
  data::PlayerModel* player = Player();
  const std::shared_ptr<CharacterModel> hero = panel ? panel->GetCurentHero() : nullptr;
  if (panel && player && hero) {
    const data::ListItemModel& items = kind == ItemType::Weapon  ? player->listItemWeapontModel
                                       : kind == ItemType::Armor ? player->listItemArmorModel
                                                                 : player->listItemArtifactModel;
    // A panel without this slot counts as one with an empty slot, so any fitting unworn item
    // qualifies.
    const ItemEquipController* slot = kind == ItemType::Weapon  ? panel->_itemEquipWeapon.Get()
                                      : kind == ItemType::Armor ? panel->_itemEquipArmor.Get()
                                                                : panel->_itemEquipArtifact.Get();
    if (std::shared_ptr<ItemModel> pick =
            BestItemFor(items, hero->characterTypes, slot ? slot->GetItemEquip() : nullptr))
      EquipItem(pick);
  }
  // The first pass to get here lets the next auto-equip start; later passes may still be waiting.
  if (!IsInvoking(kAutoEquipDone)) Invoke(kAutoEquipDone, kAfterPassDelay, [this] { isAutoEquip = false; });
}

}  // namespace game::management
