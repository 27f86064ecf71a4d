#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Text;
}
namespace game::management {
class HeroSupportDetailUI;
class HeroUIController;
}  // namespace game::management

namespace game::shell {

/// The developer scene "DebugScene": a screen for every main hero and every ally, the player's own
/// (or, with `isDebug`, every one of the content), and the player's lifetime gem and coin totals.
class DebugSceneControl : public engine::ComponentOf<DebugSceneControl> {
 public:
  /// The scene the close button returns to.
  static constexpr const char* kHomeScene = "Home_scene_2";

  /// Fills the screens and the totals.
  void Start() override;
  /// Shows the heroes (content or owned), the four totals and the allies again, hiding the screens
  /// left over.
  void ShowList();
  /// The close button: back to the home scene through the covered switch.
  void CloseAction();
  /// The content switch: `isDebug` becomes `on` and the list is shown again.
  void SetContentShown(bool on);

  std::vector<engine::ObjectRef<management::HeroUIController>> listHeroUI;
  std::vector<engine::ObjectRef<management::HeroSupportDetailUI>> listAlliesUI;
  engine::ObjectRef<engine::ui::Text> lblTotalGem;
  engine::ObjectRef<engine::ui::Text> lblTotalGemUsed;
  engine::ObjectRef<engine::ui::Text> lblTotalCoins;
  engine::ObjectRef<engine::ui::Text> lblTotalCoinsUsed;
  /// Lists the content's heroes and allies instead of the player's.
  bool isDebug = false;

 private:
  void ShowHeroes();
  void ShowTotals();
  void ShowAllies();
};

}  // namespace game::shell
