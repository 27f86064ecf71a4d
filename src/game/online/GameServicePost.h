#pragma once

#include <string>

#include "engine/net/WebRequest.h"
#include "game/online/Request.h"

namespace game::online {

/// The transport of every game-service request: an HTTP POST of the form as a URL-encoded body with
/// UTF-8 values, in the form's field order, through the engine's web request (https verified, plain
/// http only to this machine, no redirects, a capped body, the run's time limit). Only a transport
/// failure counts as a network error; an answer with an HTTP error status is read like any other, by
/// its body.
class GameServicePost {
 public:
  /// The largest answer taken; a longer one ends the post as a network error.
  static constexpr size_t kMaxAnswerBytes = 4 * 1024 * 1024;

  GameServicePost() = delete;

  /// Starts posting `form` to `url`; await the request from a routine.
  static engine::net::WebRequest Post(const std::string& url, const RequestForm& form);
};

}  // namespace game::online
