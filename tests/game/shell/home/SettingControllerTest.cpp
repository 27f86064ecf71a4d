// The settings popup made from its template under a scene popup host, driven by clicks: the switches
// and the preferences they write, the skill-bar side, the language choice applied only on confirm,
// the contact page and the push token.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/Lang.h"
#include "game/services/SoundManager.h"
#include "game/services/StringToolbox.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/home/SettingController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::audio::AudioManager;

// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kPopup = "GamePopupController/PopupSetting/";
// The language popup is a child of the settings popup, so its paths run through the settings path.
constexpr const char* kLanguagePopup = "GamePopupController/PopupSetting/PopupLanguage/";

// The source of the captions the tests expect. Most settings captions are shown in capitals, so
// "Settings" here is read back as "SETTINGS", while button words such as "Right" appear as
// written.
const char* kEnglish = R"({"settings":"Settings","sound":"Sound","music":"Music","skill_area":"Skill area",
  "frame_rate":"High frame rate","contact_us":"Contact us","language":"Language","change":"Change",
  "left":"Left","right":"Right","close":"Close","copy":"Copy","notification":"Notifications",
  "on":"ON","off":"OFF","reset_data":"Reset data","reset":"Reset","no":"No","yes":"Yes",
  "contact_page_not_opened":"The contact page could not be opened. You can reach us at:"})";
// Partial, as the shipped French file is: what it lacks shows in English.
const char* kFrench = R"({"settings":"Paramètres","sound":"Son","music":"Musique","language":"Langue",
  "change":"Changer","left":"Gauche","right":"Droite"})";

/// Sets an environment setting for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may stop being valid
  // once the variable is changed. A null value means the variable is unset for the test. The name
  // is kept as a pointer, so it must outlive this object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // An empty optional means the variable did not exist, which is restored by unsetting it; a
  // variable that existed with empty text is set again instead.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Not copyable, since a second copy would restore the old value while the first one is still in
  // use.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Builds the app-wide controller and a scene popup host from their templates over a temporary
// assets folder. Tests store preferences first, call Open, click by path, then read captions,
// preferences, sounds and the device double.
class SettingControllerTest : public stonewatch::test::GameTest {
 protected:
  // The order matters: language files and the purchase catalogue are written before anything loads
  // them, the device double is in place before the controllers are made, and the templates are
  // registered before they are instantiated.
  void SetUp() override {
    const fs::path assets = dataFolder() / "assets";
    WriteLanguage(assets, "English", kEnglish);
    WriteLanguage(assets, "French", kFrench);
    // The app-wide controller's purchase layer reads the catalogue when it starts.
    fs::copy_file(fs::path(STONEWATCH_BUILD_DIR) / "assets" / "IAPConfig.json", assets / "IAPConfig.json");
    engine::Resources::SetRoot(assets);
    auto device = std::make_unique<platform::DeviceDouble>();
    // Taken before the move below gives the double to platform::Device; device_ does not own it.
    device_ = device.get();
    device_->version = "1.4.2";
    platform::Device::Set(std::move(device));
    ShellTemplates::Register();
    // The app-wide controller from its template, before anything asks for one.
    engine::Instantiate(MainController::kTemplateName);
    canvas_ = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
    popupHost_ = canvas_->GetComponent<GamePopupController>();
    // One frame runs so the new objects can start before a test touches them.
    host_.Step();
  }

  // Stores the JSON zipped and Base64-encoded. An existing file of that name is replaced. The
  // stream is a temporary, so the file is closed and complete when the function returns.
  static void WriteLanguage(const fs::path& assets, const std::string& name, const std::string& json) {
    fs::create_directories(assets / "Language");
    std::ofstream(assets / "Language" / (name + ".txt"), std::ios::binary)
        << services::StringToolbox::Base64ZipEncodeString(json) << "\n";
  }

  /// Opens the settings as the home screen's button does, past the host's opening lock.
  SettingController* Open() {
    popupHost_->ShowPopupSetting();
    // The extra 0.1 goes past the lock, so the first click of a test comes after it has ended.
    host_.Advance(GamePopupController::kOpenLock + 0.1);
    engine::GameObject* popup = popupHost_->popupSetting.Get();
    // No popup gives null, which most tests assert on before they click anything.
    if (!popup) return nullptr;
    // The opening sounds are set aside and the records cleared, so Played() afterwards holds just
    // what the test's own clicks caused.
    openingClips_ = Played();
    Audio().ClearRecords();
    return popup->GetComponent<SettingController>();
  }

