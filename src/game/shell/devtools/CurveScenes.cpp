#include "game/shell/devtools/CurveScenes.h"

namespace game::shell {

void CurveScenes::Register() {}

}  // namespace game::shell
