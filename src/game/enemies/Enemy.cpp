/*
 * Runs an enemy's set-up, visibility, contacts, walk and regular upkeep. SetUp takes the starting
 * values from the record, raises the spawn event, starts the walk and then clears what the last
 * use left behind. The collider it switches off comes back in OnBecameVisible, which also raises
 * _isShowOnScene, the flag UpdateEnemy needs to keep running. That routine drives the walk flag of
 * the MoveObject and visits the debuffs, while trigger contacts start the attack loop or enter and
 * leave buff areas.
 */
#include "game/enemies/Enemy.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/EnemyBuff.h"
#include "game/enemies/MoveObject.h"

namespace game::enemies {

void Enemy::Awake() { GetReferences(); }

void Enemy::OnEnable() {
  // Stopping the old routine first keeps a single one running; two would advance the debuffs twice
  // as fast.
  if (updateEnumator) StopRoutine(updateEnumator);
  updateEnumator = StartRoutine(UpdateEnemy());
}

void Enemy::OnDisable() {
  _isShowOnScene = false;
  if (updateEnumator) StopRoutine(updateEnumator);
}

void Enemy::OnBecameVisible() {
  if (_collider) _collider->enabled = true;
  // Has to be set by the time the routine below first runs, because UpdateEnemy ends as soon as it
  // finds the flag false.
  _isShowOnScene = true;
  // An enemy first seen after it was switched on has had its routine end already; without it no
  // burn or poison would tick and the pause would not hold its walk.
  if (!updateEnumator && gameObject()->activeInHierarchy()) updateEnumator = StartRoutine(UpdateEnemy());
}

void Enemy::OnBecameInvisible() { _isShowOnScene = false; }

void Enemy::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  if (other->CompareTag("Castle")) {
    if (_moveObj) _moveObj->enabled = false;
    if (gameObject()->activeInHierarchy()) {
      // The attack routine runs on after this callback has returned, so it gets an ObjectRef
      // instead of the raw pointer.
      engine::ObjectRef<engine::GameObject> castle(other->gameObject());
      StartRoutine(EnemyAttach(castle));
    }
  } else if (other->CompareTag("EnemyBuff")) {
    if (auto* area = other->GetComponent<EnemyBuff>()) EnterBuffArea(area->buffInfo);
  }
}

void Enemy::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag("EnemyBuff")) return;
  if (auto* area = other->GetComponent<EnemyBuff>()) LeaveBuffArea(area->buffInfo);
}

void Enemy::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  // Read before the std::move below, which leaves `model` null.
  const float extraSpeed = model ? model->extraHighSpeed : 0.0f;
  SetUp(std::move(model), 0, extraSpeed);
  if (iceEffect) {
    iceEffect->SetActive(false);
    if (fireEffect) fireEffect->SetActive(false);
    if (poisonEffect) poisonEffect->SetActive(false);
  }
}

void Enemy::SetEnemy(std::shared_ptr<data::EnemyModel> model, int hp) { SetUp(std::move(model), hp, 0.0f); }

void Enemy::SetUp(std::shared_ptr<data::EnemyModel> model, int hp, float extraSpeed) {
  GetReferences();
  _gamePlayController = battle::GamePlayController::GetInstance();
  if (_collider) _collider->enabled = false;
  _curEnemy = std::move(model);
  if (_curEnemy) {
    // An `hp` of 250 gives 250 hit points whatever the record says; 0 or a negative value takes
    // the record's.
    blood = hp > 0 ? static_cast<float>(hp) : _curEnemy->blood;
    armor = _curEnemy->armor;
    _moveObj = GetComponent<MoveObject>();
    if (_moveObj) _moveObj->SetMoveSpeed(_curEnemy->speed, extraSpeed);
  }
  // Taken after the choice above, so a full bar stands for the overriding `hp` when one was given.
  // With a null model it is whatever `blood` already held.
  startBlood = blood;
  if (heathSprite) heathStart = heathSprite->size.x;
  if (heathObj) heathObj->SetActive(false);
  // Listeners run with hit points, armour and speed already set, but before the walk starts and
  // before the buff and debuff lists are cleared.
  OneEnemySpawning(this);
  EnemyMove();
  ResetFromPool();
}

void Enemy::ResetFromPool() {
  if (_shadow) _shadow->SetActive(true);
  _listBuff.clear();
  _listDebuff.clear();
  if (_buffController) _buffController->HideAll();
  // Without a battle controller there is no default colour to read, so the skeleton keeps the one
  // it has.
  if (_meshRenderer && Game()) SetSkeletonColor(Game()->_colorSettings.EnemyDefaultColor);
}

void Enemy::SetBossPos(const std::vector<engine::Vector2>& positions) { (void)positions; }

void Enemy::GetReferences() {
  if (!_collider) _collider = GetComponent<engine::Collider2D>();
  if (!_meshRenderer) {
    engine::Drawable2D* own = GetComponent<engine::Drawable2D>();
    // Only the first child is tried, so a renderer on a later or deeper child isn't found.
    if (!own && transform()->childCount() > 0)
      own = transform()->GetChild(0)->gameObject()->GetComponent<engine::Drawable2D>();
    _meshRenderer = own;
  }
}

engine::Collider2D* Enemy::GetCollider() const { return _collider.Get(); }

