#pragma once

#include <vector>

#include "platform/LocalNotifications.h"

namespace platform {

/// A scheduler for tests: what the game schedules is kept in memory for the test to read.
class LocalNotificationsDouble : public LocalNotifications {
 public:
  void CancelAll() override {
    ++cancelAllCount;
    pending.clear();
  }
  void Send(const LocalNotification& notification) override {
    Validate(notification);
    pending.push_back(notification);
    sent.push_back(notification);
  }

  /// How often every pending notification was cancelled.
  int cancelAllCount = 0;
  /// Sent since the last cancel, in order.
  std::vector<LocalNotification> pending;
  /// Every notification sent, in order.
  std::vector<LocalNotification> sent;
};

}  // namespace platform
