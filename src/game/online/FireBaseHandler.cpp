/*
 * Signs the player in to the hosted backend as a guest or through a social or platform account,
 * links and unlinks such accounts, and wipes the local progress when the player switches account.
 * A request returns a shared `FireBaseTask`; the backend's answer is queued to the main thread and
 * ends that task, while a routine polls it and raises the matching event. The static
 * `SaveLoginType` listens to those events and stores the kind that the next start signs in with.
 * `Start` has to set `auth_` before any sign-in is tried.
 */
#include "game/online/FireBaseHandler.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/online/FacebookController.h"
#include "game/online/FireBaseConfig.h"
#include "game/online/SaveGameController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Device.h"
#include "platform/HostedDatabase.h"
#include "platform/PlatformSignIn.h"
#include "platform/SocialNetwork.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using platform::HostedAuthResult;
using platform::HostedAuthStatus;
using platform::HostedCredential;
using services::PlayerPreferDefined;
using LoginType = FireBaseHandler::LoginType;

// The header repeats these keys as its own literals; a mismatch with the shared names stops the
// build.
static_assert(std::string_view(FireBaseHandler::KEY_FIREBASE_UID) == PlayerPreferDefined::firebase_uid);
static_assert(std::string_view(FireBaseHandler::KEY_LOGIN_TYPE) == PlayerPreferDefined::firebase_login_type);
static_assert(std::string_view(FireBaseHandler::KEY_LINK_ACCOUNT_EXITS) ==
              PlayerPreferDefined::firebase_login_type_exits);

// The language keys of the question asked before another account replaces the local progress.
constexpr const char* kSwitchTitleKey = "switch_account";
constexpr const char* kSwitchQuestionKey = "switch_account_confirm";
constexpr const char* kSwitchYesKey = "switch_account_yes";

void Log(const std::string& text) { services::MPHelper::DebugLog("[FireBaseHandler] " + text); }

// The stored kind as a sign-in kind: anything but 1 and 2 is the guest.
LoginType StoredKind(int value) {
  if (value == FireBaseHandler::LOGIN_FACEBOOK) return LoginType::Facebook;
  if (value == FireBaseHandler::LOGIN_GOOGLE) return LoginType::Google;
  return LoginType::DeviceId;
}

// Carries a backend answer over to the task that pollers watch. Only the first error's message is
// kept, and a fault without errors gets the text "faulted".
void End(FireBaseTask& task, const HostedAuthResult& result) {
  switch (result.status) {
    case HostedAuthStatus::Completed:
      task.state = FireBaseTask::State::Completed;
      return;
    case HostedAuthStatus::Cancelled:
      task.state = FireBaseTask::State::Cancelled;
      return;
    case HostedAuthStatus::Faulted:
      task.state = FireBaseTask::State::Faulted;
      task.message = result.errors.empty() ? std::string("faulted") : result.errors.front().message;
      return;
  }
}

// Ends `task` as `from` ends.
engine::Routine FollowTask(FireBaseTaskRef from, FireBaseTaskRef task) {
  // State and message are both copied once `from` has ended, so a fault there reaches whoever
  // watches `task` with its reason.
  auto ended = [from] { return from->IsCompleted(); };
  co_await engine::WaitUntil(ended);
  task->state = from->state;
  task->message = from->message;
}

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

}  // namespace

services::ResetOnNewRun<engine::Event<FireBaseHandler::LoginType, bool, const std::string&>>
    FireBaseHandler::OnLoginFirebaseListener;
services::ResetOnNewRun<engine::Event<FireBaseHandler::LoginType, bool, const std::string&>>
    FireBaseHandler::OnconnectAccountListener;
services::ResetOnNewRun<engine::Event<const platform::HostedUser&>>
    FireBaseHandler::OnAuthStateChangedListener;

void FireBaseHandler::Awake() {
  // The answers of the backend come back through the dispatcher, which must be there to run them.
  services::MainThreadDispatcher::Instance();
  platform::HostedDatabase::Get().SetPersistenceEnabled(true);
}

