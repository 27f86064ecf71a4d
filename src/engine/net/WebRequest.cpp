/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking. StartTransfer checks the
 * address, sets up an easy handle and gives it to the app's WebTransfers system, whose Pump moves
 * all transfers on and records each outcome through Finish. Handles, waiting routines and that
 * system share one State per request, and its `done` flag is what the waiting side watches.
 * Failures before the transfer starts take the same form: a State that is already done and holds
 * an error.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/System.h"

namespace engine::net {

// libcurl holds raw pointers into this object (the body target, the error buffer, the post data),
// so it must stay at one address and outlive `easy`. The entry in `running_` guarantees that until
// the handle is cleaned up.
struct WebRequest::State {
  bool done = false;
  WebResponse response;
  // The transfer while it runs; owned by the transfer system, which ends it.
  CURL* easy = nullptr;
  std::string url;
  // CURLOPT_POSTFIELDS does not copy its data, so the body is kept here for as long as the
  // transfer runs.
  std::string postBody;
  size_t maxBodyBytes = 0;
  // Set by AppendBody so that Pump can report the size cap instead of libcurl's general write
  // error.
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr double kTimeoutWhenUnset = 30.0;
double defaultTimeoutOverride = 0.0;

// The static makes global initialisation run once; a failure is remembered and not tried again.
bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// libcurl's write callback, which may run many times for one answer. The cap is inclusive: with a
// cap of 10 and 8 bytes stored, a chunk of 2 is taken and a chunk of 3 ends the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto* state = static_cast<WebRequest::State*>(target);
  const size_t bytes = size * count;
  if (state->response.body.size() + bytes > state->maxBodyBytes) {
    state->tooLarge = true;
    // Returning a count other than `bytes` makes libcurl fail the transfer.
    return 0;  // stops the transfer
  }
  state->response.body.append(data, bytes);
  return bytes;
}

struct Address {
  std::string scheme;
  std::string host;
};

// The scheme and host as libcurl itself reads the address, so the check and the transfer can't
// disagree about where a request goes.
bool ParseAddress(const std::string& url, Address& out) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  // CURLU_NON_SUPPORT_SCHEME lets unknown schemes parse, so they reach the callers' scheme check
  // and are refused there.
  if (!parsed ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return false;
  auto part = [&](CURLUPart which, std::string& into) {
    char* value = nullptr;
    if (curl_url_get(parsed.get(), which, &value, 0) != CURLUE_OK || value == nullptr) return false;
    // The string belongs to libcurl: it is copied first, then released with curl_free.
    into = value;
    curl_free(value);
    return true;
  };
  if (!part(CURLUPART_SCHEME, out.scheme) || !part(CURLUPART_HOST, out.host)) return false;
  std::transform(out.scheme.begin(), out.scheme.end(), out.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::transform(out.host.begin(), out.host.end(), out.host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return true;
}

// Expects a lower-case host and matches it whole, so "localhost.example" is not loopback. The IPv6
// form is accepted with or without brackets.
bool IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

// Ends a request either way. On a transport error the status and any partly received body are
// wiped, so a truncated answer can't be taken for a real one.
void Finish(WebRequest::State& state, bool transportError, std::string error) {
  state.done = true;
  state.response.transportError = transportError;
  state.response.error = std::move(error);
  if (transportError) {
    state.response.status = 0;
    state.response.body.clear();
  }
}

// Moves every transfer of the app on once a frame, in the input phase, so a routine that awaits a
// request resumes in the routines phase of the frame its answer came in.
class WebTransfers : public System {
 public:
  WebTransfers() : multi_(curl_multi_init()) {
    if (!multi_) throw std::runtime_error("web requests: the HTTP client could not be started");
  }
  ~WebTransfers() override {
    // Surviving handles may outlast the system, so each request is marked done rather than left
    // pending. Easy handles must leave the multi handle before it is cleaned up.
    for (auto& state : running_) {
      curl_multi_remove_handle(multi_, state->easy);
      curl_easy_cleanup(state->easy);
      state->easy = nullptr;
      Finish(*state, true, "aborted: the app closed");
    }
    curl_multi_cleanup(multi_);
  }
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

  void OnInput() override { Pump(); }

  // Takes over `state->easy`: it is cleaned up here on failure, otherwise by whichever of Pump,
  // Abort or the destructor ends the transfer.
  void Start(const std::shared_ptr<WebRequest::State>& state) {
    if (curl_multi_add_handle(multi_, state->easy) != CURLM_OK) {
      curl_easy_cleanup(state->easy);
      state->easy = nullptr;
      Finish(*state, true, "the HTTP client could not take the request");
      return;
    }
    running_.push_back(state);
  }

  void Abort(WebRequest::State& state) {
    auto found =
        std::find_if(running_.begin(), running_.end(), [&](const auto& s) { return s.get() == &state; });
    // A state that isn't listed has no running transfer here, so there is no handle to release.
    if (found == running_.end()) return;
    // The list may hold the last reference, as it does when DropAbandoned calls; this copy keeps
    // `state` valid after the erase.
    std::shared_ptr<WebRequest::State> keep = *found;
    running_.erase(found);
    curl_multi_remove_handle(multi_, keep->easy);
    curl_easy_cleanup(keep->easy);
    keep->easy = nullptr;
    Finish(*keep, true, "aborted");
  }

  // Requests that nobody holds any more are aborted here, so a routine that died takes its transfer
  // with it.
  void DropAbandoned() {
    for (size_t i = 0; i < running_.size();) {
      // A count of one means only `running_` still refers to the request. Abort erases that entry
      // and the next one slides into place, so `i` advances only when nothing was removed.
      if (running_[i].use_count() == 1) {
        Abort(*running_[i]);
      } else {
        ++i;
      }
    }
  }

  void Pump() {
    DropAbandoned();
    if (running_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message's fields are copied out now because libcurl invalidates the message once its
      // handle is removed.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      auto found =
          std::find_if(running_.begin(), running_.end(), [&](const auto& s) { return s->easy == easy; });
      if (found == running_.end()) continue;
      std::shared_ptr<WebRequest::State> state = *found;
      running_.erase(found);
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      state->easy = nullptr;
      // Tested before `result`, since stopping an oversized body also makes `result` an error.
      if (state->tooLarge) {
        Finish(*state, true, "the answer is larger than " + std::to_string(state->maxBodyBytes) + " bytes");
      } else if (result != CURLE_OK) {
        Finish(*state, true,
               state->error[0] ? std::string(state->error) : std::string(curl_easy_strerror(result)));
      } else {
        state->response.status = status;
        Finish(*state, false, {});
      }
    }
  }

  // Pumps even when the poll times out, so time limits and abandoned requests are still handled.
  void WaitForActivity(int milliseconds) {
    if (running_.empty()) return;
    int events = 0;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, &events);
    Pump();
  }

  size_t Pending() const { return running_.size(); }

 private:
  CURLM* multi_;
  std::vector<std::shared_ptr<WebRequest::State>> running_;
};

// With `make` false nothing is created, so asking for the pending count or aborting never adds the
// system to an app.
WebTransfers* TransfersOfCurrentApp(bool make) {
  App* app = App::TryCurrent();
  if (!app) return nullptr;
  if (!make) return app->GetSystem<WebTransfers>();
  return &app->GetOrAddSystem<WebTransfers>();
}

std::shared_ptr<WebRequest::State> Failed(std::string error) {
  auto state = std::make_shared<WebRequest::State>();
  Finish(*state, true, std::move(error));
  return state;
}

// The length is passed explicitly, so a NUL inside the text is escaped too. For empty text libcurl
// falls back to strlen, which also gives an empty result.
std::string Escape(CURL* curl, const std::string& text) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::shared_ptr<WebRequest::State> StartTransfer(const std::string& url, const WebOptions& options,
                                                 const std::string* postBody) {
  Address address;
  if (!ParseAddress(url, address)) return Failed("not a web address");
  // Plain http passes only for loopback hosts; the flag also picks the single protocol libcurl may
  // use below. IsAllowedAddress repeats this rule, so change both together.
  const bool plainLoopback = address.scheme == "http" && IsLoopback(address.host);
  if (address.scheme != "https" && !plainLoopback)
    return Failed("refused: only https addresses (or plain http to this machine) are used");
  if (!CurlReady()) return Failed("the HTTP client could not be started");
  WebTransfers* transfers = TransfersOfCurrentApp(true);
  if (!transfers) return Failed("no app runs the web requests");

  auto state = std::make_shared<WebRequest::State>();
  state->url = url;
  state->maxBodyBytes = options.maxBodyBytes;
  state->easy = curl_easy_init();
  if (!state->easy) return Failed("the HTTP client could not be started");
  CURL* easy = state->easy;
  const double timeout = options.timeoutSeconds > 0.0 ? options.timeoutSeconds : WebRequest::DefaultTimeout();
  // libcurl reads 0 as no time limit, so a tiny value is raised to 1 ms: 0.0004 s would otherwise
  // truncate to 0.
  const long timeoutMs = std::max(1L, static_cast<long>(timeout * 1000.0));
  curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plainLoopback ? "http" : "https");
  // Only the first address was checked, so a redirect is handed back as an ordinary answer with
  // its 3xx status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The game's requests are few and far apart: a connection left open would only hold the server's
  // side (and a test server's shutdown) until it times out.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  // Refuses early when the server announces a larger size; AppendBody enforces the cap on answers
  // that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  if (postBody) {
    state->postBody = *postBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->postBody.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->postBody.size()));
  }
  transfers->Start(state);
  return state;
}

}  // namespace

