#include "game/heroes/allies/AlliesHeroIngame.h"

// Placeholder bodies; the ally place is being written.
namespace game::heroes {
void AlliesHeroIngame::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero) { curHero = hero; }
HeroDataModel& AlliesHeroIngame::GetHeroDataModel() { return _emptyBundle; }
void AlliesHeroIngame::StunHero(float) {}
void AlliesHeroIngame::BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>&) {}
void AlliesHeroIngame::UsedSkillBulf(const HeroDataModel&) {}
}  // namespace game::heroes
