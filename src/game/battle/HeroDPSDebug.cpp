#include "game/battle/HeroDPSDebug.h"

namespace game::battle {

HeroDPSDebug* HeroDPSDebug::GetInstance() { return nullptr; }
void HeroDPSDebug::Start() {}
void HeroDPSDebug::Update() {}
void HeroDPSDebug::OnDestroy() {}
void HeroDPSDebug::UpgradeHeroDps(int64_t) {}
engine::Routine HeroDPSDebug::CountSeconds() { co_return; }

}  // namespace game::battle
