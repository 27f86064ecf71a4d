#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/online/GameServicePost.h"
#include "game/online/GameServiceTestServer.h"

namespace game::online {
namespace {

using Fields = std::vector<RequestForm::Field>;

RequestForm FormOf(const Fields& fields) {
  RequestForm form;
  for (const auto& [name, value] : fields) form.Add(name, value);
  return form;
}

TEST(GameServicePostTest, TheFormIsPercentEncodedInItsOrder) {
  EXPECT_EQ("userId=a%20b&point=1%262%3D3&name=%C3%A9t%C3%A9&empty=",
            GameServicePost::EncodeForm(
                FormOf({{"userId", "a b"}, {"point", "1&2=3"}, {"name", "été"}, {"empty", ""}})));
}

// A server answering every path with a fixed status and body, or with a redirect.
class AnyAnswerServer {
 public:
  explicit AnyAnswerServer(int status, std::string body) {
    server_.Post(".*", [status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      if (status >= 300 && status < 400) response.set_header("Location", "http://127.0.0.1:1/elsewhere");
      response.set_content(body, "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the loop runs is lost, so the loop must be running first.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~AnyAnswerServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/GameService/X?"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST(GameServicePostTest, TheServiceReceivesTheFieldsAsAnUrlEncodedPost) {
  test::GameServiceTestServer server;
  const Fields fields = {{"userId", "ü 1"}, {"sessionKey", "20240503140709"}, {"type", "2"}, {"mac", "AB"}};
  const GameServiceAnswer answer =
      GameServicePost::Send(server.Address() + "/GameService/UpUserPointServlet?", FormOf(fields));
  EXPECT_FALSE(answer.networkError) << answer.error;
  EXPECT_EQ(200, answer.httpStatus);
  EXPECT_EQ(R"({"status":0})", answer.text);
  const auto posts = server.Posts();
  ASSERT_EQ(1u, posts.size());
  EXPECT_EQ("application/x-www-form-urlencoded", posts[0].contentType);
  EXPECT_EQ(fields, posts[0].fields);
}

TEST(GameServicePostTest, AnErrorStatusIsAnAnswerAndARedirectIsNotFollowed) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{500, "<html>down</html>"}, Case{302, "moved"}}) {
    AnyAnswerServer server(c.status, c.body);
    const GameServiceAnswer answer = GameServicePost::Send(server.Url(), FormOf({{"a", "1"}}));
    EXPECT_FALSE(answer.networkError) << c.status << ": " << answer.error;
    EXPECT_EQ(c.status, answer.httpStatus);
    EXPECT_EQ(c.body, answer.text);
  }
}

TEST(GameServicePostTest, NoAnswerOrAnOversizedOneIsANetworkError) {
  std::string closedUrl;
  {
    AnyAnswerServer gone(200, "{}");
    closedUrl = gone.Url();
  }
  const GameServiceAnswer refused = GameServicePost::Send(closedUrl, FormOf({{"a", "1"}}));
  EXPECT_TRUE(refused.networkError);
  EXPECT_FALSE(refused.error.empty());

  AnyAnswerServer flood(200, std::string(GameServicePost::kMaxAnswerBytes + 1, 'x'));
  const GameServiceAnswer oversized = GameServicePost::Send(flood.Url(), FormOf({{"a", "1"}}));
  EXPECT_TRUE(oversized.networkError);
  EXPECT_TRUE(oversized.text.empty());
}

TEST(GameServicePostTest, OnlyWebAddressesAreSpoken) {
  const GameServiceAnswer answer = GameServicePost::Send("file:///etc/hostname", FormOf({{"a", "1"}}));
  EXPECT_TRUE(answer.networkError);
  EXPECT_TRUE(answer.text.empty());
}

TEST(GameServicePostTest, TheWorkerDeliversTheAnswerThroughItsFuture) {
  test::GameServiceTestServer server;
  server.answerBody = R"({"status":7})";
  auto pending = GameServicePost::SendAsync(server.Address() + "/GameService/UpUserPointServlet?",
                                            FormOf({{"type", "1"}}));
  ASSERT_EQ(std::future_status::ready, pending.wait_for(std::chrono::seconds(10)));
  const GameServiceAnswer answer = pending.get();
  EXPECT_FALSE(answer.networkError);
  EXPECT_EQ(R"({"status":7})", answer.text);
}

}  // namespace
}  // namespace game::online
