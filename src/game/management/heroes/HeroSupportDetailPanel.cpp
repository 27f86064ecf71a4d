#include "game/management/heroes/HeroSupportDetailPanel.h"

#include "engine/core/GameObject.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace game::management {

HeroSupportDetailUI* BuildHeroSupportDetailPanel(engine::Transform* parent) {
  return engine::GameObject::Create("PanelHeroSupportDetail", parent)->AddComponent<HeroSupportDetailUI>();
}

}  // namespace game::management
