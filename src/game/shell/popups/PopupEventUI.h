#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::shell {

/// The daily-event popup's own part: its VIP-offer button, offered to players below VIP level 2.
class PopupEventUI : public engine::ComponentOf<PopupEventUI> {
 public:
  /// Players of this VIP level and above already have the offer's benefits.
  static constexpr int kVipFromLevel = 2;

  /// Each time the popup is shown: the VIP-offer button shows exactly below VIP level 2.
  void OnEnable() override;

  /// Opens the subscription offer and sends "vip_pack_acvite".
  void BeComeVipAction();

  /// The VIP-offer button.
  engine::ObjectRef<engine::GameObject> btnBeComeVip;
};

}  // namespace game::shell
