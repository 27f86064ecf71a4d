#include "engine/io/PlayerPrefs.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempSuffix = ".tmp";

using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;

// JSON has no NaN or infinity; such floats are written as {"float": "nan" | "inf" | "-inf"}.
Json FloatToJson(float value) {
  if (std::isnan(value)) return Json{{"float", "nan"}};
  if (std::isinf(value)) return Json{{"float", value > 0 ? "inf" : "-inf"}};
  return Json(value);
}

Value ValueFromJson(const std::string& key, const Json& json) {
  if (json.is_number_unsigned()) {
    const auto number = json.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      throw std::runtime_error("\"" + key + "\" is out of the int range");
    }
    return static_cast<int>(number);
  }
  if (json.is_number_integer()) {
    const auto number = json.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      throw std::runtime_error("\"" + key + "\" is out of the int range");
    }
    return static_cast<int>(number);
  }
  if (json.is_number_float()) return static_cast<float>(json.get<double>());
  if (json.is_string()) return json.get<std::string>();
  if (json.is_object() && json.size() == 1 && json.contains("float") && json["float"].is_string()) {
    const std::string special = json["float"].get<std::string>();
    if (special == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (special == "inf") return std::numeric_limits<float>::infinity();
    if (special == "-inf") return -std::numeric_limits<float>::infinity();
  }
  throw std::runtime_error("\"" + key + "\" holds a value that is not an int, float or string");
}

// Keeps a damaged file beside the new one so nothing the player had is thrown away unseen.
void SetAside(const std::filesystem::path& file, const std::string& why) {
  if (const auto aside = SetFileAside(file)) {
    engine::Log::Error("PlayerPrefs: " + file.string() + " is damaged (" + why + "); moved it to " +
                       aside->string() + " and started empty");
  } else {
    engine::Log::Error("PlayerPrefs: " + file.string() + " is damaged (" + why +
                       ") and could not be moved aside; starting empty");
  }
}

void WriteAtomically(const std::filesystem::path& file, const std::string& bytes) {
  AtomicWriteOptions options;
  // The store holds the player's lifetime spends and rewards: nobody else on the machine reads it.
  options.permissions = kOwnerReadWrite;
  options.tempSuffix = kTempSuffix;
  // The store may be written every frame. Its bytes are flushed before the rename, so even a power
  // loss leaves a whole store; only the folder's flush is skipped, which a crash of the game never
  // needs and after a power loss at most brings back the store as it was a moment before.
  options.syncFolder = false;
  WriteFileAtomically(file, bytes, options);
}

// A save asked for during a frame waits for the frame's end.
bool SaveWaitsForFrameEnd() {
  const App* app = App::TryCurrent();
  return app && app->savesDeferred();
}

