#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game::shell {

/// The word on a switch that says where it stands: the "on" text while its toggle is on, the "off"
/// text while it is off, in the current language. It reads the toggle every frame, so a state shown
/// without notifying (the stored choice at start) reads right too.
class ToggleStateLabel : public engine::ComponentOf<ToggleStateLabel> {
 public:
  /// Lang keys of the two words.
  static constexpr const char* kOnKey = "on";
  static constexpr const char* kOffKey = "off";

  /// The switch it follows.
  engine::ObjectRef<engine::ui::Toggle> toggle;
  /// The label it writes; the text on its own object when not set.
  engine::ObjectRef<engine::ui::Text> label;

  /// Takes the label from its own object when none is set.
  void Awake() override;
  /// Shows the state at once when shown.
  void OnEnable() override;
  /// Follows the state.
  void LateUpdate() override;

 private:
  void Refresh();
};

}  // namespace game::shell