engine::Routine Enemy::UpdateEnemy() {
  for (;;) {
    if (!_isShowOnScene) co_return;
    battle::GamePlayController* game = Game();
    // Without a controller or a MoveObject the routine keeps polling once a step, and debuffs
    // stand still meanwhile.
    if (!game || !_moveObj) {
      co_await engine::Wait(kUpdateStep);
      continue;
    }
    if (enemyStatus == EnemyStatus::Die) co_await engine::Wait(kUpdateStep);
    // Looked up again because the wait above may have let the controller go.
    game = Game();
    // Held while the battle is paused and while the enemy strikes the castle.
    if (!isStun && _moveObj && game)
      _moveObj->isMove = game->gameStatus == battle::GameStatus::Play && enemyStatus != EnemyStatus::Attack;
    // The wait comes before `continue`, as a pass that never waits would loop without giving
    // control back.
    if (_listDebuff.empty()) {
      co_await engine::Wait(kUpdateStep);
      continue;
    }
    // One visit of each live entry per pass, a step apart; the list may grow meanwhile.
    bool advanced = false;
    // Index and size are read afresh after each wait, since an entry added meanwhile can
    // reallocate the vector and void iterators and references. With a burn and a poison both live,
    // a pass takes two steps, so each is visited every 0.2 s and the walk flag is refreshed just
    // as often.
    for (size_t i = 0; i < _listDebuff.size(); ++i) {
      if (_listDebuff[i].Done) continue;
      AdvanceDebuff(_listDebuff[i]);
      advanced = true;
      co_await engine::Wait(kUpdateStep);
    }
    // Reached without a wait when every entry is finished; it keeps the loop from spinning.
    if (!advanced) co_await engine::Wait(kUpdateStep);
  }
}

void Enemy::EnemyMove() {
  enemyStatus = EnemyStatus::Moving;
  if (_moveObj) {
    _moveObj->isMove = true;
    _moveObj->enabled = true;
  }
  // A kind without a skeleton or walk animation still moves, because status and walk flags are set
  // before this return.
  if (!skeletonAnimation || move.empty()) return;
  // The walk plays faster for fast walkers, never slower than its normal rate.
  float rate = 1.0f;
  if (_curEnemy) {
    // With the default speed of 8, a speed of 16 slowed by 25 % gives 12 and a rate of 1.5; a
    // speed of 8 slowed by 50 % gives 4 and the rate stays 1.
    const float s = _curEnemy->speed - _curEnemy->speed * _slowPercent / 100.0f;
    if (s > defaultSpeed) rate = s / defaultSpeed;
  }
  SetAnimation(move, rate, true);
}

battle::GamePlayController* Enemy::Game() const { return battle::GamePlayController::GetInstance(); }

void Enemy::QueueWalk() {
  enemyStatus = EnemyStatus::Moving;
  if (_moveObj) {
    _moveObj->isMove = true;
    _moveObj->enabled = true;
  }
  if (!skeletonAnimation || move.empty()) return;
  engine::AnimationState* state = skeletonAnimation->state();
  if (!state) return;
  const engine::SkeletonAnimationData* walk = state->data().FindAnimation(move);
  if (!walk) return;
  state->AddAnimation(0, move, true, 0.0f);
  if (_curEnemy && _curEnemy->speed > defaultSpeed)
    skeletonAnimation->timeScale = _curEnemy->speed / defaultSpeed;
  if (footDust) {
    footDust->gameObject()->SetActive(true);
    const float scale = skeletonAnimation->timeScale;
    // A walk of 1 s at a time scale of 2 lasts 0.5 s, and the interval becomes 1 / (2 × 2) = 0.25
    // s, two puffs a cycle. The scale test prevents a division by zero.
    if (!footDust->bursts.empty() && scale > 0.0f)
      footDust->bursts[0].repeatInterval = walk->duration / (2.0f * scale);
  }
}

void Enemy::PlayAnimation(const std::string& animation, bool loop) {
  if (!skeletonAnimation) return;
  skeletonAnimation->loop = loop;
  const engine::AnimationState* state = skeletonAnimation->state();
  // Checked before the switch, so an unknown name leaves the current animation playing.
  if (animation.empty() || !state || !state->data().FindAnimation(animation)) return;
  skeletonAnimation->SetAnimationName(animation);
}

float Enemy::AnimationDuration(const std::string& animation) const {
  if (!skeletonAnimation || animation.empty()) return 0.0f;
  const engine::AnimationState* state = skeletonAnimation->state();
  if (!state) return 0.0f;
  const engine::SkeletonAnimationData* found = state->data().FindAnimation(animation);
  // The length at normal rate: a 1.2 s animation played at a time scale of 2 ends after 0.6 s,
  // which callers must work out themselves.
  return found ? found->duration : 0.0f;
}

bool Enemy::IsBoss() const { return _curEnemy && _curEnemy->enemyType == data::EnemyType::Boss; }

void Enemy::SetSkeletonColor(engine::Color colour) {
  if (skeletonAnimation && skeletonAnimation->skeleton()) skeletonAnimation->skeleton()->color = colour;
}

void Enemy::SetTintColor(engine::Color colour) { SetSkeletonColor(colour); }

void Enemy::SetTintBlackColor(engine::Color colour) { SetSkeletonColor(colour); }

}  // namespace game::enemies
