#include "game/heroes/main/AutoGunShot.h"

#include <stdexcept>

namespace game::heroes {

void AutoGunShot::Start() {}
void AutoGunShot::OnEnable() {}
void AutoGunShot::OnDisable() {}
engine::Routine AutoGunShot::AutoSelectEnemy() { co_return; }
bool AutoGunShot::IsUsable(const enemies::Enemy* enemy) { return false; }

}  // namespace game::heroes
