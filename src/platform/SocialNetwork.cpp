#include "platform/SocialNetwork.h"

#include <mutex>

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<SocialNetwork> sdk;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

SocialNetwork& SocialNetwork::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.sdk) slot.sdk = std::make_unique<SocialNetworkLocal>();
  return *slot.sdk;
}

void SocialNetwork::Set(std::unique_ptr<SocialNetwork> sdk) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.sdk = std::move(sdk);
}

void SocialNetworkLocal::Init(InitCallback onInitComplete, HideCallback) {
  initialized_ = true;
  if (onInitComplete) onInitComplete();
}

void SocialNetworkLocal::FetchDeferredAppLinkData(AppLinkCallback callback) {
  if (callback) callback({});
}

}  // namespace platform
