#include "game/shop/RewardedVideoManager.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/services/MPHelper.h"

namespace game::shop {
namespace {

using game::services::MPHelper;

engine::ObjectRef<RewardedVideoManager>& Registered() {
  static engine::ObjectRef<RewardedVideoManager> instance;
  return instance;
}

}  // namespace

RewardedVideoManager* RewardedVideoManager::instance() { return Registered().Get(); }

RewardedVideoManager* RewardedVideoManager::GetInstance() {
  if (Registered()) return Registered().Get();
  if (!engine::App::TryCurrent()) return nullptr;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  Registered() = object->AddComponent<RewardedVideoManager>();
  engine::DontDestroyOnLoad(object);
  return Registered().Get();
}

void RewardedVideoManager::Awake() {
  if (!Registered()) Registered() = this;
}

void RewardedVideoManager::OnDestroy() {
  if (Registered() == this) Registered().Reset();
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