void FireBaseHandler::Start() {
  // Tells `OnDestroy` that there is something to undo; a component destroyed before `Start` has no
  // listeners to remove.
  started_ = true;
  const std::string deviceId = platform::Device::Get().UniqueIdentifier();
  const std::string domain = FireBaseConfig::GuestEmailDomain();
  // Without a guest domain there is no guest e-mail, and a guest sign-in is refused as invalid.
  email = domain.empty() ? std::string() : deviceId + "@" + domain;
  if (domain.empty())
    engine::Log::Info(std::string("hosted sign-in: no guest e-mail domain is set (") +
                      FireBaseConfig::kGuestDomainSetting + "); a guest cannot sign in");
  try {
    password = FireBaseConfig::GuestPassword();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted sign-in: no guest password: ") + error.what());
    // Start-up goes on without a password, so the other sign-in kinds still work.
    password.clear();
  }
  displayName = FireBaseConfig::DefaultDisplayName();
  firebaseUserId = PlayerPrefs::GetString(KEY_FIREBASE_UID, "");
  InitializeFirebase();
  // Comes after `InitializeFirebase`, since the sign-in calls go through `auth_`. The listeners
  // are added only below, which is early enough because `HandlerLoginTypeTask` waits once before
  // it announces anything.
  LoginFireBaseFirstTime();
  OnconnectAccountListener += &FireBaseHandler::SaveLoginType;
  OnLoginFirebaseListener += &FireBaseHandler::SaveLoginType;
  // Restores whether an earlier run switched to another account, which decides in `LogOutTask` if
  // a log-out wipes the progress.
  LinkAccountExits = PlayerPrefs::GetInt(KEY_LINK_ACCOUNT_EXITS, 0) == 1;
}

void FireBaseHandler::InitializeFirebase() {
  auth_ = &platform::HostedAuth::Get();
  engine::ObjectRef<FireBaseHandler> self(this);
  auto listener = [self](const std::string& appName) {
    // Any thread: only the dispatcher's queue is touched here.
    services::MainThreadDispatcher::Enqueue([self, appName] {
      if (FireBaseHandler* handler = self.Get()) handler->AuthStateChanged(appName);
    });
  };
  // The returned id is kept because `StopListening` needs it to take the listener off again.
  authListener_ = auth_->AddStateListener(listener);
  // The user the backend kept from the last run counts as a change, as a fresh sign-in does.
  AuthStateChanged(auth_->AppName());
  platform::HostedAppOptions options{FireBaseConfig::API_KEY(), FireBaseConfig::APP_ID(),
                                     FireBaseConfig::PROJECT_ID()};
  // The secondary app needs all three values. With one of them empty, `otherAuth_` stays null and
  // the main sign-in is unaffected.
  if (options.apiKey.empty() || options.appId.empty() || options.projectId.empty()) return;
  try {
    otherAuth_ = auth_->MakeAppInstance(options, kSecondaryAppName);
    otherAuthListener_ = otherAuth_->AddStateListener(listener);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted sign-in: the secondary app was not made: ") + error.what());
    // Adding the listener can throw after the instance was made, so the instance is dropped here
    // as well.
    otherAuth_.reset();
  }
}

void FireBaseHandler::StopListening() {
  // An id of 0 means no listener. Listeners are removed while their instances still exist, and the
  // ids are then zeroed, so a second call does nothing.
  if (auth_ && authListener_) auth_->RemoveStateListener(authListener_);
  if (otherAuth_ && otherAuthListener_) otherAuth_->RemoveStateListener(otherAuthListener_);
  authListener_ = otherAuthListener_ = 0;
  auth_ = nullptr;
  otherAuth_.reset();
}

void FireBaseHandler::OnDestroy() {
  if (!started_) return;
  StopListening();
  // Either method may still be subscribed when a social log-in was asked for and has not been
  // announced yet. A fresh `Bind` of the same object and method names the earlier subscription.
  FacebookController::Loginface -= engine::Bind(this, &FireBaseHandler::LoginFireBaseFirstTime);
  FacebookController::Loginface -= engine::Bind(this, &FireBaseHandler::ChangeAccToFacebook);
  OnconnectAccountListener -= &FireBaseHandler::SaveLoginType;
  OnLoginFirebaseListener -= &FireBaseHandler::SaveLoginType;
}

