#include "engine/io/AppData.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> override;
  std::filesystem::path current;
  bool ready = false;
};

State& Shared() {
  static State state;
  return state;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::filesystem::path HomeFolder() {
  if (std::string home = Env("HOME"); !home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  throw std::runtime_error("AppData: no home folder (HOME is unset); set STONEWATCH_DATA_DIR");
}

std::filesystem::path FromEnvironment() {
  if (std::string dir = Env("STONEWATCH_DATA_DIR"); !dir.empty()) return dir;
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "stonewatch";
  return HomeFolder() / ".local" / "share" / "stonewatch";
}

// What every start that cannot use the folder says, naming it: the game has nowhere to keep the save.
std::runtime_error Unusable(const std::filesystem::path& folder, const std::string& why) {
  return std::runtime_error("the data folder " + folder.string() + " " + why +
                            "; the game has nowhere to keep its save (set STONEWATCH_DATA_DIR or "
                            "--data-dir to a folder it can write)");
}

void Create(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder)) {
    if (std::filesystem::exists(folder)) throw Unusable(folder, "is not a folder");
    throw Unusable(folder, "cannot be created (" + (error ? error.message() : "not a directory") + ")");
  }
  // The folder holds the save and the account ids: the owner's alone, also when an older build or
  // the umask left it open. The folders above it are not the game's and stay as they are.
  if (const std::error_code tightened = RestrictToOwner(folder)) {
    engine::Log::Error("AppData: could not make the data folder " + folder.string() +
                       " private to its owner: " + tightened.message());
  }
  // A folder that is there but can't be written (another user's, read-only media) would fail every
  // save on its own, once a frame: it is found here, by trying, as the permission bits don't tell
  // (a read-only mount, the superuser).
  std::string probe = (folder / ".write-test-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) throw Unusable(folder, std::string("cannot be written (") + std::strerror(errno) + ")");
  ::close(fd);
  ::unlink(probe.c_str());
}

}  // namespace

const std::filesystem::path& AppData::Path() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!state.ready) {
    std::filesystem::path folder = state.override ? *state.override : FromEnvironment();
    Create(folder);
    state.current = std::move(folder);
    state.ready = true;
  }
  return state.current;
}

void AppData::SetPath(const std::filesystem::path& path) {
  if (path.empty()) throw std::invalid_argument("AppData::SetPath: empty path");
  {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    // Kept even when the folder can't be used, so nothing goes on in another folder unseen: every
    // later `Path()` tries this one again and says why it can't.
    state.override = path;
    state.ready = false;
  }
  // The preferences belong to the folder they were read from.
  PlayerPrefs::Reload();
  Path();
}

void AppData::Reset() {
  {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.override.reset();
    state.ready = false;
  }
  PlayerPrefs::Reload();
}

}  // namespace engine
