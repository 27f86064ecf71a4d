/*
 * Hands push tokens and messages to subscribers, and supplies both locally from the device
 * identifier and a JSON file. Poll drives the local side: once somebody has subscribed it raises
 * the token, then tries the message a single time. Handlers are copied under the lock and called
 * after its release, so one unsubscribed in between may still be called.
 */
#include "platform/PushService.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/BoundedFile.h"
#include "platform/Device.h"
#include "platform/PushServiceLocal.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<PushService> service;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

}  // namespace

PushService& PushService::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.service) slot.service = std::make_unique<PushServiceLocal>();
  return *slot.service;
}

void PushService::Set(std::unique_ptr<PushService> service) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.service = std::move(service);
}

int PushService::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
  std::lock_guard lock(mutex_);
  const int id = nextId_++;
  subscriptions_.push_back({id, std::move(onToken), std::move(onMessage), false});
  return id;
}

void PushService::Unsubscribe(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

int PushService::SubscriberCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(subscriptions_.size());
}

void PushService::RaiseToken(const std::string& token) {
  // The handlers run outside the lock: one may subscribe or unsubscribe.
  std::vector<TokenHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    for (Subscription& s : subscriptions_) {
      // A subscription hears one token in its life, whatever later calls pass. The flag is set
      // before any handler runs, so a handler that leads back here does not get the token twice.
      if (s.hadToken) continue;
      s.hadToken = true;
      if (s.onToken) handlers.push_back(s.onToken);
    }
  }
  for (TokenHandler& handler : handlers) handler(token);
}

void PushService::RaiseMessage(const PushMessage& message) {
  std::vector<MessageHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    for (const Subscription& s : subscriptions_)
      if (s.onMessage) handlers.push_back(s.onMessage);
  }
  for (MessageHandler& handler : handlers) handler(message);
}

void PushServiceLocal::Poll() {
  // Leaving here keeps messageDone_ false, so the message waits for the first subscriber instead
  // of being used up unheard.
  if (SubscriberCount() == 0) return;
  RaiseToken("local-" + Device::Get().UniqueIdentifier());
  if (messageDone_) return;
  // Set before the setting and the file are looked at, so a bad file is logged once and not at
  // each poll.
  messageDone_ = true;
  const char* path = std::getenv(kMessageSetting);
  if (!path || !*path) return;
  try {
    RaiseMessage(ReadMessageFile(path));
  } catch (const std::runtime_error& e) {
    engine::Log::Error(std::string("Stonewatch: push message not delivered: ") + e.what());
  }
}

PushMessage PushServiceLocal::ReadMessageFile(const std::string& path) {
  // Read at the first poll on the main thread: a FIFO or a device given by mistake must not hold it.
  const std::string text = engine::BoundedFile::Read(path, kMaxMessageBytes);
  // The false makes a syntax error come back as a discarded value. The library's own exceptions
  // are not runtime_errors and would pass by the catch in Poll.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::runtime_error(path + " is not a JSON object");
  PushMessage message{"local", {}};
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      message.data[key] = value.get<std::string>();
    } else if (value.is_number()) {
      // A number becomes its JSON text, so {"gift": 5} gives "5" under "gift"; true, null, a list
      // or an object refuses the whole message.
      message.data[key] = value.dump();
    } else {
      throw std::runtime_error(path + ": the value of \"" + key + "\" is neither text nor a number");
    }
  }
  return message;
}

}  // namespace platform
