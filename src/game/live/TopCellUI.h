#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/online/TopUserModel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::live {

/// One row of a leaderboard tab: rank, name, score, country and the player's social-network picture.
/// Main thread only.
class TopCellUI : public engine::ComponentOf<TopCellUI> {
 public:
  /// Writes `topUserModel` into the labels and, while the network is reachable, loads the row's
  /// picture when it has a social-network id.
  void SetTopUserData(online::TopUserModel topUserModel);
  /// Starts the picture a row asked for while the cell's tab was hidden.
  void OnEnable() override;
  /// Downloads the picture of `userId` into `imgAvatar`; a failure leaves the picture as it was.
  engine::Routine LoadFacebookAvatar(std::string userId);

  engine::ObjectRef<engine::ui::Text> lblRank;
  engine::ObjectRef<engine::ui::Text> lblRankValue;
  engine::ObjectRef<engine::ui::Text> lblUserName;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblCountry;
  engine::ObjectRef<engine::ui::Image> imgAvatar;

 private:
  /// The id whose picture waits for the cell to be shown ("" for none).
  std::string pendingAvatar_;
};

}  // namespace game::live
