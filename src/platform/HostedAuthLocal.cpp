#include "platform/HostedAuthLocal.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "platform/RandomSecret.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kUserIdBytes = 14;
// Enough to make guessing a stolen file's passwords slow, few enough for a phone's sign-in.
constexpr int kPasswordRounds = 20000;

std::string PasswordHash(const std::string& password, const std::string& salt) {
  unsigned char hash[kHashBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kPasswordRounds, EVP_sha256(), kHashBytes, hash) != 1)
    throw std::runtime_error("the password could not be hashed");
  return Hex(hash, kHashBytes);
}

// What the store keeps of a token: enough to know it again, nothing to use it with.
std::string TokenHash(const std::string& token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("the token could not be hashed");
  return Hex(digest, length);
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

HostedAuthResult Fault(int code, std::string message) {
  HostedAuthResult result;
  result.status = HostedAuthStatus::Faulted;
  result.errors.push_back({code, std::move(message)});
  return result;
}

HostedUser UserOf(const json& account) {
  return {account.at("uid").get<std::string>(), account.value("displayName", std::string()),
          account.value("photoUrl", std::string())};
}

HostedAuthResult Done(const json& account) {
  HostedAuthResult result;
  result.status = HostedAuthStatus::Completed;
  result.user = UserOf(account);
  return result;
}

json* FindBy(json& store, const std::string& field, const std::string& value) {
  for (json& account : store["users"])
    if (account.value(field, std::string()) == value) return &account;
  return nullptr;
}

json* FindByProvider(json& store, const std::string& providerId, const std::string& subject) {
  for (json& account : store["users"]) {
    const json& providers = account["providers"];
    if (providers.contains(providerId) && providers[providerId] == subject) return &account;
  }
  return nullptr;
}

json* Current(json& store) {
  const std::string uid = store.value("current", std::string());
  return uid.empty() ? nullptr : FindBy(store, "uid", uid);
}

json NewAccount() {
  return json{
      {"uid", RandomHex(kUserIdBytes)}, {"displayName", ""}, {"photoUrl", ""}, {"providers", json::object()}};
}

// A credential without what its kind needs is refused before anything is looked up.
std::optional<HostedAuthResult> Invalid(const HostedCredential& credential) {
  if (credential.kind == HostedCredential::Kind::EmailPassword) {
    if (credential.email.empty() || credential.password.empty())
      return Fault(HostedAuthError::kInvalidCredential,
                   "the e-mail credential needs an e-mail and a password");
  } else if (credential.token.empty()) {
    return Fault(HostedAuthError::kInvalidCredential,
                 "the " + credential.ProviderId() + " credential has no token");
  }
  return std::nullopt;
}

}  // namespace

HostedAuthLocal::HostedAuthLocal() : appName_(kDefaultAppName) {}

HostedAuthLocal::HostedAuthLocal(std::string appName, std::optional<std::filesystem::path> file)
    : appName_(std::move(appName)), file_(std::move(file)), fileChosen_(true) {}

std::filesystem::path HostedAuthLocal::FileOf(const std::string& appName) {
  if (appName == kDefaultAppName) return engine::AppData::Path() / kFileName;
  return engine::AppData::Path() / ("hosted_auth-" + appName + ".json");
}

std::shared_ptr<HostedAuth> HostedAuthLocal::MakeAppInstance(const HostedAppOptions& options,
                                                             const std::string& appName) {
  if (options.apiKey.empty() || options.appId.empty() || options.projectId.empty())
    throw std::invalid_argument("an app of the hosted backend needs an API key, an app id and a project id");
  if (appName.empty() || appName == kDefaultAppName || appName.find('/') != std::string::npos)
    throw std::invalid_argument("\"" + appName + "\" cannot name a further app of the hosted backend");
  std::optional<std::filesystem::path> file;
  if (!fileChosen_ || file_) file = FileOf(appName);
  return std::make_shared<HostedAuthLocal>(appName, file);
}

