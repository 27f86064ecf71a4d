#include "game/battle/HeroStatManager.h"

#include "game/services/SingletonHolder.h"

namespace game::battle {
namespace {

// Made on first use and kept in place; the run's reset puts the total back to 0.
using Holder = services::SingletonHolder<HeroStatManager, services::ResetScope::Run, HeroStatManager>;

}  // namespace

HeroStatManager* HeroStatManager::GetInstance() { return Holder::Get(); }

}  // namespace game::battle
