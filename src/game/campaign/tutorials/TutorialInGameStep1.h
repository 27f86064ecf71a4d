#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::battle {
class CastleIngameController;
}

namespace game::shell {
class PopupController;
}

namespace game::campaign {

/// The tutorial battle's intro dialog, shown before the battle begins: three chat texts in a bubble
/// (the enemies are coming, this is their path, touch to start), the marker of the enemies' path and
/// a pointing hand. The touch after the third text starts the battle.
class TutorialInGameStep1 : public engine::ComponentOf<TutorialInGameStep1> {
 public:
  /// The bubble's wait before it slides in, and the slide.
  static constexpr float kChatDelay = 1.0f;
  static constexpr float kChatSlide = 0.4f;
  /// The text on show when a touch starts the battle.
  static constexpr int kLastText = 2;

  /// The first text, the bubble's slide to its place, the fixed labels; the path marker hidden.
  void Start() override;

  /// The next button: the next text; the path marker comes with the second, the hand with the third
  /// (and the next button goes).
  void NextAction();
  /// The intro's touch area: on the third text, the battle begins and the intro goes; before it the
  /// touch does nothing.
  void FinishAction();

  /// The chat keys, in order.
  std::vector<std::string> listChattext{"tutorial_1", "tutorial_2", "tutorial_3"};
  /// Index of the text on show.
  int step = 0;
  engine::ObjectRef<engine::GameObject> chatBox;
  /// Where the bubble comes to rest: a sibling of the bubble, whose height is what counts.
  engine::ObjectRef<engine::GameObject> chatPos;
  engine::ObjectRef<engine::ui::Text> lblChatText;
  engine::ObjectRef<engine::GameObject> btnNext;
  /// The marker of the enemies' path.
  engine::ObjectRef<engine::GameObject> enemyLine;
  engine::ObjectRef<engine::GameObject> hand;
  /// The battle controller's object, inactive until the intro ends.
  engine::ObjectRef<engine::GameObject> gameController;
  /// The castle, switched off until the intro ends, so the heroes take their places with the battle.
  engine::ObjectRef<battle::CastleIngameController> _castle;
  /// The intro overlay.
  engine::ObjectRef<shell::PopupController> _popup;
  engine::ObjectRef<engine::ui::Text> langTouchScene;
  engine::ObjectRef<engine::ui::Text> langEnemyWay;
};

}  // namespace game::campaign
