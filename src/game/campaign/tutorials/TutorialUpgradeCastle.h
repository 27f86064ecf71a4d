#pragma once

#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game::campaign {

/// The castle lesson on the Upgrade tab (step 8, and again at step 9 for a castle left at level 1
/// once stage 5 is reached): the upgrade of a level-1 castle, then the choice of an ally and its
/// placement. A castle above level 1 starts at the ally choice. The placement moves the step on (8 to
/// 9, or 9 to 10, which ends the repeat for good).
class TutorialUpgradeCastle : public engine::ComponentOf<TutorialUpgradeCastle, HomeGuide> {
 public:
  /// The glides of the hands from one control to the next.
  static constexpr float kHandGlide = 0.4f;

  /// Labels, hands hidden, the real upgrade and ally choice held, the bubble's glide.
  void OnEnable() override;

  /// The castle was upgraded (or was above level 1 already): the hand moves to the ally slot.
  void FinishUpgradeCastle();
  /// The ally was chosen: the hand moves to the placement.
  void FinishSelectAllies();
  /// The ally was placed: step + 1 saved, "ReadyTutorial" 0, the go-fight panel.
  void FinishEquipHero();
  void SkipAllTutorial();

  /// The castle's ally slot the lesson fills.
  engine::ObjectRef<engine::GameObject> leftAllies;
  engine::ObjectRef<engine::GameObject> handSelectAllies;
  engine::ObjectRef<engine::GameObject> handEquipHero;
  engine::ObjectRef<engine::ui::Text> lblChat;
  /// The castle's upgrade button, its ally choice and its ally placement.
  engine::ObjectRef<engine::ui::Button> btnUpgrade;
  engine::ObjectRef<engine::ui::Button> btnSelectAllies;
  engine::ObjectRef<engine::ui::Button> btnEquipAllys;
  /// The upgrade frame's Castle tab, pressed as the lesson opens so the castle shows (optional).
  engine::ObjectRef<engine::ui::Button> btnTabCastle;

 protected:
  void ChatArrived() override;
};

}  // namespace game::campaign
