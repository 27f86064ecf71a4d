#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/Singleton.h"
#include "game/services/SingletonHolder.h"
#include "platform/PlatformSignIn.h"

namespace game::online {

/// The platform account sign-in as the game uses it: starts an interactive sign-in and reports every
/// finished attempt through one event, on the main thread. The sign-in service may complete on
/// another thread; its result is handed to the main-thread dispatcher, and the event is raised from
/// there. One instance for the run (`services::Singleton`).
class GoogleSigninController
    : public engine::ComponentOf<GoogleSigninController, services::Singleton<GoogleSigninController>> {
 public:
  /// Raised (main thread) once for every finished sign-in: success and the user, or false and no user.
  static services::ResetOnNewRun<engine::Event<bool, const std::optional<platform::PlatformUser>&>>
      OnLoginGoogleListener;
  /// Preference key: 1 after a successful sign-in.
  static constexpr const char* KEY_LAST_SIGNIN_GG = "last_signin_gg";

  /// The one controller of the run, made on first use on an object kept across scenes.
  static GoogleSigninController* GetInstance() { return Instance(); }

  /// Starts an interactive sign-in; its result raises `OnLoginGoogleListener` at a later frame.
  void OnSignIn();
  /// Takes a finished sign-in (main thread): logs it, raises the event, and on success keeps the
  /// user, sets `IsSignin` and stores "last_signin_gg" = 1.
  void OnAuthenticationFinished(const platform::PlatformSignInResult& result);

  /// A user is signed in.
  bool IsSignin = false;
  /// The signed-in user, once a sign-in succeeded.
  std::optional<platform::PlatformUser> googleSignInUser;
};

}  // namespace game::online