// Wraps a handler for use as a backend callback. The result is copied into the queued call, since
// the reference is only good during the callback. If this component is gone by then, `handle` is
// not run and the task it would have ended stays pending.
platform::HostedAuth::Completion FireBaseHandler::OnMainThread(
    std::function<void(FireBaseHandler&, const HostedAuthResult&)> handle) {
  engine::ObjectRef<FireBaseHandler> self(this);
  return [self, handle = std::move(handle)](const HostedAuthResult& result) {
    // Any thread: only the dispatcher's queue is touched here.
    services::MainThreadDispatcher::Enqueue([self, handle, result] {
      if (FireBaseHandler* handler = self.Get()) handle(*handler, result);
    });
  };
}

// ---- Sign-in ----

void FireBaseHandler::LoginFireBaseFirstTime() {
  // With nothing stored the value is 0, which `StoredKind` turns into the guest.
  HandlerLoginType(StoredKind(PlayerPrefs::GetInt(KEY_LOGIN_TYPE, 0)));
}

void FireBaseHandler::HandlerLoginType(LoginType type) {
  FireBaseTaskRef task;
  switch (type) {
    case LoginType::Google:
      task = SignInWithGoogleAsync();
      break;
    case LoginType::Facebook: {
      const std::string token = platform::SocialNetwork::Get().CurrentAccessToken();
      auto retry = engine::Bind(this, &FireBaseHandler::LoginFireBaseFirstTime);
      // Taken off before the token is looked at, so repeated tries leave one subscription at most,
      // and a sign-in that has its token leaves none to fire at a later log-in.
      FacebookController::Loginface -= retry;
      if (token.empty()) {
        // A successful social log-in reads the stored kind again and tries once more.
        FacebookController::Loginface += retry;
        if (FacebookController* facebook = FacebookController::GetInstance()) facebook->CallFBLogin();
        // No task exists yet, so nothing is polled or announced; `Loginface` calls
        // `LoginFireBaseFirstTime` again, which then finds the token.
        return;
      }
      task = SignInWithFacebookAsync(token);
      break;
    }
    case LoginType::DeviceId:
      task = SigninWithEmailCredentialAsync();
      break;
    default:
      return;
  }
  StartRoutine(HandlerLoginTypeTask(task, type));
}

// The new task has two holders: the caller, who polls it, and the callback, which ends it through
// `HandleSignInWithUser`. `type` travels along because the answer itself does not say which kind
// was asked for.
FireBaseTaskRef FireBaseHandler::SignInWithCredential(const HostedCredential& credential, LoginType type) {
  auto task = std::make_shared<FireBaseTask>();
  auth_->SignInWithCredential(
      credential, OnMainThread([task, type](FireBaseHandler& handler, const HostedAuthResult& result) {
        handler.HandleSignInWithUser(result, task, type);
      }));
  return task;
}

FireBaseTaskRef FireBaseHandler::SigninWithEmailCredentialAsync() {
  return SignInWithCredential(HostedCredential::Email(email, password), LoginType::DeviceId);
}

FireBaseTaskRef FireBaseHandler::SignInWithFacebookAsync(std::string accessToken) {
  return SignInWithCredential(HostedCredential::SocialNetwork(std::move(accessToken)), LoginType::Facebook);
}

// Works in two steps under one task: the platform sign-in yields an id token, and the backend then
// takes that token as a credential. A failure in the first step ends the task without asking the
// backend.
FireBaseTaskRef FireBaseHandler::SignInWithGoogleAsync() {
  auto task = std::make_shared<FireBaseTask>();
  platform::PlatformSignIn& signIn = platform::PlatformSignIn::Get();
  signIn.Configure({FireBaseConfig::WEB_CLIENT_ID(), true, false});
  engine::ObjectRef<FireBaseHandler> self(this);
  signIn.SignIn([self, task](const platform::PlatformSignInResult& answer) {
    // Any thread: only the dispatcher's queue is touched here.
    services::MainThreadDispatcher::Enqueue([self, task, answer] {
      FireBaseHandler* handler = self.Get();
      if (!handler) return;
      // Cancelled is kept apart from failed, because `HandlerLoginTypeTask` announces a failure
      // but says nothing of a cancellation.
      if (answer.status == platform::PlatformSignInStatus::Cancelled) {
        task->state = FireBaseTask::State::Cancelled;
        return;
      }
      if (answer.status != platform::PlatformSignInStatus::Succeeded || !answer.user ||
          answer.user->idToken.empty()) {
        task->state = FireBaseTask::State::Faulted;
        task->message = "the platform sign-in gave no id token";
        return;
      }
      const std::string idToken = answer.user->idToken;
      handler->auth_->SignInWithCredential(
          HostedCredential::Platform(idToken),
          handler->OnMainThread([task, idToken](FireBaseHandler& h, const HostedAuthResult& result) {
            // The token is remembered only once the backend has accepted it; `UnLinkAccToGoogle`
            // later takes an empty one as not signed in.
            if (result.status == HostedAuthStatus::Completed) h.googleToken = idToken;
            h.HandleSignInWithUser(result, task, LoginType::Google);
          }));
    });
  });
  return task;
}

