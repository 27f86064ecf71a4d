#pragma once

namespace game::heroes {

class SkillHeroInGameUI;

/// Gives a HUD skill button the parts it lacks, as children of its object, and wires them: the
/// picture "imgSkill", the cool-down cover "imgBgFill" and the level "lblLevel" (kept when the HUD
/// already made them), the active and passive frames "ActiveBorder" and "PassiveBorder", the passive
/// marker "AutoCase", the kill-bonus counter "BonusDamage" with its label "lblBonusDamage", and the
/// info button "ButtonInfo" that opens the skill detail panel. A tap on the button itself fires the
/// button's skill (`UsedSkill(skillID)`). Frames, marker and counter start hidden: the skill's set-up
/// shows what its state needs. Call it once per button; null does nothing.
void DressSkillButton(SkillHeroInGameUI* button);

}  // namespace game::heroes
