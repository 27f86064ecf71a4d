/*
 * Names each credential's provider and holds the default authentication instance in a slot guarded
 * by a mutex, made on first use.
 */
#include "platform/HostedAuth.h"

#include <mutex>

#include "platform/HostedAuthLocal.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<HostedAuth> auth;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

std::string HostedCredential::ProviderId() const {
  switch (kind) {
    case Kind::EmailPassword:
      return "password";
    case Kind::SocialNetwork:
      return "facebook.com";
    case Kind::Platform:
      return "google.com";
  }
  // Reached only when `kind` holds a value outside the enum.
  return "password";
}

HostedAuth& HostedAuth::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.auth) slot.auth = std::make_unique<HostedAuthLocal>();
  return *slot.auth;
}

void HostedAuth::Set(std::unique_ptr<HostedAuth> auth) {
  std::unique_ptr<HostedAuth> old;
  {
    Slot& slot = Current();
    std::lock_guard lock(slot.mutex);
    // Moved out first, since assigning over it would destroy the old instance while the lock is
    // held.
    old = std::move(slot.auth);
    slot.auth = std::move(auth);
  }
  // Destroyed outside the lock: a double joins its workers, whose answers may call `Get()`.
  old.reset();
}

}  // namespace platform
