#pragma once

#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace game::management {
class ItemRecipeUI;
}

namespace game::campaign {

/// The craft lesson (step 4) on the Craft tab: a copy of the recipe list's first cell under a pulsing
/// hand, then the guide's craft button over the crafting panel's own. The craft moves the step to 5,
/// raises "ReadyTutorial" and, 4 s later, opens the home tutorial host's equip-items panel.
class TutorialCraft : public engine::ComponentOf<TutorialCraft, HomeGuide> {
 public:
  /// The hand's glide from the recipe to the craft button.
  static constexpr float kHandGlide = 0.5f;
  /// Seconds from the craft to the equip-items panel.
  static constexpr float kShowTabHeroDelay = 4.0f;

  /// Comes in front of its siblings, opens the recipe list and starts the lesson.
  void OnEnable() override;

  /// The guide's recipe cell: the craft button shows over the real one and the hand glides to it.
  void SelectRecipe();
  /// The guide's craft button: step 5 saved, "ReadyTutorial" 1, the guide hidden, and the equip-items
  /// panel `kShowTabHeroDelay` later (the delayed call outlives the hidden guide).
  void CraftAction();
  /// The host's equip-items panel.
  void ShowTabHero();
  void SkipAllTutorial();

  /// The recipe list's first cell, which the lesson teaches.
  engine::ObjectRef<management::ItemRecipeUI> itemRecipeInListItem;
  /// The guide's copy of a recipe cell.
  engine::ObjectRef<management::ItemRecipeUI> itemRecipe;
  /// The recipe sub-tab's button (optional).
  engine::ObjectRef<engine::ui::Button> btnListRecipe;
  /// The crafting panel's craft button, and the guide's button laid over it.
  engine::ObjectRef<engine::ui::Button> btnCraft;
  engine::ObjectRef<engine::ui::Button> btnCraftGuide;
  engine::ObjectRef<engine::ui::Text> langCraft;

 protected:
  void ChatArrived() override;
};

}  // namespace game::campaign
