#include "game/live/EventCell.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyEventManager.h"
#include "game/live/EventTabUI.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/RewardPictures.h"
#include "game/shop/TreaSureModel.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventPrizeType;
using services::MPHelper;

const engine::Color kYellow = engine::Color::FromBytes(255, 214, 64);
const engine::Color kGreen = engine::Color::FromBytes(90, 210, 110);
const engine::Color kRed = engine::Color::FromBytes(230, 80, 70);
constexpr float kCollectRewardVolume = 1.0f;
// A player of this VIP level is a normal player; every other level doubles the prizes.
constexpr int kNormalVipLevel = 1;
constexpr int kVipMultiplier = 2;
// A range of coins pays whole thousands.
constexpr int kCoinsStep = 1000;

// Seconds online today: the app-wide controller's counter while it runs, else the count it stored.
int OnlineSeconds() {
  if (shell::MainController::Exists()) return shell::MainController::GetInstance()->timeOnline;
  return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::TimeOnline, 0);
}

void SetText(engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

bool IsBox(EventPrizeType type) {
  return type == EventPrizeType::allies || type == EventPrizeType::items ||
         type == EventPrizeType::material || type == EventPrizeType::allItem;
}

// A counted task names what it counts: levels for the level tasks, kills for the others.
std::string CounterWord(DailyEventType type) {
  return type == DailyEventType::LevelPass || type == DailyEventType::HardLevelPass ? "Level " : "kill ";
}

data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }

}  // namespace

std::string EventCell::BoxWord(const data::EventPrizeModel& prize) {
  switch (prize.prizeType) {
    case EventPrizeType::coins:
      return "Coins Box";
    case EventPrizeType::gem:
      return "Gem Box";
    case EventPrizeType::raidTicket:
      return "Raid Ticket Box";
    default:
      return prize.name;
  }
}

std::shared_ptr<shop::TreaSureModel> EventCell::MakeLootBox(const data::EventPrizeModel& prize) {
  auto box = std::make_shared<shop::TreaSureModel>();
  box->normalRare = kBoxNormalRate;
  box->listItemsNormal = prize.listItemsNormal;
  const auto rarity = static_cast<int>(prize.PrizeRare);
  if (rarity >= 0 && rarity <= static_cast<int>(data::GameItemsType::Legendary))
    box->treasureType = static_cast<shop::TreaSureModel::TreasureType>(rarity);
  box->name = prize.name;
  box->id = prize.id + kLootBoxIdOffset;
  return box;
}

void EventCell::SetEventData(const std::shared_ptr<DailyEventModel>& task) {
  if (!_eventTabUI) {
    if (engine::Transform* parent = transform()->parent())
      _eventTabUI = parent->gameObject()->GetComponentInParent<EventTabUI>();
  }
  if (!imgProgress && progressCounter && !progressCounter->transform()->children().empty()) {
    imgProgress =
        progressCounter->transform()->children().front()->gameObject()->GetComponent<engine::ui::Image>();
  }
  dailyEventModel = task;
  if (!task || !task->eventDBModel || !task->eventTypeModel || !task->eventPrizeModel) {
    engine::Log::Error("EventCell: a task without its row, task record or prize cannot be shown");
    return;
  }
  const data::EventDBModel& row = *task->eventDBModel;
  SetText(lblName, task->eventTypeModel->name);
  ShowStatus();

  if (task->eventTypeModel->eventType == DailyEventType::Time) {
    Show(progressTime, true);
    Show(progressCounter, false);
    RefreshOnlineTime();
  } else {
    Show(progressCounter, true);
    Show(progressTime, false);
    SetText(lblProgressOther, CounterWord(task->eventTypeModel->eventType) +
                                  std::to_string(row.currentValue) + "/" + std::to_string(row.eventValue));
    if (imgProgress) {
      imgProgress->fillAmount =
          row.eventValue > 0
              ? std::clamp(static_cast<float>(row.currentValue) / static_cast<float>(row.eventValue), 0.0f,
                           1.0f)
              : 1.0f;
    }
  }
  ShowPrize(*task->eventPrizeModel);
}