json& HostedAuthLocal::Store() const {
  if (store_) return *store_;
  json store = {{"users", json::array()}, {"current", ""}};
  std::optional<std::filesystem::path> file = fileChosen_ ? file_ : std::optional(FileOf(appName_));
  if (file && std::filesystem::exists(*file)) {
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json read = json::parse(text.str(), nullptr, false);
    if (read.is_object() && read.contains("users") && read["users"].is_array()) {
      store = std::move(read);
      if (!store.contains("current") || !store["current"].is_string()) store["current"] = "";
    } else {
      // Nothing the player had is thrown away unseen: the damaged file stays beside the new one.
      engine::SetFileAside(*file);
      engine::Log::Error("hosted sign-in: " + file->string() +
                         " could not be read; starting without accounts");
    }
  }
  store_ = std::move(store);
  return *store_;
}

void HostedAuthLocal::Write(const json& store) const {
  std::optional<std::filesystem::path> file = fileChosen_ ? file_ : std::optional(FileOf(appName_));
  if (!file) return;
  engine::AtomicWriteOptions options;
  options.permissions = engine::kOwnerReadWrite;
  engine::WriteFileAtomically(*file, store.dump(), options);
}

void HostedAuthLocal::Notify() {
  std::vector<StateListener> listeners;
  {
    std::lock_guard lock(listenersMutex_);
    for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
  }
  for (const StateListener& listener : listeners) listener(appName_);
}

std::optional<HostedUser> HostedAuthLocal::CurrentUser() const {
  std::lock_guard lock(mutex_);
  try {
    json& store = Store();
    if (json* account = Current(store)) return UserOf(*account);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted sign-in: ") + error.what());
  }
  return std::nullopt;
}

// Runs `change` on a copy of the store under the lock and keeps the copy only when the answer is a
// success that reached the file: a store that cannot be written changes nothing.
void HostedAuthLocal::Run(const Change& change, const Completion& completion) {
  HostedAuthResult result;
  bool notify = false;
  {
    std::lock_guard lock(mutex_);
    try {
      json store = Store();
      result = change(store, notify);
      if (result.status == HostedAuthStatus::Completed) {
        Write(store);
        store_ = std::move(store);
      }
    } catch (const std::exception& error) {
      result = Fault(HostedAuthError::kFailure, error.what());
    }
  }
  if (result.status != HostedAuthStatus::Completed) notify = false;
  if (notify) Notify();
  if (completion) completion(result);
}

void HostedAuthLocal::SignInWithCredential(const HostedCredential& credential, Completion completion) {
  Run(
      [&](json& store, bool& notify) -> HostedAuthResult {
        if (std::optional<HostedAuthResult> invalid = Invalid(credential)) return *invalid;
        json* account = nullptr;
        if (credential.kind == HostedCredential::Kind::EmailPassword) {
          account = FindBy(store, "email", credential.email);
          if (!account) return Fault(HostedAuthError::kNoSuchUser, "there is no user with that e-mail");
          if (!SameText(PasswordHash(credential.password, account->value("salt", std::string())),
                        account->value("passwordHash", std::string())))
            return Fault(HostedAuthError::kWrongPassword, "the password is not the user's");
        } else {
          const std::string subject = TokenHash(credential.token);
          account = FindByProvider(store, credential.ProviderId(), subject);
          if (!account) {
            // A token the backend has not seen signs in a new user of its own.
            json fresh = NewAccount();
            fresh["providers"][credential.ProviderId()] = subject;
            store["users"].push_back(std::move(fresh));
            account = &store["users"].back();
          }
        }
        store["current"] = account->at("uid");
        notify = true;
        return Done(*account);
      },
      completion);
}