  // A fatal assertion ends only the function it stands in. A missed click is reported with its
  // path, but the test carries on with its next line.
  void Click(const std::string& path) { ASSERT_TRUE(host_.Click(path)) << path << " was not hit"; }
  std::string TextOf(const std::string& path) const { return host_.TextOf(path); }
  // Reads the toggle's own state; the ON or OFF caption beside it is a separate text that has to
  // be checked by itself.
  bool IsOn(const std::string& path) const {
    return host_.Get(path)->GetComponent<engine::ui::Toggle>()->isOn();
  }

  static engine::audio::NullAudioBackend& Audio() { return *AudioManager::Null(); }
  static std::vector<std::string> Played() { return Audio().PlayedClips(); }

  engine::TestHost host_;
  engine::GameObject* canvas_ = nullptr;
  GamePopupController* popupHost_ = nullptr;
  // Owned by platform::Device, where SetUp put it.
  platform::DeviceDouble* device_ = nullptr;
  /// The sounds played while the popup opened and started.
  std::vector<std::string> openingClips_;
};

TEST_F(SettingControllerTest, OpeningShowsTheSwitchesTheCaptionsAndTheVersionWithoutWritingAnything) {
  services::Lang::getInstance()->setLanguage("English");
  // Music and notifications are stored as off, while sound and frame rate have no stored value.
  // One opening thus covers both the stored and the default state of a switch.
  PlayerPrefs::SetInt("music_enabled", 0);
  PlayerPrefs::SetInt("REVICE_LOCAL_NOTIFICATION", 0);
  ASSERT_NE(nullptr, Open());

  EXPECT_TRUE(IsOn(std::string(kPopup) + "ToggleSound"));
  EXPECT_FALSE(IsOn(std::string(kPopup) + "ToggleMusic"));
  // No stored frame rate and no home controller: high, as the default; showing it writes nothing.
  EXPECT_TRUE(IsOn(std::string(kPopup) + "ToggleFrameRate"));
  // HasKey is used because reading the value with a default could not tell a stored preference
  // from a missing one.
  EXPECT_FALSE(PlayerPrefs::HasKey("HIGH_FRAME_RATE"));
  // Still -1, whereas a click on the toggle sets 30 or 60. Showing the switch must not apply a
  // rate.
  EXPECT_EQ(-1, engine::Time::targetFrameRate());
  EXPECT_FALSE(IsOn(std::string(kPopup) + "ToggleNotification"));
  // The default of 7 is neither 0 nor 1, so a missing key fails the check and cannot pass for a
  // stored value. The other GetInt checks here rely on the same trick.
  EXPECT_EQ(0, PlayerPrefs::GetInt("REVICE_LOCAL_NOTIFICATION", 7));
  EXPECT_FALSE(PlayerPrefs::HasKey("sound_enabled"));
  EXPECT_EQ(0, PlayerPrefs::GetInt("music_enabled", 7));
  // Putting the toggles into their stored positions must not sound like a press, so no click may
  // appear in this list.
  EXPECT_EQ(std::vector<std::string>{services::SoundManager::Open_Screen_sfx}, openingClips_)
      << "only the opening sound";

  EXPECT_EQ("SETTINGS", TextOf(std::string(kPopup) + "TextTitle"));
  EXPECT_EQ("SOUND", TextOf(std::string(kPopup) + "TextSound"));
  EXPECT_EQ("HIGH FRAME RATE", TextOf(std::string(kPopup) + "TextFrameRate"));
  EXPECT_EQ("CONTACT US", TextOf(std::string(kPopup) + "ButtonContact"));
  EXPECT_EQ("LANGUAGE", TextOf(std::string(kPopup) + "TextLanguage"));
  EXPECT_EQ("NOTIFICATIONS", TextOf(std::string(kPopup) + "TextNotification"));
  EXPECT_EQ("RESET DATA", TextOf(std::string(kPopup) + "ButtonResetData"));
  // Unlike the captions above, the side is shown as the language table writes it. Nothing is
  // stored under SKILL_AREA yet, and that reads as right.
  EXPECT_EQ("Right", TextOf(std::string(kPopup) + "ButtonSkillArea"));
  // Each switch says where it stands.
  EXPECT_EQ("ON", TextOf(std::string(kPopup) + "ToggleSound/TextState"));
  EXPECT_EQ("OFF", TextOf(std::string(kPopup) + "ToggleMusic/TextState"));
  EXPECT_EQ("ON", TextOf(std::string(kPopup) + "ToggleFrameRate/TextState"));
  EXPECT_EQ("OFF", TextOf(std::string(kPopup) + "ToggleNotification/TextState"));
  EXPECT_EQ("Version: 1.4.2", TextOf(std::string(kPopup) + "TextVersion"));
  const auto& flag = host_.Get(std::string(kPopup) + "ButtonLanguage/ImageCountry")
                         ->GetComponent<engine::ui::Image>()
                         ->sprite;
  // Fatal, because the next line reads through the optional.
  ASSERT_TRUE(flag.has_value());
  EXPECT_EQ("EN", flag->label);
}

