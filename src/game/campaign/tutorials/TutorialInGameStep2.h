#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::heroes {
class AutoGunShot;
class MainHeroAuto;
class SkillHeroInGameUI;
}  // namespace game::heroes

namespace game::campaign {

class TutorialController;

/// One step panel of the tutorial battle, shown by the driver while the battle is halted: a chat
/// bubble, a pointing hand and, for the skill step, a copy of the first skill button. The heroes'
/// automatic attack is off while it is open. The shooting step ends with a touch once the hand has
/// pointed for a second; the skill step ends with its skill button, which fires the skill.
class TutorialInGameStep2 : public engine::ComponentOf<TutorialInGameStep2> {
 public:
  /// The bubble's slide.
  static constexpr float kChatSlide = 0.4f;
  /// Seconds the hand points before a touch finishes the panel.
  static constexpr float kFinishDelay = 1.0f;
  /// The hand's tap: the glide to the second marker, the pause, the glide back, and the whole turn.
  static constexpr float kHandToSkill = 0.5f;
  static constexpr float kHandPause = 0.2f;
  static constexpr float kHandBack = 0.3f;
  static constexpr float kHandTurn = 1.2f;

  /// Hides the hand, slides the bubble in, switches the automatic attack off and sets the labels; the
  /// hand shows when the bubble has arrived.
  void Start() override;

  /// The panel's touch area: once `finish` is set, ends the shooting step; before it, nothing.
  void FinishAction();
  /// The highlighted skill button: ends the skill step (so the battle plays again), then fires skill
  /// 1 of `skill1`.
  void UsedSkill();
  /// The hand's routine: a second of pointing sets `finish`; with markers, the hand then taps from
  /// the first to the second marker and back until the panel is hidden.
  engine::Routine ShowFinish();

  /// The number in the panel's chat key ("tutorial_" followed by it).
  int tutorialStep = 0;
  engine::ObjectRef<engine::GameObject> chatBox;
  /// Where the bubble comes to rest: a sibling of the bubble, whose height is what counts.
  engine::ObjectRef<engine::GameObject> chatPos;
  engine::ObjectRef<engine::GameObject> hand;
  /// The markers the hand taps between; without the first, the hand stays where it is.
  engine::ObjectRef<engine::GameObject> skillPos1;
  engine::ObjectRef<engine::GameObject> skillPos2;
  /// The highlighted skill button's group.
  engine::ObjectRef<engine::GameObject> skillGroupObj;
  /// The HUD's skill button that the skill step fires.
  engine::ObjectRef<heroes::SkillHeroInGameUI> skill1;
  engine::ObjectRef<heroes::MainHeroAuto> mainHeroAuto;
  std::vector<engine::ObjectRef<heroes::AutoGunShot>> alliesAuto;
  /// The overlay that holds the panels.
  engine::ObjectRef<engine::GameObject> _popup;
  engine::ObjectRef<TutorialController> tutorialController;
  /// The panel accepts its finishing touch.
  bool finish = false;
  engine::ObjectRef<engine::ui::Text> langTouchShoot;
  engine::ObjectRef<engine::ui::Text> langTutorial;

 private:
  /// The bubble is in place: the hand shows and starts pointing, and the skill button shows.
  void ChatArrived();
  /// Switches the main hero's and the allies' automatic attack on or off.
  void SetAutoAttack(bool on);
  /// Hides the overlay and this panel.
  void Hide();
};

}  // namespace game::campaign
