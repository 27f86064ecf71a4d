/*
 * Holds the app's one social-network SDK and supplies a local one whose account comes from an
 * environment variable. Logging in copies that account into loggedIn_, and graph queries answer
 * from the copy until LogOut clears it. The local SDK runs its callbacks before the call that took
 * them returns.
 */
#include "platform/SocialNetwork.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<SocialNetwork> sdk;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

bool IsAccountId(const std::string& id) {
  // Taken as unsigned char because isalnum is undefined for negative values, which plain char can
  // give for non-ASCII text.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '_';
  });
}

// The fields of a "?fields=a,b" query, in order.
std::vector<std::string> FieldsOf(const std::string& query) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Empty fields are skipped: "id,,name," gives "id" and "name". After the last comma start equals
  // the size, and that final pass adds nothing.
  while (start <= query.size()) {
    const size_t comma = query.find(',', start);
    const size_t end = comma == std::string::npos ? query.size() : comma;
    if (end > start) fields.push_back(query.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

}  // namespace

SocialNetwork& SocialNetwork::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  // After Set with an empty pointer this makes a fresh local SDK, not started and with nobody
  // logged in.
  if (!slot.sdk) slot.sdk = std::make_unique<SocialNetworkLocal>();
  // The lock guards the slot only; the reference holds until Set replaces the SDK.
  return *slot.sdk;
}

void SocialNetwork::Set(std::unique_ptr<SocialNetwork> sdk) {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  slot.sdk = std::move(sdk);
}

std::optional<SocialNetworkLocal::Account> SocialNetworkLocal::ConfiguredAccount() {
  const char* setting = std::getenv(kUserSetting);
  if (!setting) return std::nullopt;
  const std::string text = setting;
  // The first colon splits, so "42:Ann: B" gives the id "42" and the name "Ann: B". The name may
  // be empty, the id may not.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  Account account{text.substr(0, colon), text.substr(colon + 1)};
  if (!IsAccountId(account.id)) return std::nullopt;
  return account;
}

void SocialNetworkLocal::Init(InitCallback onInitComplete, HideCallback) {
  initialized_ = true;
  if (onInitComplete) onInitComplete();
}

void SocialNetworkLocal::FetchDeferredAppLinkData(AppLinkCallback callback) {
  if (callback) callback({});
}

void SocialNetworkLocal::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) {
  SocialLoginResult result;
  // The setting is read anew at each log-in. A failed one leaves an earlier session as it was.
  if (std::optional<Account> account = ConfiguredAccount()) {
    loggedIn_ = account;
    result.rawResult = nlohmann::json{{"user_id", account->id}}.dump();
  } else {
    result.error = std::string("not signed in: no social-network account is configured (") + kUserSetting +
                   "=\"id:name\")";
  }
  if (callback) callback(result);
}

void SocialNetworkLocal::GraphQuery(const std::string& path, GraphCallback callback) {
  SocialGraphResult result;
  if (!loggedIn_) {
    result.error = "not signed in";
  } else {
    result = Answer(*loggedIn_, path);
  }
  if (callback) callback(result);
}

SocialGraphResult SocialNetworkLocal::Answer(const Account& account, const std::string& path) {
  std::string rest = path;
  if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  static constexpr std::string_view kMe = "me";
  static constexpr std::string_view kFields = "?fields=";
  // Only a prefix test: "menu" passes it, but its rest "nu" is turned down below.
  // "/me?fields=id,name" loses the slash and "me", leaving "?fields=id,name".
  if (rest.compare(0, kMe.size(), kMe) != 0) return {"unsupported graph path: " + path, {}};
  rest.erase(0, kMe.size());
  nlohmann::json answer = nlohmann::json::object();
  if (rest.empty()) {
    answer["id"] = account.id;
    answer["name"] = account.name;
    return {{}, answer.dump()};
  }
  if (rest.compare(0, kFields.size(), kFields) != 0) return {"unsupported graph path: " + path, {}};
  for (const std::string& field : FieldsOf(rest.substr(kFields.size()))) {
    if (field == "id") {
      answer["id"] = account.id;
    } else if (field == "name") {
      answer["name"] = account.name;
    } else if (field == "first_name") {
      // Without a space find gives npos and the whole name is used: "Ann Lee" and "Ann" both give
      // "Ann".
      answer["first_name"] = account.name.substr(0, account.name.find(' '));
    }
  }
  // The graph always names the user it answers about.
  answer["id"] = account.id;
  return {{}, answer.dump()};
}

}  // namespace platform
