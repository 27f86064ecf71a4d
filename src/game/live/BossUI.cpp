/*
 * Runs a boss figure: a looping routine plays its attack and idle animations while the component
 * is enabled, and the kept record drives the level stars and speech bubbles. Enabling starts the
 * routine afresh, and disabling puts the figure back to idle. The animation code goes through one
 * readiness check, so a figure without a usable skeleton simply stands still.
 */
#include "game/live/BossUI.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossChatControl.h"
#include "game/services/SoundManager.h"

namespace game::live {
namespace {

const engine::Color kStarOffTint = engine::Color::FromBytes(128, 128, 128);

}  // namespace

void BossUI::OnEnable() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  // The skeleton may sit on an object of its own, which is not switched on along with this one.
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get())
    if (skeleton->gameObject() != gameObject()) skeleton->gameObject()->SetActive(true);
  // Ends an earlier run first, so that two loops never drive the same track.
  StopRoutine(showBossAnim);
  showBossAnim = StartRoutine(ShowBossAnim());
}

void BossUI::OnDisable() {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  if (CanAnimate()) skeleton->state()->SetAnimation(kTrack, idle, true);
  // The figure on the field goes with its panel.
  if (skeleton->gameObject() != gameObject()) skeleton->gameObject()->SetActive(false);
}

void BossUI::SetBossHunterData(const std::shared_ptr<data::BossHunterModel>& model) {
  curBoss = model;
  if (BossChatControl* chat = _bossChatControl.Get()) chat->ShowChatWithBoss(curBoss);
  LightStars();
}

void BossUI::ReloadData() {
  LightStars();
  if (BossChatControl* chat = _bossChatControl.Get()) chat->ShowChatWithBoss(curBoss);
}

void BossUI::LightStars() {
  engine::GameObject* stars = starsObj.Get();
  // Without a record the stars stay as they are.
  if (!stars || !curBoss) return;
  int i = 0;
  for (engine::Transform* child : stars->transform()->children()) {
    if (auto* image = child->gameObject()->GetComponent<engine::ui::Image>()) {
      // Counts from zero: at `curLevel` 3, children 0, 1 and 2 are lit.
      const bool lit = i < curBoss->curLevel;
      image->sprite = lit ? starOn : starOff;
      image->color = lit ? engine::Color::White() : kStarOffTint;
    }
    // A child without an image still uses up a position.
    ++i;
  }
}

bool BossUI::CanAnimate() const {
  const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton || !skeleton->valid() || !skeleton->state()) return false;
  const engine::SkeletonData& data = skeleton->state()->data();
  // Both animations must exist, since the loop looks up the attack's duration and then returns to
  // idle.
  return !attack.empty() && !idle.empty() && data.FindAnimation(attack) && data.FindAnimation(idle);
}

engine::Routine BossUI::ShowBossAnim() {
  co_await engine::Wait(kFirstAttackWait);
  for (;;) {
    if (!CanAnimate()) {
      // Tries again later, as the skeleton may become ready; the wait also keeps the loop from
      // spinning.
      co_await engine::Wait(kIdleWait);
      continue;
    }
    engine::AnimationState* state = skeletonAnimation->state();
    state->SetAnimation(kTrack, attack, false);
    services::SoundManager* sound = services::SoundManager::GetInstance();
    if (!_bossSound.empty() && sound->isPlaySound) sound->PlaySound(_bossSound, 1.0f);
    // Lets the attack play out: a 2-second attack plus the idle wait puts attacks 12 seconds
    // apart.
    co_await engine::Wait(state->data().FindAnimation(attack)->duration);
    // The skeleton may have changed during the wait, so it is checked and fetched anew.
    if (!CanAnimate()) continue;
    skeletonAnimation->state()->SetAnimation(kTrack, idle, true);
    co_await engine::Wait(kIdleWait);
  }
}

}  // namespace game::live
