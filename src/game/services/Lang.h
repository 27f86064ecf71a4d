#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::services {

/// The texts of the chosen language by key. Each language is one packed JSON object at the resource
/// path "Language/<name>"; a language other than English is laid over the English table, so a text
/// missing from it shows in English, and a key missing from English as well shows as the key itself.
/// Lazily created; lives for the run. Main thread only.
class Lang {
 public:
  /// The language every other one falls back to.
  static constexpr const char* kEnglish = "English";
  /// Folder of the language files in the resource store.
  static constexpr const char* kLanguageFolder = "Language/";

  /// The singleton; the first call creates it with an empty table and no language.
  static Lang* getInstance();
  /// Forgets the singleton, so the next `getInstance` starts empty (tests, a reloaded launch scene).
  static void ResetInstance();

  /// The language names the game offers, in the settings' order (they also name the files and flags).
  static const std::vector<std::string>& KnownLanguages();
  /// True for a name of `KnownLanguages` (exact spelling).
  static bool IsKnownLanguage(std::string_view name);

  /// Loads the language `name` and remembers it in `curLanguage` and "save_language". A name the game
  /// does not offer is taken as English, since it comes from stored data and builds a file path. When
  /// the language's file is missing, unreadable or empty the English table is used while `curLanguage`
  /// keeps the name. When English itself cannot be read the loader's error is thrown and the table is
  /// left empty. The text fonts draw Han characters in the language's forms (Japanese, Korean, or
  /// Simplified Chinese for every other language).
  void setLanguage(const std::string& name);
  /// The text of `key` in the current table, else `key` itself.
  std::string getString(std::string_view key) const;

  /// Name of the current language; empty until the first `setLanguage`.
  std::string curLanguage;
  /// Key to text in the current language (English texts where the language has none).
  std::map<std::string, std::string, std::less<>> languageData;

  /// Reads the language file `name` ("Language/<name>"): the map of its texts, or empty when there is
  /// no such resource, it does not unpack, it is not one JSON document, or its JSON is null, empty or
  /// not an object of texts.
  static std::map<std::string, std::string, std::less<>> TryLoadLanguageFile(const std::string& name);
  /// Reads the language file `name` and throws when it is missing, or when it is unreadable (a
  /// `ContentError` naming the file and the key).
  static std::map<std::string, std::string, std::less<>> LoadLanguageFile(const std::string& name);
};

}  // namespace game::services
