#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::management {

class AlliesEvolutionControl;

/// The ally evolution screen's templates in the menus' placeholder look: the full-screen panel (the
/// owned allies along the top, the chosen ally at its next step between the two material slots, the
/// chance with its bar, the price, the evolve and video buttons, the material row along the bottom)
/// and the confirmation popup asked below a full chance.
class AlliesEvolutionScreens {
 public:
  /// The confirmation popup in `engine::ui::PopupRegistry`.
  static constexpr const char* kPopupConfirm = "PopupAlliesEvolutionConfirm";
  /// Size of the panel.
  static constexpr engine::Vector2 kPanelSize{1080, 1600};

  /// Registers the confirmation popup (registering again replaces it).
  static void Register();

  /// The panel "PanelAlliesEvolution" under `parent` (a UI element), hidden; showing it starts the
  /// screen. Its parts: the rows "ListAllies" and "ListAlliesMat" (each with its cells under
  /// "Content"), the preview "heroUpgradate" with "heroEvoNothing", the slots "heroMat1"/"heroMat2"
  /// with "matNothing1"/"matNothing2" and the remove buttons "btnRemoveMat1"/"btnRemoveMat2", the
  /// labels, the bar "Progress/imgProgress", the price groups "coinsEvoObj"/"gemEvoObj", the buttons
  /// "ButtonEvolution", "btnAds", "ButtonBuyMoreAllies" and "ButtonBack" (which hides the panel), the
  /// two effects and the confirmation popup (registered here when it is not yet).
  static AlliesEvolutionControl* BuildAlliesEvolution(engine::Transform* parent);
};

}  // namespace game::management
