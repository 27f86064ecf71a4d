#include "game/heroes/main/HeroEventDetail.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

namespace game::heroes {

HeroEventDetail::HeroEventDetail(const HeroEventDetail& other)
    : ComponentOf(other),
      skeletonAnimation(other.skeletonAnimation),
      eventName(other.eventName),
      delayTime(other.delayTime),
      eventObj(other.eventObj),
      eventShow(other.eventShow),
      eventAction(other.eventAction) {}

void HeroEventDetail::Start() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr) return;
  // A skeleton already built keeps its pose and the animation it plays.
  if (!skeleton->valid() && !skeleton->skeletonDataName.empty()) skeleton->Initialize();
  if (!skeleton->valid() || skeleton->state() == nullptr) return;
  eventData = FindEventData();
  if (eventData == nullptr) return;
  skeleton->state()->Event += engine::Bind(this, &HeroEventDetail::HandleAnimationStateEvent);
  subscribed_ = true;
}

void HeroEventDetail::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr || skeleton->state() == nullptr) return;
  // Removed by identity: a skeleton rebuilt since has dropped the subscription already.
  skeleton->state()->Event -= engine::Bind(this, &HeroEventDetail::HandleAnimationStateEvent);
}

void HeroEventDetail::HandleAnimationStateEvent(engine::TrackEntry& trackEntry,
                                                const engine::SkeletonEventData& e) {
  (void)trackEntry;
  if (eventData == nullptr || e.name != eventName) return;
  // A bound call may change the list (a template rebinding itself); run the calls bound at the event.
  const std::vector<std::function<void()>> actions = eventAction;
  for (const auto& action : actions) {
    if (action) action();
  }
  if (destroyRequested() || !gameObject()->activeInHierarchy()) return;
  StopRoutine(_ShowEventDetail);
  _ShowEventDetail = StartRoutine(ShowEventDetail());
}

engine::Routine HeroEventDetail::ShowEventDetail() {
  float timeScale = 1.0f;
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get(); skeleton && skeleton->state()) {
    timeScale = skeleton->state()->TimeScale;
  }
  // A stopped or reversed animation has no speed to divide by: the delay is then its own length.
  if (!(timeScale > 0.0f)) timeScale = 1.0f;
  co_await engine::Wait(delayTime / timeScale);
  if (eventShow && eventObj) eventObj->SetActive(true);
}

const engine::SkeletonEventData* HeroEventDetail::FindEventData() const {
  const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr || skeleton->state() == nullptr) return nullptr;
  for (const auto& animation : skeleton->state()->data().animations()) {
    for (const auto& event : animation.events) {
      if (event.name == eventName) return &event;
    }
  }
  return nullptr;
}

}  // namespace game::heroes
