/*
 * Turns the all-languages table into one packed JSON file per language and can read the Chinese
 * one back. Start runs the writer, which spreads the table's rows over one map per language, then
 * dumps, packs and writes each map. The maps are members, and LoadLanguage empties and refills the
 * Chinese one.
 */
#include "game/services/CreateLanguage.h"

#include <fstream>
#include <stdexcept>

#include "engine/io/AppData.h"
#include "game/services/FileUtils.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/StringToolbox.h"

namespace game::services {

void CreateLanguage::Start() { WriteLanguageFiles(); }

std::vector<std::filesystem::path> CreateLanguage::WriteLanguageFiles() {
  // Loaded before any output is opened, so a table that cannot be read throws with the existing
  // files untouched.
  allLanguage = FileUtils::LoadJsonFile<AllLanguage>(kSourcePath);
  MPHelper::DebugLog("languageModels: " + std::to_string(allLanguage->listLanguageModels.size()));
  for (const LanguageModel& row : allLanguage->listLanguageModels) {
    English[row.Key] = row.English;
    VietNamese[row.Key] = row.VietNamese;
    Brazilian[row.Key] = row.Brazilian;
    Chinese[row.Key] = row.Chinese;
    Indonesian[row.Key] = row.Indonesian;
    Russian[row.Key] = row.Russian;
    Thai[row.Key] = row.Thai;
    German[row.Key] = row.German;
    Japanese[row.Key] = row.Japanese;
  }

  // The game asks for "Language/Vietnamese": the file carries that name, not the column's.
  const std::vector<std::pair<std::string, const std::map<std::string, std::string>*>> files = {
      {"English", &English},       {"Vietnamese", &VietNamese}, {"Brazilian", &Brazilian},
      {"Indonesian", &Indonesian}, {"Russian", &Russian},       {"Thai", &Thai},
      {"German", &German},         {"Chinese", &Chinese},       {"Japanese", &Japanese}};
  const std::filesystem::path root = dataFolder.empty() ? engine::AppData::Path() : dataFolder;
  // Joined as text because the path operator / would drop the root before a right side that starts
  // with a slash.
  const std::filesystem::path folder = root.string() + "/Resources//Language/";
  std::filesystem::create_directories(folder);
  std::vector<std::filesystem::path> written;
  for (const auto& [name, table] : files) {
    const std::string json = Json(*table).dump(2);
    const std::filesystem::path path = folder / (name + ".json");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << StringToolbox::Base64ZipEncodeString(json) << '\n';
    out.close();
    // Tested after close, which flushes the buffer, so a late write error is caught as well as a
    // failed open. Files written earlier in the loop stay.
    if (!out) throw std::runtime_error("CreateLanguage: could not write " + path.string());
    written.push_back(path);
  }
  return written;
}

std::string CreateLanguage::LoadLanguage() {
  // Cleared first because emplace does not replace the text of a key already present.
  Chinese.clear();
  for (auto& [key, text] : Lang::LoadLanguageFile("Chinese")) Chinese.emplace(key, text);
  auto it = Chinese.find("loading_tip1");
  const std::string tip = it == Chinese.end() ? std::string() : it->second;
  MPHelper::DebugLog(tip);
  return tip;
}

}  // namespace game::services
