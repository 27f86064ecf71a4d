/*
 * Fills one reusable confirm dialog and runs the action stored for the pressed button. Texts,
 * colours and actions are set by separate calls, and each keeps its last value, so a caller that
 * skips one shows or runs what an earlier confirm left there.
 */
#include "game/shell/popups/PopupConfirmController.h"

#include <utility>

#include "game/shell/popups/MenuLook.h"

namespace game::shell {

void PopupConfirmController::ShowPopupConfirm(const std::string& title, const std::string& content,
                                              const std::string& yesLabel, const std::string& noLabel) {
  if (engine::ui::Text* label = lblTitle.Get()) label->text = title;
  if (engine::ui::Text* label = lblContent.Get()) label->text = content;
  // An empty label text leaves the button's present wording, including wording set by an earlier
  // confirm.
  if (engine::ui::Text* label = lblBtnYes.Get(); label && !yesLabel.empty()) label->text = yesLabel;
  if (engine::ui::Text* label = lblbtnNo.Get(); label && !noLabel.empty()) label->text = noLabel;
}

void PopupConfirmController::SetLook(Look look) {
  const bool destructive = look == Look::Destructive;
  if (engine::ui::Image* yes = imgBtnYes.Get())
    yes->color = destructive ? MenuLook::kCloseButton : MenuLook::kButton;
  if (engine::ui::Image* no = imgBtnNo.Get())
    no->color = destructive ? MenuLook::kButton : MenuLook::kCloseButton;
}

// An empty function clears the action, and the button then does nothing.
void PopupConfirmController::SetYesAction(std::function<void()> action) { yesAction = std::move(action); }

void PopupConfirmController::SetNoAction(std::function<void()> action) { noAction = std::move(action); }

void PopupConfirmController::YesAction() {
  // A copy runs, so an action that starts the next confirm (replacing itself) finishes safely.
  if (std::function<void()> action = yesAction) action();
}

void PopupConfirmController::NoAction() {
  // Copied as in YesAction, because the action may call SetNoAction and replace the function while
  // it runs.
  if (std::function<void()> action = noAction) action();
}

}  // namespace game::shell
