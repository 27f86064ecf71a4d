#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/test/TestHost.h"

namespace game::online::test {

/// One request as the test server received it.
struct ReceivedPost {
  std::string path;
  std::string contentType;
  std::string body;
  /// The decoded form fields in the order they arrived.
  std::vector<std::pair<std::string, std::string>> fields;
};

/// The fields of a URL-encoded body in their order ("+" read as a space, as forms write it).
inline std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  size_t start = 0;
  while (start <= body.size() && !body.empty()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string part = body.substr(start, end - start);
    const size_t equals = part.find('=');
    fields.emplace_back(httplib::detail::decode_url(part.substr(0, equals), true),
                        equals == std::string::npos
                            ? std::string()
                            : httplib::detail::decode_url(part.substr(equals + 1), true));
    start = end + 1;
  }
  return fields;
}

/// A game service on 127.0.0.1 for one test: records every POST to the score endpoint and answers it
/// with `answerStatus` and `answerBody`.
class GameServiceTestServer {
 public:
  GameServiceTestServer() {
    server_.Post("/GameService/UpUserPointServlet",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   ReceivedPost post;
                   post.path = request.path;
                   post.contentType = request.get_header_value("Content-Type");
                   post.body = request.body;
                   post.fields = DecodeForm(request.body);
                   {
                     std::lock_guard lock(mutex_);
                     posts_.push_back(std::move(post));
                     response.status = answerStatus;
                     response.set_content(answerBody, "application/json");
                   }
                 });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the loop runs is lost, so the loop must be running first.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~GameServiceTestServer() {
    server_.stop();
    thread_.join();
  }
  GameServiceTestServer(const GameServiceTestServer&) = delete;
  GameServiceTestServer& operator=(const GameServiceTestServer&) = delete;

  /// The base address of this server.
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::vector<ReceivedPost> Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
  }
  size_t PostCount() const {
    std::lock_guard lock(mutex_);
    return posts_.size();
  }

  int answerStatus = 200;
  std::string answerBody = R"({"status":0})";

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<ReceivedPost> posts_;
};

/// Steps `host` until `done` holds, for at most five seconds of real time; false when it never did.
inline bool StepUntil(engine::TestHost& host, const std::function<bool()>& done) {
  return host.StepUntil(done, 5.0);
}

/// Steps `host` for about `milliseconds` of real time, so posts that were wrongly started get there.
inline void StepFor(engine::TestHost& host, int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) {
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace game::online::test
