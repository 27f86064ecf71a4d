/*
 * Shows a subscription's monthly price and lets a VIP player claim a gem gift once per calendar
 * day. OnEnable chooses the state from the VIP level, a saved flag and two dates; if today's gift
 * is already gone it starts a routine that counts down to midnight and makes the gift due again.
 * The flag and the claim date live in PlayerPrefs while the gems live in the player row, so
 * ClaimGem has to write both. Both the button's state and ClaimGem's guard follow canClaim, which
 * must change together with what the panel shows.
 */
#include "game/shop/DetailSubscribeControl.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ListIAPManager.h"
#include "platform/Device.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using TimeText = data::TimeText;

// A VIP player's `vipLevel` is above this one.
constexpr int kVipAbove = 1;

// The player row; null before the player's data is loaded (a popup opened on its own).
const data::PlayerDataModel* Player() {
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

// A text shorter than the prefix compares unequal, since substr stops at the end of the text
// instead of failing.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The last play's moment: the full form, else a bare date.
std::optional<engine::Clock::TimePoint> ParseLastPlay(const std::string& text) {
  if (auto when = TimeText::ParseDateTime(text)) return when;
  return TimeText::ParseDate(text);
}

}  // namespace

std::string DetailSubscribeControl::TermOfUseAddress() {
  const char* setting = std::getenv(kWebHostSetting);
  if (!setting || !*setting) return {};
  // Slashes at the end are dropped first: the path brings its own, and the check for a slash after
  // the host would otherwise refuse a bare host written with one.
  std::string host = setting;
  while (!host.empty() && host.back() == '/') host.pop_back();
  const bool web = StartsWith(host, "http://") || StartsWith(host, "https://");
  // Index of the first character after the scheme, 8 for https. Without "://" find gives npos and
  // the sum wraps round to 2, which does no harm because the `web` test comes first in the
  // condition below.
  const size_t start = host.find("://") + 3;
  // Scheme and host only: a path of its own would put the page somewhere else.
  if (!web || start >= host.size() || host.find('/', start) != std::string::npos) {
    engine::Log::Error(std::string("DetailSubscribeControl: ") + kWebHostSetting +
                       " is not an http or https host; the terms of use are not opened");
    return {};
  }
  return host + kTermOfUsePath;
}

std::string DetailSubscribeControl::MonthlyPrice(const IAPMoneyController* layer) {
  const std::shared_ptr<data::InAppModel> pack =
      ListIAPManager::GetInstance()->GetInAppModelWithPackID(kVipPackID);
  if (!pack) {
    engine::Log::Error("DetailSubscribeControl: the catalogue has no VIP pack " + std::to_string(kVipPackID));
    return {};
  }
  // No layer, a pack the store does not know and an empty price text all fall through to the
  // catalogue's dollar price.
  if (layer) {
    if (std::shared_ptr<Tariff> tariff = layer->GetProducIdIOS(pack->storePackName);
        tariff && !tariff->realPrice.empty())
      return tariff->realPrice + "/month";
  }
  return "$" + services::MPHelper::FormatTwoDecimals(pack->priceUSD) + "/month";
}

// Adding 36 hours to 00:00 gives noon tomorrow, or 11:00 or 13:00 across a one-hour clock change,
// and StartOfDay takes that back to midnight. Adding 24 hours would land at 23:00 today on a day
// of 25 hours. At 22:30 on an ordinary day the result is 5400.
double DetailSubscribeControl::SecondsToMidnight(engine::Clock::TimePoint now) {
  // A day and a half past today's start is always in tomorrow, whatever a clock change does.
  const engine::Clock::TimePoint tomorrow =
      TimeText::StartOfDay(TimeText::StartOfDay(now) + std::chrono::hours(36));
  return std::chrono::duration<double>(tomorrow - now).count();
}

bool DetailSubscribeControl::LaterDayThanLastGift(engine::Clock::TimePoint now,
                                                  const std::string& lastTimePlay) {
  const engine::Clock::TimePoint today = TimeText::StartOfDay(now);
  if (const auto played = ParseLastPlay(lastTimePlay); played && today <= TimeText::StartOfDay(*played))
    return false;
  // The two dates block independently, and one that can't be parsed blocks nothing. With the last
  // play on the 3rd and the claim on the 4th, the play lets the 4th through but the claim still
  // refuses it; on the 5th both agree.
  const auto claimed = TimeText::ParseDate(PlayerPrefs::GetString(kLastClaimDateKey));
  return !claimed || today > *claimed;
}

