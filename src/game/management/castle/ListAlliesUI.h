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
class HeroInCastleUI;
class HeroSupportDetailUI;

/// The castle screen's list of the player's owned allies: the allies in the line-up first, then the
/// rarer, owned order otherwise; the selected cell's ally is shown on the screen's ally panel. Cells are
/// made once from `cellTemplate` and reused; surplus cells are hidden. While it is shown the reward
/// service's ally grants reload it. Main thread only.
class ListAlliesUI : public engine::ComponentOf<ListAlliesUI> {
 public:
  /// Reloads, shows the ally panel and takes the reward service's reloads.
  void OnEnable() override;
  /// Hides the ally panel and gives the reward service's reloads up.
  void OnDisable() override;

  /// Builds the list again from the owned allies and their rows, keeping the selected ally selected,
  /// and shows the selected ally on the ally panel.
  void ReloadListAllies();
  /// The first build: only while no cell exists yet; the ally panel is not refreshed.
  void LoadListAllies();
  /// An ally slot's control: opens the list on the ally standing in `_alliesUI` (none for an empty
  /// slot) and selects its cell.
  void SellectAllies(HeroInCastleUI* _alliesUI);
  /// Selects `cellSelect` and shows its ally on the ally panel at the ally's own tier; nothing when it
  /// is already selected.
  void SelectHero(HeroCellTabCastleUI* cellSelect);

  /// The owned allies shown, in display order.
  std::vector<std::shared_ptr<data::CharacterModel>> listAlliesHero;
  /// The cells made so far, in order.
  std::vector<engine::ObjectRef<HeroCellTabCastleUI>> listAlliesCell;
  /// The object the cells are made under.
  engine::ObjectRef<engine::GameObject> listAllies;
  /// The template the cells are made from (an object carrying a `HeroCellTabCastleUI` and a button).
  std::string cellTemplate;
  /// The castle screen's ally panel, or none.
  engine::ObjectRef<HeroSupportDetailUI> alliesUI;
  /// The selected cell, or none.
  engine::ObjectRef<HeroCellTabCastleUI> currentCell;
  /// The selected ally, or none.
  std::shared_ptr<data::CharacterModel> curHero;

 private:
  /// The owned allies that have a row, their levels taken from the rows, in display order.
  static std::vector<std::shared_ptr<data::CharacterModel>> OwnedAlliesInOrder();
  /// Cell `i`, made when there is none yet (its tap selects it in this list), shown.
  HeroCellTabCastleUI* CellAt(size_t i, bool resetRotation);
};

}  // namespace game::management
