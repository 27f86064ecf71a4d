#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/HostedAuth.h"

namespace platform {

/// The authentication of this build: its accounts live in a JSON file of the app data folder, the
/// owner's alone, written whole through a temporary file and a rename after every change. Passwords
/// are kept only as a salted hash, and a provider's token only as its hash, which is all a later
/// sign-in with the same token needs. The signed-in user is kept too, so a restart finds them signed
/// in. Answers and listeners run at once, on the calling thread.
class HostedAuthLocal : public HostedAuth {
 public:
  /// The accounts file of the default app; a further app keeps "hosted_auth-<app name>.json".
  static constexpr const char* kFileName = "hosted_auth.json";

  /// The default app's instance, on its file in the app data folder (read on first use).
  HostedAuthLocal();
  /// An instance of `appName` on `file`; no file keeps the accounts in memory only.
  HostedAuthLocal(std::string appName, std::optional<std::filesystem::path> file);

  /// The file of `appName` in the app data folder.
  static std::filesystem::path FileOf(const std::string& appName);

  std::string AppName() const override { return appName_; }
  std::shared_ptr<HostedAuth> MakeAppInstance(const HostedAppOptions& options,
                                              const std::string& appName) override;
  std::optional<HostedUser> CurrentUser() const override;
  void SignInWithCredential(const HostedCredential& credential, Completion completion) override;
  void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                      Completion completion) override;
  void UpdateUserProfile(const HostedUserProfile& profile, Completion completion) override;
  void LinkWithCredential(const HostedCredential& credential, Completion completion) override;
  void Unlink(const std::string& providerId, Completion completion) override;
  void SignOut() override;
  int AddStateListener(StateListener listener) override;
  void RemoveStateListener(int id) override;

 private:
  // One change of the accounts under the lock: returns the answer; `signedInChanged` says whether
  // the listeners are to be told.
  using Change = std::function<HostedAuthResult(nlohmann::json& store, bool& signedInChanged)>;
  void Run(const Change& change, const Completion& completion);
  void Notify();
  // The store, read from the file on first use (the caller holds the lock).
  nlohmann::json& Store() const;
  void Write(const nlohmann::json& store) const;

  std::string appName_;
  std::optional<std::filesystem::path> file_;
  bool fileChosen_ = false;
  mutable std::mutex mutex_;
  mutable std::optional<nlohmann::json> store_;
  std::mutex listenersMutex_;
  std::map<int, StateListener> listeners_;
  int nextListener_ = 0;
};

}  // namespace platform
