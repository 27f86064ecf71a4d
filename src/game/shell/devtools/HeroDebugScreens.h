#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game::management {
class HeroSupportDetailUI;
class HeroUIController;
}  // namespace game::management

namespace game::shell {

class HeroDebugInfo;

/// Registers the developer hero panel placed in the hero screen and the ally detail screens.
class HeroDebugScreens {
 public:
  /// The panel's object and the name of its save button.
  static constexpr const char* kPanelName = "HeroDebugInfo";
  static constexpr const char* kSaveButton = "ButtonSave";

  /// Registers them (again replaces them): from now on, while `DevTools::Placed()`, every hero screen
  /// and ally detail screen built holds the panel.
  static void Register();

  /// Puts the panel into `heroUI` as a strip over its title (the screen's controls stay uncovered);
  /// its save button saves a main hero into that screen.
  static HeroDebugInfo* PlaceInHeroScreen(management::HeroUIController& heroUI);
  /// Puts the panel into `allyUI` as a strip over its name and stars; its save button saves an ally.
  static HeroDebugInfo* PlaceInAllyScreen(management::HeroSupportDetailUI& allyUI);

 private:
  static HeroDebugInfo* Build(engine::Transform* parent, engine::Vector2 position, float width,
                              engine::Component* screen);
};

}  // namespace game::shell
