/*
 * Gives the settings operations empty bodies: calling one stores no preference, changes no label
 * and opens nothing.
 */
#include "game/shell/SettingController.h"

// Placeholder until the settings popup is built.
namespace game::shell {
void SettingController::Start() {}
void SettingController::OnEnable() {}
void SettingController::OnChangeSound() {}
void SettingController::OnChangeMusic() {}
// The toggle's new state arrives as the argument and is dropped, so it is not remembered here.
void SettingController::OnToggleFrameRateChanged(bool) {}
void SettingController::OnToggleReviceNotification(bool) {}
void SettingController::OnButtonSkillAreaClicked() {}
void SettingController::UpdateSkillAreaButton() {}
void SettingController::UpdateFrameRateStatus() {}
void SettingController::ShowPopupLanguage() {}
// The string is taken by reference and not kept, so it need only live for the call.
void SettingController::OnChangeLanguage(const std::string&) {}
void SettingController::ApplyLanguage() {}
void SettingController::LoadLanguage() {}
void SettingController::FbAction() {}
void SettingController::InfoAction() {}
void SettingController::CopyToken() {}
void SettingController::CopyToClipboard(const std::string&) {}
void SettingController::CloseAction() {}
}  // namespace game::shell