TEST_F(SettingControllerTest, StoredLowFrameRateShowsTheToggleOff) {
  PlayerPrefs::SetInt("HIGH_FRAME_RATE", 0);
  ASSERT_NE(nullptr, Open());
  EXPECT_FALSE(IsOn(std::string(kPopup) + "ToggleFrameRate"));
  EXPECT_EQ(0, PlayerPrefs::GetInt("HIGH_FRAME_RATE", 7));
  // The stored low rate moves the switch but is not applied on opening; the engine's target is
  // still -1.
  EXPECT_EQ(-1, engine::Time::targetFrameRate());
}

// Whether a press is heard depends on the sound setting after the press: switching off silences
// its own click, switching on lets its click through.
TEST_F(SettingControllerTest, TurningSoundOffPlaysNoClickAndTurningItOnPlaysOne) {
  ASSERT_NE(nullptr, Open());
  services::SoundManager* sound = services::SoundManager::GetInstance();
  ASSERT_TRUE(sound->isPlaySound);

  Click(std::string(kPopup) + "ToggleSound");
  EXPECT_FALSE(sound->isPlaySound);
  EXPECT_FALSE(IsOn(std::string(kPopup) + "ToggleSound"));
  EXPECT_EQ(0, PlayerPrefs::GetInt("sound_enabled", 7));
  EXPECT_TRUE(Played().empty());

  Click(std::string(kPopup) + "ToggleSound");
  EXPECT_TRUE(sound->isPlaySound);
  EXPECT_TRUE(IsOn(std::string(kPopup) + "ToggleSound"));
  EXPECT_EQ(1, PlayerPrefs::GetInt("sound_enabled", 7));
  // The records are not cleared between the two clicks, so a single entry also confirms that the
  // first press was silent.
  EXPECT_EQ(std::vector<std::string>{services::SoundManager::ButtonClick}, Played());
}

TEST_F(SettingControllerTest, MusicSwitchedOnRestartsTheLastChosenPlaylist) {
  struct Case {
    const char* what;
    bool musicAtStart;
    const char* playlist;
    float volume;
  };
  // With music off since the start the home screen never chose its playlist, so the battle one comes
  // back, at half volume.
  for (const Case c : {Case{"music off since the start", false, "InGameMusic", 0.5f},
                       Case{"home music playing", true, "HomeMusic", 1.0f}}) {
    SCOPED_TRACE(c.what);
    // A new sound manager is needed in each round so that it starts from the preference written
    // just below; the old one would keep the music state of the previous round.
    services::SoundManager::ResetInstance();
    AudioManager::StopAllPlaylists();
    // Written before GetInstance creates the new manager on the next line, so that the manager
    // starts with this round's setting.
    PlayerPrefs::SetInt("music_enabled", c.musicAtStart ? 1 : 0);
    services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();  // the home scene's start
    // Dropping the handle makes the host build a new popup for this round.
    popupHost_->popupSetting.Reset();
    SettingController* settings = Open();
    ASSERT_NE(nullptr, settings);
    services::SoundManager* sound = services::SoundManager::GetInstance();
    // With music on at the start, this first click turns it off, so both rounds reach the click
    // below with the music stopped.
    if (c.musicAtStart) {
      Click(std::string(kPopup) + "ToggleMusic");
      EXPECT_FALSE(sound->isPlayMusic);
      EXPECT_EQ(0, PlayerPrefs::GetInt("music_enabled", 7));
      EXPECT_FALSE(Audio().Music().playing);
    }
    Click(std::string(kPopup) + "ToggleMusic");
    EXPECT_TRUE(sound->isPlayMusic);
    EXPECT_TRUE(IsOn(std::string(kPopup) + "ToggleMusic"));
    EXPECT_EQ(1, PlayerPrefs::GetInt("music_enabled", 7));
    EXPECT_TRUE(Audio().Music().playing);
    // The home scene's start asks for its music in both rounds, but with music off that request is
    // not remembered. The first round therefore gets InGameMusic at 0.5, the second HomeMusic at
    // 1.0.
    EXPECT_EQ(c.playlist, Audio().Music().playlist);
    EXPECT_FLOAT_EQ(c.volume, AudioManager::PlaylistVolume());
    // The popup is destroyed and a frame run, so the next round's paths cannot find this round's
    // popup.
    engine::Destroy(settings->gameObject());
    host_.Step();
  }
}

