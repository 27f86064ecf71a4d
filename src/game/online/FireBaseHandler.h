#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/Singleton.h"
#include "game/services/SingletonHolder.h"
#include "platform/HostedUser.h"

namespace game::online {

/// Signs the player in to the hosted backend and keeps that sign-in across runs: a guest account made
/// for this install, a social-network account or a platform account. It links and unlinks the last two
/// on the signed-in account, publishes the signed-in user's id and raises an event for every sign-in
/// result, link result and new signed-in user. One instance for the run (`services::Singleton`).
class FireBaseHandler : public engine::ComponentOf<FireBaseHandler, services::Singleton<FireBaseHandler>> {
 public:
  /// The kinds of sign-in, as stored in "firebase_login_type".
  enum class LoginType { DeviceId = 0, Facebook = 1, Google = 2 };
  static constexpr int LOGIN_FACEBOOK = 1;
  static constexpr int LOGIN_GOOGLE = 2;

  /// Raised on the main thread once per sign-in attempt: its kind and whether it succeeded. The text
  /// is always empty.
  static services::ResetOnNewRun<engine::Event<LoginType, bool, const std::string&>> OnLoginFirebaseListener;
  /// Raised on the main thread once per link attempt, like the sign-in event.
  static services::ResetOnNewRun<engine::Event<LoginType, bool, const std::string&>> OnconnectAccountListener;
  /// Raised on the main thread when a user becomes signed in.
  static services::ResetOnNewRun<engine::Event<const platform::HostedUser&>> OnAuthStateChangedListener;

  /// The one handler of the run, made on first use on an object kept across scenes.
  static FireBaseHandler* GetInstance() { return Instance(); }

  /// The signed-in user's id; "" when nobody is signed in. Starts as the stored "firebase_uid".
  std::string firebaseUserId;
  /// An account switch happened (stored as "firebase_login_type_exits").
  bool LinkAccountExits = false;
};

}  // namespace game::online