void DetailSubscribeControl::Start() {
  if (engine::GameObject* icon = iconVip.Get()) {
    engine::Transform* at = icon->transform();
    // The rise is measured from where the icon stands now, and the endless yoyo brings it back to
    // that height on every second leg.
    engine::Tween::DOLocalMoveY(at, at->localPosition().y + kIconRise, kIconSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
  }
  // The purchase layer lives on the app-wide controller; without one the catalogue's price serves.
  if (shell::MainController::Exists()) purchaseService = IAPMoneyController::Instance();
  if (lblDetail) lblDetail->text = "Subcription time 1 month \nPrice " + MonthlyPrice(purchaseService.Get());
}

void DetailSubscribeControl::OnEnable() {
  // No player loaded is no VIP.
  static const data::PlayerDataModel kNobody{};
  const data::PlayerDataModel& player = Player() ? *Player() : kNobody;
  // The saved flag is tested before the dates, so a gift that came due and was not claimed stays
  // claimable even when the last play is today.
  if (player.vipLevel > kVipAbove && PlayerPrefs::GetInt(PlayerPreferDefined::VipUserDailyGift) == 1) {
    canClaim = true;
    ShowClaimable();
    return;
  }
  // The flag is left as it is here: a gift that was due before the VIP level dropped is claimable
  // again once the level is back.
  if (player.vipLevel <= kVipAbove) {
    canClaim = false;
    ShowClaimed();
    return;
  }
  const engine::Clock::TimePoint now = engine::Clock::Now();
  if (LaterDayThanLastGift(now, player.lastTimePlay)) {
    GiftDue();
    return;
  }
  canClaim = false;
  ShowClaimed();
  totalTime = SecondsToMidnight(now);
  // A countdown from an earlier show is replaced: two routines would each take a second off the
  // shared totalTime and end in about half the time.
  if (counter_.IsRunning()) StopRoutine(counter_);
  counter_ = StartRoutine(CounterTimeReset());
}

engine::Routine DetailSubscribeControl::CounterTimeReset() {
  while (totalTime > 0.0) {
    // Rounded up, so a started second still counts: 2.4 seconds show as 3, 2, 1 over three waits.
    // The routine therefore ends slightly after midnight, not before it.
    if (lblTime)
      lblTime->text = services::MPHelper::ForMatTimeCounter(static_cast<int>(std::ceil(totalTime)));
    totalTime -= 1.0;
    co_await engine::WaitRealtime(1.0f);
  }
  GiftDue();
}

// Saving the flag makes the state outlast this run: the next OnEnable takes the flag's branch
// without looking at the dates.
void DetailSubscribeControl::GiftDue() {
  canClaim = true;
  ShowClaimable();
  PlayerPrefs::SetInt(PlayerPreferDefined::VipUserDailyGift, 1);
  PlayerPrefs::Save();
}

void DetailSubscribeControl::ShowClaimable() {
  if (checkBoxClaim) checkBoxClaim->SetActive(false);
  if (btnClaim) btnClaim->interactable = true;
  if (lblTime) lblTime->text.clear();
}

// The time is cleared for a player without VIP, who gets no countdown; where one follows, the
// routine writes its own text after this.
void DetailSubscribeControl::ShowClaimed() {
  if (checkBoxClaim) checkBoxClaim->SetActive(true);
  if (btnClaim) btnClaim->interactable = false;
  if (lblTime) lblTime->text.clear();
}

void DetailSubscribeControl::ClaimGem() {
  // Clearing canClaim before anything is granted makes a second press return here. The player test
  // also covers the row that is dereferenced below.
  if (!canClaim || !Player()) return;
  canClaim = false;
  ShowClaimed();

  // The gems are saved with the claim, in the same frame: the row's write and the claim's mark end
  // this frame together instead of waiting for some later save of the row.
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    data::PlayerManager::SaveBatch batch(*manager);
    manager->_playerdata->IncreaseDiamond(kDailyGems, data::CurrencyDestination::Others);
    manager->SavePlayerData();
  }
  // Both marks are needed: flag 0 closes the first branch of OnEnable, and the date keeps
  // LaterDayThanLastGift false for the rest of the day when the row's last play is still
  // yesterday's.
  PlayerPrefs::SetInt(PlayerPreferDefined::VipUserDailyGift, 0);
  PlayerPrefs::SetString(kLastClaimDateKey, TimeText::FormatDate(engine::Clock::Now()));
  PlayerPrefs::Save();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();

  shell::MainController::GetInstance()->ShowPopupAddMoney(0, kDailyGems, 0, 0, "");
  if (shell::HomeController* home = shell::HomeController::GetInstance()) home->ShowNotifiVipUser(false);
  if (auto* popup = GetComponentInParent<shell::PopupController>()) popup->ClosePopup();
}

void DetailSubscribeControl::TermOfUseAction() { OpenTermOfUse(); }

void DetailSubscribeControl::OpenTermOfUse() {
  const std::string address = TermOfUseAddress();
  if (!address.empty() && platform::Device::Get().OpenURL(address)) return;
  // No host set or no browser: the press still answers.
  shell::NotAvailableYet("DetailSubscribeControl: the terms-of-use page");
}

}  // namespace game::shop
