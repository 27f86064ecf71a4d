/*
 * Holds the app's single device behind a mutex, making a `DeviceDesktop` whenever `Get()` finds
 * none. The base class merely stores the quit and keep-awake requests as flags, which belong to
 * the instance and are lost when `Set()` replaces it.
 */
#include "platform/Device.h"

#include <mutex>

#include "platform/DeviceDesktop.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<Device> device;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

Device& Device::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.device) slot.device = std::make_unique<DeviceDesktop>();
  return *slot.device;
}

void Device::Set(std::unique_ptr<Device> device) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.device = std::move(device);
}

void Device::Quit() { quitRequested_ = true; }

void Device::SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

}  // namespace platform
