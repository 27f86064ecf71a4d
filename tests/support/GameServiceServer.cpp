/*
 * Runs an HTTP server on a loopback port that plays the game's online service and a picture host
 * for tests. A POST is decoded, checked against the endpoint table and its mac, and recorded with
 * its verdict; then the current mode, a queued status or the protocol's own answer decides the
 * reply. Worker threads answer while the test's thread sets modes and reads results, so both sides
 * share the state in `Impl` under one mutex. The constructor returns once the listening loop runs,
 * `Configure` and `ConfigurePictures` then point the environment at it, and the destructor
 * releases stalled requests before it joins the thread and puts the environment back.
 */
#include "support/GameServiceServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

// Environment variables: `Configure` sets this one and the next, `ConfigurePictures` sets the
// third, and the destructor puts their former values back.
constexpr const char* kBaseAddressSetting = "STONEWATCH_GAME_SERVICE";
constexpr const char* kSigningKeySetting = "STONEWATCH_GAME_SERVICE_KEY";
constexpr const char* kPictureHostSetting = "STONEWATCH_PICTURE_HOST";
constexpr int kPictureSide = 16;
// Red stands in the highest byte and alpha in the lowest, so written big-endian it becomes the
// bytes 30 80 E0 FF, the order PNG wants for RGBA.
constexpr uint32_t kPictureColour = 0x3080E0FF;
// 8 MiB, used as the filler length of both the huge JSON answer and the huge picture.
constexpr size_t kHugeBodyBytes = 8u * 1024u * 1024u;
// The status the service answers a request whose fields or mac are wrong.
constexpr int kRefusedStatus = 3;

// One endpoint as the service reads it: its fields in sending order ("mac" last) and, in order, the
// fields whose texts stand between the key and the reference in the signed text.
struct Endpoint {
  const char* path;
  // `Problem` demands exactly these names in exactly this order, so a field added here is at once
  // required of every request to the endpoint.
  std::vector<std::string> fields;
  // The order matters: the texts are joined as listed before hashing, and it may differ from the
  // sending order, as with the points, where the user id comes last.
  std::vector<std::string> signedFields;
};

// Built on the first call and never changed after, so the worker threads can read it without the
// mutex and `FindEndpoint` can hand out pointers into it.
const std::vector<Endpoint>& Endpoints() {
  static const std::vector<Endpoint> endpoints = {
      {"/GameService/LoginServlet",
       {"fbToken", "deviceName", "deviceType", "pushToken", "sessionKey", "version", "mac"},
       {"fbToken"}},
      {"/GameService/GetConfigServlet", {"userId", "keyName", "sessionKey", "mac"}, {"keyName"}},
      // The game signs a write before it fills in the name and the data, so the mac the service sees
      // covers the key, the user id and the reference only.
      {"/GameService/SetConfigServlet", {"userId", "keyName", "keyData", "sessionKey", "mac"}, {"userId"}},
      {"/GameService/UpUserPointServlet",
       {"userId", "sessionKey", "type", "point", "mac"},
       {"type", "point", "userId"}},
      {"/GameService/GetTopUserServlet", {"userId", "deviceType", "type", "sessionKey", "mac"}, {"type"}},
  };
  return endpoints;
}

// Matches the whole path, case included; null means no endpoint has it, which `Handle` turns into
// a 404.
const Endpoint* FindEndpoint(const std::string& path) {
  for (const Endpoint& endpoint : Endpoints())
    if (path == endpoint.path) return &endpoint;
  return nullptr;
}

// The server's `request.path` holds no query part, so a path written with a closing "?" must lose
// it before it can equal a recorded one. Only one mark is dropped.
std::string WithoutQuestionMark(std::string path) {
  if (!path.empty() && path.back() == '?') path.pop_back();
  return path;
}

