/*
 * Checks how the remote settings are loaded, fetched, stored and refused. A start loads the values
 * cached in PlayerPrefs, requests the document named by an environment variable and polls until
 * the fetch ends; a usable document replaces the values and is mirrored into the preferences for
 * the next start. Most tests run that sequence by hand on a plain object, and the last two let a
 * host's frames do it. A small HTTP server on this machine plays the remote side, or the proxy
 * that would catch a forbidden request. The source variable and the preferences are shared by the
 * whole process, so tests set and clear them around each start.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "platform/DeviceDouble.h"
#include "support/FifoWatchdog.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class RemoteSettingSaveGameTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // Preferences and documents go to a folder of the test's own, so nothing stored on the machine
    // can take part in a start.
    folder_ = dataFolder();
    engine::AppData::SetPath(folder_ / "data");
    ::unsetenv(RemoteSettingSaveGame::kSourceSetting);
    auto device = std::make_unique<platform::DeviceDouble>();
    // Ownership goes to the platform layer; the raw pointer stays so that a test can switch the
    // network state between starts.
    device_ = device.get();
    platform::Device::Set(std::move(device));
  }
  // The variable belongs to the whole process, so one left set would hand this test's source to
  // the next test.
  void TearDown() override { ::unsetenv(RemoteSettingSaveGame::kSourceSetting); }

  // Points the source setting at a document file holding `json`.
  void Deliver(const std::string& json) {
    // The counter gives each delivery its own file, so a second document in one test does not
    // overwrite the first.
    const fs::path file = folder_ / ("settings" + std::to_string(++documents_) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the whole document is
    // on disk before a start reads it.
    std::ofstream(file) << json;
    ::setenv(RemoteSettingSaveGame::kSourceSetting, file.c_str(), 1);
  }

  // One start of the object: cached values first, then the source's delivery.
  static void Start(RemoteSettingSaveGame& settings) {
    // The cached values have to come first: a fetch that fails leaves them standing, and one that
    // succeeds must not be overwritten by them.
    settings.LoadDefault();
    settings.RequestRemoteSettings();
    // Polling is what takes the result over on this thread; with no frames running here, the loop
    // stands in for them.
    while (settings.IsFetching()) {
      settings.PollRemoteSettings();
      std::this_thread::yield();
    }
  }

  fs::path folder_;
  platform::DeviceDouble* device_ = nullptr;
  int documents_ = 0;
};

// These are the values after a load with nothing stored. They differ from those of a freshly
// created object, whose speedUpLevel is 15 and not 20, so the check fails if the load did not run.
void ExpectBuiltInDefaults(const RemoteSettingSaveGame& s) {
  EXPECT_FALSE(s.SaveGame);
  EXPECT_TRUE(s.speedX2);
  EXPECT_TRUE(s.pushLocal);
  EXPECT_EQ(20, s.speedUpLevel);
  EXPECT_TRUE(s.adsHardCorePlayer);
  EXPECT_EQ(1.0f, s.LuckySpinPurchaseUser);
  EXPECT_EQ(1.0f, s.LuckySpinNormalUser);
  EXPECT_EQ(1.0f, s.LuckySpinADSUser);
  EXPECT_EQ(1.0f, s.LuckySpinHardCoreUser);
  EXPECT_EQ(1.0f, s.LuckySpinPlayLessUser);
  EXPECT_EQ(3, s.numbAdsInterstitial);
  EXPECT_EQ((std::vector<int>{20, 15, 10, 5, 5, 5, 5, 5, 5, 5}), s.listNumbLuckySpinByZone);
  EXPECT_TRUE(s.adsSwitch);
  EXPECT_EQ(5, s.numbAdsAdmob);
  EXPECT_EQ(2, s.numbAdsBrask);
  EXPECT_FALSE(s.saleOff);
  EXPECT_TRUE(s.spendUserSaleOff);
  EXPECT_FALSE(s.showEvent);
  EXPECT_FALSE(s.showTopUser);
  EXPECT_TRUE(s.showOfflineCoins);
  EXPECT_EQ(1.0f, s.replayValue);
  EXPECT_EQ(3, s.bossHunterDaily);
  EXPECT_EQ(100, s.gemResetBossHunter);
  EXPECT_EQ(2, s.numbAdsBossHunter);
  EXPECT_EQ(20000, s.day1CoinsGift);
  EXPECT_FALSE(s.bossHunterEnable);
  EXPECT_FALSE(s.adsInterstitial);
}

TEST_F(RemoteSettingSaveGameTest, FirstStartWithoutASourceGivesTheBuiltInDefaultsAndStoresNothing) {
  RemoteSettingSaveGame settings;
  Start(settings);
  ExpectBuiltInDefaults(settings);
  EXPECT_FALSE(settings.isGetDataFromServer);
  // Defaults are handed out without being written, so a later change to a built-in value still
  // reaches players who never received a document.
  EXPECT_FALSE(PlayerPrefs::HasKey("SpeedX2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("NumbLuckySpinByZone"));
}

TEST_F(RemoteSettingSaveGameTest, FetchedValuesAreMirroredIntoThePreferencesAndServeTheNextStart) {
  // The flags carry 0, 1, 2 and 3 on purpose: PushLocal 3 and showTopUser 2 read as on, while
  // bossHunterEnable 2 reads as off. SpendUserSaleOff is left out to show what an absent key does.
  Deliver(R"({"SaveGame": 1, "SpeedX2": 0, "PushLocal": 3, "SpeedUpLevel": 12, "AdsHardCorePlayer": 0,
              "LuckySpinPurchaseUser": 2.5, "LuckySpinNormalUser": 0.5, "LuckySpinADSUser": 1.25,
              "LuckySpinHardCoreUser": 0.75, "LuckySpinPlayLessUser": 3,
              "NumbAdsInterstitial": 0, "NumbLuckySpinByZone": "30#25", "AdsSwitch": 0, "NumbAdsAdmob": 7,
              "NumbAdsBrask": 4, "SaleOff": 1, "showEvent": 1, "showTopUser": 2,
              "showOfflineCoins": 0, "replayValue": 1.5, "bossHunterDaily": 5, "gemResetBossHunter": 50,
              "numbAdsBossHunter": 1, "day1CoinsGift": 30000, "bossHunterEnable": 2, "AdsInterstitial": 1})");
  RemoteSettingSaveGame settings;
  Start(settings);

  EXPECT_TRUE(settings.isGetDataFromServer);
  EXPECT_FALSE(settings.SaveGame);
  EXPECT_FALSE(settings.speedX2);
  EXPECT_TRUE(settings.pushLocal);
  EXPECT_EQ(12, settings.speedUpLevel);
  EXPECT_FALSE(settings.adsHardCorePlayer);
  // The fractions used here are exact in binary, so floats can be compared for equality.
  EXPECT_EQ(2.5f, settings.LuckySpinPurchaseUser);
  EXPECT_EQ(0.5f, settings.LuckySpinNormalUser);
  EXPECT_EQ(1.25f, settings.LuckySpinADSUser);
  EXPECT_EQ(0.75f, settings.LuckySpinHardCoreUser);
  EXPECT_EQ(3.0f, settings.LuckySpinPlayLessUser);
  EXPECT_EQ(0, settings.numbAdsInterstitial);  // kept as delivered until the next start
  // The delivered list replaces the built-in ten entries as a whole; it is not laid over them.
  EXPECT_EQ((std::vector<int>{30, 25}), settings.listNumbLuckySpinByZone);
  EXPECT_FALSE(settings.adsSwitch);
  EXPECT_EQ(7, settings.numbAdsAdmob);
  EXPECT_EQ(4, settings.numbAdsBrask);
  EXPECT_TRUE(settings.saleOff);
  EXPECT_TRUE(settings.spendUserSaleOff);  // not delivered: the built-in default
  EXPECT_TRUE(settings.showEvent);
  EXPECT_TRUE(settings.showTopUser);
  EXPECT_FALSE(settings.showOfflineCoins);
  EXPECT_EQ(1.5f, settings.replayValue);
  EXPECT_EQ(5, settings.bossHunterDaily);
  EXPECT_EQ(50, settings.gemResetBossHunter);
  EXPECT_EQ(1, settings.numbAdsBossHunter);
  EXPECT_EQ(30000, settings.day1CoinsGift);
  EXPECT_FALSE(settings.bossHunterEnable);  // only exactly 1 switches it on
  EXPECT_TRUE(settings.adsInterstitial);

  // Stored as delivered: flags as their integers, the absent key as its default, never "SaveGame".
  EXPECT_FALSE(PlayerPrefs::HasKey("SaveGame"));
  // The fallback of -1 tells a missing key from a stored 0 in these reads.
  EXPECT_EQ(3, PlayerPrefs::GetInt("PushLocal", -1));
  EXPECT_EQ(2, PlayerPrefs::GetInt("bossHunterEnable", -1));
  EXPECT_EQ(0, PlayerPrefs::GetInt("NumbAdsInterstitial", -1));
  EXPECT_EQ(1, PlayerPrefs::GetInt("SpendUserSaleOff", -1));
  EXPECT_EQ(1.5f, PlayerPrefs::GetFloat("replayValue", -1));
  EXPECT_EQ("30#25", PlayerPrefs::GetString("NumbLuckySpinByZone"));

  // The next start, offline and from the flushed file, takes the mirrored values.
  ::unsetenv(RemoteSettingSaveGame::kSourceSetting);
  // Drops what is held in memory, so the values below are found only if the fetch also wrote them
  // to disk.
  PlayerPrefs::Reload();
  RemoteSettingSaveGame next;
  Start(next);
  EXPECT_FALSE(next.isGetDataFromServer);
  EXPECT_FALSE(next.SaveGame);
  EXPECT_FALSE(next.speedX2);
  EXPECT_EQ(12, next.speedUpLevel);
  EXPECT_EQ(1, next.numbAdsInterstitial);  // 0 or less loads as 1
  EXPECT_FALSE(next.bossHunterEnable);
  EXPECT_EQ(2.5f, next.LuckySpinPurchaseUser);
  EXPECT_EQ((std::vector<int>{30, 25}), next.listNumbLuckySpinByZone);
  EXPECT_EQ(30000, next.day1CoinsGift);
}

TEST_F(RemoteSettingSaveGameTest, SaveGameIsNeverTakenEvenWhenStored) {
  // Puts a 1 both in the preferences and in the document, so either path would switch the mirror
  // on if it were read.
  PlayerPrefs::SetInt("SaveGame", 1);
  Deliver(R"({"SaveGame": 1})");
  RemoteSettingSaveGame settings;
  // The load is checked by itself first, because the full start that follows could hide a value
  // taken from the preferences.
  settings.LoadDefault();
  EXPECT_FALSE(settings.SaveGame);
  Start(settings);
  EXPECT_FALSE(settings.SaveGame);
  EXPECT_EQ(1, PlayerPrefs::GetInt("SaveGame", -1));  // untouched, not overwritten either
}

TEST_F(RemoteSettingSaveGameTest, TurnListSkipsMalformedEntriesAndAnEmptyTextKeepsTheCurrentList) {
  // Entry by entry: 30 is kept, x and the gap between the two signs are dropped, 12 is kept, 8 is
  // kept despite its blanks, and 4.5 is dropped because it is not whole. That leaves 30, 12, 8.
  Deliver(R"({"NumbLuckySpinByZone": "30#x##12# 8 #4.5"})");
  RemoteSettingSaveGame settings;
  Start(settings);
  EXPECT_EQ((std::vector<int>{30, 12, 8}), settings.listNumbLuckySpinByZone);

  Deliver(R"({"NumbLuckySpinByZone": ""})");
  // A new object has no list of its own from before, so the three numbers come from the text the
  // first start stored. That text is kept as delivered, malformed entries included, and parsed
  // again at each load.
  RemoteSettingSaveGame second;
  Start(second);
  EXPECT_EQ((std::vector<int>{30, 12, 8}), second.listNumbLuckySpinByZone);
  EXPECT_EQ("30#x##12# 8 #4.5", PlayerPrefs::GetString("NumbLuckySpinByZone"));

  Deliver(R"({"NumbLuckySpinByZone": "none#at#all"})");
  // A text without one usable number replaces neither the list nor the stored preference, so a bad
  // delivery cannot wipe out an earlier good one.
  RemoteSettingSaveGame third;
  Start(third);
  EXPECT_EQ((std::vector<int>{30, 12, 8}), third.listNumbLuckySpinByZone);
  EXPECT_EQ("30#x##12# 8 #4.5", PlayerPrefs::GetString("NumbLuckySpinByZone"));

  // A stored text with nothing usable falls back to the built-in allowance.
  PlayerPrefs::SetString("NumbLuckySpinByZone", "#");
  ::unsetenv(RemoteSettingSaveGame::kSourceSetting);
  RemoteSettingSaveGame fourth;
  Start(fourth);
  EXPECT_EQ((std::vector<int>{20, 15, 10, 5, 5, 5, 5, 5, 5, 5}), fourth.listNumbLuckySpinByZone);
}

TEST_F(RemoteSettingSaveGameTest, AnUnreadableSourceLeavesTheCachedValues) {
  // 9 is neither the built-in 20 nor the creation value 15, so finding it proves that the cached
  // value survived.
  PlayerPrefs::SetInt("SpeedUpLevel", 9);
  // Three ways to fail: valid JSON that is not an object, an object cut off in the middle, and
  // text that is not JSON.
  const char* broken[] = {"[1, 2]", "{\"SpeedUpLevel\": ", "not json"};
  for (const char* text : broken) {
    Deliver(text);
    RemoteSettingSaveGame settings;
    Start(settings);
    EXPECT_FALSE(settings.isGetDataFromServer) << text;
    EXPECT_EQ(9, settings.speedUpLevel) << text;
  }
  ::setenv(RemoteSettingSaveGame::kSourceSetting, (folder_ / "missing.json").c_str(), 1);
  RemoteSettingSaveGame settings;
  Start(settings);
  EXPECT_FALSE(settings.isGetDataFromServer);
  EXPECT_EQ(9, settings.speedUpLevel);
}

TEST(RemoteSettingsDocumentTest, TypedReadsAcceptOnlyUsableValues) {
  const RemoteSettingsDocument document = RemoteSettingsDocument::Parse(
      R"({"whole": 5, "wholeFloat": 5.0, "fraction": 5.5, "text": "7", "word": "x", "yes": true,
          "huge": 1e12, "nothing": null, "list": [1], "f": 0.25, "ftext": "1.5"})",
      "test");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
  };
  // The fallback of -1 marks a refused value. 5.0 is whole and reads as an integer, 5.5 does not;
  // the text "7" is converted for both. true gives 1 as an integer but is refused as a float, and
  // 1e12 is too large for an int yet fine as a float.
  const Case cases[] = {
      {"whole", 5, 5.0f},  {"wholeFloat", 5, 5.0f}, {"fraction", -1, 5.5f}, {"text", 7, 7.0f},
      {"word", -1, -1.0f}, {"yes", 1, -1.0f},       {"huge", -1, 1e12f},    {"nothing", -1, -1.0f},
      {"list", -1, -1.0f}, {"f", -1, 0.25f},        {"ftext", -1, 1.5f},    {"absent", -1, -1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.asInt, document.GetInt(c.key, -1)) << c.key;
    EXPECT_EQ(c.asFloat, document.GetFloat(c.key, -1.0f)) << c.key;
  }
  EXPECT_EQ("7", document.GetString("text", "d"));
  // Text reads do not convert: the number 5 gives the fallback and not "5".
  EXPECT_EQ("d", document.GetString("whole", "d"));
  EXPECT_THROW(RemoteSettingsDocument::Parse("[]", "test"), RemoteSettingsError);
}

// A settings address served from this machine. It also answers "/moved" with a redirect to
// `redirectTo` and "/chunked" with `body` in pieces of unannounced length, and counts every request it
// gets, also those for other hosts when it serves as the proxy.
class SettingsServer {
 public:
  SettingsServer() {
    // The handlers run on the server's threads and read `body` and `redirectTo` without a lock, so
    // a test sets both before it makes a request and leaves them alone until that request has
    // ended.
    server_.Get("/settings.json", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.set_content(body, "application/json");
    });
    server_.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
      // Leaves `requests` untouched, so a count of zero after a redirect shows that its target was
      // not fetched from this server.
      response.set_redirect(redirectTo);
    });
    server_.Get("/chunked", [this](const httplib::Request&, httplib::Response& response) {
      // The library calls the provider again with a growing offset until it reports the end. A
      // body of 262145 bytes goes out as sixteen pieces of 16384 and a last one of a single byte,
      // and the client is told no length beforehand.
      response.set_chunked_content_provider(
          "application/json", [this](size_t offset, httplib::DataSink& sink) {
            constexpr size_t kPiece = 16 * 1024;
            if (offset < body.size()) {
              sink.write(body.data() + offset, std::min(kPiece, body.size() - offset));
            } else {
              sink.done();
            }
            // True means carry on; returning false would abort the response and look like a broken
            // connection to the client.
            return true;
          });
    });
    // The logger runs whichever route was taken, so this count includes paths that have no
    // handler.
    server_.set_logger([this](const httplib::Request&, const httplib::Response&) { ++allRequests; });
    // The system picks a free port, so test runs side by side do not collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket listens from the bind on, so a request made before the loop runs just waits. The
    // loop must be running before the server can be stopped, though: a stop that comes first is lost
    // and the loop then waits for a request that never comes.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~SettingsServer() {
    // Stopping comes before the join: the thread sits in the listening loop, and the join would
    // otherwise not return.
    server_.stop();
    thread_.join();
  }
  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::string body;
  std::string redirectTo;
  // Atomic because the server's threads count while the test's thread reads.
  std::atomic<int> requests{0};
  std::atomic<int> allRequests{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(RemoteSettingSaveGameTest, AnAddressIsDownloadedWhenOnlineAndLeftAloneOffline) {
  SettingsServer server;
  server.body = R"({"SpeedUpLevel": 31, "NumbLuckySpinByZone": "9#8"})";
  ::setenv(RemoteSettingSaveGame::kSourceSetting, server.Address("/settings.json").c_str(), 1);

  device_->reachability = platform::NetworkReachability::NotReachable;
  RemoteSettingSaveGame offline;
  Start(offline);
  // Being offline is checked before the request is made, so the server sees nothing; a failed
  // download would have left a count of 1.
  EXPECT_EQ(0, server.requests.load());
  EXPECT_FALSE(offline.isGetDataFromServer);
  EXPECT_EQ(20, offline.speedUpLevel);

  // Mobile data counts as being online just as well; the settings do not wait for Wi-Fi.
  device_->reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  RemoteSettingSaveGame online;
  Start(online);
  EXPECT_EQ(1, server.requests.load());
  EXPECT_TRUE(online.isGetDataFromServer);
  EXPECT_EQ(31, online.speedUpLevel);
  EXPECT_EQ((std::vector<int>{9, 8}), online.listNumbLuckySpinByZone);
  EXPECT_EQ(31, PlayerPrefs::GetInt("SpeedUpLevel"));

  // A missing page is a failed read: the mirrored values stay.
  ::setenv(RemoteSettingSaveGame::kSourceSetting, server.Address("/nothing-here").c_str(), 1);
  // The server answers this path with a 404, so a body that arrives with an error status must not
  // be taken for a document.
  RemoteSettingSaveGame missing;
  Start(missing);
  EXPECT_FALSE(missing.isGetDataFromServer);
  EXPECT_EQ(31, missing.speedUpLevel);
}

// One start with `address` as the source, online; what it wrote to the log.
std::string StartFrom(RemoteSettingSaveGame& settings, const std::string& address) {
  ::setenv(RemoteSettingSaveGame::kSourceSetting, address.c_str(), 1);
  ::testing::internal::CaptureStderr();
  // Runs the same steps as the fixture's Start, but with stderr captured from before the load, so
  // messages from each stage are in the returned text.
  settings.LoadDefault();
  settings.RequestRemoteSettings();
  while (settings.IsFetching()) {
    settings.PollRemoteSettings();
    std::this_thread::yield();
  }
  // Also ends the capture. GoogleTest allows one stderr capture at a time, so it has to end before
  // the next call begins another.
  return ::testing::internal::GetCapturedStderr();
}

TEST_F(RemoteSettingSaveGameTest, APlainHttpAddressOfAnotherMachineIsRefusedBeforeAnyRequest) {
  // The local server stands in as the proxy for every other host, so any request the game made for
  // one of these addresses would reach it.
  SettingsServer proxy;
  // A valid document, so that a request which did get through would also show as level 31 and not
  // just in the count.
  proxy.body = R"({"SpeedUpLevel": 31})";
  stonewatch::test::ScopedEnv httpProxy("http_proxy", proxy.Origin().c_str());
  stonewatch::test::ScopedEnv allProxy("ALL_PROXY", proxy.Origin().c_str());
  // An exception list inherited from the environment could send requests past the local proxy, and
  // a count of zero would then prove nothing.
  stonewatch::test::ScopedEnv noProxy("no_proxy", nullptr);
  stonewatch::test::ScopedEnv noProxyUpper("NO_PROXY", nullptr);
  // The second address merely begins with the local number and belongs to a longer host name; in
  // the third, the number before the @ is a user name and the host follows it. The others vary the
  // scheme, in capitals and as ftp.
  const char* refused[] = {"http://settings.example/settings.json",
                           "http://127.0.0.1.settings.example/settings.json",
                           "http://127.0.0.1@settings.example/settings.json",
                           "HTTP://settings.example/settings.json", "ftp://settings.example/settings.json"};
  for (const char* address : refused) {
    RemoteSettingSaveGame settings;
    const std::string log = StartFrom(settings, address);
    EXPECT_EQ(0, proxy.allRequests.load()) << address;
    EXPECT_NE(std::string::npos, log.find(std::string("remote settings: refused ") + address)) << log;
    EXPECT_FALSE(settings.isGetDataFromServer) << address;
    EXPECT_EQ(20, settings.speedUpLevel) << address;
  }
}

TEST_F(RemoteSettingSaveGameTest, PlainHttpIsTakenFromThisMachineByNumberOrName) {
  SettingsServer server;
  server.body = R"({"SpeedUpLevel": 31})";
  const std::string port = server.Origin().substr(server.Origin().rfind(':'));
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    RemoteSettingSaveGame settings;
    const std::string log = StartFrom(settings, "http://" + host + port + "/settings.json");
    EXPECT_TRUE(settings.isGetDataFromServer) << host << ": " << log;
    EXPECT_EQ(31, settings.speedUpLevel) << host;
  }
  // One request for each of the two spellings, so neither start was served from cached values
  // alone.
  EXPECT_EQ(2, server.requests.load());
}

TEST_F(RemoteSettingSaveGameTest, ARedirectToAnAddressThatIsNotHttpsIsRefused) {
  SettingsServer server;
  server.body = R"({"SpeedUpLevel": 31})";
  // The first target would be accepted as a source in its own right, since it is plain HTTP to
  // this machine. As the target of a redirect it is refused all the same, because there only https
  // counts.
  const std::string targets[] = {server.Address("/settings.json"), "http://settings.example/settings.json"};
  for (const std::string& target : targets) {
    server.redirectTo = target;
    RemoteSettingSaveGame settings;
    const std::string log = StartFrom(settings, server.Address("/moved"));
    EXPECT_EQ(0, server.requests.load()) << target;
    EXPECT_NE(std::string::npos,
              log.find("redirects to " + target + ", which is not an https address; refused"))
        << log;
    EXPECT_FALSE(settings.isGetDataFromServer) << target;
    EXPECT_EQ(20, settings.speedUpLevel) << target;
  }
}

TEST_F(RemoteSettingSaveGameTest, ADocumentLargerThanTheCapIsRefusedAndTheSettingsStay) {
  // Stored beforehand so that a refusal can be told from a fall back to the built-in 20.
  PlayerPrefs::SetInt("SpeedUpLevel", 9);
  SettingsServer server;
  // A valid document of exactly `size` bytes.
  auto documentOf = [](size_t size) {
    // The padding fills what the two ends leave over. `size` must be at least their joint length,
    // since the subtraction is unsigned and would wrap to a huge number.
    const std::string head = R"({"SpeedUpLevel": 31, "pad": ")";
    const std::string tail = R"("})";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  };
  struct Case {
    const char* path;
    size_t size;
    bool taken;
  };
  // The plain path announces its length and the chunked one does not, so the cap has to hold in
  // both situations, the second by counting what arrives. The last case is exactly at the cap and
  // is taken, which fixes the limit as inclusive.
  const Case cases[] = {
      {"/settings.json", RemoteSettingsDocument::kMaxDocumentBytes + 1, false},
      {"/chunked", RemoteSettingsDocument::kMaxDocumentBytes + 1, false},
      {"/settings.json", 4 * RemoteSettingsDocument::kMaxDocumentBytes, false},
      {"/chunked", RemoteSettingsDocument::kMaxDocumentBytes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " of " + std::to_string(c.size) + " bytes");
    server.body = documentOf(c.size);
    RemoteSettingSaveGame settings;
    const std::string log = StartFrom(settings, server.Address(c.path));
    EXPECT_EQ(c.taken, settings.isGetDataFromServer) << log;
    EXPECT_EQ(c.taken ? 31 : 9, settings.speedUpLevel);
    EXPECT_EQ(c.taken ? 31 : 9, PlayerPrefs::GetInt("SpeedUpLevel"));
    if (c.taken) {
      // The accepted document stored 31, so the preference goes back to 9 for a case that might
      // follow.
      PlayerPrefs::SetInt("SpeedUpLevel", 9);
    } else {
      EXPECT_NE(std::string::npos, log.find("sent more than 256 KiB; refused")) << log;
    }
  }
}

TEST_F(RemoteSettingSaveGameTest, ALocalSourceIsReadOnlyWhenItIsARegularFileWithinTheCap) {
  constexpr size_t kCap = RemoteSettingsDocument::kMaxDocumentBytes;
  // A valid document of exactly `size` bytes.
  auto documentOf = [](size_t size) {
    const std::string head = R"({"SpeedUpLevel": 31, "pad": ")";
    const std::string tail = R"("})";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  };
  // Binary mode writes the bytes unchanged, which matters where a single byte decides between
  // taken and refused.
  auto fileOf = [this](const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  };
  struct Case {
    const char* name;
    std::function<fs::path()> make;
    // Empty when the document is taken; else what the one error line says after the file's path.
    std::string refusal;
  };
  // Each source is made by a function called inside the loop, so the large files and the FIFO come
  // into being only when their case is reached.
  const Case cases[] = {
      {"exactly the cap", [&] { return fileOf("at-cap.json", documentOf(kCap)); }, ""},
      {"one byte past the cap", [&] { return fileOf("past-cap.json", documentOf(kCap + 1)); },
       "is larger than 262144 bytes"},
      {"far past the cap", [&] { return fileOf("huge.json", documentOf(64 * kCap)); },
       "is larger than 262144 bytes"},
      {"a folder", [&] { return folder_; }, "is a folder, not a regular file"},
      {"the endless zero device", [] { return fs::path("/dev/zero"); }, "is a device, not a regular file"},
      {"a FIFO",
       [&] {
         // Opening a FIFO to read normally waits until something opens it to write. Nothing does
         // here, so the kind of file has to be found out without such a wait.
         stonewatch::test::MakeFifo(folder_ / "pipe");
         return folder_ / "pipe";
       },
       "is a FIFO, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again in each round, because the case that is taken overwrites it with 31.
    PlayerPrefs::SetInt("SpeedUpLevel", 9);
    const fs::path path = c.make();
    RemoteSettingSaveGame settings;
    std::string log;
    // A start that tried to read the zero device or the FIFO to its end would not return, so it
    // runs under a watchdog and turns into a failure instead of a hang.
    const bool ended = stonewatch::test::EndsInTime([&] { log = StartFrom(settings, path.string()); }, path);
    ASSERT_TRUE(ended) << "the start was still reading the source after the watchdog's time";
    const bool taken = c.refusal.empty();
    EXPECT_EQ(taken, settings.isGetDataFromServer) << log;
    EXPECT_EQ(taken ? 31 : 9, settings.speedUpLevel);
    EXPECT_EQ(taken ? 31 : 9, PlayerPrefs::GetInt("SpeedUpLevel"));
    if (taken) {
      EXPECT_EQ("", log);
    } else {
      // Compares the whole log and not a part of it, so a second message or a repeated one fails
      // the test as well.
      EXPECT_EQ("remote settings: " + path.string() + ": " + c.refusal + "\n", log);
    }
  }
}

TEST(RemoteSettingsDocumentTest, OnlyHttpsOrPlainHttpToThisMachineMayBeFetched) {
  struct Case {
    const char* address;
    bool allowed;
  };
  // The decision rests on the scheme and the exact host, with upper and lower case treated alike
  // and the port ignored. A local number in the query, in the user part or at the start of a
  // longer name does not count, and the last address fails for want of the colon after its scheme.
  const Case cases[] = {
      {"https://settings.example/s.json", true},
      {"HTTPS://Settings.Example/s.json", true},
      {"http://127.0.0.1:8080/s.json", true},
      {"http://localhost/s.json", true},
      {"http://LocalHost:81/s.json", true},
      {"http://[::1]:8080/s.json", true},
      {"http://settings.example/s.json", false},
      {"http://127.0.0.1.settings.example/s.json", false},
      {"http://127.0.0.1@settings.example/s.json", false},
      {"http://settings.example/?127.0.0.1", false},
      {"http://localhost.settings.example/s.json", false},
      {"ftp://127.0.0.1/s.json", false},
      {"file:///etc/settings.json", false},
      {"https//settings.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.allowed, RemoteSettingsDocument::MayFetch(c.address)) << c.address;
}

}  // namespace
}  // namespace game::online

namespace game::online {
namespace {

TEST(RemoteSettingSaveGameObjectTest, StartsAtTheNextFrameWithTheMirroredValuesAndStaysTheOnlyOne) {
  ::unsetenv(RemoteSettingSaveGame::kSourceSetting);
  engine::TestHost host;
  engine::SceneManager::RegisterScene("RemoteSettingsTestScene", [](engine::Scene&) {});
  // 25 differs from the creation value 15 and from the built-in 20, so the level shows which stage
  // the object has reached.
  engine::PlayerPrefs::SetInt("SpeedUpLevel", 25);

  RemoteSettingSaveGame* settings = RemoteSettingSaveGame::GetInstance();
  ASSERT_NE(nullptr, settings);
  EXPECT_EQ(settings, RemoteSettingSaveGame::GetInstance());
  // Creation values until it starts.
  EXPECT_EQ(15, settings->speedUpLevel);
  EXPECT_FALSE(settings->speedX2);
  EXPECT_EQ(20000, settings->day1CoinsGift);
  EXPECT_TRUE(settings->listNumbLuckySpinByZone.empty());

  // The first frame runs the object's start: the stored level is loaded, and the keys without a
  // stored value take their built-in defaults.
  host.Step();
  EXPECT_EQ(25, settings->speedUpLevel);
  EXPECT_TRUE(settings->speedX2);
  EXPECT_EQ(10u, settings->listNumbLuckySpinByZone.size());

  // Another object carrying the component removes itself when it starts.
  engine::GameObject* stray = engine::GameObject::Create("StraySettings");
  stray->AddComponent<RemoteSettingSaveGame>();
  // Unlike the raw pointer, which would dangle, the reference turns false once its object is
  // destroyed, so it can be tested afterwards.
  engine::ObjectRef<engine::GameObject> strayRef(stray);
  host.Step();
  host.Flush();
  EXPECT_FALSE(strayRef);
  EXPECT_EQ(settings, RemoteSettingSaveGame::GetInstance());

  // Changing the scene must not destroy the settings object, or GetInstance would have to make
  // another and fetched values would be lost with the old one.
  host.LoadScene("RemoteSettingsTestScene");
  host.Step();
  EXPECT_EQ(settings, RemoteSettingSaveGame::GetInstance());
}

TEST(RemoteSettingSaveGameObjectTest, ADownloadedUpdateIsTakenOnALaterFrame) {
  SettingsServer server;
  server.body = R"({"showEvent": 1, "replayValue": 2.0})";
  ::setenv(RemoteSettingSaveGame::kSourceSetting, server.Address("/settings.json").c_str(), 1);
  // The double keeps its default network state, in which a download is allowed.
  auto device = std::make_unique<platform::DeviceDouble>();
  platform::Device::Set(std::move(device));
  {
    // The inner scope ends the host, and with it the frames that poll the settings, before the
    // source variable and the device double are taken away below.
    engine::TestHost host;
    RemoteSettingSaveGame* settings = RemoteSettingSaveGame::GetInstance();
    host.Step();
    // No explicit poll here: stepping the host is what lets the object pick up the finished
    // download, on whichever frame that happens to be.
    while (settings->IsFetching()) {
      std::this_thread::yield();
      host.Step();
    }
    EXPECT_TRUE(settings->isGetDataFromServer);
    EXPECT_TRUE(settings->showEvent);
    EXPECT_EQ(2.0f, settings->replayValue);
    EXPECT_EQ(1, engine::PlayerPrefs::GetInt("showEvent"));
  }
  ::unsetenv(RemoteSettingSaveGame::kSourceSetting);
  // There is no fixture to clean up here, so the device double is removed by hand.
  platform::Device::Set(nullptr);
}

}  // namespace
}  // namespace game::online
