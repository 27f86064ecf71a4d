#pragma once

#include "engine/core/Vector2.h"
#include "game/shell/devtools/ButtonCheat.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::shell {

/// The cheat panel's template "Prefabs/CheatCanvas" (also in the popup registry) and the small cheat
/// buttons that the battle and home screens place when the developer tools are on.
class CheatScreens {
 public:
  /// Name of a placed cheat button.
  static constexpr const char* kButtonName = "ButtonCheat";
  /// Name of the panel's canvas object, made from the template.
  static constexpr const char* kCanvasName = "CheatCanvas";
  /// Side of a cheat button: small, so a corner holds it without covering the screen's controls.
  static constexpr float kButtonSide = 80.0f;
  /// Size of the panel.
  static constexpr engine::Vector2 kPanelSize{760.0f, 520.0f};

  /// Registers the template and the popup (again replaces them).
  static void Register();
  /// The panel's body "PanelCheat" under `parent`: its title, "ButtonResetSkills" and "ButtonClose".
  static engine::GameObject* BuildPanelBody(engine::Transform* parent);
  /// When the tools are placed (`DevTools::Placed`), a cheat button of `type` at `position` on
  /// `canvas`, worked by a click or a hold; otherwise nothing (null).
  static ButtonCheat* PlaceCheatButton(engine::Transform* canvas, CheatPanelType type,
                                       engine::Vector2 position);
};

}  // namespace game::shell
