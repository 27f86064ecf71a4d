#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/HostedAuth.h"
#include "platform/HostedAuthLocal.h"

namespace platform {

/// An authentication for tests. Its accounts are those of an in-memory local store (`accounts()`), so
/// a guest without an account gets 14 and a link of a provider already linked gets 15 as from the real
/// one. By default every answer, and the listeners' call, comes on a worker thread of its own
/// (`WaitForWorkers` waits for them); `onWorkerThread = false` answers at once. A test may script the
/// next answers of an operation: fail with given codes, cancel, or stall until `Release()`. It counts
/// the calls and keeps the credentials given.
class HostedAuthDouble : public HostedAuth {
 public:
  enum class Operation { SignIn, CreateUser, UpdateProfile, Link, Unlink };
  /// A scripted answer: `Fail` with `codes`, `Cancel`, or `Stall` (held, then answered for real by
  /// `Release`).
  struct Scripted {
    enum class How { Fail, Cancel, Stall };
    How how = How::Fail;
    std::vector<int> codes;
  };

  explicit HostedAuthDouble(std::string appName = kDefaultAppName)
      : accounts_(std::make_shared<HostedAuthLocal>(std::move(appName), std::nullopt)) {}
  ~HostedAuthDouble() override { WaitForWorkers(); }

  /// Queues a scripted answer for the next call of `operation`.
  void Script(Operation operation, Scripted scripted) { scripts_[operation].push_back(std::move(scripted)); }
  /// Answers every stalled call for real now (on worker threads when `onWorkerThread`), in order.
  void Release() {
    std::vector<std::function<void()>> calls;
    calls.swap(held_);
    for (std::function<void()>& call : calls) Dispatch(std::move(call));
  }
  /// Waits until every answer sent to a worker thread has been given.
  void WaitForWorkers() {
    for (;;) {
      std::vector<std::thread> threads;
      {
        std::lock_guard lock(workersMutex_);
        threads.swap(workers_);
      }
      if (threads.empty()) return;
      for (std::thread& thread : threads) thread.join();
    }
  }
  /// The store behind the answers (to make accounts before a test, or to look at them after).
  HostedAuthLocal& accounts() { return *accounts_; }
  /// The calls held by `Stall`.
  size_t stalled() const { return held_.size(); }

  std::string AppName() const override { return accounts_->AppName(); }
  std::shared_ptr<HostedAuth> MakeAppInstance(const HostedAppOptions& options,
                                              const std::string& appName) override {
    accounts_->MakeAppInstance(options, appName);  // the same checks
    auto app = std::make_shared<HostedAuthDouble>(appName);
    app->onWorkerThread = onWorkerThread;
    apps.push_back(app);
    return app;
  }
  std::optional<HostedUser> CurrentUser() const override { return accounts_->CurrentUser(); }
  void SignInWithCredential(const HostedCredential& credential, Completion completion) override {
    ++signIns;
    credentials.push_back(credential);
    Begin(Operation::SignIn, std::move(completion), [credential](HostedAuthLocal& store, Completion done) {
      store.SignInWithCredential(credential, std::move(done));
    });
  }
  void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                      Completion completion) override {
    ++creates;
    credentials.push_back(HostedCredential::Email(email, password));
    Begin(Operation::CreateUser, std::move(completion),
          [email, password](HostedAuthLocal& store, Completion done) {
            store.CreateUserWithEmailAndPassword(email, password, std::move(done));
          });
  }
  void UpdateUserProfile(const HostedUserProfile& profile, Completion completion) override {
    ++profileUpdates;
    profiles.push_back(profile);
    Begin(Operation::UpdateProfile, std::move(completion),
          [profile](HostedAuthLocal& store, Completion done) {
            store.UpdateUserProfile(profile, std::move(done));
          });
  }
  void LinkWithCredential(const HostedCredential& credential, Completion completion) override {
    ++links;
    credentials.push_back(credential);
    Begin(Operation::Link, std::move(completion), [credential](HostedAuthLocal& store, Completion done) {
      store.LinkWithCredential(credential, std::move(done));
    });
  }
  void Unlink(const std::string& providerId, Completion completion) override {
    ++unlinks;
    unlinkedProviders.push_back(providerId);
    Begin(Operation::Unlink, std::move(completion), [providerId](HostedAuthLocal& store, Completion done) {
      store.Unlink(providerId, std::move(done));
    });
  }
  /// Signs out at once, on the calling thread, as the real sign-out does.
  void SignOut() override {
    ++signOuts;
    accounts_->SignOut();
  }
  int AddStateListener(StateListener listener) override {
    return accounts_->AddStateListener(std::move(listener));
  }
  void RemoveStateListener(int id) override { accounts_->RemoveStateListener(id); }

  bool onWorkerThread = true;
  int signIns = 0;
  int creates = 0;
  int profileUpdates = 0;
  int links = 0;
  int unlinks = 0;
  int signOuts = 0;
  /// Every credential given to a sign-in, a creation or a link, in order.
  std::vector<HostedCredential> credentials;
  std::vector<HostedUserProfile> profiles;
  std::vector<std::string> unlinkedProviders;
  /// The further apps made (`MakeAppInstance`).
  std::vector<std::shared_ptr<HostedAuthDouble>> apps;

 private:
  using Answer = std::function<void(HostedAuthLocal& store, Completion done)>;

  void Begin(Operation operation, Completion completion, Answer answer) {
    std::shared_ptr<HostedAuthLocal> store = accounts_;
    std::function<void()> call = [store, completion, answer] { answer(*store, completion); };
    auto script = scripts_.find(operation);
    if (script != scripts_.end() && !script->second.empty()) {
      const Scripted scripted = script->second.front();
      script->second.pop_front();
      switch (scripted.how) {
        case Scripted::How::Stall:
          held_.push_back(std::move(call));
          return;
        case Scripted::How::Cancel:
          call = [completion] {
            HostedAuthResult result;
            result.status = HostedAuthStatus::Cancelled;
            if (completion) completion(result);
          };
          break;
        case Scripted::How::Fail:
          call = [completion, codes = scripted.codes] {
            HostedAuthResult result;
            result.status = HostedAuthStatus::Faulted;
            for (int code : codes) result.errors.push_back({code, "scripted error " + std::to_string(code)});
            if (completion) completion(result);
          };
          break;
      }
    }
    Dispatch(std::move(call));
  }

  void Dispatch(std::function<void()> call) {
    if (!onWorkerThread) {
      call();
      return;
    }
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(std::move(call));
  }

  std::shared_ptr<HostedAuthLocal> accounts_;
  std::map<Operation, std::deque<Scripted>> scripts_;
  std::vector<std::function<void()>> held_;
  std::mutex workersMutex_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
