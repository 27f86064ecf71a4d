#include "game/battle/HeroDPSDebug.h"

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/battle/HeroStatManager.h"

namespace game::battle {
namespace {

engine::ObjectRef<HeroDPSDebug>& Registered() {
  static engine::ObjectRef<HeroDPSDebug> registered;
  return registered;
}

}  // namespace

HeroDPSDebug* HeroDPSDebug::GetInstance() { return Registered().Get(); }

void HeroDPSDebug::ResetInstance() { Registered().Reset(); }

void HeroDPSDebug::Start() {
  Registered() = this;
  // The readout measures this battle only.
  HeroStatManager::GetInstance()->totolDamage = 0;
}

void HeroDPSDebug::Update() {
  const int64_t total = HeroStatManager::GetInstance()->totolDamage;
  lbTotalDamage->text = std::to_string(total);
  if (total > 0 && !isStartCounter) {
    isStartCounter = true;
    StartRoutine(CountSeconds());
  }
}

void HeroDPSDebug::OnDestroy() {
  if (Registered().Get() == this) Registered().Reset();
}

void HeroDPSDebug::UpgradeHeroDps(int64_t dps) { lblDPS->text = std::to_string(dps); }

engine::Routine HeroDPSDebug::CountSeconds() {
  for (;;) {
    co_await engine::Wait(1.0f);
    couterTime += 1;
    lblTime->text = std::to_string(couterTime) + "s";
  }
}

}  // namespace game::battle
