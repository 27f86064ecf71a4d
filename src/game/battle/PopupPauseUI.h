#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::battle {

/// The pause popup's captions, set in the current language each time the popup is shown.
class PopupPauseUI : public engine::ComponentOf<PopupPauseUI> {
 public:
  /// Sets the captions that exist.
  void OnEnable() override;

  engine::ObjectRef<engine::ui::Text> langHome;
  engine::ObjectRef<engine::ui::Text> langContinue;
  engine::ObjectRef<engine::ui::Text> langReplay;
  engine::ObjectRef<engine::ui::Text> langTitle;
};

}  // namespace game::battle