TEST_F(SettingControllerTest, FrameRateAndNotificationTogglesWriteTheirKeysAndClick) {
  ASSERT_NE(nullptr, Open());
  // With nothing stored the switch starts on, so the first click goes to low: 0 is stored and the
  // target becomes 30. The second click stores 1 and sets 60.
  Click(std::string(kPopup) + "ToggleFrameRate");
  EXPECT_EQ(0, PlayerPrefs::GetInt("HIGH_FRAME_RATE", 7));
  EXPECT_EQ(30, engine::Time::targetFrameRate());
  Click(std::string(kPopup) + "ToggleFrameRate");
  EXPECT_EQ(1, PlayerPrefs::GetInt("HIGH_FRAME_RATE", 7));
  EXPECT_EQ(60, engine::Time::targetFrameRate());

  // Notifications also count as on while no value is stored, which is why the first click writes 0
  // and not 1.
  Click(std::string(kPopup) + "ToggleNotification");
  EXPECT_EQ(0, PlayerPrefs::GetInt("REVICE_LOCAL_NOTIFICATION", 7));
  Click(std::string(kPopup) + "ToggleNotification");
  EXPECT_EQ(1, PlayerPrefs::GetInt("REVICE_LOCAL_NOTIFICATION", 7));
  // One click sound per touch: the handlers replaced at the start leave the toggles' own sound alone.
  EXPECT_EQ(4u, Played().size());
}

TEST_F(SettingControllerTest, SkillAreaButtonFlipsTheSideAndItsLabel) {
  services::Lang::getInstance()->setLanguage("English");
  ASSERT_NE(nullptr, Open());
  const std::string button = std::string(kPopup) + "ButtonSkillArea";
  EXPECT_EQ("Right", TextOf(button));
  Click(button);
  // 1 stands for the left side and 0 for the right. The unset key showed "Right" as well, so the
  // first click writes 1.
  EXPECT_EQ(1, PlayerPrefs::GetInt("SKILL_AREA", 7));
  EXPECT_EQ("Left", TextOf(button));
  Click(button);
  EXPECT_EQ(0, PlayerPrefs::GetInt("SKILL_AREA", 7));
  EXPECT_EQ("Right", TextOf(button));
}

TEST_F(SettingControllerTest, ReopeningRedrawsTheSkillAreaLabelFromTheStoredSide) {
  services::Lang::getInstance()->setLanguage("English");
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonClose");
  // Closing takes effect after the hide delay, so the popup is still active until this time has
  // passed.
  host_.Advance(PopupController::kHideDelay + 0.1);
  // The closed popup is hidden and not destroyed: the host's handle still reaches it, and opening
  // shows the same object again.
  EXPECT_FALSE(popupHost_->popupSetting->activeSelf());
  EXPECT_FALSE(popupHost_->blackFilter->activeSelf());

  PlayerPrefs::SetInt("SKILL_AREA", 1);  // changed elsewhere while the popup was closed
  Open();
  EXPECT_TRUE(popupHost_->popupSetting->activeSelf());
  // No click changed the side, so this label can be right only if it is redrawn from the
  // preference when the popup is shown again.
  EXPECT_EQ("Left", TextOf(std::string(kPopup) + "ButtonSkillArea"));
}

TEST_F(SettingControllerTest, LanguagePopupOpensOnTheCurrentLanguage) {
  services::Lang::getInstance()->setLanguage("French");
  SettingController* settings = Open();
  ASSERT_NE(nullptr, settings);
  Click(std::string(kPopup) + "ButtonLanguage");
  host_.Advance(0.5);
  EXPECT_TRUE(host_.Get(std::string(kPopup) + "PopupLanguage")->activeInHierarchy());
  EXPECT_EQ("French", settings->selectLanguage);
  // Going through the known languages checks that the other toggles are off as well, not just that
  // the French one is on.
  for (const std::string& name : services::Lang::KnownLanguages()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(name == "French", IsOn(kLanguagePopup + ("Toggle" + name)));
  }
  // This is the preview word for French, not the "Changer" that the French table holds under
  // "change".
  EXPECT_EQ("changement", TextOf(std::string(kLanguagePopup) + "ButtonChange"));
}

