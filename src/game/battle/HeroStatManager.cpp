#include "game/battle/HeroStatManager.h"

namespace game::battle {

HeroStatManager* HeroStatManager::GetInstance() {
  static HeroStatManager instance;
  return &instance;
}

}  // namespace game::battle
