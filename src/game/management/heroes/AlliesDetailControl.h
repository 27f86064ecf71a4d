#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/items/ItemScreenViews.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
class ItemModel;
struct AllyHeroesDBModel;
}  // namespace game::data

namespace game::management {

class AlliesItemUI;
class HeroUIController;
class ItemEquipController;
class ListItemTabController;

/// The ally side of the heroes tab: the player's owned allies as cells (those in the castle line-up
/// first, then the rarer before the commoner), the hero panel of the chosen one, and the equip and
/// unequip flows on it. The heroes tab routes its item actions here while the allies sub-tab shows;
/// other screens reach it as the scene's single instance (`services::SingletonClass`). Main thread
/// only.
class AlliesDetailControl : public engine::ComponentOf<AlliesDetailControl>, public AllyEquipView {
 public:
  /// Seconds after the side switches on before its list is rebuilt.
  static constexpr float kReloadDelay = 0.2f;

  /// Rebuilds the list a moment later, each time the side is switched on.
  void OnEnable() override;

  /// The list rebuild: the owned allies that have a row, at their rows' levels, in display order, one
  /// cell each (copies of the first cell made as needed, the rest hidden), the first one chosen.
  engine::Routine ReloadListAllies();
  /// A cell's report that it was chosen.
  void OnSelectAllies(AlliesItemUI* cell);
  /// Opens the item popup for `item` beside the hero panel's slot of its kind.
  void SelectItem(const std::shared_ptr<data::ItemModel>& item) override;
  /// Puts `item` on the ally shown: inventory lists, the ally's row, the slot, then the panel; the
  /// item popup closes in every case.
  void EquipItem(const std::shared_ptr<data::ItemModel>& item);
  /// Takes `item` off the ally shown: inventory lists, the ally's row, the slot, then the panel. The
  /// item popup stays open.
  void UnEquipItem(const std::shared_ptr<data::ItemModel>& item);
  /// Switches to the scene `sceneName` through the app-wide controller.
  void GotoScene(const std::string& sceneName);

  /// The ally the hero panel shows; null when it shows none.
  std::shared_ptr<data::CharacterModel> GetDetailHero() const override;
  /// Shows the hero panel again from the ally's rows.
  void ReloadHeroDetail() override;

  /// The parent of the cells.
  engine::ObjectRef<engine::GameObject> _listAllies;
  /// The cells' switch group: copies of a cell join no group of their own accord.
  engine::ObjectRef<engine::ui::ToggleGroup> cellGroup;
  /// The cells; the scene gives the first, the rest are copies of it.
  std::vector<engine::ObjectRef<AlliesItemUI>> listITemAllies;
  /// The hero panel that shows the chosen ally.
  engine::ObjectRef<HeroUIController> heroDetailUI;
  /// The inventory lists an equip keeps in step.
  engine::ObjectRef<ListItemTabController> listItemTab;
  /// The player's ally rows by owned index, as read at the last rebuild.
  const std::map<int32_t, std::shared_ptr<data::AllyHeroesDBModel>>* listAllyHeroesDB = nullptr;
  /// The listed allies in display order.
  data::ListCharacter listAlliesHero;
  /// The cell last reported as chosen.
  engine::ObjectRef<AlliesItemUI> curAllies;

 private:
  /// The cell at `position`, a new copy of the first when the list has fewer; null without a first cell.
  AlliesItemUI* CellAt(size_t position);
  /// The shown ally's row; null when the ally has none.
  std::shared_ptr<data::AllyHeroesDBModel> ShownAllyRow() const;
};

}  // namespace game::management
