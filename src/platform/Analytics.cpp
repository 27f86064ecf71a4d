/*
 * Holds the app's single analytics instance behind a mutex, making an `AnalyticsFile` on the first
 * `Get()` or the first after `Set()` was given an empty pointer.
 */
#include "platform/Analytics.h"

#include <mutex>

#include "platform/AnalyticsFile.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<Analytics> analytics;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

Analytics& Analytics::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.analytics) slot.analytics = std::make_unique<AnalyticsFile>();
  // The lock ends here, so `LogEvent` calls run outside it.
  return *slot.analytics;
}

void Analytics::Set(std::unique_ptr<Analytics> analytics) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.analytics = std::move(analytics);
}

}  // namespace platform
