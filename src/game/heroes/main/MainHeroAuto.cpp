#include "game/heroes/main/MainHeroAuto.h"

#include <stdexcept>

namespace game::heroes {

void MainHeroAuto::Update() {}
void MainHeroAuto::OnChangeAutoAttack() {}
bool MainHeroAuto::IsUsable(const enemies::Enemy* enemy) { return false; }

}  // namespace game::heroes
