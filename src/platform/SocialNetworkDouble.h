#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SocialNetwork.h"

namespace platform {

/// An SDK for tests: starts or fails as `initSucceeds` says, counts activations and link requests,
/// answers `deferredAppLink`, and lets the test cover and uncover the game. Its account is `userId`
/// and `userName`; `loggedIn` says whether a session exists already. Log-ins and graph queries end as
/// `loginOutcome` and `graphOutcome` say, at once, or are held (`Stall`) until `Release()`.
class SocialNetworkDouble : public SocialNetwork {
 public:
  /// How the next log-ins and graph queries end.
  enum class Outcome { Succeed, Fail, Cancel, NoResult, Stall };

  bool IsInitialized() const override { return initialized; }
  void Init(InitCallback onInitComplete, HideCallback onHideUnity) override {
    ++inits;
    initialized = initSucceeds;
    hide = std::move(onHideUnity);
    if (onInitComplete) onInitComplete();
  }
  void ActivateApp() override { ++activations; }
  void FetchDeferredAppLinkData(AppLinkCallback callback) override {
    ++appLinkRequests;
    if (callback) callback(deferredAppLink);
  }
  /// Covers (false) or uncovers (true) the game, as the SDK's own screens do.
  void ShowGame(bool shown) {
    if (hide) hide(shown);
  }

  /// Records the permissions asked (one log-in screen each) and ends as `loginOutcome` says.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                LoginCallback callback) override {
    loginPermissions.push_back(permissions);
    if (loginOutcome == Outcome::Stall) {
      heldLogins.push_back(std::move(callback));
      return;
    }
    FinishLogin(loginOutcome, callback);
  }
  /// The same as a read log-in; the permissions go to `publishPermissions` as well.
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                   LoginCallback callback) override {
    publishPermissions.push_back(permissions);
    LogInWithReadPermissions(permissions, std::move(callback));
  }
  bool IsLoggedIn() const override { return loggedIn; }
  std::string CurrentUserId() const override { return loggedIn ? userId : std::string(); }
  std::string CurrentAccessToken() const override { return loggedIn ? accessToken : std::string(); }
  /// Records the path and answers as `graphOutcome` says.
  void GraphQuery(const std::string& path, GraphCallback callback) override {
    graphPaths.push_back(path);
    if (graphOutcome == Outcome::Stall) {
      heldQueries.push_back(std::move(callback));
      heldPaths_.push_back(path);
      return;
    }
    lastPath_ = path;
    FinishQuery(graphOutcome, callback);
  }
  void LogOut() override {
    ++logOuts;
    loggedIn = false;
  }

  /// Ends every held log-in and query as `outcome` says, in the order they were asked.
  void Release(Outcome outcome) {
    std::vector<LoginCallback> logins;
    logins.swap(heldLogins);
    std::vector<GraphCallback> queries;
    queries.swap(heldQueries);
    for (LoginCallback& callback : logins) FinishLogin(outcome, callback);
    std::vector<std::string> paths;
    paths.swap(heldPaths_);
    for (size_t i = 0; i < queries.size(); ++i) {
      lastPath_ = i < paths.size() ? paths[i] : std::string();
      FinishQuery(outcome, queries[i]);
    }
  }

  bool initSucceeds = true;
  bool initialized = false;
  std::string deferredAppLink;
  int inits = 0;
  int activations = 0;
  int appLinkRequests = 0;
  HideCallback hide;

  std::string userId = "10001";
  std::string userName = "Test Player";
  /// The session's token while `loggedIn`.
  std::string accessToken = "access-token-10001";
  bool loggedIn = false;
  Outcome loginOutcome = Outcome::Succeed;
  Outcome graphOutcome = Outcome::Succeed;
  /// The permissions of every log-in screen shown, in order.
  std::vector<std::vector<std::string>> loginPermissions;
  /// Answers (JSON text) of given graph paths; any other path answers the account's id and name.
  std::map<std::string, std::string> graphAnswers;
  /// The permissions of every publish log-in, in order.
  std::vector<std::vector<std::string>> publishPermissions;
  /// Every graph path queried, in order.
  std::vector<std::string> graphPaths;
  int logOuts = 0;
  std::vector<LoginCallback> heldLogins;
  std::vector<GraphCallback> heldQueries;

 private:
  std::string lastPath_;
  std::vector<std::string> heldPaths_;

  void FinishLogin(Outcome outcome, const LoginCallback& callback) {
    std::optional<SocialLoginResult> result = SocialLoginResult{};
    switch (outcome) {
      case Outcome::Succeed:
        loggedIn = true;
        result->rawResult = nlohmann::json{{"user_id", userId}}.dump();
        break;
      case Outcome::Fail:
        result->error = "log-in failed";
        break;
      case Outcome::Cancel:
        result->cancelled = true;
        result->rawResult = "{\"cancelled\":true}";
        break;
      case Outcome::NoResult:
      case Outcome::Stall:
        result.reset();
        break;
    }
    if (callback) callback(result);
  }
  void FinishQuery(Outcome outcome, const GraphCallback& callback) {
    SocialGraphResult result;
    if (outcome == Outcome::Succeed && graphAnswers.count(lastPath_)) {
      result.rawResult = graphAnswers.at(lastPath_);
    } else if (outcome == Outcome::Succeed) {
      result.rawResult = nlohmann::json{{"id", userId}, {"name", userName}}.dump();
    } else {
      result.error = "graph query failed";
    }
    if (callback) callback(result);
  }
};

}  // namespace platform
