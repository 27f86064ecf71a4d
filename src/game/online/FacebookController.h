#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "game/services/Singleton.h"
#include "game/services/SingletonHolder.h"
#include "platform/SocialNetwork.h"

namespace game::online {

/// A friend the game knows, with the friend's social-network picture once downloaded.
struct FriendData {
  std::string userID;
  /// The friend's social-network id.
  std::string FacebookID;
  std::shared_ptr<engine::Texture2D> picture;
  int level = 0;
  engine::ObjectRef<engine::GameObject> avatar;
};

/// The social-network sign-in as the game keeps it: starts the SDK when enabled, logs the player in on
/// request, announces a log-in (`Loginface`) and then fetches the player's first name and a 128 x 128
/// picture; it also keeps a list of friends with their pictures. The first instance registers itself
/// as `THIS` and is kept across scenes; a later one removes its own object.
class FacebookController
    : public engine::ComponentOf<FacebookController, services::Singleton<FacebookController>> {
 public:
  /// Raised (main thread) when a social-network log-in succeeds.
  static services::ResetOnNewRun<engine::Event<>> Loginface;
  /// The registered instance (null before one exists).
  static engine::ObjectRef<FacebookController>& THIS;
  /// The logged-in user's social-network id.
  static services::ResetOnNewRun<std::string> userID;
  /// The logged-in user's first name.
  static services::ResetOnNewRun<std::string> userName;
  /// The logged-in user's 128 x 128 picture (none until downloaded).
  static services::ResetOnNewRun<std::shared_ptr<engine::Texture2D>> profilePic;
  /// Friends known to the game.
  static services::ResetOnNewRun<std::vector<FriendData>> Friends;

  /// Preference key: 1 once a social-network log-in succeeded.
  static constexpr const char* kLoggedKey = "Facebook_Logged";
  /// Seconds between looks at the SDK while it starts.
  static constexpr float kInitPollSeconds = 0.5f;
  /// The side of the profile and friend pictures, in pixels.
  static constexpr int kPictureSize = 128;
  /// The most bytes a picture download may bring.
  static constexpr size_t kPictureMaxBytes = 512 * 1024;
  /// The graph query of the player's first name.
  static constexpr const char* kNameQuery = "/me?fields=first_name";
  /// The graph query of the friends' pictures.
  static constexpr const char* kFriendsQuery = "me/friends?fields=picture.width(128).height(128)";

  /// The registered instance, or a new one on an object kept across scenes.
  static FacebookController* GetInstance() { return Instance(); }

  /// Registers the first instance and keeps its object; a later one removes its own object.
  void Awake() override;
  /// Starts the SDK.
  void OnEnable() override;
  /// Carries out a log-in asked for by `Share` (one frame later).
  void Update() override;
  /// Forgets the registration when it is this one.
  void OnDestroy() override;

  /// Starts the SDK with `OnInitComplete`; an SDK already started goes to `OnInitComplete` at once.
  void CallFBInit();
  /// A player whose session the SDK kept is announced as soon as the SDK has started.
  void OnInitComplete();
  /// Starts `CallFBLoginTask`.
  void CallFBLogin();
  /// Waits for the SDK, then logs in with the read permissions (one request at a time).
  engine::Routine CallFBLoginTask();
  /// Starts `CallFBLoginForPublishTask`.
  void CallFBLoginForPublish();
  /// Waits for the SDK, then logs in with the publish permission.
  engine::Routine CallFBLoginForPublishTask();
  /// Ends the SDK's session.
  void CallFBLogout();
  /// Without a logged-in user, asks for a log-in for sharing at the next frame; otherwise nothing.
  void Share();
  /// Takes a log-in's result: the diagnostics, and on success `LoggedSuccefull`.
  void HandleResult(const std::optional<platform::SocialLoginResult>& result);

  /// Asks for the 128 x 128 picture of `id` and downloads it into `profilePic`.
  void GetPicture(const std::string& id);
  /// Asks for the player's first name into `userName`.
  void GetUserName();
  /// Asks for the friends' pictures and downloads those of the friends in `Friends`.
  void GetFriendsPicture();
  /// Downloads `url` into the picture of the friend with `userID` (looked up when it arrives).
  void GetPictureByURL(const std::string& url, const std::string& friendUserID);
  /// Adds `friendData` unless a friend with the same `userID` is known.
  static void AddFriend(const FriendData& friendData);
  /// Sets the picture of the friend with `userID`, if any.
  static void SetPicture(const std::string& friendUserID, std::shared_ptr<engine::Texture2D> picture);

  const std::string& LastResponse() const { return lastResponse; }
  const std::string& Status() const { return status; }

  /// The logged-in user's id (the same as `userID`).
  std::string facebookPlayerID;
  /// A log-in button hidden after a successful log-in (optional).
  engine::ObjectRef<engine::GameObject> facebookButton;
  /// A log-in is asked for at the next frame.
  bool LoginEnable = false;
  /// The asked-for log-in is for sharing.
  bool loginForSharing = false;
  /// A log-in request is outstanding.
  bool loginOnce = false;
  /// Set when the component is enabled.
  bool FacebookEnable = false;
  /// The last log-in's outcome, for diagnostics.
  std::string status = "Ready";
  /// The last log-in's answer, for diagnostics.
  std::string lastResponse;

 private:
  using Holder = services::ComponentHolder<FacebookController>;

  void LoggedSuccefull();
  /// Downloads a picture from `url` (https, or this machine) and hands it to `store` when it decodes.
  engine::Routine DownloadPicture(std::string url,
                                  std::function<void(std::shared_ptr<engine::Texture2D>)> store);
};

}  // namespace game::online