// Splits a form body into decoded name and value pairs, keeping order and duplicates because
// `Problem` checks both. "a=1&b" gives (a, "1") and (b, ""); an empty body gives no fields at all,
// while a closing "&" gives one more field with an empty name.
std::vector<std::pair<std::string, std::string>> DecodeBody(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  if (body.empty()) return fields;
  size_t start = 0;
  for (;;) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string part = body.substr(start, end - start);
    const size_t equals = part.find('=');
    // Splitting comes before decoding, so an escaped "&" or "=" inside a value stays part of it.
    // Only the first "=" divides: "a=b=c" is the value "b=c". The flag `true` turns "+" into a
    // space.
    fields.emplace_back(httplib::detail::decode_url(part.substr(0, equals), true),
                        equals == std::string::npos
                            ? std::string()
                            : httplib::detail::decode_url(part.substr(equals + 1), true));
    if (end == body.size()) break;
    start = end + 1;
  }
  return fields;
}

// Empty text is refused explicitly, since `all_of` is true for an empty range. The cast is needed
// because `isdigit` is undefined for negative `char` values.
bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The whole text must be one number that fits 64 bits: "-5" passes, while "12a" stops before the
// end, "+5" has a sign `from_chars` doesn't take and 9223372036854775808 is out of range. `Answer`
// relies on this when it calls `stoll`.
bool IsInteger64(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Keeps an unset variable (no value) apart from one set to an empty text, so that `PutBack` can
// restore either state.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void PutBack(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

// What is wrong with a request's fields under `key`, "" when nothing is.
std::string Problem(const Endpoint& endpoint, const ServicePost& post, const std::string& key) {
  // Compares only the start, so a charset parameter after the type is accepted.
  if (post.contentType.rfind("application/x-www-form-urlencoded", 0) != 0)
    return "the body is not a URL-encoded form (Content-Type \"" + post.contentType + "\")";
  const auto& expected = endpoint.fields;
  // Runs to the longer of the two lists so that both a short and a long request are caught. With
  // four fields expected and three sent, the step i = 3 reports the fourth as missing; a fifth
  // field sent is reported as following the mac.
  for (size_t i = 0; i < std::max(expected.size(), post.fields.size()); ++i) {
    if (i >= post.fields.size()) return "field \"" + expected[i] + "\" is missing";
    if (i >= expected.size()) return "field \"" + post.fields[i].first + "\" follows the mac";
    if (post.fields[i].first != expected[i])
      return "field " + std::to_string(i + 1) + " is \"" + post.fields[i].first + "\", expected \"" +
             expected[i] + "\"";
  }
  // From here on the names are known to match one for one, so `Field` can't confuse a missing
  // field with an empty one.
  const std::string reference = post.Field("sessionKey");
  if (reference.size() != 14 || !IsDigits(reference))
    return "the reference \"" + reference + "\" is not 14 digits";
  // The checks below serve every endpoint, so each one first asks whether the endpoint has the
  // field at all.
  const auto has = [&](const std::string& name) {
    return std::find(expected.begin(), expected.end(), name) != expected.end();
  };
  // Every request but the log-in names its user ("-1" for a player without an account).
  if (has("userId") && post.Field("userId").empty()) return "the user id is empty";
  if (has("fbToken") && post.Field("fbToken").empty()) return "the account id is empty";
  for (const char* number : {"deviceType", "type", "point"}) {
    if (has(number) && !IsInteger64(post.Field(number)))
      return "field \"" + std::string(number) + "\" is not an integer: \"" + post.Field(number) + "\"";
  }
  // The signed text is the key, the chosen fields and the reference with nothing between them. For
  // a read of "gold" it is the key, then "gold", then the 14 digits.
  std::string signedText = key;
  for (const std::string& name : endpoint.signedFields) signedText += post.Field(name);
  signedText += reference;
  // `Sha1Hex` writes capital letters and the comparison is exact, so a mac in small letters
  // doesn't match.
  if (post.Field("mac") != Sha1Hex(signedText)) return "the mac does not match";
  return {};
}

std::string Json(const nlohmann::json& value) { return value.dump(); }

// Writes four bytes, highest first, as PNG numbers are stored: 16 becomes 00 00 00 10.
void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// One PNG chunk: length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, without the type, the CRC or itself, so the closing IEND
  // chunk has length 0.
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian(out, static_cast<uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

}  // namespace

// Makes a one-colour picture as a complete PNG in memory. Throws for a side below 1, since PNG
// allows no empty picture, and when compression fails.
std::string MakePng(int width, int height, uint32_t rgba) {
  if (width < 1 || height < 1) throw std::invalid_argument("MakePng: a picture needs at least one pixel");
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // The explicit length 5 keeps the zero bytes, at which a plain C string would end. With the two
  // sizes the header comes to the 13 bytes IHDR must have.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  // Each row: filter type 0, then the pixels.
  std::string raw;
  // Each row takes 1 + 4 * width bytes, so a picture of 16 by 16 gives 16 * 65 = 1040 bytes before
  // packing.
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) PutBigEndian(raw, rgba);
  }
  // `packedSize` goes in as the room available, which `compressBound` makes enough for the worst
  // case, and comes out as the bytes used; the resize below cuts off the rest.
  uLongf packedSize = ::compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (::compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                 reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size())) != Z_OK)
    throw std::runtime_error("MakePng: zlib failed");
  packed.resize(packedSize);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