TEST_F(SettingControllerTest, PickingALanguagePreviewsItsWordAndClosingWithoutConfirmKeepsTheLanguage) {
  services::Lang::getInstance()->setLanguage("English");
  SettingController* settings = Open();
  ASSERT_NE(nullptr, settings);
  Click(std::string(kPopup) + "ButtonLanguage");
  host_.Advance(0.5);

  struct Pick {
    const char* language;
    const char* word;
  };
  // SetUp writes files for English and French, so these preview words do not need the picked
  // language to be loaded. Korean comes twice to check that a toggle left earlier can be picked
  // again.
  for (const Pick p : {Pick{"Korean", "변화"}, Pick{"Vietnamese", "Thay đổi"}, Pick{"German", "Veränderung"},
                       Pick{"Korean", "변화"}}) {
    SCOPED_TRACE(p.language);
    Click(kLanguagePopup + std::string("Toggle") + p.language);
    EXPECT_EQ(p.language, settings->selectLanguage);
    EXPECT_EQ(p.word, TextOf(std::string(kLanguagePopup) + "ButtonChange"));
  }
  Click(std::string(kLanguagePopup) + "ButtonClose");
  host_.Advance(PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(host_.Get(std::string(kPopup) + "PopupLanguage")->activeSelf());
  EXPECT_EQ("English", services::Lang::getInstance()->curLanguage);
  // setLanguage stored this value at the start of the test; the picks must not overwrite it.
  EXPECT_EQ("English", PlayerPrefs::GetString("save_language"));
  EXPECT_EQ("SETTINGS", TextOf(std::string(kPopup) + "TextTitle"));

  // The unconfirmed pick is dropped when the language popup opens again.
  Click(std::string(kPopup) + "ButtonLanguage");
  // selectLanguage was left at Korean by the last pick, so reopening has to set it back from the
  // language in use.
  EXPECT_EQ("English", settings->selectLanguage);
  EXPECT_TRUE(IsOn(std::string(kLanguagePopup) + "ToggleEnglish"));
  EXPECT_FALSE(IsOn(std::string(kLanguagePopup) + "ToggleKorean"));
}

TEST_F(SettingControllerTest, ConfirmingFrenchRedrawsTheCaptionsAndTheFlagInFrench) {
  services::Lang::getInstance()->setLanguage("English");
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonLanguage");
  host_.Advance(0.5);
  Click(std::string(kLanguagePopup) + "ToggleFrench");
  Click(std::string(kLanguagePopup) + "ButtonChange");
  // Confirming also closes the language popup, which goes inactive once the hide delay is over.
  host_.Advance(PopupController::kHideDelay + 0.1);

  EXPECT_EQ("French", services::Lang::getInstance()->curLanguage);
  EXPECT_EQ("French", PlayerPrefs::GetString("save_language"));
  EXPECT_FALSE(host_.Get(std::string(kPopup) + "PopupLanguage")->activeSelf());
  // The è must become È too, so the capitals cannot come from a conversion that handles plain
  // ASCII letters alone.
  EXPECT_EQ("PARAMÈTRES", TextOf(std::string(kPopup) + "TextTitle"));
  EXPECT_EQ("SON", TextOf(std::string(kPopup) + "TextSound"));
  EXPECT_EQ("MUSIQUE", TextOf(std::string(kPopup) + "TextMusic"));
  EXPECT_EQ("SKILL AREA", TextOf(std::string(kPopup) + "TextSkillArea"));  // not translated: English
  EXPECT_EQ("LANGUE", TextOf(std::string(kPopup) + "TextLanguage"));
  EXPECT_EQ("Droite", TextOf(std::string(kPopup) + "ButtonSkillArea"));
  // After confirming, the button takes its word from the loaded French table, no longer from the
  // preview words.
  EXPECT_EQ("Changer", TextOf(std::string(kLanguagePopup) + "ButtonChange"));
  EXPECT_EQ("FR", host_.Get(std::string(kPopup) + "ButtonLanguage/ImageCountry")
                      ->GetComponent<engine::ui::Image>()
                      ->sprite->label);
}

TEST_F(SettingControllerTest, CaptionsAreInCapitalsInEveryScript) {
  struct Case {
    const char* language;
    const char* settings;
    const char* shown;
  };
  // The accented Latin and Cyrillic letters take several bytes in UTF-8, so converting byte by
  // byte would miss them. ß stays as it is, and Chinese and Thai come back unchanged because they
  // have no capitals.
  const Case cases[] = {
      {"Vietnamese", "Cài đặt ơư ỳ", "CÀI ĐẶT ƠƯ Ỳ"},
      {"Russian", "Настройки ёж", "НАСТРОЙКИ ЁЖ"},
      {"German", "Einstellungen ß äöü", "EINSTELLUNGEN ß ÄÖÜ"},
      {"Brazilian", "Configurações", "CONFIGURAÇÕES"},
      {"Chinese", "设置", "设置"},
      {"Thai", "การตั้งค่า", "การตั้งค่า"},
  };
  for (const Case& c : cases) {
    // Each file holds the title's key alone, which is all this test reads; an existing file of the
    // same name would be overwritten.
    WriteLanguage(dataFolder() / "assets", c.language, std::string(R"({"settings":")") + c.settings + "\"}");
  }
  // Starting from English makes each case a real change of language; applying the language already
  // in use would load nothing.
  services::Lang::getInstance()->setLanguage("English");
  SettingController* settings = Open();
  ASSERT_NE(nullptr, settings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The controller is called directly, without the toggles and the confirm button, so the
    // language popup need not be open.
    settings->OnChangeLanguage(c.language);
    settings->ApplyLanguage();
    EXPECT_EQ(c.shown, TextOf(std::string(kPopup) + "TextTitle"));
  }
}

TEST_F(SettingControllerTest, ConfirmingTheLanguageInUseLoadsNothing) {
  services::Lang::getInstance()->setLanguage("English");
  // setLanguage has just stored the key. Removing it means that finding it again at the end would
  // reveal a second save.
  PlayerPrefs::DeleteKey("save_language");
  // This text exists in memory only, so reading the language file again would replace it with
  // "Settings".
  services::Lang::getInstance()->languageData["settings"] = "Changed in memory";
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonLanguage");
  Click(std::string(kLanguagePopup) + "ButtonChange");
  EXPECT_FALSE(PlayerPrefs::HasKey("save_language"));
  EXPECT_EQ("Changed in memory", services::Lang::getInstance()->getString("settings"));
}

TEST_F(SettingControllerTest, ALanguageThatCannotLoadLeavesTheCaptionsAsTheyWere) {
  services::Lang::getInstance()->setLanguage("English");
  SettingController* settings = Open();
  ASSERT_NE(nullptr, settings);
  // German has no file, and English, which it falls back to, is gone too.
  fs::remove(dataFolder() / "assets" / "Language" / "English.txt");
  settings->OnChangeLanguage("German");
  // The failure reaches the caller as an exception, and it has to come before the captions are
  // redrawn, or the title below would have changed.
  EXPECT_ANY_THROW(settings->ApplyLanguage());
  EXPECT_EQ("SETTINGS", TextOf(std::string(kPopup) + "TextTitle"));
}

TEST_F(SettingControllerTest, TokenButtonShowsTheTokenOrSaysWhyThereIsNone) {
  struct Case {
    const char* what;
    const char* token;
    bool online;
    bool ownAlert;
    bool appAlert;
  };
  // The token is looked at before the connection. With a token the popup's own alert opens, even
  // offline. Without one, being offline brings up the app-wide alert, and being online opens
  // neither.
  for (const Case c :
       {Case{"a token", "push-token-42", true, true, false},
        Case{"a token, offline", "push-token-42", false, true, false},
        Case{"none, offline", "", false, false, true}, Case{"none, online", "", true, false, false}}) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::SetString("PushToken", c.token);
    device_->reachability = c.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                     : platform::NetworkReachability::NotReachable;
    SettingController* settings = Open();
    ASSERT_NE(nullptr, settings);
    Click(std::string(kPopup) + "ButtonToken");
    host_.Step();
    // Two separate alerts are compared: one belongs to the settings popup, the other to the
    // app-wide controller.
    engine::GameObject* own = settings->popupAlert.Get();
    engine::GameObject* app = MainController::GetInstance()->popupAlert.Get();
    ASSERT_NE(nullptr, app);
    EXPECT_EQ(c.ownAlert, own->activeSelf());
    EXPECT_EQ(c.appAlert, app->activeSelf());
    if (c.ownAlert) {
      EXPECT_EQ("Game Token", TextOf(std::string(kPopup) + "PopupAlert/TextTitle"));
      EXPECT_EQ(c.token, TextOf(std::string(kPopup) + "PopupAlert/TextContent"));
      Click(std::string(kPopup) + "PopupAlert/ButtonCopy");
      // The copy button must hand over the same token that the alert shows.
      EXPECT_EQ(c.token, device_->clipboard);
      Click(std::string(kPopup) + "PopupAlert/ButtonClose");
    }
    if (c.appAlert) {
      EXPECT_EQ("", TextOf("MainController/PopupAlert/Panel/TextTitle"));
      EXPECT_EQ("Please check your internet connection",
                TextOf("MainController/PopupAlert/Panel/TextContent"));
      app->GetComponent<PopupController>()->ClosePopup();
    }
    // One wait covers whichever alert was closed above. Both must be inactive before the next
    // round, which checks them from a clean start.
    host_.Advance(PopupController::kHideDelay + 0.1);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_FALSE(app->activeSelf());
  }
}

