#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
}

namespace game::management {

class HeroCellTabCastleUI;
class HeroUIController;

/// The castle screen's list of the player's main heroes: one cell per owned main hero, in the owned
/// order, the player's main hero selected; the selected cell's hero is shown on the screen's hero
/// panel. Cells are made once from `cellTemplate` and reused; surplus cells are hidden. Main thread
/// only.
class ListMainHeroTabCastleUI : public engine::ComponentOf<ListMainHeroTabCastleUI> {
 public:
  /// Shows the hero panel with the player's main hero (or the first main hero of the content when
  /// there is none) and reloads the list; without a hero panel it does nothing.
  void OnEnable() override;
  /// Hides the hero panel.
  void OnDisable() override;

  /// Fills the cells when the main place is picked: the player's main hero is matched by record.
  void LoadListMainHero();
  /// Fills the cells again (after the main hero changed): the player's main hero is matched by id.
  void ReloadListHero();
  /// Selects `cellSelect` and shows its hero on the hero panel; nothing when it is already selected.
  void SelectHero(HeroCellTabCastleUI* cellSelect);

  /// The heroes shown, in order.
  std::vector<std::shared_ptr<data::CharacterModel>> listMainHero;
  /// The cells made so far, in order.
  std::vector<engine::ObjectRef<HeroCellTabCastleUI>> listMainHeroCell;
  /// The object the cells are made under.
  engine::ObjectRef<engine::GameObject> listHero;
  /// The template the cells are made from (an object carrying a `HeroCellTabCastleUI`).
  std::string cellTemplate;
  /// The castle screen's hero panel, or none.
  engine::ObjectRef<HeroUIController> heroUI;
  /// The selected cell, or none.
  engine::ObjectRef<HeroCellTabCastleUI> currentCell;

 private:
  /// Fills the cells; `byRecord` matches the player's main hero by record rather than by id, and
  /// resets the cells' rotation.
  void FillList(bool byRecord);
  /// Cell `i`, made when there is none yet, shown.
  HeroCellTabCastleUI* CellAt(size_t i);
};

}  // namespace game::management