// Returns true only for a completed request, so callers can use it as their success test. It logs
// each error of a fault, while `End` keeps just the first message.
bool FireBaseHandler::LogTaskCompletion(const HostedAuthResult& result, const std::string& operation) {
  switch (result.status) {
    case HostedAuthStatus::Cancelled:
      Log(operation + " canceled.");
      return false;
    case HostedAuthStatus::Faulted:
      for (const platform::HostedAuthError& error : result.errors)
        Log(operation + " encountered an error: " + std::to_string(error.code) + " " + error.message);
      return false;
    case HostedAuthStatus::Completed:
      Log(operation + " completed");
      return true;
  }
  return false;
}

void FireBaseHandler::HandleSignInWithUser(const HostedAuthResult& result, FireBaseTaskRef task,
                                           LoginType type) {
  // The task ends here on success and on every failure other than a missing account. A wrong
  // password, for example, does not lead to a new account.
  if (LogTaskCompletion(result, "Sign-in") || !result.HasError(platform::HostedAuthError::kNoSuchUser)) {
    End(*task, result);
    return;
  }
  // No account yet: the guest account is made now. A guest's sign-in ends as that creation does; any
  // other kind was refused all the same.
  FireBaseTaskRef creation = CreateUserWithEmailAsync();
  // A guest's task waits for the creation, so a first start is announced as a success once the
  // account is made. A Google sign-in refused for the same reason is announced as failed, though
  // the guest account is still created.
  if (type == LoginType::DeviceId) {
    StartRoutine(FollowTask(creation, task));
  } else {
    End(*task, result);
  }
}

// Makes the guest account and then names it, two requests in a row under one task. Without an
// argument the name is `displayName`, read now and not when the answer comes.
FireBaseTaskRef FireBaseHandler::CreateUserWithEmailAsync(std::optional<std::string> newDisplayName) {
  auto task = std::make_shared<FireBaseTask>();
  const std::string name = newDisplayName.value_or(displayName);
  auth_->CreateUserWithEmailAndPassword(
      email, password, OnMainThread([task, name](FireBaseHandler& handler, const HostedAuthResult& result) {
        if (!LogTaskCompletion(result, "Create user")) {
          End(*task, result);
          return;
        }
        // The new account is the current user by now, and the task ends as the naming does, not
        // when the account is created.
        FireBaseTaskRef update = handler.UpdateUserProfileAsync(name);
        handler.StartRoutine(FollowTask(update, task));
      }));
  return task;
}

FireBaseTaskRef FireBaseHandler::UpdateUserProfileAsync(std::optional<std::string> newDisplayName) {
  const std::optional<platform::HostedUser> user = auth_->CurrentUser();
  // With nobody signed in there is no profile to change, and the caller gets a task that has
  // already ended as completed.
  if (!user) return FireBaseTask::Ended(FireBaseTask::State::Completed);
  auto task = std::make_shared<FireBaseTask>();
  // The present photo address is sent back along with the new name, so that renaming does not drop
  // the picture.
  auth_->UpdateUserProfile({newDisplayName.value_or(displayName), user->photoUrl},
                           OnMainThread([task](FireBaseHandler&, const HostedAuthResult& result) {
                             LogTaskCompletion(result, "Update user profile");
                             End(*task, result);
                           }));
  return task;
}