TEST_F(SettingControllerTest, CopyTokenWithoutATokenEmptiesTheClipboard) {
  // Seeded with other text, so the check can tell a clipboard that was overwritten from one that
  // was left alone.
  device_->clipboard = "something else";
  SettingController* settings = Open();
  ASSERT_NE(nullptr, settings);
  settings->CopyToken();
  EXPECT_EQ("", device_->clipboard);
}

TEST_F(SettingControllerTest, ContactButtonOpensOnlyWebAddresses) {
  services::Lang::getInstance()->setLanguage("English");
  struct Case {
    const char* setting;  // null: unset
    const char* opened;   // null: nothing opened
  };
  // An unset variable falls back to the built-in page. The scheme is matched without regard to
  // case, and the address is passed on as written. Other schemes, a scheme with no host after it
  // and an address containing a space are refused.
  for (const Case c :
       {Case{nullptr, "https://stonewatch.example/community"},
        Case{"", "https://stonewatch.example/community"},
        Case{"https://forum.example.org/stonewatch", "https://forum.example.org/stonewatch"},
        Case{"HTTP://example.org/page", "HTTP://example.org/page"}, Case{"file:///etc/passwd", nullptr},
        Case{"javascript:alert(1)", nullptr}, Case{"https://", nullptr},
        Case{"https://example.org/a page", nullptr}, Case{"ftp://example.org", nullptr}}) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    // Declared inside the loop, so the variable is put back at the end of each round, before the
    // next value is set.
    ScopedEnv env(SettingController::kContactPageSetting, c.setting);
    // The double collects addresses across rounds; without this the comparison below would also
    // see earlier ones.
    device_->openedURLs.clear();
    ASSERT_NE(nullptr, Open());
    Click(std::string(kPopup) + "ButtonContact");
    host_.Advance(0.5);
    engine::GameObject* alert = MainController::GetInstance()->popupAlert.Get();
    if (c.opened) {
      EXPECT_EQ(std::vector<std::string>{c.opened}, device_->openedURLs);
      EXPECT_FALSE(alert->activeSelf());
    } else {
      EXPECT_TRUE(device_->openedURLs.empty());
      // A refused address still answers the press.
      EXPECT_TRUE(alert->activeSelf());
      EXPECT_EQ("The contact page could not be opened. You can reach us at:",
                TextOf("MainController/PopupAlert/Panel/TextContent"));
      // Hidden directly, without the closing delay, so the next round can expect the alert to be
      // inactive.
      alert->SetActive(false);
    }
  }
}

