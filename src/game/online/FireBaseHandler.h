#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/services/Singleton.h"
#include "game/services/SingletonHolder.h"
#include "platform/HostedAuth.h"
#include "platform/HostedUser.h"

namespace game::online {

/// How far one of the handler's operations has got. Its answers reach the main thread through the
/// dispatcher and set the state there; the polling routines look at it every 0.1 s.
struct FireBaseTask {
  enum class State { Running, Completed, Faulted, Cancelled };
  State state = State::Running;
  /// Why it faulted ("" otherwise).
  std::string message;

  bool IsCompleted() const { return state != State::Running; }
  bool IsFaulted() const { return state == State::Faulted; }
  bool IsCanceled() const { return state == State::Cancelled; }

  /// A task that has ended already.
  static std::shared_ptr<FireBaseTask> Ended(State state, std::string message = {}) {
    auto task = std::make_shared<FireBaseTask>();
    task->state = state;
    task->message = std::move(message);
    return task;
  }
};
using FireBaseTaskRef = std::shared_ptr<FireBaseTask>;

/// Signs the player in to the hosted backend and keeps that sign-in across runs: a guest account made
/// for this install, a social-network account or a platform account. It links and unlinks the last two
/// on the signed-in account, publishes the signed-in user's id and raises an event for every sign-in
/// result, link result and new signed-in user. One instance for the run (`services::Singleton`).
///
/// The backend answers on its own threads; every answer is handed to the main thread through the
/// dispatcher before anything of the game is touched. A sign-in the backend refused is reported as
/// failed and its kind is not stored. A link the backend answers with "already linked" asks the player
/// before the local progress is wiped for the other account.
class FireBaseHandler : public engine::ComponentOf<FireBaseHandler, services::Singleton<FireBaseHandler>> {
 public:
  /// The kinds of sign-in, as stored in "firebase_login_type".
  enum class LoginType { DeviceId = 0, Facebook = 1, Google = 2 };
  static constexpr int LOGIN_FACEBOOK = 1;
  static constexpr int LOGIN_GOOGLE = 2;

  /// Preference keys.
  static constexpr const char* KEY_FIREBASE_UID = "firebase_uid";
  static constexpr const char* KEY_LOGIN_TYPE = "firebase_login_type";
  static constexpr const char* KEY_LINK_ACCOUNT_EXITS = "firebase_login_type_exits";
  /// The scene the game restarts from after an account switch wiped the progress.
  static constexpr const char* kRestartScene = "Splash";
  /// Seconds between the polling routines' looks at their task.
  static constexpr float kPollSeconds = 0.1f;
  /// The app name of the secondary authentication instance.
  static constexpr const char* kSecondaryAppName = "Secondary";
  /// The message of a task that needed a signed-in user (or the provider's token) and had none.
  static constexpr const char* kNotSignedIn = "Not signed in";

  /// Raised on the main thread once per sign-in attempt: its kind and whether it succeeded. The text
  /// is always empty.
  static services::ResetOnNewRun<engine::Event<LoginType, bool, const std::string&>> OnLoginFirebaseListener;
  /// Raised on the main thread once per link attempt, like the sign-in event.
  static services::ResetOnNewRun<engine::Event<LoginType, bool, const std::string&>> OnconnectAccountListener;
  /// Raised on the main thread when a user becomes signed in.
  static services::ResetOnNewRun<engine::Event<const platform::HostedUser&>> OnAuthStateChangedListener;

  /// The one handler of the run, made on first use on an object kept across scenes.
  static FireBaseHandler* GetInstance() { return Instance(); }

  void Awake() override;
  /// Builds the guest credential, takes the stored user id, listens to the backend and signs in with
  /// the stored kind.
  void Start() override;
  /// Stops listening to the backend and to its own events.
  void OnDestroy() override;

