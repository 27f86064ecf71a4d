#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/shell/home/GameTabbar.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace game::management {
class HeroCellTabCastleUI;
}

namespace game::campaign {

/// The guide of the first two home lessons. On the Upgrade tab (step 1) it points from the castle
/// screen's hero list to the main hero's place until a hero is put there; on the Heroes tab (step 2) it
/// lays its upgrade button over the hero's level-up, then points at the first skill and its upgrade.
/// The host's go buttons call its tab switches.
class TutorialEquipHero : public engine::ComponentOf<TutorialEquipHero, HomeGuide>,
                          public management::EquipHeroTutorialView {
 public:
  /// The hand's glide to the next control, and the pause before it.
  static constexpr float kHandGlide = 0.5f;
  static constexpr float kHandDelay = 0.2f;
  /// The chat key shown when the guide opens at step 6, the weapon's upgrade.
  static constexpr int kUpgradeItemsChat = 12;
  /// The chat key once the hero is upgraded: the skill comes next.
  static constexpr int kSkillChat = 15;

  /// The opening: labels, hands and copies put in place, the bubble's glide.
  void OnEnable() override;
  /// The lesson's hands stop; a placement from now on is not the lesson's.
  void OnDisable() override;

  /// The main place was pressed: the selection frame and the hand on the hero list's first cell, the
  /// hand gliding from it to the main place and back without end.
  void ShowTutorialEquip();
  /// The selection frame: selects the kept hero cell, as its own tap does.
  void SelectHero();
  /// The castle placed a hero in the main place: while the lesson is open, it ends (step 2, saved,
  /// "ReadyTutorial" 0, the go-fight panel).
  void EquipHero() override;
  /// The guide's upgrade button: the skill marker comes next; at step 2 with "ReadyTutorial" 1 the
  /// step becomes 3, saved at once.
  void UpgradeHero();
  /// The skill marker: the hand on the skill's upgrade.
  void SelectSkillInfo();
  /// The skill's upgrade: while the guide is active, the lesson ends ("ReadyTutorial" 0, the go-fight
  /// panel); the step stays.
  void FinishUpgradeSkill();
  /// The skip button: the skip-all rule.
  void SkipAllTutorial();

  // The go buttons of the host's panels: each hides the host and shows its tab with the bar moving.
  void ShowTabCastle();
  void ShowTabHero();
  void ShowTabCraft();
  void ShowTabFight();
  void ShowTabShop();

  /// The castle screen's hero list (its first child is a hero cell), the selection frame laid on that
  /// cell, the main hero's place and the cell taken from the list.
  engine::ObjectRef<engine::GameObject> tabHero;
  engine::ObjectRef<engine::GameObject> heroSelect;
  engine::ObjectRef<engine::GameObject> mainHeroPlace;
  engine::ObjectRef<management::HeroCellTabCastleUI> _heroCellTabCastle;
  /// The guide's upgrade button and the real level-up button's place.
  engine::ObjectRef<engine::GameObject> btnUpgrade;
  engine::ObjectRef<engine::GameObject> btnUpgradePos;
  /// The guide's skill marker and the real skill's place.
  engine::ObjectRef<engine::GameObject> skillObj;
  engine::ObjectRef<engine::GameObject> skillPos;
  /// The hand on the skill's upgrade.
  engine::ObjectRef<engine::GameObject> handUpgradeSkill;
  engine::ObjectRef<engine::ui::Text> lblChat;
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  /// Pressed as the guide opens, so the lesson starts on the screen it teaches (may be absent).
  engine::ObjectRef<engine::ui::Button> btnShowScreen;

 protected:
  void ChatArrived() override;

 private:
  /// Hides the host this guide's switches sit in and shows `tab`.
  void ShowTab(shell::GameTabbar::Tabbar tab);

  /// True from the bubble's arrival until the guide is hidden: the castle screen fills its line-up as
  /// it first opens, and that is no placement of the player's.
  bool lessonOpen_ = false;
};

}  // namespace game::campaign
