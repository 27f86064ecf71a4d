#include "game/heroes/main/MainHeroIngame.h"

// Placeholder bodies; the main-hero place is being written.
namespace game::heroes {
void MainHeroIngame::SetMainHero(const std::shared_ptr<data::CharacterModel>&) {}
void MainHeroIngame::BulfFromAlly(const std::shared_ptr<data::SkillModel>&) {}
void MainHeroIngame::SkillBulfActiveFromAllies(const std::shared_ptr<data::SkillModel>&) {}
void MainHeroIngame::TiedUpHero(float) {}
void MainHeroIngame::StunHero(float) {}
}  // namespace game::heroes
