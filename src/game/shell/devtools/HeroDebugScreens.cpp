#include "game/shell/devtools/HeroDebugScreens.h"

namespace game::shell {

void HeroDebugScreens::Register() {}

}  // namespace game::shell
