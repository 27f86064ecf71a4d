#include "engine/io/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// Fixed order, so a folder holding both "x.txt" and "x.json" always reads the same one.
constexpr std::array<const char*, 4> kExtensions = {".txt", ".json", ".bytes", ""};

struct State {
  std::mutex mutex;
  std::filesystem::path override;
  std::filesystem::path current;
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

bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code error;
  const auto realRoot = std::filesystem::weakly_canonical(root, error);
  if (error) return false;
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

std::optional<std::filesystem::path> Existing(const std::filesystem::path& root,
                                              const std::filesystem::path& candidate) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
  if (!Inside(root, candidate)) {
    throw InvalidResourcePath(candidate.string(), "it resolves outside the assets folder");
  }
  return candidate;
}

std::string ReadAll(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ResourceNotFound(shownName);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("Resources: cannot read " + file.string());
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
  const std::filesystem::path root = Root();
  for (const char* extension : kExtensions) {
    std::filesystem::path candidate = root / relative;
    candidate += extension;
    if (auto found = Existing(root, candidate)) return found;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::ResolveFile(const std::string& fileName) {
  const std::filesystem::path relative = Checked(fileName);
  const std::filesystem::path root = Root();
  return Existing(root, root / relative);
}

const std::filesystem::path& Resources::Root() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!state.ready) {
    state.current = state.override.empty() ? DefaultRoot() : state.override;
    state.ready = true;
  }
  return state.current;
}

void Resources::SetRoot(const std::filesystem::path& root) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.override = root;
  state.ready = false;
}

}  // namespace engine
