#pragma once

#include <cstddef>
#include <future>
#include <string>

#include "game/online/Request.h"

namespace game::online {

/// What came back from one game-service post.
struct GameServiceAnswer {
  /// True when no answer came at all (no connection, a time-out, a refused address).
  bool networkError = false;
  /// The transport's error text when `networkError`.
  std::string error;
  /// The HTTP status of the answer; an error status still carries a body to read.
  long httpStatus = 0;
  /// The answer's body.
  std::string text;
};

/// The transport of the game-service requests: an HTTP POST of the form as a URL-encoded body with
/// UTF-8 values, in the form's field order, over libcurl (TLS verified for https). Redirects are not
/// followed and only http and https are spoken. A post that gets no answer within its time limits ends
/// as a network error, so a stalled service can't hold a worker for ever.
class GameServicePost {
 public:
  /// Longest wait for the connection, in seconds.
  static constexpr long kConnectTimeoutSeconds = 10;
  /// Longest wait for the whole exchange, in seconds.
  static constexpr long kTransferTimeoutSeconds = 30;
  /// The largest answer taken; a longer one ends the post as a network error.
  static constexpr size_t kMaxAnswerBytes = 4 * 1024 * 1024;

  /// The form as "name=value&name=value", each part percent-encoded.
  static std::string EncodeForm(const RequestForm& form);
  /// Posts `form` to `url` and blocks until the answer or the failure. Callable from any thread.
  static GameServiceAnswer Send(const std::string& url, const RequestForm& form);
  /// Posts on a worker thread; poll the future from a routine and take the answer once it is ready.
  /// Call on the main thread.
  static std::future<GameServiceAnswer> SendAsync(std::string url, RequestForm form);
};

}  // namespace game::online
