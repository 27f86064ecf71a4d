#include "game/online/GoogleSigninController.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "game/online/FireBaseConfig.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::online {

static_assert(std::string_view(GoogleSigninController::KEY_LAST_SIGNIN_GG) ==
              services::PlayerPreferDefined::last_signin_gg);

services::ResetOnNewRun<engine::Event<bool, const std::optional<platform::PlatformUser>&>>
    GoogleSigninController::OnLoginGoogleListener;

void GoogleSigninController::Awake() {
  webClientId = FireBaseConfig::WEB_CLIENT_ID();
  configuration.webClientId = webClientId;
  configuration.requestIdToken = true;
}

void GoogleSigninController::Start() {
  IsSignin = false;
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::last_signin_gg, 0) == 1) OnSignInSilently();
}

void GoogleSigninController::OnSignIn() { Begin(Way::Interactive, false); }

void GoogleSigninController::OnSignInSilently() { Begin(Way::Silent, false); }

void GoogleSigninController::OnGamesSignIn() { Begin(Way::Interactive, true); }

void GoogleSigninController::Begin(Way way, bool useGameSignIn) {
  configuration.useGameSignIn = useGameSignIn;
  configuration.requestIdToken = !useGameSignIn;
  platform::PlatformSignIn& signIn = platform::PlatformSignIn::Get();
  signIn.Configure(configuration);
  AddStatusLog(way == Way::Silent ? "Calling SignIn Silently" : "Calling SignIn");
  // The result comes back through the dispatcher, which must be there to run it.
  services::MainThreadDispatcher::Instance();
  engine::ObjectRef<GoogleSigninController> self(this);
  auto completion = [self](const platform::PlatformSignInResult& result) {
    // Any thread: only the dispatcher's queue is touched here.
    services::MainThreadDispatcher::Enqueue([self, result] {
      if (GoogleSigninController* controller = self.Get()) controller->OnAuthenticationFinished(result);
    });
  };
  if (way == Way::Silent) {
    signIn.SignInSilently(completion);
  } else {
    signIn.SignIn(completion);
  }
}

void GoogleSigninController::OnSignOut() {
  if (!IsSignin) return;
  AddStatusLog("Calling SignOut");
  platform::PlatformSignIn::Get().SignOut();
  googleSignInUser.reset();
  IsSignin = false;
}

void GoogleSigninController::OnDisconnect() {
  AddStatusLog("Calling Disconnect");
  platform::PlatformSignIn::Get().Disconnect();
  googleSignInUser.reset();
  IsSignin = false;
}

void GoogleSigninController::AddStatusLog(const std::string& text) { services::MPHelper::DebugLog(text); }

void GoogleSigninController::OnAuthenticationFinished(const platform::PlatformSignInResult& result) {
  switch (result.status) {
    case platform::PlatformSignInStatus::Failed:
      for (const std::string& error : result.errors) AddStatusLog("Got Error: " + error);
      OnLoginGoogleListener.Raise(false, std::nullopt);
      return;
    case platform::PlatformSignInStatus::Cancelled:
      AddStatusLog("Canceled");
      OnLoginGoogleListener.Raise(false, std::nullopt);
      return;
    case platform::PlatformSignInStatus::Succeeded:
      break;
  }
  const std::optional<platform::PlatformUser> user = result.user;
  AddStatusLog("Welcome: " + (user ? user->displayName : std::string()) + "!");
  OnLoginGoogleListener.Raise(true, user);
  googleSignInUser = user;
  IsSignin = true;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::last_signin_gg, 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game::online
