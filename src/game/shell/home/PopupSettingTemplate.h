#pragma once

namespace game::shell {

/// The template of the settings popup (`SettingController::kTemplateName`), made by the scene popup host
/// on first use: the title, the sound, music, frame-rate and notification toggles, the skill-area
/// button, the language row and its language popup, the contact and token buttons, the version, the
/// popup's own alert box and the close button, each named so it can be found by path
/// ("PopupSetting/ButtonSkillArea", "PopupSetting/PopupLanguage/ToggleFrench").
class PopupSettingTemplate {
 public:
  /// Registers the template in `engine::ui::PopupRegistry` (registering again replaces it).
  static void Register();
};

}  // namespace game::shell
