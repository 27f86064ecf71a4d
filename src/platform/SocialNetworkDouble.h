#pragma once

#include <string>

#include "platform/SocialNetwork.h"

namespace platform {

/// An SDK for tests: starts or fails as `initSucceeds` says, counts activations and link requests,
/// answers `deferredAppLink`, and lets the test cover and uncover the game.
class SocialNetworkDouble : public SocialNetwork {
 public:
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

  bool initSucceeds = true;
  bool initialized = false;
  std::string deferredAppLink;
  int inits = 0;
  int activations = 0;
  int appLinkRequests = 0;
  HideCallback hide;
};

}  // namespace platform
