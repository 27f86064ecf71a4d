/*
 * Keeps one current instance per advert network and hands it out through `Get()`, making the local
 * network when the slot is empty. `Set()` swaps the instance, and an empty pointer makes the next
 * `Get()` build a local one. The lock covers only the pointer, not later use of the returned
 * reference.
 */
#include "platform/Adverts.h"

#include <mutex>
#include <utility>

#include "platform/AdvertsLocal.h"

namespace platform {
namespace {

template <class Network>
struct Slot {
  std::mutex mutex;
  std::unique_ptr<Network> network;
};

template <class Network>
Slot<Network>& Current() {
  static Slot<Network> slot;
  return slot;
}

template <class Network, class Local>
Network& GetOrMakeLocal() {
  Slot<Network>& slot = Current<Network>();
  std::lock_guard lock(slot.mutex);
  if (!slot.network) slot.network = std::make_unique<Local>();
  return *slot.network;
}

template <class Network>
void Replace(std::unique_ptr<Network> network) {
  Slot<Network>& slot = Current<Network>();
  // Declared outside the locked block so the old network is destroyed after the mutex is released;
  // its destructor could then call `Get()` without deadlocking.
  std::unique_ptr<Network> old;
  {
    std::lock_guard lock(slot.mutex);
    old = std::exchange(slot.network, std::move(network));
  }
}

}  // namespace

AdUnitAdverts& AdUnitAdverts::Get() { return GetOrMakeLocal<AdUnitAdverts, AdUnitAdvertsLocal>(); }

void AdUnitAdverts::Set(std::unique_ptr<AdUnitAdverts> network) { Replace(std::move(network)); }

PlacementAdverts& PlacementAdverts::Get() {
  return GetOrMakeLocal<PlacementAdverts, PlacementAdvertsLocal>();
}

void PlacementAdverts::Set(std::unique_ptr<PlacementAdverts> network) { Replace(std::move(network)); }

const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  // Reached only by a value outside the enumerators.
  return "failed";
}

}  // namespace platform
