/*
 * Runs the test game service over real HTTP, first with a separate httplib client and then through
 * the game's own transport. A test builds a signed form, posts it, and compares both the parsed
 * answer and what the server recorded: posts, stored values, points and accounts. The server's
 * mode, queued statuses and boards are shared state that a test sets before it posts. Signing
 * takes its key from the process environment, so Configure() has to run before a form is built.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/online/GameServicePost.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using Fields = std::vector<RequestForm::Field>;

constexpr const char* kLogin = "/GameService/LoginServlet";
constexpr const char* kGetConfig = "/GameService/GetConfigServlet";
constexpr const char* kSetConfig = "/GameService/SetConfigServlet";
constexpr const char* kPostScore = "/GameService/UpUserPointServlet";
constexpr const char* kGetTopUser = "/GameService/GetTopUserServlet";
constexpr const char* kFormType = "application/x-www-form-urlencoded";

// Escapes byte by byte with upper-case hex, so a space becomes %20 and a literal plus becomes %2B:
// "blob+one/two=" turns into "blob%2Bone%2Ftwo%3D". A multi-byte UTF-8 character gives one escape
// per byte.
std::string Encode(const std::string& text) {
  std::string encoded;
  // The byte must be unsigned: std::isalnum is undefined for negative values other than EOF, and a
  // sign-extended byte would print as eight hex digits instead of two.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating null.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// Keeps the given order, because the server checks it. {"a","1"} and {"b","x y"} give
// "a=1&b=x%20y"; no fields give an empty body.
std::string Body(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // After the first field the body holds at least "=", so this test is right even when that
    // field's name and value are both empty.
    if (!body.empty()) body += '&';
    body += Encode(name) + "=" + Encode(value);
  }
  return body;
}

// When no HTTP response arrives the defaults stay: status 0, an empty body and a null json, which
// is neither an object nor discarded.
struct Answer {
  int httpStatus = 0;
  std::string contentType;
  std::string body;
  // The parsed body; discarded (not an object) when it is not JSON.
  nlohmann::json json;
};

// A game-service client of its own, so the server is tested apart from the game's transport.
class GameServiceServerTest : public stonewatch::test::GameTest {
 public:
  void SetUp() override { server_.Configure(); }

  // Blocks until the answer is in. Each call makes its own client, so several threads can post at
  // the same time.
  Answer Post(const std::string& path, const Fields& fields,
              const std::string& contentType = kFormType) const {
    httplib::Client client("127.0.0.1", Port());
    // Far longer than the 200 ms for which the stall test watches a held request, so the client
    // does not give up first.
    client.set_read_timeout(std::chrono::seconds(20));
    // The bare "?" adds an empty query. The server files the request under the path without it,
    // which is why PostsTo(kLogin) finds these posts.
    const auto result = client.Post(path + "?", Body(fields), contentType);
    Answer answer;
    if (!result) return answer;
    answer.httpStatus = result->status;
    answer.contentType = result->get_header_value("Content-Type");
    answer.body = result->body;
    // The last argument turns parse exceptions off, so a body that is not JSON can be tested with
    // is_discarded().
    answer.json = nlohmann::json::parse(answer.body, nullptr, false);
    return answer;
  }
  Answer Post(const std::string& path, const RequestForm& form) const { return Post(path, form.Fields()); }

  // A write as the game sends it: signed over an empty name and data, which are filled in afterwards.
  static RequestForm WriteForm(const std::string& userId, const std::string& keyName,
                               const std::string& keyData) {
    // Set() replaces values in place and leaves the mac as it was computed here. Passing the real
    // name and data to SetConfig instead gives a form the server refuses, as a case below shows.
    RequestForm form = Request::SetConfig(userId, "", "");
    form.Set("keyName", keyName);
    form.Set("keyData", keyData);
    return form;
  }

  int Port() const {
    const std::string address = server_.Address();
    // Searches from the end because the scheme has a colon of its own; an address ending in
    // ":8080" gives 8080.
    return std::stoi(address.substr(address.rfind(':') + 1));
  }

  // gtest builds a new fixture object for each test, so accounts, values and points start empty
  // each time.
  test::GameServiceServer server_;
};

TEST_F(GameServiceServerTest, ALogInMakesTheAccountOnceAndAnswersItsUserId) {
  Answer first = Post(kLogin, Request::Login("fb-1", "Anna", SaveGameConfig::deviceType));
  // Ends the test with the body printed, before the lookups below could throw on JSON of another
  // type.
  ASSERT_TRUE(first.json.is_object()) << first.body;
  ASSERT_EQ(1u, server_.PostCount());
  EXPECT_TRUE(server_.Posts()[0].valid) << server_.Posts()[0].problem;
  EXPECT_EQ(0, first.json["status"]);
  EXPECT_EQ(1, first.json["userNew"]);
  const std::string userId = first.json["userId"];
  EXPECT_FALSE(userId.empty());
  EXPECT_FALSE(first.json["sessionKey"].get<std::string>().empty());
  EXPECT_EQ(userId, server_.UserIdOf("fb-1"));

  Answer again = Post(kLogin, Request::Login("fb-1", "Anna", SaveGameConfig::deviceType));
  EXPECT_EQ(userId, again.json["userId"]);
  EXPECT_EQ(0, again.json["userNew"]);
  // The user id stays the same between log-ins, while the session key is a new one for the second
  // log-in.
  EXPECT_NE(first.json["sessionKey"], again.json["sessionKey"]);

  // An account made directly on the server counts as known, so its first log-in answers userNew 0
  // with the id returned here.
  const std::string existing = server_.AddAccount("g-77");
  EXPECT_NE(userId, existing);
  Answer known = Post(kLogin, Request::Login("g-77", "Bo", SaveGameConfig::deviceType));
  EXPECT_EQ(existing, known.json["userId"]);
  EXPECT_EQ(0, known.json["userNew"]);
  EXPECT_EQ("", server_.UserIdOf("never-seen"));

  const auto posts = server_.PostsTo(kLogin);
  ASSERT_EQ(3u, posts.size());
  for (const auto& post : posts) EXPECT_TRUE(post.valid) << post.problem;
}

TEST_F(GameServiceServerTest, WrittenValuesAreKeptPerUserAndReadBack) {
  EXPECT_EQ(0, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "blob+one/two=")).json["status"]);
  // Same user and same name: the later value replaces the earlier one instead of adding a second
  // entry.
  EXPECT_EQ(0, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "blob two")).json["status"]);
  server_.StoreValue("1002", "CastleDBModel", "castle");

  Answer read = Post(kGetConfig, Request::GetConfig("1001", "ItemsDBModel"));
  EXPECT_EQ(0, read.json["status"]);
  EXPECT_EQ("blob two", read.json["keyData"]);
  EXPECT_EQ("castle", Post(kGetConfig, Request::GetConfig("1002", "CastleDBModel")).json["keyData"]);

  // A value never stored is answered as an empty one.
  Answer never = Post(kGetConfig, Request::GetConfig("1002", "ItemsDBModel"));
  EXPECT_EQ(0, never.json["status"]);
  EXPECT_EQ("", never.json["keyData"]);

  // Comparing the whole map also shows that the value stored for user 1002 did not end up under
  // 1001.
  EXPECT_EQ((std::map<std::string, std::string>{{"ItemsDBModel", "blob two"}}), server_.StoredValues("1001"));
  EXPECT_TRUE(server_.StoredValues("1003").empty());
}

TEST_F(GameServiceServerTest, ScoresAreKeptAndBoardsAnsweredAsTheTestSetThem) {
  EXPECT_EQ(std::nullopt, server_.PostedPoint("1001", 3));
  // 9000000000 does not fit in 32 bits, so this point has to be carried as a 64-bit number.
  EXPECT_EQ(0, Post(kPostScore, Request::SendTopUser("1001", 3, 9000000000LL)).json["status"]);
  EXPECT_EQ(0, Post(kPostScore, Request::SendTopUser("1001", 3, 120)).json["status"]);
  // The last posted point is kept, not the highest: 120 replaces 9000000000.
  EXPECT_EQ(std::optional<int64_t>(120), server_.PostedPoint("1001", 3));
  // Points are kept by type as well as by user, so a post for type 3 leaves type 1 without a
  // value.
  EXPECT_EQ(std::nullopt, server_.PostedPoint("1001", 1));

  // A board that was not set is answered as an empty list with status 0, not as an error. An empty
  // user id is accepted here, unlike in a config read.
  EXPECT_EQ(nlohmann::json::parse(R"({"status":0,"list":[]})"),
            Post(kGetTopUser, Request::GetTopUser("", 1)).json);
  const std::string board =
      R"({"list":[{"rank":1,"point":"500","userName":"Anna","fbToken":"fb-1","date":"2024-03-05","country":"VN"}],)"
      R"("yourRank":"7"})";
  server_.SetBoard(2, board);
  nlohmann::json expected = nlohmann::json::parse(board);
  // The board was set without a status; the server adds 0 and passes the other members on
  // unchanged.
  expected["status"] = 0;
  EXPECT_EQ(expected, Post(kGetTopUser, Request::GetTopUser("1001", 2)).json);
  EXPECT_EQ(nlohmann::json::parse(R"({"status":0,"list":[]})"),
            Post(kGetTopUser, Request::GetTopUser("1001", 1)).json);

  // A board must be a JSON object: valid JSON of another kind is rejected in the same way as text
  // that does not parse.
  EXPECT_THROW(server_.SetBoard(1, "[1,2]"), std::invalid_argument);
  EXPECT_THROW(server_.SetBoard(1, "{not json"), std::invalid_argument);
}

// Each row breaks one rule and names a word that the recorded problem must contain, so a refusal
// for a different reason fails the row.
TEST_F(GameServiceServerTest, ARequestThatBreaksTheProtocolIsRefusedWithItsProblem) {
  struct Case {
    const char* name;
    const char* path;
    // A function and not a ready list, so that the form is signed inside the loop, after
    // Configure() has set the key again. Forms built with the table would not notice the row that
    // changes the key.
    std::function<Fields()> fields;
    const char* problemMentions;
    const char* contentType = kFormType;
  };
  // Works on a copy and changes the value where it stands, without signing again, so a changed
  // signed field no longer fits its mac.
  const auto with = [](Fields fields, const std::string& name, const std::string& value) {
    for (auto& field : fields)
      if (field.first == name) field.second = value;
    return fields;
  };
  const auto without = [](Fields fields, const std::string& name) {
    std::erase_if(fields, [&](const RequestForm::Field& field) { return field.first == name; });
    return fields;
  };
  const auto write = [] { return WriteForm("1001", "ItemsDBModel", "blob").Fields(); };
  const std::vector<Case> cases = {
      {"a wrong mac", kGetConfig,
       [&] { return with(Request::GetConfig("1001", "ItemsDBModel").Fields(), "mac", std::string(40, 'A')); },
       "mac"},
      {"signed with another key", kPostScore,
       [] {
         ::setenv(Request::kSigningKeySetting, "Zz3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1", 1);
         // The key is read when the form is signed, so this one is signed with the key set just
         // above, while the server checks with its own.
         return Request::SendTopUser("1001", 1, 5).Fields();
       },
       "mac"},
      {"a missing field", kLogin,
       [&] { return without(Request::Login("fb-1", "Anna", 1).Fields(), "pushToken"); }, "pushToken"},
      {"no mac at all", kGetTopUser, [&] { return without(Request::GetTopUser("1001", 1).Fields(), "mac"); },
       "mac"},
      {"fields out of order", kGetConfig,
       [] {
         Fields fields = Request::GetConfig("1001", "ItemsDBModel").Fields();
         // The values and the mac stay as they were; the order alone makes this form invalid.
         std::swap(fields[0], fields[1]);
         return fields;
       },
       "keyName"},
      {"a field after the mac", kSetConfig,
       [&] {
         Fields fields = write();
         // The mac has to be the last field, so even an unknown extra field after it is refused.
         fields.emplace_back("extra", "1");
         return fields;
       },
       "extra"},
      {"the stored session key in place of the reference", kGetConfig,
       [&] { return with(Request::GetConfig("1001", "ItemsDBModel").Fields(), "sessionKey", "session-1"); },
       "reference"},
      {"an empty user id", kGetConfig, [] { return Request::GetConfig("", "ItemsDBModel").Fields(); },
       "user id"},
      {"a type that is no number", kPostScore,
       [&] { return with(Request::SendTopUser("1001", 1, 5).Fields(), "type", "one"); }, "type"},
      {"a write signed over its name and data", kSetConfig,
       [] { return Request::SetConfig("1001", "ItemsDBModel", "blob").Fields(); }, "mac"},
      {"a body that is not a form", kSetConfig, write, "Content-Type", "application/json"},
      {"an unknown endpoint", "/GameService/DeleteEverythingServlet", write, "endpoint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the signing key that an earlier row may have replaced; it must come before
    // c.fields() signs the next form.
    server_.Configure();
    server_.ClearPosts();
    Answer answer = Post(c.path, c.fields(), c.contentType);
    ASSERT_TRUE(answer.json.is_object()) << answer.body;
    EXPECT_EQ(3, answer.json["status"]);
    const auto posts = server_.Posts();
    ASSERT_EQ(1u, posts.size());
    // A refused request is still recorded, marked invalid and with its problem.
    EXPECT_FALSE(posts[0].valid);
    EXPECT_NE(std::string::npos, posts[0].problem.find(c.problemMentions)) << posts[0].problem;
  }
  // The rows include writes, a score and a log-in, so these three checks show that a refusal
  // leaves values, points and accounts untouched.
  EXPECT_TRUE(server_.StoredValues("1001").empty());
  EXPECT_EQ(std::nullopt, server_.PostedPoint("1001", 1));
  EXPECT_EQ("", server_.UserIdOf("fb-1"));
}

TEST_F(GameServiceServerTest, QueuedStatusesAnswerTheNextRequestsOfTheirEndpointInOrder) {
  // The path with "?" and the path without it share one queue: the three statuses come out as 99,
  // 7, 0.
  server_.QueueStatus(std::string(kSetConfig) + "?", 99);
  server_.QueueStatus(kSetConfig, 7);
  server_.QueueStatus(kSetConfig, 0);

  // A request to another endpoint takes nothing from the queue.
  EXPECT_EQ(0, Post(kGetConfig, Request::GetConfig("1001", "ItemsDBModel")).json["status"]);
  EXPECT_EQ(99, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "first")).json["status"]);
  // A refused request keeps the queued statuses for the next ones that pass the check.
  EXPECT_EQ(3, Post(kSetConfig, Request::SetConfig("1001", "ItemsDBModel", "bad")).json["status"]);
  EXPECT_EQ(7, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "second")).json["status"]);
  // A non-zero queued status also stops the write: neither "first" nor "second" was stored.
  EXPECT_TRUE(server_.StoredValues("1001").empty());
  // Takes the queued 0, which lets the write through. The next request finds the queue empty and
  // is handled normally.
  EXPECT_EQ(0, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "third")).json["status"]);
  EXPECT_EQ(0, Post(kSetConfig, WriteForm("1001", "CastleDBModel", "fourth")).json["status"]);
  EXPECT_EQ((std::map<std::string, std::string>{{"CastleDBModel", "fourth"}, {"ItemsDBModel", "third"}}),
            server_.StoredValues("1001"));
}

TEST_F(GameServiceServerTest, EachHostileModeSpoilsTheAnswerAndChangesNothing) {
  struct Case {
    const char* name;
    test::ServiceMode mode;
    std::function<void(const Answer&)> check;
  };
  const std::vector<Case> cases = {
      {"malformed JSON", test::ServiceMode::MalformedJson,
       [](const Answer& answer) {
         EXPECT_EQ(200, answer.httpStatus);
         EXPECT_TRUE(answer.json.is_discarded()) << answer.body;
       }},
      {"a huge body", test::ServiceMode::HugeBody,
       [](const Answer& answer) {
         EXPECT_EQ(200, answer.httpStatus);
         // At least 8,388,608 bytes.
         EXPECT_GE(answer.body.size(), 8u * 1024u * 1024u);
       }},
      {"500 with HTML", test::ServiceMode::ServerErrorHtml,
       [](const Answer& answer) {
         EXPECT_EQ(500, answer.httpStatus);
         // With start position 0, rfind can match only at the beginning, so "text/html;
         // charset=utf-8" gives 0 and passes.
         EXPECT_EQ(0u, answer.contentType.rfind("text/html", 0)) << answer.contentType;
         EXPECT_TRUE(answer.json.is_discarded()) << answer.body;
       }},
      {"status 99", test::ServiceMode::Refuse99,
       [](const Answer& answer) {
         EXPECT_EQ(200, answer.httpStatus);
         EXPECT_EQ(nlohmann::json::parse(R"({"status":99})"), answer.json);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.SetMode(c.mode);
    // A write and a log-in are sent in each mode, so that both stored values and accounts could
    // show an unwanted change.
    c.check(Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "blob")));
    c.check(Post(kLogin, Request::Login("fb-1", "Anna", 1)));
  }
  EXPECT_TRUE(server_.StoredValues("1001").empty());
  EXPECT_EQ("", server_.UserIdOf("fb-1"));
  // The requests are still recorded and checked.
  const auto posts = server_.Posts();
  // Four modes with two requests each make eight posts.
  ASSERT_EQ(2 * cases.size(), posts.size());
  for (const auto& post : posts) EXPECT_TRUE(post.valid) << post.problem;

  server_.SetMode(test::ServiceMode::Normal);
  // The same write is stored once the mode is normal, so its absence above was due to the modes
  // and not to the form.
  EXPECT_EQ(0, Post(kSetConfig, WriteForm("1001", "ItemsDBModel", "blob")).json["status"]);
  EXPECT_EQ("blob", server_.StoredValues("1001")["ItemsDBModel"]);
}

// Waits, by the real clock, until the server has received `count` requests.
bool WaitForPosts(const test::GameServiceServer& server, size_t count) {
  // The steady clock is not moved by changes to the system time. After ten seconds the wait
  // returns false, so the caller's assertion fails instead of the test hanging.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.PostCount() < count) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST_F(GameServiceServerTest, AStalledRequestIsHeldUntilTheModeChanges) {
  server_.SetMode(test::ServiceMode::Stall);
  const RequestForm form = WriteForm("1001", "ItemsDBModel", "late");
  // A future from std::async waits for its thread when destroyed, and this one is destroyed before
  // `form`, so the captured reference stays valid even if an assertion leaves the test early.
  std::future<Answer> answer = std::async(std::launch::async, [&] { return Post(kSetConfig, form); });
  // The request must have reached the server first; otherwise the timeout below could just mean a
  // slow start.
  ASSERT_TRUE(WaitForPosts(server_, 1));
  EXPECT_EQ(std::future_status::timeout, answer.wait_for(std::chrono::milliseconds(200)));
  EXPECT_TRUE(server_.StoredValues("1001").empty());

  // Let go, it is answered as the service now answers.
  server_.SetMode(test::ServiceMode::Normal);
  // The held write is carried out now, under the new mode, and not when it arrived.
  EXPECT_EQ(0, answer.get().json["status"]);
  EXPECT_EQ("late", server_.StoredValues("1001")["ItemsDBModel"]);
}

TEST_F(GameServiceServerTest, AServerStopsWhileARequestStalls) {
  // Declared outside the block so that the server is destroyed while the request is still pending.
  // Its destructor has to let the request go, or the thread would wait for the client's timeout.
  std::future<Answer> answer;
  {
    test::GameServiceServer stalling;
    stalling.SetMode(test::ServiceMode::Stall);
    const std::string address = stalling.Address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const RequestForm form = Request::GetConfig("1001", "ItemsDBModel");
    // Port and form are captured by value because the thread can outlive the block that declares
    // them.
    answer = std::async(std::launch::async, [port, form] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(std::chrono::seconds(30));
      const auto result = client.Post(std::string(kGetConfig) + "?", Body(form.Fields()), kFormType);
      Answer got;
      // With no result the status stays 0, which the final check accepts just as it accepts an
      // error status.
      if (result) got.httpStatus = result->status;
      return got;
    });
    // Without this wait the server could stop before the request arrived, and no stalled request
    // would be tested.
    ASSERT_TRUE(WaitForPosts(stalling, 1));
  }
  // The stalled request was let go with no answer of the protocol.
  EXPECT_NE(200, answer.get().httpStatus);
}

TEST_F(GameServiceServerTest, ConfigurePointsTheGameAtTheServerAndTheEndPutsTheSettingsBack) {
  ::setenv(SaveGameConfig::kBaseAddressSetting, "https://games.example", 1);
  ::unsetenv(Request::kSigningKeySetting);
  std::string address;
  {
    // The argument becomes the signing key that Configure() installs. This replaces the settings
    // made above, one of them set and the other unset.
    test::GameServiceServer other("Qw3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1");
    other.Configure();
    address = other.Address();
    EXPECT_EQ(address, SaveGameConfig::BaseAddress());
    EXPECT_EQ("Qw3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1", Request::MAC_Key());
    EXPECT_TRUE(SaveGameConfig::IsConfigured()) << SaveGameConfig::OfflineReason();
  }
  // Both kinds of earlier setting come back: the address that had a value, and the key that had
  // none and reads as empty.
  EXPECT_EQ("https://games.example", SaveGameConfig::BaseAddress());
  EXPECT_EQ("", Request::MAC_Key());
  // The fixture's server was running while `other` existed, so the two needed different addresses.
  EXPECT_NE(address, server_.Address());
}

TEST_F(GameServiceServerTest, RequestsFromSeveralThreadsAreAllAnsweredAndRecorded) {
  constexpr int kThreads = 6;
  constexpr int kEach = 5;
  // All forms are signed before the threads start, so the threads only read them.
  std::vector<std::vector<RequestForm>> forms(kThreads);
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kEach; ++i) {
      // Names such as "T2-4" are unique, giving 30 different keys; a lost write would leave fewer
      // than 30 stored values.
      const std::string name = "T" + std::to_string(t) + "-" + std::to_string(i);
      forms[t].push_back(WriteForm("1001", name, name));
    }
  std::vector<std::thread> threads;
  std::atomic<int> answered = 0;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is copied because the loop goes on changing it. The rest is captured by reference and
    // outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      // The default of -1 keeps an answer object without a status from being counted as a success.
      for (const RequestForm& form : forms[t])
        if (Post(kSetConfig, form).json.value("status", -1) == 0) ++answered;
    });
  }
  // The counts are final only after the joins, and destroying a std::thread that was not joined
  // would end the program.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(kThreads * kEach, answered.load());
  EXPECT_EQ(static_cast<size_t>(kThreads * kEach), server_.PostCount());
  EXPECT_EQ(static_cast<size_t>(kThreads * kEach), server_.StoredValues("1001").size());
}

// The game's own transport against the server: what the game sends is what the service checks.
class GameServiceServerTransportTest : public GameServiceServerTest {
 public:
  // The default timeout is static and outlives the fixture, so the value set by the stall test
  // must not reach later tests. TearDown also runs after a failed assertion.
  void TearDown() override { engine::net::WebRequest::SetDefaultTimeout(0.0); }

  // Posts through the game's transport and steps frames until the request ends.
  engine::net::WebResponse Send(const std::string& url, const RequestForm& form) {
    engine::net::WebRequest request = GameServicePost::Post(url, form);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    // If the wait runs out, the failure is recorded and the response is returned as it stands.
    EXPECT_TRUE(host_.StepUntil([&] { return request.isDone(); }, 20.0));
    return request.response();
  }

  engine::TestHost host_;
};

TEST_F(GameServiceServerTransportTest, EveryFormTheGameBuildsArrivesWholeAndPassesTheCheck) {
  struct Case {
    const char* name;
    std::string url;
    RequestForm form;
  };
  // The log-in name and the write's data hold a space, "&", "=", "+", "/" and multi-byte UTF-8,
  // which would change the fields if they were sent unescaped.
  const std::vector<Case> cases = {
      {"log-in", SaveGameConfig::URL_LOGIN(),
       Request::Login("fb-1", "Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i & co=1", SaveGameConfig::deviceType)},
      {"read", SaveGameConfig::URL_GET_CONFIG(), Request::GetConfig("1001", "ItemsDBModel")},
      {"write", SaveGameConfig::URL_SET_CONFIG(), WriteForm("1001", "ItemsDBModel", "eJzL+SM3/JyQcA==")},
      {"score", SaveGameConfig::URL_POST_SCORE(), Request::SendTopUser("1001", 2, 9000000000LL)},
      {"leaderboard", SaveGameConfig::URL_GET_TOP_USER(), Request::GetTopUser("", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves this case's request as the one recorded post, so posts[0] belongs to it.
    server_.ClearPosts();
    const engine::net::WebResponse answer = Send(c.url, c.form);
    ASSERT_FALSE(answer.transportError) << answer.error;
    EXPECT_EQ(0, nlohmann::json::parse(answer.body, nullptr, false).value("status", -1)) << answer.body;
    const auto posts = server_.Posts();
    ASSERT_EQ(1u, posts.size());
    EXPECT_TRUE(posts[0].valid) << posts[0].problem;
    // Equal lists mean that no name, value or position changed between building the form and
    // decoding it on the server.
    EXPECT_EQ(c.form.Fields(), posts[0].fields);
  }
  EXPECT_EQ("eJzL+SM3/JyQcA==", server_.StoredValues("1001")["ItemsDBModel"]);
  EXPECT_EQ(std::optional<int64_t>(9000000000LL), server_.PostedPoint("1001", 2));
}

TEST_F(GameServiceServerTransportTest, TheHugeAndTheStalledAnswersEndTheGamesRequestAsTransportFailures) {
  server_.SetMode(test::ServiceMode::HugeBody);
  // The server sends this answer with status 200, yet the transport reports an error instead of a
  // normal response.
  const engine::net::WebResponse huge =
      Send(SaveGameConfig::URL_GET_CONFIG(), Request::GetConfig("1001", "A"));
  EXPECT_TRUE(huge.transportError);

  // Set before the request is made, and well below the 20.0 limit in Send, so the request ends by
  // its own timeout and not because the stepping stopped.
  engine::net::WebRequest::SetDefaultTimeout(0.5);
  server_.SetMode(test::ServiceMode::Stall);
  const engine::net::WebResponse stalled =
      Send(SaveGameConfig::URL_GET_CONFIG(), Request::GetConfig("1001", "B"));
  EXPECT_TRUE(stalled.transportError);
  // Both requests reached the server and were recorded, so the failures come from the answers and
  // not from sending.
  EXPECT_EQ(2u, server_.PostCount());
}

}  // namespace
}  // namespace game::online
