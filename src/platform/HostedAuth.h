#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HostedUser.h"

namespace platform {

/// The error codes the hosted backend's authentication answers with. 14 and 15 are the ones the game
/// acts on; the others only say why something failed.
struct HostedAuthError {
  /// Something the backend could not do for another reason (a store it cannot write, say).
  static constexpr int kFailure = 1;
  /// The credential lacks what its kind needs (an e-mail, a password, a token).
  static constexpr int kInvalidCredential = 3;
  /// The e-mail is known but the password is not its own.
  static constexpr int kWrongPassword = 12;
  /// There is no user with that e-mail.
  static constexpr int kNoSuchUser = 14;
  /// The provider is already linked: to the signed-in user, or the credential to another user.
  static constexpr int kProviderAlreadyLinked = 15;
  /// A user with that e-mail exists already.
  static constexpr int kEmailAlreadyInUse = 16;
  /// The operation needs a signed-in user and there is none.
  static constexpr int kNoSignedInUser = 17;
  /// The signed-in user has no provider of that id.
  static constexpr int kNoSuchProvider = 18;

  int code = kFailure;
  std::string message;
};

/// How an authentication task ended.
enum class HostedAuthStatus { Completed, Faulted, Cancelled };

/// The answer to one authentication task.
struct HostedAuthResult {
  HostedAuthStatus status = HostedAuthStatus::Faulted;
  /// Why it faulted, one entry per inner error (empty otherwise).
  std::vector<HostedAuthError> errors;
  /// The user the task signed in or changed (none when it faulted or was cancelled).
  std::optional<HostedUser> user;

  bool HasError(int code) const {
    for (const HostedAuthError& error : errors)
      if (error.code == code) return true;
    return false;
  }
};

/// What a user proves who they are with: a guest e-mail and password, a social-network access token
/// or a platform id token. The password and the tokens are secrets: never logged, never stored.
struct HostedCredential {
  enum class Kind { EmailPassword, SocialNetwork, Platform };

  Kind kind = Kind::EmailPassword;
  std::string email;
  std::string password;
  std::string token;

  static HostedCredential Email(std::string email, std::string password) {
    return {Kind::EmailPassword, std::move(email), std::move(password), {}};
  }
  static HostedCredential SocialNetwork(std::string accessToken) {
    return {Kind::SocialNetwork, {}, {}, std::move(accessToken)};
  }
  static HostedCredential Platform(std::string idToken) {
    return {Kind::Platform, {}, {}, std::move(idToken)};
  }

  /// The id of the credential's provider: "password", "facebook.com" or "google.com".
  std::string ProviderId() const;
};

/// The options a further app of the backend is made from.
struct HostedAppOptions {
  std::string apiKey;
  std::string appId;
  std::string projectId;
};

/// The changes of a profile update.
struct HostedUserProfile {
  std::string displayName;
  std::string photoUrl;
};

/// The hosted backend's authentication: the signed-in user, sign-in with a credential, guest accounts
/// by e-mail and password, the profile, linking and unlinking providers, sign-out, and listeners told
/// (with the instance's app name) whenever the signed-in user changes. Completions and listeners may
/// run on any thread: they must not touch game objects themselves. The default instance serves the
/// whole app through `Get()`; tests put a `HostedAuthDouble` in its place with `Set()`.
class HostedAuth {
 public:
  /// Called once per task, on any thread.
  using Completion = std::function<void(const HostedAuthResult& result)>;
  /// Called with the instance's app name when its signed-in user changed, on any thread.
  using StateListener = std::function<void(const std::string& appName)>;

  /// The app name of the default instance.
  static constexpr const char* kDefaultAppName = "[DEFAULT]";

  virtual ~HostedAuth() = default;

  /// The default instance: the one given to `Set()`, else the local one (made on first use).
  static HostedAuth& Get();
  /// Replaces the default instance; an empty pointer goes back to the local one. The one replaced
  /// waits for any answer it is still giving before it goes.
  static void Set(std::unique_ptr<HostedAuth> auth);

  /// The app this instance belongs to.
  virtual std::string AppName() const = 0;
  /// An instance of its own for a further app with `options` under `appName`. Throws
  /// std::invalid_argument when an option is empty or the name is the default app's.
  virtual std::shared_ptr<HostedAuth> MakeAppInstance(const HostedAppOptions& options,
                                                      const std::string& appName) = 0;

  /// The signed-in user, if any.
  virtual std::optional<HostedUser> CurrentUser() const = 0;
  /// Signs in with `credential`. An e-mail credential needs its account; a token credential signs in
  /// the user it is linked to, or a new user made for it.
  virtual void SignInWithCredential(const HostedCredential& credential, Completion completion) = 0;
  /// Makes a user with that e-mail and password and signs them in.
  virtual void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                              Completion completion) = 0;
  /// Changes the signed-in user's display name and photo address.
  virtual void UpdateUserProfile(const HostedUserProfile& profile, Completion completion) = 0;
  /// Links `credential`'s provider to the signed-in user.
  virtual void LinkWithCredential(const HostedCredential& credential, Completion completion) = 0;
  /// Unlinks the provider of that id (`HostedCredential::ProviderId`) from the signed-in user.
  virtual void Unlink(const std::string& providerId, Completion completion) = 0;
  /// Signs the user out; nothing when nobody is signed in.
  virtual void SignOut() = 0;

  /// Adds a listener; returns its id for `RemoveStateListener`.
  virtual int AddStateListener(StateListener listener) = 0;
  /// Removes a listener; nothing when the id is unknown.
  virtual void RemoveStateListener(int id) = 0;
};

}  // namespace platform
