#include "game/battle/ProgressBarFill.h"

namespace game::battle {

void ProgressBarFill::Awake() {}
void ProgressBarFill::SetFillAmount(float, data::LevelType, bool) {}
void ProgressBarFill::ShowIcon(data::LevelType) {}

}  // namespace game::battle
