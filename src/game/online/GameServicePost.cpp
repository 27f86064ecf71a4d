#include "game/online/GameServicePost.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "game/online/CurlBody.h"

namespace game::online {
namespace {

std::string Escape(CURL* curl, const std::string& text) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

GameServiceAnswer Failure(std::string error) {
  GameServiceAnswer answer;
  answer.networkError = true;
  answer.error = std::move(error);
  return answer;
}

}  // namespace

std::string GameServicePost::EncodeForm(const RequestForm& form) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw std::bad_alloc();
  std::string body;
  for (const auto& [name, value] : form.Fields()) {
    if (!body.empty()) body += '&';
    body += Escape(curl.get(), name);
    body += '=';
    body += Escape(curl.get(), value);
  }
  return body;
}

GameServiceAnswer GameServicePost::Send(const std::string& url, const RequestForm& form) {
  if (!CurlReady()) return Failure("the HTTP client could not be started");
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return Failure("the HTTP client could not be started");
  const std::string fields = EncodeForm(form);
  CurlBody body(GameServicePost::kMaxAnswerBytes);
  char error[CURL_ERROR_SIZE] = {};
  body.Prepare(curl.get(), url, "http,https", kConnectTimeoutSeconds, kTransferTimeoutSeconds, error);
  curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, fields.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fields.size()));
  const CURLcode result = curl_easy_perform(curl.get());
  if (body.tooLarge) return Failure("the answer is larger than the game service may send");
  if (result != CURLE_OK) return Failure(error[0] ? error : curl_easy_strerror(result));
  GameServiceAnswer answer;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.httpStatus);
  answer.text = std::move(body.text);
  return answer;
}

std::future<GameServiceAnswer> GameServicePost::SendAsync(std::string url, RequestForm form) {
  // The client's global set-up is not thread-safe, so it happens here, before the worker starts.
  CurlReady();
  return std::async(std::launch::async, [url = std::move(url), form = std::move(form)] {
    try {
      return Send(url, form);
    } catch (const std::exception& failure) {
      return Failure(failure.what());
    }
  });
}

}  // namespace game::online
