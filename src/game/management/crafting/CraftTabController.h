#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/records/ContentEnums.h"

namespace game::management {

/// The home screen's craft tab: the recipe sub-tab (the recipe list with its kind and class buttons,
/// and the crafting panel) and the material sub-tab (the player's materials). It opens on the recipe
/// sub-tab. While the home lessons are at the craft lesson it first gives the player what that lesson
/// crafts with (one copy of recipe 10, two each of materials 604 and 605), once, and shows the lesson's
/// panel when the scene has one. Main thread only.
class CraftTabController : public engine::ComponentOf<CraftTabController> {
 public:
  /// The lesson step at which the tab gives the lesson's recipe and materials.
  static constexpr int kTutorialStep = 4;
  static constexpr int kTutorialRecipe = 10;
  static constexpr int kTutorialMaterials[2] = {604, 605};
  static constexpr int kTutorialMaterialCount = 2;
  /// Seconds from enabling to pressing the recipe sub-tab, and to showing the lesson's panel.
  static constexpr float kSetTabDelay = 0.1f;
  static constexpr float kTutorialDelay = 0.5f;

  /// Captions, the recipe sub-tab 0.1 s later, then the lesson's grants.
  void OnEnable() override;
  /// Cancels a pending press of the recipe sub-tab.
  void OnDisable() override;

  /// Presses the recipe sub-tab's button.
  void SetTabCraft();
  /// The kind buttons' part: the kind chosen (the recipe list filters with its own handlers).
  void SelectTabWeapon();
  void SelectTabArmor();
  void SelectTabArtifact();
  void SelectTabMaterial();
  /// Shows or hides each of `cells` as asked, then lets each cell's recipe decide (see
  /// `ItemRecipeUI::CheckRecipeData`).
  void ShowListrecipe(const std::vector<engine::GameObject*>& cells, bool show);
  /// 0.5 s later, shows the lesson's panel in front of its siblings.
  engine::Routine ShowTutorial();
  void LoadLanguage();

  engine::ObjectRef<engine::ui::Button> btnRecipe;
  data::ItemType curTabType = data::ItemType::Weapon;
  /// The craft lesson's panel (optional; hidden until the lesson shows it).
  engine::ObjectRef<engine::GameObject> tutorialCraft;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblRecipe;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblMaterial;

 private:
  /// The lesson's grants when the player is at its step with the lesson ready.
  void CheckTutorial();
  engine::Routine SetTabLater();
  engine::RoutineHandle _setTab;
  engine::RoutineHandle _tutorial;
};

}  // namespace game::management
