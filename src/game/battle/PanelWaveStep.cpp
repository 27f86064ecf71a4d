#include "game/battle/PanelWaveStep.h"

namespace game::battle {

void PanelWaveStep::ShowStage(int, const std::string&) {}
void PanelWaveStep::ShowWave(int, int) {}

}  // namespace game::battle