namespace {}  // namespace

// Gives the digest as 40 capital hex digits, two per byte with the high half first, so the byte
// 0x2F becomes "2F".
std::string Sha1Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1)
    throw std::runtime_error("loopback game service: SHA-1 failed");
  std::string hex;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

// Returns the first field of that name, and an empty text both for an empty value and for a field
// that isn't there.
std::string ServicePost::Field(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return field.second;
  return {};
}

// Held through a pointer, so its address stays the same for the route handlers and the thread that
// refer to it.
struct GameServiceServer::Impl {
  explicit Impl(std::string signingKey) : key(std::move(signingKey)) {}

  // Answers one request; runs on the server's worker threads.
  void Handle(const httplib::Request& request, httplib::Response& response) {
    ServicePost post;
    post.path = request.path;
    post.contentType = request.get_header_value("Content-Type");
    post.body = request.body;
    post.fields = DecodeBody(request.body);
    const Endpoint* endpoint = FindEndpoint(post.path);
    // Decoding and checking use only the request, the fixed table and the constant key, so they
    // run before the mutex is taken and don't hold up other requests.
    post.problem = endpoint ? Problem(*endpoint, post, key) : "no such endpoint";
    post.valid = post.problem.empty();

    // Recorded before any answer is chosen, so a test also sees the requests that are refused,
    // answered with an error or still stalled.
    std::unique_lock lock(mutex);
    posts.push_back(post);
    if (mode == ServiceMode::Stall) {
      // Waiting lets go of the mutex, so the test can still read the posts and change the mode. A
      // released request is answered by the mode set by then: a change from Stall to Refuse99
      // gives it status 99.
      released.wait(lock, [&] { return mode != ServiceMode::Stall || stopping; });
      if (stopping) {
        response.status = 503;
        return;
      }
    }
    // These modes come before the endpoint and field checks, so even a wrong request gets their
    // answer, and a queued status stays queued.
    switch (mode) {
      case ServiceMode::MalformedJson:
        // Neither the text nor the object is closed, so a JSON parser must fail on it although the
        // HTTP answer itself is complete.
        response.set_content(R"({"status":0,"keyData":"unfinished)", "application/json");
        return;
      case ServiceMode::HugeBody:
        // A whole answer, so a client without a size cap would take it.
        response.set_content(R"({"status":0,"keyData":")" + std::string(kHugeBodyBytes, 'A') + R"("})",
                             "application/json");
        return;
      case ServiceMode::ServerErrorHtml:
        response.status = 500;
        response.set_content(
            "<html><head><title>500 Internal Server Error</title></head>"
            "<body><h1>Internal Server Error</h1></body></html>",
            "text/html");
        return;
      case ServiceMode::Refuse99:
        response.set_content(R"({"status":99})", "application/json");
        return;
      // Normal goes on to the checks below. Stall doesn't get here, as the wait above ends with
      // another mode or with the 503, and the mutex is held from then on.
      case ServiceMode::Normal:
      case ServiceMode::Stall:
        break;
    }
    // Asked before `post.valid`, which is false here as well, so that an unknown path gets a 404
    // and not just a refusal in the body.
    if (!endpoint) {
      response.status = 404;
      response.set_content(Json({{"status", kRefusedStatus}}), "application/json");
      return;
    }
    if (!post.valid) {
      response.set_content(Json({{"status", kRefusedStatus}}), "application/json");
      return;
    }
    // Only a valid request uses up a queued status. A queued 0 lets one request through to the
    // normal answer: after 0 and 5 are queued, the first request is carried out and the second
    // gets status 5 without storing anything.
    auto queue = queued.find(post.path);
    if (queue != queued.end() && !queue->second.empty()) {
      const int status = queue->second.front();
      queue->second.pop_front();
      if (status != 0) {
        response.set_content(Json({{"status", status}}), "application/json");
        return;
      }
    }
    response.set_content(Json(Answer(post)), "application/json");
  }

