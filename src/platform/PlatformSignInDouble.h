#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/PlatformSignIn.h"

namespace platform {

/// A platform sign-in for tests. Sign-ins end as `outcome` says, with `user` on success; with
/// `onWorkerThread` the completion runs on a thread of its own, as a real sign-in service may do
/// (`WaitForWorkers` waits for those threads). `Stall` holds the completions until `Release`. It
/// keeps the configurations set and counts sign-outs and disconnects.
class PlatformSignInDouble : public PlatformSignIn {
 public:
  enum class Outcome { Succeed, Fail, Cancel, Stall };

  ~PlatformSignInDouble() override { WaitForWorkers(); }

  void SignIn(Completion completion) override {
    ++signIns;
    Begin(std::move(completion));
  }
  void SignInSilently(Completion completion) override {
    ++silentSignIns;
    Begin(std::move(completion));
  }
  void Configure(const PlatformSignInConfiguration& configuration) override {
    configurations.push_back(configuration);
  }
  void SignOut() override { ++signOuts; }
  void Disconnect() override { ++disconnects; }

  /// Ends every held sign-in as `how` says, in the order asked.
  void Release(Outcome how) {
    std::vector<Completion> completions;
    completions.swap(held);
    for (Completion& completion : completions) Finish(how, std::move(completion));
  }

  /// Waits until every completion sent to a worker thread has run.
  void WaitForWorkers() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(workersMutex_);
      threads.swap(workers_);
    }
    for (std::thread& thread : threads) thread.join();
  }

  Outcome outcome = Outcome::Succeed;
  PlatformUser user{"123", "Platform Player", "id-token-123"};
  bool onWorkerThread = false;
  int signIns = 0;
  int silentSignIns = 0;
  int signOuts = 0;
  int disconnects = 0;
  /// Every configuration set, in order; a sign-in made under one without an id token gives none.
  std::vector<PlatformSignInConfiguration> configurations;
  std::vector<Completion> held;

 private:
  void Begin(Completion completion) {
    if (outcome == Outcome::Stall) {
      held.push_back(std::move(completion));
      return;
    }
    Finish(outcome, std::move(completion));
  }

  void Finish(Outcome how, Completion completion) {
    PlatformSignInResult result;
    switch (how) {
      case Outcome::Succeed:
        result.status = PlatformSignInStatus::Succeeded;
        result.user = user;
        if (!configurations.empty() &&
            (!configurations.back().requestIdToken || configurations.back().useGameSignIn))
          result.user->idToken.clear();
        break;
      case Outcome::Fail:
      case Outcome::Stall:
        result.status = PlatformSignInStatus::Failed;
        result.errors.push_back("sign-in failed");
        break;
      case Outcome::Cancel:
        result.status = PlatformSignInStatus::Cancelled;
        break;
    }
    if (!completion) return;
    if (!onWorkerThread) {
      completion(result);
      return;
    }
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(
        [completion = std::move(completion), result = std::move(result)] { completion(result); });
  }

  std::mutex workersMutex_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
