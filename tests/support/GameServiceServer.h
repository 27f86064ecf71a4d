#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// One request as the loopback game service received it.
struct ServicePost {
  /// The endpoint's path ("/GameService/LoginServlet").
  std::string path;
  std::string contentType;
  std::string body;
  /// The decoded form fields in the order they arrived.
  std::vector<std::pair<std::string, std::string>> fields;
  /// True when the fields, their order and the mac were what the protocol asks for, under the
  /// server's key; `problem` says what was wrong otherwise.
  bool valid = false;
  std::string problem;

  /// The value of a field, "" when absent.
  std::string Field(const std::string& name) const;
};

/// SHA-1 of `text` as 40 upper-case hexadecimal digits, computed here on its own (not by the game's
/// request builders), so tests can check a form's mac independently.
std::string Sha1Hex(const std::string& text);

/// How the loopback service answers, for the failure tests.
enum class ServiceMode {
  /// The protocol, as the real service speaks it.
  Normal,
  /// A body that is not JSON.
  MalformedJson,
  /// A body larger than any client takes (8 MiB).
  HugeBody,
  /// No answer until the client gives up (the server holds the request until it is stopped or the
  /// mode changes; a request let go by a mode change is answered as the new mode answers).
  Stall,
  /// HTTP 500 with an HTML page.
  ServerErrorHtml,
  /// {"status":99}: the service refuses the session.
  Refuse99,
};

/// How the loopback picture host answers "/<id>/picture?type=large".
enum class PictureMode {
  /// The picture (a small PNG, or the one a test set).
  Normal,
  /// HTTP 404 with a short text.
  NotFound,
  /// HTTP 200 with bytes that are no picture.
  NotAnImage,
  /// HTTP 200 with a PNG-looking body of 8 MiB, more than any picture download takes.
  HugeBody,
};

/// The PNG file of a `width` x `height` picture of one colour (0xRRGGBBAA), made here on its own (not
/// by the engine), so tests can hand the game pictures.
std::string MakePng(int width, int height, uint32_t rgba);

/// A game service on 127.0.0.1 for one test, started by the test (cpp-httplib on its own thread). It
/// speaks the five endpoints under "/GameService/": log-in (a known account id gets its user id back,
/// a new one a new user id and "userNew" 1), read and write of stored values per user id (kept in
/// memory, so two clients see each other's writes), score posts (kept) and leaderboard reads (the
/// boards set by the test). Every request is checked field by field (names, order, "mac" last) and its
/// mac against `key`; a request that fails the check is answered with status 3 and recorded with its
/// problem. The mac of a write covers the key, the user id and the reference only, as the game signs a
/// write before it fills in the name and the data. A value never stored is read as status 0 with an
/// empty "keyData". The hostile modes answer every request, checked or not, and change nothing.
/// One server can serve several clients in turn (two devices); thread-safe. The same server is also
/// the social network's picture host: a GET of "/<id>/picture" answers the picture of `PictureMode`.
class GameServiceServer {
 public:
  /// The signing key the tests use (30 letters and digits).
  static constexpr const char* kTestKey = "TestKey0123456789abcdefghijKLM";

  explicit GameServiceServer(std::string key = kTestKey);
  ~GameServiceServer();
  GameServiceServer(const GameServiceServer&) = delete;
  GameServiceServer& operator=(const GameServiceServer&) = delete;

  /// The base address ("http://127.0.0.1:PORT").
  std::string Address() const;
  /// Points the game at this server: sets STONEWATCH_GAME_SERVICE and STONEWATCH_GAME_SERVICE_KEY for
  /// the process; the destructor puts the former values back.
  void Configure();

  /// Points the game's profile pictures at this server: sets STONEWATCH_PICTURE_HOST for the process;
  /// the destructor puts the former value back.
  void ConfigurePictures();
  /// The picture host's answer mode from now on.
  void SetPictureMode(PictureMode mode);
  /// The PNG the picture host answers in the normal mode (a 16 x 16 picture until set).
  void SetPicture(std::string png);
  /// Every picture request received, in order, as its path and query ("/123/picture?type=large").
  std::vector<std::string> PictureRequests() const;

  /// Every request received, in order.
  std::vector<ServicePost> Posts() const;
  /// Those sent to one endpoint path.
  std::vector<ServicePost> PostsTo(const std::string& path) const;
  size_t PostCount() const;
  void ClearPosts();

  /// The answer mode from now on (a stalled request is let go when the mode changes).
  void SetMode(ServiceMode mode);
  /// The status of the next answers of one endpoint path ("/GameService/SetConfigServlet", a trailing
  /// "?" allowed), in place of the protocol's (once each, in order). Only requests that pass the check
  /// take one; a non-zero status is answered as {"status":n} alone and the request changes nothing.
  void QueueStatus(const std::string& path, int status);

  /// The stored values of a user id (keyName -> keyData).
  std::map<std::string, std::string> StoredValues(const std::string& userId) const;
  /// Stores a value as a write from that user would.
  void StoreValue(const std::string& userId, const std::string& keyName, const std::string& keyData);
  /// The user id the service gave an account id ("fbToken"), "" when it never logged in.
  std::string UserIdOf(const std::string& fbToken) const;
  /// Makes an account exist before any log-in (an account with data on the service).
  std::string AddAccount(const std::string& fbToken);
  /// The leaderboard answer of a type ("list" and "yourRank" as JSON text), set by the test.
  void SetBoard(int type, std::string answerJson);
  /// The last score a user id posted for a type, if any.
  std::optional<int64_t> PostedPoint(const std::string& userId, int type) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace test
