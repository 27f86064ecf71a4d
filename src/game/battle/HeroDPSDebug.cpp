/*
 * Copies the shared damage total to a label every frame and counts whole seconds in a coroutine
 * that the first non-zero total starts. Start zeroes the total first; otherwise damage left from
 * an earlier battle would start the seconds at once.
 */
#include "game/battle/HeroDPSDebug.h"

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/battle/HeroStatManager.h"
#include "game/services/SingletonHolder.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<HeroDPSDebug>;

}  // namespace

HeroDPSDebug* HeroDPSDebug::GetInstance() { return Holder::Get(); }

void HeroDPSDebug::ResetInstance() { Holder::Reset(); }

void HeroDPSDebug::Start() {
  Holder::Held() = this;
  // The readout measures this battle only.
  HeroStatManager::GetInstance()->totolDamage = 0;
}

void HeroDPSDebug::Update() {
  const int64_t total = HeroStatManager::GetInstance()->totolDamage;
  lbTotalDamage->text = std::to_string(total);
  // The flag keeps later frames from starting a second CountSeconds, which would make the time run
  // twice as fast.
  if (total > 0 && !isStartCounter) {
    isStartCounter = true;
    StartRoutine(CountSeconds());
  }
}

void HeroDPSDebug::OnDestroy() {
  if (Holder::Get() == this) Holder::Reset();
}

void HeroDPSDebug::UpgradeHeroDps(int64_t dps) { lblDPS->text = std::to_string(dps); }

engine::Routine HeroDPSDebug::CountSeconds() {
  for (;;) {
    // The wait comes before the count, so the label first changes one second after the first
    // damage, to "1s".
    co_await engine::Wait(1.0f);
    couterTime += 1;
    lblTime->text = std::to_string(couterTime) + "s";
  }
}

}  // namespace game::battle
