#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine::net {

/// What one web request ended with: an answer (any HTTP status, its body) or a transport error (no
/// answer at all: no connection, a refused or unsafe address, a time-out, a body over the cap).
struct WebResponse {
  /// True when no answer came; `error` says why.
  bool transportError = false;
  /// Why the request failed, for logs; empty on an answer. Never holds the request's body.
  std::string error;
  /// The HTTP status of the answer (an error status still carries a body to read).
  long status = 0;
  /// The answer's body.
  std::string body;
};

/// Limits of one request.
struct WebOptions {
  /// The longest body taken; a longer answer ends the request as a transport error.
  size_t maxBodyBytes = 4 * 1024 * 1024;
  /// Seconds the whole exchange may take, by the real clock; 0 takes `WebRequest::DefaultTimeout()`.
  double timeoutSeconds = 0.0;
};

/// One HTTP exchange, run by the app's transfer system without blocking the frame: every transfer moves
/// on once a frame (the input phase), and a routine awaits the request:
///
///   engine::net::WebRequest request = engine::net::WebRequest::PostForm(url, fields);
///   const engine::net::WebResponse& answer = co_await request;
///
/// Addresses are https with the peer's certificate and host name checked; plain http is allowed only to
/// this machine (127.0.0.1, ::1, localhost). Redirects are not followed. A request whose handle (and
/// every copy of it) goes away before it ends is aborted. Main thread only; the current `App` must exist.
class WebRequest {
 public:
  /// Name of the environment setting with the default time limit in seconds (30 when unset or invalid).
  static constexpr const char* kTimeoutSetting = "STONEWATCH_WEB_TIMEOUT";

  /// A URL-encoded form post (`application/x-www-form-urlencoded`), the fields in the order given, each
  /// name and value percent-encoded from their UTF-8 bytes.
  static WebRequest PostForm(const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& fields,
                             const WebOptions& options = {});
  /// A download (GET).
  static WebRequest Get(const std::string& url, const WebOptions& options = {});
  /// The form's body text: "name=value&name=value", percent-encoded.
  static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
  /// True when `url` is one these requests go to: https to any host, or http to this machine.
  static bool IsAllowedAddress(const std::string& url);

  /// The time limit of requests that set none: the setting, or the one given to `SetDefaultTimeout`.
  static double DefaultTimeout();
  /// Replaces the default time limit for the rest of the run (tests shorten it); 0 goes back to the setting.
  static void SetDefaultTimeout(double seconds);

  /// An empty handle: done, with a transport error.
  WebRequest();

  /// True once the request has ended (answer or failure).
  bool isDone() const;
  /// The outcome; meaningful once `isDone()`.
  const WebResponse& response() const;
  /// Ends the request now as a transport error ("aborted"); nothing when it has ended.
  void Abort();

  // Awaitable from a routine: resumes in the first frame after the request has ended.
  bool await_ready() const { return isDone(); }
  void await_suspend(Routine::Handle caller) const;
  const WebResponse& await_resume() const { return response(); }

  /// The shared state behind the handles (the transfer system's use).
  struct State;

 private:
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

/// Number of requests in flight in the current app (tests and diagnostics).
size_t PendingRequests();
/// Waits up to `milliseconds` of real time for network activity of the requests in flight, then moves
/// them on; returns at once when none is in flight. For headless hosts that step frames faster than
/// the network answers (`TestHost::StepUntil`).
void WaitForActivity(int milliseconds);

}  // namespace engine::net
