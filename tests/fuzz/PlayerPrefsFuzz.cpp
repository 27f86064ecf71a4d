// Fuzz target: the preferences file ("prefs.json") as the store finds it in the data folder at start.
// A damaged file is set aside and the store starts empty; nothing may escape. Whatever the store
// loaded, it writes and reads back the same: saving and loading again keeps every value and its type.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using stonewatch::fuzz::Fail;

struct Folders {
  stonewatch::fuzz::RunFolder run{"stonewatch-fuzz-prefs"};
  fs::path data = run.path() / "data";

  Folders() { engine::AppData::SetPath(data); }
};

Folders& Run() {
  static Folders folders;
  return folders;
}

// What the store answers for one key, by every getter (each key holds one type).
struct Answer {
  bool present = false;
  int integer = 0;
  float number = 0;
  std::string text;

  static Answer Of(const std::string& key) {
    return {PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "-7")};
  }
  // Floats compare by their bits, so a stored NaN equals itself.
  bool operator==(const Answer& other) const {
    return present == other.present && integer == other.integer &&
           std::memcmp(&number, &other.number, sizeof number) == 0 && text == other.text;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folders& folders = Run();
  const stonewatch::fuzz::QuietErrors quiet;
  stonewatch::fuzz::EmptyFolder(folders.data);
  stonewatch::fuzz::WriteFile(folders.data / "prefs.json", stonewatch::fuzz::Text(data, size));
  PlayerPrefs::Reload();

  // The keys the file names, when it is a JSON object at all; the store is asked for each.
  std::vector<std::string> keys = {""};
  const nlohmann::json file = nlohmann::json::parse(stonewatch::fuzz::Text(data, size), nullptr, false);
  if (file.is_object()) {
    for (const auto& [key, value] : file.items()) keys.push_back(key);
  }
  std::vector<Answer> loaded;
  for (const auto& key : keys) loaded.push_back(Answer::Of(key));

  if (!PlayerPrefs::Save()) Fail("the preferences could not be saved to a fresh data folder");
  PlayerPrefs::Reload();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!(Answer::Of(keys[i]) == loaded[i])) {
      Fail("\"" + keys[i] + "\" reads differently after the store saved and loaded it again");
    }
  }
  return 0;
}