  // Answers a picture request; runs on the server's worker threads.
  void HandlePicture(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    // The target keeps the query part, unlike `path`, so a test can check the parameters the
    // picture was asked with.
    pictureRequests.push_back(request.target);
    switch (pictureMode) {
      case PictureMode::Normal:
        response.set_content(picture, "image/png");
        return;
      case PictureMode::NotFound:
        response.status = 404;
        response.set_content("no such picture", "text/plain");
        return;
      case PictureMode::NotAnImage:
        // The declared type says PNG while the bytes don't, so the client has to find out by
        // decoding.
        response.set_content("this is no picture at all", "image/png");
        return;
      case PictureMode::HugeBody:
        // Starts with the whole picture and adds the filler after it, so the beginning of the body
        // alone doesn't show that it is too large.
        response.set_content(picture + std::string(kHugeBodyBytes, 'P'), "image/png");
        return;
    }
  }

  // The protocol's answer to a checked request; called with the mutex held.
  nlohmann::json Answer(const ServicePost& post) {
    const std::string path = post.path;
    if (path == "/GameService/LoginServlet") {
      const std::string fbToken = post.Field("fbToken");
      // Must be asked before `Account`, which adds the id and would make every player look known.
      const bool isNew = accounts.find(fbToken) == accounts.end();
      const std::string userId = Account(fbToken);
      return {{"status", 0},
              {"sessionKey", "session-" + std::to_string(++sessions)},
              {"userId", userId},
              {"userNew", isNew ? 1 : 0}};
    }
    if (path == "/GameService/GetConfigServlet") {
      // A user without values gets an empty entry here, which reads the same as none. An unknown
      // key is no error: the answer is status 0 with empty data.
      const auto& values = stored[post.Field("userId")];
      const auto found = values.find(post.Field("keyName"));
      return {{"status", 0}, {"keyData", found == values.end() ? std::string() : found->second}};
    }
    if (path == "/GameService/SetConfigServlet") {
      stored[post.Field("userId")][post.Field("keyName")] = post.Field("keyData");
      return {{"status", 0}};
    }
    if (path == "/GameService/UpUserPointServlet") {
      // The latest points replace the former ones even when lower. `stoll` can't throw here,
      // because `Problem` has already required both texts to be 64-bit integers.
      points[{post.Field("userId"), std::stoll(post.Field("type"))}] = std::stoll(post.Field("point"));
      return {{"status", 0}};
    }
    // The one endpoint left is the top list, so an endpoint added to the table needs its own
    // branch above or it is answered as a board.
    const auto board = boards.find(std::stoll(post.Field("type")));
    if (board == boards.end()) return {{"status", 0}, {"list", nlohmann::json::array()}};
    return board->second;
  }

