#pragma once

namespace engine {
class Transform;
}

namespace game::management {

class SkillDetailUI;

/// Builds the skill detail panel under `parent` (a canvas): the root "PanelSkillDetail", inactive,
/// with its popup controller and `SkillDetailUI`, and inside "Frame" the picture "imgSkill",
/// "lblName", "lblLevel", "lblDes", the arrow ("ArrowHolder/Arrow/iconArrow") with its anchors
/// "ArrowPos1" to "ArrowPos3", the stat rows under "Stats" (row objects and labels named as
/// `SkillDetailUI::StatRows` lists them), "lblRequest", the upgrade group "upgradeObj" (its caption
/// "langUpgrade", "lblUpgradeDetail", the price groups "goldUpgrade" and "gemUpgrade" with their
/// labels, and the button "btnUpgrade"), and "ButtonClose". Returns the panel's `SkillDetailUI`.
SkillDetailUI* BuildSkillDetailPanel(engine::Transform* parent);

}  // namespace game::management
