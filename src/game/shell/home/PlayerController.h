#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Text;
}

namespace game::shell {

/// The currency bar: the player's coins, gems and stamina, refreshed by every screen that changes
/// them (`ScreenRefresh::updatePlayerData` reaches the one in the scene) and each time it is shown.
class PlayerController : public engine::ComponentOf<PlayerController> {
 public:
  /// Refreshes, and takes the scene's refresh call.
  void OnEnable() override;
  /// Gives the refresh call back.
  void OnDisable() override;

  /// Each present label shows the player row's `money`, `diamond` or `stamina` in the game-money
  /// format.
  void UpdatePlayerData();
  /// Opens the gem shop and sends "gem_pack_acvite".
  void AddMoneyAction();
  /// Opens the currency exchange.
  void ExchangeAction();

  engine::ObjectRef<engine::ui::Text> lblMoney;
  engine::ObjectRef<engine::ui::Text> lblGem;
  engine::ObjectRef<engine::ui::Text> lblstamina;
};

}  // namespace game::shell
