#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game::data {
class LevelModel;
struct LevelSaveModel;
struct GameStageDBModel;
}  // namespace game::data

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::campaign {

class LevelController;

/// One stage of a zone's stage list: a foldable cell with the stage's stars, plays today, stamina
/// cost, three-star rewards and drops; its play button starts the battle.
class LevelCell : public engine::ComponentOf<LevelCell> {
 public:
  /// Fills the cell; a cell given no level definition removes its own object.
  void SetLevelData(const std::shared_ptr<data::LevelModel>& _level,
                    const std::shared_ptr<data::LevelSaveModel>& levelModel);
  /// Redraws plays today, the raid buttons and the stamina and ticket labels.
  void ReloadData();
  /// Redraws the ticket label and plays today.
  void UpdateRaidTicket();
  /// The play button: spends the stamina and starts the battle of the stage.
  void SelectLevel();
  /// Toggles the cell between folded and expanded.
  void ShowHideLevel();
  /// Expands (400 high) or folds (210) the cell over 0.3 s.
  void ShowLevelDetail(bool show);

  /// Heights of a folded and an expanded cell.
  static constexpr float kFoldedHeight = 210.0f;
  static constexpr float kExpandedHeight = 400.0f;

  engine::ObjectRef<engine::ui::Text> lblLevel;
  engine::ObjectRef<engine::GameObject> titleObj;
  engine::ObjectRef<engine::GameObject> infoPlayObj;
  std::array<engine::ObjectRef<engine::ui::Toggle>, 3> listStar;
  engine::ObjectRef<engine::ui::Text> lblDailyPlay;
  engine::ObjectRef<engine::ui::Text> lblStamina;
  engine::ObjectRef<engine::ui::Text> lblRaidTicket;
  engine::ObjectRef<engine::ui::Button> btnRaidX1;
  engine::ObjectRef<engine::ui::Button> btnRaidX10;
  engine::ObjectRef<engine::GameObject> lockObj;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listRecipeItemUI;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listMaterialsItemUI;

  std::shared_ptr<data::LevelModel> currentLevel;
  std::shared_ptr<data::LevelSaveModel> _levelModel;
  std::shared_ptr<data::GameStageDBModel> gameStageDBModel;
  /// The stage is open.
  bool canPlay = true;
  /// The cell is expanded.
  bool isShow = false;

 private:
  /// "plays today/daily limit".
  void UpdateDailyPlay();
  /// The raid buttons answer only for a stage with all three stars.
  void UpdateRaidButtons();
  /// The player's raid tickets in the game-money form.
  void UpdateRaidTicketLabel();
};

}  // namespace game::campaign
