/*
 * Runs a walking boss that interrupts its walk once per set-up to show its power. SetEnemy stops
 * any earlier show and starts a new routine, which waits, halts the movement component, queues the
 * power and idle animations, then queues the walk and gives control back to EnemyMove. The
 * template functions check and copy the section's values.
 */
#include "game/enemies/bosses/EnemyBossGnoll.h"

#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

void EnemyBossGnoll::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  Enemy::SetEnemy(std::move(model));
  // A show left from an earlier set-up would otherwise run beside the new one and halt the boss
  // twice.
  if (ShowPowerIEnum) StopRoutine(ShowPowerIEnum);
  ShowPowerIEnum = {};
  if (gameObject()->activeInHierarchy()) ShowPowerIEnum = StartRoutine(ShowBossPower());
}

engine::Routine EnemyBossGnoll::ShowBossPower() {
  // The integer range leaves out its upper end, hence the + 1: a draw of 4 waits 14 s.
  const int extra = engine::Random::Range(kPowerExtraMin, kPowerExtraMax + 1);
  co_await engine::Wait(static_cast<float>(extra) + kPowerBaseWait);
  // Not while it strikes the castle or stands stunned: a boss that never walks again never shows it.
  while (enemyStatus != EnemyStatus::Moving || isStun) co_await engine::NextFrame();

  if (_moveObj) {
    _moveObj->isMove = false;
    _moveObj->enabled = false;
  }
  engine::AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
  if (state && !showPower.empty()) state->AddAnimation(0, showPower, false, 0.0f);
  if (!powerSound.empty())
    services::SoundManager::GetInstance()->PlaySoundAtPoint(powerSound, gameObject(), 1.0f);
  if (state && !idle.empty()) state->AddAnimation(0, idle, true, 0.0f);
  // The walk is queued only after this wait, so the looping idle stays visible for its second.
  co_await engine::Wait(AnimationDuration(showPower) + kIdleAfterPower);

  if (state && !move.empty()) state->AddAnimation(0, move, true, 0.0f);
  EnemyMove();
}

void EnemyBossGnoll::CheckTemplate(const KindTemplateCheck& check, const EnemyBossGnollTemplate& section) {
  check.RequireAnimation("showPower", section.showPower);
}

void EnemyBossGnoll::BuildTemplate(EnemyBossGnoll& kind, const KindTemplateBuild& build,
                                   const EnemyBossGnollTemplate& section) {
  kind.showPower = section.showPower;
  kind.powerSound = section.powerSound;
  if (section.bossAnubis) build.root.AddComponent<BossAnubis>();
}

}  // namespace game::enemies
