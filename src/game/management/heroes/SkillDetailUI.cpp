#include "game/management/heroes/SkillDetailUI.h"

#include <stdexcept>

namespace game::management {}  // namespace game::management