void EventCell::ShowStatus() {
  const int status = dailyEventModel->eventDBModel->eventStatus;
  Show(btnClaim, status == 1);
  if (!lblStatus) return;
  switch (status) {
    case 0:
      lblStatus->text = kRunning;
      lblStatus->color = kYellow;
      break;
    case 1:
      lblStatus->text = kFinished;
      lblStatus->color = kGreen;
      break;
    default:
      lblStatus->text = kClaimed;
      lblStatus->color = kRed;
      break;
  }
}

void EventCell::ShowPrize(const data::EventPrizeModel& prize) {
  Show(coinsPrize, prize.prizeType == EventPrizeType::coins);
  Show(gamePrize, prize.prizeType == EventPrizeType::gem);
  Show(raidTicket, prize.prizeType == EventPrizeType::raidTicket);
  Show(otherPrize, prize.prizeType != EventPrizeType::coins && prize.prizeType != EventPrizeType::gem &&
                       prize.prizeType != EventPrizeType::raidTicket);
  const std::string word = BoxWord(prize);
  if (prize.fixValue != 0) {
    SetText(lblPrizeName, prize.name);
    SetText(lblPrizeValue, "X" + std::to_string(prize.fixValue));
    SetText(lblPrizeDes, "1 Random <color=\"yellow\">" + word + " Box </color>");
    if (const data::GamePrefabsManager* pictures = data::GamePrefabsManager::GetInstance()) {
      shop::reward::SetPicture(imgBgRare,
                               shop::reward::ByRarity(pictures->GetListImgRareBg(), prize.PrizeRare));
      shop::reward::SetPicture(imgCenterBox,
                               shop::reward::ByRarity(pictures->GetlistImgLootBoxes(), prize.PrizeRare));
    }
    return;
  }
  double low = prize.minValue;
  double high = prize.maxValue;
  if (prize.prizeType == EventPrizeType::coins) {
    const int multiply = Player().GetCoinsMultiply();
    low *= multiply;
    high *= multiply;
  }
  const std::string from = MPHelper::FormatRandomNumber(low);
  const std::string to = MPHelper::FormatRandomNumber(high);
  SetText(lblPrizeName, "Random");
  SetText(lblPrizeValue, from + " - " + to);
  SetText(lblPrizeDes, "1 Random <color=\"yellow\">" + word + "</color> ( " + from + " - " + to + " )");
}

void EventCell::RefreshOnlineTime() {
  SetText(lblProgressTime, MPHelper::FormatMinutes(OnlineSeconds()));
  if (_counterCheckTimer) StopRoutine(_counterCheckTimer);
  _counterCheckTimer = {};
  if (!gameObject()->activeInHierarchy()) return;  // shown again later, it starts then
  _counterCheckTimer = StartRoutine(CheckOnlineTime());
}

engine::Routine EventCell::CheckOnlineTime() {
  // The counter moves in real time, so the look does too (a paused game still counts as online).
  while (!CompleteByOnlineTime()) co_await engine::WaitRealtime(kOnlineCheckSeconds);
}

bool EventCell::CompleteByOnlineTime() {
  if (!dailyEventModel || !dailyEventModel->eventDBModel) return true;
  data::EventDBModel& row = *dailyEventModel->eventDBModel;
  row.currentValue = OnlineSeconds();
  if (row.eventStatus != 0) return true;  // complete or claimed already: nothing left to look for
  if (row.currentValue < row.eventValue) return false;
  row.currentValue = row.eventValue;
  row.eventStatus = 1;
  DailyEventManager* manager = DailyEventManager::GetInstance();
  manager->SaveEventDBModel(row);
  ShowStatus();
  if (_eventTabUI) _eventTabUI->UpgradeNotifi(1);
  ++manager->totalNotifi;
  return true;
}

