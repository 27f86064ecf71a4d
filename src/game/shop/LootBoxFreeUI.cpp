/*
 * Shows one kind of free loot box and whether it can be opened now. ReloadData runs on enabling
 * and whenever a box is set, takes the count and the wait from LootBoxFreeClock and, given player
 * data, leaves the cell hidden, ready or counting down. CountDown then works on its own counter
 * until it sets canOpen, without asking the clock again.
 */
#include "game/shop/LootBoxFreeUI.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/MPHelper.h"
#include "game/shop/LootBoxFreeClock.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {

void LootBoxFreeUI::OnEnable() { ReloadData(); }

void LootBoxFreeUI::SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox) {
  treasureModel = lootBox;
  ReloadData();
}

void LootBoxFreeUI::ReloadData() {
  if (lblName) lblName->text = treasureModel ? treasureModel->name : "";
  if (imgLootBox) {
    const engine::Sprite* picture = treasureModel ? LootBoxItemUI::ClosedPicture(*treasureModel) : nullptr;
    imgLootBox->sprite = picture ? std::optional<engine::Sprite>(*picture) : std::nullopt;
  }
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  if (!manager || !manager->_playerdata) return;
  const data::PlayerDataModel& player = *manager->_playerdata;
  const bool gemKind = lootBoxType == LootBoxFreeType::Gem;
  // Stopped before the cases split, so an old countdown cannot later set canOpen on a cell that
  // was just found empty or waiting.
  StopRoutine(_counterTimer);
  if (LootBoxFreeClock::Left(player, gemKind) <= 0) {
    if (lblTime) lblTime->text = kWaitTilNextDay;
    canOpen = false;
    gameObject()->SetActive(false);
    return;
  }
  const int left = LootBoxFreeClock::SecondsLeft(player, gemKind, kCoolDown, engine::Clock::Now());
  if (left <= 0) {
    canOpen = true;
    if (lblTime) lblTime->text = kFreeReady;
    return;
  }
  canOpen = false;
  _timeCounterReset = static_cast<float>(left);
  if (lblTime) lblTime->text = services::MPHelper::ForMatTimeCounter(left);
  // An inactive cell starts no routine; OnEnable reloads it later and works out the wait afresh.
  if (gameObject()->activeInHierarchy()) _counterTimer = StartRoutine(CountDown());
}

engine::Routine LootBoxFreeUI::CountDown() {
  while (_timeCounterReset > 0) {
    co_await engine::WaitRealtime(1.0f);
    _timeCounterReset -= 1;
    // The last tick reaches 0 and skips the time text, as kFreeReady follows at once.
    if (_timeCounterReset > 0 && lblTime)
      lblTime->text = services::MPHelper::ForMatTimeCounter(static_cast<int>(_timeCounterReset));
  }
  canOpen = true;
  if (lblTime) lblTime->text = kFreeReady;
}

}  // namespace game::shop