void HostedAuthLocal::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                                     Completion completion) {
  Run(
      [&](json& store, bool& notify) -> HostedAuthResult {
        if (std::optional<HostedAuthResult> invalid = Invalid(HostedCredential::Email(email, password)))
          return *invalid;
        if (FindBy(store, "email", email))
          return Fault(HostedAuthError::kEmailAlreadyInUse, "a user with that e-mail exists already");
        json fresh = NewAccount();
        const std::string salt = RandomHex(kSaltBytes);
        fresh["email"] = email;
        fresh["salt"] = salt;
        fresh["passwordHash"] = PasswordHash(password, salt);
        fresh["providers"]["password"] = "";
        store["current"] = fresh["uid"];
        store["users"].push_back(std::move(fresh));
        notify = true;
        return Done(store["users"].back());
      },
      completion);
}

void HostedAuthLocal::UpdateUserProfile(const HostedUserProfile& profile, Completion completion) {
  Run(
      [&](json& store, bool&) -> HostedAuthResult {
        json* account = Current(store);
        if (!account) return Fault(HostedAuthError::kNoSignedInUser, "nobody is signed in");
        (*account)["displayName"] = profile.displayName;
        (*account)["photoUrl"] = profile.photoUrl;
        return Done(*account);
      },
      completion);
}

void HostedAuthLocal::LinkWithCredential(const HostedCredential& credential, Completion completion) {
  Run(
      [&](json& store, bool&) -> HostedAuthResult {
        json* account = Current(store);
        if (!account) return Fault(HostedAuthError::kNoSignedInUser, "nobody is signed in");
        if (std::optional<HostedAuthResult> invalid = Invalid(credential)) return *invalid;
        const std::string providerId = credential.ProviderId();
        if ((*account)["providers"].contains(providerId))
          return Fault(HostedAuthError::kProviderAlreadyLinked,
                       providerId + " is linked to this user already");
        std::string subject;
        if (credential.kind == HostedCredential::Kind::EmailPassword) {
          if (FindBy(store, "email", credential.email))
            return Fault(HostedAuthError::kProviderAlreadyLinked, "that e-mail belongs to another user");
          const std::string salt = RandomHex(kSaltBytes);
          (*account)["email"] = credential.email;
          (*account)["salt"] = salt;
          (*account)["passwordHash"] = PasswordHash(credential.password, salt);
        } else {
          subject = TokenHash(credential.token);
          if (FindByProvider(store, providerId, subject))
            return Fault(HostedAuthError::kProviderAlreadyLinked,
                         "that " + providerId + " account belongs to another user");
        }
        (*account)["providers"][providerId] = subject;
        return Done(*account);
      },
      completion);
}

void HostedAuthLocal::Unlink(const std::string& providerId, Completion completion) {
  Run(
      [&](json& store, bool&) -> HostedAuthResult {
        json* account = Current(store);
        if (!account) return Fault(HostedAuthError::kNoSignedInUser, "nobody is signed in");
        json& providers = (*account)["providers"];
        if (!providers.contains(providerId))
          return Fault(HostedAuthError::kNoSuchProvider, providerId + " is not linked to this user");
        providers.erase(providerId);
        if (providerId == "password") {
          account->erase("email");
          account->erase("salt");
          account->erase("passwordHash");
        }
        return Done(*account);
      },
      completion);
}

void HostedAuthLocal::SignOut() {
  bool notify = false;
  {
    std::lock_guard lock(mutex_);
    try {
      json store = Store();
      if (!store.value("current", std::string()).empty()) {
        store["current"] = "";
        Write(store);
        store_ = std::move(store);
        notify = true;
      }
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("hosted sign-in: the sign-out could not be kept: ") + error.what());
    }
  }
  if (notify) Notify();
}

int HostedAuthLocal::AddStateListener(StateListener listener) {
  std::lock_guard lock(listenersMutex_);
  const int id = ++nextListener_;
  listeners_[id] = std::move(listener);
  return id;
}

void HostedAuthLocal::RemoveStateListener(int id) {
  std::lock_guard lock(listenersMutex_);
  listeners_.erase(id);
}

}  // namespace platform
