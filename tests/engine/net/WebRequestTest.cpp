/*
 * Sends web requests to a small HTTP server in the same process and checks what comes back to the
 * caller. The server answers on its own threads while the test thread steps a TestHost, and a
 * request completes during those steps, seen either by a routine that awaits it or by polling
 * isDone. An HTTP status of any kind counts as an answer; a refused connection, a body over the
 * limit, a timeout, an abort or a forbidden address is a transport error. PendingRequests is
 * shared by the whole module and shows whether transfers were let go.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"

namespace engine::net {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A server on 127.0.0.1 that answers every path with a fixed status and body (a redirect points
// elsewhere), records the requests, and can hold its answer until it is released.
class LoopbackServer {
 public:
  LoopbackServer(int status, std::string body) : status_(status), body_(std::move(body)) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      {
        // Runs on a server thread, so the records are written under the mutex. The request is
        // stored before the wait, and the wait gives up the mutex, so Stall and Bodies keep
        // working while an answer is held.
        std::unique_lock lock(mutex_);
        bodies_.push_back(request.body);
        contentTypes_.push_back(request.get_header_value("Content-Type"));
        released_.wait(lock, [this] { return !stall_; });
      }
      response.status = status_;
      // The target is not this server, so a client that followed the redirect could not report the
      // 3xx status and body the test expects.
      if (status_ >= 300 && status_ < 400) response.set_header("Location", "http://127.0.0.1:1/elsewhere");
      response.set_content(body_, "text/html");
    };
    server_.Post(".*", handler);
    server_.Get(".*", handler);
    // The port is bound before the thread starts, so Url() is valid as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the loop runs is lost, so the loop must be running first.
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Held answers are released first: a handler still waiting would keep the server from finishing,
  // and join would then never return.
  ~LoopbackServer() {
    Stall(false);
    server_.stop();
    thread_.join();
  }
  // Ends in a bare question mark, so requests go to an address with an empty query.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Service/X?"; }
  // The flag changes under the mutex, so a handler cannot check it and then miss the wake-up.
  // Notifying after the unlock lets a woken handler take the mutex straight away.
  void Stall(bool stall) {
    {
      std::lock_guard lock(mutex_);
      stall_ = stall;
    }
    released_.notify_all();
  }
  // Returns a copy, as a handler may append to the vector once the lock is gone.
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  std::vector<std::string> ContentTypes() {
    std::lock_guard lock(mutex_);
    return contentTypes_;
  }

 private:
  int status_;
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  // Guarded by mutex_, as are the two vectors below, since handlers and the test thread both use
  // them.
  bool stall_ = false;
  std::vector<std::string> bodies_;
  std::vector<std::string> contentTypes_;
};

// Awaits one request from a routine, as game code does.
class Caller : public ComponentOf<Caller> {
 public:
  // The request is taken by value so that it lives in the coroutine's own frame, however long the
  // wait lasts; a reference could outlive the caller's temporary.
  Routine Fetch(WebRequest request) {
    const WebResponse& answer = co_await request;
    response = answer;
    // Counted after the response is stored, so a test that sees resumed above zero can read the
    // answer.
    ++resumed;
  }
  WebResponse response;
  int resumed = 0;
};

// Steps frames until the request is done or the limit of 10.0 is reached. Running out of time is
// recorded as a failure, but the response is still returned.
WebResponse Await(TestHost& host, WebRequest request) {
  EXPECT_TRUE(host.StepUntil([&] { return request.isDone(); }, 10.0));
  return request.response();
}

TEST(WebRequestTest, TheFormIsPercentEncodedInItsOrder) {
  // A space becomes %20 rather than a plus, and separators inside a value are escaped, so "1&2=3"
  // gives 1%262%3D3 and cannot be taken for another field. Accented letters go byte by byte as
  // UTF-8, and an empty value keeps its name and equals sign.
  EXPECT_EQ("userId=a%20b&point=1%262%3D3&name=%C3%A9t%C3%A9&empty=",
            WebRequest::EncodeForm({{"userId", "a b"}, {"point", "1&2=3"}, {"name", "été"}, {"empty", ""}}));
}

TEST(WebRequestTest, ARoutineAwaitsTheAnswerWhileFramesGoOn) {
  TestHost host;
  LoopbackServer server(200, R"({"status":0})");
  auto* caller = GameObject::Create("Caller")->AddComponent<Caller>();
  caller->StartRoutine(caller->Fetch(WebRequest::PostForm(server.Url(), {{"userId", "ü 1"}, {"type", "2"}})));
  EXPECT_EQ(0, caller->resumed);  // nothing blocks: the answer comes in a later frame
  ASSERT_TRUE(host.StepUntil([&] { return caller->resumed > 0; }));
  EXPECT_FALSE(caller->response.transportError) << caller->response.error;
  EXPECT_EQ(200, caller->response.status);
  EXPECT_EQ(R"({"status":0})", caller->response.body);
  // Asserted rather than expected, because the lines below index the first entry.
  ASSERT_EQ(1u, server.Bodies().size());
  EXPECT_EQ("userId=%C3%BC%201&type=2", server.Bodies()[0]);
  EXPECT_EQ("application/x-www-form-urlencoded", server.ContentTypes()[0]);
  EXPECT_EQ(0u, PendingRequests());
}

TEST(WebRequestTest, AnErrorStatusIsAnAnswerAndARedirectIsNotFollowed) {
  TestHost host;
  struct Case {
    int status;
    std::string body;
  };
  // Even an empty 404 is an answer: transportError stays false and the status is passed on.
  for (const Case& c : {Case{500, "<html>down</html>"}, Case{302, "moved"}, Case{404, ""}}) {
    LoopbackServer server(c.status, c.body);
    const WebResponse post = Await(host, WebRequest::PostForm(server.Url(), {{"a", "1"}}));
    EXPECT_FALSE(post.transportError) << c.status << ": " << post.error;
    EXPECT_EQ(c.status, post.status);
    EXPECT_EQ(c.body, post.body);
    const WebResponse get = Await(host, WebRequest::Get(server.Url()));
    EXPECT_EQ(c.status, get.status);
  }
}

TEST(WebRequestTest, NoAnswerAnOversizedOneOrALateOneIsATransportError) {
  TestHost host;
  std::string closedUrl;
  {
    // The server is gone at the end of this block, so its copied address points at a port where
    // nothing listens any more.
    LoopbackServer gone(200, "{}");
    closedUrl = gone.Url();
  }
  const WebResponse refused = Await(host, WebRequest::PostForm(closedUrl, {{"a", "1"}}));
  EXPECT_TRUE(refused.transportError);
  EXPECT_FALSE(refused.error.empty());

  LoopbackServer flood(200, std::string(5000, 'x'));
  WebOptions small;
  // The body of 5000 bytes passes this limit of 4096, and the part already received must not be
  // handed out.
  small.maxBodyBytes = 4096;
  const WebResponse oversized = Await(host, WebRequest::PostForm(flood.Url(), {{"a", "1"}}, small));
  EXPECT_TRUE(oversized.transportError);
  EXPECT_TRUE(oversized.body.empty());

  LoopbackServer stalled(200, "{}");
  stalled.Stall(true);
  WebOptions quick;
  // Far below the limit in Await, so it is the request's own timeout that ends the wait.
  quick.timeoutSeconds = 0.3;
  const WebResponse late = Await(host, WebRequest::PostForm(stalled.Url(), {{"a", "1"}}, quick));
  EXPECT_TRUE(late.transportError);
  // No status line ever arrived, so the status keeps the value 0.
  EXPECT_EQ(0, late.status);
}

TEST(WebRequestTest, OnlyHttpsOrPlainHttpToThisMachineIsSpoken) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Plain http is judged by the exact host: 127.0.0.1.example.com merely starts like the loopback
  // address and is refused. The scheme is matched without regard to case. Allowed addresses are
  // only checked here, not contacted.
  const Case cases[] = {
      {"https://service.example.com/GameService/LoginServlet?", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:80/x", true},
      {"HTTPS://Service.Example.com/", true},
      {"http://service.example.com/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"file:///etc/hostname", false},
      {"ftp://127.0.0.1/x", false},
      {"not an address", false},
      {"", false},
  };
  TestHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.allowed, WebRequest::IsAllowedAddress(c.url));
    if (!c.allowed) {
      // A refused address fails at once, without a transfer.
      const WebRequest request = WebRequest::Get(c.url);
      EXPECT_TRUE(request.isDone());
      EXPECT_TRUE(request.response().transportError);
    }
  }
  EXPECT_EQ(0u, PendingRequests());
}

TEST(WebRequestTest, ARequestNobodyWaitsForIsAborted) {
  TestHost host;
  LoopbackServer stalled(200, "{}");
  // With answers held back no request can finish by itself, so the pending count changes only
  // through dropping and aborting.
  stalled.Stall(true);
  WebRequest kept = WebRequest::Get(stalled.Url());
  { WebRequest dropped = WebRequest::Get(stalled.Url()); }
  host.Step();
  EXPECT_EQ(1u, PendingRequests());
  auto* caller = GameObject::Create("Caller")->AddComponent<Caller>();
  // The request is handed straight to the routine, so no handle remains in the test to keep the
  // transfer going.
  caller->StartRoutine(caller->Fetch(WebRequest::Get(stalled.Url())));
  host.Step();
  EXPECT_EQ(2u, PendingRequests());
  // The routine dies with its object, and its transfer with it.
  Destroy(caller->gameObject());
  host.Step(2);
  EXPECT_EQ(1u, PendingRequests());
  // Abort takes effect at once: the checks below run without another step.
  kept.Abort();
  EXPECT_TRUE(kept.isDone());
  EXPECT_TRUE(kept.response().transportError);
  EXPECT_EQ(0u, PendingRequests());
}

TEST(WebRequestTest, TheDefaultTimeLimitComesFromTheSettingOrTheRun) {
  ::unsetenv(WebRequest::kTimeoutSetting);
  // Zero removes the limit set for this run, so the environment setting is consulted again.
  WebRequest::SetDefaultTimeout(0);
  EXPECT_DOUBLE_EQ(30.0, WebRequest::DefaultTimeout());
  ::setenv(WebRequest::kTimeoutSetting, "2.5", 1);
  EXPECT_DOUBLE_EQ(2.5, WebRequest::DefaultTimeout());
  ::setenv(WebRequest::kTimeoutSetting, "soon", 1);
  // Text that is not a number falls back to the built-in 30 seconds.
  EXPECT_DOUBLE_EQ(30.0, WebRequest::DefaultTimeout());
  WebRequest::SetDefaultTimeout(0.5);
  EXPECT_DOUBLE_EQ(0.5, WebRequest::DefaultTimeout());
  // The limit is static, so it is cleared for the tests that follow.
  WebRequest::SetDefaultTimeout(0);
  ::unsetenv(WebRequest::kTimeoutSetting);
}

}  // namespace
}  // namespace engine::net