  // ---- Sign-in ----
  /// Starts a sign-in of `type` and its polling routine; a kind outside 0..2 does nothing.
  void HandlerLoginType(LoginType type);
  /// Signs in with the stored kind (anything but 1 or 2 is the guest).
  void LoginFireBaseFirstTime();
  FireBaseTaskRef SigninWithEmailCredentialAsync();
  FireBaseTaskRef SignInWithFacebookAsync(std::string accessToken);
  FireBaseTaskRef SignInWithGoogleAsync();
  /// Makes the guest account with `email` and `password`, then gives it `newDisplayName` (none: the
  /// current `displayName`). The task ends with the profile update.
  FireBaseTaskRef CreateUserWithEmailAsync(std::optional<std::string> newDisplayName = std::nullopt);
  /// Gives the signed-in user `newDisplayName` (none: `displayName`) and keeps their photo address; an
  /// ended task with no effect when nobody is signed in.
  FireBaseTaskRef UpdateUserProfileAsync(std::optional<std::string> newDisplayName = std::nullopt);

  // ---- Linking ----
  void ChangeAccToFacebook();
  void ChangeAccToGoogle();
  /// Links the credential of `type` and starts the link polling routine; returns the link task.
  FireBaseTaskRef LinkWithTypeLogin(LoginType type);
  /// Links `credential` to the signed-in user; a task failed with "Not signed in" without one.
  FireBaseTaskRef LinkWithCredentialAsync(platform::HostedCredential credential, LoginType loginType);

  // ---- Log-out ----
  void LogOutFacebook();
  void LogOutGoogle();
  FireBaseTaskRef UnLinkAccToFacebook();
  FireBaseTaskRef UnLinkAccToGoogle();

  // ---- Account switch ----
  /// Marks the switch and wipes the progress for `loginType` (`ClearData`).
  void FirstSwitchAccount(LoginType loginType);
  /// Wipes the preferences and the progress (one transaction), signs out, stores `loginType` and
  /// restarts from "Splash". A wipe that fails changes nothing and restarts nothing.
  void ClearData(LoginType loginType);
  void SignOut();

  /// On success stores the kind (1 or 2, anything else as 0) as "firebase_login_type".
  static void SaveLoginType(LoginType loginType, bool success, const std::string& exp);
  /// True when the answer completed, neither cancelled nor faulted.
  static bool LogTaskCompletion(const platform::HostedAuthResult& result, const std::string& operation);

  /// The backend's notification that the signed-in user of the instance `appName` may have changed
  /// (main thread).
  void AuthStateChanged(const std::string& appName);

  /// The guest account's e-mail: the device id, "@", the guest domain.
  std::string email;
  /// The guest account's password: the install's secret.
  std::string password;
  /// The name a new guest account gets; the signed-in user's name after every sign-in.
  std::string displayName;
  /// The id token of the last platform-account sign-in; "" after the platform log-out.
  std::string googleToken;
  /// The signed-in user's id; "" when nobody is signed in. Starts as the stored "firebase_uid".
  std::string firebaseUserId;
  /// An account switch happened (stored as "firebase_login_type_exits").
  bool LinkAccountExits = false;
  /// The last user seen signed in on each authentication instance, by app name.
  std::map<std::string, std::optional<platform::HostedUser>> userByAuth;

 private:
  engine::Routine HandlerLoginTypeTask(FireBaseTaskRef task, LoginType type);
  engine::Routine LinkWithTypeLoginTask(FireBaseTaskRef task, LoginType type);
  engine::Routine LogOutTask(FireBaseTaskRef task, LoginType type);
  void HandleSignInWithUser(const platform::HostedAuthResult& result, FireBaseTaskRef task);
  void HandleLinkAnswer(const platform::HostedAuthResult& result, LoginType loginType, FireBaseTaskRef task);
  /// Asks the player whether the other account may replace the local progress.
  void AskSwitchAccount(LoginType loginType);
  FireBaseTaskRef SignInWithCredential(const platform::HostedCredential& credential);
  FireBaseTaskRef Unlink(const std::string& providerId);
  /// A completion that hands the answer to `handle` on the main thread, while this handler lives.
  platform::HostedAuth::Completion OnMainThread(
      std::function<void(FireBaseHandler&, const platform::HostedAuthResult&)> handle);
  void InitializeFirebase();
  void StopListening();

  platform::HostedAuth* auth_ = nullptr;
  std::shared_ptr<platform::HostedAuth> otherAuth_;
  int authListener_ = 0;
  int otherAuthListener_ = 0;
  bool started_ = false;
};

}  // namespace game::online
