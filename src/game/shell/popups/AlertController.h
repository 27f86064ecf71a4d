#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The component of the app-wide alerts (plain, not enough gems, not enough coins) and of the quit
/// dialog: fills the title and content, and offers the quit dialog's quit button its call. Every
/// label may be absent.
class AlertController : public engine::ComponentOf<AlertController> {
 public:
  /// Sets the title and content labels when present; the close label shows the localized "close". A
  /// word of the content wider than the content's box (a push token) is cut into lines at the box's
  /// width, so it wraps inside the alert instead of running past it.
  void ShowAlert(const std::string& title, const std::string& content);
  /// The quit button: asks the platform to end the app (failures of the platform call are passed on).
  void QuitGameAction();

  engine::ObjectRef<engine::ui::Text> lblTitle;
  engine::ObjectRef<engine::ui::Text> lblContent;
  engine::ObjectRef<engine::ui::Text> lblClose;
};

}  // namespace game::shell
