#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/HostedBackend.h"

namespace platform {

/// The backend of this build: nothing to install, so the dependency check always answers available,
/// from a worker thread as a real backend does.
class HostedBackendLocal : public HostedBackend {
 public:
  /// Waits for every answer still being given.
  ~HostedBackendLocal() override;

  /// Answers `Available` on a new worker thread.
  void CheckAndFixDependenciesAsync(DependencyCallback answer) override;

 private:
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
