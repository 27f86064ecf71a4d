/*
 * Backs the settings popup: stored choices are shown on its controls, and the player's changes go
 * back to PlayerPrefs and on to the sound manager, the frame rate, a running battle or the
 * language service. Start shows the saved states and attaches the handlers that the popup's
 * builder leaves to it; OnEnable redraws the words at each opening. The switches take effect at
 * once, while a language pick waits in selectLanguage until ApplyLanguage. One table of languages
 * ties a name to its toggle field and preview word, for the builder and this class alike.
 */
#include "game/shell/home/SettingController.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "engine/audio/AudioManager.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/GamePlayController.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonClass.h"
#include "game/services/SoundManager.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/components/LocalizedText.h"
#include "game/shell/home/FightTabController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Device.h"

namespace game::shell {
namespace {

using engine::PlayerPrefs;
using LanguageToggleField = engine::ObjectRef<engine::ui::Toggle> SettingController::*;

// Frames per second, as passed to SetTargetFrameRate.
constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;
// These two texts are fixed English and do not go through Lang, so they stay the same in each
// language.
constexpr const char* kTokenTitle = "Game Token";
constexpr const char* kNoInternet = "Please check your internet connection";

/// The languages of the language popup in its order: the name each toggle passes, its toggle, and
/// the word the confirm button previews in that language.
struct LanguageChoice {
  const char* name;
  // Names a field of the class rather than one toggle, so a single constant table serves any
  // SettingController and the field can be filled in later.
  LanguageToggleField toggle;
  const char* changeWord;
};

// A language added to Lang::KnownLanguages needs a row here too, since the popup's builder stores
// each toggle through the field found in this table. Keep the array size equal to the number of
// rows: a spare slot would hold a null name, which FindLanguage would then compare.
const std::array<LanguageChoice, 11> kLanguages = {{
    {"English", &SettingController::_toggleEnglish, "Change"},
    {"Vietnamese", &SettingController::_toggleVietNamese, "Thay đổi"},
    {"Brazilian", &SettingController::_toggleBrazil, "mudança"},
    {"Chinese", &SettingController::_toggleChina, "更改"},
    {"German", &SettingController::_toggleGermany, "Veränderung"},
    {"French", &SettingController::_toggleFrench, "changement"},
    {"Indonesian", &SettingController::_toggleIndonesia, "Perubahan"},
    {"Japanese", &SettingController::_toggleJapan, "変化する"},
    {"Russian", &SettingController::_toggleRussia, "менять"},
    {"Korean", &SettingController::_toggleKorea, "변화"},
    {"Thai", &SettingController::_toggleThailand, "เปลี่ยนแปลง"},
}};

// The match is exact, case included: "French" is found, "french" gives null.
const LanguageChoice* FindLanguage(std::string_view name) {
  for (const LanguageChoice& choice : kLanguages) {
    if (name == choice.name) return &choice;
  }
  return nullptr;
}

std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetCaption(engine::ObjectRef<engine::ui::Text>& label, const char* key) {
  if (label) label->text = services::UpperCase(Text(key));
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // std::tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    const auto a = static_cast<unsigned char>(text[i]);
    if (std::tolower(a) != prefix[i]) return false;
  }
  return true;
}

/// True for an http or https address with a host part and no spaces or control characters, the only
/// kind the contact button hands to the browser.
bool IsWebAddress(std::string_view address) {
  size_t rest = 0;
  if (StartsWithIgnoringCase(address, "https://")) {
    rest = 8;
  } else if (StartsWithIgnoringCase(address, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (address.size() <= rest || address[rest] == '/') return false;
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    // Refuses the space and the control characters below it, and DEL. The unsigned value matters:
    // as negative chars, bytes from 0x80 up would also count as below 0x20.
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

LanguageToggleField SettingController::ToggleField(std::string_view language) {
  const LanguageChoice* choice = FindLanguage(language);
  // A null member pointer marks an unknown language; test it before applying it with ->*.
  return choice ? choice->toggle : nullptr;
}

void SettingController::Start() {
  UpdateFrameRateStatus();
  if (_btnSkillArea)
    _btnSkillArea->onClick.AddListener(engine::Bind(this, &SettingController::OnButtonSkillAreaClicked));
  // Shown without notifying: the two handlers flip their switch, so only a player's touch may call them.
  services::SoundManager* sound = services::SoundManager::GetInstance();
  if (_tgSound) _tgSound->SetIsOnWithoutNotify(sound->isPlaySound);
  if (_tgMusic) _tgMusic->SetIsOnWithoutNotify(sound->isPlayMusic);
  if (_txtVersion) _txtVersion->text = "Version: " + platform::Device::Get().Version();
  if (_toggleReviceNotification) {
    // With nothing stored yet, the default of 1 shows notifications as on.
    _toggleReviceNotification->SetIsOnWithoutNotify(
        PlayerPrefs::GetInt(services::PlayerPreferDefined::REVICE_LOCAL_NOTIFICATION, 1) > 0);
    const auto handler = engine::Bind(this, &SettingController::OnToggleReviceNotification);
    // Removing before adding keeps the handler attached once.
    _toggleReviceNotification->onValueChanged.RemoveListener(handler);
    _toggleReviceNotification->onValueChanged.AddListener(handler);
  }
  SelectCurrentLanguage();
}

void SettingController::OnEnable() {
  UpdateSkillAreaButton();
  LoadLanguage();
}

void SettingController::OnChangeSound() {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  // The toggle's own value is not used: the manager's flag is what gets flipped, stored and
  // finally shown on the switch. From on, the flag turns false, 0 is saved and the switch is set
  // to off.
  sound->isPlaySound = !sound->isPlaySound;
  PlayerPrefs::SetInt(services::PlayerPreferDefined::sound_enabled, sound->isPlaySound ? 1 : 0);
  PlayerPrefs::Save();
  // Heard only when sound is now on: the manager refuses effects while the switch is off.
  sound->PlayButtonClick();
  // Set quietly, because a notification would call this handler again and flip the flag back.
  if (_tgSound) _tgSound->SetIsOnWithoutNotify(sound->isPlaySound);
}

void SettingController::OnChangeMusic() {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  sound->isPlayMusic = !sound->isPlayMusic;
  PlayerPrefs::SetInt(services::PlayerPreferDefined::music_enabled, sound->isPlayMusic ? 1 : 0);
  PlayerPrefs::Save();
  if (sound->isPlayMusic) {
    sound->PlayBgMusic();
  } else {
    engine::audio::AudioManager::StopAllPlaylists();
  }
  // This click depends on the sound switch, not on the music one just changed.
  sound->PlayButtonClick();
  if (_tgMusic) _tgMusic->SetIsOnWithoutNotify(sound->isPlayMusic);
}

void SettingController::OnToggleFrameRateChanged(bool isOn) {
  PlayerPrefs::SetInt(services::PlayerPreferDefined::HIGH_FRAME_RATE, isOn ? 1 : 0);
  engine::Time::SetTargetFrameRate(isOn ? kHighFrameRate : kLowFrameRate);
}

void SettingController::OnToggleReviceNotification(bool isOn) {
  PlayerPrefs::SetInt(services::PlayerPreferDefined::REVICE_LOCAL_NOTIFICATION, isOn ? 1 : 0);
  PlayerPrefs::Save();
}

void SettingController::OnButtonSkillAreaClicked() {
  // 0, also the default, puts the skill area on the right and anything else on the left. The first
  // click on a fresh install therefore stores 1 and the label turns to the word for "left".
  const int side = PlayerPrefs::GetInt(services::PlayerPreferDefined::SKILL_AREA, 0);
  PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, side == 0 ? 1 : 0);
  // The label reads the preference back, so it is redrawn only after the new side is written.
  UpdateSkillAreaButton();
  if (battle::GamePlayController* battle = battle::GamePlayController::GetInstance()) battle->UpdateSkillUI();
  PlayerPrefs::Save();
}

void SettingController::UpdateSkillAreaButton() {
  if (!_txtSkillArea) return;
  _txtSkillArea->text =
      Text(PlayerPrefs::GetInt(services::PlayerPreferDefined::SKILL_AREA, 0) != 0 ? "left" : "right");
}

void SettingController::UpdateFrameRateStatus() {
  if (!_toggleFrameRate) return;
  const HomeController* home = HomeController::GetInstance();
  // The home controller's value wins when there is one; otherwise the stored choice counts, and a
  // missing one means high.
  const bool high = home ? home->HighFrameRate
                         : PlayerPrefs::GetInt(services::PlayerPreferDefined::HIGH_FRAME_RATE, 1) == 1;
  // Set before the handler is (re)attached, so showing the stored choice writes nothing.
  _toggleFrameRate->SetIsOnWithoutNotify(high);
  const auto handler = engine::Bind(this, &SettingController::OnToggleFrameRateChanged);
  _toggleFrameRate->onValueChanged.RemoveListener(handler);
  _toggleFrameRate->onValueChanged.AddListener(handler);
}

void SettingController::ShowPopupLanguage() { SelectCurrentLanguage(); }

void SettingController::SelectCurrentLanguage() {
  // Starting again from the language in use drops a pick that was never confirmed.
  selectLanguage = services::Lang::getInstance()->curLanguage;
  if (const LanguageToggleField field = ToggleField(selectLanguage)) {
    // The notifying setter does no harm here: the toggle's listener only records the pick and
    // previews the button word.
    if (auto& toggle = this->*field) toggle->SetIsOn(true);
  }
}

void SettingController::OnChangeLanguage(const std::string& language) {
  selectLanguage = language;
  const LanguageChoice* choice = FindLanguage(language);
  // Picking "French" turns the confirm button to "changement" while the rest of the popup keeps
  // its language.
  if (choice && langChange) langChange->text = choice->changeWord;
}

void SettingController::ApplyLanguage() {
  services::Lang* lang = services::Lang::getInstance();
  if (selectLanguage == lang->curLanguage) return;
  // A language that cannot be loaded throws here, before anything is redrawn.
  lang->setLanguage(selectLanguage);
  // Every open label made from a key first, then the captions this popup and the fight tab set
  // their own way (some in capitals).
  LocalizedText::RefreshAll();
  // Also replaces the previewed word on the confirm button with the new language's own text.
  LoadLanguage();
  if (FightTabController* fightTab = services::SingletonClass<FightTabController>::Instance())
    fightTab->LoadLanguage();
}

void SettingController::LoadLanguage() {
  SetCaption(langTitle, "settings");
  SetCaption(langSound, "sound");
  SetCaption(langMusic, "music");
  SetCaption(langSkillArea, "skill_area");
  SetCaption(langHightFrameRate, "frame_rate");
  SetCaption(langContactUs, "contact_us");
  SetCaption(langNotification, "notification");
  SetCaption(langResetData, "reset_data");
  // Every caption of the popup in capitals, the language's too.
  SetCaption(lblLanguage, "language");
  if (langChange) langChange->text = Text("change");
  if (imgCountry && sprFlags) {
    // No flag of the current language shows none rather than another language's.
    if (const engine::Sprite* flag = sprFlags->GetSprite(services::Lang::getInstance()->curLanguage)) {
      imgCountry->sprite = *flag;
    } else {
      imgCountry->sprite.reset();
    }
  }
  // This label depends on the stored side as well as the language, so it has its own method.
  UpdateSkillAreaButton();
}

std::string SettingController::ContactPageAddress() {
  const char* setting = std::getenv(kContactPageSetting);
  if (!setting || !*setting) return kDefaultContactPage;
  if (IsWebAddress(setting)) return setting;
  engine::Log::Error(std::string("SettingController: ") + kContactPageSetting +
                     " is not an http(s) address; the contact page is not opened");
  return {};
}

void SettingController::FbAction() {
  const std::string address = ContactPageAddress();
  if (!address.empty() && platform::Device::Get().OpenURL(address)) return;
  // No browser, or a refused address: the player still learns where to write.
  std::string message = Text(kContactNotOpenedKey);
  // Added only when there is an address, on a line of its own under the message.
  if (!address.empty()) message += "\n" + address;
  MainController::GetInstance()->ShowAlert(Text("contact_us"), message);
}

void SettingController::InfoAction() {
  const std::string token = PlayerPrefs::GetString(services::PlayerPreferDefined::PushToken, "");
  if (!token.empty()) {
    engine::GameObject* alert = popupAlert.Get();
    if (!alert) return;
    if (auto* popup = alert->GetComponent<PopupController>()) {
      // Shown before it is filled: the box is built hidden, and its components wake at the first
      // showing.
      popup->ShowPopup();
    } else {
      alert->SetActive(true);
    }
    if (auto* box = alert->GetComponent<AlertController>()) box->ShowAlert(kTokenTitle, token);
    return;
  }
  // No token yet: it arrives once the device has been online, so only an offline device is told why.
  if (!services::MPHelper::checkInternetAvail()) MainController::GetInstance()->ShowAlert("", kNoInternet);
}

void SettingController::CopyToken() {
  // Reads the stored token again rather than the text on the alert.
  CopyToClipboard(PlayerPrefs::GetString(services::PlayerPreferDefined::PushToken, ""));
}

void SettingController::CopyToClipboard(const std::string& s) { platform::Device::Get().SetClipboard(s); }

void SettingController::CloseAction() {
  // With a host, closing goes through it alone; the return keeps the popup from being closed a
  // second time below.
  if (GamePopupController* host = GamePopupController::GetInstance()) {
    host->ClosePopup();
    return;
  }
  // A scene without a popup host (a battle's own settings) closes the popup by itself.
  if (auto* popup = GetComponent<PopupController>()) popup->ClosePopup();
}

}  // namespace game::shell
