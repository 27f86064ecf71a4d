#include "game/shell/devtools/DebugScene.h"

namespace game::shell {

void DebugScene::Register() {}

}  // namespace game::shell
