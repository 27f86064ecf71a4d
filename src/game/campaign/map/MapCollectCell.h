#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game::data {
class LevelModel;
struct LevelSaveModel;
}  // namespace game::data

namespace game::campaign {

/// One stage of a material's drop list: the zone and stage it names, a play button open when the
/// stage is, and a raid button open when the stage is and was won on hard. Both open the stage popup.
class MapCollectCell : public engine::ComponentOf<MapCollectCell> {
 public:
  /// Shows the stage with global number `level` (10 × (zone − 1) + stage).
  void SetLevelData(int level);
  /// The play button: the stage popup of the cell's stage; "ShowMapTutorial" 0.
  void PlayAction();
  /// The raid button: the same popup, where the raid is chosen.
  void RaidAction();

  engine::ObjectRef<engine::ui::Text> lblMapName;
  engine::ObjectRef<engine::ui::Button> btnPlay;
  engine::ObjectRef<engine::ui::Button> btnRaid;

  /// The cell's stage.
  int zoneID = 0;
  int stageID = 0;
  /// Index entry and level definition of the stage, taken when a button is pressed.
  std::shared_ptr<data::LevelSaveModel> _levelSaveInfo;
  std::shared_ptr<data::LevelModel> currentLevel;

 private:
  /// Opens the stage popup for the cell's stage.
  void OpenStagePopup();
};

}  // namespace game::campaign
