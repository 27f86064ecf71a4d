#pragma once

namespace game::campaign {

/// The tutorial battle "TutorialScene": the battle scene in tutorial mode (its own level file, a
/// castle that can't fall, automatic skills off) with its controller held until the intro ends, and
/// the tutorial's parts on the battle canvas, under the in-battle popup host so the end popups cover
/// them:
///
///   GameController               the battle controller and the tutorial driver (TutorialController),
///                                inactive until the intro's last touch; the castle waits switched off
///   Canvas
///     ...                        the battle HUD
///     TutorialIntro              the intro overlay (PopupController, TutorialInGameStep1)
///       TouchArea                the touch that starts the battle
///       EnemyLine, Hand          the enemies' path (with the second text) and the hand (with the third)
///       ChatPos, ChatBox/lblChat the bubble and where it comes to rest
///       ButtonNext               the next text
///     TutorialSteps              the step overlay, hidden between panels
///       StepShoot                step 0 (TutorialInGameStep2): TouchArea, ChatPos, ChatBox, Hand
///       StepSkill                step 1: ChatPos, ChatBox and SkillGroup, which lies over the HUD's
///                                skill group: Highlight, ButtonSkill over the first skill button,
///                                SkillPos1, SkillPos2 and the Hand tapping between them
///     ButtonSkip                 the skip button, shown 15 s after a panel opens
///     GamePopupInGame            the battle's popups (the win popup among them)
class TutorialScene {
 public:
  /// The scene's name.
  static constexpr const char* kSceneName = "TutorialScene";
  /// The step panels' chat key numbers ("tutorial_4": touch and hold to shoot, "tutorial_5": tap the
  /// skill).
  static constexpr int kShootChat = 4;
  static constexpr int kSkillChat = 5;

  /// Registers the scene's builder (replacing a stand-in registered before). The battle's templates
  /// come from `battle::GamePlayScene::Register`.
  static void Register();
};

}  // namespace game::campaign
