#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/online/Request.h"
#include "game/services/SingletonHolder.h"
#include "platform/PlatformSignIn.h"
#include "platform/SocialNetwork.h"

namespace game::online {

class GoogleSigninController;

/// The second step of linking the player's progress to an account: once the player has signed in to
/// the social network or to the platform account, logs that account in to the game service. A new
/// account gets an upload of every local table; an account that already has a cloud copy leaves the
/// choice between that copy and the local one pending (nothing is uploaded meanwhile) and asks whoever
/// listens to `onAskCloudChoice`. Lives on the kept online-services object.
class LoginSeverControler : public engine::ComponentOf<LoginSeverControler> {
 public:
  /// Preference key: 1 once a social-network profile name query has been answered, 0 after unlink.
  static constexpr const char* KEY_LOGINED_FACE = "loginfacebooked";
  /// The read permission the social-network log-in asks for.
  static constexpr const char* kReadPermission = "public_profile";
  /// The profile query that gives the account's display name.
  static constexpr const char* kNameQuery = "me?fields=name";
  /// The alert after a new account has been linked.
  static constexpr const char* kLinkedText = "Your account has succeeded link!";
  /// Seconds between looks at the social-network SDK while it starts.
  static constexpr float kInitPollSeconds = 0.5f;
  /// Seconds the loading overlay stays after a log-in answer has been handled.
  static constexpr float kOverlayAfterAnswerSeconds = 0.25f;

  /// Raised (main thread) after a log-in to an account that already has a cloud copy: the listener
  /// (the profile card) asks the player to take the cloud copy or overwrite it. Nobody listening
  /// leaves the choice pending (`SaveGameController::CloudChoicePending`) for the card to ask later.
  static services::ResetOnNewRun<engine::Event<>> onAskCloudChoice;

  /// Log-in through the social network: offline nothing; without a session the SDK's log-in screen,
  /// then the profile's name and the game-service log-in; with a session those two at once.
  void LoginFacebook();
  /// Starts the social-network log-in routine alone.
  void CallFBLogin();
  /// Log-in through the platform account sign-in (interactive).
  void LoginWithGG();
  /// Sends the game-service log-in for `FBId` and `UserName`; nothing while one is on its way.
  void LoginServer();
  /// The same for a given account id and name.
  void LoginServerWithID(std::string userID, std::string userName);
  /// Posts a log-in form and hands the answer to `ProgressDataLogin`; hides the loading overlay after.
  engine::Routine PostRequest(std::string url, RequestForm form);
  /// Takes a log-in answer: accepted only with status 0 and a non-empty "userId".
  void ProgressDataLogin(const std::string& dataJson);

  /// The social-network log-in's result.
  void HandleResult(const std::optional<platform::SocialLoginResult>& result);
  /// The profile name query's answer: keeps the name (or the one held before) and logs in.
  void DisplayUsername(const platform::SocialGraphResult& result);
  /// The platform sign-in's result (main thread): a user is logged in as "g" + its id.
  void OnLoginGoogleListener(bool IsSuccess, const std::optional<platform::PlatformUser>& user);

  /// Unsubscribes from the platform sign-in.
  void OnDestroy() override;

  /// Account id sent to the game service: the social network's user id, or "g" + the platform id.
  std::string FBId;
  /// That account's display name, sent as "deviceName".
  std::string UserName;
  /// A social-network log-in request is outstanding.
  bool loginOnce = false;
  /// The platform sign-in, taken on the first platform log-in.
  engine::ObjectRef<GoogleSigninController> googleSigninController;

 private:
  /// The log-in routine: waits for the SDK to start, then asks for one log-in.
  engine::Routine CallFBLoginTask();
  /// Puts `FBId` and `UserName` into the in-memory account-login row, when there is one.
  void KeepAccountInRow(bool withName);

  bool loginPosting_ = false;
  bool googleSubscribed_ = false;
};

}  // namespace game::online
