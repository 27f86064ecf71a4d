#pragma once

#include <functional>
#include <memory>

namespace platform {

/// What the hosted backend's dependency check answers (0 is available; the rest say why not).
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

/// The status's name, for the error log ("UnavailableMissing").
const char* DependencyStatusName(DependencyStatus status);

/// The hosted backend the game signs in to and takes push messages and analytics from. One instance
/// serves the whole app through `Get()`; tests put a `HostedBackendDouble` in its place with `Set()`.
class HostedBackend {
 public:
  /// Called with the dependency check's answer, on a worker thread.
  using DependencyCallback = std::function<void(DependencyStatus status)>;

  virtual ~HostedBackend() = default;

  /// The backend in use: the one given to `Set()`, else the local one (made on first use).
  static HostedBackend& Get();
  /// Replaces the backend in use; an empty pointer goes back to the local one. The one replaced
  /// waits for any answer it is still giving before it goes.
  static void Set(std::unique_ptr<HostedBackend> backend);

  /// Checks, and where it can fixes, what the backend needs on this device; the answer comes later
  /// on a worker thread, so `answer` must not touch game objects.
  virtual void CheckAndFixDependenciesAsync(DependencyCallback answer) = 0;
};

}  // namespace platform
