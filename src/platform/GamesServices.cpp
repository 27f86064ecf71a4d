/*
 * Holds the app's one games services instance in a slot guarded by a mutex, filled with the local
 * one on demand.
 */
#include "platform/GamesServices.h"

#include <mutex>

#include "platform/GamesServicesLocal.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<GamesServices> services;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

GamesServices& GamesServices::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.services) slot.services = std::make_unique<GamesServicesLocal>();
  // The lock ends here, so the reference is good only until `Set()` replaces the instance.
  return *slot.services;
}

void GamesServices::Set(std::unique_ptr<GamesServices> services) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.services = std::move(services);
}

}  // namespace platform