// Writes the store's file away from the thread that runs the frames, so a frame that saved never
// waits for the disk. Only the newest copy matters: one posted while another is still waiting
// replaces it, as it holds every change the older one had.
class BackgroundWriter {
 public:
  ~BackgroundWriter() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  /// Hands `bytes` over to be written to `file`; returns at once.
  void Post(std::filesystem::path file, std::string bytes) {
    {
      std::lock_guard lock(mutex_);
      waiting_ = Job{std::move(file), std::move(bytes)};
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  /// Waits until nothing is being written or waits to be; true when the last write failed (then the
  /// store still has changes that are not on disk).
  bool Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !waiting_; });
    const bool failed = failed_;
    failed_ = false;
    return failed;
  }

 private:
  struct Job {
    std::filesystem::path file;
    std::string bytes;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      if (!waiting_) return;  // stopping with nothing left to write
      Job job = std::move(*waiting_);
      waiting_.reset();
      writing_ = true;
      lock.unlock();
      bool ok = true;
      try {
        WriteAtomically(job.file, job.bytes);
      } catch (const std::exception& problem) {
        engine::Log::Error(std::string("PlayerPrefs: save failed: ") + problem.what());
        ok = false;
      }
      lock.lock();
      writing_ = false;
      failed_ = !ok;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Job> waiting_;
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

class Store {
 public:
  ~Store() {
    // The program is ending: keep what was changed, unless the data folder is gone (a test's
    // temporary folder), where there is nothing to keep it in.
    std::lock_guard lock(mutex_);
    SettleWriterLocked();
    if (!loaded_ || !dirty_ || !std::filesystem::is_directory(file_.parent_path())) return;
    WriteLocked();
  }

  template <typename T>
  T Get(const std::string& key, const T& defaultValue) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
  }

  void Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    values_[key] = std::move(value);
    dirty_ = true;
  }

  bool Has(const std::string& key) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    return values_.count(key) != 0;
  }

  void Delete(const std::string& key) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    if (values_.erase(key) != 0) dirty_ = true;
  }

  void DeleteAll() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    values_.clear();
    dirty_ = true;
  }

  bool Save() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    asked_ = false;
    return WriteLocked();
  }

  void Ask() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    asked_ = true;
  }

  bool SavePending() {
    if (!asked_) return true;  // every frame asks this: no lock when nothing waits
    std::lock_guard lock(mutex_);
    if (!asked_) return true;
    asked_ = false;
    if (!loaded_ || !dirty_) return true;
    // The end of a frame does not wait for the disk: the writer thread flushes the copy. A write
    // that fails there leaves the store marked changed for the next save (see `Finish`).
    writer_.Post(file_, Serialized());
    dirty_ = false;
    posted_ = true;
    return true;
  }

  void WaitForWrites() {
    std::lock_guard lock(mutex_);
    SettleWriterLocked();
  }

  bool SaveIfChanged() {
    std::lock_guard lock(mutex_);
    asked_ = false;
    SettleWriterLocked();
    // Nothing to keep it in when the data folder is gone (a test's temporary folder).
    if (!loaded_ || !dirty_ || !std::filesystem::is_directory(file_.parent_path())) return true;
    return WriteLocked();
  }

  void Reload() {
    std::lock_guard lock(mutex_);
    SettleWriterLocked();
    // A save already asked for during this frame was promised to its caller: it goes to the old folder.
    if (asked_ && loaded_ && dirty_) WriteLocked();
    values_.clear();
    loaded_ = false;
    dirty_ = false;
    asked_ = false;
  }

 private:
  void LoadLocked() {
    if (loaded_) return;
    file_ = AppData::Path() / kFileName;
    values_.clear();
    dirty_ = false;
    loaded_ = true;

    DropUnfinishedSave();
    // The store is a plain file of the game's own: a folder in its place can't be read or replaced,
    // and a link is set aside as the link, so the file it points to is never read, changed or narrowed.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file_, error);
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status)) {
      SetAside(file_, std::filesystem::is_symlink(status)     ? "a symbolic link, not a file of its own"
                      : std::filesystem::is_directory(status) ? "a folder, not a file"
                                                              : "not a plain file");
      return;
    }
    // A store an older build wrote readable by all is tightened now, not only at its next save.
    if (const std::error_code tightened = RestrictToOwner(file_)) {
      engine::Log::Error("PlayerPrefs: could not make " + file_.string() +
                         " private to its owner: " + tightened.message());
    }

    std::ifstream in(file_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      SetAside(file_, "unreadable");
      return;
    }
    try {
      const Json json = Json::parse(text);
      if (!json.is_object()) throw std::runtime_error("the top level is not an object");
      std::map<std::string, Value> read;
      for (const auto& [key, value] : json.items()) read.emplace(key, ValueFromJson(key, value));
      values_ = std::move(read);
    } catch (const std::exception& problem) {
      SetAside(file_, problem.what());
    }
  }

  // A save cut short before its rename (a kill, a power loss) leaves its temporary copy: the file it
  // would have replaced is still whole, and the copy is dropped. Something else by that name (a
  // folder) is not the store's to delete: it is moved aside, as it would stop every save.
  void DropUnfinishedSave() {
    std::filesystem::path temp = file_;
    temp += kTempSuffix;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(temp, error);
    if (!std::filesystem::exists(status)) return;
    if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)) {
      if (std::filesystem::remove(temp, error)) {
        engine::Log::Error("PlayerPrefs: dropped the unfinished save " + temp.string());
        return;
      }
      engine::Log::Error("PlayerPrefs: could not remove the unfinished save " + temp.string() + ": " +
                         error.message());
      return;
    }
    if (const auto aside = SetFileAside(temp)) {
      engine::Log::Error("PlayerPrefs: " + temp.string() + " is in the way of every save; moved it to " +
                         aside->string());
    } else {
      engine::Log::Error("PlayerPrefs: " + temp.string() +
                         " is in the way of every save and could not be moved");
    }
  }

  // Waits for the writer thread's copy to be on disk, so a write made now can't be overtaken by it;
  // a copy it failed to write leaves the store changed.
  void SettleWriterLocked() {
    if (!posted_) return;
    posted_ = false;
    if (writer_.Finish()) dirty_ = true;
  }

  std::string Serialized() const {
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
      if (const int* i = std::get_if<int>(&value)) {
        json[key] = *i;
      } else if (const float* f = std::get_if<float>(&value)) {
        json[key] = FloatToJson(*f);
      } else {
        json[key] = std::get<std::string>(value);
      }
    }
    // Bytes that are not UTF-8 are written as U+FFFD rather than failing the whole save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  }

  bool WriteLocked() {
    SettleWriterLocked();
    try {
      WriteAtomically(file_, Serialized());
      dirty_ = false;
      return true;
    } catch (const std::exception& problem) {
      engine::Log::Error(std::string("PlayerPrefs: save failed: ") + problem.what());
      return false;
    }
  }

  std::mutex mutex_;
  bool loaded_ = false;
  bool dirty_ = false;
  std::atomic<bool> asked_{false};  // a Save() made during the frame waits for its end
  bool posted_ = false;             // a copy went to the writer thread since the last settle
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  // Last, so it is stopped first when the store goes, after the destructor's own final write.
  BackgroundWriter writer_;
};

Store& Shared() {
  static Store store;
  return store;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Shared().Get<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Shared().Get<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Shared().Get<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Shared().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Shared().Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Shared().Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Shared().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Shared().Delete(key); }
void PlayerPrefs::DeleteAll() { Shared().DeleteAll(); }
bool PlayerPrefs::Save() {
  if (SaveWaitsForFrameEnd()) {
    Shared().Ask();
    return true;
  }
  return Shared().Save();
}
bool PlayerPrefs::SavePending() { return Shared().SavePending(); }
bool PlayerPrefs::SaveIfChanged() { return Shared().SaveIfChanged(); }
void PlayerPrefs::WaitForWrites() { Shared().WaitForWrites(); }
void PlayerPrefs::Reload() { Shared().Reload(); }

}  // namespace engine
