// Fuzz target: the remote-settings document as it arrives from its source, here a local file (the
// download only fetches the same text). The document is parsed, read key by key with every typed
// read, and delivered to the settings object, which applies it and mirrors it into the preferences;
// then the next start loads the mirrored values from the preferences file. A text that is not a JSON
// object must fail with a `RemoteSettingsError`; nothing else may escape.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "game/online/RemoteSettingSaveGame.h"

namespace {

namespace fs = std::filesystem;
using game::online::RemoteSettingSaveGame;
using game::online::RemoteSettingsDocument;
using game::online::RemoteSettingsError;

struct Folders {
  stonewatch::fuzz::RunFolder run{"stonewatch-fuzz-remote"};
  fs::path document = run.path() / "settings.json";

  Folders() {
    engine::AppData::SetPath(run.path() / "data");
    ::setenv(RemoteSettingSaveGame::kSourceSetting, document.c_str(), 1);
  }
};

Folders& Run() {
  static Folders folders;
  return folders;
}

// Every typed read of every key the document holds.
void ReadEveryKey(const std::string& text) {
  RemoteSettingsDocument document;
  try {
    document = RemoteSettingsDocument::Parse(text, "remote settings");
  } catch (const RemoteSettingsError&) {
    return;
  }
  const nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
  if (!values.is_object()) return;
  for (const auto& [key, value] : values.items()) {
    document.GetInt(key, 7);
    document.GetFloat(key, 7.5f);
    document.GetString(key, "default");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folders& folders = Run();
  const std::string text(stonewatch::fuzz::Text(data, size));
  const stonewatch::fuzz::QuietErrors quiet;
  ReadEveryKey(text);

  // A first start that receives the document: the cached values, then the delivery.
  engine::PlayerPrefs::DeleteAll();
  stonewatch::fuzz::WriteFile(folders.document, text);
  {
    RemoteSettingSaveGame settings;
    settings.LoadDefault();
    settings.RequestRemoteSettings();
    while (settings.IsFetching()) settings.PollRemoteSettings();
  }
  // The next start, offline: the values mirrored into the preferences file.
  engine::PlayerPrefs::Reload();
  RemoteSettingSaveGame next;
  next.LoadDefault();
  return 0;
}
