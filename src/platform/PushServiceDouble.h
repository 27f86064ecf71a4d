#pragma once

#include <map>
#include <string>

#include "platform/PushService.h"

namespace platform {

/// A push service for tests: the test sends tokens and messages itself, handed over at once.
class PushServiceDouble : public PushService {
 public:
  /// Gives `token` to the subscribers that have not had one.
  void SendToken(const std::string& token) { RaiseToken(token); }
  /// Gives a message with `data` to every subscriber.
  void SendMessage(const std::map<std::string, std::string>& data) { RaiseMessage({"test", data}); }
};

}  // namespace platform
