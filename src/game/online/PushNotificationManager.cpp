/*
 * Replaces the app's pending local notifications with a fresh set: seven come-back reminders, one
 * for full offline earnings and one gift. `OnlineServices` calls `WriteLastTimeOpenApp` when it is
 * made and `SetUpPushLocal` at each pause and quit; the latter cancels what was scheduled before
 * anything new is made. Amounts come from the loaded player row, and times are in the device's
 * local time. Preferences carry state between calls: the start time the come-back days count from
 * and the date of the last gift reminder.
 */
#include "game/online/PushNotificationManager.h"

#include <time.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "platform/LocalNotifications.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using Holder = services::SingletonHolder<PushNotificationManager>;
using Json = nlohmann::ordered_json;

constexpr int kComeBackDays = 7;
// The come-back reminders take ids 2 to 8, one for each day, clear of the two ids below; nine days
// would already reach id 10.
constexpr int kFirstComeBackId = 2;
constexpr int kOfflineCoinsId = 10;
constexpr int kGiftId = 11;
constexpr const char* kRedAlert = "Red  Alert 🔥🔥🔥";
constexpr const char* kCoinsMark = " 💰";
constexpr const char* kGemsMark = " 💎.";

// A come-back day promises coins by the zone and gems by the day.
constexpr int kComeBackCoinsPerZone = 10000;
constexpr int kComeBackGemsPerDay = 10;
// The offline earnings are full after six hours of minutes; the reminder comes after eight.
constexpr int kOfflineMinutes = 360;
constexpr std::chrono::hours kOfflineDelay{8};
// The daily gift: coins and gems by the zone, four hours after the app went away.
constexpr int kGiftCoinsPerZone = 10000;
constexpr int kGiftGemsPerZone = 5;
constexpr std::chrono::hours kGiftDelay{4};

std::string Money(int64_t amount) { return services::MPHelper::FormatGameMoney(static_cast<double>(amount)); }

struct LocalParts {
  int year;
  unsigned month, day;
  int hour, minute;
};

// Rounds down to midnight for the date and takes the rest as the time of day; seconds are left
// out. 5 March 14:07:59 gives month 3, day 5, hour 14 and minute 7.
LocalParts PartsOf(std::chrono::local_seconds when) {
  const auto day = std::chrono::floor<std::chrono::days>(when);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(when - day);
  return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count())};
}

// "yyyy-MM-dd": the date the once-a-day gift reminder compares.
std::string DateText(std::chrono::local_seconds when) {
  const LocalParts parts = PartsOf(when);
  char text[32];
  // Padding with zeros gives each date one spelling, so comparing the texts compares the dates.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", parts.year, parts.month, parts.day);
  return text;
}

// "MM/dd/yyyy HH:mm", the start time's format.
std::string OpenTimeText(std::chrono::local_seconds when) {
  const LocalParts parts = PartsOf(when);
  char text[32];
  // The layout must agree with `kOpenTimeFormat`, by which `CreateComeBackPush` reads the text
  // back. Seconds are lost, so the base can lie up to 59 seconds before the start.
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", parts.month, parts.day, parts.year, parts.hour,
                parts.minute);
  return text;
}

int DayOfMonth(std::chrono::local_seconds when) { return static_cast<int>(PartsOf(when).day); }

platform::LocalNotification Notification(int id, std::string title, std::string body,
                                         std::chrono::local_seconds when, const char* channel,
                                         std::string data) {
  platform::LocalNotification notification;
  notification.id = id;
  notification.title = std::move(title);
  notification.body = std::move(body);
  notification.deliveryTime = when;
  notification.badge = 1;
  notification.reschedule = false;
  notification.channelId = channel;
  notification.data = std::move(data);
  return notification;
}

}  // namespace

PushNotificationManager* PushNotificationManager::GetInstance() {
  return Holder::GetOrMake([] { return std::make_unique<PushNotificationManager>(); });
}

