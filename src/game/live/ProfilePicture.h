#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
}

namespace game::live {

/// A player's social-network picture, downloaded from the picture host (the setting
/// STONEWATCH_PICTURE_HOST) through the web request, for the leaderboard rows and the profile card.
class ProfilePicture {
 public:
  /// Name of the environment setting with the picture host's base address.
  static constexpr const char* kHostSetting = "STONEWATCH_PICTURE_HOST";
  /// The address of the large picture of `userId`: the host, the id, then "/picture?type=large"; ""
  /// when no usable host is set or the id is not a social-network id (all digits, bounded length).
  static std::string PictureAddress(const std::string& userId);
  /// Downloads the picture of `userId` and shows it in `target`, pivot at the centre. Any failure is
  /// logged and leaves the picture as it was. Start it on the component that owns `target`.
  static engine::Routine Load(std::string userId, engine::ObjectRef<engine::ui::Image> target);
};

}  // namespace game::live