TEST_F(SettingControllerTest, ContactPageTheDeviceCannotOpenIsNamedInTheAlert) {
  services::Lang::getInstance()->setLanguage("English");
  ScopedEnv env(SettingController::kContactPageSetting, nullptr);
  // The device double still records the address but reports failure, so this covers an accepted
  // address that does not open, as opposed to a refused one.
  device_->openURLResult = false;
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonContact");
  host_.Advance(0.5);
  EXPECT_EQ(std::vector<std::string>{"https://stonewatch.example/community"}, device_->openedURLs);
  EXPECT_TRUE(MainController::GetInstance()->popupAlert->activeSelf());
  // The alert's title keeps the case of the language table, while the settings button shows the
  // same words in capitals.
  EXPECT_EQ("Contact us", TextOf("MainController/PopupAlert/Panel/TextTitle"));
  // The address may be cut where the alert's box ends; read as one piece it is the page's.
  std::string shown = TextOf("MainController/PopupAlert/Panel/TextContent");
  const std::string sentence = "The contact page could not be opened. You can reach us at:\n";
  // Taking substr from 0 is fine on a shorter text and simply makes the comparison fail. Being
  // fatal, the check also guarantees that the text is long enough for the cut on the next line.
  ASSERT_EQ(sentence, shown.substr(0, sentence.size()));
  shown = shown.substr(sentence.size());
  // The line break after the sentence is already cut off, so what goes here are breaks placed
  // inside the address.
  std::erase(shown, '\n');
  EXPECT_EQ("https://stonewatch.example/community", shown);
}

