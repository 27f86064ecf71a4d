/*
 * Fills a window of day cells from the gift list, forwards the claim to today's cell and animates
 * the collected reward. Enabling the window runs a refresh, which reloads the list and matches
 * cells to gifts by position: child 0 is day 1. Claiming turns the login day into such a position
 * and leaves the payment to the cell. The flight closes the popup when it ends.
 */
#include "game/live/DailyGiftController.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/services/FileUtils.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::live {
namespace {

// The flying reward: it grows in the middle, waits, then shrinks into the box.
constexpr float kGrowScale = 2.0f;
constexpr float kGrowTime = 0.5f;
constexpr float kWaitTime = 1.0f;
constexpr float kShrinkTime = 0.4f;

int LoginDay() {
  // The running manager only: a window shown before the player is loaded makes none.
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager && manager->_playerdata ? manager->_playerdata->loginDay : 0;
}

}  // namespace

// Wraps with days counted from 1, hence the shift by one around the modulo: kDays + 1 gives 1, and
// 2 * kDays gives kDays, not 0. Values up to kDays, including 0 for no player, pass unchanged.
int DailyGiftController::WindowDay(int loginDay) {
  if (loginDay <= kDays) return loginDay;
  return (loginDay - 1) % kDays + 1;
}

void DailyGiftController::OnEnable() {
  if (bonusItemObj) bonusItemObj->SetActive(false);
  Refresh();
}

void DailyGiftController::Refresh() {
  listDailyGiftSave.clear();
  try {
    std::shared_ptr<data::ListDailyGiftModel> list =
        services::FileUtils::LoadJsonFile<data::ListDailyGiftModel>(kResource);
    for (const auto& entry : list->listDailyBonusModel)
      if (entry) listDailyGiftSave.push_back(entry);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("DailyGiftController: no daily gifts: ") + error.what());
    // A failed load counts as an empty list, so the loop below hides every cell.
    listDailyGiftSave.clear();
  }
  if (listItemUIObj) {
    engine::Transform* cells = listItemUIObj->transform();
    for (int i = 0; i < cells->childCount(); ++i) {
      engine::GameObject* child = cells->GetChild(i)->gameObject();
      const bool hasGift = i < static_cast<int>(listDailyGiftSave.size());
      child->SetActive(hasGift);
      auto* cell = child->GetComponent<DailyBonusItemUI>();
      if (!cell) continue;
      if (hasGift) {
        cell->SetDailyBonusItem(listDailyGiftSave[static_cast<size_t>(i)]->bonusItem, i + 1);
      } else {
        // A day without a gift offers nothing, whatever it showed before.
        cell->todayGift = false;
      }
    }
  }
  if (btnClaim)
    btnClaim->interactable = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyGiftLogin) == 1;
}

void DailyGiftController::ClaimAction() {
  // Login day 0 gives index -1, which the range check rejects, so nothing is collected without a
  // loaded player.
  const int index = WindowDay(LoginDay()) - 1;
  if (listItemUIObj && index >= 0 && index < listItemUIObj->transform()->childCount()) {
    if (auto* cell =
            listItemUIObj->transform()->GetChild(index)->gameObject()->GetComponent<DailyBonusItemUI>())
      cell->CollectDailyGift();
  }
  if (btnClaim) btnClaim->interactable = false;
}

void DailyGiftController::ShowBonusItem(const data::BonusItems& entry, engine::GameObject* cell) {
  if (!bonusItemObj || !cell) return;
  engine::Transform* flying = bonusItemObj->transform();
  bonusItemObj->SetActive(true);
  // A finished flight leaves the scale at 0, so it must be reset before the next one.
  flying->SetLocalScale({1, 1});
  flying->SetPosition(cell->transform()->position());
  if (auto* shown = bonusItemObj->GetComponent<DailyBonusItemUI>()) shown->SetDailyBonusItem(entry, 0);
  // The middle of the screen: the window's own full-screen root.
  const engine::Vector2 middle = transform()->position();
  engine::Tween::DOScale(flying, kGrowScale, kGrowTime);
  // The callbacks run after this method has returned; they hold their own reference to the box
  // instead of reaching through the window.
  engine::ObjectRef<engine::GameObject> box = boxPos;
  // Growing and moving take the same time, so the end of the move also ends the growth. The whole
  // flight lasts 0.5 + 1.0 + 0.4 = 1.9 seconds.
  engine::Tween::DOMove(flying, middle, kGrowTime).OnComplete([flying, box] {
    engine::Tween::DelayedCall(kWaitTime, [flying, box] {
      // Without a box the reward shrinks where it is.
      const engine::Vector2 end = box ? box->transform()->position() : flying->position();
      engine::Tween::DOScale(flying, 0.0f, kShrinkTime);
      engine::Tween::DOMove(flying, end, kShrinkTime).OnComplete([] {
        if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
      });
    }).SetTarget(flying->gameObject());
  });
}

}  // namespace game::live
