#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// A push message as the service hands it over: who sent it and its data, text keys to text values.
struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

/// The push-message service: a token that names this install, and messages sent to it. Handlers are
/// subscribed from any thread (the backend's answer arrives on a worker thread); tokens and messages
/// are handed to them on the main thread, in `Poll()` (once a frame) or when a test double sends one.
/// One instance serves the whole app through `Get()`; tests put a `PushServiceDouble` there with `Set()`.
class PushService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  virtual ~PushService() = default;

  /// The service in use: the one given to `Set()`, else the local one (made on first use).
  static PushService& Get();
  /// Replaces the service in use; an empty pointer goes back to the local one.
  static void Set(std::unique_ptr<PushService> service);

  /// Adds a pair of handlers (either may be empty) and returns its id. Thread-safe.
  int Subscribe(TokenHandler onToken, MessageHandler onMessage);
  /// Removes the pair with that id; nothing when there is none. Thread-safe.
  void Unsubscribe(int id);
  /// Number of subscribed pairs. Thread-safe.
  int SubscriberCount() const;
  /// Main thread, once a frame: hands over what has arrived since the last call.
  virtual void Poll() {}

 protected:
  /// Gives `token` to the pairs that have not had one yet.
  void RaiseToken(const std::string& token);
  /// Gives `message` to every pair.
  void RaiseMessage(const PushMessage& message);

 private:
  struct Subscription {
    int id = 0;
    TokenHandler onToken;
    MessageHandler onMessage;
    bool hadToken = false;
  };
  mutable std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
  int nextId_ = 1;
};

}  // namespace platform
