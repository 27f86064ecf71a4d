#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game::data {
class SpriteDataByString;
}

namespace game::shell {

/// The settings popup of the home scene: sound, music and frame-rate switches, the battle skill
/// bar's side, the language choice (applied only when confirmed), the contact page, the version and
/// the push token. Each switch writes its preference at once.
class SettingController : public engine::ComponentOf<SettingController> {
 public:
  /// Name of the popup template the scene popup host makes it from.
  static constexpr const char* kTemplateName = "PopupSetting";
  /// The environment setting holding the address the contact button opens.
  static constexpr const char* kContactPageSetting = "STONEWATCH_CONTACT_PAGE";
  /// Lang key of the alert text when the contact page cannot be opened (no browser, or refused).
  static constexpr const char* kContactNotOpenedKey = "contact_page_not_opened";

  /// The start steps (once): frame-rate toggle, skill-area button, sound and music toggles, version,
  /// notification toggle, language toggle.
  void Start() override;
  /// At every opening: the skill-area label and the captions.
  void OnEnable() override;

  void OnChangeSound();
  void OnChangeMusic();
  void OnToggleFrameRateChanged(bool isOn);
  void OnToggleReviceNotification(bool isOn);
  void OnButtonSkillAreaClicked();
  void UpdateSkillAreaButton();
  void UpdateFrameRateStatus();
  void ShowPopupLanguage();
  void OnChangeLanguage(const std::string& language);
  void ApplyLanguage();
  void LoadLanguage();
  /// Opens the contact page with the device's URL opener; when there is none, it fails or the address
  /// setting is unusable, the app-wide alert says so (with the address when there is one).
  void FbAction();
  void InfoAction();
  void CopyToken();
  void CopyToClipboard(const std::string& s);
  void CloseAction();

  /// The field of the language popup's toggle for a language name (the popup's builder fills them in
  /// this way); null for a name the popup does not offer.
  static engine::ObjectRef<engine::ui::Toggle> SettingController::*ToggleField(std::string_view language);

  engine::ObjectRef<engine::ui::Toggle> _tgSound;
  engine::ObjectRef<engine::ui::Toggle> _tgMusic;
  engine::ObjectRef<engine::ui::Button> _btnSkillArea;
  engine::ObjectRef<engine::ui::Text> _txtSkillArea;
  engine::ObjectRef<engine::ui::Text> _txtVersion;
  engine::ObjectRef<engine::ui::Toggle> _toggleFrameRate;
  engine::ObjectRef<engine::ui::Toggle> _toggleReviceNotification;
  engine::ObjectRef<engine::GameObject> popupAlert;
  engine::ObjectRef<engine::ui::Image> imgCountry;
  engine::ObjectRef<engine::ui::Text> lblLanguage;
  engine::ObjectRef<engine::ui::Toggle> _toggleEnglish;
  engine::ObjectRef<engine::ui::Toggle> _toggleVietNamese;
  engine::ObjectRef<engine::ui::Toggle> _toggleBrazil;
  engine::ObjectRef<engine::ui::Toggle> _toggleChina;
  engine::ObjectRef<engine::ui::Toggle> _toggleGermany;
  engine::ObjectRef<engine::ui::Toggle> _toggleFrench;
  engine::ObjectRef<engine::ui::Toggle> _toggleIndonesia;
  engine::ObjectRef<engine::ui::Toggle> _toggleJapan;
  engine::ObjectRef<engine::ui::Toggle> _toggleRussia;
  engine::ObjectRef<engine::ui::Toggle> _toggleKorea;
  engine::ObjectRef<engine::ui::Toggle> _toggleThailand;
  /// Flag sprites by language name.
  const data::SpriteDataByString* sprFlags = nullptr;
  engine::ObjectRef<engine::ui::Text> langTitle;
  engine::ObjectRef<engine::ui::Text> langSound;
  engine::ObjectRef<engine::ui::Text> langMusic;
  engine::ObjectRef<engine::ui::Text> langSkillArea;
  engine::ObjectRef<engine::ui::Text> langHightFrameRate;
  engine::ObjectRef<engine::ui::Text> langContactUs;
  engine::ObjectRef<engine::ui::Text> langNotification;
  engine::ObjectRef<engine::ui::Text> langResetData;
  engine::ObjectRef<engine::ui::Text> langChange;
  /// The language picked in the language popup, not yet applied.
  std::string selectLanguage;

 private:
  /// Switches on the toggle of the current language and remembers it as the pick.
  void SelectCurrentLanguage();
  /// The address the contact button opens: the setting when it is an http(s) address, the game's own
  /// page when it is unset; empty when the setting holds anything else.
  static std::string ContactPageAddress();

  /// The game's own page, opened when the setting is unset or empty.
  static constexpr const char* kDefaultContactPage = "https://stonewatch.example/community";
};

}  // namespace game::shell
