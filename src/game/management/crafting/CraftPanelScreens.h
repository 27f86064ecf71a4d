#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::management {

class DetailCraftUI;

/// The crafting panel in the menus' placeholder look: the result's picture, name, kind and price, the
/// ingredient ring with its anchors, effects and fill button, the craft button, the input lock, and
/// the two item views (the result's detail view and the result view opened at a craft).
class CraftPanelScreens {
 public:
  /// The result view opened at a craft, in `engine::ui::PopupRegistry`.
  static constexpr const char* kPopupItemCraftTemplate = "PopupItemCraft";

  /// Registers the result view (registering again replaces it).
  static void Register();
  /// The panel named "DetailCraft" of `size` at `position` under `parent`, shown, with its ring
  /// "ListMaterialCraft".
  static DetailCraftUI* BuildCraftPanel(engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size);
};

}  // namespace game::management
