#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The app-wide confirm dialog: a title, a question and two buttons whose actions the caller gives.
/// Closing the dialog is the actions' job; the actions stay until the next confirm replaces them.
class PopupConfirmController : public engine::ComponentOf<PopupConfirmController> {
 public:
  /// How the two buttons look. `Plain`: the yes button in the button colour, the no button in the
  /// closing red. `Destructive` (the yes action erases something for good): the yes button red, the
  /// no button plain, so the safe way out is the calm one.
  enum class Look { Plain, Destructive };

  /// Sets title and content when their labels exist; a button label changes only when its label exists
  /// and the text is not empty, so the dialog's own words stay otherwise.
  void ShowPopupConfirm(const std::string& title, const std::string& content, const std::string& yesLabel,
                        const std::string& noLabel);
  /// Colours the buttons (those whose images exist) for `look`; each confirm sets its own.
  void SetLook(Look look);
  /// Stores the yes action (replacing the previous confirm's).
  void SetYesAction(std::function<void()> action);
  /// Stores the no action (replacing the previous confirm's).
  void SetNoAction(std::function<void()> action);
  /// The yes button: runs the stored yes action when there is one.
  void YesAction();
  /// The no button: runs the stored no action when there is one.
  void NoAction();

  engine::ObjectRef<engine::ui::Text> lblTitle;
  engine::ObjectRef<engine::ui::Text> lblContent;
  engine::ObjectRef<engine::ui::Text> lblBtnYes;
  engine::ObjectRef<engine::ui::Text> lblbtnNo;
  engine::ObjectRef<engine::ui::Image> imgBtnYes;
  engine::ObjectRef<engine::ui::Image> imgBtnNo;
  std::function<void()> yesAction;
  std::function<void()> noAction;
};

}  // namespace game::shell
