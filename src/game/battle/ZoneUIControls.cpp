#include "game/battle/ZoneUIControls.h"

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"

namespace game::battle {
namespace {

/// Where the trees stand on a tablet-shaped screen, wider than a phone's.
constexpr engine::Vector2 kTabletTreeLeft{-3.75f, 0.0f};
constexpr engine::Vector2 kTabletTreeRight{1.0f, 0.0f};
/// The fifth zone's picture on a tablet-shaped screen (the depth scale has no meaning in 2D).
constexpr engine::Vector2 kTabletBackdropScale{0.94f, 1.0f};

bool OnTablet() { return data::GameDataManager::GetInstance()->isIpad; }

}  // namespace

void Zone1UIControl::Start() {
  if (!OnTablet()) return;
  treeLeft->transform()->SetLocalPosition(kTabletTreeLeft);
  treeRight->transform()->SetLocalPosition(kTabletTreeRight);
}

void Zone5UIControl::Start() {
  if (!OnTablet()) return;
  imgBg->transform()->SetLocalScale(kTabletBackdropScale);
}

}  // namespace game::battle
