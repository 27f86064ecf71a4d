#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game::shell {

/// A toggle styled as a tab: on, its title, icon and background take the active colours and it rises
/// by `MoveY` from its rest position; off, the inactive colours and back to rest.
class TabarToggle : public engine::ComponentOf<TabarToggle> {
 public:
  /// Seconds of the move between rest and raised.
  static constexpr float kMoveSeconds = 0.25f;

  /// Takes the toggle on its object and the children "title", "img" and "Select", each when present.
  void Awake() override;
  /// With a toggle: records the rest position, applies the toggle's state and follows its changes.
  void Start() override;

  /// Applies the on or off look.
  void UpdateState(bool isOn);
  /// The toggle's change: `UpdateState` with its new state.
  void OnValueChanged(bool isOn);

  engine::Color _bgActiveColor = engine::Color::White();
  engine::Color _bgInactiveColor = engine::Color::White();
  engine::Color _iconActiveColor = engine::Color::White();
  engine::Color _iconInactiveColor = engine::Color::White();
  engine::Color _textActiveColor = engine::Color::White();
  engine::Color _textInactiveColor = engine::Color::White();
  /// The toggle on the same object.
  engine::ObjectRef<engine::ui::Toggle> _toggle;
  /// The child "title".
  engine::ObjectRef<engine::ui::Text> _txtTitle;
  /// The child "img".
  engine::ObjectRef<engine::ui::Image> _imgIcon;
  /// The child "Select".
  engine::ObjectRef<engine::ui::Image> _imgBG;
  /// The rest position (local), recorded when the toggle starts.
  engine::Vector2 starPos;
  /// How far the tab rises when on (negative: down).
  int MoveY = -10;
};

}  // namespace game::shell
