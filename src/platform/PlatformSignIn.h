#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The account a platform sign-in signed in.
struct PlatformUser {
  std::string userId;
  std::string displayName;
  /// The token the platform issued for the game's backend (a secret: never logged).
  std::string idToken;
};

/// How the next sign-ins are made: the game's web client id, whether the backend's id token is asked
/// for, and whether the platform's games sign-in is used.
struct PlatformSignInConfiguration {
  std::string webClientId;
  bool requestIdToken = true;
  bool useGameSignIn = false;
};

/// How a platform sign-in ended.
enum class PlatformSignInStatus { Succeeded, Failed, Cancelled };

/// A finished platform sign-in: its status, the user on success, the errors on failure.
struct PlatformSignInResult {
  PlatformSignInStatus status = PlatformSignInStatus::Failed;
  std::optional<PlatformUser> user;
  std::vector<std::string> errors;
};

/// The platform's account sign-in (the phone's own accounts), interactive or silent. Its completion
/// runs where the sign-in service completes its task, which need not be the main thread: a completion
/// must not touch game objects itself. One instance serves the whole app through `Get()`; tests put a
/// `PlatformSignInDouble` in its place with `Set()`.
class PlatformSignIn {
 public:
  /// Called once per sign-in, on any thread.
  using Completion = std::function<void(const PlatformSignInResult& result)>;

  virtual ~PlatformSignIn() = default;

  /// The sign-in in use: the one given to `Set()`, else the local one (made on first use).
  static PlatformSignIn& Get();
  /// Replaces the sign-in in use; an empty pointer goes back to the local one. The one replaced
  /// waits for any completion it is still giving before it goes.
  static void Set(std::unique_ptr<PlatformSignIn> signIn);

  /// Sets how the next sign-ins are made.
  virtual void Configure(const PlatformSignInConfiguration& configuration) = 0;
  /// Signs in, showing the platform's account chooser.
  virtual void SignIn(Completion completion) = 0;
  /// Signs in the account used last without showing anything; fails when that is not possible.
  virtual void SignInSilently(Completion completion) = 0;
  /// Signs the user out; nothing when nobody is signed in.
  virtual void SignOut() = 0;
  /// Signs the user out and takes back the game's access to the account.
  virtual void Disconnect() = 0;
};

/// The sign-in of this build: nobody is signed in unless the setting STONEWATCH_PLATFORM_USER names
/// an account as "id:name" (the id letters, digits, "-" or "_"); then every sign-in succeeds with it
/// and a local id token. Without it, or with a malformed one, a sign-in fails with an error that says
/// so. A sign-in configured without an id token, or for the games sign-in, gives none. The completion
/// runs at once, on the calling thread.
class PlatformSignInLocal : public PlatformSignIn {
 public:
  /// Name of the environment setting with the local account.
  static constexpr const char* kUserSetting = "STONEWATCH_PLATFORM_USER";

  /// The account of the setting; none when unset or malformed.
  static std::optional<PlatformUser> ConfiguredUser();

  void Configure(const PlatformSignInConfiguration& configuration) override {
    configuration_ = configuration;
  }
  void SignIn(Completion completion) override;
  void SignInSilently(Completion completion) override;
  void SignOut() override {}
  void Disconnect() override {}

 private:
  PlatformSignInConfiguration configuration_;
};

}  // namespace platform
