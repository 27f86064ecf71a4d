#include "platform/HostedBackend.h"

#include <mutex>

#include "platform/HostedBackendLocal.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<HostedBackend> backend;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

HostedBackend& HostedBackend::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.backend) slot.backend = std::make_unique<HostedBackendLocal>();
  return *slot.backend;
}

void HostedBackend::Set(std::unique_ptr<HostedBackend> backend) {
  std::unique_ptr<HostedBackend> old;
  {
    Slot& slot = Current();
    std::lock_guard lock(slot.mutex);
    old = std::move(slot.backend);
    slot.backend = std::move(backend);
  }
  // Destroyed outside the lock: a local backend joins its workers, whose answers may call `Get()`.
  old.reset();
}

HostedBackendLocal::~HostedBackendLocal() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (std::thread& worker : workers) worker.join();
}

void HostedBackendLocal::CheckAndFixDependenciesAsync(DependencyCallback answer) {
  std::lock_guard lock(mutex_);
  workers_.emplace_back([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

}  // namespace platform