// Polls in real time, so a stopped game clock does not hold up the announcement. Cancellation and
// failure are tested before completion, so true is announced only when neither applies.
engine::Routine FireBaseHandler::HandlerLoginTypeTask(FireBaseTaskRef task, LoginType type) {
  for (;;) {
    co_await engine::WaitRealtime(kPollSeconds);
    // Ends without an event: listeners hear nothing, and the stored sign-in kind stays as it was.
    if (task->IsCanceled()) co_return;
    if (task->IsFaulted()) {
      OnLoginFirebaseListener.Raise(type, false, std::string());
      co_return;
    }
    if (task->IsCompleted()) {
      OnLoginFirebaseListener.Raise(type, true, std::string());
      co_return;
    }
  }
}

void FireBaseHandler::AuthStateChanged(const std::string& appName) {
  // The secondary app shares the listener but has another name, so its changes stop here. A change
  // still queued when `StopListening` ran finds `auth_` null and stops too.
  if (!auth_ || appName != auth_->AppName()) return;
  // The last user seen, empty at the first look. A user A kept by the backend therefore counts as
  // new once; a second report of A equals the stored one and returns below. A change from A
  // straight to B skips the sign-out branch and overwrites the id.
  const std::optional<platform::HostedUser> user = userByAuth[appName];
  const std::optional<platform::HostedUser> current = auth_->CurrentUser();
  if (current == user) return;
  if (!current && user) {
    Log("Signed out " + user->userId);
    firebaseUserId.clear();
    PlayerPrefs::SetString(KEY_FIREBASE_UID, "");
    PlayerPrefs::Save();
  }
  userByAuth[appName] = current;
  // After a sign-out the stored id is already cleared, and no event is raised.
  if (!current) return;
  Log("Signed in " + current->userId);
  firebaseUserId = current->userId;
  PlayerPrefs::SetString(KEY_FIREBASE_UID, firebaseUserId);
  PlayerPrefs::Save();
  // The new id is saved before the event, so a listener that reads the preference finds the user
  // it is told about.
  OnAuthStateChangedListener.Raise(*current);
  displayName = current->displayName;
}

// Listens to both the sign-in and the link event, so a successful link also changes how the next
// start signs in. A failure keeps the stored kind.
void FireBaseHandler::SaveLoginType(LoginType loginType, bool success, const std::string&) {
  if (!success) return;
  const int value = static_cast<int>(loginType);
  // Only the two account kinds are stored under their own numbers; everything else is written as
  // 0, which `StoredKind` reads as the guest.
  PlayerPrefs::SetInt(KEY_LOGIN_TYPE, value == LOGIN_FACEBOOK || value == LOGIN_GOOGLE ? value : 0);
  PlayerPrefs::Save();
}

// ---- Linking ----

void FireBaseHandler::ChangeAccToFacebook() {
  // Without a token this method subscribes itself to `Loginface` and is run again by the log-in.
  // It unsubscribes first each time, so one log-in leads to one link and later ones to none.
  auto again = engine::Bind(this, &FireBaseHandler::ChangeAccToFacebook);
  FacebookController::Loginface -= again;
  if (!platform::SocialNetwork::Get().CurrentAccessToken().empty()) {
    LinkWithTypeLogin(LoginType::Facebook);
    return;
  }
  FacebookController::Loginface += again;
  if (FacebookController* facebook = FacebookController::GetInstance()) facebook->CallFBLogin();
}

void FireBaseHandler::ChangeAccToGoogle() {
  platform::PlatformSignIn& signIn = platform::PlatformSignIn::Get();
  signIn.Configure({FireBaseConfig::WEB_CLIENT_ID(), true, false});
  engine::ObjectRef<FireBaseHandler> self(this);
  signIn.SignIn([self](const platform::PlatformSignInResult& answer) {
    services::MainThreadDispatcher::Enqueue([self, answer] {
      FireBaseHandler* handler = self.Get();
      if (!handler) return;
      if (answer.status != platform::PlatformSignInStatus::Succeeded || !answer.user) {
        Log("the platform sign-in for the link ended without a user");
        return;
      }
      // Stored before the link starts, because `LinkWithTypeLogin` builds its credential from
      // `googleToken`.
      handler->googleToken = answer.user->idToken;
      handler->LinkWithTypeLogin(LoginType::Google);
    });
  });
}