TEST_F(SettingControllerTest, SwitchesSayOnOrOffAsTheyAreTurned) {
  services::Lang::getInstance()->setLanguage("English");
  ASSERT_NE(nullptr, Open());
  for (const char* name : {"ToggleSound", "ToggleMusic", "ToggleFrameRate", "ToggleNotification"}) {
    SCOPED_TRACE(name);
    const std::string toggle = std::string(kPopup) + name;
    // The starting state is read and not assumed, so the same steps work for switches that start
    // on and for those that start off.
    const bool was = IsOn(toggle);
    Click(toggle);
    // The caption is read after a frame has run, which gives it time to follow the toggle.
    host_.Step();
    EXPECT_NE(was, IsOn(toggle));
    EXPECT_EQ(IsOn(toggle) ? "ON" : "OFF", TextOf(toggle + "/TextState"));
    Click(toggle);
    host_.Step();
    // The second click must bring back the first caption, so both directions are covered for each
    // switch.
    EXPECT_EQ(was ? "ON" : "OFF", TextOf(toggle + "/TextState"));
  }
}

TEST_F(SettingControllerTest, ALongPushTokenWrapsInsideTheInfoAlert) {
  // With the 6 characters before it and the 5 after it the token is 331 characters long. It has no
  // spaces, so the text can wrap only by breaking inside the word.
  const std::string token(320, 'f');
  PlayerPrefs::SetString("PushToken", "APA91b" + token + "-x_Yz");
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonToken");
  host_.Advance(0.5);
  const std::string alertPath = std::string(kPopup) + "PopupAlert";
  ASSERT_TRUE(host_.Get(alertPath)->activeSelf());
  const auto* content = host_.Get(alertPath + "/TextContent")->GetComponent<engine::ui::Text>();
  const engine::RectF box = content->rectTransform()->ScreenRect();
  const engine::RectF popup = host_.Get(alertPath)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  // Laid out as the renderer lays it out: at the screen's scale, in the label's rectangle.
  const float scale = box.w / content->rectTransform()->rect().width;
  const engine::TextLayoutResult layout = engine::LayoutText(
      engine::PlainRuns(content->text, content->color, static_cast<float>(content->fontSize)), box,
      content->alignment, content->wrap, scale);
  // An empty layout would let the loop below pass without checking a single run.
  ASSERT_FALSE(layout.runs.empty());
  // More than one line shows that the token was wrapped and not just squeezed or cut to fit.
  EXPECT_GT(layout.lines, 1);
  for (const engine::PlacedRun& run : layout.runs) {
    SCOPED_TRACE(run.text);
    // Runs are held against the alert's rectangle, not the label's, so the check is that no text
    // leaves the visible panel on any of its four sides.
    EXPECT_GE(run.x, popup.x);
    EXPECT_LE(run.x + run.w, popup.x + popup.w);
    EXPECT_GE(run.y, popup.y);
    EXPECT_LE(run.y + run.h, popup.y + popup.h);
  }
  // What is copied is the token itself, not the lines it is shown in.
  Click(alertPath + "/ButtonCopy");
  EXPECT_EQ("APA91b" + token + "-x_Yz", device_->clipboard);
}

TEST_F(SettingControllerTest, ResetAsksWithTheRedResetAndThePlainNo) {
  services::Lang::getInstance()->setLanguage("English");
  ASSERT_NE(nullptr, Open());
  Click(std::string(kPopup) + "ButtonResetData");
  host_.Advance(0.5);
  MainController* app = MainController::GetInstance();
  ASSERT_TRUE(app->popupConfirm->activeSelf());
  const std::string panel = "MainController/PopupConfirm/Panel/";
  EXPECT_EQ("Reset", TextOf(panel + "ButtonYes"));
  // Reads the colour set on the button's image. It captures this to reach host_.
  auto colour = [this](const std::string& path) {
    return host_.Get(path)->GetComponent<engine::ui::Image>()->color;
  };
  // For a reset the two colours trade places: the button that deletes gets the close colour and
  // "No" gets the ordinary one.
  EXPECT_EQ(MenuLook::kCloseButton, colour(panel + "ButtonYes"));
  EXPECT_EQ(MenuLook::kButton, colour(panel + "ButtonNo"));

  // The next plain question gets the usual look back.
  app->ShowPopupConfirm("Sell", "Sell it?", "", nullptr, nullptr);
  // The confirm popup is the same object as before, so both colours must be set again on each
  // showing, or the reset's look would carry over to this question.
  EXPECT_EQ(MenuLook::kButton, colour(panel + "ButtonYes"));
  EXPECT_EQ(MenuLook::kCloseButton, colour(panel + "ButtonNo"));
}

}  // namespace
}  // namespace game::shell
