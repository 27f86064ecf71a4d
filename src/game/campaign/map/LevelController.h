#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/shell/app/BaseGameController.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game::data {
class ListLevelSave;
struct ZoneDBModel;
}  // namespace game::data

namespace game::campaign {

class LevelCell;

/// A zone's stage list: one foldable cell per stage, the zone's star total and progress bar, and the
/// zone's three star chests that open at 15, 20 and 30 stars, in that order.
class LevelController : public engine::ComponentOf<LevelController, shell::BaseGameController> {
 public:
  /// Star totals at which the silver, gold and diamond chests can be claimed.
  static constexpr int kSilverChestStars = 15;
  static constexpr int kGoldChestStars = 20;
  static constexpr int kDiamondChestStars = 30;
  /// Canvas units between two cells.
  static constexpr float kCellPitch = 160.0f;
  /// The child of a cell made from the template whose press selects, expands or folds the cell.
  static constexpr const char* kButtonSelect = "ButtonSelect";

  /// Binds the main hero's stats, takes the level index and builds the list.
  void Start() override;
  /// The selected cell is expanded again when the list comes back.
  void OnEnable() override;

  /// (Re)builds the list for the zone in `stageID`: cell k shows the zone's k-th stage of the level
  /// index (made from the template when there are not enough cells), the next stage to play is
  /// selected and scrolled to, then the star total and the chests. A cell without a level definition
  /// removes itself and leaves the list.
  void LoadListLevel();
  /// Shows another zone; nothing when it is the zone shown.
  void SetZoneID(int zoneid);
  /// Scrolls the list to cell position `target`.
  void SnapTo(int target);
  /// Enables the chest button that can be claimed now, the others disabled.
  void CheckTreasureClaim();
  /// The chest buttons: claims the next chest of the shown zone.
  void ClaimTreasureBonusStar();
  /// Selects, expands or folds a cell.
  void SelectCell(LevelCell* _levelSelect);
  /// The cells' raid buttons: the list's own stage popup for the selected cell.
  void RaidLevel(int numbRaid);

  engine::ObjectRef<engine::GameObject> listLevelUI;
  /// Template name of a cell.
  std::string levelCell;
  engine::ObjectRef<engine::ui::ScrollRect> scrollRect;
  engine::ObjectRef<engine::GameObject> contentPanel;
  engine::ObjectRef<engine::ui::Image> imgProgress;
  engine::ObjectRef<engine::ui::Text> lblZoneStar;
  engine::ObjectRef<engine::ui::Button> btnTreasureSilver;
  engine::ObjectRef<engine::ui::Button> btnTreasureGold;
  engine::ObjectRef<engine::ui::Button> btnTreasureDiamond;
  /// The list's own stage popup object (it carries a `RaidLevelController`).
  engine::ObjectRef<engine::GameObject> popupRaidLevel;

  std::vector<engine::ObjectRef<LevelCell>> listLevelCell;
  engine::ObjectRef<LevelCell> _curLevelCell;
  std::shared_ptr<data::ListLevelSave> _listLevelSave;
  /// The zone shown (a zone number, despite the name).
  int stageID = 1;
  std::shared_ptr<data::ZoneDBModel> curZoneDBModel;
  int totalStar = 0;
  bool canClaimTreasure = false;

 private:
  /// A new cell from the template `levelCell` under `listLevelUI`, appended to `listLevelCell`, with
  /// its header bound to `SelectCell` and its raid buttons to `RaidLevel` for that cell.
  LevelCell* MakeCell();
};

}  // namespace game::campaign