  // The user id of an account id, made when the account is new; called with the mutex held.
  std::string Account(const std::string& fbToken) {
    // Ids count up from "1001". Accounts are never removed, so the size of the map gives each new
    // one an unused number.
    auto found = accounts.find(fbToken);
    if (found == accounts.end())
      found = accounts.emplace(fbToken, std::to_string(1000 + accounts.size() + 1)).first;
    return found->second;
  }

  const std::string key;
  httplib::Server server;
  std::thread thread;
  int port = 0;

  // Guards the members from `stopping` to `pictureRequests`. The key never changes, the port is
  // set before the thread starts, and the kept environment values are used outside the request
  // handlers.
  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  ServiceMode mode = ServiceMode::Normal;
  std::vector<ServicePost> posts;
  // Statuses still to be given, per endpoint path, oldest first.
  std::map<std::string, std::deque<int>> queued;
  std::map<std::string, std::map<std::string, std::string>> stored;
  std::map<std::string, std::string> accounts;
  // Keyed by user id and then point type, so each type keeps its own value.
  std::map<std::pair<std::string, int64_t>, int64_t> points;
  std::map<int64_t, nlohmann::json> boards;
  int sessions = 0;
  PictureMode pictureMode = PictureMode::Normal;
  std::string picture = MakePng(kPictureSide, kPictureSide, kPictureColour);
  std::vector<std::string> pictureRequests;

  bool configured = false;
  bool picturesConfigured = false;
  // No value means the variable was unset, once `picturesConfigured` says that it was looked up.
  std::optional<std::string> formerPictureHost;
  std::optional<std::string> formerAddress;
  std::optional<std::string> formerKey;
};

GameServiceServer::GameServiceServer(std::string key) : impl_(std::make_unique<Impl>(std::move(key))) {
  Impl& impl = *impl_;
  // Takes every POST path, so a request to an unknown endpoint is recorded too and not turned away
  // by the server itself.
  impl.server.Post("/.*", [&impl](const httplib::Request& request, httplib::Response& response) {
    impl.Handle(request, response);
  });
  // Exactly one path segment may stand before "picture": "/1001/picture" matches, "/a/b/picture"
  // doesn't.
  impl.server.Get("/[^/]*/picture", [&impl](const httplib::Request& request, httplib::Response& response) {
    impl.HandlePicture(request, response);
  });
  // One request per connection: an idle kept-alive connection would hold the stop for seconds.
  impl.server.set_keep_alive_max_count(1);
  // Binding happens here and not on the thread, so the port is known, and a failure can be thrown,
  // before the constructor returns.
  impl.port = impl.server.bind_to_any_port("127.0.0.1");
  if (impl.port <= 0) throw std::runtime_error("loopback game service: no port on 127.0.0.1");
  impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
  // A stop that comes before the loop runs is lost, so the loop must be running first.
  while (!impl.server.is_running()) std::this_thread::yield();
}

GameServiceServer::~GameServiceServer() {
  {
    // Set under the mutex so that a stalled request can't check the flag, miss the change and then
    // sleep through the notification.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  // Stalled handlers are woken before this, since the join waits for the listening loop, which
  // can't finish while a handler still waits.
  impl_->server.stop();
  impl_->thread.join();
  if (impl_->configured) {
    PutBack(kBaseAddressSetting, impl_->formerAddress);
    PutBack(kSigningKeySetting, impl_->formerKey);
  }
  if (impl_->picturesConfigured) PutBack(kPictureHostSetting, impl_->formerPictureHost);
}

// Has no closing slash, so a path that begins with one can follow it directly.
std::string GameServiceServer::Address() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void GameServiceServer::Configure() {
  // Only the first call keeps the former values; a second call would otherwise save this server's
  // own settings as the ones to put back.
  if (!impl_->configured) {
    impl_->formerAddress = Environment(kBaseAddressSetting);
    impl_->formerKey = Environment(kSigningKeySetting);
    impl_->configured = true;
  }
  ::setenv(kBaseAddressSetting, Address().c_str(), 1);
  ::setenv(kSigningKeySetting, impl_->key.c_str(), 1);
}

void GameServiceServer::ConfigurePictures() {
  if (!impl_->picturesConfigured) {
    impl_->formerPictureHost = Environment(kPictureHostSetting);
    impl_->picturesConfigured = true;
  }
  ::setenv(kPictureHostSetting, Address().c_str(), 1);
}

void GameServiceServer::SetPictureMode(PictureMode mode) {
  std::lock_guard lock(impl_->mutex);
  impl_->pictureMode = mode;
}

// The bytes are served as given, without a check that they form a PNG.
void GameServiceServer::SetPicture(std::string png) {
  std::lock_guard lock(impl_->mutex);
  impl_->picture = std::move(png);
}

std::vector<std::string> GameServiceServer::PictureRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->pictureRequests;
}

