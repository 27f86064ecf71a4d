#include "game/online/GoogleSigninController.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::online {

static_assert(std::string_view(GoogleSigninController::KEY_LAST_SIGNIN_GG) ==
              services::PlayerPreferDefined::last_signin_gg);

services::ResetOnNewRun<engine::Event<bool, const std::optional<platform::PlatformUser>&>>
    GoogleSigninController::OnLoginGoogleListener;

void GoogleSigninController::OnSignIn() {
  // The result comes back through the dispatcher, which must be there to run it.
  services::MainThreadDispatcher::Instance();
  engine::ObjectRef<GoogleSigninController> self(this);
  platform::PlatformSignIn::Get().SignIn([self](const platform::PlatformSignInResult& result) {
    // Any thread: only the dispatcher's queue is touched here.
    services::MainThreadDispatcher::Enqueue([self, result] {
      if (GoogleSigninController* controller = self.Get()) controller->OnAuthenticationFinished(result);
    });
  });
}

void GoogleSigninController::OnAuthenticationFinished(const platform::PlatformSignInResult& result) {
  switch (result.status) {
    case platform::PlatformSignInStatus::Failed:
      for (const std::string& error : result.errors) engine::Log::Info("Got Error: " + error);
      OnLoginGoogleListener.Raise(false, std::nullopt);
      return;
    case platform::PlatformSignInStatus::Cancelled:
      engine::Log::Info("Canceled");
      OnLoginGoogleListener.Raise(false, std::nullopt);
      return;
    case platform::PlatformSignInStatus::Succeeded:
      break;
  }
  const std::optional<platform::PlatformUser> user = result.user;
  engine::Log::Info("Welcome: " + (user ? user->displayName : std::string()) + "!");
  OnLoginGoogleListener.Raise(true, user);
  googleSignInUser = user;
  IsSignin = true;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::last_signin_gg, 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game::online
