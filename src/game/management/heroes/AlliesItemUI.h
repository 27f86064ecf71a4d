#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
}

namespace game::management {

class HeroUIController;

/// One cell of the ally tab: the ally's portrait, the name of its evolution step, its level and the
/// "new" badge of an ally gained since the player last looked. Switching its toggle on shows the ally
/// on the tab's hero panel and tells the tab which cell is chosen. Cells are copies of the scene's
/// first one, so each wires its own toggle when it wakes. Main thread only.
class AlliesItemUI : public engine::ComponentOf<AlliesItemUI> {
 public:
  /// Listens to `toggle`: a copied cell's switch starts without the original's listeners.
  void Awake() override;
  /// Keeps the level label on the ally's level, so a level-up made elsewhere shows at once.
  void Update() override;

  /// Shows `hero` (an ally tier 0 or below is raised to 1); null shows nothing.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero);
  /// The cell chosen: the ally on the hero panel, and its "new" badge (shown or not) cleared.
  void OnSelectHero();
  /// The ally shown, or null.
  std::shared_ptr<data::CharacterModel> GetCurHero() const { return curHero; }

  engine::ObjectRef<engine::ui::Image> imgHero;
  engine::ObjectRef<engine::ui::Text> lblHeroName;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// The "new" badge; optional.
  engine::ObjectRef<engine::GameObject> imgNews;
  /// The hero panel the chosen ally is shown on.
  engine::ObjectRef<HeroUIController> heroUIDetail;
  /// The cell's switch; on means chosen.
  engine::ObjectRef<engine::ui::Toggle> toggle;
  /// The ally shown.
  std::shared_ptr<data::CharacterModel> curHero;

 private:
  void OnToggleChanged(bool on);
  void ShowLevel();
  /// The level the label shows, so it is rewritten only when the ally's level moved.
  int shownLevel_ = -1;
};

}  // namespace game::management