std::chrono::local_seconds PushNotificationManager::LocalNow() {
  const time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
  tm local{};
  localtime_r(&now, &local);
  // `tm` counts years from 1900 and months from 0, so 125 and 0 mean January 2025.
  const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return std::chrono::local_days(date) + std::chrono::hours(local.tm_hour) +
         std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

void PushNotificationManager::WriteLastTimeOpenApp() {
  PlayerPrefs::SetString(PlayerPreferDefined::LastTimeOpenApp, OpenTimeText(LocalNow()));
  PlayerPrefs::Save();
}

void PushNotificationManager::SetUpPushLocal() {
  const bool wanted = RemoteSettingSaveGame::GetInstance()->pushLocal &&
                      PlayerPrefs::GetInt(PlayerPreferDefined::HIGH_FRAME_RATE, 1) != 0;
  if (wanted) {
    CreatePushLocal();
  } else {
    // Reminders from an earlier pause would still fire after a switch-off, so they are cancelled
    // too.
    RemoveAllPushLocal();
  }
}

void PushNotificationManager::RemoveAllPushLocal() { platform::LocalNotifications::Get().CancelAll(); }

void PushNotificationManager::CreatePushLocal() {
  // Cancelling first removes reminders with amounts from an older state, and does so even when the
  // player is not loaded and nothing new is made.
  RemoveAllPushLocal();
  const data::PlayerManager* players = data::PlayerManager::GetInstance();
  // This check also covers `CreateOfflineCoinsPush`, which uses the row without testing it.
  if (players == nullptr || !players->_playerdata) {
    // Before the player's row is loaded there is nothing to promise.
    engine::Log::Info("notifications: the player is not loaded yet; no reminder is made");
    return;
  }
  const data::PlayerDataModel& player = *players->_playerdata;
  CreateComeBackPush(player.zoneID);
  CreateOfflineCoinsPush();
  CreateGiftPush(player.zoneID, player.loginDay);
}

void PushNotificationManager::CreateComeBackPush(int zone) {
  std::chrono::local_seconds base{};
  const std::string stored = PlayerPrefs::GetString(PlayerPreferDefined::LastTimeOpenApp, "");
  try {
    // With no stored time the days count from now. Passing even the current time through the text
    // gives the base whole minutes in every branch.
    base = services::StringExtensions::ToDate(stored.empty() ? OpenTimeText(LocalNow()) : stored,
                                              kOpenTimeFormat);
  } catch (const services::DateFormatError& error) {
    // A damaged start time must not cost the player the reminders: they count from now.
    engine::Log::Info(std::string("notifications: ") + PlayerPreferDefined::LastTimeOpenApp + " \"" + stored +
                      "\" is not a time; the reminders count from now");
    base = services::StringExtensions::ToDate(OpenTimeText(LocalNow()), kOpenTimeFormat);
  }
  for (int k = 1; k <= kComeBackDays; ++k) {
    // Widened to 64 bits before multiplying, as a large zone would overflow an int. Zone 3 on day
    // 2 promises 3 * 10000 * 2 = 60000 coins and 10 * 2 = 20 gems.
    const int64_t coins = static_cast<int64_t>(zone) * kComeBackCoinsPerZone * k;
    const int gems = kComeBackGemsPerDay * k;
    const std::string body = std::string("Our kingdom was under attack, we need your help.") +
                             "Come back to get " + Money(coins) + kCoinsMark + " and " +
                             std::to_string(gems) + kGemsMark;
    const Json data = {{"Coins", coins}, {"Gem", gems}};
    // Days count from the app's start, not from the pause: k = 1 is due one day after it with id
    // 2, k = 7 a week after it with id 8.
    platform::LocalNotifications::Get().Send(Notification(
        kFirstComeBackId + k - 1, kRedAlert, body, base + std::chrono::days(k), PushRetention, data.dump()));
  }
}

void PushNotificationManager::CreateOfflineCoinsPush() {
  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  // The half is cut to a whole number before it is multiplied: 101 gives 50, and 50 * 360 = 18000
  // coins.
  const int64_t total = static_cast<int64_t>(player.GetCoinOffline() / 2) * kOfflineMinutes;
  const std::string body = "Your " + Money(total) + " 💰 is full, open game and claim it now!!";
  platform::LocalNotifications::Get().Send(Notification(kOfflineCoinsId, "Offline Coins", body,
                                                        LocalNow() + kOfflineDelay, PushOfflineCoinsID, ""));
}

void PushNotificationManager::CreateGiftPush(int zone, int loginDay) {
  const std::chrono::local_seconds now = LocalNow();
  const std::string today = DateText(now);
  // With the mark at 1 and today's date stored, no gift reminder is made, and `CreatePushLocal`
  // has already cancelled the earlier one. On another date the mark is cleared and a new reminder
  // follows.
  if (PlayerPrefs::GetInt(PlayerPreferDefined::PushGift, 0) == 1) {
    // Once a day means once a date: the day of the month alone would match a month later.
    if (PlayerPrefs::GetString(PlayerPreferDefined::datePushGift, "") == today) return;
    PlayerPrefs::SetInt(PlayerPreferDefined::PushGift, 0);
    PlayerPrefs::Save();
  }
  const int64_t coins = static_cast<int64_t>(zone) * kGiftCoinsPerZone;
  const int gems = zone * kGiftGemsPerZone;
  const Json data = {{"Coins", coins}, {"Gem", gems}, {"PushGift", 1}};
  const std::string amounts = Money(coins) + kCoinsMark + " and " + std::to_string(gems) + kGemsMark;
  // The wording alternates with the login day: 3 gives the gift title, 4 the alert. Comparing with
  // 0 rather than 1 also counts a negative odd number as odd.
  const bool odd = loginDay % 2 != 0;
  const std::string title = odd ? "Special Gift" : kRedAlert;
  const std::string body =
      odd ? "Come back to get " + amounts
          : "Our kingdom was under attack, we need your help. Comeback to get " + amounts;
  platform::LocalNotifications::Get().Send(
      Notification(kGiftId, title, body, now + kGiftDelay, PushSpecialGift, data.dump()));
  // The date is stored after the reminder has been handed over, so an exception while sending
  // leaves the day unmarked.
  PlayerPrefs::SetString(PlayerPreferDefined::datePushGift, today);
  PlayerPrefs::SetInt(PlayerPreferDefined::dayPushGift, DayOfMonth(now));
  PlayerPrefs::Save();
}

}  // namespace game::online
