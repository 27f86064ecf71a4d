#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::management {

class ItemDetailUIController;

/// The item screens' templates in the menus' placeholder look: the detail panel (also the item panel
/// of the app-wide item-detail popup), the home scene's item popup with its three views, the upgrade
/// panel and the level-up effect.
class ItemPopupTemplates {
 public:
  /// The scene's item popup (`PopupItemsController`) in `engine::ui::PopupRegistry`.
  static constexpr const char* kPopupItemsTemplate = "PopupItems";
  /// The upgrade panel (`ItemUpgradeController`) in `engine::ui::PopupRegistry`; the item popup holds one.
  static constexpr const char* kPopupItemUpgradeTemplate = "PopupItemUpgrade";
  /// The object template of the level-up effect (`GamePrefabsManager::leveUpPrefab` names it).
  static constexpr const char* kLevelUpEffectTemplate = "LevelUpEffect";
  /// Rows of a panel's drop-stage list: the longest list of stages a material drops on.
  static constexpr int kDropStageCells = 5;
  /// Height of a detail panel.
  static constexpr float kPanelHeight = 1220.0f;

  /// What a detail panel holds besides the item's picture, texts, stats and drop list.
  struct PanelParts {
    /// The equip, upgrade and sell buttons with the wearable note above them.
    bool buttons = true;
    /// The sell price of equipment and of materials.
    bool sellPrice = true;
  };

  /// Registers the two popups and the level-up effect (registering again replaces them).
  static void Register();
  /// A detail panel `width` wide named `name` under `parent` at `position`, shown.
  static ItemDetailUIController* BuildItemDetailPanel(const std::string& name, engine::Transform* parent,
                                                      engine::Vector2 position, float width,
                                                      PanelParts parts);
};

}  // namespace game::management
