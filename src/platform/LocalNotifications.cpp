/*
 * Keeps the process's one scheduler behind a mutex, making a LocalNotificationsFile when none is
 * set, and holds the shared checks a scheduler's Send runs before it records anything.
 */
#include "platform/LocalNotifications.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/LocalNotificationsFile.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<LocalNotifications> scheduler;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

LocalNotifications& LocalNotifications::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.scheduler) slot.scheduler = std::make_unique<LocalNotificationsFile>();
  return *slot.scheduler;
}

void LocalNotifications::Set(std::unique_ptr<LocalNotifications> scheduler) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.scheduler = std::move(scheduler);
}

void LocalNotifications::Validate(const LocalNotification& notification) {
  const std::string which = "notification " + std::to_string(notification.id);
  if (notification.channelId.empty()) throw std::invalid_argument(which + " names no channel");
  // Only the syntax is checked, without an exception from the parser, so a bare 12 passes as well
  // as an object; empty text means no data and skips the test.
  if (!notification.data.empty() && !nlohmann::json::accept(notification.data))
    throw std::invalid_argument(which + ": its data is not JSON");
}

}  // namespace platform
