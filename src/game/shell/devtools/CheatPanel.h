#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui
namespace game::heroes {
class SkillHeroInGameUI;
}

namespace game::shell {

/// The developer panel the cheat buttons open. Its one game action ends the cool-downs of the main
/// hero's three skill buttons in a running battle; its close button hides it. Made on first use from
/// the template `CheatPanelPath` and kept for the scene (a new scene makes a new one).
class CheatPanel : public engine::ComponentOf<CheatPanel> {
 public:
  /// The panel's template.
  static constexpr const char* CheatPanelPath = "Prefabs/CheatCanvas";
  /// The battle scene's skill buttons, skills 1 to 3.
  static constexpr std::array<const char*, 3> kSkillPaths = {
      "Canvas/SkillGroup/ButtonSkill1", "Canvas/SkillGroup/ButtonSkill2", "Canvas/SkillGroup/ButtonSkill3"};
  /// Where the canvas goes when the scene has a main camera: the cover's layer, just under its
  /// other canvases, on the camera's near plane.
  static constexpr int kCoverSortingLayer = 1;
  static constexpr int kSortingOrder = -5;
  static constexpr float kPlaneDistance = 1.0f;
  /// The panel's buttons.
  static constexpr const char* kButtonResetSkills = "ButtonResetSkills";
  static constexpr const char* kButtonClose = "ButtonClose";
  /// The panel's line saying what its last press did.
  static constexpr const char* kStatusName = "lblStatus";
  /// What that line says after a reset: how many skill buttons it reached, or that the scene has none.
  static constexpr const char* kResetDone = "Cool-downs ended: ";
  static constexpr const char* kNoSkills = "No battle skill buttons in this scene";
  /// The tag of the camera the canvas faces.
  static constexpr const char* kMainCameraTag = "MainCamera";

  /// The panel of the scene; when there is none, a new one from `CheatPanelPath` (hidden until shown).
  static CheatPanel* Instance();

  /// Registers itself as the instance (when there is none), wires its buttons and puts its canvas in
  /// front of the main camera when both exist.
  void Awake() override;

  /// Shows the panel.
  void Show();
  /// Hides the panel.
  void Hide();
  /// Finds the skill buttons not known yet and ends the cool-down of each one found; the status line
  /// says how many it reached (a press that reaches none would otherwise look like a dead button).
  void ResetSkills();

  /// The panel's canvas (on its object, or the one it lies in).
  engine::ObjectRef<engine::ui::Canvas> _canvas;
  engine::ObjectRef<heroes::SkillHeroInGameUI> _heroSkill1;
  engine::ObjectRef<heroes::SkillHeroInGameUI> _heroSkill2;
  engine::ObjectRef<heroes::SkillHeroInGameUI> _heroSkill3;
  /// The status line (none: the reset says nothing).
  engine::ObjectRef<engine::ui::Text> _status;

 private:
  void PlaceInFrontOfCamera();
};

}  // namespace game::shell
