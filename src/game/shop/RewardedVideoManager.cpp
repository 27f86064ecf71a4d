/*
 * Keeps one registered component in a shared holder and lets callers leave a video request on it
 * as a flag. Registration happens either in Awake, for a component already placed on an object, or
 * in GetInstance, which builds one on demand; OnDestroy releases it.
 */
#include "game/shop/RewardedVideoManager.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using game::services::MPHelper;

using Holder = services::ComponentHolder<RewardedVideoManager>;

}  // namespace

RewardedVideoManager* RewardedVideoManager::instance() { return Holder::Get(); }

RewardedVideoManager* RewardedVideoManager::GetInstance() {
  // A live registration wins, so repeated calls create no second object. Callers must still allow
  // for null, which the next check returns when no app is running.
  if (Holder::Held()) return Holder::Get();
  if (!engine::App::TryCurrent()) return nullptr;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  Holder::Held() = object->AddComponent<RewardedVideoManager>();
  engine::DontDestroyOnLoad(object);
  return Holder::Get();
}

void RewardedVideoManager::Awake() {
  // The first component keeps the registration; a later one stays alive but unregistered.
  if (!Holder::Held()) Holder::Held() = this;
}

void RewardedVideoManager::OnDestroy() {
  // Only the registered component clears the holder, so destroying a duplicate does not unregister
  // the one in use.
  if (Holder::Held() == this) Holder::Reset();
}

void RewardedVideoManager::ShowRewardedVideoAds() {
  if (MPHelper::checkInternetAvail() && !isShowAds) isShowAds = true;
}

void RewardedVideoManager::HandleRewardBasedVideoLoaded() {
  MPHelper::DebugLog("HandleRewardBasedVideoLoaded event received");
}

void RewardedVideoManager::HandleRewardBasedVideoOpened() {
  MPHelper::DebugLog("HandleRewardBasedVideoOpened event received");
}

void RewardedVideoManager::HandleRewardBasedVideoStarted() {
  MPHelper::DebugLog("HandleRewardBasedVideoStarted event received");
}

void RewardedVideoManager::HandleRewardBasedVideoLeftApplication() {
  MPHelper::DebugLog("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game::shop
