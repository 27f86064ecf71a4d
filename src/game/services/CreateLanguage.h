#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/JsonMapping.h"

namespace game::services {

/// One row of the all-languages table: a key and its text in each language.
struct LanguageModel {
  std::string stt;
  std::string Key;
  std::string English;
  std::string VietNamese;
  std::string Brazilian;
  std::string Chinese;
  std::string Indonesian;
  std::string Russian;
  std::string Thai;
  std::string German;
  std::string Japanese;

  static constexpr auto JsonFields() {
    using L = LanguageModel;
    return std::tuple{Field("stt", &L::stt),
                      Field("Key", &L::Key),
                      Field("English", &L::English),
                      Field("VietNamese", &L::VietNamese),
                      Field("Brazilian", &L::Brazilian),
                      Field("Chinese", &L::Chinese),
                      Field("Indonesian", &L::Indonesian),
                      Field("Russian", &L::Russian),
                      Field("Thai", &L::Thai),
                      Field("German", &L::German),
                      Field("Japanese", &L::Japanese)};
  }
};

/// The all-languages source table (resource "all_language").
struct AllLanguage {
  std::vector<LanguageModel> listLanguageModels;

  static constexpr auto JsonFields() {
    return std::tuple{Field("listLanguageModels", &AllLanguage::listLanguageModels)};
  }
};

/// Development tool: writes one packed language file per language from the all-languages table.
/// Run from its development scene (it works when it starts) or from the `createlanguage` command.
class CreateLanguage : public engine::ComponentOf<CreateLanguage> {
 public:
  /// Resource path of the all-languages table.
  static constexpr const char* kSourcePath = "all_language";

  /// Writes the language files (`WriteLanguageFiles`).
  void Start() override;

  /// Loads the table, fills the nine maps (a later row of the same key wins) and writes each language
  /// as pretty-printed JSON, packed, with a final line break, to
  /// `dataFolder` + "/Resources//Language/" + the language's file name + ".json" (overwriting).
  /// Returns the files written. Throws when the table cannot be read or a file cannot be written.
  std::vector<std::filesystem::path> WriteLanguageFiles();
  /// Check that a written file reads back: reads the packed resource "Language/Chinese" into the
  /// Chinese map and returns its text of "loading_tip1" ("" when it has none).
  std::string LoadLanguage();

  /// Where the files go below ("/Resources//Language/"); empty means the app data folder.
  std::filesystem::path dataFolder;

  std::shared_ptr<AllLanguage> allLanguage;
  std::map<std::string, std::string> English;
  std::map<std::string, std::string> VietNamese;
  std::map<std::string, std::string> Brazilian;
  std::map<std::string, std::string> Chinese;
  std::map<std::string, std::string> Indonesian;
  std::map<std::string, std::string> Russian;
  std::map<std::string, std::string> Thai;
  std::map<std::string, std::string> German;
  std::map<std::string, std::string> Japanese;
};

}  // namespace game::services
