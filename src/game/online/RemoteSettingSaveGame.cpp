/*
 * Fetches the remote settings document, turns it into the fields of RemoteSettingSaveGame and
 * mirrors those values in the preferences. Start loads the mirror first and then begins a read,
 * which leaves its outcome in fetch_. Update polls that future, and a successful document moves to
 * delivered_ before HandleRemoteSettings copies it into the fields and the store. A network read
 * runs on its own thread but touches no member, so the fields change on the thread that calls
 * Update. A failed read leaves fields and store as they were.
 */
#include "game/online/RemoteSettingSaveGame.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/BoundedFile.h"
#include "engine/io/PlayerPrefs.h"
#include "game/online/CurlBody.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"

namespace game::online {
namespace {

// The turn allowance per zone when nothing better is known.
constexpr const char* kDefaultLuckySpinByZone = "20#15#10#5#5#5#5#5#5#5";
constexpr long kConnectTimeoutSeconds = 10;
// Both timeouts are passed again for each hop of a redirect chain, so a whole download may last
// longer than this one figure.
constexpr long kTransferTimeoutSeconds = 20;
constexpr int kMaxRedirects = 5;
constexpr const char* kSecureScheme = "https";
constexpr const char* kPlainScheme = "http";

// A location with a scheme ("name://...") is a network address; anything else is a file path.
bool IsAddress(const std::string& location) {
  const auto mark = location.find("://");
  if (mark == std::string::npos || mark == 0) return false;
  return std::all_of(location.begin(), location.begin() + static_cast<std::ptrdiff_t>(mark), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

std::string Lowercase(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct AddressParts {
  std::string scheme;
  std::string host;
};

// The scheme and host of an address as libcurl itself reads them, so the check and the download can't
// disagree about where a request goes; nothing when the text is not an address libcurl accepts.
std::optional<AddressParts> SplitAddress(const std::string& address) {
  // The handle is released on every return. A null handle, which curl_url gives when memory runs
  // out, counts as an address that can't be read.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  // CURLU_NON_SUPPORT_SCHEME lets libcurl split addresses whose scheme it can't transfer. They
  // then fail the callers' scheme comparison.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  AddressParts parts;
  for (auto [part, text] :
       {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    // Both parts are required: a missing host gives no result at all, not an empty host that a
    // caller would have to test for.
    if (curl_url_get(url.get(), part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
    *text = Lowercase(value);
    // libcurl allocated this string, so it goes back through curl_free, after Lowercase has made
    // its own copy.
    curl_free(value);
  }
  return parts;
}

bool IsLoopbackHost(const std::string& host) {
  // This compares names only and does no lookup, so another name that resolves to this machine is
  // not accepted. libcurl reports an IPv6 host with its brackets, hence the bracketed form.
  return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

bool IsSecure(const std::string& address) {
  // An address that can't be split has no parts and so is neither secure nor loopback, which makes
  // MayFetch refuse it.
  const auto parts = SplitAddress(address);
  return parts && parts->scheme == kSecureScheme;
}

bool IsLoopbackPlain(const std::string& address) {
  const auto parts = SplitAddress(address);
  return parts && parts->scheme == kPlainScheme && IsLoopbackHost(parts->host);
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text that is all blanks must leave here, since the length computed below needs both positions
  // to exist.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no leading plus and no blanks, so both are removed first
  // and " +5 " reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12abc" stops at the letter and gives nothing, as do "1.5"
  // and a number too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Same rule as in ParseInt, but from_chars also reads "1e3", "inf" and "nan" as doubles.
  // GetFloat filters out the last two.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The per-zone turn list "20#15#10#...". An entry that is empty or not a whole number is skipped, so
// one slip in the tuning text costs one zone its entry rather than the whole refresh.
std::vector<int> ParseTurnList(const std::string& text) {
  std::vector<int> turns;
  std::string_view rest = text;
  for (;;) {
    const auto hash = rest.find('#');
    // Without a further '#', hash is npos and substr takes the whole remainder. A skipped entry
    // leaves no gap: "20#x#10" yields 20 and 10, so 10 ends up at index 1. An empty text yields an
    // empty list, which callers test for.
    if (const auto turn = ParseInt(rest.substr(0, hash))) turns.push_back(*turn);
    if (hash == std::string_view::npos) break;
    rest.remove_prefix(hash + 1);
  }
  return turns;
}

std::string TooLarge(const std::string& address) {
  return "remote settings: " + address + " sent more than " +
         std::to_string(RemoteSettingsDocument::kMaxDocumentBytes / 1024) +
         " KiB; refused, the settings stay as they were";
}

// Follows redirects itself, one hop at a time, so every hop is checked before it is requested: the
// first may be plain http to this machine, every later one must be https.
std::string Download(const std::string& address) {
  // The caller has already passed the first address through MayFetch; the loop itself checks only
  // the later ones. Every failure leaves as a RemoteSettingsError that names the address
  // concerned.
  std::string current = address;
  for (int hop = 0;; ++hop) {
    // Each hop gets a new handle, so no option or state of the previous request carries over to
    // the next host.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw RemoteSettingsError("remote settings: could not start a download of " + current);
    CurlBody body(RemoteSettingsDocument::kMaxDocumentBytes);
    char error[CURL_ERROR_SIZE] = {};
    // Plain http is open only to the first request. From hop 1 on the protocol list holds https
    // alone, in addition to the check made on the redirect target.
    const bool plainAllowed = hop == 0 && IsLoopbackPlain(current);
    body.Prepare(curl.get(), current, plainAllowed ? "http,https" : kSecureScheme, kConnectTimeoutSeconds,
                 kTransferTimeoutSeconds, error);
    // Lets libcurl give up as soon as the server declares a length above the cap. The body object
    // was given the same cap for the bytes that really arrive.
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(RemoteSettingsDocument::kMaxDocumentBytes));
    const CURLcode result = curl_easy_perform(curl.get());
    // Tested before the general failure below, so that an oversized answer is reported as such and
    // not as a broken transfer.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) throw RemoteSettingsError(TooLarge(current));
    if (result != CURLE_OK) {
      // libcurl fills the error buffer only when it has details; an empty one falls back to the
      // general text for the code.
      throw RemoteSettingsError("remote settings: download of " + current +
                                " failed: " + (error[0] ? error : curl_easy_strerror(result)));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    // This is the target libcurl would have followed, already made absolute, so a relative
    // Location header works. It stays null when the answer names no target.
    curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 && status <= 399 && location != nullptr) {
      // The text belongs to the handle, which is destroyed at the end of this iteration, so it is
      // copied before the loop goes on.
      const std::string next = location;
      if (!IsSecure(next)) {
        throw RemoteSettingsError("remote settings: " + current + " redirects to " + next +
                                  ", which is not an https address; refused");
      }
      // Hops count from 0, so with a limit of 5 the requests at hops 0 to 5 may be made, six in
      // all, and a redirect answered at hop 5 is refused.
      if (hop >= kMaxRedirects) {
        throw RemoteSettingsError("remote settings: " + address + " redirects more than " +
                                  std::to_string(kMaxRedirects) + " times; refused");
      }
      current = next;
      continue;
    }
    // A 3xx answer without a target also lands here and is reported by its status.
    if (status < 200 || status > 299) {
      throw RemoteSettingsError("remote settings: " + current + " answered HTTP " + std::to_string(status));
    }
    // The text is a member of a local object, which a plain return would copy, so the move is
    // spelled out.
    return std::move(body.text);
  }
}

// A local document is read on the main thread, so it gets the download's cap and is never a FIFO or
// a device that would hold the frame loop or fill the memory.
std::string ReadFile(const std::string& path) {
  try {
    return engine::BoundedFile::Read(path, RemoteSettingsDocument::kMaxDocumentBytes);
  } catch (const engine::BoundedFileError& error) {
    // The error type is translated so that Fetch reports an unreadable file in the same way as a
    // failed download.
    throw RemoteSettingsError(std::string("remote settings: ") + error.what());
  }
}

std::string Refusal(const std::string& address) {
  return "remote settings: refused " + address +
         ": settings are fetched over https only (plain http only from this machine)";
}

using Holder = services::ComponentHolder<RemoteSettingSaveGame>;

}  // namespace

RemoteSettingsDocument RemoteSettingsDocument::Parse(const std::string& text, const std::string& origin) {
  // With exceptions switched off the parser returns a discarded value for malformed text. Valid
  // JSON of another kind, such as an array or a bare number, is refused by the same test, because
  // the typed reads look up keys in an object.
  nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
  if (values.is_discarded() || !values.is_object()) {
    throw RemoteSettingsError("remote settings: " + origin + " is not a JSON object");
  }
  RemoteSettingsDocument document;
  document.values_ = std::move(values);
  return document;
}

bool RemoteSettingsDocument::MayFetch(const std::string& address) {
  return IsSecure(address) || IsLoopbackPlain(address);
}

RemoteSettingsDocument RemoteSettingsDocument::Fetch(const std::string& location) {
  // A local path skips MayFetch, which judges network addresses only. Both routes end in Parse, so
  // an empty file or answer fails there.
  if (!IsAddress(location)) return Parse(ReadFile(location), location);
  if (!MayFetch(location)) throw RemoteSettingsError(Refusal(location));
  return Parse(Download(location), location);
}

int RemoteSettingsDocument::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const nlohmann::json& value = *found;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) {
    // Numbers are compared as doubles so that one test covers every JSON number form: 3.0 gives 3,
    // while 3.5 and 2147483648 give the default. The range must be checked before the cast, which
    // is undefined for values int can't hold.
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::trunc(number) && number >= kMin && number <= kMax) {
      return static_cast<int>(number);
    }
    return defaultValue;
  }
  if (value.is_string()) return ParseInt(value.get_ref<const std::string&>()).value_or(defaultValue);
  return defaultValue;
}

float RemoteSettingsDocument::GetFloat(const std::string& key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const nlohmann::json& value = *found;
  // Kinds other than number and string leave this empty, so true gives the default here although
  // GetInt reads it as 1.
  std::optional<double> number;
  if (value.is_number()) number = value.get<double>();
  if (value.is_string()) number = ParseDouble(value.get_ref<const std::string&>());
  if (!number || !std::isfinite(*number)) return defaultValue;
  return static_cast<float>(*number);
}

std::string RemoteSettingsDocument::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  // A number is not turned into text: a turn list delivered as 20 instead of "20" counts as
  // absent.
  if (found == values_.end() || !found->is_string()) return defaultValue;
  return found->get<std::string>();
}

RemoteSettingSaveGame* RemoteSettingSaveGame::GetInstance() {
  if (!Holder::Held()) {
    engine::GameObject* object = engine::GameObject::Create("RemoteSettingSaveGame");
    // The new component is registered at once, before its Start runs, so a second call in the same
    // frame finds it and makes no second object. Start then sees itself as the held instance and
    // carries on.
    Holder::Held() = object->AddComponent<RemoteSettingSaveGame>();
  }
  return Holder::Get();
}

void RemoteSettingSaveGame::Start() {
  if (Holder::Held() && Holder::Held() != this) {
    // The early return matters: without it the duplicate would go on to load values and start a
    // read of its own.
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
  // Loading comes before the request because it fills the fields for the time the read takes and
  // sets subscribed_, without which a delivery is not applied.
  LoadDefault();
  RequestRemoteSettings();
}

void RemoteSettingSaveGame::Update() { PollRemoteSettings(); }

void RemoteSettingSaveGame::LoadDefault() {
  using engine::PlayerPrefs;
  using services::PlayerPreferDefined;
  // The defaults given here repeat those in HandleRemoteSettings. A change to one list has to be
  // made in the other as well, or a value would depend on whether a document had arrived.
  speedX2 = PlayerPrefs::GetInt(PlayerPreferDefined::SpeedX2, 1) > 0;
  pushLocal = PlayerPrefs::GetInt(PlayerPreferDefined::PushLocal, 1) > 0;
  speedUpLevel = PlayerPrefs::GetInt(PlayerPreferDefined::SpeedUpLevel, 20);
  adsHardCorePlayer = PlayerPrefs::GetInt(PlayerPreferDefined::AdsHardCorePlayer, 1) > 0;
  LuckySpinPurchaseUser = PlayerPrefs::GetFloat(PlayerPreferDefined::LuckySpinPurchaseUser, 1.0f);
  LuckySpinNormalUser = PlayerPrefs::GetFloat(PlayerPreferDefined::LuckySpinNormalUser, 1.0f);
  LuckySpinADSUser = PlayerPrefs::GetFloat(PlayerPreferDefined::LuckySpinADSUser, 1.0f);
  LuckySpinHardCoreUser = PlayerPrefs::GetFloat(PlayerPreferDefined::LuckySpinHardCoreUser, 1.0f);
  LuckySpinPlayLessUser = PlayerPrefs::GetFloat(PlayerPreferDefined::LuckySpinPlayLessUser, 1.0f);
  numbAdsInterstitial = PlayerPrefs::GetInt(PlayerPreferDefined::NumbAdsInterstitial, 3);
  adsSwitch = PlayerPrefs::GetInt(PlayerPreferDefined::AdsSwitch, 1) > 0;
  numbAdsAdmob = PlayerPrefs::GetInt(PlayerPreferDefined::NumbAdsAdmob, 5);
  numbAdsBrask = PlayerPrefs::GetInt(PlayerPreferDefined::NumbAdsBrask, 2);
  saleOff = PlayerPrefs::GetInt(PlayerPreferDefined::SaleOff, 0) > 0;
  spendUserSaleOff = PlayerPrefs::GetInt(PlayerPreferDefined::SpendUserSaleOff, 1) > 0;
  showEvent = PlayerPrefs::GetInt(PlayerPreferDefined::showEvent, 0) > 0;
  showTopUser = PlayerPrefs::GetInt(PlayerPreferDefined::showTopUser, 0) > 0;
  showOfflineCoins = PlayerPrefs::GetInt(PlayerPreferDefined::showOfflineCoins, 1) > 0;
  replayValue = PlayerPrefs::GetFloat(PlayerPreferDefined::replayValue, 1.0f);
  bossHunterDaily = PlayerPrefs::GetInt(PlayerPreferDefined::bossHunterDaily, 3);
  gemResetBossHunter = PlayerPrefs::GetInt(PlayerPreferDefined::gemResetBossHunter, 100);
  numbAdsBossHunter = PlayerPrefs::GetInt(PlayerPreferDefined::numbAdsBossHunter, 2);
  day1CoinsGift = PlayerPrefs::GetInt(PlayerPreferDefined::day1CoinsGift, 20000);
  bossHunterEnable = PlayerPrefs::GetInt(PlayerPreferDefined::bossHunterEnable, 0) == 1;
  adsInterstitial = PlayerPrefs::GetInt(PlayerPreferDefined::AdsInterstitial, 0) == 1;

  listNumbLuckySpinByZone = ParseTurnList(
      PlayerPrefs::GetString(PlayerPreferDefined::NumbLuckySpinByZone, kDefaultLuckySpinByZone));
  // A stored text without a single usable entry would leave every zone without an allowance.
  if (listNumbLuckySpinByZone.empty()) listNumbLuckySpinByZone = ParseTurnList(kDefaultLuckySpinByZone);
  // Zero or a negative count is raised to 1 in the field only; the stored number is left alone.
  if (numbAdsInterstitial <= 0) numbAdsInterstitial = 1;
  // The hosted database mirror stays off whatever was stored or delivered.
  SaveGame = false;
  // From here on PollRemoteSettings passes deliveries to HandleRemoteSettings.
  subscribed_ = true;
}

void RemoteSettingSaveGame::HandleRemoteSettings(bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/,
                                                 int /*serverResponse*/) {
  using engine::PlayerPrefs;
  using services::PlayerPreferDefined;
  // Each value is stored as delivered (flags as the delivered integer), so the next start converts
  // it the same way.
  const auto takeInt = [&](const char* key, int defaultValue) {
    // A key the document lacks takes the built-in default, not the value received earlier, and
    // that default overwrites the mirror. A source must therefore name every value that differs
    // from its default.
    const int value = delivered_.GetInt(key, defaultValue);
    PlayerPrefs::SetInt(key, value);
    return value;
  };
  const auto takeFloat = [&](const char* key, float defaultValue) {
    const float value = delivered_.GetFloat(key, defaultValue);
    PlayerPrefs::SetFloat(key, value);
    return value;
  };

  speedX2 = takeInt(PlayerPreferDefined::SpeedX2, 1) > 0;
  pushLocal = takeInt(PlayerPreferDefined::PushLocal, 1) > 0;
  speedUpLevel = takeInt(PlayerPreferDefined::SpeedUpLevel, 20);
  adsHardCorePlayer = takeInt(PlayerPreferDefined::AdsHardCorePlayer, 1) > 0;
  LuckySpinPurchaseUser = takeFloat(PlayerPreferDefined::LuckySpinPurchaseUser, 1.0f);
  LuckySpinNormalUser = takeFloat(PlayerPreferDefined::LuckySpinNormalUser, 1.0f);
  LuckySpinADSUser = takeFloat(PlayerPreferDefined::LuckySpinADSUser, 1.0f);
  LuckySpinHardCoreUser = takeFloat(PlayerPreferDefined::LuckySpinHardCoreUser, 1.0f);
  LuckySpinPlayLessUser = takeFloat(PlayerPreferDefined::LuckySpinPlayLessUser, 1.0f);
  numbAdsInterstitial = takeInt(PlayerPreferDefined::NumbAdsInterstitial, 3);
  adsSwitch = takeInt(PlayerPreferDefined::AdsSwitch, 1) > 0;
  numbAdsAdmob = takeInt(PlayerPreferDefined::NumbAdsAdmob, 5);
  numbAdsBrask = takeInt(PlayerPreferDefined::NumbAdsBrask, 2);
  saleOff = takeInt(PlayerPreferDefined::SaleOff, 0) > 0;
  spendUserSaleOff = takeInt(PlayerPreferDefined::SpendUserSaleOff, 1) > 0;
  showEvent = takeInt(PlayerPreferDefined::showEvent, 0) > 0;
  showTopUser = takeInt(PlayerPreferDefined::showTopUser, 0) > 0;
  showOfflineCoins = takeInt(PlayerPreferDefined::showOfflineCoins, 1) > 0;
  replayValue = takeFloat(PlayerPreferDefined::replayValue, 1.0f);
  bossHunterDaily = takeInt(PlayerPreferDefined::bossHunterDaily, 3);
  gemResetBossHunter = takeInt(PlayerPreferDefined::gemResetBossHunter, 100);
  numbAdsBossHunter = takeInt(PlayerPreferDefined::numbAdsBossHunter, 2);
  day1CoinsGift = takeInt(PlayerPreferDefined::day1CoinsGift, 20000);
  // This flag and the next need exactly 1, while the other flags accept any positive number. A
  // delivered 2 turns on saleOff but not this one.
  bossHunterEnable = takeInt(PlayerPreferDefined::bossHunterEnable, 0) == 1;
  adsInterstitial = takeInt(PlayerPreferDefined::AdsInterstitial, 0) == 1;

  // An empty or wholly unusable turn list leaves the current one and its stored text alone.
  const std::string turnText =
      delivered_.GetString(PlayerPreferDefined::NumbLuckySpinByZone, kDefaultLuckySpinByZone);
  // When the key is absent, turnText is the built-in list, so that list replaces the current one.
  // Only text that is present but holds no whole number gives an empty result.
  std::vector<int> turns = ParseTurnList(turnText);
  if (!turns.empty()) {
    listNumbLuckySpinByZone = std::move(turns);
    PlayerPrefs::SetString(PlayerPreferDefined::NumbLuckySpinByZone, turnText);
  }

  // "SaveGame" is neither taken nor stored: the hosted database mirror stays off.
  SaveGame = false;
  isGetDataFromServer = true;
  // Flushed once, after all values are set, instead of after each one.
  PlayerPrefs::Save();
}

void RemoteSettingSaveGame::RequestRemoteSettings() {
  const char* setting = std::getenv(kSourceSetting);
  // A valid future means a read is running or its result has not been taken yet, so a second call
  // can't replace it. Once the result is taken, a new request may start.
  if (setting == nullptr || *setting == '\0' || fetch_.valid()) return;
  const std::string location = setting;
  // The lambda owns a copy of the location and captures nothing else, so it can run on another
  // thread. Failures derived from std::exception become text in the result, which lets
  // PollRemoteSettings take it without a try block.
  auto read = [location]() {
    FetchResult result;
    try {
      result.document = RemoteSettingsDocument::Fetch(location);
    } catch (const std::exception& error) {
      result.error = error.what();
    }
    return result;
  };
  if (!IsAddress(location)) {
    // A local file is read at once, like the preferences themselves.
    std::promise<FetchResult> done;
    // The file result goes into a future that is ready at once, so both kinds of source are
    // applied by the same poll in Update, and not inside this call.
    done.set_value(read());
    fetch_ = done.get_future();
    return;
  }
  if (!RemoteSettingsDocument::MayFetch(location)) {
    // Refused before anything is sent; the cached values serve as they do offline.
    engine::Log::Error(Refusal(location));
    return;
  }
  if (!services::MPHelper::checkInternetAvail()) return;
  // The static makes libcurl's global set-up run once, on the calling thread, before a download
  // thread exists. A failed set-up is remembered too, and later requests end here.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady) return;
  // The download must not hold up the frame loop; its result is taken on the main thread.
  fetch_ = std::async(std::launch::async, std::move(read));
}

void RemoteSettingSaveGame::PollRemoteSettings() {
  // valid() is tested first because waiting on an empty future is undefined. The zero wait only
  // asks for the state, so a running download costs the frame nothing.
  if (!fetch_.valid() || fetch_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // get() empties the future, so each result is handled once and IsFetching turns false.
  FetchResult result = fetch_.get();
  if (!result.document) {
    // The cached values serve, as they do offline.
    engine::Log::Error(result.error);
    return;
  }
  delivered_ = std::move(*result.document);
  if (subscribed_) HandleRemoteSettings(true, true, 0);
}

}  // namespace game::online
