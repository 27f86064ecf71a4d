#include "game/online/GameServicePost.h"

namespace game::online {

engine::net::WebRequest GameServicePost::Post(const std::string& url, const RequestForm& form) {
  engine::net::WebOptions options;
  options.maxBodyBytes = kMaxAnswerBytes;
  return engine::net::WebRequest::PostForm(url, form.Fields(), options);
}

}  // namespace game::online
