// Burns, poisons and the buff areas an enemy stands in.
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"

namespace game::enemies {
namespace {

using Effect = data::AdditionPassiveEffect::AdditionAttackEffect;

// A damage step falls once the counter, raised a tenth per visit, has reached 1.
constexpr float kStepCounter = 1.0f;
// Ten visits raise the counter from 0 to 1 and the eleventh deals the step, so the pace of damage
// depends on how often AdvanceDebuff is called.
constexpr float kCounterPerVisit = 0.1f;

}  // namespace

// Keeps one entry per type, so a repeated burn or poison refreshes the old one instead of
// stacking. A new entry has only its type set; the caller fills in the rest.
Debuff& Enemy::DebuffOfType(Debuff::Type type) {
  for (Debuff& entry : _listDebuff) {
    if (entry.DebuffType == type) return entry;
  }
  Debuff& entry = _listDebuff.emplace_back();
  entry.DebuffType = type;
  return entry;
}

// Records lasting effects but takes no blood itself; AdvanceDebuff deals the steps later. Only the
// knock-back acts at once.
void Enemy::TakeDebuff(const data::CharacterPassive* passive, float trueDamage) {
  if (!passive) return;
  const data::AdditionPassiveEffect& effect = passive->AdditionEffect;
  switch (effect.Type) {
    case Effect::Fallback:
      if (!_ignoreFallback && effect.AValue1 > 0.0f) FalbackWithSpace(effect.AValue1 / 100.0f);
      break;
    case Effect::Burn: {
      Debuff& burn = DebuffOfType(Debuff::Type::Burn);
      burn.TempTimeCounter = 0.0f;
      burn.Done = false;
      // A share of the hit that landed: 20 percent of 50 is 10 per step. With AValue1 at 3 the
      // burn deals three such steps, and a refresh starts the count again.
      burn.DamagePerSecond = passive->BaseHeroDamagePercent * trueDamage / 100.0f;
      burn.Duration = effect.AValue1;
      burn.TempTimeCounterTotal = effect.AValue1;
      break;
    }
    case Effect::Poison: {
      // A refresh renews the damage and the length; a slow already on the enemy stays as it is.
      Debuff& poison = DebuffOfType(Debuff::Type::Poison);
      poison.TempTimeCounter = 0.0f;
      poison.Done = false;
      poison.DamagePerSecond = effect.AValue1 * trueDamage / 100.0f;
      poison.Duration = effect.AValue2;
      poison.TempTimeCounterTotal = effect.AValue2;
      // AdvanceDebuff takes off this same value when the poison ends, so changing it while the
      // slow is applied would remove a different amount than was added.
      if (!poison.SlowApplied) poison.SlowPercent = effect.AValue3;
      break;
    }
    case Effect::None:
    case Effect::Critical:
    case Effect::DamageByPercent:
    case Effect::AdditionDamage:
    case Effect::Lighting:
      break;
    default:
      throw std::out_of_range("Enemy::TakeDebuff: unknown passive effect " +
                              std::to_string(static_cast<int>(effect.Type)));
  }
}

// One visit either raises the counter or deals a step. A total of 3 falls to 2, 1 and 0, and the
// third step marks the entry Done; a total of 2.5 also gives three steps.
void Enemy::AdvanceDebuff(Debuff& debuff) {
  switch (debuff.DebuffType) {
    case Debuff::Type::Burn:
      if (debuff.TempTimeCounter >= kStepCounter) {
        debuff.TempTimeCounter = 0.0f;
        debuff.TempTimeCounterTotal -= 1.0f;
        if (debuff.TempTimeCounterTotal <= 0.0f) debuff.Done = true;
        // Comes last because it may kill the enemy; by then the entry's counters and Done flag are
        // settled.
        DecreaseHP(debuff.DamagePerSecond, {0.0f, 0.0f}, Effect::Burn);
      } else {
        debuff.TempTimeCounter += kCounterPerVisit;
      }
      break;
    case Debuff::Type::Poison:
      if (debuff.TempTimeCounter >= kStepCounter) {
        debuff.TempTimeCounter = 0.0f;
        debuff.TempTimeCounterTotal -= 1.0f;
        const bool ends = debuff.TempTimeCounterTotal <= 0.0f;
        if (ends) {
          debuff.Done = true;
          if (debuff.SlowApplied) {
            debuff.SlowApplied = false;
            _slowPercent = std::max(_slowPercent - debuff.SlowPercent, 0.0f);
            if (_moveObj) _moveObj->IncreaseSlowDownPercent(-debuff.SlowPercent);
          }
        }
        DecreaseHP(debuff.DamagePerSecond, {0.0f, 0.0f}, Effect::Poison);
      } else {
        // The slow starts on the first visit, ahead of any poison damage. SlowApplied keeps a
        // refresh, which sets the counter back to 0, from adding it twice.
        if (!debuff.SlowApplied && debuff.TempTimeCounter <= 0.0f) {
          debuff.SlowApplied = true;
          _slowPercent += debuff.SlowPercent;
          if (_moveObj) _moveObj->IncreaseSlowDownPercent(debuff.SlowPercent);
        }
        debuff.TempTimeCounter += kCounterPerVisit;
      }
      break;
    case Debuff::Type::Slow:
      break;
    default:
      throw std::out_of_range("Enemy: debuff type " + std::to_string(static_cast<int>(debuff.DebuffType)));
  }
}

// Areas are told apart by EnemyId. A second one with the same id raises Stack to 2, and the buff
// then survives the first exit and goes with the second.
void Enemy::EnterBuffArea(const BuffInfo& area) {
  for (BuffInfo& held : _listBuff) {
    if (held.EnemyId == area.EnemyId) {
      ++held.Stack;
      return;
    }
  }
  // The enemy's own copy: another enemy entering or leaving the area never changes this count.
  BuffInfo& added = _listBuff.emplace_back(area);
  added.Stack = 1;
  if (_buffController) _buffController->ShowBuff(_listBuff);
}

void Enemy::LeaveBuffArea(const BuffInfo& area) {
  for (auto it = _listBuff.begin(); it != _listBuff.end(); ++it) {
    if (it->EnemyId != area.EnemyId) continue;
    if (it->Stack >= 2) {
      --it->Stack;
    } else {
      _listBuff.erase(it);
      if (_buffController) _buffController->ShowBuff(_listBuff);
    }
    // Needed after the erase, which leaves the iterator invalid for another turn of the loop.
    return;
  }
}

// Shows the ice for the given time; the walking speed is not changed here.
engine::Routine Enemy::SlowEnemyWithTime(float time) {
  if (iceEffect) iceEffect->SetActive(true);
  co_await engine::Wait(time);
  if (iceEffect) iceEffect->SetActive(false);
}

}  // namespace game::enemies
