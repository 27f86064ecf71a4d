/*
 * Answers the game's questions about a desktop computer from the environment, the system, a file
 * in the data folder and SDL. The id, the clipboard text and the last address are shared between
 * threads under one mutex. The clipboard and address calls do not hold it while they call SDL.
 * Clipboard, browser and screen saver calls go to SDL only while its video subsystem is up, so the
 * same code also serves a headless run.
 */
#include "platform/DeviceDesktop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"

namespace platform {
namespace {

constexpr const char* kIdFileName = "device_id";
// Two hex digits a byte give 32 characters, within the 64 that `LooksLikeAnId` accepts.
constexpr size_t kIdBytes = 16;

// `getenv` gives null for an unset name, which must not reach the string constructor; callers see
// unset and empty alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Wider than what `NewId` makes, so an id of another shape, such as a 36-character UUID with
// hyphens, is kept. The lambda takes `unsigned char` because `isalnum` is undefined for negative
// values.
bool LooksLikeAnId(const std::string& text) {
  return !text.empty() && text.size() <= 64 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Not a game draw: the id must differ between installs, so it comes from the system's entropy and
// leaves the seeded game generator alone.
std::string NewId() {
  std::random_device entropy;
  std::string id;
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < kIdBytes; ++i) {
    const unsigned byte = entropy() & 0xffu;
    // High half first, and leading zeros stay: 0x0a becomes "0a", so the length is the same for
    // every id.
    id += kHex[byte >> 4];
    id += kHex[byte & 0xfu];
  }
  return id;
}

// A failed write leaves here as a `runtime_error`, so `UniqueIdentifier` never returns a new id
// that was not stored. The newline added here is trimmed again on reading.
void WriteId(const std::filesystem::path& file, const std::string& id) {
  try {
    engine::AtomicWriteOptions options;
    options.permissions = engine::kOwnerReadWrite;
    engine::WriteFileAtomically(file, id + "\n", options);
  } catch (const engine::FileWriteError& e) {
    throw std::runtime_error(std::string("Device: ") + e.what());
  }
}

// Swaps each control character for '?', so a line break or terminal escape in an address cannot
// disturb the output. Only the printed copy changes; SDL gets the address as given.
std::string Printable(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
  }
  return shown;
}

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

// The lock is held from the cache check to the end, file work included, so two threads asking
// first cannot each make an id.
std::string DeviceDesktop::UniqueIdentifier() {
  const std::filesystem::path folder = engine::AppData::Path();
  std::lock_guard lock(mutex_);
  // The cached id counts only for the folder it came from; after a change of data folder the file
  // there is read instead.
  if (!id_.empty() && folder == idFolder_) return id_;

  const std::filesystem::path file = folder / kIdFileName;
  std::string id;
  if (std::ifstream in{file, std::ios::binary}) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (LooksLikeAnId(text)) {
      id = text;
      // The guest account is made from this id: an id file an older build left readable by all is
      // tightened now.
      if (const std::error_code tightened = engine::RestrictToOwner(file)) {
        engine::Log::Error("Device: could not make " + file.string() +
                           " private to its owner: " + tightened.message());
      }
    } else {
      // The guest account is made from this id: keep the broken file for a look rather than lose it.
      const auto aside = engine::SetFileAside(file);
      engine::Log::Error("Device: " + file.string() + " holds no valid id; " +
                         (aside ? "moved it to " + aside->string() : std::string("could not move it aside")) +
                         " and made a new one");
    }
  }
  if (id.empty()) {
    id = NewId();
    WriteId(file, id);
  }
  // Reached only once the id is on disk; if `WriteId` throws, the cache keeps its earlier state
  // and the next call tries again.
  idFolder_ = folder;
  id_ = id;
  return id_;
}

int DeviceDesktop::SystemMemorySize() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  // `sysconf` answers -1 for a value it cannot tell; SDL's figure is in MB as well.
  if (pages <= 0 || pageSize <= 0) return SDL_GetSystemRAM();
  // Widened before multiplying, so a 32-bit `long` cannot overflow: 4194304 pages of 4096 bytes
  // give 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DeviceDesktop::SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first setting that is not empty decides, even when it has no name: LC_ALL=C gives
    // "Unknown" although LANG may be fr_FR.
    if (std::string locale = Env(name); !locale.empty()) return LanguageOfLocale(locale);
  }
  return "Unknown";
}

NetworkReachability DeviceDesktop::InternetReachability() {
  // Only the exact text "1" turns the network off; "true" does not.
  return Env("STONEWATCH_OFFLINE") == "1" ? NetworkReachability::NotReachable
                                          : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string DeviceDesktop::GetClipboard() {
  if (VideoRunning() && SDL_HasClipboardText()) {
    if (char* text = SDL_GetClipboardText()) {
      std::string copy = text;
      // SDL allocated this text and the caller must free it, hence the copy first.
      SDL_free(text);
      return copy;
    }
  }
  std::lock_guard lock(mutex_);
  return clipboard_;
}

void DeviceDesktop::SetClipboard(const std::string& text) {
  {
    // Stored even while SDL has a clipboard, because `GetClipboard` falls back to it when SDL
    // holds no text or video is down.
    std::lock_guard lock(mutex_);
    clipboard_ = text;
  }
  if (VideoRunning()) SDL_SetClipboardText(text.c_str());
}

bool DeviceDesktop::OpenURL(const std::string& address) {
  {
    // Recorded before either early return, so `LastOpenedURL` also knows addresses from headless
    // runs and failed openings.
    std::lock_guard lock(mutex_);
    lastOpened_ = address;
  }
  std::cout << "Open address: " << Printable(address) << std::endl;
  // A headless run (tests, automatic play) has no one to show a browser to: it has no opener.
  if (!VideoRunning()) return false;
  if (SDL_OpenURL(address.c_str()) != 0) {
    engine::Log::Error("Device: the address could not be opened: " + std::string(SDL_GetError()));
    return false;
  }
  return true;
}

std::string DeviceDesktop::Version() { return STONEWATCH_VERSION; }

void DeviceDesktop::Quit() {
  Device::Quit();
  // Events can run without video, so this asks for that subsystem alone. `SDL_PushEvent` copies
  // the event, so a local one is enough.
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

void DeviceDesktop::SetKeepAwake(bool keepAwake) {
  Device::SetKeepAwake(keepAwake);
  if (!VideoRunning()) return;
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

std::string DeviceDesktop::LastOpenedURL() {
  std::lock_guard lock(mutex_);
  return lastOpened_;
}

std::string DeviceDesktop::LanguageOfLocale(const std::string& locale) {
  // Some languages have several codes, old ones included: "iw" and "he" both give "Hebrew".
  static const std::map<std::string, std::string> kNames = {
      {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},    {"cs", "Czech"},
      {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},
      {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},
      {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},
      {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
      {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},
      {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"sh", "SerboCroatian"},
      {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
      {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
  };
  std::string code;
  for (char c : locale) {
    // Cuts off region, encoding and modifier: "pt_BR.UTF-8" becomes "pt" and gives "Portuguese".
    // The whole code must match, so "fil_PH" looks up "fil" and gives "Unknown".
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const auto found = kNames.find(code);
  return found == kNames.end() ? "Unknown" : found->second;
}

}  // namespace platform
