#include "game/battle/WaveProgressPointer.h"

namespace game::battle {

void WaveProgressPointer::SetPosition(float, data::LevelType, bool) {}
void WaveProgressPointer::ShowNormalIcon() {}
void WaveProgressPointer::ShowMiniBossIcon() {}
void WaveProgressPointer::ShowBigBossIcon() {}

}  // namespace game::battle
