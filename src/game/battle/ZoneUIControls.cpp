#include "game/battle/ZoneUIControls.h"

// Placeholder bodies; the backdrop adjustments are being written.
namespace game::battle {
void Zone1UIControl::Start() {}
void Zone5UIControl::Start() {}
}  // namespace game::battle
