#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::shop {

/// The captions of the gem popup "PopupMoney", which holds the gem shop (`MoneyController`) and is
/// opened by `MainController::ShowPopupMoney`. Each caption the popup has is written in the player's
/// language whenever the popup shows.
class PopupMoneyUI : public engine::ComponentOf<PopupMoneyUI> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupMoney";

  void OnEnable() override;

  engine::ObjectRef<engine::ui::Text> langGem;
  engine::ObjectRef<engine::ui::Text> langBonusPack;
  engine::ObjectRef<engine::ui::Text> langSpecialPack;
};

}  // namespace game::shop
