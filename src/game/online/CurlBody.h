#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

namespace game::online {

/// The body of a download, cut off once it would pass `limit` bytes: the transfer stops there and
/// `tooLarge` tells why.
struct CurlBody {
  explicit CurlBody(size_t limitBytes) : limit(limitBytes) {}

  /// Write callback for `CURLOPT_WRITEFUNCTION`, with the body as `CURLOPT_WRITEDATA`.
  static size_t Append(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<CurlBody*>(target);
    const size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit) {
      body->tooLarge = true;
      return 0;  // stops the transfer
    }
    body->text.append(data, bytes);
    return bytes;
  }

  /// Points `curl`'s transfer at `url` the way every request of the game goes out: only the schemes in
  /// `protocols`, no redirects, TLS verified, the two time limits, no signals, its body into this one
  /// and its error text into `error` (`CURL_ERROR_SIZE` bytes).
  void Prepare(CURL* curl, const std::string& url, const char* protocols, long connectTimeoutSeconds,
               long transferTimeoutSeconds, char* error) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, transferTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlBody::Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  }

  std::string text;
  size_t limit;
  bool tooLarge = false;
};

}  // namespace game::online
