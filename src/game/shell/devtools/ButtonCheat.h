#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class Button;
}

namespace game::shell {

/// Which screen a cheat button sits on; both open the same panel.
enum class CheatPanelType : int32_t { Ingame = 0, UI = 1 };
/// How a cheat button is worked: a click, a hold, a swipe. A hold opens the panel whatever the action.
enum class ButtonAction : int32_t { Click = 0, Hold = 1, Swipe = 2 };

/// The developer's way into the cheat panel: a small button that opens `CheatPanel` on a click (when
/// its action is Click) or on a press held for `_holdDuration` seconds of game time (any action).
/// Releasing sooner cancels the hold. Sits on the button's object.
class ButtonCheat : public engine::ComponentOf<ButtonCheat>,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
 public:
  /// Seconds a press must be held to open the panel.
  static constexpr float kHoldDuration = 1.5f;
  /// Slack on the hold's end: a sum of frame times in float falls a hair short of the whole seconds
  /// the frames make up (90 frames of 1/60 s add up to just under 1.5).
  static constexpr float kHoldSlack = 1e-4f;

  /// Takes the button on its object and, for the Click action, opens the panel on its click.
  void Start() override;
  /// Counts a held press and opens the panel once it has lasted `_holdDuration`.
  void Update() override;
  /// A press starts the hold count.
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  /// Releasing ends the hold count, opened or not.
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  /// A button hidden mid-press gets no release: its hold ends here, so showing it again opens nothing.
  void OnDisable() override;

  /// Shows the cheat panel for `_panelType`; an unknown type is logged and opens nothing.
  void ShowCheatPanel();

  CheatPanelType _panelType = CheatPanelType::Ingame;
  ButtonAction _action = ButtonAction::Click;
  float _holdDuration = kHoldDuration;
  engine::ObjectRef<engine::ui::Button> _button;
  /// A press is down on the button and has not opened the panel yet.
  bool _pressed = false;
  /// Seconds the current press has been held.
  float _timer = 0.0f;

 private:
  /// The current press opened the panel by holding, so its release is no click.
  bool _openedByHold = false;
};

}  // namespace game::shell
