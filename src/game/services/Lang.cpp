#include "game/services/Lang.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Fonts.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"

namespace game::services {

using TextTable = std::map<std::string, std::string, std::less<>>;

namespace {

using Holder = SingletonHolder<Lang>;

// The Han characters a Japanese or Korean reader expects differ from the Chinese forms the CJK face
// draws otherwise.
engine::CjkGlyphs CjkGlyphsOf(const std::string& language) {
  if (language == "Japanese") return engine::CjkGlyphs::Japanese;
  if (language == "Korean") return engine::CjkGlyphs::Korean;
  return engine::CjkGlyphs::SimplifiedChinese;
}

}  // namespace

Lang* Lang::getInstance() {
  return Holder::GetOrMake([] { return std::make_unique<Lang>(); });
}

void Lang::ResetInstance() { Holder::Reset(); }

const std::vector<std::string>& Lang::KnownLanguages() {
  static const std::vector<std::string> names = {"English", "Vietnamese", "Brazilian",  "Chinese",
                                                 "German",  "French",     "Indonesian", "Japanese",
                                                 "Russian", "Korean",     "Thai"};
  return names;
}

bool Lang::IsKnownLanguage(std::string_view name) {
  const auto& names = KnownLanguages();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TextTable Lang::LoadLanguageFile(const std::string& name) {
  const std::string path = kLanguageFolder + name;
  const Json json = ParseJsonText(FileUtils::LoadPackedResourceText(path), path);
  TextTable table;
  if (json.is_null()) return table;
  if (!json.is_object()) throw ContentError(path, "", "a language file holds one object of texts");
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!it->is_string()) throw ContentError(path, it.key(), "a text must be a string");
    table.emplace(it.key(), it->get<std::string>());
  }
  return table;
}

TextTable Lang::TryLoadLanguageFile(const std::string& name) {
  try {
    return LoadLanguageFile(name);
  } catch (const engine::ResourceNotFound&) {
  } catch (const ContentError&) {
  }
  return {};
}

void Lang::setLanguage(const std::string& name) {
  // The name comes from the preferences and becomes part of a file path: only the game's own
  // language names get that far.
  const std::string language = IsKnownLanguage(name) ? name : std::string(kEnglish);
  curLanguage = language;
  engine::Fonts::SetCjkGlyphs(CjkGlyphsOf(language));
  engine::PlayerPrefs::SetString(PlayerPreferDefined::save_language, language);
  engine::PlayerPrefs::Save();
  languageData.clear();

  if (language == kEnglish) {
    languageData = LoadLanguageFile(kEnglish);
    return;
  }
  TextTable table = TryLoadLanguageFile(language);
  if (table.empty()) {
    // No usable file for this language (Korean ships none, for one): show English, but keep the
    // player's choice so the settings still show it.
    engine::PlayerPrefs::SetString(PlayerPreferDefined::save_language, curLanguage);
    engine::PlayerPrefs::Save();
    languageData = LoadLanguageFile(kEnglish);
    return;
  }
  // Texts not yet translated show in English rather than as bare keys.
  TextTable english = TryLoadLanguageFile(kEnglish);
  for (auto& [key, text] : table) english.insert_or_assign(key, std::move(text));
  languageData = std::move(english);
}

std::string Lang::getString(std::string_view key) const {
  if (auto it = languageData.find(key); it != languageData.end()) return it->second;
  engine::Log::Error("The specified string does not exist: " + std::string(key));
  return std::string(key);
}

}  // namespace game::services
