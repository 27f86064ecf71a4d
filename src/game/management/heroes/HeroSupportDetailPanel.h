#pragma once

namespace engine {
class Transform;
}

namespace game::management {

class HeroSupportDetailUI;

/// Builds the ally detail panel under `parent` (a UI element): the root "PanelHeroSupportDetail",
/// active, with every part the panel fills. Returns its controller.
HeroSupportDetailUI* BuildHeroSupportDetailPanel(engine::Transform* parent);

}  // namespace game::management
