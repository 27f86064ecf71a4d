#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::live {

class OfflineCoinManager;

/// The offline earnings' screens: the popup "PopupOfflineCoinInfo" and the home screen's button.
class OfflineCoinScreens {
 public:
  /// Registers the popup with the popup registry.
  static void Register();
  /// The home screen's button "ButtonOfflineCoins" at `position` under `parent`, with its coins text.
  static OfflineCoinManager* BuildHomeButton(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace game::live