// Builds the credential for the kind, starts the link and has a routine announce its end through
// `OnconnectAccountListener`. The caller gets the same task and may watch it too.
FireBaseTaskRef FireBaseHandler::LinkWithTypeLogin(LoginType type) {
  HostedCredential credential;
  switch (type) {
    case LoginType::Google:
      credential = HostedCredential::Platform(googleToken);
      break;
    case LoginType::Facebook:
      credential = HostedCredential::SocialNetwork(platform::SocialNetwork::Get().CurrentAccessToken());
      break;
    default:
      credential = HostedCredential::Email(email, password);
      break;
  }
  FireBaseTaskRef task = LinkWithCredentialAsync(std::move(credential), type);
  StartRoutine(LinkWithTypeLoginTask(task, type));
  return task;
}

FireBaseTaskRef FireBaseHandler::LinkWithCredentialAsync(HostedCredential credential, LoginType loginType) {
  // A link needs a signed-in user to attach to. The task returned here has already failed, and
  // `LinkWithTypeLoginTask` announces it like a refusal by the backend.
  if (!auth_ || !auth_->CurrentUser()) return FireBaseTask::Ended(FireBaseTask::State::Faulted, kNotSignedIn);
  auto task = std::make_shared<FireBaseTask>();
  auth_->LinkWithCredential(
      credential, OnMainThread([task, loginType](FireBaseHandler& handler, const HostedAuthResult& result) {
        handler.HandleLinkAnswer(result, loginType, task);
      }));
  return task;
}

void FireBaseHandler::HandleLinkAnswer(const HostedAuthResult& result, LoginType loginType,
                                       FireBaseTaskRef task) {
  // The task ends before any follow-up, so the link is announced as failed even if the player then
  // agrees to switch account.
  End(*task, result);
  if (LogTaskCompletion(result, "Link Credential")) return;
  // Makes the guest account but does not try the link again.
  if (result.HasError(platform::HostedAuthError::kNoSuchUser)) CreateUserWithEmailAsync();
  // The account belongs to another user already, so the only way on is to leave the present one,
  // which costs the local progress and is therefore asked first.
  if (result.HasError(platform::HostedAuthError::kProviderAlreadyLinked)) AskSwitchAccount(loginType);
}

void FireBaseHandler::AskSwitchAccount(LoginType loginType) {
  const auto& ask = SaveGameController::screens.ShowConfirm;
  if (!ask) {
    // Nobody to ask: the progress is never wiped unasked.
    engine::Log::Error(
        "hosted sign-in: the account is linked elsewhere and there is no way to ask the player; "
        "nothing is changed");
    return;
  }
  engine::ObjectRef<FireBaseHandler> self(this);
  ask(Localized(kSwitchTitleKey), Localized(kSwitchQuestionKey), Localized(kSwitchYesKey),
      [self, loginType](bool yes) {
        FireBaseHandler* handler = self.Get();
        // The answer may come long after the question, so the component is looked up again. A "no"
        // changes nothing.
        if (!yes || !handler) return;
        handler->FirstSwitchAccount(loginType);
      });
}

// The counterpart of `HandlerLoginTypeTask` for links: the same polling and the same silence on
// cancellation, but with the event for connected accounts.
engine::Routine FireBaseHandler::LinkWithTypeLoginTask(FireBaseTaskRef task, LoginType type) {
  for (;;) {
    co_await engine::WaitRealtime(kPollSeconds);
    if (task->IsCanceled()) co_return;
    if (task->IsFaulted()) {
      OnconnectAccountListener.Raise(type, false, std::string());
      co_return;
    }
    if (task->IsCompleted()) {
      OnconnectAccountListener.Raise(type, true, std::string());
      co_return;
    }
  }
}

// ---- Log-out ----

FireBaseTaskRef FireBaseHandler::Unlink(const std::string& providerId) {
  auto task = std::make_shared<FireBaseTask>();
  auth_->Unlink(providerId, OnMainThread([task](FireBaseHandler&, const HostedAuthResult& result) {
                  LogTaskCompletion(result, "Unlink");
                  End(*task, result);
                }));
  return task;
}

