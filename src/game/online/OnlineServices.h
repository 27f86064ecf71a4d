#pragma once

namespace engine {
class GameObject;
}

namespace game::online {

/// The kept object of the game service and the cloud save: the client (`SaveGameManager`), the
/// cloud-save session and transfers (`SaveGameController`), the log-in (`LoginSeverControler`) and the
/// scheduler (`SaveGameTavrelManager`), with the scheduler's references to the other three, and the
/// platform leaderboards (`LeaderBoardControl`). Making it writes the start time the come-back
/// reminders count from, and sets the local notifications up whenever the app pauses or quits.
class OnlineServices {
 public:
  /// The object's name.
  static constexpr const char* kObjectName = "OnlineServices";

  OnlineServices() = delete;

  /// The run's object: made once, at the first call (start-up), and kept across scene switches; a
  /// later call, such as a reopened launch scene's, returns the one that exists.
  static engine::GameObject* Make();
};

}  // namespace game::online
