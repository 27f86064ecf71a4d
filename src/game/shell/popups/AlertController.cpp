#include "game/shell/popups/AlertController.h"

#include "game/services/Lang.h"
#include "platform/Device.h"

namespace game::shell {

void AlertController::ShowAlert(const std::string& title, const std::string& content) {
  if (engine::ui::Text* label = lblTitle.Get()) label->text = title;
  if (engine::ui::Text* label = lblContent.Get()) label->text = content;
  if (engine::ui::Text* label = lblClose.Get())
    label->text = services::Lang::getInstance()->getString("close");
}

void AlertController::QuitGameAction() { platform::Device::Get().Quit(); }

}  // namespace game::shell
