/*
 * Prices and carries out item upgrades, one level at a time or as many as the coins cover.
 * SetItemDetail stores the item, shows the next step's price and has CaculatorUpgradeLevel work
 * out the larger offer, which UpgradeMaxLevel later spends from the stored count and total. Both
 * upgrade methods check funds, find the owned row, then charge and save inside one SaveBatch. They
 * end in FinishUpgrade, which feeds the item back through SetItemDetail so prices and offer match
 * the new level.
 */
#include "game/management/items/ItemUpgradeController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

constexpr float kSoundVolume = 1.0f;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// Returns the live player record by reference, so charges made through it change the player's own
// balance. The player data must exist before this is called.
data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }

/// The price of the step from `level` to the next at `perLevel` a level, in 64 bits so a large step
/// never wraps into something the player could afford.
int64_t StepPrice(int32_t perLevel, int32_t level) { return static_cast<int64_t>(perLevel) * level; }

/// Writes the price to the label of a price group and shows the group only for a price per level.
void ShowPrice(const engine::ObjectRef<engine::GameObject>& group, int32_t perLevel, int32_t level) {
  if (!group) return;
  // With a price of 0 per level the group is hidden, so an item that costs no gems shows no gem
  // price.
  group->SetActive(perLevel > 0);
  if (auto* label = group->GetComponentInChildren<engine::ui::Text>(true))
    label->text = services::MPHelper::FormatGameMoney(static_cast<double>(StepPrice(perLevel, level)));
}

void SetShown(const engine::ObjectRef<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

/// The owned row of the item; null (logged) when the item is not one the player owns.
std::shared_ptr<data::ItemsDBModel> OwnedRow(const data::ItemModel& item) {
  const data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  // Rows are keyed by counterID, which tells one owned item from another; itemID appears only in
  // the log. An entry holding a null row counts as not owned.
  const auto found = model.listAllItemsDB.find(item.counterID);
  if (found != model.listAllItemsDB.end() && found->second) return found->second;
  engine::Log::Error("ItemUpgradeController: item " + std::to_string(item.itemID) + " (counter " +
                     std::to_string(item.counterID) + ") is not owned; nothing upgraded");
  return nullptr;
}

}  // namespace

void ItemUpgradeController::SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                                          ItemDetailUIController* detail) {
  if (!item) {
    engine::Log::Error("ItemUpgradeController: no item given; the panel stays as it was");
    return;
  }
  curItem = item;
  _itemDetail = detail;
  ShowPrice(goldUpgrade, item->lvUpGold, item->level);
  ShowPrice(gemUpgrade, item->lvUpGem, item->level);
  // Needs curItem set above, because the count starts from that item's level.
  CaculatorUpgradeLevel();
  if (btnUpgrade) {
    if (auto* caption = btnUpgrade->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      caption->text = Localized(item->level < item->maxLevelUpgrade ? "upgrade" : "max_level");
  }
}

void ItemUpgradeController::CaculatorUpgradeLevel() {
  if (!btnUpgradeMax || !curItem) return;
  const data::ItemModel& item = *curItem;
  // At the highest level the last count is kept: there is nothing to offer.
  if (item.level >= item.maxLevelUpgrade) return SetShown(btnUpgradeMax, false);
  // Cleared before the next return, so with a single level left UpgradeMaxLevel finds a count of 0
  // and spends nothing.
  coinsLvUpMax = 0;
  numbMaxLevelCanUpgrade = 0;
  if (item.level + 1 >= item.maxLevelUpgrade) return SetShown(btnUpgradeMax, false);

  const int64_t coins = Player().money;
  // Adds up steps of rising price. With lvUpGold 100, level 3, a high enough maximum and 1200
  // coins, the steps 300 and 400 fit (700), but 500 more would equal 1200 and the loop stops: two
  // levels for 700.
  for (int32_t level = item.level; level < item.maxLevelUpgrade; ++level) {
    const int64_t step = StepPrice(item.lvUpGold, level);
    if (coinsLvUpMax + step >= coins) break;
    coinsLvUpMax += step;
    ++numbMaxLevelCanUpgrade;
  }
  // One affordable level is left to the ordinary button. The minimum total of 1 keeps out items
  // with no coin price, whose steps all add 0.
  const bool offered = numbMaxLevelCanUpgrade >= 2 && coinsLvUpMax >= 1;
  SetShown(btnUpgradeMax, offered);
  if (offered && lblUpgradeMaxPrice)
    lblUpgradeMaxPrice->text = services::MPHelper::FormatGameMoney(static_cast<double>(coinsLvUpMax));
}

void ItemUpgradeController::UpgradeAction() {
  if (!curItem) return;
  data::ItemModel& item = *curItem;
  shell::MainController* app = shell::MainController::GetInstance();
  if (item.level >= item.maxLevelUpgrade) return app->ShowAlert("", kMaxLevelText);
  data::PlayerDataModel& player = Player();
  // Both prices are taken from the level before the raise: lvUpGold 100 at level 5 costs 500 for
  // reaching level 6.
  const int64_t coins = StepPrice(item.lvUpGold, item.level);
  const int64_t gems = StepPrice(item.lvUpGem, item.level);
  if (player.money < coins) return app->ShowAlertNoCoins("", "");
  if (player.diamond < gems) return app->ShowAlertNoGem("", "");
  // Looked up before anything is charged, so an item without an owned row costs the player
  // nothing.
  std::shared_ptr<data::ItemsDBModel> row = OwnedRow(item);
  if (!row) return;

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The charge and the item's new level reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    // Both are afforded, so each fits the row's 32 bits.
    player.DecreaseMoney(static_cast<int>(coins), data::CurrencyDestination::UpgradingItem);
    player.DecreaseDiamond(static_cast<int>(gems), data::CurrencyDestination::UpgradingItem);
    item.level += 1;
    manager->SavePlayerData();
    // The row copies the level from the model after the raise, so the saved row and the item on
    // screen agree.
    row->level = item.level;
    manager->SaveItems(row);
  }
  // Called after the batch's scope has closed, so the refreshes run with the charge and the new
  // level already handed over.
  FinishUpgrade();
}

