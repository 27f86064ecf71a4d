#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// What a social-network log-in ended with. Success is a result without error, not cancelled and
/// with a raw result.
struct SocialLoginResult {
  /// Why the log-in failed; empty when it did not.
  std::string error;
  /// True when the player closed the log-in screen.
  bool cancelled = false;
  /// The SDK's answer as it came (a JSON text); empty when there was none.
  std::string rawResult;
};

/// The answer to a graph query: an error text, or the answer's JSON text.
struct SocialGraphResult {
  /// Why the query failed; empty when it was answered.
  std::string error;
  /// The answer as JSON text ("{\"id\":\"...\",\"name\":\"...\"}").
  std::string rawResult;
};

/// The social-network SDK: started once, told when the app is activated, asked for the app link an
/// advert or a friend's invitation left for this install, and the account the player logs in with
/// (its session's user id and the profile's graph queries). One instance serves the whole app
/// through `Get()`; tests put a `SocialNetworkDouble` in its place with `Set()`. Every callback runs
/// on the main thread.
class SocialNetwork {
 public:
  /// Called when the SDK's start has ended, whether it succeeded or not (ask `IsInitialized`).
  using InitCallback = std::function<void()>;
  /// Called when the SDK covers the game (false) and uncovers it again (true).
  using HideCallback = std::function<void(bool isGameShown)>;
  /// Called with the deferred app link; empty when there is none.
  using AppLinkCallback = std::function<void(const std::string& url)>;
  /// Called with the log-in's result; no result at all when the SDK gave none.
  using LoginCallback = std::function<void(const std::optional<SocialLoginResult>& result)>;
  /// Called with a graph query's answer.
  using GraphCallback = std::function<void(const SocialGraphResult& result)>;

  virtual ~SocialNetwork() = default;

  /// The SDK in use: the one given to `Set()`, else the local one (made on first use).
  static SocialNetwork& Get();
  /// Replaces the SDK in use; an empty pointer goes back to the local one.
  static void Set(std::unique_ptr<SocialNetwork> sdk);

  /// True once the SDK has started.
  virtual bool IsInitialized() const = 0;
  /// Starts the SDK; `onInitComplete` runs when it has, on the main thread.
  virtual void Init(InitCallback onInitComplete, HideCallback onHideUnity) = 0;
  /// Reports that the app was opened.
  virtual void ActivateApp() = 0;
  /// Asks for the deferred app link; `callback` runs on the main thread.
  virtual void FetchDeferredAppLinkData(AppLinkCallback callback) = 0;

  /// Shows the SDK's log-in asking for `permissions`; `callback` gets the result.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        LoginCallback callback) = 0;
  /// Shows the SDK's log-in asking for the publish `permissions`; `callback` gets the result.
  virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                           LoginCallback callback) = 0;
  /// True while a user is logged in.
  virtual bool IsLoggedIn() const = 0;
  /// The logged-in user's id; empty when nobody is logged in.
  virtual std::string CurrentUserId() const = 0;
  /// The current session's access token (a secret: never logged); empty when nobody is logged in.
  virtual std::string CurrentAccessToken() const = 0;
  /// A GET graph query of the logged-in user (a path such as "me?fields=name"); `callback` gets the answer.
  virtual void GraphQuery(const std::string& path, GraphCallback callback) = 0;
  /// Ends the session; nothing when nobody is logged in.
  virtual void LogOut() = 0;
};

/// The SDK of this build: it starts at once, never covers the game and has no app links. Nobody is
/// signed in to it unless the setting STONEWATCH_SOCIAL_USER names an account as "id:name" (the id
/// letters, digits, "-" or "_"; the name any text): then a log-in succeeds with that account and the
/// graph answers its id and name. Without it, or with a malformed one, a log-in fails with an error
/// that says so. Answers come at once.
class SocialNetworkLocal : public SocialNetwork {
 public:
  /// Name of the environment setting with the local account.
  static constexpr const char* kUserSetting = "STONEWATCH_SOCIAL_USER";

  /// The account of the setting, as {id, name}; none when unset or malformed.
  struct Account {
    std::string id;
    std::string name;
  };
  static std::optional<Account> ConfiguredAccount();

  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, HideCallback onHideUnity) override;
  void ActivateApp() override {}
  void FetchDeferredAppLinkData(AppLinkCallback callback) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                   LoginCallback callback) override {
    LogInWithReadPermissions(permissions, std::move(callback));
  }
  bool IsLoggedIn() const override { return loggedIn_.has_value(); }
  std::string CurrentUserId() const override { return loggedIn_ ? loggedIn_->id : std::string(); }
  /// A token of the account's own, the same at every log-in, as the local backend needs no more.
  std::string CurrentAccessToken() const override {
    return loggedIn_ ? "local-access-token-" + loggedIn_->id : std::string();
  }
  void GraphQuery(const std::string& path, GraphCallback callback) override;
  void LogOut() override { loggedIn_.reset(); }

  /// The answer of a graph query of `account` for `path`: "me" (or "/me") with "?fields=" a list of
  /// "id", "name" and "first_name" (unknown fields left out); any other path is an error.
  static SocialGraphResult Answer(const Account& account, const std::string& path);

 private:
  bool initialized_ = false;
  std::optional<Account> loggedIn_;
};

}  // namespace platform
