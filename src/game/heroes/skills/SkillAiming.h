#pragma once

namespace engine {
class Transform;
}

namespace game::heroes {

class SkillIngameController;

/// Template of the look of one whole-scene strike (a burst as wide as the strike's reach).
inline constexpr const char* kSkillAoeStrikeTemplate = "SkillAoeStrike";

/// Builds the main hero's skill aiming on the battle field under `fieldRoot`: the dispatcher
/// "SkillIngameController" with its hidden aiming line "LineSkill" (starting at the main hero's place),
/// its hidden area marker "AoeSkill" (radius circle "RedCycle", explosion look "AoeExplosion"), the
/// hidden whole-scene cover "SkillAoeAllScene" and the strike points "AoeAllPos" spread over the field
/// above the wall; registers the strike look `kSkillAoeStrikeTemplate`. Returns the dispatcher.
SkillIngameController* BuildSkillAiming(engine::Transform* fieldRoot);

}  // namespace game::heroes
