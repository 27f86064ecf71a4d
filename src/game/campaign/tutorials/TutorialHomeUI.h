#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game::campaign {

/// The home tutorial's host: one prompt panel per lesson, each sending the player to the tab that
/// teaches it, and a skip button that ends the whole tutorial. The scene's popup host makes it from
/// its template on first use and activates it before each call.
class TutorialHomeUI : public engine::ComponentOf<TutorialHomeUI> {
 public:
  /// The panels, by their place in `listTutorialObj`.
  static constexpr int kPanelCastle = 0;
  static constexpr int kPanelHeroes = 1;
  static constexpr int kPanelCraft = 2;
  static constexpr int kPanelFight = 3;
  static constexpr int kPanelEquipItems = 4;
  static constexpr int kPanelShop = 5;
  static constexpr int kPanelCount = 6;

  /// The panel of the current step (none for a step without one); the skip button from step 3 on.
  void ShowPopupTutorial();
  /// The go-fight panel; the world map points at the next stage from now on ("ShowMapTutorial" 1).
  void ShowPopupFight();
  /// The castle panel.
  void ShowPopupEquipAllies();
  /// The equip-items panel.
  void ShowPopupEquipItems();
  /// The skip button: the tutorial ends here (the skip-all rule), the host hidden.
  void SkipAllTutorial();

  /// The prompt panels, index 0 to 5.
  std::vector<engine::ObjectRef<engine::GameObject>> listTutorialObj;
  /// The skip button and its label (each may be absent).
  engine::ObjectRef<engine::GameObject> btnSkip;
  engine::ObjectRef<engine::ui::Text> langSkip;

 private:
  /// Hides every panel, then shows `panel` when it is one of them.
  void ShowOnly(int panel);
};

}  // namespace game::campaign
