#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/Singleton.h"
#include "game/services/SingletonHolder.h"
#include "platform/PlatformSignIn.h"

namespace game::online {

/// The platform account sign-in as the game uses it: interactive, silent and games sign-in, sign-out
/// and disconnect, and one event that reports every finished attempt, on the main thread. A player
/// who signed in once is signed in silently at every later start. The sign-in service may complete on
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

  /// Makes `configuration` from the web client id (the setting STONEWATCH_HOSTED_WEB_CLIENT_ID).
  void Awake() override;
  /// Nobody is signed in yet; a player who signed in before ("last_signin_gg" 1) is signed in silently.
  void Start() override;

  /// Starts an interactive sign-in; its result raises `OnLoginGoogleListener` at a later frame.
  void OnSignIn();
  /// The same without showing anything.
  void OnSignInSilently();
  /// An interactive sign-in through the platform's games sign-in, without an id token.
  void OnGamesSignIn();
  /// Signs out when a user is signed in; otherwise nothing.
  void OnSignOut();
  /// Signs out and takes back the game's access to the account.
  void OnDisconnect();
  /// A diagnostic line.
  static void AddStatusLog(const std::string& text);
  /// Takes a finished sign-in (main thread): logs it, raises the event, and on success keeps the
  /// user, sets `IsSignin` and stores "last_signin_gg" = 1.
  void OnAuthenticationFinished(const platform::PlatformSignInResult& result);

  /// The web client id of the game's sign-in project.
  std::string webClientId;
  /// How the sign-ins are made: `webClientId`, an id token asked for.
  platform::PlatformSignInConfiguration configuration;
  /// A user is signed in.
  bool IsSignin = false;
  /// The signed-in user, once a sign-in succeeded.
  std::optional<platform::PlatformUser> googleSignInUser;

 private:
  enum class Way { Interactive, Silent };
  /// Configures the service with `configuration` (games sign-in as given) and signs in.
  void Begin(Way way, bool useGameSignIn);
};

}  // namespace game::online
