// The home screen and the settings popup in every language the assets ship, as a player who picked it
// meets them: a screenshot of each goes to the build folder ("screenshots/lang-<Name>-home.png" and
// "-settings.png"), and every text shown on them must be drawn by a face of the chain, not as boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Fonts.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/home/SettingController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"

namespace game::shell {
namespace {

namespace fs = std::filesystem;

// The object's path from its root ("Canvas/Panels/FightTab/ButtonQuest").
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// The language names of the files in the assets, sorted (none when the assets are not built yet).
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& file :
       fs::directory_iterator(fs::path(STONEWATCH_BUILD_DIR) / "assets" / "Language", error))
    if (file.is_regular_file()) names.push_back(file.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class LanguageScreensTest : public ::testing::TestWithParam<std::string> {
 protected:
  LanguageScreensTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    MainControllerTemplate::Register();
    ScenePopupTemplates::Register();
    HomeScene::Register();
    engine::Instantiate(MainController::kTemplateName);
    services::Lang::getInstance()->setLanguage(GetParam());
    host().Step();
  }

  void TearDown() override { services::Lang::getInstance()->setLanguage(services::Lang::kEnglish); }

  engine::TestHost& host() { return bed_.host(); }

  // Fails for every letter of an active text on screen that no face draws, naming the language, the
  // object and the code point; returns how many texts were looked at.
  int ExpectEveryShownLetterDrawn(const std::string& language, const std::string& screen) {
    const std::vector<const engine::ui::Text*> texts = ShownTexts();
    for (const engine::ui::Text* text : texts) {
      const std::string shown = text->displayedText();
      for (char32_t c : engine::Fonts::MissingGlyphs(shown))
        ADD_FAILURE() << language << ", " << screen << ": " << PathOf(*text->gameObject()) << " shows "
                      << CodePointName(c) << ", which no face draws, in \"" << shown << "\"";
    }
    return static_cast<int>(texts.size());
  }

  // Every active text of the loaded scenes that is not in a branch hidden by its scale or its canvas
  // group (a closed window).
  std::vector<const engine::ui::Text*> ShownTexts() {
    std::vector<const engine::ui::Text*> shown;
    auto visible = [](const engine::GameObject& object) {
      for (const engine::Transform* t = object.transform(); t; t = t->parent())
        if (!stonewatch::test::Visible(*t->gameObject())) return false;
      return true;
    };
    for (engine::Scene* scene : host().app().loadedScenes()) {
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        for (const engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>())
          if (text->enabled && text->gameObject()->activeInHierarchy() && visible(*text->gameObject()))
            shown.push_back(text);
      }
    }
    return shown;
  }

  // A player past the tutorial at zone 3 arrives home, and the remembered tab and the fight tab's late
  // buttons have come.
  void ArriveHome() {
    data::GameDataManager::GetInstance();
    data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
    player.Tutorial = 9;
    player.zoneID = 3;
    player.stageID = 0;
    engine::PlayerPrefs::SetInt("FirstPlay", 1);
    host().LoadScene(HomeScene::kSceneName);
    host().Advance(1.5);
  }

  data::testing::HubTestBed bed_;
};

TEST_P(LanguageScreensTest, TheHomeScreenAndTheSettingsShowTheLanguageInItsOwnLetters) {
  const std::string& language = GetParam();
  for (engine::FontFace face :
       {engine::FontFace::DejaVuSans, engine::FontFace::NotoSansCjk, engine::FontFace::Loma})
    ASSERT_TRUE(engine::Fonts::Available(face)) << "a text face is not installed (tools/install-deps.sh)";
  const fs::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  fs::create_directories(shots);
  ASSERT_EQ(services::Lang::getInstance()->curLanguage, language) << "a file of no language the game offers";
  ArriveHome();
  EXPECT_TRUE(host().Screenshot((shots / ("lang-" + language + "-home.png")).string()));
  stonewatch::test::ExpectDrawnArt(host());
  EXPECT_GT(ExpectEveryShownLetterDrawn(language, "home"), 0);

  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  host().Advance(1.2);
  ASSERT_TRUE(host().Get("GamePopupController/PopupSetting")->activeInHierarchy());
  EXPECT_TRUE(host().Screenshot((shots / ("lang-" + language + "-settings.png")).string()));
  stonewatch::test::ExpectDrawnArt(host());
  EXPECT_GT(ExpectEveryShownLetterDrawn(language, "settings"), 0);
}

// A language picked in the settings while the home screen is open: no text of the home screen or the
// settings stays in English (a text only English has; the target language's own words and the texts
// it keeps as in English are not counted). Starts in English whatever the parameter.
TEST_P(LanguageScreensTest, ALanguagePickedInTheSettingsLeavesNoEnglishOnTheOpenScreens) {
  const std::string& language = GetParam();
  if (language == services::Lang::kEnglish) GTEST_SKIP() << "the screens start in English";
  services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
  ArriveHome();
  ASSERT_TRUE(host().Click("Canvas/Panels/FightTab/ButtonSetting"));
  host().Advance(1.2);
  auto* settings = host().Get("GamePopupController/PopupSetting")->GetComponent<SettingController>();
  ASSERT_NE(nullptr, settings);
  // As the language popup's toggle and its confirm button do.
  settings->OnChangeLanguage(language);
  settings->ApplyLanguage();
  host().Step(2);

  const auto english = services::Lang::LoadLanguageFile(services::Lang::kEnglish);
  const auto picked = services::Lang::LoadLanguageFile(language);
  std::set<std::string> ownWords;
  for (const auto& [key, text] : picked) {
    ownWords.insert(text);
    ownWords.insert(services::UpperCase(text));
  }
  std::map<std::string, std::string> englishOnly;  // shown text -> its key
  for (const auto& [key, text] : english) {
    for (const std::string& shown : {text, services::UpperCase(text)})
      if (!ownWords.count(shown) &&
          shown.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string::npos)
        englishOnly.emplace(shown, key);
  }
  const std::vector<const engine::ui::Text*> texts = ShownTexts();
  for (const engine::ui::Text* text : texts) {
    const auto found = englishOnly.find(text->text);
    if (found != englishOnly.end())
      ADD_FAILURE() << language << ": " << PathOf(*text->gameObject()) << " still shows \"" << text->text
                    << "\", the English text of " << found->second;
  }
  EXPECT_FALSE(texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageScreensTest, ::testing::ValuesIn(ShippedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageScreensTest);

}  // namespace
}  // namespace game::shell
