#pragma once

namespace engine {
class Transform;
}

namespace game::management {

class CraftTabController;

/// The home screen's craft tab in the menus' placeholder look: the recipe and material sub-tabs; the
/// recipe sub-tab holds the crafting panel, the kind and class buttons and the recipe list, the
/// material sub-tab the player's materials.
class CraftTabScreens {
 public:
  /// Fills `tab` (the home screen's craft panel, hidden) and returns its controller.
  static CraftTabController* BuildCraftTab(engine::Transform* tab);
  /// Registers the templates the tab builds from (registering again replaces them).
  static void Register();
};

}  // namespace game::management