WebRequest::WebRequest() : state_(Failed("no request")) {}

WebRequest WebRequest::PostForm(const std::string& url,
                                const std::vector<std::pair<std::string, std::string>>& fields,
                                const WebOptions& options) {
  const std::string body = EncodeForm(fields);
  return WebRequest(StartTransfer(url, options, &body));
}

WebRequest WebRequest::Get(const std::string& url, const WebOptions& options) {
  return WebRequest(StartTransfer(url, options, nullptr));
}

// The pair {"a b", "1&2"} becomes "a%20b=1%262": escaping each part keeps its own '&' and '='
// apart from the separators.
std::string WebRequest::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
  if (!CurlReady()) throw std::runtime_error("web requests: the HTTP client could not be started");
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw std::bad_alloc();
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(curl.get(), name);
    body += '=';
    body += Escape(curl.get(), value);
  }
  return body;
}

bool WebRequest::IsAllowedAddress(const std::string& url) {
  Address address;
  if (!ParseAddress(url, address)) return false;
  return address.scheme == "https" || (address.scheme == "http" && IsLoopback(address.host));
}

// The override wins, then the environment setting, then 30 s. The setting must be a number with
// nothing after it, above 0 and at most 600: "45" is used, while "45s" and "601" fall through to
// 30.
double WebRequest::DefaultTimeout() {
  if (defaultTimeoutOverride > 0.0) return defaultTimeoutOverride;
  if (const char* setting = std::getenv(kTimeoutSetting)) {
    char* end = nullptr;
    const double seconds = std::strtod(setting, &end);
    if (end != setting && *end == '\0' && seconds > 0.0 && seconds <= 600.0) return seconds;
  }
  return kTimeoutWhenUnset;
}

// Zero and negative values are stored as 0, which DefaultTimeout reads as no override.
void WebRequest::SetDefaultTimeout(double seconds) { defaultTimeoutOverride = seconds > 0.0 ? seconds : 0.0; }

bool WebRequest::isDone() const { return state_->done; }

const WebResponse& WebRequest::response() const { return state_->response; }

// Looks the system up without creating it; the outcome is written to the shared state, so every
// copy of the handle sees it.
void WebRequest::Abort() {
  if (state_->done) return;
  if (WebTransfers* transfers = TransfersOfCurrentApp(false)) transfers->Abort(*state_);
}

void WebRequest::await_suspend(Routine::Handle caller) const {
  // The wait holds the state, so the request lives as long as the routine waits for it.
  std::shared_ptr<State> state = state_;
  ConditionWait wait{[state] { return state->done; }};
  wait.await_suspend(caller);
}

size_t PendingRequests() {
  WebTransfers* transfers = TransfersOfCurrentApp(false);
  return transfers ? transfers->Pending() : 0;
}

void WaitForActivity(int milliseconds) {
  if (WebTransfers* transfers = TransfersOfCurrentApp(false)) transfers->WaitForActivity(milliseconds);
}

}  // namespace engine::net