void EventCell::ClaimEventAction() {
  if (!dailyEventModel || !dailyEventModel->eventDBModel || !dailyEventModel->eventPrizeModel) return;
  data::EventDBModel& row = *dailyEventModel->eventDBModel;
  if (row.eventStatus != 1) return;
  const data::EventPrizeModel& prize = *dailyEventModel->eventPrizeModel;

  const bool normalPlayer = Player().vipLevel == kNormalVipLevel;
  const int multiplier = normalPlayer ? 1 : kVipMultiplier;
  const std::string vipText = normalPlayer ? "" : kVipText;
  const int amount = prize.fixValue > 0
                         ? prize.fixValue
                         : engine::Random::Range(prize.minValue, std::max(prize.minValue, prize.maxValue));

  // Claimed before anything is paid, so a second press finds nothing to pay; the row and the grant
  // reach the file in one commit.
  row.eventStatus = 2;
  DailyEventManager* manager = DailyEventManager::GetInstance();
  manager->SaveEventDBModel(row);
  GrantPrize(prize, multiplier, amount, vipText);
  data::PlayerManager::GetInstance()->FlushSaves();

  SetEventData(dailyEventModel);
  if (_eventTabUI) {
    _eventTabUI->UpgradeNotifi(-1);
    --manager->totalNotifi;
  }
}

void EventCell::GrantPrize(const data::EventPrizeModel& prize, int multiplier, int amount,
                           const std::string& vipText) {
  data::PlayerDataModel& player = Player();
  int64_t coins = 0;
  int64_t gems = 0;
  int64_t tickets = 0;
  switch (prize.prizeType) {
    case EventPrizeType::coins: {
      const int paid =
          prize.fixValue > 0 ? amount : amount / kCoinsStep * player.GetCoinsMultiply() * kCoinsStep;
      coins = static_cast<int64_t>(multiplier) * paid;
      player.IncreaseMoney(static_cast<int>(coins), data::CurrencyDestination::Others);
      break;
    }
    case EventPrizeType::gem:
      gems = static_cast<int64_t>(multiplier) * amount;
      player.IncreaseDiamond(static_cast<int>(gems), data::CurrencyDestination::Others);
      break;
    case EventPrizeType::raidTicket:
      tickets = static_cast<int64_t>(multiplier) * amount;
      player.raidTicket += static_cast<int>(tickets);
      break;
    default:
      if (IsBox(prize.prizeType)) OpenBoxes(MakeLootBox(prize), multiplier * amount);
      return;  // a prize of an unknown kind pays nothing, and the task stays claimed
  }
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  data::PlayerManager::GetInstance()->SavePlayerData();
  if (shell::MainController::Exists())
    shell::MainController::GetInstance()->ShowPopupAddMoney(coins, gems, 0, tickets, vipText);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::CollectReward,
                                                   kCollectRewardVolume);
}

void EventCell::OpenBoxes(const std::shared_ptr<shop::TreaSureModel>& box, int count) {
  if (count <= 0) {
    engine::Log::Error("EventCell: the box prize \"" + box->name + "\" opens " + std::to_string(count) +
                       " boxes; nothing to open");
    return;
  }
  // The scene's loot-box popup is drawn beneath the app-wide popups: the events popup makes way so
  // the player sees the boxes open. When the scene has no host, or its host is busy opening another
  // popup, the app-wide item popup opens the boxes instead, free of charge, so the prize is never lost.
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (host && !host->isOpen) {
    host->ShowPopupLootBoxInfo(box, count, false);
    engine::GameObject* popup = host->popupLootBoxInfo.Get();
    const shop::PopupLootBoxInfo* view =
        popup ? popup->GetComponentInChildren<shop::PopupLootBoxInfo>(true) : nullptr;
    if (view && view->curLootBox == box && view->numbLootBoxOpen == count) {
      if (auto* events = GetComponentInParent<shell::PopupController>()) events->ClosePopup();
      return;
    }
  }
  if (shell::MainController::Exists()) shell::MainController::GetInstance()->OpenLootBox(box, count);
}

}  // namespace game::live
