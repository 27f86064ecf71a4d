#include "game/battle/WaveProgressBar.h"

namespace game::battle {

void WaveProgressBar::SetUp() {}
void WaveProgressBar::UpdateProgress(int, bool, int) {}
engine::Routine WaveProgressBar::FillRoutine() { co_return; }

}  // namespace game::battle
