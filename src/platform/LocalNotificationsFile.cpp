/*
 * Turns notifications into JSON lines and back, with the file as the only state: its path is
 * looked up again on each call. Send appends one object, CancelAll empties the file, and
 * ReadPending rebuilds the same fields, so the key names and the time format must change on both
 * sides together. A failed write ends in the log, whereas a line that cannot be read ends the
 * reading with an exception.
 */
#include "platform/LocalNotificationsFile.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "platform/AnalyticsFile.h"

namespace platform {
namespace {

using nlohmann::json;

std::chrono::local_seconds ParseTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The %c after the seconds catches trailing text: "2024-05-01T09:30:00" fills six fields and
  // passes, the same text with a "Z" fills seven and is refused, and one cut short fills fewer.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                  &tail) != 6)
    throw std::runtime_error("\"" + text + "\" is not a time");
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The scan limits digits, not dates; ok() knows month lengths and leap years, so 2023-02-29 is
  // refused here.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59)
    throw std::runtime_error("\"" + text + "\" is no real time");
  return std::chrono::local_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

}  // namespace

std::filesystem::path LocalNotificationsFile::FilePath() { return engine::AppData::Path() / kFileName; }

std::string LocalNotificationsFile::FormatTime(std::chrono::local_seconds when) {
  // floor goes to the earlier day even before 1970, so the time of day is never negative: one
  // second before the epoch gives 1969-12-31 and 23:59:59, where a truncating cast would give
  // 1970-01-01 and minus one second.
  const auto day = std::chrono::floor<std::chrono::days>(when);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(when - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

void LocalNotificationsFile::CancelAll() {
  try {
    engine::WriteFileAtomically(FilePath(), "", {.permissions = engine::kOwnerReadWrite});
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("notifications: cannot cancel the pending ones: ") + error.what());
  }
}

void LocalNotificationsFile::Send(const LocalNotification& notification) {
  // Runs before the try, so its invalid_argument reaches the caller instead of the log.
  Validate(notification);
  json line = {{"id", notification.id},
               {"title", notification.title},
               {"body", notification.body},
               {"deliveryTime", FormatTime(notification.deliveryTime)},
               {"badge", notification.badge},
               {"reschedule", notification.reschedule},
               {"channelId", notification.channelId},
               {"smallIcon", notification.smallIcon},
               {"largeIcon", notification.largeIcon},
               {"data", notification.data}};
  std::filesystem::path file;
  std::string problem;
  try {
    file = FilePath();
    // dump() escapes line breaks inside the texts, which keeps one notification on one line for
    // ReadPending's getline. It throws on text that is not UTF-8, and the catch below makes that
    // the logged problem.
    problem = AnalyticsFile::AppendLine(file, line.dump() + "\n");
  } catch (const std::exception& error) {
    problem = error.what();
  }
  if (!problem.empty())
    engine::Log::Error("notifications: notification " + std::to_string(notification.id) +
                       " not scheduled in " + file.string() + ": " + problem);
}

std::vector<LocalNotification> LocalNotificationsFile::ReadPending() {
  const std::filesystem::path file = FilePath();
  std::vector<LocalNotification> pending;
  std::ifstream in(file);
  if (!in) return pending;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Blank lines count too, so the number in an error matches the line in the file.
    ++number;
    if (text.empty()) continue;
    try {
      const json line = json::parse(text);
      LocalNotification notification;
      // at() throws on a missing key and get() on a value of the wrong kind. Either way the catch
      // adds the file and line, and the notifications already read are lost with the exception.
      notification.id = line.at("id").get<int>();
      notification.title = line.at("title").get<std::string>();
      notification.body = line.at("body").get<std::string>();
      notification.deliveryTime = ParseTime(line.at("deliveryTime").get<std::string>());
      notification.badge = line.at("badge").get<int>();
      notification.reschedule = line.at("reschedule").get<bool>();
      notification.channelId = line.at("channelId").get<std::string>();
      notification.smallIcon = line.at("smallIcon").get<std::string>();
      notification.largeIcon = line.at("largeIcon").get<std::string>();
      notification.data = line.at("data").get<std::string>();
      pending.push_back(std::move(notification));
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + " line " + std::to_string(number) + ": " + error.what());
    }
  }
  return pending;
}

}  // namespace platform
