#pragma once

namespace game::services {

/// Names of preference keys that several screens share.
struct PlayerPreferDefined {
  /// Which side of the battle screen the skill buttons stand on.
  static constexpr const char* SKILL_AREA = "SKILL_AREA";
  /// The player's frame-rate choice.
  static constexpr const char* HIGH_FRAME_RATE = "HIGH_FRAME_RATE";
  /// The player's local-notification switch.
  static constexpr const char* REVICE_LOCAL_NOTIFICATION = "REVICE_LOCAL_NOTIFICATION";
};

}  // namespace game::services
