#pragma once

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

  std::string text;
  size_t limit;
  bool tooLarge = false;
};

}  // namespace game::online