// Returns a copy made under the mutex, as worker threads may add posts while the caller reads.
std::vector<ServicePost> GameServiceServer::Posts() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->posts;
}

std::vector<ServicePost> GameServiceServer::PostsTo(const std::string& path) const {
  const std::string wanted = WithoutQuestionMark(path);
  std::lock_guard lock(impl_->mutex);
  std::vector<ServicePost> posts;
  for (const ServicePost& post : impl_->posts)
    if (post.path == wanted) posts.push_back(post);
  return posts;
}

size_t GameServiceServer::PostCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->posts.size();
}

// Forgets the recorded requests only; accounts, stored values, points and queued statuses stay.
void GameServiceServer::ClearPosts() {
  std::lock_guard lock(impl_->mutex);
  impl_->posts.clear();
}

void GameServiceServer::SetMode(ServiceMode mode) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->mode = mode;
  }
  // Wakes all stalled requests, not just one, and does so after the mutex is free so that they can
  // go on at once. If the new mode is Stall too, they go back to waiting.
  impl_->released.notify_all();
}

void GameServiceServer::QueueStatus(const std::string& path, int status) {
  std::lock_guard lock(impl_->mutex);
  impl_->queued[WithoutQuestionMark(path)].push_back(status);
}

std::map<std::string, std::string> GameServiceServer::StoredValues(const std::string& userId) const {
  std::lock_guard lock(impl_->mutex);
  // Looks up with `find`, so asking about an unknown user doesn't create an entry.
  const auto found = impl_->stored.find(userId);
  return found == impl_->stored.end() ? std::map<std::string, std::string>() : found->second;
}

void GameServiceServer::StoreValue(const std::string& userId, const std::string& keyName,
                                   const std::string& keyData) {
  std::lock_guard lock(impl_->mutex);
  // Writes to the same store as a set request, so the game's next read returns it, but no post is
  // recorded.
  impl_->stored[userId][keyName] = keyData;
}

std::string GameServiceServer::UserIdOf(const std::string& fbToken) const {
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->accounts.find(fbToken);
  return found == impl_->accounts.end() ? std::string() : found->second;
}

// A later log-in with this account id gets the same user id and `userNew` 0.
std::string GameServiceServer::AddAccount(const std::string& fbToken) {
  std::lock_guard lock(impl_->mutex);
  return impl_->Account(fbToken);
}

void GameServiceServer::SetBoard(int type, std::string answerJson) {
  // Parsing without exceptions gives a discarded value for broken text, which is no object either,
  // so the one check below catches both cases.
  nlohmann::json answer = nlohmann::json::parse(answerJson, nullptr, false);
  if (!answer.is_object())
    throw std::invalid_argument("loopback game service: a board must be a JSON object: " + answerJson);
  // A status given in the text is kept, so a board can also stand for an answer that reports an
  // error.
  if (!answer.contains("status")) answer["status"] = 0;
  std::lock_guard lock(impl_->mutex);
  impl_->boards[type] = std::move(answer);
}

// No value means no accepted post for this user and type, which keeps it apart from a posted 0.
std::optional<int64_t> GameServiceServer::PostedPoint(const std::string& userId, int type) const {
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->points.find({userId, type});
  return found == impl_->points.end() ? std::nullopt : std::optional<int64_t>(found->second);
}

}  // namespace test
