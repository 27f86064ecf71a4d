#include "game/shell/devtools/CheatScreens.h"

namespace game::shell {

void CheatScreens::Register() {}

}  // namespace game::shell