FireBaseTaskRef FireBaseHandler::UnLinkAccToFacebook() {
  // Both sides must be signed in: the backend user to unlink from and the social session to be
  // ended. Otherwise the task has already failed, and `LogOutTask` leaves everything as it is.
  if (!auth_ || !auth_->CurrentUser() || platform::SocialNetwork::Get().CurrentAccessToken().empty())
    return FireBaseTask::Ended(FireBaseTask::State::Faulted, kNotSignedIn);
  // The credential is made only to read its provider's id and is not used to sign in.
  return Unlink(HostedCredential::SocialNetwork("").ProviderId());
}

FireBaseTaskRef FireBaseHandler::UnLinkAccToGoogle() {
  if (!auth_ || !auth_->CurrentUser() || googleToken.empty())
    return FireBaseTask::Ended(FireBaseTask::State::Faulted, kNotSignedIn);
  return Unlink(HostedCredential::Platform("").ProviderId());
}

void FireBaseHandler::LogOutFacebook() {
  // The unlink request starts while the argument is evaluated, before the routine begins to poll
  // it.
  StartRoutine(LogOutTask(UnLinkAccToFacebook(), LoginType::Facebook));
}

void FireBaseHandler::LogOutGoogle() { StartRoutine(LogOutTask(UnLinkAccToGoogle(), LoginType::Google)); }

engine::Routine FireBaseHandler::LogOutTask(FireBaseTaskRef task, LoginType type) {
  for (;;) {
    co_await engine::WaitRealtime(kPollSeconds);
    // The provider's own session ends only after the backend has unlinked it; a failed unlink
    // keeps session, token and progress.
    if (task->IsCanceled() || task->IsFaulted()) co_return;
    if (task->IsCompleted()) break;
  }
  if (type == LoginType::Facebook) {
    if (FacebookController* facebook = FacebookController::GetInstance()) facebook->CallFBLogout();
  } else {
    platform::PlatformSignIn::Get().SignOut();
    googleToken.clear();
  }
  // After an ordinary link the progress belongs to this player, and the log-out stops here without
  // a wipe.
  if (!LinkAccountExits) co_return;
  // The switched-to account is left: the next start is a guest's again, on fresh progress.
  LinkAccountExits = false;
  // The flag is cleared first because `ClearData` writes it back after emptying the preferences.
  // Here it stores 0 for both the flag and the kind, so the next start is a guest's.
  ClearData(LoginType::DeviceId);
}

// ---- Account switch ----

void FireBaseHandler::FirstSwitchAccount(LoginType loginType) {
  // Set before `ClearData`, which saves the flag's value again once the preferences have been
  // emptied.
  LinkAccountExits = true;
  PlayerPrefs::SetInt(KEY_LINK_ACCOUNT_EXITS, 1);
  PlayerPrefs::Save();
  ClearData(loginType);
}

void FireBaseHandler::ClearData(LoginType loginType) {
  // The database goes first: a wipe that fails leaves the preferences, the sign-in and the scene as
  // they are, and the player keeps playing what the file still holds.
  try {
    data::GameDataManager::GetInstance()->ResetProgress();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted sign-in: the progress could not be wiped; nothing changed: ") +
                       error.what());
    return;
  }
  PlayerPrefs::DeleteAll();
  if (auth_) auth_->SignOut();
  // Must follow `DeleteAll`, which would take the stored kind with it. Called directly and not
  // through an event, so no other listener takes this for a finished sign-in.
  SaveLoginType(loginType, true, std::string());
  // The switch is remembered across the restart, so a later log-out knows to wipe again.
  PlayerPrefs::SetInt(KEY_LINK_ACCOUNT_EXITS, LinkAccountExits ? 1 : 0);
  PlayerPrefs::Save();
  // The wipe and the sign-out already stand at this point; a missing scene only means that no
  // restart follows.
  if (!engine::SceneManager::HasScene(kRestartScene)) {
    engine::Log::Error(std::string("hosted sign-in: no scene \"") + kRestartScene + "\" to restart from");
    return;
  }
  engine::SceneManager::LoadScene(kRestartScene);
}

void FireBaseHandler::SignOut() {
  // Ends the backend session only. The progress and the stored kind stay, and the stored user id
  // is cleared when `AuthStateChanged` hears of it.
  if (auth_) auth_->SignOut();
}

}  // namespace game::online