void ItemUpgradeController::UpgradeMaxLevel() {
  if (!curItem) return;
  data::ItemModel& item = *curItem;
  data::PlayerDataModel& player = Player();
  // The stored total may be older than the current balance. A shortage triggers a recount, which
  // can shrink the offer to fewer levels that are still affordable, and the checks below then
  // judge the new numbers.
  if (player.money < coinsLvUpMax) CaculatorUpgradeLevel();
  // A count that no longer holds (the coins went elsewhere, the item moved on) spends nothing.
  if (numbMaxLevelCanUpgrade < 2 || coinsLvUpMax < 1 || player.money < coinsLvUpMax ||
      item.level + numbMaxLevelCanUpgrade > item.maxLevelUpgrade)
    return;
  std::shared_ptr<data::ItemsDBModel> row = OwnedRow(item);
  if (!row) return;

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    data::PlayerManager::SaveBatch batch(*manager);
    // The total was checked against the player's money above, so the narrowing cast keeps its
    // value. It must be charged before FinishUpgrade, whose recount overwrites coinsLvUpMax.
    player.DecreaseMoney(static_cast<int>(coinsLvUpMax), data::CurrencyDestination::UpgradingItem);
    platform::Analytics::Get().LogEvent("item_upgrade",
                                        {{"id", std::to_string(item.itemID)},
                                         {"numb", std::to_string(numbMaxLevelCanUpgrade)},
                                         {" item_rare", ItemArt::RarityName(item.gameItemType)},
                                         {"success", "1"}});
    item.level += numbMaxLevelCanUpgrade;
    manager->SavePlayerData();
    row->level = item.level;
    manager->SaveItems(row);
  }
  FinishUpgrade();
}

// Both callers have already saved the item and the player; this only spreads the result. curItem
// must not be null here.
void ItemUpgradeController::FinishUpgrade() {
  // Passing the same item again recomputes everything that depends on its level: the prices, the
  // button caption and the larger offer.
  SetItemDetail(curItem, _itemDetail.Get());
  if (_itemDetail) _itemDetail->ReloadItem();
  // However many levels it added, an upgrade counts once.
  data::PlayerManager::GetInstance()->SaveCurrentUpgradeQuest(campaign::UpgradeQuestTarget::Items, 1);
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // The hook is empty unless an inventory holder has installed it, hence the test before the call.
  if (data::ScreenRefresh::reloadItemList) data::ScreenRefresh::reloadItemList();
  // Only a worn item affects a hero's panel. The ally view is looked for only when no hero list is
  // found.
  if (curItem->equip == 1) {
    if (HeroListView* heroes = FindSceneView<HeroListView>()) {
      heroes->ReloadSelectedHero();
    } else if (AllyEquipView* allies = FindSceneView<AllyEquipView>()) {
      allies->ReloadHeroDetail();
    }
  }
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, kSoundVolume);
  PlayUpgradeEffect();
}

void ItemUpgradeController::PlayUpgradeEffect() {
  if (!upgradeParticle) return;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  // The template is checked first, so a missing effect costs only the visual; the upgrade itself
  // is already complete.
  if (!art || !engine::Templates::Has(art->leveUpPrefab)) {
    engine::Log::Error("ItemUpgradeController: no level-up effect template \"" +
                       (art ? art->leveUpPrefab : std::string()) + "\"; the upgrade shows without it");
    return;
  }
  engine::Transform* place = upgradeParticle->transform();
  // Created beside the marker, under the same parent, so copying the marker's local position puts
  // the effect on the same spot.
  engine::GameObject* effect = engine::Instantiate(art->leveUpPrefab, place->parent());
  effect->transform()->SetLocalPosition(place->localPosition());
  effect->transform()->SetLocalRotation(0);
  effect->transform()->SetLocalScale({1, 1});
  effect->SetActive(true);
  // Each upgrade creates its own effect object, and this delayed destroy removes it after
  // kEffectSeconds.
  engine::Destroy(effect, kEffectSeconds);
}

}  // namespace game::management
