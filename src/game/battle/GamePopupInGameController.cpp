#include "game/battle/GamePopupInGameController.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PopupRegistry.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStats.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/PopupWinController.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<GamePopupInGameController>;

void HandOverKills() {
  if (GameStats* stats = GameStats::Instance()) stats->SaveIngameStats();
}

// Status Win and the castle's warning gone: the start of both wins.
void EnterWin() {
  if (GamePlayController* game = GamePlayController::GetInstance()) game->gameStatus = GameStatus::Win;
  if (CastleIngameController* castle = CastleIngameController::GetInstance()) castle->ResetWarningImage();
}

bool InTutorial() {
  GamePlayController* game = GamePlayController::GetInstance();
  return game && game->isTutorial;
}

}  // namespace

GamePopupInGameController* GamePopupInGameController::GetInstance() { return Holder::Get(); }

void GamePopupInGameController::Start() { Holder::Held() = this; }

void GamePopupInGameController::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

engine::GameObject* GamePopupInGameController::MakeAndShow(engine::ObjectRef<engine::GameObject>& field,
                                                           const std::string& templateName) {
  if (!field) {
    if (!engine::ui::PopupRegistry::Has(templateName)) {
      engine::Log::Error("GamePopupInGameController: the popup \"" + templateName + "\" is not registered");
      return nullptr;
    }
    engine::GameObject* made = engine::ui::PopupRegistry::Open(templateName, transform());
    made->transform()->SetLocalScale({1.0f, 1.0f});
    made->transform()->SetLocalPosition({0.0f, 0.0f});
    field = made;
  }
  engine::GameObject* popup = field.Get();
  popup->transform()->SetAsLastSibling();
  popup->SetActive(true);
  if (auto* controller = popup->GetComponent<shell::PopupController>()) controller->ShowPopup();
  return popup;
}

void GamePopupInGameController::SetFilter(bool show) { StartRoutine(FilterAtEndOfFrame(show)); }

engine::Routine GamePopupInGameController::FilterAtEndOfFrame(bool show) {
  co_await engine::EndOfFrame();
  if (blackFilter) blackFilter->SetActive(show);
}

void GamePopupInGameController::ShowPopupWin() {
  EnterWin();
  engine::GameObject* popup = nullptr;
  if (InTutorial() && popupWinInScene) {
    popupWin = popupWinInScene.Get();
  } else if (!InTutorial()) {
    HandOverKills();
  }
  popup = MakeAndShow(popupWin, popupWinPrefabs);
  if (!popup) return;
  curPopup = popup;
  SetFilter(true);
  auto* win = popup->GetComponent<PopupWinController>();
  if (!win) return;
  try {
    win->ShowPopupWin();
  } catch (const std::exception& e) {
    // The battle stays won and the popup open; the player leaves by its buttons.
    engine::Log::Error(std::string("ShowPopupWin ex:") + e.what());
  }
}

void GamePopupInGameController::ShowPopupWinBoss() {
  EnterWin();
  HandOverKills();
  engine::GameObject* popup = MakeAndShow(popupWin, popupWinPrefabs);
  if (!popup) return;
  curPopup = popup;
  SetFilter(true);
  auto* win = popup->GetComponentInChildren<live::PopupWinBossHunterUI>(true);
  if (!win) return;
  try {
    win->ShowPopupWin();
  } catch (const std::exception& e) {
    // The battle stays won and the popup open; the player leaves by its buttons.
    engine::Log::Error(std::string("ShowPopupWin ex:") + e.what());
  }
}

void GamePopupInGameController::ShowPopupLose() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // Everything the loss writes reaches the file in one transaction, as a win's does: the kills'
  // quest counts, the coins and the statistics. Were the kills committed on their own, a crash before
  // the rest would leave quests counting a battle whose result was never saved, and replaying it
  // would count those kills again.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  try {
    {
      // The loss's saves are gathered into one; an error before they are all made queues none.
      data::PlayerManager::SaveBatch batch(*players);
      HandOverKills();
      OpenAndPayLoss();
    }
    // Queued saves run at the next frame; the loss's run here instead, inside its transaction.
    services::MainThreadDispatcher::RunQueued();
    transaction.Commit();
  } catch (const std::exception& e) {
    // The battle stays lost and the popup open; the player leaves by its buttons.
    engine::Log::Error(std::string("ShowPopupLose ex:") + e.what());
  }
}

void GamePopupInGameController::OpenAndPayLoss() {
  engine::GameObject* popup = MakeAndShow(popupLose, popupLosePrefabs);
  if (!popup) return;
  curPopup = popup;
  SetFilter(true);
  if (losePaid_) return;
  losePaid_ = true;
  if (auto* lose = popup->GetComponent<PopupLoseController>()) {
    lose->ShowPopupLose();
  } else if (auto* boss = popup->GetComponent<PopupLoseBossController>()) {
    boss->ShowPopupLose();
  }
}

void GamePopupInGameController::ShowPopupPause() {
  if (!popupPause) return;
  try {
    curPopup = popupPause.Get();
    SetFilter(true);
    popupPause->SetActive(true);
    if (auto* controller = popupPause->GetComponent<shell::PopupController>()) controller->ShowPopup();
    if (GamePlayController* game = GamePlayController::GetInstance()) game->SetTimeScale(0.0f);
    services::SoundManager::GetInstance()->PauseSound();
    if (data::PlayerManager::_instance) data::PlayerManager::_instance->SaveGameStats();
  } catch (const std::exception& e) {
    // A pause that could not save the statistics still holds the battle.
    engine::Log::Error(std::string("ShowPopupPause: ") + e.what());
  }
}

void GamePopupInGameController::ClosePopup() {
  if (curPopup) {
    if (auto* controller = curPopup->GetComponent<shell::PopupController>()) controller->ClosePopup();
  }
  SetFilter(false);
}

engine::GameObject* GamePopupInGameController::ShowPopupUnlockHero() {
  return MakeAndShow(popupUnlockSupport, popupUnlockSupportPrefabs);
}

void GamePopupInGameController::ResetTimeScale() {
  if (GamePlayController* game = GamePlayController::GetInstance()) game->SetTimeScale(0.0f);
}

}  // namespace game::battle
