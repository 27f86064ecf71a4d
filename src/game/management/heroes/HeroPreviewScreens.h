#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class HeroOutGameUI;
class MoveHeroUI;
class SmallHeroUI;
class UpgradePopupControl;

/// The hero widgets' templates in the menus' placeholder look: the animated hero preview, the small
/// hero icon, the drag widget and the upgrade popup's frame with its Heroes and Castle tabs.
class HeroPreviewScreens {
 public:
  /// The upgrade popup (`UpgradePopupControl`) in `engine::ui::PopupRegistry`.
  static constexpr const char* kPopupUpgrade = "PopupUpgrade";
  /// Its panels, in tab order, as `UpgradePopupControl::listCanvas` holds them.
  static constexpr const char* kPanelHeroes = "PanelHeroes";
  static constexpr const char* kPanelCastle = "PanelCastle";

  /// Size of the upgrade frame: the screen between the currency bar and the tab bar.
  static constexpr float kFrameWidth = 1080.0f;
  static constexpr float kFrameHeight = 1600.0f;
  /// Size of each of its panels, below the tabs.
  static constexpr float kFramePanelHeight = kFrameHeight - 160.0f;

  /// Registers the upgrade popup (registering again replaces it).
  static void Register();
  /// The upgrade frame's inside on `at` (a UI element of the frame's size): the Heroes and Castle
  /// panels, empty, and the tabs that switch them, set on `frame`. The heroes panel shows first.
  static void BuildUpgradeFrame(engine::Transform* at, UpgradePopupControl* frame);

  /// An animated hero preview named `name` of `size` at `position` under `parent` (a UI element): a
  /// skeleton drawn in the UI, empty until a hero is shown.
  static HeroOutGameUI* BuildHeroPreview(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, engine::Vector2 size);
  /// A small hero icon named `name` at `position` under `parent`: portrait frame, name and level.
  static SmallHeroUI* BuildSmallHero(const std::string& name, engine::Transform* parent,
                                     engine::Vector2 position);
  /// A drag widget named `name` under `parent`, hidden until its user shows it.
  static MoveHeroUI* BuildMoveHero(const std::string& name, engine::Transform* parent);
};

}  // namespace game::management
