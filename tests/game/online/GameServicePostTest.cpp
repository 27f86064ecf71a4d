/*
 * Sends one form through the game's own transport to a local test server and compares what arrived
 * with what was built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test/TestHost.h"
#include "game/online/GameServicePost.h"
#include "game/online/GameServiceTestServer.h"

namespace game::online {
namespace {

TEST(GameServicePostTest, TheServiceReceivesTheFormInItsOrderAsAnUrlEncodedPost) {
  engine::TestHost host;
  test::GameServiceTestServer server;
  RequestForm form;
  for (const auto& [name, value] : std::vector<RequestForm::Field>{
           {"userId", "ü 1"}, {"sessionKey", "20240503140709"}, {"type", "2"}, {"mac", "AB"}})
    form.Add(name, value);
  // The space in the new value has to be encoded on the way out and decoded again for the field
  // comparison at the end to hold.
  form.Set("userId", "u 2");  // a replaced value keeps its place
  engine::net::WebRequest post =
      GameServicePost::Post(server.Address() + "/GameService/UpUserPointServlet?", form);
  // The response is read after this wait; a request that does not finish ends the test here.
  ASSERT_TRUE(host.StepUntil([&] { return post.isDone(); }));
  EXPECT_FALSE(post.response().transportError) << post.response().error;
  EXPECT_EQ(200, post.response().status);
  EXPECT_EQ(R"({"status":0})", post.response().body);
  const auto posts = server.Posts();
  ASSERT_EQ(1u, posts.size());
  EXPECT_EQ("application/x-www-form-urlencoded", posts[0].contentType);
  EXPECT_EQ(form.Fields(), posts[0].fields);
}

}  // namespace
}  // namespace game::online
