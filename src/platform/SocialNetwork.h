#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The social-network SDK: started once, told when the app is activated, and asked for the app link
/// an advert or a friend's invitation left for this install. One instance serves the whole app
/// through `Get()`; tests put a `SocialNetworkDouble` in its place with `Set()`.
class SocialNetwork {
 public:
  /// Called when the SDK's start has ended, whether it succeeded or not (ask `IsInitialized`).
  using InitCallback = std::function<void()>;
  /// Called when the SDK covers the game (false) and uncovers it again (true).
  using HideCallback = std::function<void(bool isGameShown)>;
  /// Called with the deferred app link; empty when there is none.
  using AppLinkCallback = std::function<void(const std::string& url)>;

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
};

/// The SDK of this build: it starts at once, never covers the game and has no app links; nobody is
/// signed in to it.
class SocialNetworkLocal : public SocialNetwork {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, HideCallback onHideUnity) override;
  void ActivateApp() override {}
  void FetchDeferredAppLinkData(AppLinkCallback callback) override;

 private:
  bool initialized_ = false;
};

}  // namespace platform
