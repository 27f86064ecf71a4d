#include "engine/io/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// Fixed order, so a folder holding both "x.txt" and "x.json" always reads the same one.
constexpr std::array<const char*, 4> kExtensions = {".txt", ".json", ".bytes", ""};

// The root as it is read from, and its real location with every link resolved. Resolving the real
// location walks the whole root path on disk, so it is done once per root, not once per file.
struct RootInfo {
  std::filesystem::path root;
  std::filesystem::path realRoot;
  bool realRootKnown = false;
};

struct State {
  std::mutex mutex;
  std::filesystem::path override;
  RootInfo current;
  bool ready = false;
};

State& Shared() {
  static State state;
  return state;
}

std::filesystem::path DefaultRoot() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return STONEWATCH_DEFAULT_ASSETS_DIR;
}

// Chooses the root on first use after `SetRoot`. Its real location is kept once the folder exists: a
// root that is not there yet may still be created (or linked) before the first read. Caller holds the lock.
void Prepare(State& state) {
  if (!state.ready) {
    state.current = RootInfo{state.override.empty() ? DefaultRoot() : state.override, {}, false};
    state.ready = true;
  }
  if (!state.current.realRootKnown) {
    std::error_code error;
    if (std::filesystem::is_directory(state.current.root, error)) {
      auto real = std::filesystem::weakly_canonical(state.current.root, error);
      if (!error) {
        state.current.realRoot = std::move(real);
        state.current.realRootKnown = true;
      }
    }
  }
}

// A copy of the current root for one lookup, so a concurrent `SetRoot` cannot change it midway.
RootInfo CurrentRoot() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Prepare(state);
  return state.current;
}

// Lexical check first (clear message for stored data that was tampered with), then a check on the
// real location so a link inside the folder cannot lead out of it either.
std::filesystem::path Checked(const std::string& relative) {
  if (relative.empty()) throw InvalidResourcePath(relative, "the path is empty");
  if (relative.find('\0') != std::string::npos) throw InvalidResourcePath(relative, "the path holds a NUL");
  if (relative.find('\\') != std::string::npos) {
    throw InvalidResourcePath(relative, "use '/' to separate folders");
  }
  const std::filesystem::path path(relative);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    throw InvalidResourcePath(relative, "absolute paths are not resources");
  }
  for (const auto& part : path) {
    if (part == "..") throw InvalidResourcePath(relative, "'..' would leave the assets folder");
  }
  return path;
}

// Whether `file`'s real location lies under the root's real location.
bool Inside(const RootInfo& root, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path realRoot = root.realRoot;
  if (!root.realRootKnown) {
    realRoot = std::filesystem::weakly_canonical(root.root, error);
    if (error) return false;
  }
  const auto realFile = std::filesystem::weakly_canonical(file, error);
  if (error) return false;
  auto r = realRoot.begin();
  auto f = realFile.begin();
  for (; r != realRoot.end(); ++r, ++f) {
    if (r->empty()) continue;  // trailing separator of the root
    if (f == realFile.end() || *r != *f) return false;
  }
  return true;
}

// What the walk below the root found for one candidate file.
enum class Walk { Missing, File, NotAFile, ThroughLink };

// Looks at each part of `relative` below the root without following links. With no link on the way
// (and no "..", which `Checked` refused) the file's real location is the root's real location plus
// `relative`, so it is inside without resolving anything; a link anywhere takes the full check.
Walk WalkBelowRoot(const std::filesystem::path& root, const std::filesystem::path& relative) {
  std::filesystem::path at = root;
  std::filesystem::file_status status;
  for (const auto& part : relative) {
    at /= part;
    std::error_code error;
    status = std::filesystem::symlink_status(at, error);
    if (std::filesystem::is_symlink(status)) return Walk::ThroughLink;
    if (error || !std::filesystem::exists(status)) return Walk::Missing;
  }
  return std::filesystem::is_regular_file(status) ? Walk::File : Walk::NotAFile;
}

std::optional<std::filesystem::path> Existing(const RootInfo& root, const std::filesystem::path& relative) {
  std::filesystem::path candidate = root.root / relative;
  if (root.realRootKnown) {
    switch (WalkBelowRoot(root.root, relative)) {
      case Walk::Missing:
      case Walk::NotAFile:
        return std::nullopt;
      case Walk::File:
        return candidate;
      case Walk::ThroughLink:
        break;
    }
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
  if (!Inside(root, candidate)) {
    throw InvalidResourcePath(candidate.string(), "it resolves outside the assets folder");
  }
  return candidate;
}

// One read of the whole file at its size (content files are read whole at start-up).
std::string ReadAll(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw ResourceNotFound(shownName);
  const std::streamoff size = in.tellg();
  if (size < 0) throw std::runtime_error("Resources: cannot read " + file.string());
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.bad() || in.gcount() != static_cast<std::streamsize>(size)) {
    throw std::runtime_error("Resources: cannot read " + file.string());
  }
  return bytes;
}

std::string WithoutByteOrderMark(std::string text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

}  // namespace

ResourceNotFound::ResourceNotFound(const std::string& path)
    : std::runtime_error("Resource not found: \"" + path + "\" (under " + Resources::Root().string() + ")"),
      path_(path) {}

InvalidResourcePath::InvalidResourcePath(const std::string& path, const std::string& why)
    : std::invalid_argument("Invalid resource path \"" + path + "\": " + why), path_(path) {}

std::string Resources::LoadText(const std::string& path) {
  auto file = Resolve(path);
  if (!file) throw ResourceNotFound(path);
  return WithoutByteOrderMark(ReadAll(*file, path));
}

std::optional<std::string> Resources::TryLoadText(const std::string& path) {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  return WithoutByteOrderMark(ReadAll(*file, path));
}

std::string Resources::LoadBytes(const std::string& fileName) {
  auto file = ResolveFile(fileName);
  if (!file) throw ResourceNotFound(fileName);
  return ReadAll(*file, fileName);
}

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path) {
  const std::filesystem::path relative = Checked(path);
  const RootInfo root = CurrentRoot();
  for (const char* extension : kExtensions) {
    std::filesystem::path withExtension = relative;
    withExtension += extension;
    if (auto found = Existing(root, withExtension)) return found;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::ResolveFile(const std::string& fileName) {
  return Existing(CurrentRoot(), Checked(fileName));
}

const std::filesystem::path& Resources::Root() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  Prepare(state);
  return state.current.root;
}

void Resources::SetRoot(const std::filesystem::path& root) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.override = root;
  state.ready = false;
}

}  // namespace engine
