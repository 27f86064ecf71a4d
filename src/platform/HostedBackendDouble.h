#pragma once

#include <vector>

#include "platform/HostedBackend.h"

namespace platform {

/// A backend for tests. By default the dependency check answers `status` at once, on the calling
/// thread; with `holdAnswers` the answers wait until the test calls `Answer()` (or never come: a
/// stalled backend).
class HostedBackendDouble : public HostedBackend {
 public:
  /// Answers at once, or keeps the callback while `holdAnswers` is set.
  void CheckAndFixDependenciesAsync(DependencyCallback answer) override {
    ++checks;
    if (holdAnswers) {
      held.push_back(std::move(answer));
    } else {
      answer(status);
    }
  }

  /// Gives every held answer `status` now, in the order asked.
  void Answer() {
    std::vector<DependencyCallback> callbacks;
    callbacks.swap(held);
    for (DependencyCallback& callback : callbacks) callback(status);
  }

  DependencyStatus status = DependencyStatus::Available;
  bool holdAnswers = false;
  /// How many checks were asked for.
  int checks = 0;
  std::vector<DependencyCallback> held;
};

}  // namespace platform
