#include "platform/HostedDatabase.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "platform/HostedDatabaseLocal.h"
#include "platform/HostedDatabaseTree.h"

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<HostedDatabase> database;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

// The node at `keys`, or null when there is none.
const nlohmann::json* Find(const nlohmann::json& root, const std::vector<std::string>& keys) {
  const nlohmann::json* node = &root;
  for (const std::string& key : keys) {
    if (!node->is_object()) return nullptr;
    auto child = node->find(key);
    if (child == node->end()) return nullptr;
    node = &*child;
  }
  return node;
}

// Removes the node at keys[depth..] under `node`; true when `node` is left empty.
bool RemoveBelow(nlohmann::json& node, const std::vector<std::string>& keys, size_t depth) {
  if (!node.is_object()) return false;
  auto child = node.find(keys[depth]);
  if (child == node.end()) return false;
  if (depth + 1 == keys.size() || RemoveBelow(*child, keys, depth + 1)) node.erase(child);
  return node.empty();
}

}  // namespace

HostedDatabase& HostedDatabase::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.database) slot.database = std::make_unique<HostedDatabaseLocal>();
  return *slot.database;
}

void HostedDatabase::Set(std::unique_ptr<HostedDatabase> database) {
  std::unique_ptr<HostedDatabase> old;
  {
    Slot& slot = Current();
    std::lock_guard lock(slot.mutex);
    old = std::move(slot.database);
    slot.database = std::move(database);
  }
  // Destroyed outside the lock: a double joins its workers, whose answers may call `Get()`.
  old.reset();
}

// ---- The tree ----

std::vector<std::string> HostedDatabaseTree::Keys(const std::string& path) {
  std::vector<std::string> keys;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    std::string key = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (key.empty() || key.find_first_of(".#$[]") != std::string::npos) return {};
    keys.push_back(std::move(key));
    if (slash == std::string::npos) return keys;
    start = slash + 1;
  }
}

HostedSnapshot HostedDatabaseTree::Read(const std::vector<std::string>& keys) const {
  HostedSnapshot snapshot;
  const nlohmann::json* node = Find(root, keys);
  if (node == nullptr || node->is_null()) return snapshot;
  snapshot.exists = true;
  if (node->is_string()) {
    snapshot.value = node->get<std::string>();
  } else if (node->is_object()) {
    // nlohmann keeps object members sorted by key: the children come in key order.
    for (const auto& [key, child] : node->items()) {
      std::optional<std::string> text;
      if (child.is_string()) text = child.get<std::string>();
      snapshot.children.emplace_back(key, std::move(text));
    }
  }
  return snapshot;
}

void HostedDatabaseTree::Write(const std::vector<std::string>& keys, nlohmann::json value) {
  nlohmann::json* node = &root;
  for (const std::string& key : keys) {
    if (!node->is_object()) *node = nlohmann::json::object();
    node = &(*node)[key];
  }
  *node = std::move(value);
}

void HostedDatabaseTree::Remove(const std::vector<std::string>& keys) {
  if (!keys.empty()) RemoveBelow(root, keys, 0);
}

// ---- The local file ----

std::filesystem::path HostedDatabaseLocal::FilePath() { return engine::AppData::Path() / kFileName; }

void HostedDatabaseLocal::SetPersistenceEnabled(bool) {}

HostedDatabaseTree& HostedDatabaseLocal::Tree() {
  const std::filesystem::path file = FilePath();
  if (file == loadedFrom_) return tree_;
  loadedFrom_ = file;
  tree_.root = nlohmann::json::object();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return tree_;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    tree_.root = std::move(parsed);
  } else {
    const auto aside = engine::SetFileAside(file);
    engine::Log::Error("hosted database: " + file.string() + " is not a JSON object; set aside as " +
                       (aside ? aside->string() : std::string("(could not move it)")) + ", starting empty");
  }
  return tree_;
}

std::string HostedDatabaseLocal::WriteTree() {
  try {
    engine::AtomicWriteOptions options;
    options.permissions = engine::kOwnerReadWrite;
    engine::WriteFileAtomically(loadedFrom_, tree_.root.dump(), options);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

void HostedDatabaseLocal::GetValue(const std::string& path, Completion completion) {
  HostedDatabaseResult result;
  const std::vector<std::string> keys = HostedDatabaseTree::Keys(path);
  if (keys.empty()) {
    result.message = "invalid path \"" + path + "\"";
  } else {
    try {
      std::lock_guard lock(mutex_);
      result.snapshot = Tree().Read(keys);
      result.status = HostedTaskStatus::Completed;
    } catch (const std::exception& error) {
      result.message = error.what();
    }
  }
  completion(result);
}

void HostedDatabaseLocal::SetValue(const std::string& path, const std::string& value, Completion completion) {
  HostedDatabaseResult result;
  const std::vector<std::string> keys = HostedDatabaseTree::Keys(path);
  if (keys.empty()) {
    result.message = "invalid path \"" + path + "\"";
  } else {
    try {
      std::lock_guard lock(mutex_);
      HostedDatabaseTree& tree = Tree();
      const nlohmann::json before = tree.root;
      tree.Write(keys, value);
      result.message = WriteTree();
      if (result.message.empty()) {
        result.status = HostedTaskStatus::Completed;
      } else {
        tree.root = before;  // the file kept the old tree: so does memory
      }
    } catch (const std::exception& error) {
      result.message = error.what();
    }
  }
  completion(result);
}

void HostedDatabaseLocal::RemoveValue(const std::string& path, Completion completion) {
  HostedDatabaseResult result;
  const std::vector<std::string> keys = HostedDatabaseTree::Keys(path);
  if (keys.empty()) {
    result.message = "invalid path \"" + path + "\"";
  } else {
    try {
      std::lock_guard lock(mutex_);
      HostedDatabaseTree& tree = Tree();
      const nlohmann::json before = tree.root;
      tree.Remove(keys);
      result.message = tree.root == before ? std::string() : WriteTree();
      if (result.message.empty()) {
        result.status = HostedTaskStatus::Completed;
      } else {
        tree.root = before;
      }
    } catch (const std::exception& error) {
      result.message = error.what();
    }
  }
  completion(result);
}

}  // namespace platform
