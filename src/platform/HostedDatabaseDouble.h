#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/HostedDatabase.h"
#include "platform/HostedDatabaseTree.h"

namespace platform {

/// A realtime database for tests: an in-memory tree. Each task completes at once on the calling thread,
/// or on a worker thread (`onWorkerThread`); it faults with `faultMessage` while `fault` is set (nothing
/// changes then), and with `stall` its answer waits until `Release()` (or never comes). `PutRaw` stores a
/// value that is not text (a number, a list), as another writer of the database could. Every task is
/// counted and its path recorded.
class HostedDatabaseDouble : public HostedDatabase {
 public:
  /// Waits for the answers the worker threads are still giving; answers still held are dropped.
  ~HostedDatabaseDouble() override {
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mutex_);
      workers.swap(workers_);
      held_.clear();
    }
    for (std::thread& worker : workers) worker.join();
  }

  void SetPersistenceEnabled(bool enabled) override { persistence = enabled; }

  void GetValue(const std::string& path, Completion completion) override {
    Run(path, reads, std::move(completion),
        [](HostedDatabaseTree& tree, const std::vector<std::string>& keys) {
          HostedDatabaseResult result{HostedTaskStatus::Completed, "", tree.Read(keys)};
          return result;
        });
  }

  void SetValue(const std::string& path, const std::string& value, Completion completion) override {
    Run(path, writes, std::move(completion),
        [value](HostedDatabaseTree& tree, const std::vector<std::string>& keys) {
          tree.Write(keys, value);
          return HostedDatabaseResult{HostedTaskStatus::Completed, "", {}};
        });
  }

  void RemoveValue(const std::string& path, Completion completion) override {
    Run(path, removals, std::move(completion),
        [](HostedDatabaseTree& tree, const std::vector<std::string>& keys) {
          tree.Remove(keys);
          return HostedDatabaseResult{HostedTaskStatus::Completed, "", {}};
        });
  }

  /// Stores any JSON value at `path` (objects become nodes); no task, no count.
  void PutRaw(const std::string& path, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    tree_.Write(HostedDatabaseTree::Keys(path), std::move(value));
  }
  /// What a read of `path` finds now; no task, no count.
  HostedSnapshot Peek(const std::string& path) {
    std::lock_guard lock(mutex_);
    return tree_.Read(HostedDatabaseTree::Keys(path));
  }
  /// The whole tree now.
  nlohmann::json Tree() {
    std::lock_guard lock(mutex_);
    return tree_.root;
  }
  /// Gives every held answer now, in the order asked (on the calling thread).
  void Release() {
    std::vector<std::function<void()>> held;
    {
      std::lock_guard lock(mutex_);
      held.swap(held_);
    }
    for (auto& answer : held) answer();
  }
  /// How many answers are held by `stall`.
  size_t Held() {
    std::lock_guard lock(mutex_);
    return held_.size();
  }

  /// Answer on a new worker thread instead of the calling one.
  std::atomic<bool> onWorkerThread = false;
  /// Every task faults (with `faultMessage`) and changes nothing.
  std::atomic<bool> fault = false;
  std::string faultMessage = "network error";
  /// Answers wait for `Release()`.
  std::atomic<bool> stall = false;
  std::atomic<bool> persistence = false;
  std::atomic<int> reads = 0;
  std::atomic<int> writes = 0;
  std::atomic<int> removals = 0;
  /// The path of every task, in the order asked.
  std::vector<std::string> paths;

 private:
  template <class Operation>
  void Run(const std::string& path, std::atomic<int>& counter, Completion completion, Operation operation) {
    ++counter;
    std::function<void()> answer = [this, path, completion = std::move(completion), operation] {
      HostedDatabaseResult result;
      const std::vector<std::string> keys = HostedDatabaseTree::Keys(path);
      if (fault) {
        result.message = faultMessage;
      } else if (keys.empty()) {
        result.message = "invalid path \"" + path + "\"";
      } else {
        std::lock_guard lock(mutex_);
        result = operation(tree_, keys);
      }
      completion(result);
    };
    bool answerNow = false;
    {
      std::lock_guard lock(mutex_);
      paths.push_back(path);
      if (stall) {
        held_.push_back(std::move(answer));
      } else if (onWorkerThread) {
        workers_.emplace_back(std::move(answer));
      } else {
        answerNow = true;
      }
    }
    if (answerNow) answer();
  }

  std::mutex mutex_;
  HostedDatabaseTree tree_;
  std::vector<std::function<void()>> held_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
