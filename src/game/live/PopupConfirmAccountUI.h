#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::live {

/// The profile card's account-conflict popup: the account the player has just logged in with already
/// has a cloud copy, and the player takes that copy or overwrites it with the progress on this device.
/// Its two buttons call the card's `GetNewDataAction` and `OverWriteAction`. Every label is optional.
class PopupConfirmAccountUI : public engine::ComponentOf<PopupConfirmAccountUI> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupConfirmAccount";

  /// Words the question and the two buttons in the player's language.
  void OnEnable() override;

  engine::ObjectRef<engine::ui::Text> langContent;
  engine::ObjectRef<engine::ui::Text> langOverwrite;
  engine::ObjectRef<engine::ui::Text> langGetdata;
};

}  // namespace game::live
